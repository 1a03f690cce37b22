#include "application_help.h"
#include "help_viewer.h"

#include <window/tform1.h>
#include <window/user_language.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <app/pellowind_icon.h>
#endif

namespace {

// The window's icon, the program's own image: on Windows its icon resource, which Explorer shows
// too; elsewhere pixels held in the program. Either way no image plugin or icon theme is looked
// for.
QIcon programIcon()
{
#ifdef Q_OS_WIN
    return QIcon(
        QPixmap::fromImage(QImage::fromHICON(LoadIconW(GetModuleHandleW(nullptr), L"MAINICON"))));
#else
    return QIcon(QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(pellowindIconPixels),
        pellowindIconWidth, pellowindIconHeight, QImage::Format_ARGB32)));
#endif
}

#ifdef Q_OS_WIN
// Under wine, Qt's Windows font engines draw no text that changes once the window is shown (what
// is typed, the results), though the keys arrive; Qt's own FreeType engine draws it. Windows itself
// keeps its native engine. A platform the user chose stays.
void chooseFontEngine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (ntdll && GetProcAddress(ntdll, "wine_get_version")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
}
#endif

} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    chooseFontEngine();
#endif
    QApplication application(argc, argv);
    // Before any window is made: captions are translated as the controls are set up.
    installTranslations(userLanguage(), programTranslationsFolder());
    // The title names the window, its task-bar entry and the error boxes.
    QApplication::setApplicationDisplayName(QStringLiteral("Pellowind"));
    QApplication::setWindowIcon(programIcon());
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
