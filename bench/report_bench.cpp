// Times the window "Ход решения" on one calculation, offscreen: how long it
// takes to open as F2 opens it (made, given the report, shown beside the main
// window and first painted), to scroll to the report's last line and paint
// it, and to copy all its lines as Ctrl+A and Ctrl+C do. The problem is given
// as the form's 19 box texts; without them it is the case of 762,361 passes.
// Prints the median and the slowest of 11 runs, in milliseconds.
#include "calculate.h"
#include "calculation_report.h"
#include "known_problems.h"
#include "refusal.h"
#include "report_view.h"
#include "report_window.h"
#include "seed_method.h"
#include "text_boxes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEvent>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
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
    double open, scroll, copy;
};

double Milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

Times TimeOnce(const std::shared_ptr<const CalculationReport>& report, const QWidget& main)
{
    QElapsedTimer timer;
    timer.start();
    auto window = std::make_unique<ReportWindow>(main);
    window->ShowReport(report);
    window->Open();
    auto* view = window->findChild<ReportView*>();
    WaitForPaint(view->viewport());
    const double open = Milliseconds(timer);

    timer.restart();
    view->scrollToBottom();
    WaitForPaint(view->viewport());
    const double scroll = Milliseconds(timer);

    timer.restart();
    view->selectAll();
    view->CopySelection();
    const double copy = Milliseconds(timer);
    if (QGuiApplication::clipboard()->text().count('\n') != view->model()->rowCount()) {
        std::fprintf(stderr, "transport-report-bench: the copy does not hold every line\n");
        std::exit(1);
    }
    return {open, scroll, copy};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The report of the problem given as the form's 19 box texts, read as the
// window reads them, or of the worst case; none after saying why the texts
// are refused.
std::shared_ptr<const CalculationReport> Calculation(int argc, char** argv)
{
    if (argc == 1) return SolveBySeedMethod(FromSeed(ProblemFromNumbers(WorstData))).report;
    TextBoxes boxes;
    for (int box = 1; box <= InputBoxes; ++box) boxes.Box(box) = argv[box];
    Calculate(boxes);
    if (!boxes.Report()) std::fprintf(stderr, "transport-report-bench: %s\n", Refusal(boxes).c_str());
    return boxes.Report();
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

    const std::shared_ptr<const CalculationReport> report = Calculation(argc, argv);
    if (!report) return 1;

    QWidget main;
    main.resize(686, 435);
    main.show();
    std::vector<double> open, scroll, copy;
    for (int run = 0; run < Runs; ++run) {
        const Times times = TimeOnce(report, main);
        open.push_back(times.open);
        scroll.push_back(times.scroll);
        copy.push_back(times.copy);
    }
    std::printf("shifts: %zu\n", report->record.Shifts.size());
    for (const auto& [name, times] :
         {std::pair("open", &open), std::pair("scroll_end", &scroll), std::pair("copy_all", &copy)})
        std::printf("%s_ms: %.1f\n%s_max_ms: %.1f\n", name, Median(*times), name,
                    *std::max_element(times->begin(), times->end()));
    return 0;
}
