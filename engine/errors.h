#pragma once

#include "shared_namespace.h"

#include <array>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

// The five kinds of error the engine raises, in the order of ErrorClasses.
enum class ErrorClass { ConvertError, ZeroDivide, InvalidOp, Overflow, IntOverflow };

// What every front door says of an error class: its name ("EZeroDivide", as the command line's
// JSON gives it) and its fixed message. A conversion error has no fixed message: it names the
// entry box that could not be read (UnreadableEntryMessage).
struct ErrorClassInfo
{
    ErrorClass errorClass;
    std::string_view name;
    std::string_view message;
};

inline constexpr std::array<ErrorClassInfo, 5> ErrorClasses { {
    { ErrorClass::ConvertError, "EConvertError", "" },
    { ErrorClass::ZeroDivide, "EZeroDivide", "Floating point division by zero" },
    { ErrorClass::InvalidOp, "EInvalidOp", "Invalid floating point operation" },
    { ErrorClass::Overflow, "EOverflow", "Floating point overflow" },
    { ErrorClass::IntOverflow, "EIntOverflow", "Integer overflow" },
} };

static_assert(
    [] {
        for (std::size_t i = 0; i < ErrorClasses.size(); ++i) {
            if (ErrorClasses[i].errorClass != static_cast<ErrorClass>(i))
                return false;
        }
        return true;
    }(),
    "ErrorClasses is indexed by ErrorClass");

constexpr const ErrorClassInfo &infoOf(ErrorClass errorClass)
{
    return ErrorClasses[static_cast<std::size_t>(errorClass)];
}

// The message of an entry box whose text cannot be read, in two parts around the box's name, so
// that a translation can replace the words and keep the name:
//   UnreadableEntryMessage("FromYards") -> "Error in FromYards box"
inline constexpr std::string_view UnreadableEntryBefore = "Error in ";
inline constexpr std::string_view UnreadableEntryAfter = " box";

inline std::string UnreadableEntryMessage(std::string_view boxName)
{
    std::string message;
    message.reserve(UnreadableEntryBefore.size() + boxName.size() + UnreadableEntryAfter.size());
    message.append(UnreadableEntryBefore).append(boxName).append(UnreadableEntryAfter);
    return message;
}

// Base of every error the engine raises; the window shows message() followed by a full stop.
class Exception : public std::exception
{
public:
    ErrorClass errorClass() const noexcept { return kind; }
    // "EConvertError", "EZeroDivide", ...
    std::string_view className() const noexcept { return infoOf(kind).name; }
    const std::string &message() const noexcept { return text; }
    const char *what() const noexcept override { return text.c_str(); }

protected:
    Exception(ErrorClass kind, std::string message)
        : kind(kind)
        , text(std::move(message))
    {
    }
    explicit Exception(ErrorClass kind)
        : Exception(kind, std::string(infoOf(kind).message))
    {
    }
    void setMessage(std::string message) { text = std::move(message); }

private:
    ErrorClass kind;
    std::string text;
};

// A text that is not a number of the expected syntax.
class EConvertError : public Exception
{
public:
    explicit EConvertError(std::string message)
        : Exception(ErrorClass::ConvertError, std::move(message))
    {
    }

    // The text of the entry box `name` could not be read: "Error in FromYards box".
    static EConvertError unreadableEntry(std::string_view name)
    {
        EConvertError error(UnreadableEntryMessage(name));
        error.entry = name;
        return error;
    }

    // Labels a reading failure with the entry box whose text it was, as unreadableEntry does.
    void relabel(std::string_view name)
    {
        setMessage(UnreadableEntryMessage(name));
        entry = name;
    }

    // The entry box whose text could not be read; empty until the error is labelled with one.
    const std::string &boxName() const noexcept { return entry; }

private:
    std::string entry;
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

// Zero divided by zero, or a truncation whose result lies outside the 32-bit range.
class EInvalidOp : public Exception
{
public:
    EInvalidOp()
        : Exception(ErrorClass::InvalidOp)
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
