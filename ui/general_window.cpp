/*
 * Joins the size boxes, the scrolled table, the cost line, the buttons and the menu into one
 * window and runs its commands. Solving, checking and saving first commit the sizes typed, then
 * have the table read its boxes; a box that fails ends the command with a message and the focus on
 * it. Results come back to the table, the cost line and the report window. Signals from the table
 * empty the cost line after an edit and refit the window when lines come or go.
 */
#include "general_window.h"

#include "core/limits.h"
#include "general_table.h"
#include "problem_dialog.h"
#include "problem_file.h"
#include "report_window.h"
#include "sized_problem_file.h"
#include "solve.h"
#include "solve_text.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QSpinBox* SizeBox(const QString& name)
{
    auto* box = new QSpinBox;
    box->setRange(limits::MinSize, limits::MaxWindowSize);
    // "10" typed is not first a size of 1 that empties the boxes beyond it.
    box->setKeyboardTracking(false);
    box->setAccessibleName(name);
    return box;
}

// The starting plans as the textbook names their methods, in the order of
// StartMethod.
QComboBox* StartBox()
{
    auto* box = new QComboBox;
    // Solve turns the stored item data back into a StartMethod, so the wording of the items is
    // free to change.
    box->addItem("Метод северо-западного угла", int(StartMethod::NorthWest));
    box->addItem("Метод минимального элемента", int(StartMethod::LeastCost));
    box->addItem("Метод Фогеля", int(StartMethod::Vogel));
    box->setAccessibleName("Начальный план");
    return box;
}

// The table's scroll area wants room for the whole table, which QScrollArea
// would bound to a few dozen characters, and for a scroll bar each way: when
// the screen bounds the window's height, the vertical one must not cover
// the last column.
class TableScroll : public QScrollArea {
public:
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(frame + verticalScrollBar()->sizeHint().width(),
                                            frame + horizontalScrollBar()->sizeHint().height());
    }
};

// What a window's frame adds to its size.
QSize Frame(const QWidget& window)
{
    return window.frameGeometry().size() - window.size();
}

// Why the window cannot show a problem that a file may hold, or "": more
// than ten suppliers or consumers, or a cost with M other than M itself,
// which its boxes do not take.
std::string UnfitForWindow(const Problem& problem)
{
    if (std::max(problem.rows(), problem.columns()) > limits::MaxWindowSize)
        return "В окне не больше " + std::to_string(limits::MaxWindowSize) +
               " поставщиков и потребителей, а в задаче файла " + std::to_string(problem.rows()) + " × " +
               std::to_string(problem.columns()) + ".";
    for (int i = 1; i <= problem.rows(); ++i)
        for (int j = 1; j <= problem.columns(); ++j)
            if (const Value& cost = problem.costs(i, j); cost.HasM() && cost != Value::BigM())
                return "Стоимость " + Cell{i, j}.Name() + " — " + cost.Text() +
                       ", а в окне стоимость с M бывает только M.";
    return {};
}

// Costs 1..20; stocks 10..99, and needs of the same total, each at least 1.
Problem RandomProblem(int rows, int columns)
{
    QRandomGenerator& random = *QRandomGenerator::global();
    Problem problem = Problem::Sized(rows, columns);
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= columns; ++j) problem.costs(i, j) = random.bounded(1, 21);
    for (int64_t& stock : problem.stocks) stock = random.bounded(10, 100);
    // The total less 1 a consumer, cut at random points: each consumer needs
    // its piece and 1.
    const int64_t spare = problem.TotalStock() - columns;
    // Stocks of 40 and 30 with 3 consumers leave 67 spare; cuts at 20 and 50, sorted with the ends
    // 0 and 67, give needs of 21, 31 and 18, again 70. Two equal cuts give a need of 1. A total of
    // 10 for ten consumers leaves 0 spare, and bounded(1) then gives 0.
    std::vector<int64_t> cuts{0, spare};
    for (int j = 1; j < columns; ++j) cuts.push_back(random.bounded(int(spare) + 1));
    std::sort(cuts.begin(), cuts.end());
    for (int j = 1; j <= columns; ++j) problem.needs[size_t(j - 1)] = 1 + cuts[size_t(j)] - cuts[size_t(j - 1)];
    return problem;
}

}  // namespace

GeneralWindow::GeneralWindow(const QWidget& main)
    : main_(main),
      suppliers_(SizeBox("Поставщиков")),
      consumers_(SizeBox("Потребителей")),
      start_(StartBox()),
      table_(new GeneralTable),
      scroll_(new TableScroll),
      cost_(new QLabel)
{
    setWindowTitle("Задача любого размера");
    suppliers_->setValue(table_->rows());
    consumers_->setValue(table_->columns());

    scroll_->setWidget(table_);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    cost_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(MakeSizeRow());
    layout->addWidget(scroll_, 1);
    layout->addWidget(cost_);
    layout->addWidget(MakeButtonRow());
    setCentralWidget(central);
    AddMenu();

    // Connected after the values are set, so that setting them does not resize the table.
    connect(suppliers_, &QSpinBox::valueChanged, this, &GeneralWindow::Resize);
    connect(consumers_, &QSpinBox::valueChanged, this, &GeneralWindow::Resize);
    connect(table_, &GeneralTable::Changed, this, [this] { ShowCost({}); });
    connect(table_, &GeneralTable::Reshaped, this, &GeneralWindow::Refit);
}

// Defined here, where ReportWindow is a complete type, as deleting it through report_ needs.
GeneralWindow::~GeneralWindow() = default;

QWidget* GeneralWindow::MakeSizeRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto labelled = [layout](const QString& text, QWidget* box) {
        auto* label = new QLabel(text);
        label->setBuddy(box);
        layout->addWidget(label);
        layout->addWidget(box);
        layout->addSpacing(12);
    };
    labelled("Поставщиков", suppliers_);
    labelled("Потребителей", consumers_);
    labelled("Начальный план", start_);
    layout->addStretch(1);
    return row;
}

QWidget* GeneralWindow::MakeButtonRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto button = [this, layout](const QString& text, const QString& tip, void (GeneralWindow::*command)()) {
        auto* push = new QPushButton(text);
        // The tip just names the key. The shortcut itself sits on the menu's action, since Qt
        // treats a key claimed twice in one window as ambiguous.
        push->setToolTip(tip);
        connect(push, &QPushButton::clicked, this, command);
        layout->addWidget(push);
    };
    button("Решить", "F5", &GeneralWindow::Solve);
    button("Проверить план", "F3", &GeneralWindow::CheckPlan);
    button("Случайный пример", {}, &GeneralWindow::FillRandom);
    button("Очистить", {}, &GeneralWindow::Clear);
    layout->addStretch(1);
    return row;
}

void GeneralWindow::AddMenu()
{
    QMenu* menu = menuBar()->addMenu("&Задача");
    const auto item = [this, menu](const QString& text, const QKeySequence& keys, void (GeneralWindow::*command)()) {
        QAction* action = menu->addAction(text, this, command);
        action->setShortcut(keys);
    };
    item("Решить", Qt::Key_F5, &GeneralWindow::Solve);
    item("Проверить план", Qt::Key_F3, &GeneralWindow::CheckPlan);
    item("Случайный пример", {}, &GeneralWindow::FillRandom);
    item("Очистить", {}, &GeneralWindow::Clear);
    menu->addSeparator();
    item("Открыть задачу…", QKeySequence::Open, &GeneralWindow::OpenProblem);
    item("Сохранить задачу…", QKeySequence::Save, &GeneralWindow::SaveProblem);
    menu->addSeparator();
    QAction* close = menu->addAction("Закрыть", this, &QWidget::close);
    close->setShortcut(QKeySequence::Close);
}

void GeneralWindow::Open()
{
    // Size and place are chosen while the window is hidden; one already open stays where the user
    // put it.
    if (!isVisible()) {
        const QRect area = main_.screen()->availableGeometry();
        // A window not yet shown has no frame to measure, so the main window's is taken for it.
        Fit(area, Frame(main_));
        const QSize outer = size() + Frame(main_);
        // move places the corner of the frame, hence the outer size: a window 800 wide on an area
        // of 1920 gets 560 on its left.
        move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
    }
    // Dropping this one flag brings a minimized window back and keeps it maximized if it was.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void GeneralWindow::Resize()
{
    table_->SetSize(suppliers_->value(), consumers_->value());
    // SetSize empties boxes without emitting Changed, so the cost line is emptied here.
    ShowCost({});
}

void GeneralWindow::Refit()
{
    // A maximized or full-screen window has its size from the screen, and a hidden one is fitted
    // by Open.
    if (!isVisible() || isMaximized() || isFullScreen()) return;
    Fit(screen()->availableGeometry(), Frame(*this));
    // Back onto the screen where the window grew beyond it.
    const QRect area = screen()->availableGeometry();
    const QRect outer = frameGeometry();
    // right() is the last pixel inside, hence the + 1. On an area from 0 to 1919 a window 1000
    // wide at 1200 goes to 920; one wider than the area starts at its left edge, as max is taken
    // last.
    const int left = std::max(area.left(), std::min(outer.left(), area.right() + 1 - outer.width()));
    const int top = std::max(area.top(), std::min(outer.top(), area.bottom() + 1 - outer.height()));
    if (QPoint(left, top) != outer.topLeft()) move(left, top);
}

void GeneralWindow::Fit(const QRect& area, const QSize& frame)
{
    // The layouts forget the sizes they keep of the table's area and of what
    // holds it, before they are asked for theirs.
    scroll_->updateGeometry();
    centralWidget()->updateGeometry();
    // resize takes the size without the frame, so the frame comes off the area first.
    resize(sizeHint().boundedTo(area.size() - frame));
}

ReportWindow& GeneralWindow::Report()
{
    if (!report_) report_ = std::make_unique<ReportWindow>(*this);
    return *report_;
}

void GeneralWindow::ShowError(const std::string& message)
{
    QMessageBox box(QMessageBox::Critical, "Ошибка!!!", QString::fromStdString(message), QMessageBox::Ok, this);
    box.exec();
}

void GeneralWindow::Refuse(const GeneralTable::Fault& fault)
{
    ShowError(fault.message);
    // exec has returned by now, so the dialog no longer holds the focus. fault.box must be set, as
    // the table's readers do whenever they give nullopt.
    scroll_->ensureWidgetVisible(fault.box);
    fault.box->setFocus();
    fault.box->selectAll();
}

void GeneralWindow::ShowCost(const QString& text)
{
    cost_->setText(text);
}

void GeneralWindow::TakeSizes()
{
    // With keyboard tracking off a typed size waits for Enter or the loss of focus, and a shortcut
    // such as F5 brings neither. interpretText takes it at once, so valueChanged resizes the table
    // before a command reads it.
    suppliers_->interpretText();
    consumers_->interpretText();
}

void GeneralWindow::Solve()
{
    TakeSizes();
    GeneralTable::Fault fault;
    const std::optional<Problem> problem = table_->ReadProblem(fault);
    if (!problem) return Refuse(fault);
    // The leading :: calls the free function; the bare name would find this method.
    const SolveReport report = ::Solve(*problem, {StartMethod(start_->currentData().toInt())});
    if (report.Feasible()) {
        table_->ShowPlan(report.Final().plan);
        ShowCost("Общая стоимость доставки = " + QString::fromStdString(report.Final().cost.Text()) + " у.е.");
    } else {
        table_->ClearPlan();
        ShowCost("Нет допустимого плана без запрещённых перевозок.");
    }
    Report().ShowLines("Ход решения", SolveLines(report));
    Report().Open();
}

void GeneralWindow::CheckPlan()
{
    TakeSizes();
    GeneralTable::Fault fault;
    const std::optional<Problem> problem = table_->ReadProblem(fault);
    // The plan is read once the problem has been; whichever reading fails leaves its box in fault.
    const std::optional<Plan> plan = problem ? table_->ReadPlan(fault) : std::nullopt;
    if (!plan) return Refuse(fault);
    const std::optional<PlanCheckReport> check = ::CheckPlan(*problem, *plan);
    if (!check) return;  // the table shows the balanced size: cannot happen
    Report().ShowLines("Проверка плана", CheckLines(*check));
    Report().Open();
}

void GeneralWindow::OpenProblem()
{
    const QString path = ChooseProblemFile(this, QFileDialog::AcceptOpen, problemFolder_);
    if (path.isEmpty()) return;
    std::string error;
    std::optional<SizedProblemFile> file;
    if (const std::optional<QByteArray> bytes = LoadProblemBytes(QFile::encodeName(path).toStdString(), error))
        file = ParseSizedProblemFile(*bytes, error);
    // error now holds the reason why the window cannot take the problem, or nothing. The checks
    // come before ShowProblem, so a refused file leaves the table as it was.
    if (file) error = UnfitForWindow(file->problem);
    if (!file || !error.empty()) return ShowError(FileErrorText(path, "не открыт", error));
    ShowProblem(file->problem);
    // Comes after ShowProblem, which empties the shipments and settles the fictitious line.
    if (file->plan) table_->ShowPlan(*file->plan);
}

void GeneralWindow::SaveProblem()
{
    TakeSizes();
    GeneralTable::Fault fault;
    const std::optional<Problem> problem = table_->ReadProblem(fault);
    if (!problem) return Refuse(fault);
    std::optional<Plan> plan;
    // The boxes are read before a file is chosen, so a bad one is reported without asking for a
    // name. With the shipment boxes empty the file gets no plan.
    if (table_->HasPlan() && !(plan = table_->ReadPlan(fault))) return Refuse(fault);
    const QString path = ChooseProblemFile(this, QFileDialog::AcceptSave, problemFolder_);
    if (path.isEmpty()) return;
    std::string error;
    if (!SaveSizedProblemFile(QFile::encodeName(path).toStdString(), {*problem, plan}, error))
        ShowError(FileErrorText(path, "не сохранён", error));
}

void GeneralWindow::ShowProblem(const Problem& problem)
{
    // The spin boxes follow the problem; it sizes the table itself.
    const QSignalBlocker rows(suppliers_), columns(consumers_);
    // With signals on, this would call Resize with one size new and the other still old.
    suppliers_->setValue(problem.rows());
    consumers_->setValue(problem.columns());
    // Its Changed signal empties the cost line.
    table_->ShowProblem(problem);
}

void GeneralWindow::FillRandom()
{
    TakeSizes();
    // TakeSizes has brought the table to the typed size by now. The totals made are equal, so no
    // fictitious line is left standing.
    ShowProblem(RandomProblem(table_->rows(), table_->columns()));
}

void GeneralWindow::Clear()
{
    table_->Clear();
    ShowCost({});
}
