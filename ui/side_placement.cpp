#include "side_placement.h"

#include <algorithm>
#include <limits>

namespace {

// The start of `length` pixels from `start` moved the least that puts them
// within [first, last].
int Within(int start, int length, int first, int last)
{
    return std::max(first, std::min(start, last + 1 - length));
}

qint64 Area(const QRect& rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

// Covered area is the product of a horizontal and a vertical overlap, each
// least where an edge of the window meets an edge of the table or of the
// screen: those places are tried.
QRect LeastCover(const QRect& screen, const QRect& main, const QRect& table, const QSize& whole)
{
    const int xs[] = {table.right() + 1, screen.right() + 1 - whole.width(), table.left() - whole.width(),
                      screen.left()};
    const int ys[] = {main.top(), table.bottom() + 1, table.top() - whole.height(), screen.top(),
                      screen.bottom() + 1 - whole.height()};
    QRect best;
    qint64 covered = std::numeric_limits<qint64>::max();
    for (const int x : xs)
        for (const int y : ys) {
            const QRect place(QPoint(Within(x, whole.width(), screen.left(), screen.right()),
                                     Within(y, whole.height(), screen.top(), screen.bottom())),
                              whole);
            if (Area(place & table) < covered) {
                covered = Area(place & table);
                best = place;
            }
        }
    return best;
}

}  // namespace

QRect SidePlacement(const QRect& screen, const QRect& main, const QRect& table, QSize whole, const QSize& least)
{
    whole = whole.boundedTo(screen.size());
    const int top = Within(main.top(), whole.height(), screen.top(), screen.bottom());
    const int left = Within(main.left(), whole.width(), screen.left(), screen.right());
    const int rightRoom = screen.right() - main.right();
    const int leftRoom = main.left() - screen.left();
    const int belowRoom = screen.bottom() - main.bottom();
    const int aboveRoom = main.top() - screen.top();

    if (rightRoom >= whole.width()) return {QPoint(main.right() + 1, top), whole};
    if (leftRoom >= whole.width()) return {QPoint(main.left() - whole.width(), top), whole};
    if (belowRoom >= whole.height()) return {QPoint(left, main.bottom() + 1), whole};
    if (aboveRoom >= whole.height()) return {QPoint(left, main.top() - whole.height()), whole};
    if (std::max(rightRoom, leftRoom) >= least.width()) {
        if (rightRoom >= leftRoom) return {main.right() + 1, top, rightRoom, whole.height()};
        return {screen.left(), top, leftRoom, whole.height()};
    }
    if (std::max(belowRoom, aboveRoom) >= least.height()) {
        if (belowRoom >= aboveRoom) return {left, main.bottom() + 1, whole.width(), belowRoom};
        return {left, screen.top(), whole.width(), aboveRoom};
    }
    return LeastCover(screen, main, table, whole);
}
