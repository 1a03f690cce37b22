#include "convert_session.h"

#include "control_escapes.h"
#include "json_writer.h"
#include "table_writer.h"

#include <cwchar>

namespace {

constexpr std::string_view programName = "pellowind-convert";
constexpr std::string_view noUnitClass = "UnknownUnit";

// A message quotes at most this many characters of a line: a pasted file can be one line of
// megabytes, which no one reads on a terminal.
constexpr std::size_t quotedCharacters = 80;

// `text` cut after quotedCharacters characters of the locale's encoding (a byte that begins no
// character counts as one), marked "..." where it was cut.
std::string_view cutForMessage(std::string_view text, bool &cut)
{
    std::mbstate_t state {};
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size(); ++characters) {
        if (characters == quotedCharacters) {
            cut = true;
            return text.substr(0, end);
        }
        const std::size_t length = localeCharacterAt(text.substr(end), state).length;
        end += length == 0 ? 1 : length;
    }
    cut = false;
    return text;
}

// Adds no quotation marks itself, and returns `message` so that callers can chain the closing
// words.
std::string &appendQuoted(std::string &message, std::string_view text)
{
    bool cut = false;
    message.append(cutForMessage(text, cut));
    if (cut)
        message.append("...");
    return message;
}

bool hasLetter(std::string_view text)
{
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            return true;
    }
    return false;
}

} // namespace

std::string noUnitMessage(std::string_view line)
{
    const std::string_view word = lastWord(line);
    std::string message;
    // Without an ASCII letter the last word is taken for part of the length, so "2" is told that a
    // unit is missing.
    if (hasLetter(word)) {
        appendQuoted(message.append("\""), word).append("\" is not a unit (yd, in, m, cm)");
    } else {
        appendQuoted(message.append("no unit (yd, in, m, cm) after \""), line).append("\"");
    }
    return message;
}

ConvertSession::ConvertSession(LocaleText &locale, char decimalSeparator, Format format,
    std::optional<engine::ShopSettings> shop)
    : locale(locale)
    , format(format)
    , shop(shop)
    , separator(decimalSeparator)
{
}

bool ConvertSession::convertLine(
    std::string_view line, long long lineNumber, std::string &out, std::string &errors)
{
    const std::optional<UnitSplit> split = splitUnit(line);
    if (!split) {
        fail(line, lineNumber, noUnitMessage(line), noUnitClass, out, errors);
        return false;
    }
    try {
        const std::optional<std::string_view> ansi = locale.toAnsi(split->lengthText, ansiInput);
        // Not text at all: the window could not even have shown it, let alone read it.
        if (!ansi)
            throw engine::EConvertError::unreadableEntry(engine::BoxNames.entry(split->unit));
        // One setting of the arithmetic for the conversion and the text of the value read.
        const engine::Extended::Calculation calculation;
        engine::Conversion converted = engine::ConvertLength(split->unit, *ansi, separator);
        // The window keeps the typed text; here the value read stands in for it.
        engine::writeExactText(converted.read, separator, converted.texts.entry(split->unit));
        const ConversionTexts &texts = converted.texts;
        // Made before anything is written, so that a failure writes nothing of this line.
        const std::optional<engine::Purchase> purchase = shop
            ? std::optional(
                engine::purchaseFor(*shop, converted.yards, converted.metres, separator))
            : std::nullopt;
        if (format == Format::Table) {
            if (tablesWritten++ > 0)
                out += '\n';
            appendTable(out, line, split->unit, texts, locale);
            if (purchase)
                appendBuyRow(out, *purchase, texts, locale);
            return true;
        }
        const std::string_view input = locale.asUtf8(line, utf8Input);
        if (purchase) {
            appendJsonWithPurchase(out, lineNumber, input, split->unit, texts, *purchase);
            return true;
        }
        appendJsonConversion(out, lineNumber, input, split->unit, texts, separator);
        return true;
    } catch (const engine::Exception &error) {
        fail(line, lineNumber, locale.fromAnsi(error.shownMessage().english()), error.className(),
            out, errors);
        return false;
    }
}

void ConvertSession::appendJsonWithPurchase(std::string &out, long long lineNumber,
    std::string_view input, Unit unit, const ConversionTexts &texts,
    const engine::Purchase &purchase)
{
    appendJsonConversion(out, lineNumber, input, unit, texts, separator);
    std::string length, cost;
    locale.ansiToUtf8(purchase.length, length);
    locale.ansiToUtf8(purchase.cost, cost);
    appendJsonPurchase(out,
        { .length = length,
            .unit = purchase.unit,
            .steps = purchase.steps,
            .step = purchase.step,
            .cost = cost,
            .priced = shop->price.has_value() });
}

// `message` must be in the locale's encoding, as it is converted from that to UTF-8 for JSON.
void ConvertSession::fail(std::string_view line, long long lineNumber, std::string_view message,
    std::string_view errorClass, std::string &out, std::string &errors)
{
    std::string report(programName);
    if (lineNumber > 0) {
        report += ": line ";
        report += std::to_string(lineNumber);
    }
    report += ": ";
    appendQuoted(report, line);
    report += ": ";
    report += message;
    // The closing newline comes after the escaping, which would turn it into \x0a.
    appendWithControlsEscaped(errors, report);
    errors += '\n';
    if (format == Format::Json) {
        std::string utf8Message;
        locale.toUtf8(message, utf8Message);
        locale.toUtf8(line, utf8Input);
        appendJsonError(out, lineNumber, utf8Input, utf8Message, errorClass);
    }
}
