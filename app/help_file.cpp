/*
 * Loads a help file from disk into topics that can be looked up by key, or into one translated
 * message saying why there are none. The bytes are read, cut into topics by readHelpTopics, and
 * each topic's text gets the shared head in front. Nothing is kept between calls.
 */
#include "help_file.h"

#include <app/help_reader/help_topics.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// The file's full name; the messages put it in quotation marks of their language.
QString fullName(const QString &fileName) { return QFileInfo(fileName).absoluteFilePath(); }

// Reads the whole file, or says why it cannot.
QByteArray readText(const QString &fileName, QString &error)
{
    const QFileInfo info(fileName);
    // Existence and kind are tested before opening so that a missing file and a folder each get a
    // message of their own.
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
    return file.readAll();
}

} // namespace

// Must spell numbers as the reader's keys do, without leading zeros: 1000 gives "1000", 0 gives
// "0".
QString contextTopicKey(quintptr contextNumber) { return QString::number(contextNumber); }

HelpDocument readHelpFile(const QString &fileName)
{
    HelpDocument document;
    const QByteArray text = readText(fileName, document.error);
    // The message, not the text, tells failure: an empty file passes here and ends as "contains no
    // help topics".
    if (!document.error.isEmpty())
        return document;

    const HelpTopics help = readHelpTopics(std::string_view(text.constData(), text.size()));
    const QString head = QString::fromStdString(help.head);
    for (const HelpTopicText &topic : help.topics) {
        // insert replaces an earlier entry, so the last topic with a key wins.
        document.topics.insert(QString::fromStdString(topic.key),
            { QString::fromStdString(topic.title), head + QString::fromStdString(topic.text) });
    }
    if (document.topics.isEmpty())
        document.error =
            QCoreApplication::translate("HelpFile", "The help file \"%1\" contains no help topics.")
                .arg(fullName(fileName));
    return document;
}
