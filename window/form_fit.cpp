#include "form_fit.h"

#include "whole_values.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

// The buttons keep their widths and the row its left end; its right end moves with the boxes and
// the gaps share what the row gained, as evenly as whole pixels allow.
void spreadButtons(std::vector<QPushButton *> buttons, const Columns &columns, int extra)
{
    if (buttons.size() < 2)
        return;
    std::sort(buttons.begin(), buttons.end(),
        [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
    const int left = buttons.front()->x();
    const int right = buttons.back()->geometry().right() + 1;
    const int newRight = right + columns.shiftAt(right, extra);
    int widths = 0;
    for (const QPushButton *button : buttons)
        widths += button->width();
    const int gaps = int(buttons.size()) - 1;
    const int room = newRight - left - widths;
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
        spreadButtons(buttons, columns, extra);
        size.rwidth() += extra * int(columns.rightEdges.size());
    }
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
