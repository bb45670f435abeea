/*
 * Chooses a readable colour by turning channels linear, weighting them into luminances and
 * comparing their ratio.
 */
#include "contrast.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Readable = 4.5;

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter goes on top, so argument order does not matter; white and black give 1.05 / 0.05
    // = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& background, const QColor& preferred, const QColor& paired)
{
    if (ContrastRatio(preferred, background) >= Readable) return preferred;
    if (ContrastRatio(paired, background) >= Readable) return paired;
    const QColor black(Qt::black), white(Qt::white);
    // The two ratios multiply to 21, so the larger is at least 4.58, above Readable.
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}
