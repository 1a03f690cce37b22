#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

// The converter window's controls, found by their component names.
namespace form_controls {

// The eight boxes, entry boxes first, each row's unit in the same order.
inline const char *const boxNames[] = { "FromYards", "FromInches", "FromMetres", "FromCentimetres",
    "RoundedYards", "RoundedInches", "RoundedMetres", "Roundedcm" };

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
