#include "carried_fonts.h"

#include <QFontDatabase>
#include <QStringList>

void LoadCarriedFonts()
{
    QFontDatabase::families();
    for (const char* face : {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
                             ":/fonts/LiberationMono-Regular.ttf"})
        QFontDatabase::addApplicationFont(face);
}
