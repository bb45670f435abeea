/*
 * Spells a cell by its row and column numbers, as in A3B1.
 */
#include "cell.h"

std::string Cell::Name() const
{
    std::string name = "A";
    name += std::to_string(row);
    name += 'B';
    name += std::to_string(column);
    return name;
}
