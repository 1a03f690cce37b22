#include "form_controls.h"

#include <window/error_display.h>
#include <window/tform1.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <support/window_activation.h>

#include <clocale>
#include <memory>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

// The converter window driven by real key and mouse events: which box a calculation reads, where
// focus and caret end, and how errors are shown.
class TForm1EventsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void enterCalculatesAndKeepsTheTypedText_data();
    void enterCalculatesAndKeepsTheTypedText();
    void autoRepeatedEnterCalculatesAgain();
    void enterInARoundedUpBoxDoesNothing();
    void enterOnAFocusedButtonPressesIt();
    void calculateReadsTheBoxJustLeft();
    void calculateAfterTabReadsTheBoxTabbedTo();
    void calculateAfterAClickIntoARoundedUpBoxReadsTheBoxLeft();
    void noExitWhenTheWindowLosesActivationOrForTheContextMenu();
    void clearEmptiesTheBoxesOnlyAndCalculateThenReadsZero();
    void closesByDoneAndEscape_data();
    void closesByDoneAndEscape();
    void escapeWithAModifierDoesNotClose_data();
    void escapeWithAModifierDoesNotClose();
    void unreadableEntryShowsOneErrorPerPress_data();
    void unreadableEntryShowsOneErrorPerPress();
    void divisionByZeroLeavesTheFocusWhereItWas_data();
    void divisionByZeroLeavesTheFocusWhereItWas();
#ifdef Q_OS_WIN
    void decimalSeparatorFollowsTheRegionalSettings();
#else
    void decimalSeparatorIsReadAtStart();
#endif
    void realErrorBox();

private:
    QLineEdit *box(const char *name) const;
    QPushButton *button(const char *name) const;
    QStringList texts() const;
    // Gives `name` the focus the way a user would: Tab-free, by a click at its left end.
    QLineEdit *clickInto(const char *name) const;
    void typeInto(const char *name, const QString &text) const;

    std::unique_ptr<TForm1> form;
    QStringList shown;
    ErrorDisplay previousDisplay;
};

namespace {

using form_controls::boxNames;

// What "2 3/4" yards fills in, in the order of boxNames.
const QStringList twoAndThreeQuarterYards { "2 3/4", "99", "2.5146099", "251.46099", "2 3/4", "99 ",
    "2.6", "251.5" };

// Records key presses that reach a widget, and whether any arrived at all.
class KeyRecorder : public QObject
{
public:
    QList<int> keys;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys.append(static_cast<QKeyEvent *>(event)->key());
        return false;
    }
};

} // namespace

void TForm1EventsTest::initTestCase() { QApplication::setApplicationDisplayName("Pellowind"); }

void TForm1EventsTest::init()
{
    shown.clear();
    previousDisplay = setErrorDisplay([this](const QString &text) { shown << text; });
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(activateAndWait(form.get()));
}

void TForm1EventsTest::cleanup()
{
    form.reset();
    setErrorDisplay(previousDisplay);
}

QLineEdit *TForm1EventsTest::box(const char *name) const
{
    return form_controls::box(form.get(), name);
}

QPushButton *TForm1EventsTest::button(const char *name) const
{
    return form_controls::button(form.get(), name);
}

QStringList TForm1EventsTest::texts() const { return form_controls::texts(form.get()); }

QLineEdit *TForm1EventsTest::clickInto(const char *name) const
{
    QLineEdit *edit = box(name);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    return edit;
}

void TForm1EventsTest::typeInto(const char *name, const QString &text) const
{
    QLineEdit *edit = clickInto(name);
    edit->selectAll();
    form_controls::typeText(edit, text);
}

void TForm1EventsTest::enterCalculatesAndKeepsTheTypedText_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier);
}

void TForm1EventsTest::enterCalculatesAndKeepsTheTypedText()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QLineEdit *yards = box("FromYards");
    QCOMPARE(QApplication::focusWidget(), yards);
    QTest::keyClicks(yards, "2 3/4");
    QSignalSpy reachedTheBox(yards, &QLineEdit::returnPressed);

    QTest::keyClick(yards, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(texts(), twoAndThreeQuarterYards);
    QCOMPARE(QApplication::focusWidget(), yards);
    QCOMPARE(yards->cursorPosition(), 5);
    QVERIFY(!yards->hasSelectedText());
    QCOMPARE(reachedTheBox.count(), 0); // consumed, since the calculation succeeded
    QVERIFY(shown.isEmpty());
}

void TForm1EventsTest::autoRepeatedEnterCalculatesAgain()
{
    QLineEdit *yards = box("FromYards");
    QTest::keyClicks(yards, "1");
    QTest::keyClick(yards, Qt::Key_Return);
    QCOMPARE(box("FromInches")->text(), "36");

    QTest::keyClick(yards, Qt::Key_Backspace);
    QTest::keyClick(yards, Qt::Key_2);
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(yards, &repeated);

    QCOMPARE(box("FromInches")->text(), "72");
}

void TForm1EventsTest::enterInARoundedUpBoxDoesNothing()
{
    QTest::keyClicks(box("FromYards"), "1");
    QLineEdit *rounded = clickInto("RoundedYards");
    QTest::keyClick(rounded, Qt::Key_Return);
    QTest::keyClick(rounded, Qt::Key_Enter, Qt::KeypadModifier);

    QCOMPARE(texts(), QStringList({ "1", "", "", "", "", "", "", "" }));
    QCOMPARE(QApplication::focusWidget(), rounded);
    QVERIFY(shown.isEmpty());
}

void TForm1EventsTest::enterOnAFocusedButtonPressesIt()
{
    QLineEdit *yards = box("FromYards");
    QTest::keyClicks(yards, "2 3/4");
    QTest::keyClick(yards, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), button("ClearBtn"));
    QTest::keyClick(button("ClearBtn"), Qt::Key_Return);
    QCOMPARE(texts(), QStringList(8, QString()));

    // Calculate, focused by Shift+Tab, reads FromYards (now empty) as left for the Clear button.
    QTest::keyClick(button("ClearBtn"), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(button("CalculateBtn"), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(texts(), QStringList({ "", "0", "0", "0", "", "", "0", "0" }));
    QCOMPARE(QApplication::focusWidget(), yards);
}

void TForm1EventsTest::calculateReadsTheBoxJustLeft()
{
    typeInto("FromMetres", "1");
    QTest::mouseClick(button("CalculateBtn"), Qt::LeftButton);

    QCOMPARE(texts(),
        QStringList(
            { "1.09360899279049", "39.3699237404577", "1", "100", "1 1/4", "39 3/8", "1", "100" }));
    QCOMPARE(QApplication::focusWidget(), box("FromMetres"));
    QCOMPARE(box("FromMetres")->cursorPosition(), 1);
    QVERIFY(!box("FromMetres")->hasSelectedText());
}

// Tab selects the whole of FromCentimetres, so it is read, and its caret goes to the start.
void TForm1EventsTest::calculateAfterTabReadsTheBoxTabbedTo()
{
    typeInto("FromCentimetres", "10");
    typeInto("FromMetres", "1");
    QTest::keyClick(box("FromMetres"), Qt::Key_Tab);
    QCOMPARE(box("FromCentimetres")->selectedText(), "10");

    QTest::mouseClick(button("CalculateBtn"), Qt::LeftButton);

    QCOMPARE(texts(),
        QStringList(
            { "0.109360899279049", "3.93699237404577", "0.1", "10", "1/4", "4 ", "0.1", "10" }));
    QCOMPARE(QApplication::focusWidget(), box("FromCentimetres"));
    QCOMPARE(box("FromCentimetres")->cursorPosition(), 0);
    QVERIFY(!box("FromCentimetres")->hasSelectedText());
}

void TForm1EventsTest::calculateAfterAClickIntoARoundedUpBoxReadsTheBoxLeft()
{
    typeInto("FromInches", "12");
    box("FromInches")->setCursorPosition(1);
    clickInto("Roundedcm");
    QTest::mouseClick(button("CalculateBtn"), Qt::LeftButton);

    QCOMPARE(texts(),
        QStringList(
            { "0.333333333333333", "12", "0.3048012", "30.48012", "1/2", "12 ", "0.4", "30.5" }));
    QCOMPARE(QApplication::focusWidget(), box("FromInches"));
    QCOMPARE(box("FromInches")->cursorPosition(), 1);
}

void TForm1EventsTest::noExitWhenTheWindowLosesActivationOrForTheContextMenu()
{
    QLineEdit *yards = box("FromYards");
    QTest::keyClicks(yards, "2 3/4");

    // The box's own context menu, closed as soon as it is up.
    QTimer::singleShot(0, [] {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    });
    QContextMenuEvent menuRequest(
        QContextMenuEvent::Mouse, QPoint(4, 4), yards->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(yards, &menuRequest);
    QCOMPARE(form->state().FLastEdit, nullptr);

    // Another window of the program takes the activation.
    QWidget other;
    other.show();
    QVERIFY(activateAndWait(&other));
    QCOMPARE(form->state().FLastEdit, nullptr);

    // The other window goes, and the converter is active again: on Wayland, where a program
    // cannot take the activation from its own window without a user's input, only so.
    other.hide();
    QVERIFY(activateAndWait(form.get()));
    QCOMPARE(QApplication::focusWidget(), yards);
    QCOMPARE(form->state().FLastEdit, nullptr);

    // A real move inside the window does record the box.
    QTest::keyClick(yards, Qt::Key_Tab);
    QVERIFY(form->state().FLastEdit != nullptr);
    QCOMPARE(form->state().FLastEdit->name(), "FromYards");
    QCOMPARE(form->state().FCaretPos, 5);
}

void TForm1EventsTest::clearEmptiesTheBoxesOnlyAndCalculateThenReadsZero()
{
    QTest::keyClicks(box("FromYards"), "2 3/4");
    QTest::keyClick(box("FromYards"), Qt::Key_Return);
    const engine::Extended yards = form->state().FYards;
    const engine::Extended metres = form->state().FMetres;

    QTest::mouseClick(button("ClearBtn"), Qt::LeftButton);

    QCOMPARE(texts(), QStringList(8, QString()));
    QCOMPARE(form->state().FYards, yards);
    QCOMPARE(form->state().FMetres, metres);
    QCOMPARE(form->state().FLastEdit->name(), "FromYards");
    QCOMPARE(form->state().FCaretPos, 5);

    QTest::mouseClick(button("CalculateBtn"), Qt::LeftButton);
    QCOMPARE(texts(), QStringList({ "", "0", "0", "0", "", "", "0", "0" }));
    QCOMPARE(form->state().FYards, engine::Extended(0));
}

void TForm1EventsTest::closesByDoneAndEscape_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("escape");

    QTest::newRow("Esc in an entry box") << "FromYards" << true;
    QTest::newRow("Esc in a rounded-up box") << "RoundedMetres" << true;
    QTest::newRow("Esc on a button") << "CalculateBtn" << true;
    QTest::newRow("click on Done") << "FromYards" << false;
}

// Esc presses Done at once: no box sees the key, the focus does not move, nothing is calculated.
void TForm1EventsTest::closesByDoneAndEscape()
{
    QFETCH(QString, focus);
    QFETCH(bool, escape);
    QTest::keyClicks(box("FromYards"), "1");
    QWidget *focused = form->findChild<QWidget *>(focus);
    focused->setFocus(Qt::MouseFocusReason);
    KeyRecorder keysSeen;
    focused->installEventFilter(&keysSeen);
    QWidget *focusAtClick = nullptr;
    connect(button("OKBtn"), &QPushButton::pressed, form.get(),
        [&] { focusAtClick = QApplication::focusWidget(); });

    if (escape)
        QTest::keyClick(focused, Qt::Key_Escape);
    else
        QTest::mouseClick(button("OKBtn"), Qt::LeftButton);

    QVERIFY(!form->isVisible());
    QCOMPARE(focusAtClick, escape ? focused : button("OKBtn"));
    QVERIFY(keysSeen.keys.isEmpty());
    QCOMPARE(box("FromInches")->text(), "");
    QVERIFY(shown.isEmpty());
}

void TForm1EventsTest::escapeWithAModifierDoesNotClose_data()
{
    QTest::addColumn<int>("modifier");
    QTest::newRow("Shift+Esc") << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Esc") << int(Qt::ControlModifier);
    QTest::newRow("Alt+Esc") << int(Qt::AltModifier);
}

void TForm1EventsTest::escapeWithAModifierDoesNotClose()
{
    QFETCH(int, modifier);
    QTest::keyClick(box("FromYards"), Qt::Key_Escape, Qt::KeyboardModifiers(modifier));
    QVERIFY(form->isVisible());
}

void TForm1EventsTest::unreadableEntryShowsOneErrorPerPress_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("byButton");

    QTest::newRow("letters, Enter") << "2 x" << false;
    QTest::newRow("letters, Calculate") << "2 x" << true;
    QTest::newRow("character outside Windows-1252, Enter") << u"五"_qs << false;
}

// Everything stays as it was, except that the box is focused with its text selected, ready for
// the correction.
void TForm1EventsTest::unreadableEntryShowsOneErrorPerPress()
{
    QFETCH(QString, entry);
    QFETCH(bool, byButton);
    QTest::keyClicks(box("FromYards"), "1");
    QTest::keyClick(box("FromYards"), Qt::Key_Return);
    typeInto("FromMetres", entry);
    const QStringList before = texts();
    const engine::Extended yards = form->state().FYards;
    QLineEdit *metres = box("FromMetres");
    QSignalSpy reachedTheBox(metres, &QLineEdit::returnPressed);

    for (int press = 1; press <= 2; ++press) {
        if (byButton)
            QTest::mouseClick(button("CalculateBtn"), Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

        QCOMPARE(shown, QStringList(press, "Error in FromMetres box."));
        QCOMPARE(texts(), before);
        QCOMPARE(form->state().FYards, yards);
        QCOMPARE(QApplication::focusWidget(), metres);
        QCOMPARE(metres->selectedText(), entry);
    }
    QCOMPARE(reachedTheBox.count(), byButton ? 0 : 2); // not consumed when the calculation fails
}

void TForm1EventsTest::divisionByZeroLeavesTheFocusWhereItWas_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Enter") << false;
    QTest::newRow("Calculate") << true;
}

void TForm1EventsTest::divisionByZeroLeavesTheFocusWhereItWas()
{
    QFETCH(bool, byButton);
    QLineEdit *yards = box("FromYards");
    QTest::keyClicks(yards, "1/0");

    QWidget *pressed = byButton ? static_cast<QWidget *>(button("CalculateBtn")) : yards;
    if (byButton)
        QTest::mouseClick(button("CalculateBtn"), Qt::LeftButton);
    else
        QTest::keyClick(yards, Qt::Key_Return);

    QCOMPARE(shown, QStringList { "Floating point division by zero." });
    QCOMPARE(QApplication::focusWidget(), pressed);
    QCOMPARE(texts(), QStringList({ "1/0", "", "", "", "", "", "", "" }));
    QCOMPARE(yards->cursorPosition(), 3);
    QVERIFY(!yards->hasSelectedText());
}

#ifdef Q_OS_WIN
// The window takes the separator of the user's number format when it is made, and again only when
// Windows announces that the regional settings changed. Each run under wine has its own prefix,
// so changing the user's settings here touches no other test.
void TForm1EventsTest::decimalSeparatorFollowsTheRegionalSettings()
{
    // A locale named in the environment would come first, as for the command line.
    for (const char *name : { "LC_ALL", "LC_NUMERIC", "LANG" })
        qunsetenv(name);
    wchar_t before[16] = {};
    QVERIFY(GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, before, 16) > 0);
    QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L","));
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(activateAndWait(form.get()));
    QLineEdit *yards = box("FromYards");
    const auto convert = [&](const char *text) {
        yards->clear();
        QTest::keyClicks(yards, text);
        QTest::keyClick(yards, Qt::Key_Return);
        return box("FromMetres")->text();
    };
    QCOMPARE(convert("1,5"), "1,3716054");

    // Changed without an announcement: the window keeps what it read.
    QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L"."));
    QCOMPARE(convert("1,5"), "1,3716054");
    // Another section's announcement changes nothing either.
    SendMessageW(reinterpret_cast<HWND>(form->winId()), WM_SETTINGCHANGE, 0,
        reinterpret_cast<LPARAM>(L"Environment"));
    QCOMPARE(convert("1,5"), "1,3716054");
    SendMessageW(reinterpret_cast<HWND>(form->winId()), WM_SETTINGCHANGE, 0,
        reinterpret_cast<LPARAM>(L"intl"));
    QCOMPARE(convert("1.5"), "1.3716054");
    QCOMPARE(box("RoundedMetres")->text(), "1.4");
    QVERIFY(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, before));
}
#else
// The window takes the C library's separator as it is when the window is made, and keeps it.
void TForm1EventsTest::decimalSeparatorIsReadAtStart()
{
    // de_DE.UTF-8 comes from the locales the tests make (LOCPATH).
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    QVERIFY(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"));
    form = std::make_unique<TForm1>();
    std::setlocale(LC_NUMERIC, before.c_str());
    form->show();
    QVERIFY(activateAndWait(form.get()));

    QLineEdit *yards = box("FromYards");
    QTest::keyClicks(yards, "1,5");
    QTest::keyClick(yards, Qt::Key_Return);
    QCOMPARE(box("FromInches")->text(), "54");
    QCOMPARE(box("FromMetres")->text(), "1,3716054");
    QCOMPARE(box("RoundedMetres")->text(), "1,4");
}
#endif

// The real box, answered from a timer: its caption, icon, text and button; afterwards the window
// is active again with the focus and selection as the error left them, and no exit has run.
void TForm1EventsTest::realErrorBox()
{
    setErrorDisplay(showErrorBox);
    typeInto("FromMetres", "2 x");
    QLineEdit *metres = box("FromMetres");

    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto *messageBox = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!messageBox || !messageBox->isVisible())
            return;
        poll.stop();
        title = messageBox->windowTitle();
        text = messageBox->text();
        icon = messageBox->icon();
        buttons = messageBox->standardButtons();
        // The window takes no input while the box is up: this click must not clear it. (The
        // QWindow overload goes through the platform's input path, where modality applies.)
        QPushButton *clear = button("ClearBtn");
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
            clear->mapTo(form.get(), clear->rect().center()));
        messageBox->button(QMessageBox::Ok)->click();
    });
    poll.start(10);

    QTest::keyClick(metres, Qt::Key_Return);

    QCOMPARE(title, "Pellowind");
    QCOMPARE(text, "Error in FromMetres box.");
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(metres->text(), "2 x");
    QTRY_COMPARE(QApplication::activeWindow(), form.get());
    QCOMPARE(QApplication::focusWidget(), metres);
    QCOMPARE(metres->selectedText(), "2 x");
    // Enter recorded the caret at the end; an exit while the box was up would have recorded 0.
    QCOMPARE(form->state().FCaretPos, 3);
}

QTEST_MAIN(TForm1EventsTest)
#include "tform1_events_test.moc"
