#pragma once

#include "box_names.h"
#include "shared_namespace.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

// What the engine's errors say, in English, once for every front door: the window, the command
// line and the page take each text from here and only translate it (or not) and show it. The
// engine knows no language; each text is marked for the translations where it is written.

// Marks an English text for the translations and leaves it as it is. lupdate reads the engine with
// this name as a spelling of QT_TRANSLATE_NOOP (translations/CMakeLists.txt), so the translators
// see each text once, where it is written, in the context every front door looks it up in. The
// page gets the translations from the same .ts files.
#define PELLOWIND_TRANSLATE_NOOP(context, text) text

// The five kinds of error the engine raises, in the order of ErrorClasses.
enum class ErrorClass { ConvertError, ZeroDivide, InvalidOp, Overflow, IntOverflow };

// What led to an error, in the user's terms, which its class alone does not tell: 0/0 and a
// length too large for the rounded-up texts both raise EInvalidOp.
enum class ErrorCause {
    UnreadableEntry, // the text is no length
    ZeroDenominator, // a fraction with 0 below the line
    TooLarge, // a length beyond the double range or the 32-bit range of the rounded-up texts
};

// What every front door says of an error class: its name ("EZeroDivide", as the command line's
// JSON gives it), its fixed message, and the cause its errors have unless they say otherwise. A
// conversion error has no fixed message: it names the entry box that could not be read
// (UnreadableEntryFormat).
struct ErrorClassInfo
{
    ErrorClass errorClass;
    std::string_view name;
    std::string_view message;
    ErrorCause cause;
};

inline constexpr std::array<ErrorClassInfo, 5> ErrorClasses { {
    { ErrorClass::ConvertError, "EConvertError", "", ErrorCause::UnreadableEntry },
    { ErrorClass::ZeroDivide, "EZeroDivide",
        PELLOWIND_TRANSLATE_NOOP("ErrorDisplay", "Floating point division by zero"),
        ErrorCause::ZeroDenominator },
    { ErrorClass::InvalidOp, "EInvalidOp",
        PELLOWIND_TRANSLATE_NOOP("ErrorDisplay", "Invalid floating point operation"),
        ErrorCause::TooLarge },
    { ErrorClass::Overflow, "EOverflow",
        PELLOWIND_TRANSLATE_NOOP("ErrorDisplay", "Floating point overflow"), ErrorCause::TooLarge },
    { ErrorClass::IntOverflow, "EIntOverflow",
        PELLOWIND_TRANSLATE_NOOP("ErrorDisplay", "Integer overflow"), ErrorCause::TooLarge },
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

// The causes' names, as the page's entry gives them.
inline constexpr std::array<std::string_view, 3> ErrorCauseNames { "UnreadableEntry",
    "ZeroDenominator", "TooLarge" };

constexpr std::string_view nameOf(ErrorCause cause)
{
    return ErrorCauseNames[static_cast<std::size_t>(cause)];
}

// The message of an entry box whose text cannot be read, "%1" standing for the box's name, which
// stays as it is in every language.
inline constexpr std::string_view UnreadableEntryFormat =
    PELLOWIND_TRANSLATE_NOOP("ErrorDisplay", "Error in %1 box");

// One line of what an error shows: an English text, which a front door translates whole, and the
// one text that stands for its "%1" (none when it has no "%1").
struct ErrorText
{
    std::string_view format;
    std::string argument;

    // The English line: format with the argument in place of "%1".
    //   { "Error in %1 box", "FromYards" } -> "Error in FromYards box"
    std::string english() const
    {
        std::string text(format);
        constexpr std::string_view placeholder = "%1";
        if (const std::size_t at = text.find(placeholder); at != std::string::npos)
            text.replace(at, placeholder.size(), argument);
        return text;
    }
};

// UnreadableEntryFormat with the box's name in place of "%1":
//   UnreadableEntryMessage("FromYards") -> "Error in FromYards box"
inline std::string UnreadableEntryMessage(std::string_view boxName)
{
    static_assert(UnreadableEntryFormat.find("%1") != std::string_view::npos, "names the box");
    return ErrorText { UnreadableEntryFormat, std::string(boxName) }.english();
}

// The message of an error of `errorClass`; `boxName` is the entry box of an unreadable text.
//   ConvertError, "FromYards" -> { "Error in %1 box", "FromYards" }
//   ZeroDivide -> { "Floating point division by zero", "" }
inline ErrorText messageFor(ErrorClass errorClass, std::string_view boxName)
{
    if (errorClass == ErrorClass::ConvertError && !boxName.empty())
        return { UnreadableEntryFormat, std::string(boxName) };
    return { infoOf(errorClass).message, {} };
}

// The hint for an unreadable text in each entry box; "%1" stands for a decimal written with the
// user's separator, so that the example shows how to write one.
struct UnreadableEntryHint
{
    std::string_view boxName;
    std::string_view hint;
};

inline constexpr std::array<UnreadableEntryHint, 4> UnreadableEntryHints { {
    { BoxNames.FromYards,
        PELLOWIND_TRANSLATE_NOOP("ErrorDisplay",
            "Type a length such as \"%1\", \"3/8\" or \"2 3/4\" in the Yards box.") },
    { BoxNames.FromInches,
        PELLOWIND_TRANSLATE_NOOP("ErrorDisplay",
            "Type a length such as \"%1\", \"3/8\" or \"2 3/4\" in the Inches box.") },
    { BoxNames.FromMetres,
        PELLOWIND_TRANSLATE_NOOP("ErrorDisplay",
            "Type a length such as \"%1\", \"3/8\" or \"2 3/4\" in the Metres box.") },
    { BoxNames.FromCentimetres,
        PELLOWIND_TRANSLATE_NOOP("ErrorDisplay",
            "Type a length such as \"%1\", \"3/8\" or \"2 3/4\" in the Centimetres box.") },
} };

inline constexpr std::string_view ZeroDenominatorHint =
    PELLOWIND_TRANSLATE_NOOP("ErrorDisplay", "A fraction cannot have 0 below the line.");

inline constexpr std::string_view TooLargeHint =
    PELLOWIND_TRANSLATE_NOOP("ErrorDisplay", "The length is too large to convert.");

// The line that says what to do about an error of `cause`, for a front door that shows one beside
// the message; `boxName` is the entry box of an unreadable text, `separator` the user's decimal
// separator. An unreadable text that names no box has no hint (an empty format).
//   UnreadableEntry, "FromYards", ',' -> { "Type a length such as \"%1\", ... in the Yards box.",
//                                          "2,75" }
//   ZeroDenominator -> { "A fraction cannot have 0 below the line.", "" }
inline ErrorText hintFor(ErrorCause cause, std::string_view boxName, char separator)
{
    switch (cause) {
    case ErrorCause::UnreadableEntry:
        for (const UnreadableEntryHint &entry : UnreadableEntryHints) {
            if (entry.boxName == boxName)
                return { entry.hint, std::string { '2', separator, '7', '5' } };
        }
        return {};
    case ErrorCause::ZeroDenominator:
        return { ZeroDenominatorHint, {} };
    case ErrorCause::TooLarge:
        break;
    }
    return { TooLargeHint, {} };
}

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
