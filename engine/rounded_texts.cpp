#include "rounded_texts.h"

#include "checked_math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

namespace engine {

namespace {

    // A fraction below the threshold (a step plus the tolerance) rounds up to that step.
    struct Step
    {
        Extended threshold;
        const char *text;
    };

    constexpr Step quarters[] = {
        { 0.250000000000001L, "1/4" },
        { 0.500000000000001L, "1/2" },
        { 0.750000000000001L, "3/4" },
    };

    constexpr Step eighths[] = {
        { 0.125000000000001L, "1/8" },
        { 0.250000000000001L, "1/4" },
        { 0.375000000000001L, "3/8" },
        { 0.500000000000001L, "1/2" },
        { 0.625000000000001L, "5/8" },
        { 0.750000000000001L, "3/4" },
        { 0.875000000000001L, "7/8" },
    };

    // Whole number, a space and the fraction of the next step ("2 3/4", "3 "), or the fraction
    // alone below one ("3/8", "" for zero).
    std::string roundUpToStep(Extended x, std::span<const Step> steps)
    {
        std::int32_t whole = truncToInt32(x);
        const Extended fraction = FractionalPart(x);
        const char *fractionText = "";
        // Zero carries no tolerance: any fraction above it takes at least the first step.
        if (fraction != 0) {
            const auto step = std::ranges::find_if(
                steps, [fraction](const Step &s) { return s.threshold > fraction; });
            if (step == steps.end())
                whole = checkedAdd(whole, 1);
            else
                fractionText = step->text;
        }
        if (whole == 0)
            return fractionText;
        return std::to_string(whole) + ' ' + fractionText;
    }

} // namespace

Extended FractionalPart(Extended x) { return x - std::trunc(x); }

std::string RoundUpTenths(Extended x, char separator)
{
    std::int32_t whole = truncToInt32(x);
    const Extended fraction = FractionalPart(x);
    std::int32_t tenth = truncToInt32(fraction * 10);
    // More than the tolerance above the cut-off tenth: up to the next tenth.
    const Extended beyond = FractionalPart(fraction - Epsilon) * 10;
    if (beyond > tenth)
        ++tenth;
    if (tenth > 9) {
        whole = checkedAdd(whole, 1);
        tenth -= 10;
    }
    std::string text = std::to_string(whole);
    if (tenth != 0) {
        text += separator;
        text += std::to_string(tenth);
    }
    return text;
}

std::string QuartersText(Extended x) { return roundUpToStep(x, quarters); }

std::string EighthsText(Extended x) { return roundUpToStep(x, eighths); }

std::string SignedText(bool negative, std::string magnitudeText)
{
    if (!negative || magnitudeText.empty() || magnitudeText == "0")
        return magnitudeText;
    return '-' + magnitudeText;
}

} // namespace engine
