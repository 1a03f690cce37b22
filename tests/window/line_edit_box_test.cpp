/*
 * Exercises LineEditBox by wrapping a real QLineEdit, calling one operation and reading the
 * outcome from the widget itself. Each test first sets text, caret, selection or focus directly
 * through Qt, because the outcome depends on that earlier state. init() builds a new active window
 * with two edits for every run: one is wrapped, the other is where the focus comes from.
 */
#include <window/line_edit_box.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <support/window_activation.h>

#include <memory>

namespace {

// Where the caret is drawn, in the box's coordinates.
QRect caretRect(const QLineEdit *edit)
{
    // QLineEdit::cursorRect() is protected; the input method query gives the caret's rectangle
    // through a public call.
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

} // namespace

// The box operations the engine relies on, over a real QLineEdit in an active window.
class LineEditBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void equalTextChangesNothing();
    void newTextPutsCaretAtStartAndShowsTheStart();
    void textIsWindows1252();
    void selectionStart_data();
    void selectionStart();
    void placeCaret_data();
    void placeCaret();
    void giveFocusRunsTheOtherExitFirstAndSelectsAll();
    void giveFocusToTheFocusedBoxDoesNothing();

private:
    // Owns both edits as their parent, so the two pointers below are valid only from init() until
    // the reset in cleanup().
    std::unique_ptr<QWidget> window;
    QLineEdit *edit = nullptr;
    QLineEdit *other = nullptr;
};

void LineEditBoxTest::init()
{
    window = std::make_unique<QWidget>();
    window->resize(300, 100);
    edit = new QLineEdit(window.get());
    edit->setObjectName("FromYards");
    // Narrow enough that the 60-character text of the scrolling test cannot be shown whole.
    edit->setGeometry(10, 10, 121, 21);
    other = new QLineEdit(window.get());
    other->setGeometry(10, 50, 121, 21);
    window->show();
    // A widget has the focus only in an active window, so the focus tests need this wait to
    // succeed.
    QVERIFY(activateAndWait(window.get()));
}

void LineEditBoxTest::cleanup() { window.reset(); }

void LineEditBoxTest::equalTextChangesNothing()
{
    edit->setText("abcdef");
    edit->setSelection(6, -5); // "bcdef" selected, caret at its start
    // The spies are made after the setup, so they count only the signals that the wrapper's call
    // causes.
    QSignalSpy cursorMoved(edit, &QLineEdit::cursorPositionChanged);
    QSignalSpy selectionChanged(edit, &QLineEdit::selectionChanged);

    LineEditBox(edit).setText("abcdef");

    // QLineEdit::setText() itself would drop the selection and move the caret to the end, 6; a
    // caret still at 1 shows that the equal text was not set again.
    QCOMPARE(edit->cursorPosition(), 1);
    QCOMPARE(edit->selectedText(), "bcdef");
    QCOMPARE(cursorMoved.count(), 0);
    QCOMPARE(selectionChanged.count(), 0);
}

void LineEditBoxTest::newTextPutsCaretAtStartAndShowsTheStart()
{
    const QString longText = QString("1234567890").repeated(6);
    edit->setText(longText); // Qt leaves the caret at the end, the end in view
    edit->grab();
    // Confirms the starting position: with the caret in the right half, the later check near the
    // left edge proves that the view moved.
    QVERIFY(caretRect(edit).left() > edit->width() / 2);

    // The leading "9" makes the text differ from the one shown, since equal text would leave the
    // caret at the end.
    LineEditBox(edit).setText(("9" + longText).toStdString());
    edit->grab(); // the view scrolls at the paint

    QCOMPARE(edit->text(), "9" + longText);
    QCOMPARE(edit->cursorPosition(), 0);
    QVERIFY(!edit->hasSelectedText());
    QVERIFY2(caretRect(edit).left() < 10, "the start of the text is not in view");
}

void LineEditBoxTest::textIsWindows1252()
{
    LineEditBox box(edit);
    // The space after each escape also ends it; a hexadecimal digit directly behind would be read
    // as part of the same character.
    box.setText("2\xBC 3\xBD 4\xBE");
    QCOMPARE(edit->text(), u"2¼ 3½ 4¾"_qs);
    edit->setText(u"1½五"_qs);
    // The ideograph has no place in the code page and comes back as a question mark, so three
    // characters give three bytes.
    QCOMPARE(QByteArray::fromStdString(box.text()), QByteArray("1\xBD?"));
}

void LineEditBoxTest::selectionStart_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("expected");

    // length 0: only the caret, at `start`.
    QTest::newRow("caret without selection") << 3 << 0 << 3;
    // Selects offsets 1 to 4 and leaves the caret at 4, so the expected 1 cannot come from the
    // caret position.
    QTest::newRow("selection made forwards") << 1 << 3 << 1;
    QTest::newRow("selection made backwards, caret at the upper end") << 4 << -3 << 1;
    QTest::newRow("whole text") << 0 << 6 << 0;
}

void LineEditBoxTest::selectionStart()
{
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, expected);
    edit->setText("2 3/4x");
    // QLineEdit::selectionStart() gives -1 when nothing is selected; the row with length 0 expects
    // the caret's position, 3, from the wrapper instead.
    if (length == 0)
        edit->setCursorPosition(start);
    else
        edit->setSelection(start, length);
    QCOMPARE(LineEditBox(edit).selectionStart(), expected);
}

void LineEditBoxTest::placeCaret_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");

    QTest::newRow("inside the text") << 2 << 2;
    QTest::newRow("at the end") << 5 << 5;
    QTest::newRow("beyond the end goes to the end") << 9 << 5;
}

void LineEditBoxTest::placeCaret()
{
    QFETCH(int, position);
    QFETCH(int, expected);
    edit->setText("2 3/4");
    // Leaves a selection for placeCaret() to remove and the caret at 4, a position no row expects.
    edit->setSelection(1, 3);
    LineEditBox(edit).placeCaret(position);
    QCOMPARE(edit->cursorPosition(), expected);
    QVERIFY(!edit->hasSelectedText());
}

// Records the focus events a widget receives.
class FocusRecorder : public QObject
{
public:
    QList<QEvent::Type> events;
    // Returning false passes every event on to the widget, so recording does not alter the focus
    // handling.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            events.append(event->type());
        return false;
    }
};

void LineEditBoxTest::giveFocusRunsTheOtherExitFirstAndSelectsAll()
{
    edit->setText("2 3/4");
    edit->setCursorPosition(2);
    other->setFocus();
    QVERIFY(other->hasFocus());
    FocusRecorder otherFocus;
    // Installed once the other edit already has the focus, so its own FocusIn is not in the list.
    other->installEventFilter(&otherFocus);

    LineEditBox(edit).giveFocus();

    // No event loop runs between the call and this check, so the other edit's exit must have been
    // delivered before giveFocus() returned.
    QCOMPARE(otherFocus.events, QList<QEvent::Type> { QEvent::FocusOut });
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), "2 3/4");
}

void LineEditBoxTest::giveFocusToTheFocusedBoxDoesNothing()
{
    edit->setText("2 3/4");
    edit->setFocus();
    // A caret inside the text with nothing selected would be lost if giveFocus() selected
    // everything again.
    edit->setCursorPosition(2);
    FocusRecorder editFocus;
    edit->installEventFilter(&editFocus);

    LineEditBox(edit).giveFocus();

    QVERIFY(editFocus.events.isEmpty());
    QCOMPARE(edit->cursorPosition(), 2);
    QVERIFY(!edit->hasSelectedText());
}

QTEST_MAIN(LineEditBoxTest)
#include "line_edit_box_test.moc"
