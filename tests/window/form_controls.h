#pragma once

#include <engine/box_names.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <array>
#include <cstddef>
#include <string_view>

// The converter window's controls, found by their component names.
namespace form_controls {

// The eight boxes by the engine's names, entry boxes first, each row's unit in the same order.
inline const std::array<const char *, 8> boxNames = [] {
    std::array<const char *, 8> names {};
    std::size_t i = 0;
    // The names are string literals, so each ends in a null byte.
    engine::BoxNames.forEach([&](std::string_view name) { names[i++] = name.data(); });
    return names;
}();

inline QLineEdit *box(const QWidget *form, const char *name)
{
    auto *edit = form->findChild<QLineEdit *>(name);
    if (!edit)
        qFatal("no box named %s", name);
    return edit;
}

inline QPushButton *button(const QWidget *form, const char *name)
{
    auto *pushButton = form->findChild<QPushButton *>(name);
    if (!pushButton)
        qFatal("no button named %s", name);
    return pushButton;
}

// The texts of the eight boxes, in the order of boxNames.
inline QStringList texts(const QWidget *form)
{
    QStringList all;
    for (const char *name : boxNames)
        all << box(form, name)->text();
    return all;
}

// Types `text` at the caret of the focused `edit`, key by key.
inline void typeText(QLineEdit *edit, const QString &text)
{
    for (const QChar character : text) {
        if (character.unicode() < 128) {
            QTest::keyClick(edit, character.toLatin1());
        } else {
            // QTest types ASCII only; other characters arrive as an input method commits them.
            QInputMethodEvent commit;
            commit.setCommitString(character);
            QApplication::sendEvent(edit, &commit);
        }
    }
}

} // namespace form_controls
