// Build tool: writes the program's XPM icon as a palette PNG for the desktop.
// Usage: xpm2png <icon.xpm> <icon.png>

#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: xpm2png <icon.xpm> <icon.png>\n");
        return 2;
    }
    const QImage icon(argv[1], "XPM");
    if (icon.isNull() || !icon.convertToFormat(QImage::Format_Indexed8).save(argv[2], "PNG")) {
        std::fprintf(stderr, "xpm2png: cannot convert %s to %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
