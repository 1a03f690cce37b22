#include "integer_decimal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

namespace {

    constexpr std::uint64_t TopBit = std::uint64_t { 1 } << 63;
    constexpr std::uint32_t FiveTo13 = 1220703125;
    constexpr std::uint64_t TenTo17 = 100000000000000000ULL;
    constexpr std::uint64_t TenTo18 = 1000000000000000000ULL;

    // Every midpoint between two neighbouring values of the format (and the one above the largest)
    // is a decimal of at most 11,515 significant digits: an odd number below 2^65 times 2^-16446 at
    // the least. A text cut after this many, with one more digit 1 standing for any it dropped that
    // is not 0, therefore rounds as the whole text does: no midpoint lies strictly between the two.
    constexpr std::size_t KeptDigits = 11600;
    // The same for hexadecimal digits: 80 bits, more than the 64 kept and the one that rounds.
    constexpr std::size_t KeptHexadecimalDigits = 20;

    // A natural number of any size, in 32-bit limbs from the lowest (so that it is the same on
    // every processor the engine is built for, 32-bit ones included).
    class Natural
    {
    public:
        explicit Natural(std::uint64_t n = 0)
        {
            for (; n != 0; n >>= 32)
                limbs.push_back(static_cast<std::uint32_t>(n));
        }

        // this x factor + addend
        void multiplyAdd(std::uint32_t factor, std::uint32_t addend)
        {
            std::uint64_t carry = addend;
            for (std::uint32_t &limb : limbs) {
                const std::uint64_t product = std::uint64_t { limb } * factor + carry;
                limb = static_cast<std::uint32_t>(product);
                carry = product >> 32;
            }
            if (carry != 0)
                limbs.push_back(static_cast<std::uint32_t>(carry));
        }

        // this cut to this / divisor; the remainder.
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

        void multiplyByPowerOfFive(std::int64_t power)
        {
            for (; power >= 13; power -= 13)
                multiplyAdd(FiveTo13, 0);
            std::uint32_t rest = 1;
            for (; power > 0; --power)
                rest *= 5;
            multiplyAdd(rest, 0);
        }

        void shiftLeft(std::int64_t bits)
        {
            if (limbs.empty() || bits <= 0)
                return;
            const auto whole = static_cast<std::size_t>(bits / 32);
            const int part = static_cast<int>(bits % 32);
            if (part != 0) {
                std::uint32_t carry = 0;
                for (std::uint32_t &limb : limbs) {
                    const std::uint32_t next = limb >> (32 - part);
                    limb = limb << part | carry;
                    carry = next;
                }
                if (carry != 0)
                    limbs.push_back(carry);
            }
            limbs.insert(limbs.begin(), whole, 0);
        }

        void shiftRight(std::int64_t bits)
        {
            if (bits <= 0)
                return;
            const auto whole = static_cast<std::size_t>(bits / 32);
            if (whole >= limbs.size()) {
                limbs.clear();
                return;
            }
            limbs.erase(limbs.begin(), limbs.begin() + static_cast<std::ptrdiff_t>(whole));
            const int part = static_cast<int>(bits % 32);
            if (part != 0) {
                for (std::size_t i = 0; i < limbs.size(); ++i) {
                    const std::uint32_t next = i + 1 < limbs.size() ? limbs[i + 1] : 0;
                    limbs[i] = limbs[i] >> part | next << (32 - part);
                }
            }
            trim();
        }

        friend int compare(const Natural &a, const Natural &b)
        {
            if (a.limbs.size() != b.limbs.size())
                return a.limbs.size() < b.limbs.size() ? -1 : 1;
            for (std::size_t i = a.limbs.size(); i-- > 0;) {
                if (a.limbs[i] != b.limbs[i])
                    return a.limbs[i] < b.limbs[i] ? -1 : 1;
            }
            return 0;
        }

        // this - n, where n <= this.
        void subtract(const Natural &n)
        {
            std::uint64_t borrow = 0;
            for (std::size_t i = 0; i < limbs.size(); ++i) {
                const std::uint64_t taken = (i < n.limbs.size() ? n.limbs[i] : 0) + borrow;
                borrow = limbs[i] < taken ? 1 : 0;
                limbs[i] = static_cast<std::uint32_t>(limbs[i] - taken);
            }
            trim();
        }

        // this cut to this / divisor, one bit of the quotient at a time: for a quotient of a few
        // dozen bits, where dividing by the divisor's factors one limb at a time would take far
        // longer. Whether anything was cut off.
        bool divideBy(const Natural &divisor)
        {
            const std::int64_t bits = bitLength() - divisor.bitLength() + 1;
            if (bits <= 0) {
                const bool inexact = !isZero();
                limbs.clear();
                return inexact;
            }
            Natural shifted = divisor;
            shifted.shiftLeft(bits - 1);
            Natural quotient;
            quotient.limbs.assign(static_cast<std::size_t>((bits + 31) / 32), 0);
            for (std::int64_t i = bits - 1; i >= 0; --i) {
                if (compare(*this, shifted) >= 0) {
                    subtract(shifted);
                    quotient.limbs[static_cast<std::size_t>(i / 32)] |= std::uint32_t { 1 }
                        << (i % 32);
                }
                shifted.shiftRight(1);
            }
            const bool inexact = !isZero();
            quotient.trim();
            *this = std::move(quotient);
            return inexact;
        }

        bool isZero() const { return limbs.empty(); }

        std::int64_t bitLength() const
        {
            if (limbs.empty())
                return 0;
            return static_cast<std::int64_t>(limbs.size() - 1) * 32
                + (32 - std::countl_zero(limbs.back()));
        }

        // Multiplies by 2^bits, or for a negative count divides by 2^-bits and cuts off the rest;
        // true when what was cut off was not zero.
        bool scaleByPowerOfTwo(std::int64_t bits)
        {
            if (bits >= 0) {
                shiftLeft(bits);
                return false;
            }
            const bool cut = anyBelow(-bits);
            shiftRight(-bits);
            return cut;
        }

        bool bit(std::int64_t n) const { return n >= 0 && ((limb(n / 32) >> (n % 32)) & 1) != 0; }

        // Whether any bit below bit n is set.
        bool anyBelow(std::int64_t n) const
        {
            if (n <= 0)
                return false;
            const auto whole = static_cast<std::size_t>(
                std::min<std::int64_t>(n / 32, static_cast<std::int64_t>(limbs.size())));
            if (std::any_of(limbs.begin(), limbs.begin() + static_cast<std::ptrdiff_t>(whole),
                    [](std::uint32_t l) { return l != 0; }))
                return true;
            const int part = static_cast<int>(n % 32);
            return part != 0 && (limb(n / 32) & ((std::uint32_t { 1 } << part) - 1)) != 0;
        }

        // Bits n to n + 63 (n >= 0), those beyond the top 0.
        std::uint64_t bitsFrom(std::int64_t n) const
        {
            const std::int64_t index = n / 32;
            const int part = static_cast<int>(n % 32);
            const std::uint64_t low = limb(index) | std::uint64_t { limb(index + 1) } << 32;
            if (part == 0)
                return low;
            return low >> part | std::uint64_t { limb(index + 2) } << (64 - part);
        }

        // Whether this is below n.
        bool below(std::uint64_t n) const { return bitLength() <= 64 && bitsFrom(0) < n; }

    private:
        void trim()
        {
            while (!limbs.empty() && limbs.back() == 0)
                limbs.pop_back();
        }

        std::uint32_t limb(std::int64_t index) const
        {
            return index >= 0 && index < static_cast<std::int64_t>(limbs.size())
                ? limbs[static_cast<std::size_t>(index)]
                : 0;
        }

        std::vector<std::uint32_t> limbs;
    };

    ExtendedParts zero(bool negative) { return { ExtendedParts::Kind::Zero, negative, 0, 0 }; }

    ExtendedParts infinity(bool negative)
    {
        return { ExtendedParts::Kind::Infinity, negative, 0, 0 };
    }

    // The value of the format nearest (n + d) x 2^exponent, n > 0, where 0 <= d < 1 and d > 0 just
    // when `inexact`, which n must have bits enough to place below its rounding bit.
    ExtendedParts rounded(bool negative, const Natural &n, std::int64_t exponent, bool inexact)
    {
        const std::int64_t length = n.bitLength();
        const std::int64_t top = length - 1 + exponent;
        if (top > MaxExtendedExponent)
            return infinity(negative);
        // The bits the format holds at this size: 64, fewer among the denormals.
        const std::int64_t precision =
            top >= MinNormalExtendedExponent ? 64 : 64 - (MinNormalExtendedExponent - top);
        const std::int64_t cut = length - precision;
        if (cut <= 0) {
            if (inexact)
                throw std::logic_error("rounded: too few bits to round an inexact value");
            return { ExtendedParts::Kind::Finite, negative, n.bitsFrom(0) << (64 - length), top };
        }
        std::uint64_t kept = cut >= length ? 0 : n.bitsFrom(cut);
        std::int64_t unit = exponent + cut;
        const bool half = n.bit(cut - 1);
        if (half && (inexact || n.anyBelow(cut - 1) || (kept & 1) != 0)) {
            if (kept == ~std::uint64_t { 0 }) {
                kept = TopBit;
                ++unit;
            } else {
                ++kept;
            }
        }
        if (kept == 0)
            return zero(negative);
        const int keptLength = 64 - std::countl_zero(kept);
        const std::int64_t keptTop = keptLength - 1 + unit;
        if (keptTop > MaxExtendedExponent)
            return infinity(negative);
        return { ExtendedParts::Kind::Finite, negative, kept << (64 - keptLength), keptTop };
    }

    ExtendedParts nearestDecimal(bool negative, std::string_view digits, std::int64_t exponent)
    {
        while (!digits.empty() && digits.back() == '0') {
            digits.remove_suffix(1);
            ++exponent;
        }
        if (digits.empty())
            return zero(negative);
        // 10^(position - 1) <= value < 10^position. Below 10^-4951 the value is less than half
        // the smallest denormal (2^-16446, about 1.8e-4951); from 10^4932 on it is beyond the
        // largest finite value (about 1.19e4932).
        const std::int64_t position = static_cast<std::int64_t>(digits.size()) + exponent;
        if (position <= -4951)
            return zero(negative);
        if (position > 4933)
            return infinity(negative);
        bool dropped = false;
        if (digits.size() > KeptDigits) {
            // The last digit is not 0: some digit dropped is not.
            exponent += static_cast<std::int64_t>(digits.size() - KeptDigits);
            digits = digits.substr(0, KeptDigits);
            dropped = true;
        }
        Natural n;
        for (std::size_t i = 0; i < digits.size(); i += 9) {
            const std::string_view chunk = digits.substr(i, 9);
            std::uint32_t value = 0;
            std::uint32_t scale = 1;
            for (const char c : chunk) {
                value = value * 10 + static_cast<std::uint32_t>(c - '0');
                scale *= 10;
            }
            n.multiplyAdd(scale, value);
        }
        if (dropped) {
            n.multiplyAdd(10, 1);
            --exponent;
        }
        if (exponent >= 0) {
            n.multiplyByPowerOfFive(exponent);
            return rounded(negative, n, exponent, false);
        }
        // n / 10^k as (n x 2^shift / 5^k) x 2^(-shift - k), with the shift making the quotient
        // 68 or 69 bits long: enough to round, with whatever is cut off below them.
        const std::int64_t k = -exponent;
        Natural power(1);
        power.multiplyByPowerOfFive(k);
        const std::int64_t shift = power.bitLength() + 68 - n.bitLength();
        bool inexact = n.scaleByPowerOfTwo(shift);
        inexact |= n.divideBy(power);
        return rounded(negative, n, -shift - k, inexact);
    }

    unsigned hexadecimalDigit(char c)
    {
        if (c >= '0' && c <= '9')
            return static_cast<unsigned>(c - '0');
        if (c >= 'a' && c <= 'f')
            return static_cast<unsigned>(c - 'a' + 10);
        return static_cast<unsigned>(c - 'A' + 10);
    }

    ExtendedParts nearestHexadecimal(bool negative, std::string_view digits, std::int64_t exponent)
    {
        while (!digits.empty() && digits.back() == '0') {
            digits.remove_suffix(1);
            exponent += 4;
        }
        while (!digits.empty() && digits.front() == '0')
            digits.remove_prefix(1);
        if (digits.empty())
            return zero(negative);
        bool dropped = false;
        if (digits.size() > KeptHexadecimalDigits) {
            exponent += 4 * static_cast<std::int64_t>(digits.size() - KeptHexadecimalDigits);
            digits = digits.substr(0, KeptHexadecimalDigits);
            dropped = true;
        }
        Natural n;
        for (const char c : digits)
            n.multiplyAdd(16, hexadecimalDigit(c));
        if (dropped) {
            n.multiplyAdd(16, 1);
            exponent -= 4;
        }
        return rounded(negative, n, exponent, false);
    }

} // namespace

ExtendedParts nearestPlainByIntegers(std::string_view plain, int base)
{
    const bool negative = !plain.empty() && plain.front() == '-';
    if (negative)
        plain.remove_prefix(1);
    if (base == 16) {
        if (plain.substr(0, 2) != "0x")
            throw std::logic_error("nearestPlainByIntegers: no 0x: " + std::string(plain));
        plain.remove_prefix(2);
    }
    const std::size_t marker = plain.find(base == 16 ? 'p' : 'e');
    if (marker == std::string_view::npos || marker + 1 >= plain.size())
        throw std::logic_error("nearestPlainByIntegers: no exponent: " + std::string(plain));
    std::string_view exponentText = plain.substr(marker + 1);
    const bool negativeExponent = exponentText.front() == '-';
    if (negativeExponent)
        exponentText.remove_prefix(1);
    std::int64_t exponent = 0;
    for (const char c : exponentText) {
        if (c < '0' || c > '9' || exponent > 1'000'000'000'000'000)
            throw std::logic_error("nearestPlainByIntegers: bad exponent: " + std::string(plain));
        exponent = exponent * 10 + (c - '0');
    }
    if (negativeExponent)
        exponent = -exponent;
    const std::string_view digits = plain.substr(0, marker);
    return base == 16 ? nearestHexadecimal(negative, digits, exponent)
                      : nearestDecimal(negative, digits, exponent);
}

IntegerDigits eighteenDigitsByIntegers(const ExtendedParts &positive)
{
    if (positive.kind != ExtendedParts::Kind::Finite || positive.significand == 0)
        throw std::logic_error("eighteenDigitsByIntegers: not a finite non-zero value");
    // value = significand x 2^twos, between 2^exponent and 2^(exponent + 1).
    std::uint64_t significand = positive.significand;
    std::int64_t twos = positive.exponent - 63;
    const int trailing = std::countr_zero(significand);
    significand >>= trailing;
    twos += trailing;
    // value x 10^scale has 19 to 21 digits before its point: log10(value) is at least
    // exponent x log10(2), which `lower` stays below.
    const auto lower =
        static_cast<std::int64_t>(std::floor(static_cast<double>(positive.exponent) * 0.30103)) - 1;
    const std::int64_t scale = 18 - lower;
    // n = value x 10^scale = significand x 5^scale x 2^(twos + scale), cut to a whole number.
    Natural n(significand);
    if (scale > 0)
        n.multiplyByPowerOfFive(scale);
    const std::int64_t shift = twos + scale;
    bool rest = n.scaleByPowerOfTwo(shift);
    if (scale < 0) {
        Natural power(1);
        power.multiplyByPowerOfFive(-scale);
        rest |= n.divideBy(power);
    }
    // Down to 18 digits one at a time: the last dropped rounds, ties to even, the others only
    // tell whether the rest is zero.
    std::int64_t tens = -scale;
    std::uint32_t last = 0;
    while (!n.below(TenTo18)) {
        rest |= last != 0;
        last = n.divide(10);
        ++tens;
    }
    std::uint64_t digits = n.bitsFrom(0);
    if (digits < TenTo17 || tens == -scale)
        throw std::logic_error("eighteenDigitsByIntegers: fewer digits than 19");
    if (last > 5 || (last == 5 && (rest || (digits & 1) != 0)))
        ++digits;
    if (digits == TenTo18) {
        digits = TenTo17;
        ++tens;
    }
    return { digits, static_cast<int>(tens + 18) };
}

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
