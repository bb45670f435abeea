#include "on_screen.h"

#include <algorithm>

namespace {

// The start of `length` pixels from `start` moved the least that puts them
// within [first, last].
int Within(int start, int length, int first, int last)
{
    return std::max(first, std::min(start, last + 1 - length));
}

}  // namespace

QRect WholeOnScreen(const QRect& window, const QRect& screen)
{
    const QSize size = window.size().boundedTo(screen.size());
    return {QPoint(Within(window.left(), size.width(), screen.left(), screen.right()),
                   Within(window.top(), size.height(), screen.top(), screen.bottom())),
            size};
}
