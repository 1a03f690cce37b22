/*
 * Checks which language the program picks from its environment and that its widgets then speak it.
 * The test starts its own executable again for each row, with that row's language variables and
 * the showTexts argument, and the child builds the real windows, drives them and prints what they
 * hold. Parent and child share nothing but the environment, the exit code and the UTF-8 lines on
 * standard output, which the parent compares whole with the expected ones.
 */
#include <app/application_help.h>
#include <app/help_file_name.h>
#include <app/help_viewer.h>
#include <app/help_window.h>
#include <window/error_display.h>
#include <window/tform1.h>
#include <window/user_language.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <cstdio>
#include <cstring>

namespace {

// Run with this argument, the test program starts as the real program does, in the language of
// its environment, and prints what the user would see and hear: "name=text" lines.
const char showTexts[] = "--show-texts";

void print(const QString &name, const QString &text)
{
    // The text goes out as UTF-8 whatever the locale, LANG=C included, because the parent decodes
    // the output as UTF-8.
    std::printf("%s=%s\n", qPrintable(name), text.toUtf8().constData());
}

// The converter window, an error in it and the help window, as a child process shows them.
int printTexts()
{
    QApplication::setApplicationDisplayName(QStringLiteral("Pellowind"));
    // Must come before the first widget is made, so that captions are looked up in the chosen
    // language. The 1 returned on failure fails the parent's exit code check.
    if (!installTranslations(userLanguage(), PELLOWIND_TRANSLATIONS_DIR))
        return 1;
    print("language", userLanguage());

    // The order of these three matters: the lambda keeps a reference to the viewer and the form
    // gets a pointer to the help, so each must outlive the one declared after it.
    HelpViewer viewer;
    ApplicationHelp help(
        [&viewer](QWidget *window, const QString &fileName, unsigned command, quintptr data) {
            return viewer.request(window, fileName, command, data);
        });
    TForm1 form(nullptr, &help);
    form.show();
    for (QWidget *control : form.findChildren<QWidget *>()) {
        if (control->objectName().isEmpty())
            continue;
        // Labels and buttons give two lines, such as "CalculateBtn=Calculate" and
        // "CalculateBtn.name=...". A line edit gives only the ".name" line, since its text is a
        // value and not a caption; other kinds of widget give none.
        if (auto *label = qobject_cast<QLabel *>(control))
            print(control->objectName(), label->text());
        else if (auto *button = qobject_cast<QPushButton *>(control))
            print(control->objectName(), button->text());
        else if (!qobject_cast<QLineEdit *>(control))
            continue;
        // What a screen reader is told, through the accessibility interface.
        print(control->objectName() + ".name",
            QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name));
    }

    QStringList errors;
    // Collects the error texts in place of the program's display, so it has to be set before the
    // keys below are sent.
    setErrorDisplay([&errors](const QString &text) { errors << text; });
    auto *yards = form.findChild<QLineEdit *>(QStringLiteral("FromYards"));
    yards->setFocus();
    // "2 x" is input the form rejects, and the expected error lines name this box, FromYards.
    QTest::keyClicks(yards, "2 x");
    QTest::keyClick(yards, Qt::Key_Return);
    // Two errors would print as "error=A|B", which matches no expected line, so a repeated message
    // fails the row too.
    print("error", errors.join(u'|'));
    // Never shown: it is made only to read the caption Qt gives its standard button in this
    // language.
    QMessageBox box(QMessageBox::Critical, QString(), QString(), QMessageBox::Ok);
    print("error.button", box.button(QMessageBox::Ok)->text());

    // Help as the Help button asks for it, from the help file of the user's language.
    help.setHelpFile(languageHelpFileName(PELLOWIND_HELP_FILE, userLanguage()));
    form.findChild<QPushButton *>(QStringLiteral("HelpBtn"))->click();
    // click() returns only after the button's handlers have run, so the window is looked up at
    // once; without one the child fails.
    HelpWindow *helpWindow = viewer.helpWindow();
    if (!helpWindow)
        return 1;
    print("help.title", helpWindow->windowTitle());
    // Each action prints a line under the same name, "help.button", so a row can pick out one
    // button by its whole line.
    for (QAction *action : helpWindow->findChild<QToolBar *>()->actions())
        print("help.button", action->text() + " | " + action->toolTip());
    return 0;
}

} // namespace

// The program's language as the user's settings choose it: each setting in a process of its own
// (Qt reads them once), every caption, accessible name, error and help text read from the real
// widgets there.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void speaksTheUsersLanguage_data();
    void speaksTheUsersLanguage();
};

void LanguageTest::speaksTheUsersLanguage_data()
{
    // Settings are "NAME=value" entries for the child's environment; expected holds lines that
    // must appear in its output, in any order and among others.
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QStringList>("expected");

    const QStringList english { "language=en", "Label3=(rounded up)", "CalculateBtn=Calculate",
        "Roundedcm.name=Centimetres, rounded up", "error=Error in FromYards box.",
        "error.button=OK", "help.title=Help contents",
        "help.button=Back | Back (Alt+Left, Backspace)" };
    QTest::newRow("nothing set") << QStringList {} << english;
    QTest::newRow("C locale") << QStringList { "LANG=C" } << english;
    QTest::newRow("no translation for Japanese") << QStringList { "LANG=ja_JP.UTF-8" } << english;
    // LANGUAGE is a list in order of preference: en_GB is met by English, so neither "de" after it
    // nor the German LANG counts.
    QTest::newRow("English wanted before German")
        << QStringList { "LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8" } << english;

    QTest::newRow("German by LANGUAGE over LC_ALL")
        << QStringList { "LANGUAGE=de", "LC_ALL=en_US.UTF-8" }
        << QStringList { "language=de", "Label3=(aufgerundet)", "Label5=Auf",
               "CalculateBtn=Berechnen", "OKBtn.name=Fertig", "FromInches.name=Zoll, genau",
               "error=Fehler im Feld FromYards.", "help.title=Hilfe – Inhalt",
               "help.button=Zurück | Zurück (Alt+Links, Rücktaste)" };
    QTest::newRow("French of Canada by LANG")
        << QStringList { "LANG=fr_CA.UTF-8" }
        << QStringList { "language=fr", "Label3=(arrondi supérieur)", "Label6=Pouces",
               "ClearBtn=Effacer", "RoundedMetres.name=Mètres, arrondi supérieur",
               "error=Erreur dans le champ FromYards.", "help.title=Aide – Sommaire",
               "help.button=Précédent | Précédent (Alt+Gauche, Effacement)" };
    QTest::newRow("Spanish by LC_MESSAGES over LANG")
        << QStringList { "LANG=de_DE.UTF-8", "LC_MESSAGES=es_ES.UTF-8" }
        << QStringList { "language=es", "Label3=(redondeado hacia arriba)", "Label2=Yardas",
               "OKBtn=Listo", "FromYards.name=Yardas, exacto", "error=Error en el campo FromYards.",
               "error.button=Aceptar", "help.title=Ayuda – Contenido",
               "help.button=Contenido | Contenido" };
    // There is no Portuguese to match pt_BR, so the choice moves on to "it" instead of falling
    // back to English.
    QTest::newRow("Italian, the second language wanted")
        << QStringList { "LANGUAGE=pt_BR:it" }
        << QStringList { "language=it", "Label3=(arrotondato per eccesso)", "Label8=Centimetri",
               "OKBtn=Chiudi", "HelpBtn=Guida", "RoundedYards.name=Iarde, arrotondato per eccesso",
               "error=Errore nella casella FromYards.", "help.title=Guida – Sommario",
               "help.button=Avanti | Avanti (Alt+Destra)" };
    QTest::newRow("Dutch of Belgium by LC_ALL")
        << QStringList { "LC_ALL=nl_BE.UTF-8" }
        << QStringList { "language=nl", "Label3=(naar boven afgerond)", "Label5=Naar",
               "ClearBtn=Wissen", "FromCentimetres.name=Centimeter, exact",
               "error=Fout in het vak FromYards.", "help.title=Help – Inhoud",
               "help.button=Vooruit | Vooruit (Alt+Pijl rechts)" };
}

void LanguageTest::speaksTheUsersLanguage()
{
    QFETCH(QStringList, settings);
    QFETCH(QStringList, expected);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Clears the tester's own language settings, or the "nothing set" row would depend on the
    // machine. The rest of the environment is kept for the child.
    for (const char *name : { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" })
        environment.remove(name);
    for (const QString &setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(showTexts) });
    // Also fails when the child could not start or is still running after 30 seconds.
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QStringList shown =
        QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : expected)
        QVERIFY2(shown.contains(line), qPrintable(line + "\nshown:\n" + shown.join(u'\n')));
    // Every control is captioned or named, in every language.
    QVERIFY(!shown.contains(QRegularExpression(QStringLiteral("^[A-Za-z0-9]+(\\.name)?=$"))));
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Decided before any test runs, so the child prints its texts and exits instead of running the
    // tests itself.
    if (argc == 2 && std::strcmp(argv[1], showTexts) == 0)
        return printTexts();
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
