/*
 * Shows the report model's lines as a one-column table in a fixed-pitch font, with pictures of
 * tables painted under the rows that have them. PictureRect places a picture for painting and for
 * mouse hits alike, while FitRows gives its row the height and the column the width it needs. The
 * actions made in AddActions serve the shortcuts and the context menu. After the model gets a new
 * report, Restart has to run so that the rows fit the new pictures.
 */
#include "report_view.h"

#include "report_model.h"
#include "table_painter.h"
#include "table_svg.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

// Pixels between a picture and the lines above and below it.
constexpr int PictureGap = 8;
// A copied picture has twice the pixels of one at 96 dpi, sharp when pasted.
constexpr double CopyScale = 2 * 96.0 / 72.0;

// Paints a row's line as the view does, in the line's height at the top of
// the row, and the row's picture under it.
class PictureDelegate : public QStyledItemDelegate {
public:
    // `lineHeight` must be the view's LineHeight, since PictureRect puts the picture below a line
    // of that height.
    PictureDelegate(ReportView* view, int lineHeight) : QStyledItemDelegate(view), view_(view), lineHeight_(lineHeight)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const TablePicture* picture = view_->PictureAt(index.row());
        // A row without a picture, or with pictures turned off, is painted as in any table.
        if (!picture) return QStyledItemDelegate::paint(painter, option, index);
        QStyleOptionViewItem line = option;
        line.rect.setHeight(lineHeight_);
        QStyledItemDelegate::paint(painter, line, index);
        const QRect place = view_->PictureRect(index.row());
        const PictureLayout layout = LayOutPicture(*picture);
        painter->save();
        painter->translate(place.topLeft());
        // The scale comes from the rectangle, whose sides are rounded up to whole pixels, so the
        // picture fills exactly the place that mouse hits are tested against.
        painter->scale(place.width() / layout.width, place.height() / layout.height);
        PaintTable(*painter, *picture, ColoursFor(view_->palette()));
        painter->restore();
    }

private:
    ReportView* const view_;
    const int lineHeight_;
};

}  // namespace

ReportView::ReportView(ReportModel* model, QWidget* parent) : QTableView(parent), model_(model)
{
    // Comes before AddActions, which connects to the selection model that setModel creates.
    // Another model set later would bring a new selection model without those connections.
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
    // The style's own minimum could otherwise make the rows taller than LineHeight.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(LineHeight());
    setItemDelegate(new PictureDelegate(this, LineHeight()));
    // The rows of pictures are tall: scrolled by pixels, they stay in view bit by bit.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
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
    pictures_ = new QAction("Рисунки таблиц", this);
    pictures_->setCheckable(true);
    // Checked before the signal is connected, so ShowPictures does not run during construction.
    pictures_->setChecked(true);
    pictures_->setShortcut(Qt::CTRL | Qt::Key_T);
    connect(pictures_, &QAction::toggled, this, &ReportView::ShowPictures);
    // What each command does, for the window "Справка".
    copy->setWhatsThis("копирует выделенные строки текстом, как они показаны");
    all->setWhatsThis("выделяет все строки");
    pictures_->setWhatsThis("убирает и возвращает рисунки таблиц под их строками");
    // The keys act only while the view itself has the focus, so Ctrl+C in another widget keeps its
    // own meaning.
    for (QAction* action : {copy, all, pictures_}) action->setShortcutContext(Qt::WidgetShortcut);
    addActions({copy, all, pictures_});
    // The menu's actions, with "Копировать рисунок" first on a picture.
    copyPicture_ = new QAction("Копировать рисунок", this);
    connect(copyPicture_, &QAction::triggered, this, [this] { CopyPicture(copyPicture_->data().toInt()); });

    // Nothing to copy while no line is selected; a new report selects none.
    const auto enableCopy = [this, copy] { copy->setEnabled(selectionModel()->hasSelection()); };
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, enableCopy);
    // Needed beside selectionChanged: a model reset clears the selection without sending that
    // signal.
    connect(model_, &QAbstractItemModel::modelReset, this, enableCopy);
    enableCopy();
}

int ReportView::LineWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    // One zero's width stands for any character, which holds because the font is of fixed pitch.
    // For 80 characters of 8 pixels this is 640, and the margin added at the end makes it 656.
    int width = metrics.horizontalAdvance(QString(model_->Width(), QChar('0')));
    if (PicturesShown())
        for (const size_t row : model_->Shown()->PictureLines()) width = std::max(width, PictureRect(int(row)).width());
    return width + 2 * metrics.averageCharWidth();
}

int ReportView::LineHeight() const
{
    return fontMetrics().height() + 2;
}

double ReportView::PictureScale() const
{
    // Picture sizes are in units of 1/72 inch: at 96 dpi the scale is 1.333.
    return logicalDpiY() / 72.0;
}

bool ReportView::PicturesShown() const
{
    // True only if a text is there too, so callers may use Shown() after it without a test for
    // null.
    return pictures_->isChecked() && model_->Shown();
}

void ReportView::ShowPictures(bool shown)
{
    // When the call comes from outside and changes the state, setChecked sends `toggled` and
    // enters this method once more; there the state already matches, so it goes no deeper.
    pictures_->setChecked(shown);
    FitRows();
    viewport()->update();
}

const TablePicture* ReportView::PictureAt(int row) const
{
    return PicturesShown() ? StoredPicture(row) : nullptr;
}

const TablePicture* ReportView::StoredPicture(int row) const
{
    // A negative row is how Qt reports that there is no row at a point or no current one. The
    // pointer belongs to the text shown and must not be kept past a change of report.
    return model_->Shown() && row >= 0 ? model_->Shown()->Picture(size_t(row)).get() : nullptr;
}

QRect ReportView::PictureRect(int row) const
{
    const TablePicture* picture = StoredPicture(row);
    if (!picture) return {};
    const PictureLayout layout = LayOutPicture(*picture);
    // In viewport coordinates, so the rectangle moves with scrolling and can be compared with a
    // mouse position directly.
    const QRect line = visualRect(model_->index(row, 0));
    // A picture 100 units wide at 96 dpi takes 133.3 pixels, rounded up to 134 so that its edge is
    // not cut off.
    return {line.left() + fontMetrics().averageCharWidth(), line.top() + LineHeight() + PictureGap,
            int(std::ceil(layout.width * PictureScale())), int(std::ceil(layout.height * PictureScale()))};
}

void ReportView::FitRows()
{
    if (model_->Shown())
        for (const size_t row : model_->Shown()->PictureLines()) {
            // The gap counts twice, above and below: a line of 20 pixels with a picture of 100
            // makes a row of 136. With pictures off the row goes back to 20.
            const int picture = PicturesShown() ? PictureRect(int(row)).height() + 2 * PictureGap : 0;
            verticalHeader()->resizeSection(int(row), LineHeight() + picture);
        }
    horizontalHeader()->resizeSection(0, LineWidth());
}

void ReportView::CopyPicture(int row) const
{
    const TablePicture* picture = StoredPicture(row);
    if (!picture) return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The copy uses the light colours whatever the view's palette, so a dark theme does not carry
    // over into the pasted picture.
    TableImage(*picture, LightPictureColours, CopyScale).save(&buffer, "PNG");
    // One clipboard entry offers both formats and the receiving program takes the one it can use.
    // setMimeData takes ownership of the object.
    auto* mime = new QMimeData;
    mime->setData("image/png", png);
    mime->setData("image/svg+xml", QByteArray::fromStdString(TableSvg(*picture)));
    QGuiApplication::clipboard()->setMimeData(mime);
}

void ReportView::contextMenuEvent(QContextMenuEvent* event)
{
    const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
    // A menu opened from the keyboard has no meaningful mouse point, so the current row stands in
    // for the row under it.
    const int row = keyboard ? currentIndex().row() : rowAt(event->pos().y());
    // With the mouse the point must lie on the picture itself; the line of text above it belongs
    // to the same row but does not count.
    const bool onPicture = PictureAt(row) && (keyboard || PictureRect(row).contains(event->pos()));
    QList<QAction*> items = actions();
    if (onPicture) {
        // The row travels in the action's data, from where the handler connected in AddActions
        // reads it.
        copyPicture_->setData(row);
        items.prepend(copyPicture_);
    }
    QMenu::exec(items, event->globalPos(), nullptr, this);
}

void ReportView::Restart()
{
    FitRows();
    // NoUpdate makes the first line current without selecting it: the arrow keys have a place to
    // start from and "Копировать" stays disabled.
    selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
    scrollToTop();
    horizontalScrollBar()->setValue(0);
}

void ReportView::CopySelection() const
{
    // An empty selection leaves the clipboard as it was instead of replacing its content with
    // empty text.
    if (selectionModel()->hasSelection())
        QGuiApplication::clipboard()->setText(model_->Text(selectionModel()->selection()));
}

void ReportView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // The base class also scrolls sideways to bring the cell into view. Putting the old value back
    // keeps the text from jumping as the current line changes.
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
    // Arrows on the keypad carry KeypadModifier, so it is ignored in the test; with Shift, Ctrl or
    // Alt the key goes on to the base class.
    if (sideways && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        horizontalScrollBar()->triggerAction(event->key() == Qt::Key_Left ? QAbstractSlider::SliderSingleStepSub
                                                                          : QAbstractSlider::SliderSingleStepAdd);
        return;
    }
    QTableView::keyPressEvent(event);
}
