#pragma once

#include <QHash>
#include <QString>

// A help file is HTML in UTF-8, cut into topics by marker lines of their own:
//   <!-- topic contents: Pellowind Help -->        the contents page
//   <!-- topic 1000: The converter window -->      the topic of help context 1000
// The title after the colon is optional. Whatever stands before the first marker (a <style> block,
// say) is shared by every topic. Topics link to one another as "#1000" and "#contents"; images are
// found beside the help file.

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
