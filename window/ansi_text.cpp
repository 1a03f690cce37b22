#include "ansi_text.h"

#include <engine/windows1252.h>

std::string toAnsi(const QString &text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    // A surrogate, half of a character beyond U+FFFF, has no byte of its own: '?' for each half.
    for (const QChar unit : text)
        bytes.append(engine::typedBytesOf(unit.unicode()).view());
    return bytes;
}

QString fromAnsi(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes)
        // Every character of the code page lies in the Basic Multilingual Plane: one UTF-16 unit.
        text.append(QChar(
            static_cast<char16_t>(engine::codePointOfAnsi(static_cast<unsigned char>(byte)))));
    return text;
}
