#include <window/tform1.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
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
    void rowLabelsLabelTheirEntryBoxes_data();
    void rowLabelsLabelTheirEntryBoxes();

private:
    QAccessibleInterface *accessibleChild(const QString &name);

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
    if (!widget)
        qFatal("no control named %s", qPrintable(name));
    return QAccessible::queryAccessibleInterface(widget);
}

void AccessibilityTest::controls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("readOnly");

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
    QTest::newRow("Roundedcm") << "Roundedcm"
                               << "Centimetres, rounded up" << edit << true;
    QTest::newRow("HelpBtn") << "HelpBtn"
                             << "Help" << button << false;
    QTest::newRow("ClearBtn") << "ClearBtn"
                              << "Clear" << button << false;
    QTest::newRow("CalculateBtn") << "CalculateBtn"
                                  << "Calculate" << button << false;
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
    QCOMPARE(bool(interface->state().readOnly), readOnly);
    QVERIFY(interface->state().focusable);
    QVERIFY(!interface->state().invisible);
}

void AccessibilityTest::rowLabelsLabelTheirEntryBoxes_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("box");
    QTest::newRow("Yards") << "Label2"
                           << "FromYards";
    QTest::newRow("Inches") << "Label6"
                            << "FromInches";
    QTest::newRow("Metres") << "Label7"
                            << "FromMetres";
    QTest::newRow("Centimetres") << "Label8"
                                 << "FromCentimetres";
}

// The row label is the entry box's label for assistive technology, in both directions.
void AccessibilityTest::rowLabelsLabelTheirEntryBoxes()
{
    QFETCH(QString, label);
    QFETCH(QString, box);

    QAccessibleInterface *boxInterface = accessibleChild(box);
    QAccessibleInterface *labelInterface = accessibleChild(label);

    const auto labelsOfBox = boxInterface->relations(QAccessible::Label);
    QCOMPARE(labelsOfBox.size(), 1);
    QCOMPARE(labelsOfBox.front().first, labelInterface);

    const auto labelled = labelInterface->relations(QAccessible::Labelled);
    QCOMPARE(labelled.size(), 1);
    QCOMPARE(labelled.front().first, boxInterface);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
