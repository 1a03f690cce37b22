#pragma once

#include <QSize>

#include <functional>
#include <vector>

class QLayout;
class QWidget;

// Fits a form to the font its controls use now. The form's layout (tform1.ui) places the controls
// from their size hints, so captions of any length keep clear of each other and the page takes the
// size they need; what the layout cannot know is done here, always from the sizes as designed, so
// it can be done again whenever the font changes:
// 1. where the text height differs from the design's 13 px, the layout's margins and gaps and the
//    controls' designed sizes grow or shrink with it;
// 2. the boxes' columns widen until every value the engine writes shows whole (never narrower than
//    designed); a box takes its column's width, not its own size hint (a width of 17 'x');
// 3. the buttons keep their sizes, but for a caption that needs more.
class FormFit
{
public:
    // Records the sizes of `page`'s layout and controls as they are now, as designed.
    explicit FormFit(QWidget *page);

    // Sizes the controls and lays the page out; returns the page's new size.
    QSize apply();

private:
    void record(QLayout *layout);

    QWidget *page;
    // Each gives one margin, gap or control its designed size at the text height it is given.
    std::vector<std::function<void(int textHeight)>> designedSizes;
};
