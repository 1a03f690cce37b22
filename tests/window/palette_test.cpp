#include <window/tform1.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

// Every text of the window stays readable under a light and a dark palette, measured on the
// rendered window: the rounded-up boxes keep their light grey in both, so their text must stay
// dark whatever the palette's text colour is.
class PaletteTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyTextIsReadable_data();
    void everyTextIsReadable();
};

namespace {

QPalette darkPalette()
{
    QPalette palette;
    const QColor window(0x35, 0x35, 0x35);
    const QColor base(0x23, 0x23, 0x23);
    const QColor text(0xF0, 0xF0, 0xF0);
    const QColor disabledText(0x80, 0x80, 0x80);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Light, window.lighter(150));
    palette.setColor(QPalette::Midlight, window.lighter(125));
    palette.setColor(QPalette::Mid, window.darker(120));
    palette.setColor(QPalette::Dark, window.darker(150));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

// WCAG 2 relative luminance and contrast ratio.
double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour))
        + 0.0722 * linear(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text in an area: the background is its most frequent colour, the text the pixel that
// stands out most from it (the core of a glyph, where anti-aliasing does not reach).
struct TextOnBackground
{
    QRgb background = 0;
    QRgb text = 0;
    int textPixels = 0;
};

TextOnBackground measure(const QImage &image, const QRect &area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000];
    }
    TextOnBackground found;
    found.background = std::max_element(counts.begin(), counts.end(), [](auto &a, auto &b) {
        return a.second < b.second;
    })->first;
    found.text = found.background;
    for (const auto &[colour, count] : counts) {
        if (contrast(colour, found.background) > contrast(found.text, found.background))
            found.text = colour;
        if (contrast(colour, found.background) >= 3)
            found.textPixels += count;
    }
    return found;
}

} // namespace

void PaletteTest::initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }

void PaletteTest::everyTextIsReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << darkPalette();
}

void PaletteTest::everyTextIsReadable()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    auto form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Text in every box: what is typed, the exact values and the rounded-up values.
    QTest::keyClicks(form->findChild<QLineEdit *>("FromYards"), "2 3/4");
    QTest::keyClick(form->findChild<QLineEdit *>("FromYards"), Qt::Key_Return);
    QCOMPARE(form->findChild<QLineEdit *>("RoundedMetres")->text(), "2.6");

    const QImage image = form->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    QList<QWidget *> texts;
    for (QLabel *label : form->findChildren<QLabel *>())
        texts << label;
    for (QLineEdit *box : form->findChildren<QLineEdit *>())
        texts << box;
    for (QPushButton *button : form->findChildren<QPushButton *>())
        texts << button;
    QCOMPARE(texts.size(), 20);

    QStringList unreadable;
    for (QWidget *widget : texts) {
        const QString name = widget->objectName();
        // Inside the frames of the boxes and buttons, where only their face and text are.
        const int inset = qobject_cast<QLabel *>(widget) ? 0 : 3;
        const QRect area(widget->mapTo(form.get(), QPoint(inset, inset)),
            widget->size() - QSize(2 * inset, 2 * inset));
        const TextOnBackground seen =
            measure(image, QTransform::fromScale(scale, scale).mapRect(area));
        const QString found =
            QStringLiteral("%1: text %2 on %3, contrast %4")
                .arg(name, QColor(seen.text).name(), QColor(seen.background).name())
                .arg(contrast(seen.text, seen.background), 0, 'f', 1);
        if (seen.textPixels < 10 || contrast(seen.text, seen.background) < 4.5)
            unreadable << found;
        else if (name.startsWith("Rounded") && seen.background != qRgb(0xE0, 0xE0, 0xE0))
            unreadable << found + ", not on light grey";
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join("; ")));
}

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
