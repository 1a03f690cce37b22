#include "form_fit.h"

#include "whole_values.h"

#include <QGridLayout>
#include <QLayout>
#include <QLineEdit>
#include <QMargins>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

namespace {

// The form was laid out for a text height of 13 pixels.
constexpr int designTextHeight = 13;

// A length as designed, at the given text height; an unbounded one stays unbounded.
int scaled(int length, int textHeight)
{
    if (length >= QWIDGETSIZE_MAX)
        return length;
    return (length * textHeight + designTextHeight / 2) / designTextHeight;
}

QSize scaled(QSize size, int textHeight)
{
    return { scaled(size.width(), textHeight), scaled(size.height(), textHeight) };
}

QMargins scaled(QMargins margins, int textHeight)
{
    return { scaled(margins.left(), textHeight), scaled(margins.top(), textHeight),
        scaled(margins.right(), textHeight), scaled(margins.bottom(), textHeight) };
}

// What a button needs to show its caption whole, from the size it has now: the style's frame does
// not shrink with a smaller face, so the room around the caption is measured, not scaled.
QSize captionSize(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return { button->fontMetrics().horizontalAdvance(button->text()) + button->width()
            - contents.width(),
        button->fontMetrics().height() + button->height() - contents.height() };
}

void setSizeLimits(QWidget *control, QSize minimum, QSize maximum)
{
    control->setMinimumSize(minimum);
    control->setMaximumSize(maximum.expandedTo(minimum));
}

} // namespace

FormFit::FormFit(QWidget *page)
    : page(page)
{
    record(page->layout());
    for (QWidget *control : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QSize minimum = control->minimumSize();
        const QSize maximum = control->maximumSize();
        designedSizes.push_back([control, minimum, maximum](int textHeight) {
            setSizeLimits(control, scaled(minimum, textHeight), scaled(maximum, textHeight));
        });
    }
}

void FormFit::record(QLayout *layout)
{
    const QMargins margins = layout->contentsMargins();
    const int spacing = layout->spacing(); // -1 where a grid's two spacings differ
    designedSizes.push_back([layout, margins, spacing](int textHeight) {
        layout->setContentsMargins(scaled(margins, textHeight));
        if (spacing >= 0)
            layout->setSpacing(scaled(spacing, textHeight));
    });
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        for (int row = 0; row < grid->rowCount(); ++row) {
            const int height = grid->rowMinimumHeight(row);
            designedSizes.push_back([grid, row, height](int textHeight) {
                grid->setRowMinimumHeight(row, scaled(height, textHeight));
            });
        }
        for (int column = 0; column < grid->columnCount(); ++column) {
            const int width = grid->columnMinimumWidth(column);
            designedSizes.push_back([grid, column, width](int textHeight) {
                grid->setColumnMinimumWidth(column, scaled(width, textHeight));
            });
        }
    }
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QSpacerItem *spacer = item->spacerItem()) {
            const QSize size = spacer->sizeHint();
            const QSizePolicy policy = spacer->sizePolicy();
            designedSizes.push_back([spacer, size, policy](int textHeight) {
                spacer->changeSize(scaled(size.width(), textHeight),
                    scaled(size.height(), textHeight), policy.horizontalPolicy(),
                    policy.verticalPolicy());
            });
        } else if (QLayout *inner = item->layout()) {
            record(inner);
        }
    }
}

QSize FormFit::apply()
{
    const int textHeight = page->fontMetrics().height();
    for (const auto &designedSize : designedSizes)
        designedSize(textHeight);
    for (QPushButton *button : page->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly))
        setSizeLimits(
            button, button->minimumSize().expandedTo(captionSize(button)), button->maximumSize());
    // A box is as wide as its column (it ignores its own size hint), and the column as wide as
    // designed or as the widest value needs.
    auto *grid = qobject_cast<QGridLayout *>(page->layout());
    for (int i = 0; grid && i < grid->count(); ++i) {
        auto *box = qobject_cast<QLineEdit *>(grid->itemAt(i)->widget());
        if (!box)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        grid->setColumnMinimumWidth(
            column, std::max(grid->columnMinimumWidth(column), wholeValueWidth(box)));
    }
    // The changed gaps reach the layout only when it is worked out again; at once, so that the
    // page has its new size when this returns.
    page->layout()->invalidate();
    page->layout()->activate();
    return page->size();
}
