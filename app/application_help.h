#pragma once

#include <window/help_requests.h>

#include <QString>

#include <functional>

// The application's help: the help file name, stored once at start-up, and the one operation that
// hands a request to the help engine. Requests are fire and forget: nothing is checked beforehand
// (not even that the file exists) and the engine's answer is not looked at; the engine reports any
// trouble with the file itself.
class ApplicationHelp : public HelpRequests
{
public:
    // The engine gets the requesting window, the file name, the command and its data.
    using Engine = std::function<bool(
        QWidget *window, const QString &fileName, unsigned command, quintptr data)>;

    explicit ApplicationHelp(Engine engine);

    void setHelpFile(const QString &fileName);
    const QString &helpFile() const;

    // The help file of the running program: its own file name with ".hlp", in the user's language
    // where there is a file for it (programHelpFileName).
    void setProgramHelpFile() override;
    // Does nothing while the help file name is empty.
    void helpCommand(QWidget *window, unsigned command, quintptr data) override;

private:
    Engine engine;
    QString fileName;
};
