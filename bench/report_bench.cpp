// Times the window "Ход решения" on one calculation, offscreen: how long it
// takes to open as F2 opens it (made, given the report, shown beside the main
// window and first painted), and to scroll to the report's last line and
// paint it. The problem is given as the form's 19 box texts; without them it
// is the case of 762,361 passes. Prints the median and the slowest of 11
// runs, in milliseconds.
#include "calculate.h"
#include "calculation_report.h"
#include "known_problems.h"
#include "refusal.h"
#include "report_window.h"
#include "text_boxes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Runs = 11;

// Notes when a widget paints.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// Handles events until `widget` has painted, or for 10 s at most.
void WaitForPaint(QWidget* widget)
{
    PaintWatch watch(widget);
    QElapsedTimer limit;
    limit.start();
    while (!watch.painted && limit.elapsed() < 10000) QCoreApplication::processEvents();
}

struct Times {
    double open, scroll;
};

Times TimeOnce(const std::shared_ptr<const CalculationReport>& report, const QWidget& main)
{
    QElapsedTimer timer;
    timer.start();
    auto window = std::make_unique<ReportWindow>();
    window->ShowReport(report);
    window->Open(main);
    QWidget* lines = window->findChild<QAbstractItemView*>()->viewport();
    WaitForPaint(lines);
    const double open = double(timer.nsecsElapsed()) / 1e6;

    timer.restart();
    window->findChild<QAbstractItemView*>()->scrollToBottom();
    WaitForPaint(lines);
    return {open, double(timer.nsecsElapsed()) / 1e6};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 1 && argc != 1 + InputBoxes) {
        std::fprintf(stderr, "usage: transport-report-bench [c11 ... c34 s1 s2 s3 n1 ... n4]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    TextBoxes boxes;
    for (int box = 1; box <= InputBoxes; ++box)
        boxes.Box(box) = argc > 1 ? argv[box] : std::to_string(WorstData[box - 1]);
    Calculate(boxes);
    if (!boxes.Report()) {
        std::fprintf(stderr, "transport-report-bench: %s\n", Refusal(boxes).c_str());
        return 1;
    }

    QWidget main;
    main.resize(686, 435);
    main.show();
    std::vector<double> open, scroll;
    for (int run = 0; run < Runs; ++run) {
        const Times times = TimeOnce(boxes.Report(), main);
        open.push_back(times.open);
        scroll.push_back(times.scroll);
    }
    std::printf("shifts: %zu\nopen_ms: %.1f\nopen_max_ms: %.1f\nscroll_end_ms: %.1f\nscroll_end_max_ms: %.1f\n",
                boxes.Report()->record.Shifts.size(), Median(open), *std::max_element(open.begin(), open.end()),
                Median(scroll), *std::max_element(scroll.begin(), scroll.end()));
    return 0;
}
