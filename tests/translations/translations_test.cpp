#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <vector>

namespace {

// Translations that are rightly the English word itself, by language, with the reason.
struct SameWord
{
    const char *language;
    const char *source;
};
const SameWord sameWords[] = {
    { "de", "Yards" }, // German sewists buy "Yards", the English plural
    { "de", "Navigation" }, // the German word is spelled the same
    { "fr", "Yards" }, // French has "yards" too
    { "fr", "(exact)" }, // "exact" is French
    { "fr", "Yards, exact" }, { "fr", "Navigation" }, // the French word is spelled the same
    { "nl", "(exact)" }, // "exact" is Dutch
    { "nl", "Help" }, // Dutch programs say "Help"
    { "nl", "Later" }, // "later" is Dutch
    // The page's error dialog button, as these languages' own buttons say it.
    { "de", "OK" }, { "fr", "OK" }, { "it", "OK" }, { "nl", "OK" },
    { "fr", "Point (2.75)" }, // "point" is the French word for the decimal point
};

bool mayStayEnglish(const QString &language, const QString &source)
{
    for (const SameWord &word : sameWords) {
        if (language == QLatin1String(word.language) && source == QLatin1String(word.source))
            return true;
    }
    return false;
}

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty for a finished one
};

std::vector<Message> readTs(const QString &fileName, QString &tsLanguage)
{
    std::vector<Message> messages;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(fileName));
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"TS") {
            tsLanguage = xml.attributes().value("language").toString();
        } else if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            Message message { context, {}, {}, {} };
            while (xml.readNextStartElement()) {
                if (xml.name() == u"source") {
                    message.source = xml.readElementText();
                } else if (xml.name() == u"translation") {
                    message.type = xml.attributes().value("type").toString();
                    message.translation = xml.readElementText();
                } else {
                    xml.skipCurrentElement();
                }
            }
            messages.push_back(message);
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(fileName), qPrintable(xml.errorString()));
    return messages;
}

// The places a text's arguments go ("%1", "%2"), sorted: a translation may move them, never drop
// or add one, or the box's name would go missing from the error message.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression argument(QStringLiteral("%[0-9]+"));
    QStringList found;
    for (auto match = argument.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    found.sort();
    return found;
}

} // namespace

// Each .ts source is finished: every text translated, in its own words, with its arguments.
class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
};

void TranslationsTest::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("fileName");
    for (const QString &fileName : QCoreApplication::arguments().mid(1))
        QTest::newRow(qPrintable(QFileInfo(fileName).fileName())) << fileName;
}

void TranslationsTest::everyTextIsTranslated()
{
    QFETCH(QString, fileName);
    QString tsLanguage;
    const std::vector<Message> messages = readTs(fileName, tsLanguage);
    QVERIFY(!messages.empty());
    // pellowind_de.ts holds German: lrelease and the program go by the file name, translators'
    // tools by the attribute.
    QCOMPARE("pellowind_" + tsLanguage + ".ts", QFileInfo(fileName).fileName());
    for (const Message &message : messages) {
        const QByteArray where = (message.context + ": " + message.source).toUtf8();
        QVERIFY2(message.type.isEmpty(), where + " is " + message.type.toUtf8());
        QVERIFY2(!message.translation.isEmpty(), where + " has no translation");
        QVERIFY2(
            message.translation != message.source || mayStayEnglish(tsLanguage, message.source),
            where + " is left in English");
        QVERIFY2(placeholders(message.translation) == placeholders(message.source),
            where + " -> " + message.translation.toUtf8());
    }
}

// The .ts files to check are the arguments, after Qt Test's own.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TranslationsTest test;
    return QTest::qExec(&test, QStringList { app.arguments().front() });
}

#include "translations_test.moc"
