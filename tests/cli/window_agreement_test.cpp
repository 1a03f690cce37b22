#include "convert_process.h"
#include "form_controls.h"

#include <window/error_display.h>
#include <window/tform1.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <support/window_activation.h>

#include <clocale>
#include <memory>
#include <string>

using convert_process::jsonObjects;
using convert_process::unitTexts;

// pellowind-convert --json and the real window on the same lengths: every text the window shows
// (the typed box aside, which keeps what was typed) and every error message must be the same.
class WindowAgreementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameTextsAsTheWindow_data();
    void sameTextsAsTheWindow();

private:
    // What the window shows after `text` is typed into the entry box of row `unit` and Enter is
    // pressed: the eight texts, or the error message without its full stop.
    QStringList typeIntoTheWindow(TForm1 &form, int unit, const QString &text);

    QStringList shown;
};

namespace {

const char *const unitWords[] = { "yd", "in", "m", "cm" };

struct Case
{
    int unit; // 0 yards, 1 inches, 2 metres, 3 centimetres
    QString text;
};

// Lengths of every syntax, sign and size, the tolerance cases, and one of each error.
const QList<Case> pointCases = {
    { 0, "1" },
    { 0, "2 3/4" },
    { 0, "" },
    { 0, "  2.75  " },
    { 0, "1½" },
    { 0, "½ 3" },
    { 0, "-1 1/2" },
    { 0, "-½" },
    { 0, "1¾x" },
    { 0, "1½五" },
    { 0, "2 3 / 4" },
    { 0, "7/2" },
    { 0, "$FF" },
    { 0, "1.5e-7" },
    { 0, "999999999999999.4" },
    { 0, "1e20" },
    { 0, "1e309" },
    { 0, "2 x" },
    { 0, "1,5" },
    { 1, "3" },
    { 1, "12" },
    { 1, "39 3/8" },
    { 1, "-3/4" },
    { 1, "1/0" },
    { 1, "3 / 4" },
    { 2, "1" },
    { 2, "0.9144036" },
    { 2, "16.1" },
    { 2, "30000000" },
    { 2, "21474836.47" },
    { 2, "2147483647.95" },
    { 2, "0/0" },
    { 2, "1.7e308" },
    { 2, "-0.0001" },
    { 3, "10" },
    { 3, "2.54001" },
    { 3, "251.46099" },
    { 3, "." },
    { 3, "1e-320" },
};

const QList<Case> commaCases = {
    { 0, "1,5" },
    { 0, "2 3/4" },
    { 1, "1/3" },
    { 2, "2,5" },
    { 2, "2.5" },
    { 3, "2,54001" },
    { 3, "0,0001" },
};

} // namespace

void WindowAgreementTest::initTestCase()
{
    QApplication::setApplicationDisplayName("Pellowind");
    setErrorDisplay([this](const QString &text) { shown << text; });
}

void WindowAgreementTest::sameTextsAsTheWindow_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QList<Case>>("cases");
    QTest::newRow("'.'") << "." << pointCases;
    QTest::newRow("','") << "," << commaCases;
}

QStringList WindowAgreementTest::typeIntoTheWindow(TForm1 &form, int unit, const QString &text)
{
    QLineEdit *edit = form_controls::box(&form, form_controls::boxNames[unit]);
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    form_controls::typeText(edit, text);
    if (edit->text() != text)
        qFatal("typing did not give the text");
    shown.clear();
    QTest::keyClick(edit, Qt::Key_Return);
    if (!shown.isEmpty()) {
        QString message = shown.value(0);
        message.chop(1); // the full stop the error box adds
        return { message };
    }
    return form_controls::texts(&form);
}

void WindowAgreementTest::sameTextsAsTheWindow()
{
    QFETCH(QString, separator);
    QFETCH(QList<Case>, cases);

    QByteArray lines;
    for (const Case &each : cases)
        lines += each.text.toUtf8() + ' ' + unitWords[each.unit] + '\n';
    const auto result =
        convert_process::run({ "--json", "--separator", separator }, lines, "C.UTF-8");
    const QList<QJsonObject> objects = jsonObjects(result.out);
    QCOMPARE(objects.size(), cases.size());

    // de_DE.UTF-8 comes from the locales the tests make (LOCPATH).
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    QVERIFY(std::setlocale(LC_NUMERIC, separator == "," ? "de_DE.UTF-8" : "C"));
    TForm1 form;
    std::setlocale(LC_NUMERIC, before.c_str());
    form.show();
    QVERIFY(activateAndWait(&form));

    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case &each = cases[i];
        const QJsonObject &converted = objects[i];
        const QString row = QStringLiteral("%1 %2").arg(each.text, unitWords[each.unit]);
        QCOMPARE(converted.value("input").toString(), row);

        const QStringList window = typeIntoTheWindow(form, each.unit, each.text);
        if (converted.contains("error")) {
            QVERIFY2(window.size() == 1, qPrintable(row + ": the window converted it"));
            QCOMPARE(converted.value("error").toString(), window[0]);
            continue;
        }
        QVERIFY2(window.size() == 8, qPrintable(row + ": the window showed " + window.value(0)));
        QStringList cli = unitTexts(converted, "exact") + unitTexts(converted, "rounded_up");
        cli[each.unit] = each.text; // the window keeps what was typed
        QVERIFY2(cli == window, qPrintable(row + ": " + cli.join('|') + " != " + window.join('|')));
    }
}

QTEST_MAIN(WindowAgreementTest)
#include "window_agreement_test.moc"
