#include <window/tform1.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QTest>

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
    void frameHasNoMaximiseButton();
    void tabAndBacktabSkipTheRoundedUpBoxes();
    void roundedUpBoxes_data();
    void roundedUpBoxes();
    void noCaptionIsClipped();
    void resizingMovesNothingAndASmallWindowScrolls();

private:
    template <typename Widget> Widget *child(const char *name)
    {
        auto *widget = form->findChild<Widget *>(name);
        if (!widget)
            qFatal("no control named %s", name);
        return widget;
    }

    std::unique_ptr<TForm1> form;
};

void TForm1Test::initTestCase() { QApplication::setApplicationDisplayName("Pellowind"); }

void TForm1Test::init()
{
    form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void TForm1Test::cleanup() { form.reset(); }

void TForm1Test::opensCentredWithCaptionAndFocusInFromYards()
{
    QCOMPARE(form->windowTitle(), "Pellowind");
    QCOMPARE(QApplication::focusWidget(), child<QLineEdit>("FromYards"));

    // The frame is taken as 8 x 27 larger than the client area, as the form was designed.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize frame = form->size() + QSize(8, 27);
    QCOMPARE(form->pos(),
        QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2));
}

void TForm1Test::frameHasNoMaximiseButton()
{
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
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

void TForm1Test::noCaptionIsClipped()
{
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
    }
}

void TForm1Test::resizingMovesNothingAndASmallWindowScrolls()
{
    auto *yards = child<QLineEdit>("FromYards");
    form->resize(600, 500);
    QCOMPARE(QRect(yards->mapTo(form.get(), QPoint(0, 0)), yards->size()), QRect(104, 48, 121, 21));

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
