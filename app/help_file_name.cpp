#include "help_file_name.h"

#include <window/user_language.h>

#include <QCoreApplication>
#include <QFileInfo>

QString helpFileNameFor(const QString &programFileName)
{
    const qsizetype nameStart = programFileName.lastIndexOf(u'/') + 1;
    const qsizetype dot = programFileName.lastIndexOf(u'.');
    // A leading dot marks a hidden file on this system, not an extension: ".pellowind" keeps its
    // whole name.
    const bool hasExtension = dot > nameStart;
    return (hasExtension ? programFileName.left(dot) : programFileName) + QStringLiteral(".hlp");
}

QString languageHelpFileName(const QString &englishFileName, const QString &language)
{
    if (language == QStringLiteral("en") || !englishFileName.endsWith(QStringLiteral(".hlp")))
        return englishFileName;
    QString fileName = englishFileName;
    fileName.insert(fileName.size() - 4, u'_' + language);
    return QFileInfo(fileName).isFile() ? fileName : englishFileName;
}

QString programHelpFileName()
{
    // Qt reads /proc/self/exe and resolves it, so a link to the program finds the help file
    // beside the real program.
    return languageHelpFileName(
        helpFileNameFor(QCoreApplication::applicationFilePath()), userLanguage());
}
