/*
 * Appends aligned rows to the caller's string. The engine's texts hold one byte per character, but
 * the locale's encoding may need more, so columns are measured on the former and filled with the
 * latter. Both the table and the buy row take their widths from the same texts, which is what
 * lines them up.
 */
#include "table_writer.h"

#include <algorithm>

namespace {

constexpr std::string_view unitHeading = "unit";
constexpr std::string_view exactHeading = "exact";
constexpr std::string_view roundedHeading = "rounded up";
constexpr std::string_view buyHeading = "buy";
constexpr std::size_t columnGap = 2;

// `width` must not be less than `shownWidth`: the subtraction is unsigned and would wrap to a huge
// count.
void appendPadded(
    std::string &out, std::string_view text, std::size_t shownWidth, std::size_t width)
{
    out += text;
    out.append(width - shownWidth + columnGap, ' ');
}

void endRow(std::string &out)
{
    // Stops at the newline of the row before, so only this row is trimmed.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    out += '\n';
}

struct Widths
{
    std::size_t unit;
    std::size_t exact;
};

// Starting from the headings keeps them within their columns. For 2 3/4 yd the widths are 11
// ("centimetres") and 9 ("2.5146099"), so the last column starts at 2 + 11 + 2 + 9 + 2 = 26.
Widths widthsOf(const ConversionTexts &texts)
{
    Widths widths { unitHeading.size(), exactHeading.size() };
    for (const Unit each : allUnits) {
        widths.unit = std::max(widths.unit, unitName(each).size());
        widths.exact = std::max(widths.exact, texts.entry(each).size());
    }
    return widths;
}

} // namespace

void appendTable(std::string &out, std::string_view input, Unit unit, const ConversionTexts &texts,
    LocaleText &locale)
{
    const auto [unitWidth, exactWidth] = widthsOf(texts);

    out += input;
    out += '\n';
    out += "  ";
    appendPadded(out, unitHeading, unitHeading.size(), unitWidth);
    appendPadded(out, exactHeading, exactHeading.size(), exactWidth);
    out += roundedHeading;
    endRow(out);
    for (const Unit each : allUnits) {
        const std::string_view exact = texts.entry(each);
        // Both markers are two characters wide, so the typed unit's row stays in line.
        out += each == unit ? "> " : "  ";
        appendPadded(out, unitName(each), unitName(each).size(), unitWidth);
        appendPadded(out, locale.fromAnsi(exact), exact.size(), exactWidth);
        out += locale.fromAnsi(texts.rounded(each));
        endRow(out);
    }
}

void appendBuyRow(std::string &out, const engine::Purchase &purchase, const ConversionTexts &texts,
    LocaleText &locale)
{
    const Widths widths = widthsOf(texts);
    const std::string length =
        purchase.length + (purchase.unit == engine::Unit::Yards ? " yd" : " m");
    out += "  ";
    appendPadded(out, buyHeading, buyHeading.size(), widths.unit);
    // The bought length played no part in widthsOf() and may be longer than the column; the
    // maximum keeps the padding from wrapping, and the rest of the row then moves right.
    appendPadded(
        out, locale.fromAnsi(length), length.size(), std::max(widths.exact, length.size()));
    out += std::to_string(purchase.steps);
    out += purchase.steps == 1 ? " step of " : " steps of ";
    out += purchase.step;
    // An empty cost means there is nothing to show for it.
    if (!purchase.cost.empty()) {
        out += ", cost ";
        out += locale.fromAnsi(purchase.cost);
    }
    endRow(out);
}
