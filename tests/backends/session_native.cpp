/*
 * Builds the native engine's Session; each call starts a separate converter and window.
 */
#include "session_implementation.h"

#ifndef PELLOWIND_EXTENDED_NATIVE
#error "session_native.cpp is built against the native engine"
#endif

std::unique_ptr<backends::Session> backends::nativeSession()
{
    return std::make_unique<EngineSession>();
}
