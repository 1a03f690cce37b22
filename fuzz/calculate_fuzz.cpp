// Runs whole calculations on simple boxes. The first byte picks the separator; then come steps,
// each one action byte and a text up to the next newline:
//   y i m c  type the text into FromYards, FromInches, FromMetres or FromCentimetres, press Enter
//   Y I M C  type the text into that box, leave it for the Calculate button and click it
//   1 2 3 4  only type the text into that box
//   x        Clear (the text is ignored)
// Any other action byte stands for one of these. Every calculation is checked; earlier steps
// give it any previous state.

#include "fuzz_checks.h"
#include <engine/engine.h>
#include <support/extended_values.h>
#include <support/fake_box.h>
#include <support/text_formats.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

using engine::Extended;
using fuzz_support::require;
using testing_support::ext;
using testing_support::FakeBox;
using testing_support::FakeWindow;

constexpr std::string_view actions = "yimcYIMC1234x";

struct Setup : testing_support::FakeConverter
{
    explicit Setup(char separator) { converter.decimalSeparator = separator; }

    std::array<int, 8> textChanges() const
    {
        std::array<int, 8> result;
        for (std::size_t i = 0; i < 8; ++i)
            result[i] = window.all[i]->textChanges;
        return result;
    }
};

// An exact text shows x to 15 significant digits, so it lies within 10^-14 of it, relatively.
void checkExactText(const std::string &text, Extended x, char separator)
{
    const std::optional<Extended> shown = testing_support::exactTextValue(text, separator);
    require(shown.has_value(), "an exact text has the general number format");
    require((*shown < 0) == (x < 0) && fabs(*shown - x) <= fabs(x) * ext("1e-14"),
        "an exact text shows the length");
}

// A rounded-up text shows the next step at or above the magnitude, allowing the tolerance of
// 10^-15 and the rounding of the value's own last place.
void checkRoundedText(
    std::optional<Extended> shown, bool negative, Extended magnitude, Extended step)
{
    require(shown.has_value(), "a rounded-up text has its step format");
    const Extended tolerance = ext("2e-15") + fabs(magnitude) * ext("0x1p-62");
    const Extended r = fabs(*shown);
    require(r >= magnitude - tolerance && r <= magnitude + step + tolerance,
        "a rounded-up text shows the next step");
    require((*shown < 0) == (negative && r != 0), "a rounded-up text has the length's sign");
}

void checkSuccess(const Setup &s, const FakeBox &read, const std::string &typed, int caret)
{
    const char separator = s.converter.decimalSeparator;
    const Extended yards = s.converter.FYards;
    const Extended metres = s.converter.FMetres;
    require(!isinf(yards) && !isnan(yards) && !isinf(metres) && !isnan(metres),
        "the lengths are finite");
    require(read.text() == typed, "the box read keeps what was typed");
    require(read.hasFocus() && !read.hasSelection()
            && read.cursor() == std::min(caret, static_cast<int>(typed.size())),
        "the box read has the focus and its caret back");

    const FakeWindow &w = s.window;
    const Extended exact[4] = { yards, yards * 36, metres, metres * 100 };
    for (std::size_t i = 0; i < 4; ++i) {
        if (w.all[i] != &read)
            checkExactText(w.all[i]->text(), exact[i], separator);
    }
    checkRoundedText(
        testing_support::stepTextValue(w.RoundedYards.text(), 4), yards < 0, fabs(yards), 0.25);
    checkRoundedText(testing_support::stepTextValue(w.RoundedInches.text(), 8), yards < 0,
        fabs(yards * 36), 0.125);
    checkRoundedText(testing_support::tenthsTextValue(w.RoundedMetres.text(), separator),
        metres < 0, fabs(metres), ext("0.1"));
    checkRoundedText(testing_support::tenthsTextValue(w.Roundedcm.text(), separator), metres < 0,
        (fabs(metres) - ext("1e-15")) * 100, ext("0.1"));
}

// Types `text` into entry box `index`, records it as the handlers do and calculates: by Enter,
// with the focus in the box and the caret at the end, or by the Calculate button, with the focus
// gone to the button and the caret left in the middle.
fuzz_support::Outcome calculateChecked(
    Setup &s, std::size_t index, const std::string &text, bool byEnter)
{
    FakeBox &box = *s.window.all[index];
    box.type(text);
    if (!byEnter)
        box.placeCaret(static_cast<int>(text.size() / 2));
    s.window.focused = byEnter ? &box : nullptr;
    s.converter.recordEntry(box);
    const int caret = s.converter.FCaretPos;

    const auto texts = s.window.texts();
    const auto changes = s.textChanges();
    const FakeBox *focused = s.window.focused;
    const int focusMoves = s.window.focusMoves;
    const fuzz_support::Outcome outcome = fuzz_support::outcomeOf([&] { s.converter.Calculate(); });

    if (outcome.succeeded()) {
        checkSuccess(s, box, text, caret);
        return outcome;
    }
    require(s.window.texts() == texts && s.textChanges() == changes,
        "a failed calculation changes no box");
    if (outcome.error == engine::ErrorClass::ConvertError) {
        require(outcome.message == "Error in " + box.name() + " box", "conversion error message");
        require(box.hasFocus() && box.selectionStart() == 0
                && box.cursor() == static_cast<int>(text.size()),
            "an unreadable text leaves its box focused with the whole text selected");
    } else {
        require(s.window.focused == focused && s.window.focusMoves == focusMoves,
            "only an unreadable text moves the focus");
    }
    return outcome;
}

// What was shown must not depend on what came before: a fresh window calculating the same text
// in the same box ends the same way and shows the same eight texts.
void checkAgainstFreshCalculation(const Setup &s, std::size_t index, const std::string &text,
    const fuzz_support::Outcome &outcome)
{
    Setup fresh(s.converter.decimalSeparator);
    const fuzz_support::Outcome again = calculateChecked(fresh, index, text, true);
    require(again == outcome, "a fresh calculation ends the same way");
    if (outcome.succeeded())
        require(
            fresh.window.texts() == s.window.texts(), "a fresh calculation shows the same texts");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    Setup s(fuzz_support::separatorFrom(data[0]));
    const std::string_view input(reinterpret_cast<const char *>(data) + 1, size - 1);
    std::size_t at = 0;
    while (at < input.size()) {
        std::size_t action = actions.find(input[at]);
        if (action == std::string_view::npos)
            action = static_cast<unsigned char>(input[at]) % actions.size();
        const std::size_t end = std::min(input.find('\n', at + 1), input.size());
        const std::string text(input.substr(at + 1, end - at - 1));
        at = end + 1;

        if (action == 12) {
            for (FakeBox *box : s.window.all)
                box->setText("");
            continue;
        }
        const std::size_t index = action % 4;
        if (action >= 8) {
            s.window.all[index]->type(text);
            continue;
        }
        const fuzz_support::Outcome outcome = calculateChecked(s, index, text, action < 4);
        checkAgainstFreshCalculation(s, index, text, outcome);
    }
    return 0;
}
