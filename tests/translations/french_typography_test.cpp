#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <vector>

namespace {

// French sets a non-breaking space (U+00A0, or the narrow U+202F) before : ; ! ? and », after «,
// and between groups of thousands. What a user types and what the engine writes keeps its
// ordinary spaces: a whole number and its fraction ("2 3/4") are one ordinary space apart.
struct Rule
{
    QRegularExpression pattern;
    const char *fault;
};
const std::vector<Rule> &rules()
{
    const auto rule = [](const char *pattern, const char *fault) {
        return Rule { QRegularExpression(QString::fromUtf8(pattern),
                          QRegularExpression::UseUnicodePropertiesOption),
            fault };
    };
    static const std::vector<Rule> list {
        rule("[^\\x{00A0}\\x{202F}][:;!?»]", "no non-breaking space before high punctuation"),
        rule("«[^\\x{00A0}\\x{202F}]", "no non-breaking space after «"),
        rule("\\d[ \\t\\n]+\\d{3}(?!\\d)", "thousands set apart by an ordinary space"),
        rule("\\d[\\x{00A0}\\x{202F}]\\d+/\\d", "a mixed number not as the engine writes it"),
    };
    return list;
}

// What is wrong with one French text, or nothing.
QStringList faultsIn(const QString &text)
{
    QStringList faults;
    for (const Rule &rule : rules()) {
        for (auto match = rule.pattern.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            faults << QString::fromUtf8(rule.fault) + ": \""
                    + text.mid(qMax(0, m.capturedStart() - 25), m.capturedLength() + 50) + u'"';
        }
    }
    return faults;
}

QString readAll(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(fileName));
    return QString::fromUtf8(file.readAll());
}

QString decodeEntities(QString text)
{
    return text.replace("&nbsp;", QChar(0x00A0))
        .replace("&#160;", QChar(0x00A0))
        .replace("&#x202f;", QChar(0x202F), Qt::CaseInsensitive)
        .replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&amp;", "&");
}

// The French a reader sees in a help file: its text and its pictures' alternative texts, without
// the style sheet, the topic markers and the code (what the user types, left as it is).
QStringList helpTexts(const QString &html, QStringList &code)
{
    static const QRegularExpression skipped(QStringLiteral("<head>.*?</head>|<!--.*?-->"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression codeElement(
        QStringLiteral("<code>(.*?)</code>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression alt(QStringLiteral("\\balt=\"([^\"]*)\""));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.remove(skipped);
    for (auto match = codeElement.globalMatch(text); match.hasNext();)
        code << decodeEntities(match.next().captured(1));
    text.replace(codeElement, QStringLiteral("CODE"));
    QStringList texts;
    for (auto match = alt.globalMatch(text); match.hasNext();)
        texts << decodeEntities(match.next().captured(1));
    texts << decodeEntities(text.remove(tag));
    return texts;
}

// The texts of the elements of an XML file that `wanted` picks, child elements' texts included.
QStringList xmlTexts(const QString &fileName, bool (*wanted)(const QXmlStreamReader &))
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(fileName));
    QXmlStreamReader xml(&file);
    QStringList texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && wanted(xml))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}

// A .ts file's translations.
bool isTranslation(const QXmlStreamReader &xml) { return xml.name() == u"translation"; }

// The French elements of the AppStream data.
bool isFrench(const QXmlStreamReader &xml) { return xml.attributes().value("xml:lang") == u"fr"; }

// The French texts of the desktop entry (the keywords are a list, with ";" between them).
QStringList desktopTexts(const QString &fileName)
{
    static const QRegularExpression french(
        QStringLiteral("^(?:Name|GenericName|Comment)\\[fr\\]=(.*)$"),
        QRegularExpression::MultilineOption);
    QStringList texts;
    for (auto match = french.globalMatch(readAll(fileName)); match.hasNext();)
        texts << match.next().captured(1);
    return texts;
}

} // namespace

class FrenchTypographyTest : public QObject
{
    Q_OBJECT

private slots:
    void rulesTellFrenchSpacingFromFaults_data();
    void rulesTellFrenchSpacingFromFaults();
    void frenchTextsAreSpacedTheFrenchWay_data();
    void frenchTextsAreSpacedTheFrenchWay();
};

void FrenchTypographyTest::rulesTellFrenchSpacingFromFaults_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    const QString nbsp(QChar(0x00A0));
    const QString narrow(QChar(0x202F));
    QTest::newRow("colon after an ordinary space") << "acheter : la longueur" << false;
    QTest::newRow("colon right after the word") << "acheter: la longueur" << false;
    QTest::newRow("colon after a line break") << "acheter\n: la longueur" << false;
    QTest::newRow("colon after U+00A0") << "acheter" + nbsp + ": la longueur" << true;
    QTest::newRow("semicolon after U+202F") << "tapé" + narrow + "; les autres" << true;
    QTest::newRow("question mark after an ordinary space") << "Pourquoi ?" << false;
    QTest::newRow("exclamation mark after U+202F") << "Voilà" + narrow + "!" << true;
    QTest::newRow("guillemets with ordinary spaces") << "le fichier « %1 » manque" << false;
    QTest::newRow("guillemets with U+00A0")
        << "le fichier «" + nbsp + "%1" + nbsp + "» manque" << true;
    QTest::newRow("thousands with ordinary spaces") << "21 474 836,48 mètres" << false;
    QTest::newRow("thousands with U+202F")
        << "21" + narrow + "474" + narrow + "836,48 mètres" << true;
    QTest::newRow("the engine's mixed number") << "2 3/4 yards, 39 3/8 pouces, 251,5" << true;
    QTest::newRow("a mixed number with U+00A0") << "2" + nbsp + "3/4 yards" << false;
    QTest::newRow("numbers in a row") << "2 3/4, 99, 2,6 et 251,5 à droite" << true;
}

void FrenchTypographyTest::rulesTellFrenchSpacingFromFaults()
{
    QFETCH(QString, text);
    QFETCH(bool, right);
    QCOMPARE(faultsIn(text).isEmpty(), right);
}

void FrenchTypographyTest::frenchTextsAreSpacedTheFrenchWay_data()
{
    QTest::addColumn<QString>("fileName");
    for (const QString &fileName : QCoreApplication::arguments().mid(1))
        QTest::newRow(qPrintable(QFileInfo(fileName).fileName())) << fileName;
}

void FrenchTypographyTest::frenchTextsAreSpacedTheFrenchWay()
{
    QFETCH(QString, fileName);
    QStringList texts;
    QStringList code;
    if (fileName.endsWith(".ts"))
        texts = xmlTexts(fileName, isTranslation);
    else if (fileName.endsWith(".hlp"))
        texts = helpTexts(readAll(fileName), code);
    else if (fileName.endsWith(".desktop"))
        texts = desktopTexts(fileName);
    else
        texts = xmlTexts(fileName, isFrench);
    QVERIFY2(!texts.isEmpty(), "no French text found");

    QStringList faults;
    for (const QString &text : texts)
        faults << faultsIn(text);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    // What the user types stays as it is typed.
    for (const QString &typed : code) {
        QVERIFY2(
            !typed.contains(QChar(0x00A0)) && !typed.contains(QChar(0x202F)), qPrintable(typed));
    }
}

// The files to check are the arguments, after Qt Test's own.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    FrenchTypographyTest test;
    return QTest::qExec(&test, QStringList { app.arguments().front() });
}

#include "french_typography_test.moc"
