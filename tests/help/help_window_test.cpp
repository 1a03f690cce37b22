#include "help_test_support.h"
#include <app/application_help.h>
#include <app/help_file_name.h>
#include <app/help_viewer.h>
#include <app/help_window.h>

#include <app/help_file.h>

#include <window/error_display.h>
#include <window/tform1.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <support/window_activation.h>

#include <memory>
#include <vector>

// The converter window's help requests, as they reach the help engine through the application's
// help operation.
class HelpWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void creationStoresTheProgramHelpFile();
    void requestsReachTheEngine_data();
    void requestsReachTheEngine();
    void missingHelpFileLeavesTheConverterWorking();
    void realHelpFileFromTheWindow();
    void helpOpensBesideTheConverter();
    void roundedUpExamplesAreWhatTheWindowShows();
    void messageExamplesAreWhatTheWindowSays();
    void escClosesOnlyTheHelpWindow();
    void pictureFitsTheHelpWindow_data();
    void pictureFitsTheHelpWindow();

private:
    void showForm(HelpRequests *applicationHelp);
    void useRealViewer();

    std::vector<Request> requests;
    std::unique_ptr<HelpViewer> viewer;
    std::unique_ptr<ApplicationHelp> help;
    std::unique_ptr<TForm1> form;
};

void HelpWindowTest::initTestCase()
{
    QApplication::setApplicationDisplayName(QStringLiteral("Pellowind"));
}

void HelpWindowTest::init()
{
    requests.clear();
    help = std::make_unique<ApplicationHelp>(
        [this](QWidget *window, const QString &fileName, unsigned command, quintptr data) {
            requests.push_back({ window, fileName, command, data });
            return true;
        });
    showForm(help.get());
}

void HelpWindowTest::showForm(HelpRequests *applicationHelp)
{
    form = std::make_unique<TForm1>(nullptr, applicationHelp);
    form->show();
    QVERIFY(activateAndWait(form.get()));
}

// A fresh window with the application's help wired as the program wires it: requests go to the
// real viewer.
void HelpWindowTest::useRealViewer()
{
    form.reset();
    viewer = std::make_unique<HelpViewer>();
    help = std::make_unique<ApplicationHelp>(
        [this](QWidget *window, const QString &fileName, unsigned command, quintptr data) {
            return viewer->request(window, fileName, command, data);
        });
    showForm(help.get());
}

void HelpWindowTest::cleanup()
{
    form.reset();
    help.reset();
    viewer.reset();
}

void HelpWindowTest::creationStoresTheProgramHelpFile()
{
    QCOMPARE(help->helpFile(), programHelpFileName());
    QVERIFY(help->helpFile().endsWith(QStringLiteral("/help_window_test.hlp")));
    QCOMPARE(form->windowTitle(), QStringLiteral("Pellowind"));
    // Creating the window asks for no help.
    QCOMPARE(requests.size(), std::size_t(0));
}

void HelpWindowTest::requestsReachTheEngine_data()
{
    QTest::addColumn<QString>("focus"); // the control that has the focus, or "" to leave it
    QTest::addColumn<QString>("action");
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<quintptr>("data");

    const auto row = [](const char *name, const char *focus, const char *action, unsigned command,
                         quintptr data) {
        QTest::newRow(name) << QString::fromLatin1(focus) << QString::fromLatin1(action) << command
                            << data;
    };
    row("Help button", "", "click HelpBtn", HelpContents, 0);
    row("Enter on the Help button", "HelpBtn", "Enter", HelpContents, 0);
    row("F1 in an entry box", "FromMetres", "F1", HelpContext, 1000);
    row("F1 in a read-only box", "Roundedcm", "F1", HelpContext, 1000);
    row("F1 on a button", "ClearBtn", "F1", HelpContext, 1000);
    row("closing by Done", "", "click OKBtn", HelpQuit, 0);
    row("closing by Esc", "FromInches", "Esc", HelpQuit, 0);
    row("closing by the close box", "", "close", HelpQuit, 0);
}

void HelpWindowTest::requestsReachTheEngine()
{
    QFETCH(QString, focus);
    QFETCH(QString, action);
    QFETCH(unsigned, command);
    QFETCH(quintptr, data);

    if (!focus.isEmpty()) {
        auto *control = form->findChild<QWidget *>(focus);
        QVERIFY(control);
        control->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control);
    }
    if (action.startsWith(QStringLiteral("click "))) {
        auto *button = form->findChild<QPushButton *>(action.mid(6));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (action == QStringLiteral("Enter")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else if (action == QStringLiteral("F1")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    } else if (action == QStringLiteral("Esc")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        QVERIFY(form->close());
    }

    QCOMPARE(requests.size(), std::size_t(1));
    QCOMPARE(requests[0].window, form.get());
    QCOMPARE(requests[0].fileName, programHelpFileName());
    QCOMPARE(requests[0].command, command);
    QCOMPARE(requests[0].data, data);
}

void HelpWindowTest::missingHelpFileLeavesTheConverterWorking()
{
    // The real engine, with the test program's own help file, which does not exist.
    useRealViewer();
    QVERIFY(!QFileInfo::exists(help->helpFile()));

    auto *fromYards = form->findChild<QLineEdit *>(QStringLiteral("FromYards"));
    QTest::keyClick(fromYards, Qt::Key_F1);
    HelpWindow *helpWindow = viewer->helpWindow();
    QVERIFY(helpWindow && helpWindow->isVisible());
    QVERIFY(helpWindow->toPlainText().contains(u'"' + help->helpFile() + u'"'));
    QVERIFY(helpWindow->toPlainText().contains(QStringLiteral("was not found")));
    QVERIFY(!messageBoxShown());

    // Back in the converter, it converts as before.
    QVERIFY(activateAndWait(form.get()));
    QTRY_COMPARE(QApplication::focusWidget(), fromYards);
    QTest::keyClicks(fromYards, QStringLiteral("2 3/4"));
    QTest::keyClick(fromYards, Qt::Key_Return);
    QCOMPARE(
        form->findChild<QLineEdit *>(QStringLiteral("FromInches"))->text(), QStringLiteral("99"));
    QCOMPARE(form->findChild<QLineEdit *>(QStringLiteral("RoundedMetres"))->text(),
        QStringLiteral("2.6"));
    QVERIFY(!messageBoxShown());

    QVERIFY(form->close());
    QCOMPARE(viewer->helpWindow(), nullptr);
}

void HelpWindowTest::realHelpFileFromTheWindow()
{
    useRealViewer();
    help->setHelpFile(QStringLiteral(PELLOWIND_HELP_FILE));

    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("HelpBtn")), Qt::LeftButton);
    QPointer<HelpWindow> helpWindow = viewer->helpWindow();
    QVERIFY(helpWindow && helpWindow->isVisible());
    QCOMPARE(helpWindow->windowTitle(), QStringLiteral("Help contents"));

    QVERIFY(activateAndWait(form.get()));
    QTest::keyClick(form->findChild<QWidget *>(QStringLiteral("RoundedYards")), Qt::Key_F1);
    QCOMPARE(viewer->helpWindow(), helpWindow.data());
    QCOMPARE(helpWindow->windowTitle(), QStringLiteral("The converter window"));

    QVERIFY(form->close());
    QVERIFY(!helpWindow);
}

namespace {

QString helpTopic(const QString &key)
{
    const HelpDocument document = readHelpFile(QStringLiteral(PELLOWIND_HELP_FILE));
    return document.topics.value(key).html;
}

// Types `text` into an entry box in place of what it held, and presses Enter.
void enter(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

// Each row of the help's table of examples, typed into the window, gives the rounded-up values
// the table shows.
void HelpWindowTest::roundedUpExamplesAreWhatTheWindowShows()
{
    static const QRegularExpression row(QStringLiteral(
        R"re(<tr><td>([^<]*) (yards|metres?|centimetres)</td><td>([^<]*)</td><td>([^<]*)</td>)re"
        R"re(<td>([^<]*)</td><td>([^<]*)</td></tr>)re"));
    const QString topic = helpTopic(QStringLiteral("1200"));
    int rows = 0;
    for (auto match = row.globalMatch(topic); match.hasNext(); ++rows) {
        const QRegularExpressionMatch example = match.next();
        const QString unit = example.captured(2);
        const char *boxName = unit == "yards" ? "FromYards"
            : unit.startsWith("metre")        ? "FromMetres"
                                              : "FromCentimetres";
        enter(form->findChild<QLineEdit *>(boxName), example.captured(1));
        QStringList shown;
        for (const char *name : { "RoundedYards", "RoundedInches", "RoundedMetres", "Roundedcm" })
            shown << form->findChild<QLineEdit *>(name)->text().trimmed();
        QCOMPARE(shown,
            QStringList({ example.captured(3), example.captured(4), example.captured(5),
                example.captured(6) }));
    }
    QCOMPARE(rows, 3);
}

// Each message the help explains with an example comes from that example, and, as it says,
// changes no box.
void HelpWindowTest::messageExamplesAreWhatTheWindowSays()
{
    QStringList shown;
    const ErrorDisplay previous = setErrorDisplay([&shown](const QString &text) { shown << text; });
    static const QRegularExpression entry(
        QStringLiteral(R"re(<tr><th>([^<]*)</th>\s*<td>[^<]*<code>([^<]*)</code>)re"));
    const QString topic = helpTopic(QStringLiteral("1400"));
    auto *yards = form->findChild<QLineEdit *>(QStringLiteral("FromYards"));
    int examples = 0;
    for (auto match = entry.globalMatch(topic); match.hasNext(); ++examples) {
        const QRegularExpressionMatch example = match.next();
        enter(yards, QStringLiteral("2 3/4"));
        QStringList before;
        for (QLineEdit *box : form->findChildren<QLineEdit *>())
            before << box->text();
        shown.clear();
        enter(yards, example.captured(2));
        QCOMPARE(shown, QStringList({ example.captured(1) }));
        yards->setText(QStringLiteral("2 3/4"));
        QStringList after;
        for (QLineEdit *box : form->findChildren<QLineEdit *>())
            after << box->text();
        QCOMPARE(after, before);
    }
    setErrorDisplay(previous);
    QCOMPARE(examples, 2);
}

// The converter in the top left corner of the 800 x 600 screen leaves no room at the side, but
// enough below for a shorter help window.
void HelpWindowTest::helpOpensBesideTheConverter()
{
    useRealViewer();
    help->setHelpFile(QStringLiteral(PELLOWIND_HELP_FILE));
    form->move(0, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    HelpWindow *helpWindow = viewer->helpWindow();
    QVERIFY(helpWindow && helpWindow->isVisible());
    const QRect available = form->screen()->availableGeometry();
    // On Wayland the compositor chooses the place; the program asks for the full size when the
    // screen has room for it (help_wayland_test.sh looks at where the help window goes).
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        QVERIFY(available.width() >= 600 && available.height() >= 640);
        QCOMPARE(helpWindow->size(), HelpWindow::preferredSize);
        return;
    }
    QVERIFY(available.contains(helpWindow->frameGeometry()));
    QVERIFY2(!helpWindow->frameGeometry().intersects(form->frameGeometry()),
        qPrintable(QStringLiteral("help %1,%2 %3x%4")
                       .arg(helpWindow->x())
                       .arg(helpWindow->y())
                       .arg(helpWindow->width())
                       .arg(helpWindow->height())));
    QVERIFY(helpWindow->y() > form->frameGeometry().bottom());
}

void HelpWindowTest::escClosesOnlyTheHelpWindow()
{
    useRealViewer();
    help->setHelpFile(QStringLiteral(PELLOWIND_HELP_FILE));
    QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("HelpBtn")), Qt::LeftButton);
    HelpWindow *helpWindow = viewer->helpWindow();
    QVERIFY(waitUntilActive(helpWindow));
    QTest::keyClick(helpWindow->browser(), Qt::Key_Escape);
    QVERIFY(!helpWindow->isVisible());
    QVERIFY(form->isVisible());

    // F1 brings it back, on the window's topic.
    QVERIFY(activateAndWait(form.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(viewer->helpWindow(), helpWindow);
    QVERIFY(helpWindow->isVisible());
    QCOMPARE(helpWindow->windowTitle(), QStringLiteral("The converter window"));
}

void HelpWindowTest::pictureFitsTheHelpWindow_data()
{
    QTest::addColumn<int>("width");
    // The help window's client widths the placement rule gives beside the converter: the least,
    // one between, and the preferred width.
    QTest::newRow("readable 352") << 352;
    QTest::newRow("between 430") << 430;
    QTest::newRow("preferred 512") << 512;
}

// The picture of the converter topic is scaled down with the help window, never cut off or
// scrolled to, and drawn pixel for pixel from a copy made for the screen's pixels: at twice the
// scale (the _scale_2 run) from the double-size picture, so it stays sharp.
void HelpWindowTest::pictureFitsTheHelpWindow()
{
    QFETCH(int, width);
    HelpWindow window;
    window.resize(width, 552);
    window.showTopic(QStringLiteral(PELLOWIND_HELP_FILE), QStringLiteral("1000"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTextBrowser *page = window.browser();
    QTextDocument *document = page->document();

    QTextBlock block = document->begin();
    while (block.isValid() && !block.begin().fragment().charFormat().isImageFormat())
        block = block.next();
    QVERIFY(block.isValid());
    const QString name = block.begin().fragment().charFormat().toImageFormat().name();
    const QSize picture = QImage(QFileInfo(PELLOWIND_HELP_FILE).dir().filePath(name)).size();
    const auto shownSize = [&block] {
        const QTextImageFormat format = block.begin().fragment().charFormat().toImageFormat();
        return QSize(qRound(format.width()), qRound(format.height()));
    };
    // The page's layout, and with it the vertical scroll bar, settles after the window is shown.
    const auto fittedSize = [&] {
        const int room = page->viewport()->width() - 2 * int(document->documentMargin());
        return picture.width() <= room
            ? picture
            : picture.scaled(room, picture.height(), Qt::KeepAspectRatio);
    };
    QTRY_COMPARE(shownSize(), fittedSize());
    QCOMPARE(page->horizontalScrollBar()->maximum(), 0);
    const QSize shown = shownSize();

    const qreal ratio = page->devicePixelRatioF();
    const QImage drawnFrom =
        document->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>();
    QCOMPARE(drawnFrom.size(), shown * ratio);
    if (ratio == 2 && shown == picture) {
        const QImage doubled(
            QFileInfo(PELLOWIND_HELP_FILE).dir().filePath("pellowind-window@2x.png"));
        QCOMPARE(drawnFrom.convertToFormat(QImage::Format_RGB32),
            doubled.convertToFormat(QImage::Format_RGB32));
    }
    // What the page shows is that copy, pixel for pixel.
    const QRectF place = document->documentLayout()->blockBoundingRect(block);
    const QImage screen = page->viewport()->grab().toImage();
    const QRect devicePlace(
        QPoint(qRound(place.x() * ratio), qRound(place.y() * ratio)), shown * ratio);
    QCOMPARE(screen.copy(devicePlace).convertToFormat(QImage::Format_RGB32),
        drawnFrom.convertToFormat(QImage::Format_RGB32));
}

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
