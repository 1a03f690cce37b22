#include "ansi_text.h"

#include <algorithm>
#include <array>

namespace {

// Bytes 128 to 159. The rest of Windows-1252 is Latin-1, where byte and code point agree. The
// undefined bytes (129, 141, 143, 144, 157) keep their own number.
constexpr std::array<char16_t, 32> highControlRange {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

constexpr char unrepresentable = '?';

} // namespace

std::optional<char> ansiByte(QChar unit)
{
    const char16_t code = unit.unicode();
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    const auto found = std::find(highControlRange.begin(), highControlRange.end(), code);
    if (found == highControlRange.end())
        return std::nullopt;
    return static_cast<char>(0x80 + (found - highControlRange.begin()));
}

std::string toAnsi(const QString &text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar unit : text)
        bytes.push_back(ansiByte(unit).value_or(unrepresentable));
    return bytes;
}

QString fromAnsi(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text.append(
            value >= 0x80 && value < 0xA0 ? QChar(highControlRange[value - 0x80]) : QChar(value));
    }
    return text;
}
