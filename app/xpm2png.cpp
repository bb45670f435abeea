// Build tool: writes the program's XPM icon as a palette PNG for the desktop,
// at its own size or scaled to `size` pixels (whole multiples keep its pixels
// sharp; other sizes are smoothed).
// Usage: xpm2png <icon.xpm> <icon.png> [size]

#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: xpm2png <icon.xpm> <icon.png> [size]\n");
        return 2;
    }
    QImage icon(argv[1], "XPM");
    const int size = argc == 4 ? std::atoi(argv[3]) : icon.width();
    if (!icon.isNull() && size != icon.width()) {
        const bool sharp = size % icon.width() == 0;
        icon =
            icon.scaled(size, size, Qt::IgnoreAspectRatio, sharp ? Qt::FastTransformation : Qt::SmoothTransformation);
    }
    if (icon.isNull() || !icon.convertToFormat(QImage::Format_Indexed8).save(argv[2], "PNG")) {
        std::fprintf(stderr, "xpm2png: cannot convert %s to %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
