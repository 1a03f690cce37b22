#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class QWidget;

// The requests the window makes of the help engine, with the engine's command values. The data of
// HelpContext is the context number of the topic; the other two take 0.
enum HelpCommand : unsigned {
    HelpContext = 1,
    HelpQuit = 2,
    HelpContents = 3,
};

// The application's help: the help file name, stored once at start-up, and the one operation that
// hands a request to the help engine. Requests are fire and forget: nothing is checked beforehand
// (not even that the file exists) and the engine's answer is not looked at; the engine reports any
// trouble with the file itself.
class ApplicationHelp
{
public:
    // The engine gets the requesting window, the file name, the command and its data.
    using Engine = std::function<bool(
        QWidget *window, const QString &fileName, unsigned command, quintptr data)>;

    explicit ApplicationHelp(Engine engine);

    void setHelpFile(const QString &fileName);
    const QString &helpFile() const;

    // Does nothing while the help file name is empty.
    void helpCommand(QWidget *window, unsigned command, quintptr data) const;

private:
    Engine engine;
    QString fileName;
};
