#pragma once

#include "form_fit.h"
#include "help_requests.h"
#include "line_edit_box.h"

#include <engine/converter.h>

#include <QWidget>

#include <array>
#include <memory>

class QPushButton;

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
    void ClearBtnClick(QObject *Sender);
    void CalculateBtnClick(QObject *Sender);
    // One handler serves all four entry boxes: the focus left `Sender` for another control.
    void FromYardsExit(QObject *Sender);
    // One handler serves all four entry boxes: Enter calculates; Key becomes 0 when it did.
    void FromInchesKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    void HelpBtnClick(QObject *Sender);
    void FormClose(QObject *Sender);

    // The window's help context, which F1 asks for; no control has one of its own.
    static constexpr quintptr helpContext = 1000;

    // The frame the window is centred with, as the form was designed: 4 px borders and a 19 px
    // caption around the client area (a real frame is known only once the window is shown).
    static constexpr QSize designFrame { 8, 27 };

    // The length and the box the next calculation reads, for inspection.
    const engine::Converter &state() const { return converter; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
#ifdef Q_OS_WIN
    // Reads the decimal separator again when Windows announces new regional settings.
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
#endif

private:
    void Calculate();

private:
    void fitToFont();
    void placeOnScreen();
    void readDecimalSeparator();
    void connectClick(QPushButton *button, void (TForm1::*handler)(QObject *));
    LineEditBox *entryBox(const QObject *object);
    void recordEntryBox(QObject *Sender);

    // Members are made in this order: `ui` makes the controls the boxes stand for, and `converter`
    // keeps references to the eight boxes, so both must stay declared above the members that use
    // them.
    QWidget *const page; // holds the controls of the form
    std::unique_ptr<Ui::TForm1> ui;
    FormFit fit;
    LineEditBox fromYards;
    LineEditBox fromInches;
    LineEditBox fromMetres;
    LineEditBox fromCentimetres;
    LineEditBox roundedYards;
    LineEditBox roundedInches;
    LineEditBox roundedMetres;
    LineEditBox roundedcm;
    const std::array<LineEditBox *, 4> entryBoxes;
    engine::Converter converter;
    HelpRequests *const help;
};
