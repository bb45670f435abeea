#pragma once

#include "picture_colours.h"
#include "table_picture.h"

#include <QImage>
#include <QSizeF>

class QPainter;
class QPalette;

// Paints the picture with its upper-left corner at the painter's origin, one
// unit of the painter a point of the layout, in vector paths and text only:
// a PDF writer or a printer keeps it sharp at any size. The texts are in the
// carried Liberation Sans (LoadCarriedFonts).
void PaintTable(QPainter& painter, const TablePicture& picture, const PictureColours& colours);

// The colours for a window of the palette: the light ones unless its base is dark.
const PictureColours& ColoursFor(const QPalette& palette);

// The picture as an image, `scale` pixels a point, for the clipboard.
QImage TableImage(const TablePicture& picture, const PictureColours& colours, double scale);
