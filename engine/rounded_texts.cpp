#include "rounded_texts.h"

#include "checked_math.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

namespace {

    // A fraction below the threshold rounds up to that step.
    struct Step
    {
        Extended threshold;
        std::string_view text;
    };

    Step step(std::int32_t numerator, std::int32_t denominator, std::string_view text)
    {
        return { stepThreshold(numerator, denominator), text };
    }

    // Made on first use, so that no static initialiser elsewhere can reach them unmade.
    std::span<const Step> quarters()
    {
        static const Step steps[] = {
            step(1, 4, "1/4"),
            step(1, 2, "1/2"),
            step(3, 4, "3/4"),
        };
        return steps;
    }

    std::span<const Step> eighths()
    {
        static const Step steps[] = {
            step(1, 8, "1/8"),
            step(1, 4, "1/4"),
            step(3, 8, "3/8"),
            step(1, 2, "1/2"),
            step(5, 8, "5/8"),
            step(3, 4, "3/4"),
            step(7, 8, "7/8"),
        };
        return steps;
    }

    // Whole number, a space and the fraction of the next step ("2 3/4", "3 "), or the fraction
    // alone below one ("3/8", "" for zero).
    void writeStep(Extended x, std::span<const Step> steps, ShortText &text)
    {
        const Extended wholePart = trunc(x);
        std::int32_t whole = wholeToInt32(wholePart);
        // FractionalPart(x), with the truncation made once.
        const Extended fraction = x - wholePart;
        std::string_view fractionText;
        // Zero carries no tolerance: any fraction above it takes at least the first step.
        if (fraction != 0) {
            // The fraction held by reference: a copy of an MPFR value is no plain copy of bytes.
            const auto step = std::find_if(steps.begin(), steps.end(),
                [&fraction](const Step &s) { return s.threshold > fraction; });
            if (step == steps.end())
                whole = checkedAdd(whole, 1);
            else
                fractionText = step->text;
        }
        text.clear();
        ShortText::Cursor end = text.cursor();
        if (whole != 0) {
            end.integer(whole);
            end.put(' ');
        }
        end.put(fractionText.data(), fractionText.size());
        text.setEnd(end);
    }

} // namespace

Extended stepThreshold(std::int32_t numerator, std::int32_t denominator)
{
    return Extended::nearestQuotient(numerator, denominator) + Epsilon;
}

void RoundUpTenths(Extended x, char separator, ShortText &text)
{
    const Extended wholePart = trunc(x);
    std::int32_t whole = wholeToInt32(wholePart);
    // FractionalPart(x), with the truncation made once.
    const Extended fraction = x - wholePart;
    std::int32_t tenth = truncToInt32(fraction * 10);
    // More than the tolerance above the cut-off tenth: up to the next tenth.
    const Extended beyond = FractionalPart(fraction - Epsilon) * 10;
    if (beyond > tenth)
        ++tenth;
    if (tenth > 9) {
        whole = checkedAdd(whole, 1);
        tenth -= 10;
    }
    text.clear();
    ShortText::Cursor end = text.cursor();
    end.integer(whole);
    if (tenth != 0) {
        end.put(separator);
        end.integer(tenth);
    }
    text.setEnd(end);
}

void writeQuarters(Extended x, ShortText &text) { writeStep(x, quarters(), text); }

void writeEighths(Extended x, ShortText &text) { writeStep(x, eighths(), text); }

void makeSigned(bool negative, ShortText &text)
{
    if (negative && !text.empty() && text != "0")
        text.prepend('-');
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
