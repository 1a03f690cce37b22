#include "help_window.h"

#include "help_file.h"

#include <QAction>
#include <QFileInfo>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>

namespace {

QString errorPage(const QString &message)
{
    return QStringLiteral("<h3>Help is not available</h3><p>%1</p>").arg(message.toHtmlEscaped());
}

// The title and page of a topic, or of what keeps it from being shown.
std::pair<QString, QString> topicPage(const QString &fileName, const QString &key)
{
    const HelpDocument document = readHelpFile(fileName);
    if (!document.error.isEmpty())
        return { QStringLiteral("Help"), errorPage(document.error) };
    if (const auto topic = document.topics.constFind(key); topic != document.topics.cend())
        return { topic->title.isEmpty() ? QStringLiteral("Help") : topic->title, topic->html };
    const QString name = u'"' + QFileInfo(fileName).absoluteFilePath() + u'"';
    return { QStringLiteral("Help"),
        errorPage(key == contentsTopicKey
                ? QStringLiteral("The help file %1 has no contents page.").arg(name)
                : QStringLiteral("The help file %1 has no topic for help context %2.")
                      .arg(name, key)) };
}

QAction *addNavigation(QToolBar *toolBar, const QString &text, const QList<QKeySequence> &keys)
{
    QAction *action = toolBar->addAction(text);
    action->setShortcuts(keys);
    QStringList keyNames;
    for (const QKeySequence &key : keys)
        keyNames << key.toString(QKeySequence::NativeText);
    action->setToolTip(keyNames.isEmpty() ? text : text + " (" + keyNames.join(", ") + ')');
    return action;
}

} // namespace

HelpWindow::HelpWindow()
    : page(new QTextBrowser)
{
    setObjectName(QStringLiteral("HelpWindow"));
    page->setOpenLinks(false);
    page->document()->setDocumentMargin(10);
    setCentralWidget(page);
    resize(preferredSize);

    auto *toolBar = addToolBar(QStringLiteral("Navigation"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->toggleViewAction()->setEnabled(false);
    backAction = addNavigation(toolBar, QStringLiteral("Back"),
        { QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Backspace) });
    forwardAction = addNavigation(toolBar, QStringLiteral("Forward"), { Qt::ALT | Qt::Key_Right });
    QAction *contents = addNavigation(toolBar, QStringLiteral("Contents"), {});
    connect(backAction, &QAction::triggered, this, &HelpWindow::back);
    connect(forwardAction, &QAction::triggered, this, &HelpWindow::forward);
    connect(contents, &QAction::triggered, this, [this] {
        if (!history.empty())
            showTopic(history[current].fileName, contentsTopicKey);
    });
    // Esc closes this window only; the converter has a window and an Esc of its own.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(page, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
    updateActions();
}

void HelpWindow::showTopic(const QString &fileName, const QString &key)
{
    if (!history.empty()) {
        history[current].scrollPosition = page->verticalScrollBar()->value();
        history.resize(current + 1);
    }
    history.push_back({ fileName, key });
    go(history.size() - 1);
}

void HelpWindow::back()
{
    if (current > 0)
        go(current - 1);
}

void HelpWindow::forward()
{
    if (current + 1 < history.size())
        go(current + 1);
}

QString HelpWindow::toPlainText() const { return page->toPlainText(); }

void HelpWindow::followLink(const QUrl &link)
{
    // Links between topics are "#1000" or "#contents"; the help file links nowhere else.
    if (!history.empty() && link.isRelative() && link.path().isEmpty() && link.hasFragment())
        showTopic(history[current].fileName, link.fragment());
}

void HelpWindow::go(std::size_t step)
{
    if (step != current && current < history.size())
        history[current].scrollPosition = page->verticalScrollBar()->value();
    current = step;
    display(history[current]);
    updateActions();
}

void HelpWindow::display(const Step &step)
{
    const auto [title, html] = topicPage(step.fileName, step.key);
    // Images of the help file lie beside it.
    page->setSearchPaths({ QFileInfo(step.fileName).absolutePath() });
    page->setHtml(html);
    page->verticalScrollBar()->setValue(step.scrollPosition);
    setWindowTitle(title);
}

void HelpWindow::updateActions()
{
    backAction->setEnabled(current > 0);
    forwardAction->setEnabled(current + 1 < history.size());
}
