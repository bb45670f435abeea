#pragma once

#include "table_picture.h"

#include <string>

// The picture as one SVG element to set inline in HTML, in the light colours
// of print: <svg class="transport-table" data-rows="m" data-columns="n">,
// each cell a <rect data-cell="A2B4">, and the cycle a
// <polyline class="cycle" data-cells="A2B4 A3B4 …"> through the centres of
// those rectangles in walking order, back to the first. Its size is in
// points, as the layout gives it.
std::string TableSvg(const TablePicture& picture);
