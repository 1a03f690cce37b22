/*
 * Gives callers a converter on the MPFR engine, seen only through Session.
 */
#include "session_implementation.h"

#ifndef PELLOWIND_EXTENDED_MPFR
#error "session_mpfr.cpp is built against the MPFR engine"
#endif

std::unique_ptr<backends::Session> backends::mpfrSession()
{
    return std::make_unique<EngineSession>();
}
