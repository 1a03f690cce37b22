#include "help_window.h"

#include "help_file.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>
#include <QtMath>

namespace {

QString errorPage(const QString &message)
{
    return QStringLiteral("<h3>%1</h3><p>%2</p>")
        .arg(HelpWindow::tr("Help is not available"), message.toHtmlEscaped());
}

// The title and page of a topic, or of what keeps it from being shown.
std::pair<QString, QString> topicPage(const QString &fileName, const QString &key)
{
    const HelpDocument document = readHelpFile(fileName);
    if (!document.error.isEmpty())
        return { HelpWindow::tr("Help"), errorPage(document.error) };
    if (const auto topic = document.topics.constFind(key); topic != document.topics.cend())
        return { topic->title.isEmpty() ? HelpWindow::tr("Help") : topic->title, topic->html };
    const QString name = QFileInfo(fileName).absoluteFilePath();
    return { HelpWindow::tr("Help"),
        errorPage(key == contentsTopicKey
                ? HelpWindow::tr("The help file \"%1\" has no contents page.").arg(name)
                : HelpWindow::tr("The help file \"%1\" has no topic for help context %2.")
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

// A picture of the help file at its own size in logical pixels, read from its double-size file
// ("name@2x.png") where the screen has more than one device pixel to a logical pixel and that
// file exists, else from the file itself.
struct Picture
{
    QImage pixels;
    QSize size;
};

Picture readPicture(const QDir &folder, const QString &name, qreal devicePixelRatio)
{
    const QImage plain(folder.filePath(name));
    if (devicePixelRatio > 1) {
        const QFileInfo file(name);
        const QString doubleName = file.completeBaseName() + "@2x." + file.suffix();
        const QImage doubled(folder.filePath(file.path() + '/' + doubleName));
        if (!doubled.isNull())
            return { doubled, plain.isNull() ? doubled.size() / 2 : plain.size() };
    }
    return { plain, plain.size() };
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

    auto *toolBar = addToolBar(tr("Navigation"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    toolBar->toggleViewAction()->setEnabled(false);
    backAction = addNavigation(toolBar, tr("Back"),
        { QKeySequence(Qt::ALT | Qt::Key_Left), QKeySequence(Qt::Key_Backspace) });
    forwardAction = addNavigation(toolBar, tr("Forward"), { Qt::ALT | Qt::Key_Right });
    QAction *contents = addNavigation(toolBar, tr("Contents"), {});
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
    page->viewport()->installEventFilter(this);
    // The vertical scroll bar comes and goes with the page's layout and narrows the page without
    // a resize event; the pictures are fitted again once the layout is done.
    connect(page->verticalScrollBar(), &QScrollBar::rangeChanged, this, &HelpWindow::fitPictures,
        Qt::QueuedConnection);
    updateActions();
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == page->viewport() && event->type() == QEvent::Resize)
        fitPictures();
    return QMainWindow::eventFilter(watched, event);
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
    pictureFolder = QFileInfo(step.fileName).absolutePath();
    page->setHtml(html);
    fitPictures();
    page->verticalScrollBar()->setValue(step.scrollPosition);
    setWindowTitle(title);
    // A screen reader names the page by its topic; a text browser has no name of its own.
    page->setAccessibleName(title);
}

void HelpWindow::updateActions()
{
    backAction->setEnabled(current > 0);
    forwardAction->setEnabled(current + 1 < history.size());
}

// Pictures keep their own size where the page has room and are scaled down with the window where
// it has not, so none makes the page scroll sideways. Each is drawn from a copy made smoothly for
// the device pixels it covers, so it is drawn pixel for pixel: sharp on any screen.
void HelpWindow::fitPictures()
{
    QTextDocument *document = page->document();
    const qreal ratio = page->devicePixelRatioF();
    const int room = page->viewport()->width() - 2 * qCeil(document->documentMargin());
    if (room <= 0)
        return;
    QList<std::pair<QTextFragment, QTextImageFormat>> pictures;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().isImageFormat())
                pictures.append(
                    { fragment.fragment(), fragment.fragment().charFormat().toImageFormat() });
        }
    }
    for (auto &[fragment, format] : pictures) {
        const Picture picture = readPicture(QDir(pictureFolder), format.name(), ratio);
        if (picture.pixels.isNull())
            continue;
        const QSize size = picture.size.width() > room
            ? picture.size.scaled(room, picture.size.height(), Qt::KeepAspectRatio)
            : picture.size;
        if (qRound(format.width()) == size.width() && qRound(format.height()) == size.height())
            continue;
        // Colour-mapped pictures (the help's are) are scaled as true colour: Qt's smooth scaling
        // of colour-mapped images crashed in its worker threads.
        QImage drawn = picture.pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (drawn.size() != size * ratio)
            drawn = drawn.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        drawn.setDevicePixelRatio(ratio);
        document->addResource(QTextDocument::ImageResource, QUrl(format.name()), drawn);
        format.setWidth(size.width());
        format.setHeight(size.height());
        QTextCursor cursor(document);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(format);
    }
}
