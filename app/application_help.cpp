#include "application_help.h"

#include <utility>

ApplicationHelp::ApplicationHelp(Engine engine)
    : engine(std::move(engine))
{
}

void ApplicationHelp::setHelpFile(const QString &fileName) { this->fileName = fileName; }

const QString &ApplicationHelp::helpFile() const { return fileName; }

void ApplicationHelp::helpCommand(QWidget *window, unsigned command, quintptr data) const
{
    if (fileName.isEmpty() || !engine)
        return;
    engine(window, fileName, command, data);
}
