// The yardstick for Pellowind's start-up: the converter window's form itself, set up from the
// same tform1.ui, its labels as wide as their text (as any program showing this form legibly
// must), and shown; no engine, icon, shortcut, handlers, box fitting or help.
#include "ui_tform1.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    Ui::TForm1 ui;
    ui.setupUi(&window);
    for (QLabel *label : window.findChildren<QLabel *>())
        label->resize(label->sizeHint().width(), label->height());
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.show();
    return QApplication::exec();
}
