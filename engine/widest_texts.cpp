#include "widest_texts.h"

#include "exact_text.h"
#include "rounded_texts.h"

#include <cstdint>
#include <limits>
#include <string>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

std::vector<std::string> WidestTexts(char separator)
{
    std::vector<std::string> texts;
    // "-0.123456789012345e-3" and "...e15": every significant digit, at each end of fixed notation.
    std::string digits = "-0.";
    for (int i = 1; i <= ExactDigits; ++i)
        digits += static_cast<char>('0' + i % 10);
    for (const int exponent : { LowestFixedExponent, HighestFixedExponent }) {
        const std::string decimal = digits + 'e' + std::to_string(exponent);
        ShortText text;
        writeExactText(*Extended::nearest(decimal.c_str()), separator, text);
        texts.push_back(text);
    }
    // The largest whole part the rounded-up texts show, with a fraction just below the last step
    // of each: one more would carry past it.
    const Extended largest = std::numeric_limits<std::int32_t>::max();
    ShortText text;
    writeQuarters(largest + 0.7, text);
    makeSigned(true, text);
    texts.push_back(text);
    writeEighths(largest + 0.8, text);
    makeSigned(true, text);
    texts.push_back(text);
    RoundUpTenths(largest + 0.85, separator, text);
    makeSigned(true, text);
    texts.push_back(text);
    return texts;
}

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
