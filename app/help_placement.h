#pragma once

#include <QRect>
#include <QSize>

// Where the help window goes, frames included: beside the converter window so that both stay in
// view. Tried in this order, each inside the screen's free area:
// 1. at its preferred size right of the converter, then left of it, then below, then above;
// 2. shrunk to the room on one of those sides (same order), if that leaves at least `minimum`;
// 3. otherwise only as wide as `minimum` against the area's left or right edge, or as high as it
//    against the top or bottom, wherever it covers the least of the converter.
// Beside the converter it stands level with its top (or its left edge, above and below), moved
// only as far as the area needs, and `gap` pixels away.
QRect placeHelpWindow(
    const QRect &available, const QRect &converter, QSize preferred, QSize minimum, int gap = 8);
