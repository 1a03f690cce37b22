/*
 * Keeps one help file name and passes each help command, together with that name, to the engine
 * given at construction.
 */
#include "application_help.h"

#include "help_file_name.h"

#include <utility>

ApplicationHelp::ApplicationHelp(Engine engine)
    : engine(std::move(engine))
{
}

void ApplicationHelp::setHelpFile(const QString &fileName) { this->fileName = fileName; }

const QString &ApplicationHelp::helpFile() const { return fileName; }

void ApplicationHelp::setProgramHelpFile() { setHelpFile(programHelpFileName()); }

void ApplicationHelp::helpCommand(QWidget *window, unsigned command, quintptr data)
{
    // Calling an empty std::function throws, so a missing engine ends the request here.
    if (fileName.isEmpty() || !engine)
        return;
    engine(window, fileName, command, data);
}
