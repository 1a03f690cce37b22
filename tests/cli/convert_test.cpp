#include "convert_process.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using convert_process::jsonObjects;
using convert_process::run;
using convert_process::unitTexts;

// pellowind-convert through its process: arguments, standard input, standard output, standard
// error and exit status.
class ConvertTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void examplesThroughJson_data();
    void examplesThroughJson();
    void unitWords_data();
    void unitWords();
    void separators_data();
    void separators();
    void errorClasses_data();
    void errorClasses();
    void usageErrors_data();
    void usageErrors();
    void listWithBadLinesInTheMiddle();
    void emptyInput_data();
    void emptyInput();
    void tableMarksTheTypedUnit();
    void jsonEscapesTheInput();
    void textInAnotherEncoding();
    void helpAndVersion();

private:
    // Locales made for the tests (LOCPATH), so no locale needs installing on the machine.
    std::unique_ptr<QTemporaryDir> locales;
};

void ConvertTest::initTestCase()
{
    locales = std::make_unique<QTemporaryDir>();
    QVERIFY(locales->isValid());
    for (const auto &[name, charmap] :
        { std::pair { "de_DE.UTF-8", "UTF-8" }, std::pair { "de_DE.ISO-8859-1", "ISO-8859-1" } }) {
        const int status = QProcess::execute(QStringLiteral("localedef"),
            { "-i", "de_DE", "-f", charmap, locales->filePath(QLatin1String(name)) });
        QVERIFY2(status == 0, name);
    }
}

void ConvertTest::examplesThroughJson_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("exact");
    QTest::addColumn<QStringList>("roundedUp");

    // The converter's worked examples; the typed unit's exact text is that of the value read.
    QTest::newRow("1 yard") << QStringList { "1", "yd" } << "yards"
                            << QStringList { "1", "36", "0.9144036", "91.44036" }
                            << QStringList { "1 ", "36 ", "1", "91.5" };
    QTest::newRow("2 3/4 yards") << QStringList { "2", "3/4", "yd" } << "yards"
                                 << QStringList { "2.75", "99", "2.5146099", "251.46099" }
                                 << QStringList { "2 3/4", "99 ", "2.6", "251.5" };
    QTest::newRow("3 inches") << QStringList { "3", "in" } << "inches"
                              << QStringList { "0.0833333333333333", "3", "0.0762003", "7.62003" }
                              << QStringList { "1/4", "3 ", "0.1", "7.7" };
    QTest::newRow("12 inches") << QStringList { "12", "in" } << "inches"
                               << QStringList { "0.333333333333333", "12", "0.3048012", "30.48012" }
                               << QStringList { "1/2", "12 ", "0.4", "30.5" };
    QTest::newRow("1 metre") << QStringList { "1", "m" } << "metres"
                             << QStringList { "1.09360899279049", "39.3699237404577", "1", "100" }
                             << QStringList { "1 1/4", "39 3/8", "1", "100" };
    QTest::newRow("one yard in metres") << QStringList { "0.9144036", "m" } << "metres"
                                        << QStringList { "1", "36", "0.9144036", "91.44036" }
                                        << QStringList { "1 ", "36 ", "1", "91.5" };
    QTest::newRow("10 cm") << QStringList { "10", "cm" } << "centimetres"
                           << QStringList { "0.109360899279049", "3.93699237404577", "0.1", "10" }
                           << QStringList { "1/4", "4 ", "0.1", "10" };
    QTest::newRow("one inch in cm")
        << QStringList { "2.54001", "cm" } << "centimetres"
        << QStringList { "0.0277777777777778", "1", "0.0254001", "2.54001" }
        << QStringList { "1/4", "1 1/8", "0.1", "2.6" };
    QTest::newRow("16.1 metres") << QStringList { "16.1",
        "m" } << "metres" << QStringList { "17.6071047839269", "633.855772221369", "16.1", "1610" }
                                 << QStringList { "17 3/4", "633 7/8", "16.2", "1610.1" };
    QTest::newRow("empty yards") << QStringList { "yd" } << "yards"
                                 << QStringList { "0", "0", "0", "0" }
                                 << QStringList { "", "", "0", "0" };
    // The reading's own examples, each through its syntax.
    QTest::newRow("vulgar half") << QStringList { "1½",
        "in" } << "inches" << QStringList { "0.0416666666666667", "1.5", "0.03810015", "3.810015" }
                                 << QStringList { "1/4", "1 1/2", "0.1", "3.9" };
    QTest::newRow("negative mixed number")
        << QStringList { "-1", "1/2", "yd" } << "yards"
        << QStringList { "-0.5", "-18", "-0.4572018", "-45.72018" }
        << QStringList { "-1/2", "-18 ", "-0.5", "-45.8" };
    QTest::newRow("bytes after a vulgar fraction")
        << QStringList { "1¾x", "yd" } << "yards"
        << QStringList { "1.75", "63", "1.6002063", "160.02063" }
        << QStringList { "1 3/4", "63 ", "1.7", "160.1" };
    QTest::newRow("scientific") << QStringList { "1.5e-7",
        "yd" } << "yards" << QStringList { "1.5E-7", "5.4E-6", "1.3716054E-7", "1.3716054E-5" }
                                << QStringList { "1/4", "1/8", "0.1", "0.1" };
}

void ConvertTest::examplesThroughJson()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, unit);
    QFETCH(QStringList, exact);
    QFETCH(QStringList, roundedUp);

    const auto result = run(QStringList { "--json" } + arguments);

    QCOMPARE(result.err, QByteArray());
    QCOMPARE(result.exitCode, 0);
    const QList<QJsonObject> objects = jsonObjects(result.out);
    QCOMPARE(objects.size(), 1);
    QCOMPARE(objects[0].value("input").toString(), arguments.join(' '));
    QCOMPARE(objects[0].value("unit").toString(), unit);
    QCOMPARE(unitTexts(objects[0], "exact"), exact);
    QCOMPARE(unitTexts(objects[0], "rounded_up"), roundedUp);
}

void ConvertTest::unitWords_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("typedExact");

    const std::pair<const char *, const char *> words[] = { { "yd", "yards" }, { "yard", "yards" },
        { "yards", "yards" }, { "in", "inches" }, { "inch", "inches" }, { "inches", "inches" },
        { "m", "metres" }, { "metre", "metres" }, { "metres", "metres" }, { "meter", "metres" },
        { "meters", "metres" }, { "cm", "centimetres" }, { "centimetre", "centimetres" },
        { "centimetres", "centimetres" }, { "centimeter", "centimetres" },
        { "centimeters", "centimetres" } };
    for (const auto &[word, unit] : words) {
        const QString lower = QLatin1String(word);
        QTest::addRow("%s", word) << QStringList { "3/8", lower } << unit << "0.375";
        QTest::addRow("%s upper case", word)
            << QStringList { "3/8", lower.toUpper() } << unit << "0.375";
        QTest::addRow("%s glued", word) << QStringList { "3/8" + lower } << unit << "0.375";
    }
    QTest::newRow("mixed case") << QStringList { "2", "CentiMetres" } << "centimetres"
                                << "2";
    QTest::newRow("glued after a mixed number") << QStringList { "2", "3/4yd" } << "yards"
                                                << "2.75";
    QTest::newRow("glued after a vulgar half") << QStringList { "1½in" } << "inches"
                                               << "1.5";
    QTest::newRow("glued decimal") << QStringList { "2.5m" } << "metres"
                                   << "2.5";
    QTest::newRow("cm, not m, ends 10cm") << QStringList { "10cm" } << "centimetres"
                                          << "10";
    QTest::newRow("one argument with spaces") << QStringList { "2 3/4 yd" } << "yards"
                                              << "2.75";
}

void ConvertTest::unitWords()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, unit);
    QFETCH(QString, typedExact);

    const auto result = run(QStringList { "--json" } + arguments);

    QCOMPARE(result.exitCode, 0);
    const QJsonObject conversion = jsonObjects(result.out).value(0);
    QCOMPARE(conversion.value("unit").toString(), unit);
    const qsizetype typed =
        QStringList { "yards", "inches", "metres", "centimetres" }.indexOf(unit);
    QCOMPARE(unitTexts(conversion, "exact").value(typed), typedExact);
}

void ConvertTest::separators_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("exact"); // empty: an unreadable length

    const QStringList twoAndAHalfMetres { "2.73402248197623", "98.4248093511443", "2.5", "250" };
    const QStringList withComma { "2,73402248197623", "98,4248093511443", "2,5", "250" };
    QTest::newRow("locale's '.'") << QStringList { "2.5", "m" } << "C.UTF-8" << twoAndAHalfMetres;
    QTest::newRow("locale's '.' refuses ','")
        << QStringList { "2,5", "m" } << "C.UTF-8" << QStringList();
    QTest::newRow("locale's ','") << QStringList { "2,5", "m" } << "de_DE.UTF-8" << withComma;
    QTest::newRow("locale's ',' refuses '.'")
        << QStringList { "2.5", "m" } << "de_DE.UTF-8" << QStringList();
    QTest::newRow("--separator ,")
        << QStringList { "--separator", ",", "2,5", "m" } << "C.UTF-8" << withComma;
    QTest::newRow("--separator=. over the locale's ','")
        << QStringList { "--separator=.", "2.5m" } << "de_DE.UTF-8" << twoAndAHalfMetres;
}

void ConvertTest::separators()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(QStringList, exact);

    const auto result = run(QStringList { "--json" } + arguments, {}, locale, locales->path());

    const QJsonObject conversion = jsonObjects(result.out).value(0);
    if (exact.isEmpty()) {
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(conversion.value("error").toString(), "Error in FromMetres box");
    } else {
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(unitTexts(conversion, "exact"), exact);
    }
}

void ConvertTest::errorClasses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("errorClass");
    QTest::addColumn<QString>("message");

    const auto row = [](const char *name, const QStringList &arguments, const char *errorClass,
                         const char *message) {
        QTest::newRow(name) << arguments << QByteArray() << errorClass << message;
    };
    row("letters", { "2", "x", "yd" }, "EConvertError", "Error in FromYards box");
    row("space before the slash", { "3", "/", "4", "cm" }, "EConvertError",
        "Error in FromCentimetres box");
    row("division by zero", { "1/0", "in" }, "EZeroDivide", "Floating point division by zero");
    row("zero by zero", { "0/0", "m" }, "EInvalidOp", "Invalid floating point operation");
    row("centimetres beyond 32 bits", { "30000000", "m" }, "EInvalidOp",
        "Invalid floating point operation");
    row("beyond double", { "1e309", "yd" }, "EOverflow", "Floating point overflow");
    row("carry past 2147483647", { "2147483647.95", "m" }, "EIntOverflow", "Integer overflow");
    // Bytes that are not UTF-8 (a Latin-1 half) cannot be read at all.
    QTest::newRow("not UTF-8") << QStringList() << QByteArray("1\xBD in\n") << "EConvertError"
                               << "Error in FromInches box";
    QTest::newRow("UTF-8 form beyond U+10FFFF")
        << QStringList() << QByteArray("\xF5\xB7\xB7\xB7 m") << "EConvertError"
        << "Error in FromMetres box";
}

void ConvertTest::errorClasses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, errorClass);
    QFETCH(QString, message);

    for (const bool json : { true, false }) {
        const auto result = run(json ? QStringList { "--json" } + arguments : arguments, input);

        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.err.count('\n'), 1);
        QVERIFY2(result.err.endsWith(": " + message.toUtf8() + "\n"), result.err);
        if (json) {
            const QList<QJsonObject> objects = jsonObjects(result.out);
            QCOMPARE(objects.size(), 1);
            QCOMPARE(objects[0].value("class").toString(), errorClass);
            QCOMPARE(objects[0].value("error").toString(), message);
            QVERIFY(QString::fromUtf8(result.out).toUtf8() == result.out); // valid UTF-8
            QVERIFY(!objects[0].contains("exact"));
        } else {
            QCOMPARE(result.out, QByteArray());
        }
    }
}

void ConvertTest::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown option")
        << QStringList { "--metric", "1", "yd" } << "unknown option '--metric'";
    QTest::newRow("unknown option after the length")
        << QStringList { "1", "yd", "-x" } << "unknown option '-x'";
    QTest::newRow("unknown unit") << QStringList { "2", "ft" } << "\"ft\" is not a unit";
    QTest::newRow("missing unit") << QStringList { "2", "3/4" } << "no unit";
    QTest::newRow("other separator")
        << QStringList { "--separator", ";", "1", "m" } << "--separator takes ',' or '.'";
    QTest::newRow("separator missing")
        << QStringList { "1", "m", "--separator" } << "--separator needs";
}

void ConvertTest::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const auto result = run(arguments);

    QCOMPARE(result.exitCode, 2);
    QCOMPARE(result.out, QByteArray());
    QVERIFY2(result.err.startsWith("pellowind-convert: " + message.toUtf8()), result.err);
    QCOMPARE(result.err.count('\n'), 1);
}

// Every line is converted in order; the bad ones are reported with their number and text and the
// rest goes on. Blank lines and comments count in the numbering but give no output.
void ConvertTest::listWithBadLinesInTheMiddle()
{
    const QByteArray input = "# order 17\n"
                             "2 3/4 yd\n"
                             "\n"
                             "2 x yd\r\n"
                             "   # cut\n"
                             "1/0 in\n"
                             "3 ft\n"
                             "10cm\n"
                             "  \t\n"
                             "1 m"; // no line end after the last line

    const auto result = run({ "--json" }, input);

    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.err,
        "pellowind-convert: line 4: 2 x yd: Error in FromYards box\n"
        "pellowind-convert: line 6: 1/0 in: Floating point division by zero\n"
        "pellowind-convert: line 7: 3 ft: \"ft\" is not a unit (yd, in, m, cm)\n");
    const QList<QJsonObject> objects = jsonObjects(result.out);
    QCOMPARE(objects.size(), 6);
    const int lines[] = { 2, 4, 6, 7, 8, 10 };
    const char *inputs[] = { "2 3/4 yd", "2 x yd", "1/0 in", "3 ft", "10cm", "1 m" };
    const char *classes[] = { "", "EConvertError", "EZeroDivide", "UnknownUnit", "", "" };
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(objects[i].value("line").toInt(), lines[i]);
        QCOMPARE(objects[i].value("input").toString(), inputs[i]);
        QCOMPARE(objects[i].value("class").toString(), classes[i]);
    }
    QCOMPARE(unitTexts(objects[0], "rounded_up"), QStringList({ "2 3/4", "99 ", "2.6", "251.5" }));
    QCOMPARE(unitTexts(objects[4], "exact").value(2), "0.1");
    QCOMPARE(unitTexts(objects[5], "exact").value(3), "100");

    // The same list as tables: the good lengths only, set apart by blank lines.
    const auto tables = run({}, input);
    QCOMPARE(tables.exitCode, 1);
    QCOMPARE(tables.err, result.err);
    QCOMPARE(tables.out.count("\n\n"), 2);
    QVERIFY(tables.out.startsWith("2 3/4 yd\n"));
}

void ConvertTest::emptyInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("blank lines and comments") << QByteArray("\n  \n# nothing yet\n\t\n");
}

void ConvertTest::emptyInput()
{
    QFETCH(QByteArray, input);
    for (const QStringList &arguments : { QStringList(), QStringList { "--json" } }) {
        const auto result = run(arguments, input);
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out, QByteArray());
        QCOMPARE(result.err, QByteArray());
    }
}

void ConvertTest::tableMarksTheTypedUnit()
{
    const auto result = run({ "16.1", "Metres" });

    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out,
        "16.1 Metres\n"
        "  unit         exact             rounded up\n"
        "  yards        17.6071047839269  17 3/4\n"
        "  inches       633.855772221369  633 7/8\n"
        "> metres       16.1              16.2\n"
        "  centimetres  1610              1610.1\n");
}

void ConvertTest::jsonEscapesTheInput()
{
    const QByteArray line = "2 \"3/4\\\x01\"\tyd";

    const auto result = run({ "--json" }, line);

    QCOMPARE(result.exitCode, 1);
    const QJsonObject failure = jsonObjects(result.out).value(0);
    QCOMPARE(failure.value("input").toString(), QString::fromLatin1(line));
    QCOMPARE(failure.value("error").toString(), "Error in FromYards box");
}

// A locale whose encoding is not UTF-8: its text is read and written in that encoding, while JSON
// stays UTF-8.
void ConvertTest::textInAnotherEncoding()
{
    const QByteArray latin1Half = "1\xBD in\n";
    const QString locale = QStringLiteral("de_DE.ISO-8859-1");

    const auto json = run({ "--json" }, latin1Half, locale, locales->path());
    QCOMPARE(json.exitCode, 0);
    const QJsonObject conversion = jsonObjects(json.out).value(0);
    QCOMPARE(conversion.value("input").toString(), u"1½ in"_qs);
    QCOMPARE(unitTexts(conversion, "exact"),
        QStringList({ "0,0416666666666667", "1,5", "0,03810015", "3,810015" }));

    const auto table = run({}, latin1Half, locale, locales->path());
    QCOMPARE(table.exitCode, 0);
    QVERIFY2(table.out.startsWith("1\xBD in\n"), table.out);
    QVERIFY(table.out.contains("> inches       1,5"));

    // Every byte is text in Latin-1: UTF-8's two bytes for a half are "Â½", not a length.
    const auto utf8 = run({ "--json" }, "1\xC2\xBD in\n", locale, locales->path());
    QCOMPARE(utf8.exitCode, 1);
    QCOMPARE(jsonObjects(utf8.out).value(0).value("input").toString(), u"1Â½ in"_qs);
}

void ConvertTest::helpAndVersion()
{
    const auto help = run({ "--help" });
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.startsWith("Usage: pellowind-convert"));
    QCOMPARE(run({ "-h", "2", "ft" }).out, help.out);

    const auto version = run({ "--version" });
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, "pellowind-convert " PELLOWIND_VERSION "\n");
}

QTEST_GUILESS_MAIN(ConvertTest)
#include "convert_test.moc"
