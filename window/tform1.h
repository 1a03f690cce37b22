#pragma once

#include "help_requests.h"
#include "line_edit_box.h"

#include <converter.h>

#include <QWidget>

#include <memory>

namespace Ui {
class TForm1;
}

// The converter window. Its controls come from tform1.ui; the length, the box read last and its
// caret live in the engine's Converter, which the window drives through its eight boxes. Help goes
// through the application's help, when the program gives the window one.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr, HelpRequests *applicationHelp = nullptr);
    ~TForm1() override;

    void FormCreate(QObject *Sender);
    void OKBtnClick(QObject *Sender);
    void HelpBtnClick(QObject *Sender);
    void FormClose(QObject *Sender);

    // The window's help context, which F1 asks for; no control has one of its own.
    static constexpr quintptr helpContext = 1000;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void fitToFont();
    void placeOnScreen();
    void readDecimalSeparator();

    std::unique_ptr<Ui::TForm1> ui;
    LineEditBox fromYards;
    LineEditBox fromInches;
    LineEditBox fromMetres;
    LineEditBox fromCentimetres;
    LineEditBox roundedYards;
    LineEditBox roundedInches;
    LineEditBox roundedMetres;
    LineEditBox roundedcm;
    engine::Converter converter;
    HelpRequests *help;
};
