#include "carried_fonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

// Given as the resources' own data, which the program file holds
// uncompressed, each face is read where it lies: added by file name, it would
// be copied once to be added and once more for each font engine made of it.
void LoadCarriedFonts()
{
    QFontDatabase::families();
    for (const char* face : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                             ":/fonts/LiberationMono-Regular.ttf"})
        QFontDatabase::addApplicationFontFromData(QResource(face).uncompressedData());
}
