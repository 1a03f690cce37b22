#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// Fits a form laid out with absolute places to the font its controls use now, always starting
// from the places as designed, so it can be done again whenever the font changes:
// 1. where the text height differs from the design's 13 px, every place and size grows or shrinks
//    with it;
// 2. labels take the width of their text (a fallback face is usually wider than the original);
// 3. the boxes widen until every value the engine writes shows whole. The right-hand column and
//    whatever stands right of a column's boxes move over by as much; the buttons keep their sizes
//    and their row keeps its ends, flush with the boxes, sharing the new room between the gaps.
class FormFit
{
public:
    // Records the places of `page`'s controls as they are now, as designed.
    explicit FormFit(QWidget *page);

    // Places the controls and sizes the page; returns the page's new size.
    QSize apply();

private:
    QWidget *page;
    QSize designSize;
    std::vector<std::pair<QPointer<QWidget>, QRect>> designPlaces;
};
