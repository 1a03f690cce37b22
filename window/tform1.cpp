#include "tform1.h"

#include "decimal_separator.h"
#include "ui_tform1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

namespace {

// The form was laid out for a text height of 13 pixels, as a client area of 389 x 273 inside a
// 397 x 300 frame.
constexpr int designTextHeight = 13;
constexpr QSize designFrameExtra { 397 - 389, 300 - 273 };

std::unique_ptr<Ui::TForm1> setUpUi(QWidget *form)
{
    auto ui = std::make_unique<Ui::TForm1>();
    ui->setupUi(form);
    return ui;
}

} // namespace

TForm1::TForm1(QWidget *parent, HelpRequests *applicationHelp)
    : QWidget(parent)
    , ui(setUpUi(this))
    , fromYards(ui->FromYards)
    , fromInches(ui->FromInches)
    , fromMetres(ui->FromMetres)
    , fromCentimetres(ui->FromCentimetres)
    , roundedYards(ui->RoundedYards)
    , roundedInches(ui->RoundedInches)
    , roundedMetres(ui->RoundedMetres)
    , roundedcm(ui->Roundedcm)
    , converter({ fromYards, fromInches, fromMetres, fromCentimetres, roundedYards, roundedInches,
          roundedMetres, roundedcm })
    , help(applicationHelp)
{
    // A resizable frame with a system menu and a minimise button, but no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    fitToFont();
    placeOnScreen();

    // Esc presses Done from any control, before the focused box sees the key.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, ui->OKBtn, &QPushButton::click);
    connect(ui->OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(ui->OKBtn); });
    connect(ui->HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(ui->HelpBtn); });
    // F1 from any control asks for the window's topic: no control has a help context of its own.
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [this] {
        if (help)
            help->helpCommand(this, HelpContext, helpContext);
    });

    readDecimalSeparator();
    ui->FromYards->setFocus();
    FormCreate(this);
}

TForm1::~TForm1() = default;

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

void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        readDecimalSeparator();
    QWidget::changeEvent(event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    FormClose(this);
    QWidget::closeEvent(event);
}

// Where the fallback for "MS Sans Serif" has another text height, every place and size grows or
// shrinks with it. Labels then take the width of their text, since a fallback face is usually
// wider than the original and a fixed width would clip the caption.
void TForm1::fitToFont()
{
    const int textHeight = fontMetrics().height();
    if (textHeight != designTextHeight) {
        const auto scaled = [textHeight](int length) {
            return (length * textHeight + designTextHeight / 2) / designTextHeight;
        };
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect place = child->geometry();
            child->setGeometry(scaled(place.x()), scaled(place.y()), scaled(place.width()),
                scaled(place.height()));
        }
        resize(scaled(width()), scaled(height()));
    }
    for (QLabel *label : findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        label->resize(label->sizeHint().width(), label->height());
}

// Centred on the primary screen, frame included, but never above or left of it.
void TForm1::placeOnScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize frame = size() + designFrameExtra;
    move(area.x() + std::max(0, (area.width() - frame.width()) / 2),
        area.y() + std::max(0, (area.height() - frame.height()) / 2));
}

// QLocale() is the system's locale unless the program sets another, which it does not.
void TForm1::readDecimalSeparator() { converter.decimalSeparator = decimalSeparatorOf(QLocale()); }
