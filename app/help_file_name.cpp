#include "help_file_name.h"

#include <QCoreApplication>

QString helpFileNameFor(const QString &programFileName)
{
    const qsizetype nameStart = programFileName.lastIndexOf(u'/') + 1;
    const qsizetype dot = programFileName.lastIndexOf(u'.');
    // A leading dot marks a hidden file on this system, not an extension: ".pellowind" keeps its
    // whole name.
    const bool hasExtension = dot > nameStart;
    return (hasExtension ? programFileName.left(dot) : programFileName) + QStringLiteral(".hlp");
}

QString programHelpFileName()
{
    // Qt reads /proc/self/exe and resolves it, so a link to the program finds the help file
    // beside the real program.
    return helpFileNameFor(QCoreApplication::applicationFilePath());
}
