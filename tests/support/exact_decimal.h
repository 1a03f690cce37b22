#pragma once

// Exact conversions between binary and decimal in plain integer arithmetic on 32-bit limbs: the
// reference for the backends' decimal conversions, sharing no code with the C library, MPFR or the
// engine. Slow (a few milliseconds at the ends of the exponent range), so for a few hundred values.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// A non-negative integer of any size.
class BigInteger
{
public:
    explicit BigInteger(std::uint64_t n = 0)
    {
        for (; n != 0; n >>= 32)
            limbs.push_back(static_cast<std::uint32_t>(n));
    }

    // From decimal digits.
    static BigInteger fromDigits(const std::string &digits)
    {
        BigInteger n;
        for (const char c : digits) {
            n.multiply(10);
            n.add(static_cast<std::uint32_t>(c - '0'));
        }
        return n;
    }

    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs) {
            const std::uint64_t product = std::uint64_t { limb } * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs.push_back(static_cast<std::uint32_t>(carry));
        trim();
    }

    void multiplyByPowerOfFive(std::int64_t power)
    {
        for (; power >= 13; power -= 13)
            multiply(1220703125); // 5^13
        for (; power > 0; --power)
            multiply(5);
    }

    void shiftLeft(std::int64_t bits)
    {
        if (limbs.empty() || bits <= 0)
            return;
        limbs.insert(limbs.begin(), static_cast<std::size_t>(bits / 32), 0);
        const int rest = static_cast<int>(bits % 32);
        if (rest != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t &limb : limbs) {
                const std::uint32_t next = limb >> (32 - rest);
                limb = limb << rest | carry;
                carry = next;
            }
            if (carry != 0)
                limbs.push_back(carry);
        }
    }

    void add(std::uint64_t n)
    {
        std::uint64_t carry = n;
        for (std::size_t i = 0; carry != 0; ++i) {
            if (i == limbs.size())
                limbs.push_back(0);
            const std::uint64_t sum = std::uint64_t { limbs[i] } + (carry & 0xffffffff);
            limbs[i] = static_cast<std::uint32_t>(sum);
            carry = (carry >> 32) + (sum >> 32);
        }
    }

    // Divides in place and gives the remainder.
    std::uint32_t divide(std::uint32_t divisor)
    {
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs.size(); i-- > 0;) {
            const std::uint64_t current = remainder << 32 | limbs[i];
            limbs[i] = static_cast<std::uint32_t>(current / divisor);
            remainder = current % divisor;
        }
        trim();
        return static_cast<std::uint32_t>(remainder);
    }

    std::string digits() const
    {
        if (limbs.empty())
            return "0";
        BigInteger n = *this;
        std::string text;
        while (!n.limbs.empty()) {
            std::uint32_t chunk = n.divide(1000000000);
            for (int i = 0; i < 9; ++i, chunk /= 10)
                text += static_cast<char>('0' + chunk % 10);
        }
        while (text.size() > 1 && text.back() == '0')
            text.pop_back();
        std::reverse(text.begin(), text.end());
        return text;
    }

    friend int compare(const BigInteger &a, const BigInteger &b)
    {
        if (a.limbs.size() != b.limbs.size())
            return a.limbs.size() < b.limbs.size() ? -1 : 1;
        for (std::size_t i = a.limbs.size(); i-- > 0;) {
            if (a.limbs[i] != b.limbs[i])
                return a.limbs[i] < b.limbs[i] ? -1 : 1;
        }
        return 0;
    }

private:
    void trim()
    {
        while (!limbs.empty() && limbs.back() == 0)
            limbs.pop_back();
    }

    std::vector<std::uint32_t> limbs; // least significant first
};

// A positive decimal number as all its digits (no leading zeros) and a power of ten:
// digits x 10^exponent.
struct ExactDecimal
{
    std::string digits;
    std::int64_t exponent;
};

// n x 2^exponent exactly in decimal (n > 0).
inline ExactDecimal exactDecimal(BigInteger n, std::int64_t exponent)
{
    if (exponent >= 0) {
        n.shiftLeft(exponent);
        return { n.digits(), 0 };
    }
    // m x 2^-k = m x 5^k x 10^-k.
    n.multiplyByPowerOfFive(-exponent);
    return { n.digits(), exponent };
}

// significand x 2^exponent rounded to 18 significant digits, to nearest with ties to even, as
// 0.d1...d18 x 10^decimalExponent: { d1...d18, decimalExponent }.
inline std::pair<std::uint64_t, std::int64_t> exact18Digits(
    std::uint64_t significand, std::int64_t exponent)
{
    const ExactDecimal exact = exactDecimal(BigInteger(significand), exponent);
    std::string first = exact.digits.substr(0, 18);
    first.resize(18, '0');
    std::uint64_t digits = std::stoull(first);
    const std::string rest = exact.digits.size() > 18 ? exact.digits.substr(18) : "";
    const bool tail = rest.find_first_not_of('0', 1) != std::string::npos;
    if (!rest.empty() && (rest[0] > '5' || (rest[0] == '5' && (tail || digits % 2 != 0))))
        ++digits;
    std::int64_t decimalExponent = static_cast<std::int64_t>(exact.digits.size()) + exact.exponent;
    if (digits == 1000000000000000000ULL) {
        digits = 100000000000000000ULL;
        ++decimalExponent;
    }
    return { digits, decimalExponent };
}

// How digits x 10^decimalExponent compares with binary x 2^binaryExponent: -1, 0 or 1.
inline int compareDecimalWithBinary(const std::string &digits, std::int64_t decimalExponent,
    BigInteger binary, std::int64_t binaryExponent)
{
    BigInteger decimal = BigInteger::fromDigits(digits);
    // d x 5^e x 2^e against b x 2^j, both sides made whole.
    if (decimalExponent >= 0)
        decimal.multiplyByPowerOfFive(decimalExponent);
    else
        binary.multiplyByPowerOfFive(-decimalExponent);
    const std::int64_t twos = decimalExponent - binaryExponent;
    if (twos >= 0)
        decimal.shiftLeft(twos);
    else
        binary.shiftLeft(-twos);
    return compare(decimal, binary);
}

} // namespace testing_support
