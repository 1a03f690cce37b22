/*
 * Checks the window from outside: every test finds child widgets by object name and compares what
 * Qt's accessibility interfaces report with the expected names, roles, states, relations and text.
 * Qt Test calls init() and cleanup() around each test and each data row, so every row gets a
 * freshly shown window. The _data methods only fill tables and run before init(), when there is no
 * form to look at. All lookups of interfaces go through accessibleChild(), which needs the form
 * that init() made.
 */
#include <window/tform1.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>

#include <memory>

// What a screen reader learns about the converter window through Qt's accessibility interface.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void rowLabelsLabelTheirBoxes_data();
    void rowLabelsLabelTheirBoxes();
    void roundedUpBoxReadsItsText();

private:
    QAccessibleInterface *accessibleChild(const QString &name);

    // Owns the window. Widgets and interfaces found through it are valid only until cleanup()
    // resets it.
    std::unique_ptr<TForm1> form;
};

void AccessibilityTest::init()
{
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void AccessibilityTest::cleanup() { form.reset(); }

QAccessibleInterface *AccessibilityTest::accessibleChild(const QString &name)
{
    auto *widget = form->findChild<QWidget *>(name);
    // QVERIFY leaves with a bare return, which a method returning a pointer cannot use, so a wrong
    // name ends the whole run here with the name in the message.
    if (!widget)
        qFatal("no control named %s", qPrintable(name));
    // The interface belongs to Qt's cache and must not be deleted by the caller. Asking again for
    // the same living widget gives the same pointer, which the pointer comparisons in
    // rowLabelsLabelTheirBoxes() depend on.
    return QAccessible::queryAccessibleInterface(widget);
}

void AccessibilityTest::controls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("readOnly");

    // Held as int because a streamed value must have exactly the type of its column; the bare
    // enumerator would not match.
    const int edit = QAccessible::EditableText;
    const int button = QAccessible::Button;
    QTest::newRow("FromYards") << "FromYards"
                               << "Yards, exact" << edit << false;
    QTest::newRow("RoundedYards") << "RoundedYards"
                                  << "Yards, rounded up" << edit << true;
    QTest::newRow("FromInches") << "FromInches"
                                << "Inches, exact" << edit << false;
    QTest::newRow("RoundedInches") << "RoundedInches"
                                   << "Inches, rounded up" << edit << true;
    QTest::newRow("FromMetres") << "FromMetres"
                                << "Metres, exact" << edit << false;
    QTest::newRow("RoundedMetres") << "RoundedMetres"
                                   << "Metres, rounded up" << edit << true;
    QTest::newRow("FromCentimetres") << "FromCentimetres"
                                     << "Centimetres, exact" << edit << false;
    // This object name does not follow the pattern of the other rounded boxes, and the lookup
    // needs it exactly.
    QTest::newRow("Roundedcm") << "Roundedcm"
                               << "Centimetres, rounded up" << edit << true;
    QTest::newRow("HelpBtn") << "HelpBtn"
                             << "Help" << button << false;
    QTest::newRow("ClearBtn") << "ClearBtn"
                              << "Clear" << button << false;
    QTest::newRow("CalculateBtn") << "CalculateBtn"
                                  << "Calculate" << button << false;
    // The lookup uses the object name, while the name read out must be the different word "Done".
    QTest::newRow("OKBtn") << "OKBtn"
                           << "Done" << button << false;
}

// Each control is read out by its name and kind; the rounded-up boxes say they are read-only,
// and all of them, the rounded-up boxes too, can take the focus (a reader can move to them).
void AccessibilityTest::controls()
{
    QFETCH(QString, control);
    QFETCH(QString, accessibleName);
    QFETCH(int, role);
    QFETCH(bool, readOnly);

    QAccessibleInterface *interface = accessibleChild(control);
    QVERIFY(interface && interface->isValid());
    QCOMPARE(interface->text(QAccessible::Name), accessibleName);
    QCOMPARE(int(interface->role()), role);
    // The state is a one-bit integer field; the cast gives QCOMPARE two values of type bool.
    QCOMPARE(bool(interface->state().readOnly), readOnly);
    QVERIFY(interface->state().focusable);
    // Depends on init() having shown the form, since widgets of a hidden window report themselves
    // invisible.
    QVERIFY(!interface->state().invisible);
}

void AccessibilityTest::rowLabelsLabelTheirBoxes_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("entryBox");
    QTest::addColumn<QString>("roundedBox");
    // The row's tag is also test data: it is compared with the label's accessible name, so Label2
    // must read "Yards".
    QTest::newRow("Yards") << "Label2"
                           << "FromYards"
                           << "RoundedYards";
    QTest::newRow("Inches") << "Label6"
                            << "FromInches"
                            << "RoundedInches";
    QTest::newRow("Metres") << "Label7"
                            << "FromMetres"
                            << "RoundedMetres";
    QTest::newRow("Centimetres") << "Label8"
                                 << "FromCentimetres"
                                 << "Roundedcm";
}

// The row label (named as the row) is the label of both boxes of its row for assistive
// technology, in both directions; the rounded-up box, which no buddy can name, included.
void AccessibilityTest::rowLabelsLabelTheirBoxes()
{
    QFETCH(QString, label);
    QFETCH(QString, entryBox);
    QFETCH(QString, roundedBox);

    QAccessibleInterface *labelInterface = accessibleChild(label);
    QCOMPARE(labelInterface->text(QAccessible::Name), QString(QTest::currentDataTag()));
    QSet<QAccessibleInterface *> boxes;
    for (const QString &box : { entryBox, roundedBox }) {
        QAccessibleInterface *boxInterface = accessibleChild(box);
        // Asked of a box, this relation yields the interfaces that label it, each paired with the
        // relation, hence .first below.
        const auto labelsOfBox = boxInterface->relations(QAccessible::Label);
        // Must come before front(), which needs an entry; it also rejects a second label on the
        // same box.
        QVERIFY2(labelsOfBox.size() == 1, qPrintable(box));
        QCOMPARE(labelsOfBox.front().first, labelInterface);
        boxes.insert(boxInterface);
    }

    QSet<QAccessibleInterface *> labelled;
    for (const auto &[interface, relation] : labelInterface->relations(QAccessible::Labelled))
        labelled.insert(interface);
    // Equality of the sets ignores the order of the relations but fails if the label also claims a
    // box of another row.
    QCOMPARE(labelled, boxes);
}

// What a reader hears of a rounded-up box: its value, the text through the Text interface, where
// each character is, and a selection made by a click and drag.
void AccessibilityTest::roundedUpBoxReadsItsText()
{
    auto *box = form->findChild<QLineEdit *>("RoundedInches");
    // Read-only stops the user's editing, not setText(), so the test can fill the box directly.
    box->setText("99 1/8");
    QAccessibleInterface *interface = accessibleChild("RoundedInches");
    QCOMPARE(interface->text(QAccessible::Value), QString("99 1/8"));
    QCOMPARE(int(interface->role()), int(QAccessible::EditableText));
    QVERIFY(!interface->state().editable);

    QAccessibleTextInterface *text = interface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 6);
    QCOMPARE(text->text(0, 6), QString("99 1/8"));
    // The end offset is exclusive: 3 to 6 takes the characters at 3, 4 and 5.
    QCOMPARE(text->text(3, 6), QString("1/8"));

    // Each character's rectangle holds the point the box maps back to that character.
    for (int offset = 0; offset < 6; ++offset) {
        const QRect rect = text->characterRect(offset);
        QVERIFY2(rect.width() > 0 && rect.height() > 0, qPrintable(QString::number(offset)));
        // The point lies in the left half of the character, because a mapping to the nearest caret
        // position would give the next offset for the right half. For a rectangle 8 wide starting
        // at x 0, the centre is 3 and the point is 1.
        QCOMPARE(text->offsetAtPoint(rect.center() - QPoint(rect.width() / 4, 0)), offset);
    }

    // Set through the accessibility interface and read back from the widget, which shows that both
    // share one selection.
    text->setSelection(0, 3, 6);
    QCOMPARE(box->selectedText(), QString("1/8"));
    QCOMPARE(text->selectionCount(), 1);
    // Starting values that no valid selection has, so outputs left unwritten cannot pass as 3 and
    // 6.
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(3, 6));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
