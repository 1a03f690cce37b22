#pragma once

#include <engine/exact_text.h>
#include <engine/rounded_texts.h>

#include <string>
#include <string_view>

// The engine writes each text into a ShortText it is given; a test or a benchmark takes the text
// as a value.
namespace testing_support {

inline engine::ShortText exactText(engine::Extended x, char separator = '.')
{
    engine::ShortText text;
    engine::writeExactText(x, separator, text);
    return text;
}

inline engine::ShortText tenthsText(engine::Extended x, char separator = '.')
{
    engine::ShortText text;
    engine::RoundUpTenths(x, separator, text);
    return text;
}

inline engine::ShortText quartersText(engine::Extended x)
{
    engine::ShortText text;
    engine::writeQuarters(x, text);
    return text;
}

inline engine::ShortText eighthsText(engine::Extended x)
{
    engine::ShortText text;
    engine::writeEighths(x, text);
    return text;
}

inline engine::ShortText signedText(bool negative, std::string_view magnitudeText)
{
    engine::ShortText text(magnitudeText);
    engine::makeSigned(negative, text);
    return text;
}

} // namespace testing_support
