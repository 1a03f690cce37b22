#pragma once

#include <QtGlobal>

class QWidget;

// The help commands the window sends. The numbers are this header's own, shared by the window and
// whatever help engine the program plugs in; nothing outside the program sees them. The data of
// HelpContext is the context number of the topic; the other two take 0.
enum HelpCommand : unsigned {
    HelpContext = 1,
    HelpQuit = 2,
    HelpContents = 3,
};

// The application's help, as the converter window uses it. The program plugs in its own; the
// window knows nothing of help files or viewers, and without one it asks for no help.
class HelpRequests
{
public:
    virtual ~HelpRequests() = default;

    // Stores the running program's help file as the application's help file.
    virtual void setProgramHelpFile() = 0;
    // Hands a request to the help engine, unless no help file is set.
    virtual void helpCommand(QWidget *window, unsigned command, quintptr data) = 0;
};
