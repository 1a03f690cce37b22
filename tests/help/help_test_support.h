#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QWidget>

// One request as it reached a recording help engine.
struct Request
{
    QWidget *window;
    QString fileName;
    unsigned command;
    quintptr data;
};

// Whether any error box (or other modal window) is up: help never shows one.
inline bool messageBoxShown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(widget) && widget->isVisible())
            return true;
    }
    return QApplication::activeModalWidget() != nullptr;
}
