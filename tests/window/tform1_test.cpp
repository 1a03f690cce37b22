#include "form_controls.h"
#include "ui_tform1.h"

#include <engine/box_names.h>
#include <window/tform1.h>
#include <window/user_language.h>
#include <window/whole_values.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QTest>
#include <support/window_activation.h>

#include <algorithm>
#include <memory>

// The converter window as it opens: what the user sees and how Tab moves through it.
class TForm1Test : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensCentredWithCaptionAndFocusInFromYards();
    void boxesBearTheEngineNames();
    void tabAndBacktabSkipTheRoundedUpBoxes();
    void roundedUpBoxes_data();
    void roundedUpBoxes();
    void noCaptionIsClipped_data();
    void noCaptionIsClipped();
    void valuesShowWhole_data();
    void valuesShowWhole();
    void calculatedValuesShowWhole();
    void standsWhereDesignedAtTheDesignTextHeight();
    void resizingMovesNothingAndASmallWindowScrolls();

private:
    template <typename Widget> Widget *child(const char *name)
    {
        auto *widget = form->findChild<Widget *>(name);
        if (!widget)
            qFatal("no control named %s", name);
        return widget;
    }
    void setPointSize(int pointSize);

    std::unique_ptr<TForm1> form;
};

namespace {

// Whether a box shows its text whole, judged on the rendered box, without the focus (no caret):
// drawn at its width and drawn again much wider, the inside of the two must be the same pixels,
// and the wider one must have nothing right of where the narrower one's inside ends. A text that
// scrolls shifts all of it; a text cut at the right end goes on in the wider one.
bool showsWhole(QLineEdit *box, const QString &text)
{
    box->clearFocus();
    box->setText(text);
    box->setCursorPosition(0);
    const QImage shown = box->grab().toImage();
    const int width = box->width();
    box->resize(width + 400, box->height());
    const QImage wide = box->grab().toImage();
    box->resize(width, box->height());

    const qreal scale = shown.devicePixelRatio();
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) + 1;
    const auto pixels = [scale](int logical) { return qRound(logical * scale); };
    const QRect inside(QPoint(pixels(frame), pixels(frame)),
        QPoint(pixels(width - frame) - 1, pixels(box->height() - frame) - 1));
    if (shown.copy(inside) != wide.copy(inside))
        return false;
    const QRect beyond(QPoint(inside.right() + 1, inside.top()),
        QPoint(pixels(width + 400 - frame) - 1, inside.bottom()));
    const QRgb background = wide.pixel(beyond.topRight());
    for (int y = beyond.top(); y <= beyond.bottom(); ++y) {
        for (int x = beyond.left(); x <= beyond.right(); ++x) {
            if (wide.pixel(x, y) != background)
                return false;
        }
    }
    return true;
}

} // namespace

// In the user's language, as the program starts: ctest runs this test once in each language.
void TForm1Test::initTestCase()
{
    QApplication::setApplicationDisplayName("Pellowind");
    QVERIFY(installTranslations(userLanguage(), PELLOWIND_TRANSLATIONS_DIR));
}

void TForm1Test::init()
{
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(activateAndWait(form.get()));
}

void TForm1Test::cleanup() { form.reset(); }

void TForm1Test::opensCentredWithCaptionAndFocusInFromYards()
{
    QCOMPARE(form->windowTitle(), "Pellowind");
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("FromYards"));

    // A Wayland compositor places windows itself and tells no program where they are; what it
    // does with the converter and its help is looked at on a screenshot (help_wayland_test.sh).
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // Centred: the frame leaves as much of the screen free before it as after it (one pixel apart
    // where the free room is odd); a frame larger than the screen starts at its left or top edge.
    const auto centred = [](int start, int size, int screenStart, int screenSize) {
        const int before = start - screenStart;
        const int after = screenStart + screenSize - (start + size);
        return size >= screenSize ? before == 0 : before >= 0 && qAbs(before - after) <= 1;
    };
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize frame = form->size() + TForm1::designFrame;
    QVERIFY(centred(form->x(), frame.width(), screen.x(), screen.width()));
    QVERIFY(centred(form->y(), frame.height(), screen.y(), screen.height()));
}

// The engine names the boxes in its messages; the form names its controls. Both must agree.
void TForm1Test::boxesBearTheEngineNames()
{
    QStringList expected;
    engine::BoxNames.forEach([&](std::string_view name) {
        expected << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    });
    QStringList found;
    for (const QLineEdit *box : form->findChildren<QLineEdit *>())
        found << box->objectName();
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

void TForm1Test::tabAndBacktabSkipTheRoundedUpBoxes()
{
    const QStringList forwards { "ClearBtn", "FromYards", "FromInches", "FromMetres",
        "FromCentimetres", "OKBtn", "HelpBtn", "CalculateBtn" };
    child<QPushButton>("CalculateBtn")->setFocus(Qt::OtherFocusReason);

    QStringList visited;
    for (int i = 0; i < forwards.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, forwards);

    QStringList backwards;
    for (int i = 0; i < forwards.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        backwards << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(backwards,
        QStringList({ "HelpBtn", "OKBtn", "FromCentimetres", "FromMetres", "FromInches",
            "FromYards", "ClearBtn", "CalculateBtn" }));
}

void TForm1Test::roundedUpBoxes_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : { "RoundedYards", "RoundedInches", "RoundedMetres", "Roundedcm" })
        QTest::newRow(name) << QString(name);
}

// Light grey, read-only, focused by a click but not by the keyboard.
void TForm1Test::roundedUpBoxes()
{
    QFETCH(QString, name);
    auto *box = child<QLineEdit>(qPrintable(name));
    QCOMPARE(box->palette().color(QPalette::Active, QPalette::Base), QColor(0xE0E0E0));
    QCOMPARE(box->palette().color(QPalette::Inactive, QPalette::Base), QColor(0xE0E0E0));

    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), box);
    QTest::keyClicks(box, "12");
    QCOMPARE(box->text(), "");
}

// The controls' font: as the form gives it (0), or a large one set on the controls' page, as a
// desktop font change would.
void TForm1Test::setPointSize(int pointSize)
{
    if (pointSize == 0)
        return;
    QWidget *page = child<QLineEdit>("FromYards")->parentWidget();
    QFont font = page->font();
    font.setPointSize(pointSize);
    page->setFont(font);
}

void TForm1Test::noCaptionIsClipped_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::newRow("the form's font") << 0;
    QTest::newRow("14 pt") << 14;
}

void TForm1Test::noCaptionIsClipped()
{
    QFETCH(int, pointSize);
    setPointSize(pointSize);
    // The captions are those of the user's language (the longest, "(rounded up)", differs in all).
    QCOMPARE(child<QLabel>("Label3")->text() == "(rounded up)", userLanguage() == "en");
    const QList<QLabel *> labels = form->findChildren<QLabel *>();
    QVERIFY(!labels.isEmpty());
    const QList<QWidget *> controls =
        labels.front()->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    QCOMPARE(labels.size(), 8);
    for (QLabel *label : labels) {
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(textWidth <= label->width(), qPrintable(label->objectName()));
        QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->objectName()));
        for (QWidget *control : controls) {
            if (control != label)
                QVERIFY2(!label->geometry().intersects(control->geometry()),
                    qPrintable(label->objectName() + " overlaps " + control->objectName()));
        }
    }
    for (QPushButton *button : form->findChildren<QPushButton *>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= contents.width(),
            qPrintable(button->objectName()));
        QVERIFY2(
            button->fontMetrics().height() <= contents.height(), qPrintable(button->objectName()));
    }
}

void TForm1Test::valuesShowWhole_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");

    // The longest text of each shape the engine writes into each kind of box, and the widest
    // possible in the font the window uses.
    const QStringList exact { "-0.000123456789012345", "-0,000888888888888888",
        "-0.0277777777777778", "-123456789012345", "-12345678901234.5" };
    const QStringList quarters { "-2147483647 3/4", "-2147483647 1/2" };
    const QStringList eighths { "-2147483647 7/8", "-2147483647 5/8" };
    const QStringList tenths { "-2147483647.9", "-214748364,8" };
    const QStringList widest = widestValueTexts(QFontMetricsF(TForm1().font()));
    for (const int pointSize : { 0, 14 }) {
        const auto rows = [pointSize](const char *box, const QStringList &texts) {
            for (const QString &text : texts)
                QTest::addRow("%s, %s, %d pt", box, qPrintable(text), pointSize ? pointSize : 8)
                    << pointSize << QString(box) << text;
        };
        for (const char *box : { "FromYards", "FromInches", "FromMetres", "FromCentimetres" })
            rows(box, exact);
        rows("RoundedYards", quarters);
        rows("RoundedInches", eighths);
        rows("RoundedMetres", tenths);
        rows("Roundedcm", tenths);
        for (const char *box : form_controls::boxNames)
            rows(box, widest);
    }
}

// Every value shows whole in its box, under the form's font and a large one: the boxes are sized
// from the font. Under the form's font in DejaVu Sans the design's width cuts the longest values.
void TForm1Test::valuesShowWhole()
{
    QFETCH(int, pointSize);
    QFETCH(QString, box);
    QFETCH(QString, text);
    setPointSize(pointSize);

    auto *edit = child<QLineEdit>(qPrintable(box));
    QVERIFY(showsWhole(edit, text));

    // The check sees a cut text: a box narrower by a quarter cuts the longest values.
    if (text.size() == 21) {
        const int width = edit->width();
        edit->resize(width * 3 / 4, edit->height());
        QVERIFY(!showsWhole(edit, text));
        edit->resize(width, edit->height());
    }
}

// The values of the example, as a calculation writes them; the boxes grew no more than
// needed, and the columns and the button row kept their order and alignment.
void TForm1Test::calculatedValuesShowWhole()
{
    auto *inches = child<QLineEdit>("FromInches");
    auto *yards = child<QLineEdit>("FromYards");
    QTest::keyClicks(inches, "3");
    QTest::keyClick(inches, Qt::Key_Return);
    QCOMPARE(yards->text(), "0.0833333333333333");
    QVERIFY(showsWhole(yards, yards->text()));

    // The form as designed, straight from tform1.ui, laid out by its own layout.
    QWidget designPage;
    Ui::TForm1 design;
    design.setupUi(&designPage);
    designPage.layout()->activate();
    const int designWidth =
        design.FromYards->width() * yards->height() / design.FromYards->height();
    QCOMPARE(yards->width(), std::max(wholeValueWidth(yards), designWidth));
    for (const char *name : form_controls::boxNames)
        QCOMPARE(child<QLineEdit>(name)->width(), yards->width());
    const QRect done = child<QPushButton>("OKBtn")->geometry();
    QCOMPARE(done.right(), child<QLineEdit>("Roundedcm")->geometry().right());
    QVERIFY(child<QPushButton>("HelpBtn")->geometry().right()
        < child<QPushButton>("ClearBtn")->geometry().left());
    QVERIFY(child<QPushButton>("ClearBtn")->geometry().right()
        < child<QPushButton>("CalculateBtn")->geometry().left());
    QVERIFY(child<QPushButton>("CalculateBtn")->geometry().right() < done.left());
}

// At the text height the form was designed for, every control stands where it was designed, but
// that the boxes are wider (for the widest values) and what stands right of them moves over by as
// much. For the English captions, which fit the design's room.
void TForm1Test::standsWhereDesignedAtTheDesignTextHeight()
{
    auto *yards = child<QLineEdit>("FromYards");
    if (yards->fontMetrics().height() != 13)
        QSKIP("the face has another text height: the places are scaled");
    if (userLanguage() != "en")
        QSKIP("longer captions move what stands right of them");
    auto *centimetres = child<QLabel>("Label8");
    if (centimetres->width() + centimetres->fontMetrics().horizontalAdvance(u' ') > 104 - 24)
        QSKIP("the face's \"Centimetres\" is wider than the design's room");

    const int right = yards->geometry().right() + 1 + 15; // the right-hand column's left edge
    struct Place
    {
        const char *name;
        QPoint topLeft;
    };
    const Place places[] = {
        { "Label4", { 103, 32 } },
        { "Label1", { 139, 32 } },
        { "Label5", { right - 1, 32 } },
        { "Label3", { right + 23, 32 } },
        { "Label2", { 24, 52 } },
        { "FromYards", { 104, 48 } },
        { "RoundedYards", { right, 48 } },
        { "Label6", { 24, 97 } },
        { "FromInches", { 104, 93 } },
        { "RoundedInches", { right, 93 } },
        { "Label7", { 24, 143 } },
        { "FromMetres", { 104, 139 } },
        { "RoundedMetres", { right, 139 } },
        { "Label8", { 24, 188 } },
        { "FromCentimetres", { 104, 184 } },
        { "Roundedcm", { right, 184 } },
        { "HelpBtn", { 72, 232 } },
    };
    for (const Place &place : places) {
        auto *control = child<QWidget>(place.name);
        QVERIFY2(control->pos() == place.topLeft, place.name);
        if (auto *box = qobject_cast<QLineEdit *>(control))
            QCOMPARE(box->height(), 21);
        else if (qobject_cast<QLabel *>(control))
            QCOMPARE(control->height(), 13);
    }
    for (const char *name : { "HelpBtn", "ClearBtn", "CalculateBtn", "OKBtn" }) {
        QCOMPARE(child<QPushButton>(name)->size(), QSize(65, 20));
        QCOMPARE(child<QPushButton>(name)->y(), 232);
    }
    const QWidget *page = yards->parentWidget();
    QCOMPARE(page->size(), QSize(child<QLineEdit>("Roundedcm")->geometry().right() + 1 + 28, 273));
}

void TForm1Test::resizingMovesNothingAndASmallWindowScrolls()
{
    auto *yards = child<QLineEdit>("FromYards");
    const QRect placed(yards->mapTo(form.get(), QPoint(0, 0)), yards->size());
    form->resize(form->width() + 200, form->height() + 200);
    QCOMPARE(QRect(yards->mapTo(form.get(), QPoint(0, 0)), yards->size()), placed);

    // Tab reaches Done at the bottom right of a small window, and Done is scrolled into view.
    form->resize(200, 120);
    auto *done = child<QPushButton>("OKBtn");
    const QRect doneOnPage = done->geometry();
    child<QLineEdit>("FromCentimetres")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), done);
    QCOMPARE(done->geometry(), doneOnPage);
    const QWidget *viewport = form->findChild<QScrollArea *>()->viewport();
    QVERIFY(viewport->rect().contains(QRect(done->mapTo(viewport, QPoint(0, 0)), done->size())));
}

QTEST_MAIN(TForm1Test)
#include "tform1_test.moc"
