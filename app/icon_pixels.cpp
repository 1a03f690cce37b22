// Build tool: writes the pixels of an image as a C++ header, so the program can make its icon
// without decoding a file at start-up (decoding goes through Qt's image plugins, which are looked
// for and loaded first).
// Usage: icon_pixels image.png header.h name
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon_pixels image.png header.h name\n");
        return 2;
    }
    const QImage image =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "icon_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray text = "// Made by icon_pixels from " + QByteArray(argv[1]).split('/').last()
        + "; ARGB, row by row.\n#pragma once\n\n#include <cstdint>\n\n";
    const QByteArray name(argv[3]);
    text += "inline constexpr int " + name + "Width = " + QByteArray::number(image.width())
        + ";\ninline constexpr int " + name + "Height = " + QByteArray::number(image.height())
        + ";\ninline constexpr std::uint32_t " + name + "Pixels[] = {";
    for (int y = 0; y < image.height(); ++y) {
        text += "\n   ";
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            text += " 0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + ',';
    }
    text += "\n};\n";
    QFile header(QString::fromLocal8Bit(argv[2]));
    if (!header.open(QIODevice::WriteOnly) || header.write(text) != text.size()) {
        std::fprintf(stderr, "icon_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
