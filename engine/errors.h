#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// The five kinds of error the engine raises, in the order of ErrorClasses.
enum class ErrorClass { ConvertError, ZeroDivide, InvalidOp, Overflow, IntOverflow };

// Marks an English text for the window's translations and leaves it as it is: the engine knows
// no language. lupdate reads the engine with this name as a spelling of QT_TRANSLATE_NOOP
// (translations/CMakeLists.txt), so the translators see each message once, where it is written,
// in the context the window looks it up in.
#define PELLOWIND_TRANSLATE_NOOP(context, text) text

// What every front door says of an error class: its name ("EZeroDivide", as the command line's
// JSON gives it) and its fixed message, which the window translates. A conversion error has no
// fixed message: it names the entry box that could not be read (UnreadableEntryFormat).
struct ErrorClassInfo
{
    ErrorClass errorClass;
    std::string_view name;
    std::string_view message;
};

inline constexpr std::array<ErrorClassInfo, 5> ErrorClasses { {
    { ErrorClass::ConvertError, "EConvertError", "" },
    { ErrorClass::ZeroDivide, "EZeroDivide",
        PELLOWIND_TRANSLATE_NOOP("ErrorDisplay", "Floating point division by zero") },
    { ErrorClass::InvalidOp, "EInvalidOp",
        PELLOWIND_TRANSLATE_NOOP("ErrorDisplay", "Invalid floating point operation") },
    { ErrorClass::Overflow, "EOverflow",
        PELLOWIND_TRANSLATE_NOOP("ErrorDisplay", "Floating point overflow") },
    { ErrorClass::IntOverflow, "EIntOverflow",
        PELLOWIND_TRANSLATE_NOOP("ErrorDisplay", "Integer overflow") },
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

// The message of an entry box whose text cannot be read, "%1" standing for the box's name, which
// stays as it is in every language.
inline constexpr std::string_view UnreadableEntryFormat =
    PELLOWIND_TRANSLATE_NOOP("ErrorDisplay", "Error in %1 box");

// UnreadableEntryFormat with the box's name in place of "%1":
//   UnreadableEntryMessage("FromYards") -> "Error in FromYards box"
inline std::string UnreadableEntryMessage(std::string_view boxName)
{
    constexpr std::string_view placeholder = "%1";
    constexpr std::size_t at = UnreadableEntryFormat.find(placeholder);
    static_assert(at != std::string_view::npos, "the message names the box");
    std::string message(UnreadableEntryFormat);
    message.replace(at, placeholder.size(), boxName);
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

} // namespace engine
