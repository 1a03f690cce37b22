/*
 * Checks the texts engine::WidestTexts names as the widest: first against a fixed list, then
 * against texts made from random numbers. The second test relies on the order of that list, where
 * entries 0 and 1 are exact texts and 2 to 4 are rounded-up ones.
 */
#include <engine/engine.h>
#include <support/engine_texts.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

std::size_t longest(const std::vector<std::string> &texts)
{
    std::size_t size = 0;
    for (const std::string &text : texts)
        size = std::max(size, text.size());
    return size;
}

TEST(WidestTexts, AreTheEnginesOwnLongestTexts)
{
    const std::vector<std::string> expected { "-0.000123456789012345", "-123456789012345",
        "-2147483647 3/4", "-2147483647 7/8", "-2147483647.9" };
    EXPECT_EQ(engine::WidestTexts('.'), expected);
    EXPECT_EQ(engine::WidestTexts(',')[0], "-0,000123456789012345");
}

// Random lengths of every size the boxes show: no exact text in fixed notation and no rounded-up
// text is longer than the widest the engine names. A wider format would fail here before it
// clipped a box.
TEST(WidestTexts, NoTextOfTheirShapesIsLonger)
{
    const std::vector<std::string> widest = engine::WidestTexts('.');
    // The limit for exact texts is 21 characters, from "-0.000123456789012345", as
    // "-123456789012345" has only 16; the limit for rounded texts is 15, from "-2147483647 3/4".
    const std::size_t widestExact = std::max(widest[0].size(), widest[1].size());
    const std::size_t widestRounded = longest({ widest[2], widest[3], widest[4] });
    // The fixed seed gives the same draws on each run with the same library, so a failure can be
    // repeated.
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> exponent(-5, 16);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    for (int i = 0; i < 100000; ++i) {
        const double x = mantissa(random) * std::pow(10.0, exponent(random));
        const std::string exact = testing_support::exactText(x);
        // Texts with an exponent are left out, as neither exact entry has that shape.
        if (exact.find('E') == std::string::npos) {
            ASSERT_LE(exact.size(), widestExact) << exact;
        }
        if (std::abs(x) < 2147483647.0) {
            const bool negative = x < 0;
            const double magnitude = std::abs(x);
            for (const engine::ShortText &text :
                { testing_support::signedText(negative, testing_support::quartersText(magnitude)),
                    testing_support::signedText(negative, testing_support::eighthsText(magnitude)),
                    testing_support::signedText(
                        negative, testing_support::tenthsText(magnitude)) }) {
                ASSERT_LE(text.size(), widestRounded) << text.view();
            }
        }
    }
}

} // namespace
