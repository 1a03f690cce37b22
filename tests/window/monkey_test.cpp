// Thousands of random user actions on the real window: typing and pasting any texts, Enter, Tab,
// Shift+Tab, caret keys, clicks on every box and button except Done, Clear. After every action the
// window is alive; every successful calculation left the box it read as typed and filled the
// other seven as a fresh calculation of the same text does; every failed one changed no box.
//
// PELLOWIND_MONKEY_SEED and PELLOWIND_MONKEY_ACTIONS replay or lengthen a run; a failure names the
// seed, the action and the actions before it.

#include "form_controls.h"
#include <support/fake_box.h>

#include <engine/engine.h>
#include <window/ansi_text.h>
#include <window/error_display.h>
#include <window/line_edit_box.h>
#include <window/tform1.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <support/window_activation.h>

#include <array>
#include <map>
#include <memory>

namespace {

using form_controls::boxNames;
// Done is left out: it ends the program.
const char *const buttonNames[] = { "CalculateBtn", "ClearBtn", "HelpBtn" };

// What a user types: digits most of all, both separators, signs, '/', '$', the vulgar fractions,
// the exponent letters, spaces, letters, and characters the code page lacks or places oddly.
const QString alphabet = QStringLiteral("0123456789012345678901234567890123456789.,.,-+/$ "
                                        "  eE\u00BC\u00BD\u00BEabcxAFf\u00E9\u20AC\u4E94\u00A0");

// Texts that reach the edges: errors of every kind, the ranges, blanks.
const QString edges[] = { "1/0", "0/0", "-0", "", "   ", "30000000", "21474836.47", "21474836.48",
    "2147483647.95", "1e400", "1.7e308", "1e5000", "1e-99999", "$FFFFFFFF 1/2", "2147483648 1/2",
    "-2147483648 1/2", "4.9406564584124654e-324", "16.1", "2 3/4", "1\u00BD", "-\u00BD", "3 / 4",
    "2.54001", "0.9144036", "999999999999999", "1e15", "0.0001", "0.00009" };

int environmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// What a calculation of `text`, typed into entry box `index` of a window of simple boxes, shows:
// the eight texts, or the error box's text.
struct Expected
{
    QStringList texts;
    QString error;
};

Expected freshCalculation(int index, const QString &text, char separator)
{
    testing_support::FakeConverter fake;
    auto &[window, converter] = fake;
    converter.decimalSeparator = separator;
    try {
        fake.enter(*window.all[index], toAnsi(text));
    } catch (const engine::Exception &error) {
        return { {}, fromAnsi(error.message()) + QLatin1Char('.') };
    }
    Expected expected;
    for (const testing_support::FakeBox *b : window.all)
        expected.texts << fromAnsi(b->text());
    return expected;
}

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomActions();

private:
    QLineEdit *box(int index) const;
    QPushButton *button(const char *name) const;
    QStringList texts() const;
    int entryIndexOf(const QWidget *widget) const;

    QString randomText();
    QString act(); // one random action; says what it did
    void typeText(QWidget *target, const QString &text);
    void paste(QWidget *target, const QString &text);
    QString checkCalculation(const QStringList &before);
    QString checkOtherAction(const QStringList &before, const QWidget *focusBefore);

    QRandomGenerator random;
    std::unique_ptr<TForm1> form;
    QStringList shown;
    ErrorDisplay previousDisplay;
    int calculateClicks = 0;
    int clearClicks = 0;
    bool enterInEntryBox = false;

    int calculations = 0;
    std::map<QString, int> errors; // by the error's kind
};

void MonkeyTest::initTestCase()
{
    QApplication::setApplicationDisplayName("Pellowind");
    previousDisplay = setErrorDisplay([this](const QString &text) { shown << text; });
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(activateAndWait(form.get()));
    connect(button("CalculateBtn"), &QPushButton::clicked, this, [this] { ++calculateClicks; });
    connect(button("ClearBtn"), &QPushButton::clicked, this, [this] { ++clearClicks; });
}

void MonkeyTest::cleanupTestCase()
{
    form.reset();
    setErrorDisplay(previousDisplay);
}

QLineEdit *MonkeyTest::box(int index) const
{
    return form_controls::box(form.get(), boxNames[index]);
}

QPushButton *MonkeyTest::button(const char *name) const
{
    return form_controls::button(form.get(), name);
}

QStringList MonkeyTest::texts() const { return form_controls::texts(form.get()); }

int MonkeyTest::entryIndexOf(const QWidget *widget) const
{
    for (int i = 0; i < 4; ++i) {
        if (box(i) == widget)
            return i;
    }
    return -1;
}

QString MonkeyTest::randomText()
{
    const auto randomNumber = [this](int digits) {
        QString number;
        for (int i = 0; i < digits; ++i)
            number += QChar('0' + random.bounded(10));
        return number;
    };
    switch (random.bounded(10)) {
    case 0:
    case 1:
    case 2: { // a decimal, with either separator, maybe an exponent
        QString text = random.bounded(4) == 0 ? "-" : "";
        text += randomNumber(random.bounded(1, 8));
        if (random.bounded(2))
            text += QChar(random.bounded(3) ? '.' : ',') + randomNumber(random.bounded(7));
        if (random.bounded(6) == 0)
            text +=
                "e" + QString(random.bounded(3) ? "" : "-") + randomNumber(random.bounded(1, 4));
        return text;
    }
    case 3:
    case 4: { // a fraction or a mixed number
        QString text = random.bounded(4) == 0 ? "-" : "";
        if (random.bounded(3))
            text += randomNumber(random.bounded(1, 4));
        const int kind = random.bounded(4);
        if (kind == 0)
            return text + QChar(0xBC + random.bounded(3));
        if (kind == 1 && !text.isEmpty())
            text += QString(random.bounded(1, 3), ' ');
        return text + randomNumber(random.bounded(1, 3)) + "/" + randomNumber(random.bounded(1, 3));
    }
    case 5:
        return edges[random.bounded(int(std::size(edges)))];
    default: { // anything
        QString text;
        const int length = random.bounded(10) == 0 ? random.bounded(13, 80) : random.bounded(13);
        for (int i = 0; i < length; ++i)
            text += alphabet[random.bounded(alphabet.size())];
        return text;
    }
    }
}

// Keys for ASCII. Any other character comes as a key that carries it (no key code of its own
// beyond Latin-1), or half of the time as an input method's commit where the widget takes input
// methods (a read-only box does not, so no input method sends it one).
void MonkeyTest::typeText(QWidget *target, const QString &text)
{
    for (const QChar character : text) {
        if (character.unicode() < 128) {
            QTest::keyClick(target, character.toLatin1());
        } else if (target->testAttribute(Qt::WA_InputMethodEnabled) && random.bounded(2)) {
            QInputMethodEvent commit;
            commit.setCommitString(character);
            QApplication::sendEvent(target, &commit);
        } else {
            const int key = character.unicode() < 256 ? character.unicode() : 0;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, character);
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, character);
            QApplication::sendEvent(target, &release);
        }
    }
}

void MonkeyTest::paste(QWidget *target, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
}

QString MonkeyTest::act()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        focus = form.get();
    // Enter or space on a focused Done would close the window: step past it instead.
    const bool onDone = focus == button("OKBtn");
    const int roll = onDone ? 0 : random.bounded(100);
    if (roll < 6) {
        QTest::keyClick(focus, Qt::Key_Tab);
        return "Tab";
    }
    if (roll < 10) {
        QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        return "Shift+Tab";
    }
    // Typing on a focused button would press it at every space; the user tabs on instead.
    const bool onButton = qobject_cast<QPushButton *>(focus) != nullptr;
    if (roll < 42 && onButton) {
        QTest::keyClick(focus, Qt::Key_Tab);
        return "Tab from a button";
    }
    if (roll < 40) {
        const QString text = randomText();
        // Selected first half of the time, so the text replaces what was there.
        if (random.bounded(2))
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        typeText(focus, text);
        return "type \"" + text + "\"";
    }
    if (roll < 42) {
        // A paste brings what no key types: tabs and line breaks, or thousands of characters.
        const QString controls = QStringLiteral("\t\r\n");
        QString text;
        if (random.bounded(2)) {
            const int length = random.bounded(1000, 20000);
            for (int i = 0; i < length; ++i) {
                const qsizetype pick = random.bounded(random.bounded(4) ? 10 : alphabet.size() + 3);
                text += pick < alphabet.size() ? alphabet[pick] : controls[pick - alphabet.size()];
            }
        } else {
            text = randomText();
            text.insert(random.bounded(text.size() + 1), controls[random.bounded(3)]);
        }
        paste(focus, text);
        return QString("paste %1 characters: \"%2\"").arg(text.size()).arg(text.left(60));
    }
    if (roll < 62) {
        static const Qt::KeyboardModifiers modifiers[] = { Qt::NoModifier, Qt::NoModifier,
            Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier };
        const bool keypad = random.bounded(3) == 0;
        const Qt::KeyboardModifiers modifier = modifiers[random.bounded(5)];
        enterInEntryBox = entryIndexOf(focus) >= 0;
        if (random.bounded(8) == 0) {
            QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, modifier, "\r", true);
            QApplication::sendEvent(focus, &repeated);
            return "auto-repeated Enter";
        }
        QTest::keyClick(focus, keypad ? Qt::Key_Enter : Qt::Key_Return,
            keypad ? modifier | Qt::KeypadModifier : modifier);
        return keypad ? "keypad Enter" : "Return";
    }
    if (roll < 72) {
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            { Qt::Key_Left, Qt::NoModifier }, { Qt::Key_Right, Qt::NoModifier },
            { Qt::Key_Home, Qt::NoModifier }, { Qt::Key_End, Qt::NoModifier },
            { Qt::Key_Home, Qt::ShiftModifier }, { Qt::Key_Left, Qt::ShiftModifier },
            { Qt::Key_Backspace, Qt::NoModifier }, { Qt::Key_Delete, Qt::NoModifier },
            { Qt::Key_Escape, Qt::ShiftModifier }, { Qt::Key_Escape, Qt::ControlModifier }
        };
        const auto &[key, modifier] = keys[random.bounded(int(std::size(keys)))];
        QTest::keyClick(focus, key, modifier);
        return QString("key %1 with modifiers %2")
            .arg(int(key), 0, 16)
            .arg(modifier.toInt(), 0, 16);
    }
    if (roll < 88) {
        const int index = random.bounded(8);
        QLineEdit *edit = box(index);
        const QPoint at(random.bounded(1, edit->width() - 1), edit->height() / 2);
        if (random.bounded(6) == 0)
            QTest::mouseDClick(edit, Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(edit, Qt::LeftButton, {}, at);
        return QString("click into %1 at %2").arg(boxNames[index]).arg(at.x());
    }
    const char *name = roll < 96 ? "CalculateBtn" : buttonNames[random.bounded(1, 3)];
    QTest::mouseClick(button(name), Qt::LeftButton);
    return QString("click %1").arg(name);
}

// After Enter in an entry box or a click of Calculate: the box read (the one recorded last) is
// untouched and, as a fresh calculation of its text shows, either all others are filled in or,
// with the same error shown once, none changed.
QString MonkeyTest::checkCalculation(const QStringList &before)
{
    const engine::Box *recorded = form->state().FLastEdit;
    if (!recorded)
        return "a calculation with no box recorded";
    const auto *read = dynamic_cast<const LineEditBox *>(recorded);
    const int index = read ? entryIndexOf(read->lineEdit()) : -1;
    if (index < 0)
        return "the box recorded is no entry box";
    Expected expected = freshCalculation(index, before[index], form->state().decimalSeparator);
    const QStringList after = texts();

    if (expected.error.isEmpty()) {
        if (!shown.isEmpty())
            return "an error was shown where a fresh calculation succeeds: " + shown.join(" | ");
        ++calculations;
        if (after[index] != before[index])
            return QString("the box read changed: \"%1\" became \"%2\"")
                .arg(before[index], after[index]);
        // (The simple box holds the text's bytes, where a character the code page lacks is '?'.)
        expected.texts[index] = before[index];
        if (after != expected.texts)
            return "the boxes show \"" + after.join("\" \"")
                + "\" where a fresh calculation shows \"" + expected.texts.join("\" \"") + "\"";
        if (QApplication::focusWidget() != read->lineEdit())
            return "the box read does not have the focus back";
        return {};
    }
    if (shown != QStringList { expected.error })
        return "expected the one error \"" + expected.error + "\", shown: \"" + shown.join("\" \"")
            + "\"";
    ++errors[expected.error];
    if (after != before)
        return "a failed calculation changed a box: \"" + after.join("\" \"") + "\"";
    if (expected.error.startsWith("Error in ")) {
        QLineEdit *edit = read->lineEdit();
        if (QApplication::focusWidget() != edit || edit->selectedText() != edit->text())
            return "an unreadable box is not focused with its whole text selected";
    }
    return {};
}

// Any other action shows no error and changes at most the text of the entry box that has the
// focus; Clear empties all eight.
QString MonkeyTest::checkOtherAction(const QStringList &before, const QWidget *focusBefore)
{
    if (!shown.isEmpty())
        return "an error was shown without a calculation: " + shown.join(" | ");
    const QStringList after = texts();
    if (clearClicks > 0) {
        if (after != QStringList(8, QString()))
            return "Clear left a box filled";
        return {};
    }
    const int typedInto = entryIndexOf(focusBefore);
    for (int i = 0; i < 8; ++i) {
        if (i != typedInto && after[i] != before[i])
            return QString("%1 changed without a calculation: \"%2\" became \"%3\"")
                .arg(boxNames[i], before[i], after[i]);
    }
    return {};
}

void MonkeyTest::randomActions()
{
    const quint32 seed = quint32(environmentNumber("PELLOWIND_MONKEY_SEED", 20261215));
    const int actions = environmentNumber("PELLOWIND_MONKEY_ACTIONS", 20000);
    random.seed(seed);
    QStringList recent; // the last actions, for the failure message

    for (int n = 1; n <= actions; ++n) {
        const QStringList before = texts();
        QWidget *focusBefore = QApplication::focusWidget();
        shown.clear();
        calculateClicks = clearClicks = 0;
        enterInEntryBox = false;

        const QString action = act();
        // Should an action have taken the activation elsewhere, the user comes back.
        if (form->isVisible() && QApplication::activeWindow() != form.get()) {
            QVERIFY(activateAndWait(form.get()));
        }
        recent << QString("%1: %2").arg(n).arg(action.left(120));
        if (recent.size() > 12)
            recent.removeFirst();

        QString broken;
        if (!form->isVisible())
            broken = "the window is gone";
        else if (calculateClicks + clearClicks > 1 || (enterInEntryBox && calculateClicks > 0))
            broken = "one action pressed more than one button";
        else if (enterInEntryBox || calculateClicks == 1)
            broken = checkCalculation(before);
        else
            broken = checkOtherAction(before, focusBefore);
        if (!broken.isEmpty()) {
            QFAIL(qPrintable(QString("seed %1, action %2: %3\n  after:\n  %4")
                                 .arg(seed)
                                 .arg(n)
                                 .arg(broken, recent.join("\n  "))));
        }
    }

    int errorCount = 0;
    QStringList errorKinds;
    for (const auto &[message, count] : errors) {
        errorCount += count;
        errorKinds << QString("%1 x \"%2\"").arg(count).arg(message);
    }
    qInfo("seed %u: %d actions, %d successful calculations, %d errors (%s)", seed, actions,
        calculations, errorCount, qPrintable(errorKinds.join(", ")));
    // A run that never calculated, or never failed, would have checked little.
    QVERIFY(calculations > 0);
    QVERIFY(errorCount > 0);
}

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
