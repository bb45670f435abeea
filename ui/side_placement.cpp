#include "side_placement.h"

#include "on_screen.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <set>
#include <tuple>

namespace {

qint64 Area(const QRect& rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

bool Free(const QRect& place, const QList<QRect>& taken)
{
    return std::none_of(taken.begin(), taken.end(), [&](const QRect& window) { return window.intersects(place); });
}

// Every rectangle of the screen that no window takes, between edges of the
// screen and of the windows: the largest free ones are among them.
QList<QRect> FreeAreas(const QRect& screen, const QList<QRect>& taken)
{
    std::set<int> xs{screen.left(), screen.right() + 1};
    std::set<int> ys{screen.top(), screen.bottom() + 1};
    for (const QRect& window : taken) {
        for (const int x : {window.left(), window.right() + 1})
            xs.insert(std::clamp(x, screen.left(), screen.right() + 1));
        for (const int y : {window.top(), window.bottom() + 1})
            ys.insert(std::clamp(y, screen.top(), screen.bottom() + 1));
    }
    QList<QRect> areas;
    for (auto left = xs.begin(); left != xs.end(); ++left)
        for (auto right = std::next(left); right != xs.end(); ++right)
            for (auto top = ys.begin(); top != ys.end(); ++top)
                for (auto bottom = std::next(top); bottom != ys.end(); ++bottom) {
                    const QRect area(QPoint(*left, *top), QPoint(*right - 1, *bottom - 1));
                    if (Free(area, taken)) areas.append(area);
                }
    return areas;
}

// Which side of the main window a place lies on, in the order they are
// preferred: right, left, below, above, and last off a corner.
int Side(const QRect& place, const QRect& main)
{
    const bool level = place.top() <= main.bottom() && place.bottom() >= main.top();
    const bool inLine = place.left() <= main.right() && place.right() >= main.left();
    if (level) return place.left() > main.right() ? 0 : 1;
    if (inLine) return place.top() > main.bottom() ? 2 : 3;
    return 4;
}

// How far a place lies from the main window, along both axes.
int Distance(const QRect& place, const QRect& main)
{
    const int across = std::max({0, place.left() - main.right() - 1, main.left() - place.right() - 1});
    const int down = std::max({0, place.top() - main.bottom() - 1, main.top() - place.bottom() - 1});
    return across + down;
}

// A window of `size` inside `area`, as near to the main window's corner as
// the area allows.
QRect Inside(const QRect& area, const QSize& size, const QRect& main)
{
    return WholeOnScreen(QRect(main.topLeft(), size), area);
}

// Of the free areas, the place for the window at its whole width (else its
// whole height) and cut along the other axis to no less than `least`: the
// least cut, then the least distance from the main window, the side, and
// the least move from the main window's corner.
std::optional<QRect> Cut(const QList<QRect>& areas, const QRect& main, const QSize& whole, const QSize& least,
                         bool wholeWidth)
{
    const auto kept = [&](const QSize& size) { return wholeWidth ? size.width() : size.height(); };
    const auto cut = [&](const QSize& size) { return wholeWidth ? size.height() : size.width(); };
    std::optional<QRect> best;
    std::tuple<int, int, int, int> cost{};
    for (const QRect& area : areas) {
        if (kept(area.size()) < kept(whole) || cut(area.size()) < std::min(cut(least), cut(whole))) continue;
        const QRect place = Inside(area, whole.boundedTo(area.size()), main);
        const std::tuple<int, int, int, int> own{cut(whole) - cut(place.size()), Distance(place, main),
                                                 Side(place, main),
                                                 (place.topLeft() - main.topLeft()).manhattanLength()};
        if (!best || own < cost) {
            best = place;
            cost = own;
        }
    }
    return best;
}

// Covered area is a sum of products of a horizontal and a vertical overlap,
// each least where an edge of the window meets an edge of what it covers or
// of the screen: those places are tried.
QRect LeastCover(const QRect& screen, const QRect& table, const QList<QRect>& others, const QSize& whole)
{
    QList<QRect> covered = others;
    covered.append(table);
    QList<int> xs{screen.left(), screen.right() + 1 - whole.width()};
    QList<int> ys{screen.top(), screen.bottom() + 1 - whole.height()};
    for (const QRect& window : covered) {
        xs << window.right() + 1 << window.left() - whole.width();
        ys << window.top() << window.bottom() + 1 << window.top() - whole.height();
    }
    QRect best;
    qint64 least = std::numeric_limits<qint64>::max();
    for (const int x : xs)
        for (const int y : ys) {
            const QRect place = WholeOnScreen(QRect(QPoint(x, y), whole), screen);
            qint64 hidden = 0;
            for (const QRect& window : covered) hidden += Area(place & window);
            if (hidden < least) {
                least = hidden;
                best = place;
            }
        }
    return best;
}

}  // namespace

QRect SidePlacement(const QRect& screen, const QRect& main, const QRect& table, QSize whole, const QSize& least,
                    const QList<QRect>& others)
{
    whole = whole.boundedTo(screen.size());
    QList<QRect> taken = others;
    taken.append(main);
    const QList<QRect> areas = FreeAreas(screen, taken);
    // Whole lines, as many as there is room for (all where the window fits
    // whole); else every line, cut short.
    for (const bool wholeWidth : {true, false})
        if (const auto place = Cut(areas, main, whole, least, wholeWidth)) return *place;
    return LeastCover(screen, table, others, whole);
}

QRect Widened(const QRect& screen, const QRect& main, const QRect& window, int width, const QList<QRect>& others)
{
    // The room from `low` to `high` along the window's rows, which always
    // holds the window itself.
    int low = std::min(screen.left(), window.left());
    int high = std::max(screen.right(), window.right());
    QList<QRect> taken = others;
    taken.append(main);
    for (const QRect& other : taken) {
        if (other.bottom() < window.top() || other.top() > window.bottom()) continue;
        if (other.left() > window.right()) high = std::min(high, other.left() - 1);
        if (other.right() < window.left()) low = std::max(low, other.right() + 1);
    }
    const int grow = std::min(width, high - low + 1) - window.width();
    if (grow <= 0) return window;
    const bool rightwards = window.center().x() >= main.center().x();
    const int right = rightwards ? std::min(grow, high - window.right()) : grow - std::min(grow, window.left() - low);
    return window.adjusted(right - grow, 0, right, 0);
}
