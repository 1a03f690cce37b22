#include "tform1.h"

#include "accessible_rows.h"
#include "error_display.h"
#include "ui_tform1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <engine/decimal_separator.h>
#include <platform/locale_decimal_point.h>

#include <algorithm>

namespace {

// The rounded-up boxes: light grey under any theme, so their text stays black on it.
void paintRoundedUp(QLineEdit *box)
{
    QPalette palette = box->palette();
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    box->setPalette(palette);
}

// The controls stand on a page inside a scroll area that fills the window: resizing moves no
// control, and a window made smaller than the form scrolls.
std::unique_ptr<Ui::TForm1> setUpUi(QWidget *form, QWidget *page)
{
    auto ui = std::make_unique<Ui::TForm1>();
    ui->setupUi(page);
    auto *scrollArea = new QScrollArea;
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setFocusPolicy(Qt::NoFocus); // not a stop for Tab
    scrollArea->setWidget(page);
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);
    form->resize(page->size());
    return ui;
}

// The exit of an entry box: the focus goes from the box to another control of the same window.
// Not when the window as a whole loses activation (another program, an error box, closing), and
// not for the box's own context menu, which leaves the focus where it was.
bool focusStaysInWindow(const QFocusEvent *event, const QWidget *box)
{
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return false;
    const QWidget *next = QApplication::focusWidget();
    return next && next != box && next->window() == box->window();
}

} // namespace

TForm1::TForm1(QWidget *parent, HelpRequests *applicationHelp)
    : QWidget(parent)
    , page(new QWidget)
    , ui(setUpUi(this, page))
    , fit(page)
    , fromYards(ui->FromYards)
    , fromInches(ui->FromInches)
    , fromMetres(ui->FromMetres)
    , fromCentimetres(ui->FromCentimetres)
    , roundedYards(ui->RoundedYards)
    , roundedInches(ui->RoundedInches)
    , roundedMetres(ui->RoundedMetres)
    , roundedcm(ui->Roundedcm)
    , entryBoxes { &fromYards, &fromInches, &fromMetres, &fromCentimetres }
    , converter({
          .FromYards = fromYards,
          .FromInches = fromInches,
          .FromMetres = fromMetres,
          .FromCentimetres = fromCentimetres,
          .RoundedYards = roundedYards,
          .RoundedInches = roundedInches,
          .RoundedMetres = roundedMetres,
          .Roundedcm = roundedcm,
      })
    , help(applicationHelp)
{
    // A resizable frame with a system menu and a minimise button, but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    for (QLineEdit *box : { ui->RoundedYards, ui->RoundedInches, ui->RoundedMetres, ui->Roundedcm })
        paintRoundedUp(box);
    setAccessibleRow(ui->Label2, { ui->FromYards, ui->RoundedYards });
    setAccessibleRow(ui->Label6, { ui->FromInches, ui->RoundedInches });
    setAccessibleRow(ui->Label7, { ui->FromMetres, ui->RoundedMetres });
    setAccessibleRow(ui->Label8, { ui->FromCentimetres, ui->Roundedcm });
    fitToFont();
    page->installEventFilter(this);
    placeOnScreen();

    // Esc presses Done from any control, before the focused box sees the key.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, ui->OKBtn, &QPushButton::click);
    connectClick(ui->OKBtn, &TForm1::OKBtnClick);
    connectClick(ui->ClearBtn, &TForm1::ClearBtnClick);
    connectClick(ui->CalculateBtn, &TForm1::CalculateBtnClick);
    connectClick(ui->HelpBtn, &TForm1::HelpBtnClick);
    // F1 from any control asks for the window's topic: no control has a help context of its own.
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] {
        guarded([this] {
            if (help)
                help->helpCommand(this, HelpContext, helpContext);
        });
    });
    // Focus leaving an entry box and Enter in it have no signals; the filter reads both before
    // the box itself sees them (QLineEdit drops its selection on FocusOut).
    for (LineEditBox *box : entryBoxes)
        box->lineEdit()->installEventFilter(this);

    readDecimalSeparator();
    ui->FromYards->setFocus();
    FormCreate(this);
}

TForm1::~TForm1()
{
    // The boxes outlive this object's members (QWidget deletes them later); no focus change while
    // they go may reach the filter.
    for (LineEditBox *box : entryBoxes)
        box->lineEdit()->removeEventFilter(this);
    page->removeEventFilter(this);
}

void TForm1::FormCreate(QObject *Sender)
{
    Q_UNUSED(Sender);
    setWindowTitle(QGuiApplication::applicationDisplayName());
    if (help)
        help->setProgramHelpFile();
}

void TForm1::OKBtnClick(QObject *Sender)
{
    Q_UNUSED(Sender);
    close();
}

void TForm1::ClearBtnClick(QObject *Sender)
{
    Q_UNUSED(Sender);
    for (LineEditBox *box : { &fromYards, &fromInches, &fromMetres, &fromCentimetres, &roundedYards,
             &roundedInches, &roundedMetres, &roundedcm })
        box->setText("");
}

void TForm1::CalculateBtnClick(QObject *Sender)
{
    Q_UNUSED(Sender);
    // The button took the focus at the mouse press, so the box left for it is already recorded.
    Calculate();
}

void TForm1::FromYardsExit(QObject *Sender) { recordEntryBox(Sender); }

void TForm1::FromInchesKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    // Shift, Ctrl and Alt+Enter calculate too, and so does every auto-repeated Enter.
    Q_UNUSED(Shift);
    if (Key != Qt::Key_Return && Key != Qt::Key_Enter)
        return;
    recordEntryBox(Sender);
    Calculate();
    Key = 0;
}

void TForm1::HelpBtnClick(QObject *Sender)
{
    Q_UNUSED(Sender);
    if (help)
        help->helpCommand(this, HelpContents, 0);
}

void TForm1::FormClose(QObject *Sender)
{
    Q_UNUSED(Sender);
    // The help window lives apart from this one; closing the converter closes it too.
    if (help)
        help->helpCommand(this, HelpQuit, 0);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == page) {
        const QEvent::Type type = event->type();
        if (type == QEvent::FontChange || type == QEvent::ApplicationFontChange
            || type == QEvent::StyleChange)
            fitToFont();
        return false;
    }
    LineEditBox *box = entryBox(watched);
    if (!box)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        if (focusStaysInWindow(static_cast<QFocusEvent *>(event), box->lineEdit()))
            guarded([&] { FromYardsExit(watched); });
    } else if (event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        int Key = keyEvent->key();
        // Key 0 would read as already consumed; Qt gives it to text without a key of its own.
        if (Key == 0)
            return false;
        // A failed calculation leaves Key as it was, so the box gets the key, which ignores it.
        guarded([&] { FromInchesKeyDown(watched, Key, keyEvent->modifiers()); });
        return Key == 0;
    }
    return false;
}

void TForm1::closeEvent(QCloseEvent *event)
{
    FormClose(this);
    QWidget::closeEvent(event);
}

void TForm1::Calculate() { converter.Calculate(); }

// Every handler runs inside guarded(): an error is shown and goes no further.
void TForm1::connectClick(QPushButton *button, void (TForm1::*handler)(QObject *))
{
    connect(button, &QPushButton::clicked, this,
        [this, button, handler] { guarded([&] { (this->*handler)(button); }); });
}

LineEditBox *TForm1::entryBox(const QObject *object)
{
    for (LineEditBox *box : entryBoxes) {
        if (box->lineEdit() == object)
            return box;
    }
    return nullptr;
}

// What the next calculation reads: the box, and where its caret goes back afterwards.
void TForm1::recordEntryBox(QObject *Sender)
{
    LineEditBox *box = entryBox(Sender);
    Q_ASSERT(box); // the handlers are attached to the entry boxes only
    if (!box)
        return;
    converter.recordEntry(*box);
}

// The controls follow the font they use: at start, and whenever it or the style changes.
void TForm1::fitToFont() { resize(fit.apply()); }

// Centred on the primary screen, frame included, but never above or left of it.
void TForm1::placeOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize frame = size() + designFrame;
    move(area.x() + std::max(0, (area.width() - frame.width()) / 2),
        area.y() + std::max(0, (area.height() - frame.height()) / 2));
}

// The system's setting as pellowind-convert reads it, not Qt's own tables: the two disagree in
// some locales, and both programs must read "2,5" alike. On Linux the C library's locale, which
// QApplication has set from the environment: read once, at start, as nothing changes it while the
// program runs (Qt's LocaleChange event comes from its own settings, never from the C library's).
// On Windows the user's number format, read again whenever Windows announces a change of the
// regional settings (tform1_windows.cpp).
void TForm1::readDecimalSeparator()
{
    converter.decimalSeparator = engine::decimalSeparatorFor(localeDecimalPoint());
}
