#include "whole_values.h"

#include "ansi_text.h"
#include <engine/widest_texts.h>

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>
#include <cmath>

namespace {

QChar widestOf(const QFontMetricsF &metrics, QStringView candidates)
{
    return *std::max_element(candidates.begin(), candidates.end(), [&](QChar a, QChar b) {
        return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
    });
}

// QLineEdit keeps 2 px free on either side of its text, inside the frame and the text margins,
// and scrolls once the text and 1 px for the caret no longer fit there.
constexpr int lineEditInnerMargin = 2;
constexpr int caretWidth = 1;

} // namespace

QStringList widestValueTexts(const QFontMetricsF &metrics)
{
    const QChar digit = widestOf(metrics, u"0123456789");
    const QChar separator = widestOf(metrics, u".,");
    QStringList texts;
    for (const std::string &engineText : engine::WidestTexts('.')) {
        QString text = fromAnsi(engineText);
        for (QChar &c : text) {
            if (c.isDigit())
                c = digit;
            else if (c == u'.')
                c = separator;
        }
        texts << text;
    }
    return texts;
}

int wholeValueWidth(const QLineEdit *box)
{
    const QFontMetricsF metrics(box->font());
    qreal advance = 0;
    for (const QString &text : widestValueTexts(metrics))
        advance = std::max(advance, metrics.horizontalAdvance(text));

    // The frame as the style draws it: what a box of any width gives up around its contents.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = QRect(0, 0, 1000, box->height());
    option.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box) : 0;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins textMargins = box->textMargins();
    return static_cast<int>(std::ceil(advance)) + caretWidth + 2 * lineEditInnerMargin
        + textMargins.left() + textMargins.right() + option.rect.width() - contents.width();
}
