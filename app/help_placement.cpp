#include "help_placement.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

enum class Side { Right, Left, Below, Above };
constexpr std::array sides { Side::Right, Side::Left, Side::Below, Side::Above };

// The room the area leaves on one side of the converter.
QRect roomBeside(const QRect &available, const QRect &converter, Side side, int gap)
{
    QRect room = available;
    switch (side) {
    case Side::Right:
        room.setLeft(converter.right() + 1 + gap);
        break;
    case Side::Left:
        room.setRight(converter.left() - 1 - gap);
        break;
    case Side::Below:
        room.setTop(converter.bottom() + 1 + gap);
        break;
    case Side::Above:
        room.setBottom(converter.top() - 1 - gap);
        break;
    }
    return room;
}

// `value` moved as little as possible to keep [value, value + length) inside [low, high).
int keptInside(int value, int length, int low, int high)
{
    return std::max(low, std::min(value, high - length));
}

// A window of `size` in `room`, against the converter's side and level with it where room allows;
// nothing when it does not fit.
std::optional<QRect> placedIn(const QRect &room, const QRect &converter, Side side, QSize size)
{
    if (size.width() > room.width() || size.height() > room.height() || size.isEmpty())
        return std::nullopt;
    const int roomRight = room.x() + room.width();
    const int roomBottom = room.y() + room.height();
    QPoint at;
    switch (side) {
    case Side::Right:
        at = { room.x(), keptInside(converter.y(), size.height(), room.y(), roomBottom) };
        break;
    case Side::Left:
        at = { roomRight - size.width(),
            keptInside(converter.y(), size.height(), room.y(), roomBottom) };
        break;
    case Side::Below:
        at = { keptInside(converter.x(), size.width(), room.x(), roomRight), room.y() };
        break;
    case Side::Above:
        at = { keptInside(converter.x(), size.width(), room.x(), roomRight),
            roomBottom - size.height() };
        break;
    }
    return QRect(at, size);
}

int overlap(const QRect &a, const QRect &b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

} // namespace

QRect placeHelpWindow(
    const QRect &available, const QRect &converter, QSize preferred, QSize minimum, int gap)
{
    for (const Side side : sides) {
        const QRect room = roomBeside(available, converter, side, gap);
        if (const auto place = placedIn(room, converter, side, preferred))
            return *place;
    }
    for (const Side side : sides) {
        const QRect room = roomBeside(available, converter, side, gap);
        const QSize size = preferred.boundedTo(room.size());
        if (size.width() >= minimum.width() && size.height() >= minimum.height()) {
            if (const auto place = placedIn(room, converter, side, size))
                return *place;
        }
    }
    // No side has room enough: against each side of the area in turn, level with the converter,
    // as narrow (or as low) as is readable so as to cover little; the place that covers least of
    // the converter wins.
    QRect best;
    int bestOverlap = 0;
    for (const Side side : sides) {
        const bool beside = side == Side::Right || side == Side::Left;
        const QSize size = (beside ? QSize(minimum.width(), preferred.height())
                                   : QSize(preferred.width(), minimum.height()))
                               .boundedTo(available.size());
        QRect room = available;
        if (side == Side::Right)
            room.setLeft(available.x() + available.width() - size.width());
        else if (side == Side::Left)
            room.setWidth(size.width());
        else if (side == Side::Below)
            room.setTop(available.y() + available.height() - size.height());
        else
            room.setHeight(size.height());
        const auto place = placedIn(room, converter, side, size);
        if (place && (best.isNull() || overlap(*place, converter) < bestOverlap)) {
            best = *place;
            bestOverlap = overlap(*place, converter);
        }
    }
    return best;
}
