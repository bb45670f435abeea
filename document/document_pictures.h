#pragma once

#include "document.h"

#include <QSizeF>

#include <string>
#include <vector>

class QTextDocument;

// What a card's padding and borders take across, in points.
inline constexpr double CardPadding = 24;

// The pictures of each part of a document (DocumentPartsHtml), in the order
// in which the part's HTML shows them, each numbered from 0.
std::vector<std::vector<const TablePicture*>> DocumentPictures(const Document& document);

// The image that stands for picture number `index` in the HTML that Qt lays
// out: "table-picture:3".
std::string PictureSource(int index);

// Puts each picture in the place of its image in `text`, as an object that
// is painted in vector paths when the document is, scaled down to the page's
// width where it is wider, and to `most` (in points) unless that is empty.
// The document owns what paints them.
void EmbedPictures(QTextDocument& text, std::vector<const TablePicture*> pictures, QSizeF most = {});
