#include "error_display.h"

#include "ansi_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include <utility>

namespace {

ErrorDisplay &currentDisplay()
{
    static ErrorDisplay display = showErrorBox;
    return display;
}

} // namespace

void showErrorBox(const QString &text)
{
    QPointer<QWidget> wasActive = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text,
        QMessageBox::Ok, wasActive);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    // Without a window manager (and offscreen) nothing activates the window again after the box
    // closes; where a window manager did it already, this changes nothing.
    if (wasActive)
        wasActive->activateWindow();
}

ErrorDisplay setErrorDisplay(ErrorDisplay display)
{
    return std::exchange(currentDisplay(), std::move(display));
}

void showError(std::string_view message) { currentDisplay()(fromAnsi(message) + QLatin1Char('.')); }
