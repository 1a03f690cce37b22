// The yardstick for Pellowind's start-up: the same twenty controls in the same places and font,
// built in code, with no form file, engine, icon, shortcut or handlers.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    window.resize(389, 273);

    for (const int top : { 48, 93, 139, 184 }) {
        (new QLineEdit(&window))->setGeometry(104, top, 121, 21);
        auto *rounded = new QLineEdit(&window);
        rounded->setGeometry(240, top, 121, 21);
        rounded->setReadOnly(true);
    }
    const struct
    {
        int left, top;
        const char *caption;
        bool bold;
    } labels[] = { { 103, 32, "From", true }, { 139, 32, "(exact)", false },
        { 239, 32, "To", true }, { 263, 32, "(rounded up)", false }, { 24, 52, "Yards", true },
        { 24, 97, "Inches", true }, { 24, 143, "Metres", true }, { 24, 188, "Centimetres", true } };
    for (const auto &label : labels) {
        auto *widget = new QLabel(QString::fromLatin1(label.caption), &window);
        QFont font = widget->font();
        font.setBold(label.bold);
        widget->setFont(font);
        widget->move(label.left, label.top);
        widget->resize(widget->sizeHint().width(), 13);
    }
    const struct
    {
        int left;
        const char *caption;
    } buttons[] = { { 72, "Help" }, { 147, "Clear" }, { 221, "Calculate" }, { 296, "Done" } };
    for (const auto &button : buttons)
        (new QPushButton(QString::fromLatin1(button.caption), &window))
            ->setGeometry(button.left, 232, 65, 20);

    window.show();
    return QApplication::exec();
}
