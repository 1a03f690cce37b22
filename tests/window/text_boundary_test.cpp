/*
 * Checks the conversion between the window's Unicode text and single-byte Windows-1252 strings in
 * both directions. A table drives the outgoing direction, including the characters that become
 * question marks or UTF-8; a loop over the byte values then ties both directions together, and a
 * last case pins how high bytes are read.
 */
#include <window/ansi_text.h>

#include <QTest>

class TextBoundaryTest : public QObject
{
    Q_OBJECT

private slots:
    void toAnsi_data();
    void toAnsi();
    void everyByteSurvivesTheRoundTrip();
    void fromAnsiReadsTheHighRange();
};

void TextBoundaryTest::toAnsi_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("mixed number stays as typed") << u"2 3/4"_qs << QByteArray("2 3/4");
    QTest::newRow("vulgar fractions are bytes 188 to 190")
        << u"1¼ ½ ¾"_qs << QByteArray("1\xBC \xBD \xBE");
    QTest::newRow("euro and punctuation of the 128-159 range")
        << u"€‚…"_qs << QByteArray("\x80\x82\x85");
    QTest::newRow("latin-1 letter") << u"é"_qs << QByteArray("\xE9");
    QTest::newRow("character outside the code page") << u"1½五"_qs << QByteArray("1\xBD?");
    // Byte 0x80 is the euro sign, so U+0080 has no byte of its own and becomes a question mark.
    QTest::newRow("control character the code page does not hold")
        << QString(QChar(0x80)) << QByteArray("?");
    QTest::newRow("fullwidth digit is not taken for a digit") << u"１"_qs << QByteArray("?");
    // The emoji is a surrogate pair, two UTF-16 units, hence two question marks after the 1.
    QTest::newRow("character beyond the BMP keeps one byte per unit")
        << u"1😀"_qs << QByteArray("1??");
    // The eighths, which the code page lacks, as their three bytes of UTF-8.
    QTest::newRow("eighths are their UTF-8")
        << u"10⅝ ⅛⅜⅞"_qs << QByteArray("10\xE2\x85\x9D \xE2\x85\x9B\xE2\x85\x9C\xE2\x85\x9E");
    QTest::newRow("other fraction characters and the fraction slash are not")
        << u"⅓⅚⅟3⁄8"_qs << QByteArray("???3?8");
}

void TextBoundaryTest::toAnsi()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // The leading :: is needed because the slot of the same name hides the free function here.
    QCOMPARE(QByteArray::fromStdString(::toAnsi(text)), bytes);
}

void TextBoundaryTest::everyByteSurvivesTheRoundTrip()
{
    for (int value = 0; value < 256; ++value) {
        // Built by count and character, so that value 0 gives a one-byte string, not an empty one.
        const std::string byte(1, static_cast<char>(value));
        const QString text = fromAnsi(byte);
        QCOMPARE(text.size(), 1);
        QCOMPARE(QByteArray::fromStdString(::toAnsi(text)), QByteArray::fromStdString(byte));
    }
}

void TextBoundaryTest::fromAnsiReadsTheHighRange()
{
    // The code page assigns nothing to 0x81, which reads as U+0081; the round trip above needs it
    // to convert back.
    QCOMPARE(fromAnsi("\x80\x81\x9F\xBD"), u"€\u0081Ÿ½"_qs);
}

QTEST_APPLESS_MAIN(TextBoundaryTest)
#include "text_boundary_test.moc"
