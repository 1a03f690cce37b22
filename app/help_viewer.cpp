#include "help_viewer.h"

#include "help_file.h"
#include <window/help_requests.h>

#include <QFileInfo>
#include <QScreen>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

namespace {

QString errorPage(const QString &message)
{
    return QStringLiteral("<h3>Help is not available</h3><p>%1</p>").arg(message.toHtmlEscaped());
}

} // namespace

HelpViewer::HelpViewer() = default;

HelpViewer::~HelpViewer() = default;

bool HelpViewer::request(
    QWidget *window, const QString &fileName, unsigned command, quintptr data) noexcept
{
    try {
        switch (command) {
        case HelpContents:
            requester = window;
            showTopic(fileName, contentsTopicKey);
            return true;
        case HelpContext:
            requester = window;
            showTopic(fileName, contextTopicKey(data));
            return true;
        case HelpQuit:
            browser.reset();
            return true;
        default:
            return false;
        }
    } catch (...) {
        // Help is a convenience: whatever fails here must not disturb the converter.
        return false;
    }
}

QTextBrowser *HelpViewer::helpWindow() const { return browser.get(); }

void HelpViewer::showTopic(const QString &fileName, const QString &key)
{
    makeWindow();
    shownFile = fileName;
    const HelpDocument document = readHelpFile(fileName);
    QString title = QStringLiteral("Help");
    QString html;
    if (!document.error.isEmpty()) {
        html = errorPage(document.error);
    } else if (const auto topic = document.topics.constFind(key); topic != document.topics.cend()) {
        if (!topic->title.isEmpty())
            title = topic->title;
        html = topic->html;
    } else {
        const QString name = u'"' + QFileInfo(fileName).absoluteFilePath() + u'"';
        html = errorPage(key == contentsTopicKey
                ? QStringLiteral("The help file %1 has no contents page.").arg(name)
                : QStringLiteral("The help file %1 has no topic for help context %2.")
                      .arg(name, key));
    }
    // Images of the help file lie beside it.
    browser->setSearchPaths({ QFileInfo(fileName).absolutePath() });
    browser->setHtml(html);
    browser->setWindowTitle(title);

    if (browser->isHidden()) {
        placeBeside(requester);
        browser->show();
    }
    browser->setWindowState(browser->windowState() & ~Qt::WindowMinimized);
    browser->raise();
    browser->activateWindow();
}

void HelpViewer::followLink(const QUrl &link)
{
    // Links between topics are "#1000" or "#contents"; the help file links nowhere else.
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment())
        showTopic(shownFile, link.fragment());
}

void HelpViewer::makeWindow()
{
    if (browser)
        return;
    // No parent: the help window lives apart from the converter window until quit.
    browser = std::make_unique<QTextBrowser>();
    browser->setObjectName(QStringLiteral("HelpWindow"));
    browser->setOpenLinks(false);
    browser->document()->setDocumentMargin(10);
    browser->resize(520, 560);
    QObject::connect(browser.get(), &QTextBrowser::anchorClicked, browser.get(),
        [this](const QUrl &link) { followLink(link); });
}

void HelpViewer::placeBeside(QWidget *window)
{
    // Beside the converter window when the screen has room, so both stay in view; otherwise the
    // window manager decides.
    if (!window || !window->screen())
        return;
    const QRect available = window->screen()->availableGeometry();
    const QRect beside(window->frameGeometry().topRight() + QPoint(8, 0), browser->size());
    if (available.contains(beside))
        browser->move(beside.topLeft());
}
