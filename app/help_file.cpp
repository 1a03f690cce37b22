/*
 * Turns one HTML text with marker lines into a table of topics. readHelpFile gets the whole text
 * from readText, finds the markers with one regular expression and cuts the text between them,
 * putting the shared head before each piece. Failure travels in the document's error string, and
 * contextTopicKey gives numeric keys the same spelling for storing and for lookup.
 */
#include "help_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The file's full name; the messages put it in quotation marks of their language.
QString fullName(const QString &fileName) { return QFileInfo(fileName).absoluteFilePath(); }

// Reads the whole file as UTF-8, or says why it cannot.
QString readText(const QString &fileName, QString &error)
{
    const QFileInfo info(fileName);
    if (!info.exists()) {
        error = QCoreApplication::translate(
            "HelpFile", "The help file \"%1\" was not found. It should lie beside the program.")
                    .arg(fullName(fileName));
        return {};
    }
    if (info.isDir()) {
        error =
            QCoreApplication::translate("HelpFile", "The help file \"%1\" is a folder, not a file.")
                .arg(fullName(fileName));
        return {};
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error =
            QCoreApplication::translate("HelpFile", "The help file \"%1\" could not be read (%2).")
                .arg(fullName(fileName), file.errorString());
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString contextTopicKey(quintptr contextNumber) { return QString::number(contextNumber); }

HelpDocument readHelpFile(const QString &fileName)
{
    HelpDocument document;
    const QString text = readText(fileName, document.error);
    if (!document.error.isEmpty())
        return document;

    // The title is matched lazily, but the pattern must still reach the line's end, so a marker
    // with other text after it on its line stays part of the topic.
    static const QRegularExpression marker(
        QStringLiteral(
            R"(^[ \t]*<!--[ \t]*topic[ \t]+(contents|\d+)[ \t]*(?::(.*?))?-->[ \t]*\r?$)"),
        QRegularExpression::MultilineOption);

    // Each topic runs from the end of its marker line to the start of the next marker.
    qsizetype headEnd = -1;
    QString key;
    HelpTopic topic;
    qsizetype topicStart = 0;
    auto finishTopic = [&](qsizetype end) {
        // No key is set yet when the first marker is met, so that call stores nothing. A repeated
        // key replaces the earlier topic.
        if (key.isEmpty())
            return;
        topic.html = text.left(headEnd) + text.mid(topicStart, end - topicStart);
        document.topics.insert(key, topic);
    };
    for (auto match = marker.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (headEnd < 0)
            headEnd = m.capturedStart();
        finishTopic(m.capturedStart());
        // Numbers are keyed by value, so "01000" is context 1000.
        const QString number = m.captured(1);
        key = number == contentsTopicKey ? number : contextTopicKey(number.toULongLong());
        topic.title = m.captured(2).trimmed();
        // The match stops before the newline, hence the 1. In "head\n<!-- topic 1 -->\nA\n" the
        // marker spans 5 to 21, so the topic starts at 22 and its html is "head\n" plus "A\n".
        topicStart = m.capturedEnd() + 1;
    }
    finishTopic(text.size());

    // An empty file ends here too, since readText reports no error for it.
    if (document.topics.isEmpty())
        document.error =
            QCoreApplication::translate("HelpFile", "The help file \"%1\" contains no help topics.")
                .arg(fullName(fileName));
    return document;
}
