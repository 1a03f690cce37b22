#include "help_viewer.h"

#include "help_file.h"
#include "help_placement.h"
#include "help_window.h"
#include <window/help_requests.h>

#include <QGuiApplication>
#include <QScreen>

namespace {

// The least the help window is shrunk to beside the converter: still some forty characters to a
// line and a dozen lines.
constexpr QSize readableSize { 360, 300 };

} // namespace

HelpViewer::HelpViewer() = default;

HelpViewer::~HelpViewer() = default;

bool HelpViewer::request(
    QWidget *requester, const QString &fileName, unsigned command, quintptr data) noexcept
{
    try {
        switch (command) {
        case HelpContents:
            showTopic(requester, fileName, contentsTopicKey);
            return true;
        case HelpContext:
            showTopic(requester, fileName, contextTopicKey(data));
            return true;
        case HelpQuit:
            window.reset();
            return true;
        default:
            return false;
        }
    } catch (...) {
        // Help is a convenience: whatever fails here must not disturb the converter.
        return false;
    }
}

HelpWindow *HelpViewer::helpWindow() const { return window.get(); }

void HelpViewer::showTopic(QWidget *requester, const QString &fileName, const QString &key)
{
    // No parent: the help window lives apart from the converter window until quit.
    if (!window)
        window = std::make_unique<HelpWindow>();
    window->showTopic(fileName, key);
    if (window->isHidden()) {
        placeBeside(requester);
        window->show();
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

// Placed before it is shown: a position set then reaches the window manager with the window's
// first map (as a program-specified position), which window managers honour, where a move after
// the map may be overruled.
void HelpViewer::placeBeside(QWidget *converter)
{
    if (!converter || !converter->screen())
        return;
    // The help window's frame is taken to be as wide as the converter's, which is already shown.
    const QSize frame = converter->frameGeometry().size() - converter->size();
    const QRect available = converter->screen()->availableGeometry();
    // A Wayland compositor places every window itself and tells no program where its windows are,
    // so only the size is ours to choose: the preferred one, within the screen.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window->resize(HelpWindow::preferredSize.boundedTo(available.size() - frame));
        return;
    }
    const QRect place = placeHelpWindow(available, converter->frameGeometry(),
        HelpWindow::preferredSize + frame, readableSize + frame);
    if (place.isNull())
        return;
    window->resize(place.size() - frame);
    window->move(place.topLeft());
}
