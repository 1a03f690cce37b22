#include "error_display.h"

#include "ansi_text.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>

#include <iterator>
#include <utility>

namespace {

// The fixed message of each error class as the translations know it, by ErrorClass. The texts are
// the engine's (ErrorClasses), which a test holds them to; a conversion error names its box.
constexpr const char *classMessages[] = {
    "",
    QT_TRANSLATE_NOOP("ErrorDisplay", "Floating point division by zero"),
    QT_TRANSLATE_NOOP("ErrorDisplay", "Invalid floating point operation"),
    QT_TRANSLATE_NOOP("ErrorDisplay", "Floating point overflow"),
    QT_TRANSLATE_NOOP("ErrorDisplay", "Integer overflow"),
};
static_assert(std::size(classMessages) == engine::ErrorClasses.size());

QString messageOf(const engine::Exception &error)
{
    if (error.errorClass() == engine::ErrorClass::ConvertError) {
        const auto *convertError = dynamic_cast<const engine::EConvertError *>(&error);
        // The box's name is the component's and stays as it is in every language.
        if (convertError && !convertError->boxName().empty())
            return QCoreApplication::translate("ErrorDisplay", "Error in %1 box")
                .arg(fromAnsi(convertError->boxName()));
        return fromAnsi(error.message());
    }
    return QCoreApplication::translate(
        "ErrorDisplay", classMessages[static_cast<std::size_t>(error.errorClass())]);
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
