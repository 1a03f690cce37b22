#include "tform1.h"

#include <windows.h>

#include <cwchar>

bool TForm1::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // Windows tells every top-level window of a change to the regional settings with a
    // WM_SETTINGCHANGE whose text names their section, "intl".
    const MSG *msg = static_cast<const MSG *>(message);
    if (eventType == "windows_generic_MSG" && msg->message == WM_SETTINGCHANGE && msg->lParam != 0
        && std::wcscmp(reinterpret_cast<const wchar_t *>(msg->lParam), L"intl") == 0)
        readDecimalSeparator();
    return QWidget::nativeEvent(eventType, message, result);
}
