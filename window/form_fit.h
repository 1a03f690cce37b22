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
// 3. the boxes widen until every value the engine writes shows whole (never narrower than
//    designed). Whatever stands right of a column's boxes moves over by as much, the right-hand
//    column included. The buttons keep their sizes; their row keeps its left end, its right end
//    moves with the boxes above it, and the gaps share the room gained;
// 4. a label that would come closer than a space to the label right of it on its row pushes it
//    over, and the page grows to hold whatever was pushed (longer captions in a translation).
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
    int designRight = 0; // the right edge of the rightmost control, as designed
    std::vector<std::pair<QPointer<QWidget>, QRect>> designPlaces;
};
