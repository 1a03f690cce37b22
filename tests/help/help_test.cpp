/*
 * Tests help from the file name up to the window: which help file the program names, how that file
 * is cut into topics, and how a HelpViewer shows them. Requests go either to a recording function,
 * which shows what ApplicationHelp passes on, or straight to a HelpViewer, which shows the topic
 * or the trouble in a HelpWindow. init() writes a small sample file before each test, into a
 * temporary folder that lives as long as the test object. Two tests start this program again,
 * through a link or as a copy, so main() must answer the print argument before it runs tests.
 */
#include "help_test_support.h"
#include <app/application_help.h>
#include <app/help_file.h>
#include <app/help_file_name.h>
#include <app/help_viewer.h>
#include <app/help_window.h>
#include <window/user_language.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <support/window_activation.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Run with this argument, the test program prints its own help file name and exits, so a test can
// start it through a link.
const char printHelpFileName[] = "--print-help-file-name";

// The style line stands before the first marker and so belongs to no single topic. The odd details
// are there for the tests: a number with a leading zero, a line end of CR LF, a topic without a
// title, and a link to topic 77, which the file does not have.
const char sampleHelpFile[] = "<style>p { margin: 2px; }</style>\n"
                              "<!-- topic contents: Sample Contents -->\n"
                              "<p>Sample contents page</p>\n"
                              "<p><a href=\"#1000\">Window</a> <a href=\"#77\">Nowhere</a></p>\n"
                              "<!-- topic 01000 : Window topic -->\r\n"
                              "<p>Sample window topic</p>\r\n"
                              "<!-- topic 2000 -->\n"
                              "<p>Untitled topic</p>\n";

// Replaces a file that is already there. A short write counts as a failure, and so does an error,
// as write() then returns -1. The file is not opened in text mode, so the CR LF in the sample
// reaches the disk unchanged.
bool writeFile(const QString &fileName, const QByteArray &text)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// A picture's name with something added before its extension: the language's code of a
// language's picture ("pellowind-window_de.png"), "@2x" for twice the scale.
QString pictureName(const QString &picture, const QString &addition)
{
    const QFileInfo file(picture);
    return file.completeBaseName() + addition + u'.' + file.suffix();
}

// The alternative texts of a topic's pictures, each on one line.
QStringList alternativeTexts(const HelpTopic &topic)
{
    // The negated classes also match line breaks, so a tag or an alternative text may run over
    // several lines; simplified() then turns each run of white space into one space, so that
    // captions can be searched for as plain text.
    static const QRegularExpression alt(QStringLiteral("<img[^>]*\\balt=\"([^\"]*)\""));
    QStringList texts;
    for (auto match = alt.globalMatch(topic.html); match.hasNext();)
        texts << match.next().captured(1).simplified();
    return texts;
}

// The window's buttons by their captions' source texts.
const char *const buttonCaptions[] = { "Help", "Clear", "Calculate", "Done" };

} // namespace

// QTest calls init() before each test function and again before each row of its data. One object
// runs all the tests, so what a test leaves in `dir` is still there for the next row and the next
// test; a test that makes files there must cope with finding them already made.
class HelpTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void helpFileNameReplacesOnlyTheExtension_data();
    void helpFileNameReplacesOnlyTheExtension();
    void programHelpFileNameFollowsLinksToTheProgram();
    void languageHelpFileFallsBackToEnglish_data();
    void languageHelpFileFallsBackToEnglish();
    void programHelpFileIsInTheUsersLanguage_data();
    void programHelpFileIsInTheUsersLanguage();

    void helpCommandHandsEverythingToTheEngine_data();
    void helpCommandHandsEverythingToTheEngine();
    void helpCommandDoesNothingWithoutAFileName();

    void topicsAreCutAtMarkerLines();
    void lastTopicAndTitles_data();
    void lastTopicAndTitles();

    void helpWindowIsMadeOnlyWhenAskedFor();
    void contentsAndContextTopicShowInAWindowOfTheirOwn();
    void linksLeadToOtherTopics();
    void historyGoesBackAndForward_data();
    void historyGoesBackAndForward();
    void quitClosesTheHelpWindow();
    void troubleWithTheFileIsShownInTheHelpWindow_data();
    void troubleWithTheFileIsShownInTheHelpWindow();

    void realHelpFileHasEveryTopicItLinksTo();
    void everyLanguageHasTheTopicsAndLinksOfTheEnglishHelp_data();
    void everyLanguageHasTheTopicsAndLinksOfTheEnglishHelp();

private:
    QTemporaryDir dir;
    QString sample;
};

void HelpTest::init()
{
    // A failure here keeps the test function from running, so the tests can take the folder and
    // the sample for granted.
    QVERIFY(dir.isValid());
    sample = dir.filePath(QStringLiteral("sample.hlp"));
    QVERIFY(writeFile(sample, sampleHelpFile));
}

void HelpTest::helpFileNameReplacesOnlyTheExtension_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("help");
    QTest::newRow("no extension") << "/opt/pellowind/pellowind"
                                  << "/opt/pellowind/pellowind.hlp";
    QTest::newRow("extension replaced") << "/opt/pellowind/pellowind.bin"
                                        << "/opt/pellowind/pellowind.hlp";
    // The dot belongs to the folder, not to the program's name. Cutting at the last dot of the
    // whole path would end in "/v1.hlp", a file in another folder.
    QTest::newRow("dotted folder, no extension") << "/home/ann/v1.2/pellowind"
                                                 << "/home/ann/v1.2/pellowind.hlp";
    QTest::newRow("dotted folder and extension") << "/home/ann/v1.2/pellowind.exe"
                                                 << "/home/ann/v1.2/pellowind.hlp";
    QTest::newRow("only the last extension") << "/opt/pellowind.tar.gz"
                                             << "/opt/pellowind.tar.hlp";
    // The dot with nothing after it counts as an empty extension, so the result has one dot and
    // not two.
    QTest::newRow("trailing dot") << "/opt/pellowind."
                                  << "/opt/pellowind.hlp";
    // A leading dot starts the name and is no extension; taken for one, it would leave just
    // "/opt/.hlp".
    QTest::newRow("hidden file keeps its name") << "/opt/.pellowind"
                                                << "/opt/.pellowind.hlp";
    QTest::newRow("name with spaces") << "/opt/My Tools/pellowind 2"
                                      << "/opt/My Tools/pellowind 2.hlp";
}

void HelpTest::helpFileNameReplacesOnlyTheExtension()
{
    QFETCH(QString, program);
    QFETCH(QString, help);
    QCOMPARE(helpFileNameFor(program), help);
}

void HelpTest::programHelpFileNameFollowsLinksToTheProgram()
{
    // Started through a link in another folder, the program still names the help file beside
    // itself, not beside the link.
    const QString program = QCoreApplication::applicationFilePath();
    // The link differs from the program in folder, base name and extension, so a name made from
    // the link could not pass: it would end in "linked.hlp", in the temporary folder.
    const QString link = dir.filePath(QStringLiteral("linked.tool"));
    QVERIFY(QFile::link(program, link));

    QProcess process;
    process.start(link, { QString::fromLatin1(printHelpFileName) });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    // trimmed() takes off the line end that puts() adds after the name.
    const QString printed = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    // The canonical path is expected because the test program may itself have been started through
    // a link. The next check spells the file name out, so that the result does not rest on
    // helpFileNameFor() alone.
    QCOMPARE(printed, helpFileNameFor(QFileInfo(program).canonicalFilePath()));
    QCOMPARE(printed, QFileInfo(program).canonicalPath() + QStringLiteral("/help_test.hlp"));
}

void HelpTest::languageHelpFileFallsBackToEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the language's own file") << "de"
                                             << "pellowind_de.hlp";
    QTest::newRow("English is the English file") << "en"
                                                 << "pellowind.hlp";
    QTest::newRow("no file for the language") << "fr"
                                              << "pellowind.hlp";
    QTest::newRow("a folder, not a file") << "nl"
                                          << "pellowind.hlp";
}

void HelpTest::languageHelpFileFallsBackToEnglish()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    QVERIFY(writeFile(dir.filePath("pellowind.hlp"), sampleHelpFile));
    QVERIFY(writeFile(dir.filePath("pellowind_de.hlp"), sampleHelpFile));
    // A folder with the name of the Dutch help file must not be taken for that file. This runs
    // again for each row, and mkpath() also succeeds when the folder is already there, where
    // mkdir() would fail from the second row on.
    QVERIFY(QDir(dir.path()).mkpath("pellowind_nl.hlp"));
    QCOMPARE(languageHelpFileName(dir.filePath("pellowind.hlp"), language), dir.filePath(expected));
}

void HelpTest::programHelpFileIsInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("LANGUAGE German") << "LANGUAGE"
                                     << "de"
                                     << "tool_de.hlp";
    QTest::newRow("LANG German as spoken in Austria") << "LANG"
                                                      << "de_AT.UTF-8"
                                                      << "tool_de.hlp";
    // The German file exists, but English stands first in the list, so the English file wins; the
    // search must not go on to a later language merely because that one has a file of its own.
    QTest::newRow("English before German") << "LANGUAGE"
                                           << "en_GB:de"
                                           << "tool.hlp";
    QTest::newRow("French, without a French help file") << "LANGUAGE"
                                                        << "fr"
                                                        << "tool.hlp";
    QTest::newRow("a language without a translation") << "LANG"
                                                      << "ja_JP.UTF-8"
                                                      << "tool.hlp";
}

// The program started in the user's settings names its help file in the user's language, beside
// itself, or the English one where that language has none.
void HelpTest::programHelpFileIsInTheUsersLanguage()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    const QString program = dir.filePath(QStringLiteral("tool"));
    // QFile::copy() does not overwrite, and the copy made for the row before is still in the
    // folder. The result is not checked, as there is nothing to remove on the first row.
    QFile::remove(program);
    // The help file is looked for beside the program, so a copy in the temporary folder lets the
    // test decide which help files it finds there.
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    QVERIFY(writeFile(dir.filePath("tool.hlp"), sampleHelpFile));
    QVERIFY(writeFile(dir.filePath("tool_de.hlp"), sampleHelpFile));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Any of these set on the machine that runs the test could outrank the row's variable, as
    // LANGUAGE does LANG. With all four removed, the row alone decides the language.
    for (const char *name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
        environment.remove(name);
    environment.insert(variable, value);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, { QString::fromLatin1(printHelpFileName) });
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    // The program prints a path with its links resolved, and the temporary folder may itself lie
    // behind a link, so the expected path is resolved too. canonicalFilePath() is empty for a file
    // that does not exist, which is why both help files are written first.
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed(),
        QFileInfo(dir.filePath(expected)).canonicalFilePath());
}

void HelpTest::helpCommandHandsEverythingToTheEngine_data()
{
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<quintptr>("data");
    // The casts give each value exactly the type of its column, which QTest insists on when a row
    // is filled.
    QTest::newRow("contents") << unsigned(HelpContents) << quintptr(0);
    QTest::newRow("context 1000") << unsigned(HelpContext) << quintptr(1000);
    QTest::newRow("quit") << unsigned(HelpQuit) << quintptr(0);
}

void HelpTest::helpCommandHandsEverythingToTheEngine()
{
    QFETCH(unsigned, command);
    QFETCH(quintptr, data);
    std::vector<Request> requests;
    // The engine's answer is false: the operation must not act on it.
    ApplicationHelp help([&](QWidget *window, const QString &fileName, unsigned c, quintptr d) {
        requests.push_back({ window, fileName, c, d });
        return false;
    });
    help.setHelpFile(QStringLiteral("/opt/pellowind/pellowind.hlp"));
    QWidget window;

    // The same request is sent twice: the false answer to the first must neither hold back the
    // second nor change the file name it carries.
    help.helpCommand(&window, command, data);
    help.helpCommand(&window, command, data);

    QCOMPARE(requests.size(), std::size_t(2));
    for (const Request &request : requests) {
        QCOMPARE(request.window, &window);
        QCOMPARE(request.fileName, QStringLiteral("/opt/pellowind/pellowind.hlp"));
        QCOMPARE(request.command, command);
        QCOMPARE(request.data, data);
    }
}

void HelpTest::helpCommandDoesNothingWithoutAFileName()
{
    int calls = 0;
    ApplicationHelp help([&](QWidget *, const QString &, unsigned, quintptr) {
        ++calls;
        return true;
    });
    help.helpCommand(nullptr, HelpContents, 0);
    // A name that is set and then cleared must count as no name, just like one that was never set,
    // so neither of the two requests may reach the function.
    help.setHelpFile(QStringLiteral("/opt/pellowind/pellowind.hlp"));
    help.setHelpFile(QString());
    help.helpCommand(nullptr, HelpContext, 1000);
    QCOMPARE(calls, 0);
}

void HelpTest::topicsAreCutAtMarkerLines()
{
    const HelpDocument document = readHelpFile(sample);
    QCOMPARE(document.error, QString());
    // Three markers give three topics; the style line before the first marker does not become a
    // topic of its own.
    QCOMPARE(document.topics.keys().size(), 3);

    const HelpTopic contents = document.topics.value(QStringLiteral("contents"));
    QCOMPARE(contents.title, QStringLiteral("Sample Contents"));
    // What stands before the first marker is put in front of each topic, so that each one is a
    // page with its styles. The marker line is left out whole, its line end included, and the
    // paragraph follows the style line directly.
    QVERIFY(contents.html.startsWith(QStringLiteral("<style>p { margin: 2px; }</style>\n<p>")));
    QVERIFY(contents.html.contains(QStringLiteral("Sample contents page")));
    QVERIFY(!contents.html.contains(QStringLiteral("Sample window topic")));

    // "01000" is context 1000; the line ends in CR LF.
    const HelpTopic window = document.topics.value(QStringLiteral("1000"));
    QCOMPARE(window.title, QStringLiteral("Window topic"));
    // The marker's CR LF goes with the marker, while the one inside the topic's text stays. The
    // topic ends where the next marker line begins.
    QCOMPARE(window.html,
        QStringLiteral("<style>p { margin: 2px; }</style>\n"
                       "<p>Sample window topic</p>\r\n"));

    const HelpTopic untitled = document.topics.value(QStringLiteral("2000"));
    QCOMPARE(untitled.title, QString());
    QVERIFY(untitled.html.endsWith(QStringLiteral("<p>Untitled topic</p>\n")));
}

// The last topic ends at "</body>", or with the file where it has none; a title's character
// references stand for their characters. The page's build reads help files through the same
// reader (help_site_test.py has the same cases).
void HelpTest::lastTopicAndTitles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("html");
    QTest::newRow("no </body>: read to the last byte")
        << QByteArray("<!-- topic 1000: Last -->\n<p>Last</p>") << QStringLiteral("Last")
        << QStringLiteral("<p>Last</p>");
    // The cut falls right before "</body>", so the line end after the paragraph is kept.
    // "<html><body>" stands before the first marker and is therefore repeated in front of the
    // topic.
    QTest::newRow("</body>: cut before it")
        << QByteArray("<html><body>\n<!-- topic 1000: Last -->\n<p>Last</p>\n</body></html>\n")
        << QStringLiteral("Last") << QStringLiteral("<html><body>\n<p>Last</p>\n");
    // Numbers are read in both notations: decimal 8211 is U+2013 and hexadecimal 2019 is U+2019.
    QTest::newRow("escaped title")
        << QByteArray("<!-- topic 1000: Fabric &amp; thread &#8211; &lt;rules&gt; &#x2019;s -->\n"
                      "<p>x</p>\n")
        << QStringLiteral("Fabric & thread \u2013 <rules> \u2019s") << QStringLiteral("<p>x</p>\n");
    // "&copy;" is not among the names the reader knows, and "&amp" lacks its semicolon; both stay
    // as they are instead of spoiling the title.
    QTest::newRow("reference not known: as written")
        << QByteArray("<!-- topic 1000: &copy; &amp -->\n<p>x</p>\n")
        << QStringLiteral("&copy; &amp") << QStringLiteral("<p>x</p>\n");
}

void HelpTest::lastTopicAndTitles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, title);
    QFETCH(QString, html);
    // This hides the member of the same name: each row gets a folder of its own, which is removed
    // when the row ends.
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("case.hlp"));
    QVERIFY(writeFile(fileName, file));
    const HelpDocument document = readHelpFile(fileName);
    QCOMPARE(document.error, QString());
    const HelpTopic topic = document.topics.value(contextTopicKey(1000));
    QCOMPARE(topic.title, title);
    QCOMPARE(topic.html, html);
}

void HelpTest::helpWindowIsMadeOnlyWhenAskedFor()
{
    HelpViewer viewer;
    QCOMPARE(viewer.helpWindow(), nullptr);
    // Quit with no window open is a request carried out, so the answer is true, and no window is
    // made just to be closed.
    QVERIFY(viewer.request(nullptr, sample, HelpQuit, 0));
    QCOMPARE(viewer.helpWindow(), nullptr);
    // A command the viewer does not know is answered with false and opens nothing, although the
    // file name is good.
    QVERIFY(!viewer.request(nullptr, sample, 99, 0));
    QCOMPARE(viewer.helpWindow(), nullptr);
    QVERIFY(viewer.request(nullptr, sample, HelpContents, 0));
    QVERIFY(viewer.helpWindow() != nullptr);
}

void HelpTest::contentsAndContextTopicShowInAWindowOfTheirOwn()
{
    HelpViewer viewer;
    // QPointer turns null when its window is deleted, so the checks after the block can tell a
    // window that lives on from one that went with the converter.
    QPointer<HelpWindow> help;
    {
        QWidget converter;
        converter.show();
        QVERIFY(viewer.request(&converter, sample, HelpContents, 0));
        help = viewer.helpWindow();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(help->isWindow());
        // With the converter as its parent, the help window would be deleted together with it at
        // the end of this block.
        QCOMPARE(help->parentWidget(), nullptr);
        QVERIFY(!help->isModal());
        QCOMPARE(help->windowTitle(), QStringLiteral("Sample Contents"));
        QVERIFY(help->toPlainText().contains(QStringLiteral("Sample contents page")));

        QVERIFY(viewer.request(&converter, sample, HelpContext, 1000));
        // The second request changes the page in the window that is already open; a second window
        // would leave the reader with two.
        QCOMPARE(viewer.helpWindow(), help.data());
        QCOMPARE(help->windowTitle(), QStringLiteral("Window topic"));
        QCOMPARE(help->toPlainText().trimmed(), QStringLiteral("Sample window topic"));
    }
    // The converter window is gone; the help window lives on until quit.
    QVERIFY(help);
    QVERIFY(help->isVisible());
}

void HelpTest::linksLeadToOtherTopics()
{
    HelpViewer viewer;
    QVERIFY(viewer.request(nullptr, sample, HelpContents, 0));
    HelpWindow *help = viewer.helpWindow();

    // Sending the signal stands in for a click, so the test need not know where on the page the
    // link is drawn.
    emit help->browser()->anchorClicked(QUrl(QStringLiteral("#1000")));
    QCOMPARE(help->toPlainText().trimmed(), QStringLiteral("Sample window topic"));

    // A link that leads nowhere is explained on the page, in the same words as a request for an
    // unknown context, and the window stays in use.
    emit help->browser()->anchorClicked(QUrl(QStringLiteral("#77")));
    QVERIFY(help->toPlainText().contains(QStringLiteral("no topic for help context 77")));
}

void HelpTest::historyGoesBackAndForward_data()
{
    QTest::addColumn<QString>("back");
    QTest::addColumn<QString>("forward");
    QTest::newRow("toolbar buttons") << "Back"
                                     << "Forward";
    QTest::newRow("Alt+Left, Alt+Right") << "Alt+Left"
                                         << "Alt+Right";
    // Backspace has no opposite key, so this row goes forward with Alt+Right.
    QTest::newRow("Backspace") << "Backspace"
                               << "Alt+Right";
}

// Back and Forward walk the topics shown, by the toolbar or by keys; Contents, like a link, is a
// new step that drops the steps ahead.
void HelpTest::historyGoesBackAndForward()
{
    QFETCH(QString, back);
    QFETCH(QString, forward);
    HelpViewer viewer;
    QVERIFY(viewer.request(nullptr, sample, HelpContents, 0));
    HelpWindow *help = viewer.helpWindow();
    // Key presses set off shortcuts only in the active window, so the rows with keys depend on
    // this wait.
    QVERIFY(activateAndWait(help));
    // The buttons are found by the text of their actions in the first toolbar. An unknown text
    // ends the whole program through qFatal(), as there would be no button to return.
    const auto button = [help](const QString &text) {
        for (QAction *action : help->findChildren<QToolBar *>().value(0)->actions()) {
            if (action->text() == text)
                return qobject_cast<QToolButton *>(
                    help->findChildren<QToolBar *>().value(0)->widgetForAction(action));
        }
        qFatal("no toolbar button %s", qPrintable(text));
    };
    // Anything but the three key names is taken as the text of a toolbar button, so "Contents"
    // works here as well as "Back" and "Forward". Keys are sent to the browser, which must not use
    // them up for scrolling or editing.
    const auto press = [&](const QString &how) {
        if (how == "Alt+Left")
            QTest::keyClick(help->browser(), Qt::Key_Left, Qt::AltModifier);
        else if (how == "Alt+Right")
            QTest::keyClick(help->browser(), Qt::Key_Right, Qt::AltModifier);
        else if (how == "Backspace")
            QTest::keyClick(help->browser(), Qt::Key_Backspace);
        else
            QTest::mouseClick(button(how), Qt::LeftButton);
    };
    const auto shows = [help](const char *title) { return help->windowTitle() == title; };

    QVERIFY(!button("Back")->isEnabled());
    QVERIFY(!button("Forward")->isEnabled());
    emit help->browser()->anchorClicked(QUrl(QStringLiteral("#1000")));
    QVERIFY(shows("Window topic"));
    QVERIFY(button("Back")->isEnabled());

    press(back);
    QVERIFY(shows("Sample Contents"));
    QVERIFY(help->toPlainText().contains(QStringLiteral("Sample contents page")));
    QVERIFY(!button("Back")->isEnabled());
    QVERIFY(button("Forward")->isEnabled());
    press(back); // nothing further back
    QVERIFY(shows("Sample Contents"));

    press(forward);
    QVERIFY(shows("Window topic"));
    QVERIFY(!button("Forward")->isEnabled());

    // The steps are now contents, window topic, contents again. Going back must therefore lead to
    // the window topic, although the page shown is the same as the first one, and going forward
    // must return to the last step.
    press("Contents");
    QVERIFY(shows("Sample Contents"));
    press(back);
    QVERIFY(shows("Window topic"));
    press(forward);
    QVERIFY(shows("Sample Contents"));
    QVERIFY(!button("Forward")->isEnabled());

    // A help request from the converter is a step too.
    QVERIFY(viewer.request(nullptr, sample, HelpContext, 2000));
    // Topic 2000 has no title, so the window falls back to "Help". It is the fourth step, and
    // going back from it leads to the contents shown as the third.
    QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
    press(back);
    QVERIFY(shows("Sample Contents"));
}

void HelpTest::quitClosesTheHelpWindow()
{
    HelpViewer viewer;
    QVERIFY(viewer.request(nullptr, sample, HelpContext, 1000));
    QPointer<HelpWindow> help = viewer.helpWindow();
    QVERIFY(help && help->isVisible());

    QVERIFY(viewer.request(nullptr, sample, HelpQuit, 0));
    // The window is deleted by the time request() returns, not merely hidden or left for the event
    // loop to delete later.
    QVERIFY(!help);
    QCOMPARE(viewer.helpWindow(), nullptr);

    // A later request opens a fresh window.
    QVERIFY(viewer.request(nullptr, sample, HelpContents, 0));
    QVERIFY(viewer.helpWindow() && viewer.helpWindow()->isVisible());
}

void HelpTest::troubleWithTheFileIsShownInTheHelpWindow_data()
{
    QTest::addColumn<QString>("name");
    // Null and empty differ here: the test asks isNull(), so an empty but not null array would
    // make an empty file.
    QTest::addColumn<QByteArray>("content"); // null: no file; "<dir>": a folder
    QTest::addColumn<unsigned>("command");
    QTest::addColumn<quintptr>("data");
    QTest::addColumn<QString>("says");

    QTest::newRow("missing file") << "missing.hlp" << QByteArray() << unsigned(HelpContents)
                                  << quintptr(0) << "was not found";
    QTest::newRow("folder in its place")
        << "folder.hlp" << QByteArray("<dir>") << unsigned(HelpContext) << quintptr(1000)
        << "is a folder, not a file";
    QTest::newRow("unknown topic")
        << "sample.hlp" << QByteArray(sampleHelpFile) << unsigned(HelpContext) << quintptr(4242)
        << "has no topic for help context 4242";
    // The file is a good help file with one topic, yet none under the contents key, which needs a
    // message other than the one for an unknown context number.
    QTest::newRow("no contents page")
        << "topics.hlp" << QByteArray("<!-- topic 1000 -->\nx\n") << unsigned(HelpContents)
        << quintptr(0) << "has no contents page";
    // Topic 1000 is missing here too, but a file without any marker must be reported as such and
    // not as lacking that one topic.
    QTest::newRow("not a help file")
        << "plain.hlp" << QByteArray("Just some text.\n") << unsigned(HelpContext) << quintptr(1000)
        << "contains no help topics";
}

void HelpTest::troubleWithTheFileIsShownInTheHelpWindow()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(unsigned, command);
    QFETCH(quintptr, data);
    QFETCH(QString, says);

    const QString fileName = dir.filePath(name);
    // The word for a folder is tested first, as it is not null either and would otherwise be
    // written to a file as its content.
    if (content == "<dir>")
        QVERIFY(QDir(dir.path()).mkdir(name));
    else if (!content.isNull())
        QVERIFY(writeFile(fileName, content));

    HelpViewer viewer;
    // The answer is true even though the file cannot be shown: the viewer has dealt with the
    // request by putting the trouble in its window.
    QVERIFY(viewer.request(nullptr, fileName, command, data));
    HelpWindow *help = viewer.helpWindow();
    QVERIFY(help && help->isVisible());
    const QString text = help->toPlainText();
    // The message must quote the full path, so that the user can see where the program looked.
    QVERIFY2(text.contains(u'"' + fileName + u'"'), qPrintable(text));
    QVERIFY2(text.contains(says), qPrintable(text));
    QVERIFY(!messageBoxShown());
}

void HelpTest::realHelpFileHasEveryTopicItLinksTo()
{
    const QString fileName = QStringLiteral(PELLOWIND_HELP_FILE);
    const HelpDocument document = readHelpFile(fileName);
    QCOMPARE(document.error, QString());
    QVERIFY(document.topics.contains(contentsTopicKey));
    QVERIFY(document.topics.contains(contextTopicKey(1000)));

    // The capture leaves out the "#", so it can be looked up directly as a topic key.
    static const QRegularExpression link(QStringLiteral(R"re(href="#([^"]*)")re"));
    static const QRegularExpression image(QStringLiteral(R"re(<img[^>]*src="([^"]*)")re"));
    for (const HelpTopic &topic : document.topics) {
        // A topic without a title cannot be named in the failure message, so the start of its text
        // is printed instead.
        QVERIFY2(!topic.title.isEmpty(), qPrintable(topic.html.left(300)));
        for (auto match = link.globalMatch(topic.html); match.hasNext();) {
            const QString target = match.next().captured(1);
            QVERIFY2(document.topics.contains(target), qPrintable(topic.title + ": #" + target));
        }
        for (auto match = image.globalMatch(topic.html); match.hasNext();) {
            const QString picture = match.next().captured(1);
            // Picture names are relative to the folder of the help file, not to the folder the
            // test runs in.
            QVERIFY2(QFileInfo::exists(QFileInfo(fileName).dir().filePath(picture)),
                qPrintable(picture));
        }
        // Each picture's text must name all four buttons, so a new picture that does not show the
        // converter window would fail here.
        for (const QString &alt : alternativeTexts(topic)) {
            for (const char *button : buttonCaptions)
                QVERIFY2(alt.contains(QLatin1String(button)), qPrintable(alt));
        }
    }

    HelpViewer viewer;
    QVERIFY(viewer.request(nullptr, fileName, HelpContext, 1000));
    QCOMPARE(viewer.helpWindow()->windowTitle(), QStringLiteral("The converter window"));
    QVERIFY(viewer.helpWindow()->toPlainText().contains(QStringLiteral("rounded up")));
}

void HelpTest::everyLanguageHasTheTopicsAndLinksOfTheEnglishHelp_data()
{
    QTest::addColumn<QString>("language");
    // The rows come from the program's own list, so a language added there is tested without a
    // change here.
    for (const QString &language : translatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// Each language's help file has the English one's topics under the same keys and context
// numbers, each topic linking to the same topics and showing the same pictures, in its own words;
// each picture is the language's own, of the window in that language (at both scales), and its
// alternative text names the buttons by the captions the translation gives them.
void HelpTest::everyLanguageHasTheTopicsAndLinksOfTheEnglishHelp()
{
    QFETCH(QString, language);
    const QString englishFile = QStringLiteral(PELLOWIND_HELP_FILE);
    const QString fileName = languageHelpFileName(englishFile, language);
    // For a language without a file, languageHelpFileName() gives the English one. This check
    // fails in that case, before the English help is compared with itself.
    QCOMPARE(QFileInfo(fileName).fileName(), "pellowind_" + language + ".hlp");
    const HelpDocument english = readHelpFile(englishFile);
    const HelpDocument translated = readHelpFile(fileName);
    QCOMPARE(translated.error, QString());

    auto keys = [](const HelpDocument &document) {
        QStringList list = document.topics.keys();
        list.sort();
        return list;
    };
    // This must hold before the loop below, which looks up each English key in the translated
    // help.
    QCOMPARE(keys(translated), keys(english));

    static const QRegularExpression reference(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    // Sorted and without duplicates, so a translation may order its sentences differently or
    // repeat a link, but may neither lose a target nor add one.
    auto references = [](const HelpTopic &topic) {
        QStringList list;
        for (auto match = reference.globalMatch(topic.html); match.hasNext();)
            list << match.next().captured(1);
        list.sort();
        list.removeDuplicates();
        return list;
    };
    QTranslator translation;
    QVERIFY(translation.load("pellowind_" + language, QStringLiteral(PELLOWIND_TRANSLATIONS_DIR)));
    const QDir folder = QFileInfo(englishFile).dir();
    int pictures = 0;
    for (auto topic = english.topics.cbegin(); topic != english.topics.cend(); ++topic) {
        const HelpTopic &own = translated.topics[topic.key()];
        // A title may be the same word ("Messages" in French); the text is not.
        QVERIFY2(!own.title.isEmpty(), qPrintable(topic.key()));
        QVERIFY2(own.html != topic->html, qPrintable(topic.key()));
        QStringList expected;
        // Links to topics must be the same in both languages, while a picture must be the
        // language's own: "pellowind-window.png" is expected as "pellowind-window_de.png" in
        // German, and that name with "@2x" before the extension must exist as well.
        for (const QString &target : references(*topic)) {
            if (target.startsWith(u'#')) {
                expected << target;
                continue;
            }
            expected << pictureName(target, u'_' + language);
            ++pictures;
            for (const QString scale : { "", "@2x" }) {
                const QString name = pictureName(target, u'_' + language + scale);
                const QImage image(folder.filePath(name));
                QVERIFY2(!image.isNull(), qPrintable(name));
                // Comparing the pixels catches an English picture that was merely copied under the
                // translated name.
                QVERIFY2(image != QImage(folder.filePath(pictureName(target, scale))),
                    qPrintable(name + " is the English picture"));
            }
        }
        // The new names can sort differently: "a.png" comes before "a1.png", but "a_de.png" comes
        // after "a1_de.png".
        expected.sort();
        QCOMPARE(references(own), expected);
        for (const QString &alt : alternativeTexts(own)) {
            for (const char *button : buttonCaptions) {
                // The captions come from the loaded translation under the window's context,
                // "TForm1". A caption without a translation comes back empty and is refused, as
                // contains() is true for any empty text.
                const QString caption = translation.translate("TForm1", button);
                QVERIFY2(!caption.isEmpty() && alt.contains(caption),
                    qPrintable(caption + " in: " + alt));
            }
        }
    }
    // Without this, the picture checks would pass unnoticed if the pattern found no picture at
    // all.
    QVERIFY(pictures > 0);
}

int main(int argc, char *argv[])
{
    // The print run needs no display, so it makes only a QCoreApplication; some application object
    // must exist before the program's path can be asked for. It returns before QTest sees the
    // argument, which QTest would not know.
    if (argc == 2 && std::strcmp(argv[1], printHelpFileName) == 0) {
        QCoreApplication app(argc, argv);
        std::puts(programHelpFileName().toLocal8Bit().constData());
        return 0;
    }
    // The tests open windows and so need a full QApplication, made before the test object and
    // destroyed after it.
    QApplication app(argc, argv);
    HelpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "help_test.moc"
