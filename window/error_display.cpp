#include "error_display.h"

#include "ansi_text.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

#include <utility>

namespace {

// The engine's English text in the user's language; the engine marks its texts for the
// translations in the context "ErrorDisplay".
QString translated(std::string_view english)
{
    const QByteArray text(english.data(), qsizetype(english.size()));
    return QCoreApplication::translate("ErrorDisplay", text.constData());
}

// The message as the engine composes it, in the user's language; the argument (the box's name,
// the component's in every language) stays as it is.
QString messageOf(const engine::Exception &error)
{
    const engine::ErrorText message = error.shownMessage();
    const QString text = translated(message.format);
    return message.argument.empty() ? text : text.arg(fromAnsi(message.argument));
}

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

void showError(const engine::Exception &error) { currentDisplay()(messageOf(error) + u'.'); }

void showUnexpectedError()
{
    currentDisplay()(QCoreApplication::translate("ErrorDisplay", "Unexpected error") + u'.');
}
