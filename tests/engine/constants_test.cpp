#include <engine/engine.h>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using engine::Extended;

// The 64-bit significand and the exponent of an extended value, as stored.
struct Bits
{
    unsigned long long significand;
    int exponent;
    bool operator==(const Bits &) const = default;
};

Bits bitsOf(Extended x)
{
    unsigned char raw[sizeof(Extended)] = {};
    std::memcpy(raw, &x, 10);
    Bits b {};
    std::memcpy(&b.significand, raw, 8);
    unsigned short se;
    std::memcpy(&se, raw + 8, 2);
    b.exponent = (se & 0x7fff) - 16383;
    return b;
}

// Expected significands worked out as the exact rational rounded to 64 bits (ties to even).
TEST(Constants, AreTheNearestExtendedValues)
{
    struct Row
    {
        const char *name;
        Extended value;
        Bits expected;
    };
    const Row rows[] = {
        { "1/36", engine::YardsPerInch, { 0xe38e38e38e38e38eULL, -6 } },
        { "1/91.44036", engine::YardsPerCentimetre, { 0xb32d492588ab57a7ULL, -7 } },
        { "2.54001", engine::CentimetresPerInch, { 0xa28f861a60d4562eULL, 1 } },
        { "0.01", engine::MetresPerCentimetre, { 0xa3d70a3d70a3d70aULL, -7 } },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(bitsOf(row.value), row.expected);
    }
}

} // namespace
