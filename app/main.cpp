#include "application_help.h"
#include "help_viewer.h"

#include <window/tform1.h>
#include <window/user_language.h>

#include <app/pellowind_icon.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Before any window is made: captions are translated as the controls are set up.
    installTranslations(userLanguage(), programTranslationsFolder());
    // The title names the window, its task-bar entry and the error boxes.
    QApplication::setApplicationDisplayName(QStringLiteral("Pellowind"));
    // From pixels held in the program: no image plugin or icon theme is looked for.
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(pellowindIconPixels),
            pellowindIconWidth, pellowindIconHeight, QImage::Format_ARGB32))));
    // Ties the window to its desktop entry, so a desktop shows the entry's name and icon for it.
    QGuiApplication::setDesktopFileName(QStringLiteral(PELLOWIND_APP_ID));

    // The viewer makes its window only when help is first asked for, so start-up pays nothing.
    HelpViewer helpViewer;
    ApplicationHelp help(
        [&helpViewer](QWidget *window, const QString &fileName, unsigned command, quintptr data) {
            return helpViewer.request(window, fileName, command, data);
        });

    TForm1 Form1(nullptr, &help);
    Form1.setObjectName(QStringLiteral("Form1"));
    Form1.show();
    // Where no window manager activates a new window, the focus would not reach FromYards.
    Form1.activateWindow();
    return QApplication::exec();
}
