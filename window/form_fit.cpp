#include "form_fit.h"

#include "whole_values.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

namespace {

// The form was laid out for a text height of 13 pixels.
constexpr int designTextHeight = 13;

// The boxes stand in columns of equal width; `rightEdges` are the columns' right edges (one past
// the last pixel), left to right.
struct Columns
{
    int boxWidth = 0;
    std::vector<int> rightEdges;

    // How far a place at x moves when every box grows by `extra`: once per column left of it.
    int shiftAt(int x, int extra) const
    {
        return extra * int(std::count_if(rightEdges.begin(), rightEdges.end(), [x](int edge) {
            return x >= edge;
        }));
    }
};

Columns columnsOf(const std::vector<QLineEdit *> &boxes)
{
    Columns columns;
    for (const QLineEdit *box : boxes) {
        columns.boxWidth = std::max(columns.boxWidth, box->width());
        const int edge = box->geometry().x() + box->width();
        if (std::find(columns.rightEdges.begin(), columns.rightEdges.end(), edge)
            == columns.rightEdges.end())
            columns.rightEdges.push_back(edge);
    }
    std::sort(columns.rightEdges.begin(), columns.rightEdges.end());
    return columns;
}

// The buttons keep their widths and the row its left end; its right end moves by `gained` and the
// gaps share it, as evenly as whole pixels allow, each at least `leastGap` wide.
void spreadButtons(std::vector<QPushButton *> buttons, int gained, int leastGap)
{
    if (buttons.size() < 2)
        return;
    std::sort(buttons.begin(), buttons.end(),
        [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
    const int left = buttons.front()->x();
    const int newRight = buttons.back()->geometry().right() + 1 + gained;
    int widths = 0;
    for (const QPushButton *button : buttons)
        widths += button->width();
    const int gaps = int(buttons.size()) - 1;
    const int room = std::max(newRight - left - widths, gaps * leastGap);
    int x = left;
    for (int i = 0; i <= gaps; ++i) {
        buttons[size_t(i)]->move(x, buttons[size_t(i)]->y());
        x += buttons[size_t(i)]->width() + (room * (i + 1)) / gaps - (room * i) / gaps;
    }
}

bool onOneRow(const QRect &a, const QRect &b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// A row's caption ("Centimetres") ends at least a space before the box beside it; a face wider
// than the design's (a fallback, a bold one) or a translation may not: then everything right of
// the captions moves over by as much, and the button row's right end with it. Returns how far.
int keepCaptionsClearOfBoxes(const std::vector<std::pair<QPointer<QWidget>, QRect>> &designPlaces,
    const std::vector<QPushButton *> &buttons, int leastGap)
{
    std::vector<QWidget *> controls;
    for (const auto &[control, place] : designPlaces) {
        if (control)
            controls.push_back(control);
    }
    int overlap = 0;
    int captionsLeft = -1;
    for (const QWidget *control : controls) {
        const auto *label = qobject_cast<const QLabel *>(control);
        if (!label)
            continue;
        for (const QWidget *box : controls) {
            if (!qobject_cast<const QLineEdit *>(box) || box->x() <= label->x()
                || !onOneRow(box->geometry(), label->geometry()))
                continue;
            const int end =
                label->geometry().right() + 1 + label->fontMetrics().horizontalAdvance(u' ');
            overlap = std::max(overlap, end - box->x());
            captionsLeft = std::max(captionsLeft, label->x());
        }
    }
    if (overlap <= 0)
        return 0;
    for (QWidget *control : controls) {
        if (control->x() > captionsLeft && !qobject_cast<QPushButton *>(control))
            control->move(control->x() + overlap, control->y());
    }
    spreadButtons(buttons, overlap, leastGap);
    return overlap;
}

// Labels side by side on a row ("From" and "(exact)") read as one phrase: when a longer caption (a
// translation's) would bring the left one closer to the right one than a space, the right one
// moves over.
void keepLabelsApart(const std::vector<std::pair<QPointer<QWidget>, QRect>> &designPlaces)
{
    std::vector<QLabel *> labels;
    for (const auto &[control, place] : designPlaces) {
        if (auto *label = qobject_cast<QLabel *>(control.data()))
            labels.push_back(label);
    }
    std::sort(labels.begin(), labels.end(),
        [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const QLabel *left = labels[j];
            if (!onOneRow(labels[i]->geometry(), left->geometry()))
                continue;
            const int x =
                left->geometry().right() + 1 + left->fontMetrics().horizontalAdvance(u' ');
            if (labels[i]->x() < x)
                labels[i]->move(x, labels[i]->y());
        }
    }
}

} // namespace

FormFit::FormFit(QWidget *page)
    : page(page)
    , designSize(page->size())
{
    for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        designPlaces.emplace_back(child, child->geometry());
        designRight = std::max(designRight, child->geometry().right() + 1);
    }
}

QSize FormFit::apply()
{
    const int textHeight = page->fontMetrics().height();
    const auto scaled = [textHeight](int length) {
        return (length * textHeight + designTextHeight / 2) / designTextHeight;
    };
    std::vector<QLineEdit *> boxes;
    std::vector<QPushButton *> buttons;
    for (const auto &[control, place] : designPlaces) {
        if (!control)
            continue;
        control->setGeometry(
            scaled(place.x()), scaled(place.y()), scaled(place.width()), scaled(place.height()));
        if (auto *label = qobject_cast<QLabel *>(control))
            label->resize(label->sizeHint().width(), label->height());
        else if (auto *box = qobject_cast<QLineEdit *>(control))
            boxes.push_back(box);
        else if (auto *button = qobject_cast<QPushButton *>(control))
            buttons.push_back(button);
    }
    // A button's caption shows whole: where the face is wider than the design's, the button widens
    // as far as its caption needs, taking the room from the gaps beside it down to a space (the
    // row grows only beyond that); where it is taller, the button grows downwards.
    int leastGap = 0;
    for (const QPushButton *button : buttons)
        leastGap = std::max(leastGap, button->fontMetrics().horizontalAdvance(u' '));
    bool widened = false;
    for (QPushButton *button : buttons) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + button->width()
            - contents.width();
        // The style's frame does not shrink with a smaller face: the button keeps room for the
        // caption's whole height inside it.
        const int neededHeight =
            button->fontMetrics().height() + button->height() - contents.height();
        if (neededHeight > button->height())
            button->resize(button->width(), neededHeight);
        if (needed > button->width()) {
            button->resize(needed, button->height());
            widened = true;
        }
    }
    if (widened)
        spreadButtons(buttons, 0, leastGap);
    QSize size(scaled(designSize.width()), scaled(designSize.height()));
    const Columns columns = columnsOf(boxes);
    // Measured once for each font and style the boxes use (they normally share one).
    int needed = 0;
    std::vector<std::pair<const QLineEdit *, int>> measured;
    for (const QLineEdit *box : boxes) {
        const auto same = std::find_if(measured.begin(), measured.end(), [box](const auto &m) {
            return m.first->font() == box->font() && m.first->style() == box->style();
        });
        const int width = same != measured.end() ? same->second : wholeValueWidth(box);
        if (same == measured.end())
            measured.emplace_back(box, width);
        needed = std::max(needed, width);
    }
    const int extra = std::max(0, needed - columns.boxWidth);
    if (extra > 0) {
        for (const auto &[control, place] : designPlaces) {
            if (!control || qobject_cast<QPushButton *>(control))
                continue;
            const QRect now = control->geometry();
            if (qobject_cast<QLineEdit *>(control))
                control->setGeometry(now.x() + columns.shiftAt(now.x(), extra), now.y(),
                    now.width() + extra, now.height());
            else
                control->move(now.x() + columns.shiftAt(now.x(), extra), now.y());
        }
        int rowRight = 0;
        for (const QPushButton *button : buttons)
            rowRight = std::max(rowRight, button->geometry().right() + 1);
        spreadButtons(buttons, columns.shiftAt(rowRight, extra), leastGap);
        size.rwidth() += extra * int(columns.rightEdges.size());
    }
    size.rwidth() += keepCaptionsClearOfBoxes(designPlaces, buttons, leastGap);
    keepLabelsApart(designPlaces);
    // Room for whatever a longer caption pushed right, with the design's margin after it.
    for (const auto &[control, place] : designPlaces) {
        if (control)
            size.setWidth(std::max(size.width(),
                control->geometry().right() + 1 + scaled(designSize.width() - designRight)));
    }
    page->resize(size);
    return size;
}
