// The yardstick for Pellowind's start-up: the converter window's form itself, set up from the
// same tform1.ui and shown, with no engine, icon, shortcut, handlers, fitting or help.
#include "ui_tform1.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    Ui::TForm1 ui;
    ui.setupUi(&window);
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.show();
    return QApplication::exec();
}
