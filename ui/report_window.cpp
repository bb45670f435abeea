#include "report_window.h"

#include "report_model.h"
#include "report_output.h"

#include <QAction>
#include <QFontDatabase>
#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

ReportWindow::ReportWindow() : model_(new ReportModel(this)), view_(new QTableView(this))
{
    setWindowTitle("Ход решения");
    view_->setModel(model_);
    view_->setAccessibleName(windowTitle());
    view_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view_->setShowGrid(false);
    view_->setWordWrap(false);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view_->horizontalHeader()->hide();
    view_->verticalHeader()->hide();
    // Rows of one fixed height: a report of any length opens and scrolls
    // without measuring its lines.
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setMinimumSectionSize(1);
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);

    auto* close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    AddPrintAndSave();
    ShowReport(nullptr);
}

void ReportWindow::AddPrintAndSave()
{
    auto* print = new QAction("Печать…", this);
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, [this] { AskAndPrintReport(this, *model_->Text()); });
    auto* save = new QAction("Сохранить…", this);
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, [this] { AskAndSaveReport(this, *model_->Text(), saveFolder_); });
    output_ = {print, save};
    view_->addActions(output_);
    view_->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void ReportWindow::ShowReport(std::shared_ptr<const CalculationReport> report)
{
    for (QAction* action : output_) action->setEnabled(report != nullptr);
    model_->SetReport(std::move(report));
    view_->horizontalHeader()->resizeSection(0, ColumnWidth());
    view_->scrollToTop();
}

// The longest line and a margin on either side, as the view draws its text.
int ReportWindow::ColumnWidth() const
{
    const QFontMetrics metrics = view_->fontMetrics();
    return metrics.horizontalAdvance(QString(model_->Width(), QChar('0'))) + 2 * metrics.averageCharWidth();
}

void ReportWindow::Open(const QWidget& main)
{
    if (!placed_) FitBeside(main);
    placed_ = true;
    show();
    raise();
    activateWindow();
}

// As high as the main window and as wide as its lines, beside it: on the
// right where they fit, else on the side with more room, narrower if need
// be. Only where neither side has room for a readable width does it stand
// at the screen's right edge, over part of the main window.
void ReportWindow::FitBeside(const QWidget& main)
{
    const QRect screen = main.screen()->availableGeometry();
    const QRect mainFrame = main.frameGeometry();
    const int frame = mainFrame.width() - main.width();  // most likely the same as this window's
    // Room for the lines shown now, and for the 80 characters of most reports'
    // lines: F2 before the first calculation opens a window that fits the next.
    const int lines = std::max(ColumnWidth(), 80 * view_->fontMetrics().horizontalAdvance(QChar('0')));
    const int wanted = lines + view_->verticalScrollBar()->sizeHint().width() + 2 * view_->frameWidth();
    const int right = screen.right() - mainFrame.right() - frame;
    const int left = mainFrame.left() - screen.left() - frame;
    const bool onRight = right >= wanted || right >= left;
    int width = std::min(wanted, onRight ? right : left);
    int x = onRight ? mainFrame.right() + 1 : mainFrame.left() - frame - width;
    if (width < 40 * view_->fontMetrics().averageCharWidth()) {
        width = std::min(wanted, screen.width() - frame);
        x = screen.right() + 1 - frame - width;
    }
    resize(width, main.height());
    move(x, mainFrame.top());
}
