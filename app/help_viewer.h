#pragma once

#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <memory>

class HelpWindow;
class QWidget;

// Our help engine. It takes the application's help requests (contents, context topic, quit) and
// shows the help file in a window of its own: not modal, not owned by the converter window, made
// only when first asked for, placed beside the converter when it opens, and destroyed by the quit
// request. Trouble with the file is shown in that window, naming the file; nothing leaves the
// engine as an error.
class HelpViewer
{
public:
    HelpViewer();
    ~HelpViewer();
    HelpViewer(const HelpViewer &) = delete;
    HelpViewer &operator=(const HelpViewer &) = delete;

    // Carries out one request; false for a command it does not know. The file is read afresh each
    // time, so an edited help file shows at once.
    bool request(
        QWidget *window, const QString &fileName, unsigned command, quintptr data) noexcept;

    // The help window, or null before the first request and after quit.
    HelpWindow *helpWindow() const;

private:
    void showTopic(QWidget *requester, const QString &fileName, const QString &key);
    void placeBeside(QWidget *converter);

    std::unique_ptr<HelpWindow> window;
};
