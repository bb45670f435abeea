/*
 * Measures drawn text pixel by pixel and builds reference controls to compare it with. InkBounds,
 * Backdrop and TextContrast only read a grabbed image, in that image's coordinates. Uncovered
 * works from the form's geometry instead, so its region is in the parent's coordinates and has to
 * be translated by the control's position before it fits a grab of the control alone.
 */
#include "pixels.h"

#include "contrast.h"
#include "form.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include <map>

QRect InkBounds(const QImage& image, const QColor& background, const QRect& area)
{
    QRect ink;
    const QRect inside = area & image.rect();
    // QRect's right() and bottom() are the last pixels inside, hence <=. Ink at x 3 and x 7 of one
    // row unites to 3..7, width 5.
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixelColor(x, y) != background) ink |= QRect(x, y, 1, 1);
    return ink;
}

QColor Backdrop(const QImage& image, const QRegion& area)
{
    // Unlike InkBounds, nothing is clipped here: the area must be non-empty and lie within the
    // image.
    std::map<QRgb, int> counts;
    for (const QRect& part : area)
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x) ++counts[image.pixel(x, y)];
    auto most = counts.begin();
    // On a tie the lowest QRgb value wins, as the map is ordered and the comparison strict.
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it->second > most->second) most = it;
    return QColor::fromRgb(most->first);
}

double TextContrast(const QImage& image, const QRegion& area, const QColor& background)
{
    double best = 1;
    for (const QRect& part : area)
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                best = std::max(best, ContrastRatio(image.pixelColor(x, y), background));
    return best;
}

QRegion Uncovered(const QWidget* control)
{
    const auto* form = static_cast<const TForm*>(control->parentWidget());
    QRegion region(control->geometry());
    bool later = false;
    for (int i = 0; i < form->ComponentCount(); ++i) {
        const QWidget* component = form->Components(i);
        // Components after the control in the form's order count as lying in front, whether
        // visible or not.
        if (later) region -= component->geometry();
        later = later || component == control;
    }
    return region;
}

namespace {

QPalette::ColorRole StoredColour(const QWidget* control)
{
    const QString name = control->property("Color").toString();
    if (name == "clWindow") return QPalette::Base;
    if (name == "clInfoBk") return QPalette::ToolTipBase;
    if (name == "clHighlightText") return QPalette::HighlightedText;
    // Also the answer when the property is missing, as its text is then empty.
    return QPalette::Button;
}

}  // namespace

std::unique_ptr<QWidget> PlainTwin(const QWidget* control, const QFont& font, int width)
{
    std::unique_ptr<QWidget> twin;
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        auto* plain = new QLineEdit;
        twin.reset(plain);
        plain->setFrame(false);
        QPalette palette = plain->palette();
        palette.setColor(QPalette::Base, QApplication::palette().color(StoredColour(control)));
        plain->setPalette(palette);
        plain->setAutoFillBackground(true);
        plain->setText(edit->text());
        // setText leaves the cursor at the end, which would scroll a long text's start out of
        // view.
        plain->setCursorPosition(0);
    } else {
        // Anything but a QLineEdit must be a QLabel: the cast is unchecked.
        auto* plain = new QLabel(static_cast<const QLabel*>(control)->text());
        twin.reset(plain);
        QPalette palette = plain->palette();
        palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
        plain->setPalette(palette);
        plain->setAutoFillBackground(true);
    }
    twin->setFont(font);
    twin->resize(width, control->height());
    return twin;
}
