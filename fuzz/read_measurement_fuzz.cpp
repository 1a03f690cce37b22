// Reads any bytes as a typed length: the first byte picks the separator, the rest is the text.

#include "fuzz_checks.h"
#include <engine/engine.h>
#include <support/fake_box.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using fuzz_support::require;

struct Reading
{
    fuzz_support::Outcome outcome;
    double value = 0;
};

// One reading from the FromInches box of a fresh window whose focus is elsewhere.
Reading readChecked(const std::string &text, char separator)
{
    testing_support::FakeWindow window;
    testing_support::FakeBox &box = window.FromInches;
    box.type(text);
    window.focused = &window.FromYards;
    Reading reading;
    reading.outcome =
        fuzz_support::outcomeOf([&] { reading.value = engine::ReadMeasurement(box, separator); });

    require(box.text() == text && box.textChanges == 0, "reading never changes the box's text");
    if (reading.outcome.succeeded())
        require(std::isfinite(reading.value), "a length read is a finite double");
    if (reading.outcome.error == engine::ErrorClass::ConvertError) {
        require(reading.outcome.message == "Error in FromInches box", "conversion error message");
        require(box.hasFocus() && box.selectionStart() == 0
                && box.cursor() == static_cast<int>(text.size()),
            "an unreadable text leaves its box focused with the whole text selected");
    } else {
        require(window.focused == &window.FromYards && window.focusMoves == 0,
            "only an unreadable text moves the focus");
    }
    return reading;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = fuzz_support::separatorFrom(data[0]);
    const std::string text(reinterpret_cast<const char *>(data) + 1, size - 1);
    const Reading reading = readChecked(text, separator);

    // '.' and ',' are alike to everything but the decimal syntax: swapping them in the text and
    // as the separator must give the same length, bit for bit, or the same error.
    std::string swapped = text;
    for (char &c : swapped) {
        if (c == '.')
            c = ',';
        else if (c == ',')
            c = '.';
    }
    const Reading mirrored = readChecked(swapped, separator == '.' ? ',' : '.');
    require(mirrored.outcome == reading.outcome, "the other separator gives the same ending");
    require(std::memcmp(&mirrored.value, &reading.value, sizeof(double)) == 0,
        "the other separator gives the same length");
    return 0;
}
