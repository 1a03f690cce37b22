#pragma once

#include "error_messages.h"
#include "shared_namespace.h"

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

// Base of every error the engine raises; the window shows message() followed by a full stop.
class Exception : public std::exception
{
public:
    ErrorClass errorClass() const noexcept { return kind; }
    // "EConvertError", "EZeroDivide", ...
    std::string_view className() const noexcept { return infoOf(kind).name; }
    ErrorCause cause() const noexcept { return why; }
    // The English message, as messageFor composes it: "Error in FromYards box".
    const std::string &message() const noexcept { return text; }
    const char *what() const noexcept override { return text.c_str(); }
    // The entry box whose text could not be read; empty for every other error, and for a reading
    // failure until it is labelled with its box.
    const std::string &boxName() const noexcept { return entry; }

    // The message to show, for a front door to translate (error_messages.h). A reading failure
    // not yet labelled with its box shows its own text as it is.
    ErrorText shownMessage() const
    {
        if (kind == ErrorClass::ConvertError && entry.empty())
            return { "%1", text };
        return messageFor(kind, entry);
    }
    // The line that says what to do, with the user's decimal separator in its example.
    ErrorText hint(char separator) const { return hintFor(why, entry, separator); }

protected:
    Exception(ErrorClass kind, ErrorCause cause, std::string message)
        : kind(kind)
        , why(cause)
        , text(std::move(message))
    {
    }
    explicit Exception(ErrorClass kind, ErrorCause cause)
        : Exception(kind, cause, std::string(infoOf(kind).message))
    {
    }
    explicit Exception(ErrorClass kind)
        : Exception(kind, infoOf(kind).cause)
    {
    }
    void label(std::string_view name)
    {
        entry = name;
        text = messageFor(kind, entry).english();
    }

private:
    ErrorClass kind;
    ErrorCause why;
    std::string text;
    std::string entry;
};

// A text that is not a number of the expected syntax.
class EConvertError : public Exception
{
public:
    explicit EConvertError(std::string message)
        : Exception(ErrorClass::ConvertError, ErrorCause::UnreadableEntry, std::move(message))
    {
    }

    // The text of the entry box `name` could not be read: "Error in FromYards box".
    static EConvertError unreadableEntry(std::string_view name)
    {
        EConvertError error("");
        error.relabel(name);
        return error;
    }

    // Labels a reading failure with the entry box whose text it was, as unreadableEntry does.
    void relabel(std::string_view name) { label(name); }
};

// A non-zero whole number divided by zero.
class EZeroDivide : public Exception
{
public:
    EZeroDivide()
        : Exception(ErrorClass::ZeroDivide)
    {
    }
};

// A truncation whose result lies outside the 32-bit range (cause TooLarge), or zero divided by
// zero (ZeroDenominator, given by the one place that divides).
class EInvalidOp : public Exception
{
public:
    EInvalidOp()
        : Exception(ErrorClass::InvalidOp)
    {
    }
    explicit EInvalidOp(ErrorCause cause)
        : Exception(ErrorClass::InvalidOp, cause)
    {
    }
};

// An extended value rounded to double beyond the double range.
class EOverflow : public Exception
{
public:
    EOverflow()
        : Exception(ErrorClass::Overflow)
    {
    }
};

// A 32-bit addition past 2147483647 (or below -2147483648).
class EIntOverflow : public Exception
{
public:
    EIntOverflow()
        : Exception(ErrorClass::IntOverflow)
    {
    }
};

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
