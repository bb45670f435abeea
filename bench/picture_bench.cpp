// Times the painting of a 10 × 10 table drawn as the textbook draws it: six-
// digit costs and amounts, the estimates of the free cells, u and v and a
// cycle of ten corners, on an image of the screen's 96 dpi as the report
// window paints it, and written as SVG. Prints the median and the slowest of
// the runs, in milliseconds; one frame of a 60 Hz screen is 16.7.
// Usage: transport-picture-bench [runs]
#include "carried_fonts.h"
#include "table_painter.h"
#include "table_svg.h"

#include <QGuiApplication>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Size = 10;

TablePicture TenByTen()
{
    TablePicture picture(Size, Size);
    for (int i = 1; i <= Size; ++i) {
        picture.u.push_back(std::to_string(-1000 * i));
        picture.v.push_back(std::to_string(1000 * i));
        for (int j = 1; j <= Size; ++j) {
            PictureCell& cell = picture.At(i, j);
            cell.cost = std::to_string(100000 + 7 * i * j);
            if (j == i || j == i % Size + 1)
                cell.amount = std::to_string(900000 + i);
            else
                cell.estimate = std::to_string((i - j) * 37);
            cell.negative = cell.amount.empty() && i < j;
        }
    }
    // Along the two diagonals of the basis and back from the last row.
    for (int i = 1; i <= Size; ++i) {
        picture.cycle.push_back({i, i, 1});
        picture.cycle.push_back({i, i % Size + 1, -1});
    }
    picture.enteringRow = picture.enteringColumn = 1;
    return picture;
}

double Milliseconds(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

void Report(const char* name, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%s_ms: %.2f\n%s_max_ms: %.2f\n", name, times[times.size() / 2], name, times.back());
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 51;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    LoadCarriedFonts();
    const TablePicture picture = TenByTen();
    const PictureLayout layout = LayOutPicture(picture);
    const double scale = 96.0 / 72.0;
    QImage image(int(layout.width * scale) + 1, int(layout.height * scale) + 1, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> paint, svg;
    for (int k = 0; k < runs; ++k) {
        Clock::time_point start = Clock::now();
        QPainter painter(&image);
        painter.scale(scale, scale);
        PaintTable(painter, picture, LightPictureColours);
        painter.end();
        paint.push_back(Milliseconds(start));
        start = Clock::now();
        const std::string text = TableSvg(picture);
        svg.push_back(Milliseconds(start));
        if (text.empty()) return 1;
    }
    std::printf("table: %dx%d, %zu corners, %dx%d px\n", Size, Size, picture.cycle.size(), image.width(),
                image.height());
    Report("paint", paint);
    Report("svg", svg);
}
