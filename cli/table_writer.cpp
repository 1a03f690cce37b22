/*
 * Lays out one conversion as a table in two passes. The first finds the widths of the unit and
 * exact columns from their headings and contents. The second writes the rows, padding both columns
 * to those widths, and endRow() trims each row.
 */
#include "table_writer.h"

#include <algorithm>

namespace {

constexpr std::string_view unitHeading = "unit";
constexpr std::string_view exactHeading = "exact";
constexpr std::string_view roundedHeading = "rounded up";
constexpr std::size_t columnGap = 2;

void appendPadded(
    std::string &out, std::string_view text, std::size_t shownWidth, std::size_t width)
{
    out += text;
    // The width must not be below shownWidth, or the unsigned difference would wrap round; the
    // maximum taken in appendTable() ensures that. "99" in a column of 9 gets 9 - 2 + 2 = 9
    // spaces.
    out.append(width - shownWidth + columnGap, ' ');
}

void endRow(std::string &out)
{
    // A rounded-up text may itself end in a space, such as "99 ".
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    out += '\n';
}

} // namespace

void appendTable(std::string &out, std::string_view input, Unit unit, const ConversionTexts &texts,
    LocaleText &locale)
{
    std::size_t unitWidth = unitHeading.size();
    std::size_t exactWidth = exactHeading.size();
    for (const Unit each : allUnits) {
        unitWidth = std::max(unitWidth, unitName(each).size());
        exactWidth = std::max(exactWidth, texts.entry(each).size());
    }

    out += input;
    out += '\n';
    out += "  ";
    appendPadded(out, unitHeading, unitHeading.size(), unitWidth);
    appendPadded(out, exactHeading, exactHeading.size(), exactWidth);
    out += roundedHeading;
    endRow(out);
    for (const Unit each : allUnits) {
        const std::string_view exact = texts.entry(each);
        out += each == unit ? "> " : "  ";
        appendPadded(out, unitName(each), unitName(each).size(), unitWidth);
        appendPadded(out, locale.fromAnsi(exact), exact.size(), exactWidth);
        out += locale.fromAnsi(texts.rounded(each));
        endRow(out);
    }
}
