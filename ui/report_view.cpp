#include "report_view.h"

#include "report_model.h"

#include <QAction>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

ReportView::ReportView(ReportModel* model, QWidget* parent) : QTableView(parent), model_(model)
{
    setModel(model_);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setShowGrid(false);
    setWordWrap(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Rows of one fixed height: a report of any length opens and scrolls
    // without measuring its lines.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
    // Left and Right move the lines by eight characters.
    horizontalScrollBar()->setSingleStep(8 * fontMetrics().horizontalAdvance(QChar('0')));
    AddActions();
}

void ReportView::AddActions()
{
    auto* copy = new QAction("Копировать", this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &ReportView::CopySelection);
    auto* all = new QAction("Выделить всё", this);
    all->setShortcut(QKeySequence::SelectAll);
    connect(all, &QAction::triggered, this, &QAbstractItemView::selectAll);
    // What each command does, for the window "Справка".
    copy->setWhatsThis("копирует выделенные строки текстом, как они показаны");
    all->setWhatsThis("выделяет все строки");
    for (QAction* action : {copy, all}) action->setShortcutContext(Qt::WidgetShortcut);
    addActions({copy, all});
    setContextMenuPolicy(Qt::ActionsContextMenu);

    // Nothing to copy while no line is selected; a new report selects none.
    const auto enableCopy = [this, copy] { copy->setEnabled(selectionModel()->hasSelection()); };
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, enableCopy);
    connect(model_, &QAbstractItemModel::modelReset, this, enableCopy);
    enableCopy();
}

int ReportView::LineWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    return metrics.horizontalAdvance(QString(model_->Width(), QChar('0'))) + 2 * metrics.averageCharWidth();
}

void ReportView::Restart()
{
    horizontalHeader()->resizeSection(0, LineWidth());
    selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
    scrollToTop();
    horizontalScrollBar()->setValue(0);
}

void ReportView::CopySelection() const
{
    if (selectionModel()->hasSelection())
        QGuiApplication::clipboard()->setText(model_->Text(selectionModel()->selection()));
}

void ReportView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const int sideways = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(sideways);
}

// The one column has no start and end of its own: Home and End, with Ctrl
// or without, go to the first and the last line.
QModelIndex ReportView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (action == MoveHome) return model_->index(0, 0);
    if (action == MoveEnd) return model_->index(model_->rowCount() - 1, 0);
    return QTableView::moveCursor(action, modifiers);
}

void ReportView::keyPressEvent(QKeyEvent* event)
{
    // Ctrl+C while nothing is selected: the view's own would copy the current line.
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        return;
    }
    const bool sideways = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    if (sideways && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                                          : QAbstractSlider::SliderSingleStepAdd);
        return;
    }
    QTableView::keyPressEvent(event);
}
