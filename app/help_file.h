#pragma once

#include <QHash>
#include <QString>

// A help file as the window's help viewer shows it, read by the one reader of help files
// (app/help_reader/help_topics.h, which says how a file is cut into topics). Topics link to one
// another as "#1000" and "#contents"; images are found beside the help file.

struct HelpTopic
{
    QString title;
    QString html; // the shared head followed by the topic's own text
};

struct HelpDocument
{
    // Empty when the file was read; otherwise what went wrong, in plain words naming the file.
    QString error;
    // By key: "contents" or the context number in decimal ("1000").
    QHash<QString, HelpTopic> topics;
};

HelpDocument readHelpFile(const QString &fileName);

// The key of the topic for a help context number.
QString contextTopicKey(quintptr contextNumber);

inline const QString contentsTopicKey = QStringLiteral("contents");
