#pragma once

#include <QTableView>

class QAction;
class ReportModel;
struct TablePicture;

// The lines of a report as a reader uses them: a click, Shift+click, a drag
// or Shift with the arrows select lines, Ctrl+A all of them; Ctrl+C, or
// "Копировать" in the right-click menu, copies the selected lines as they are
// shown, a line to a row. Home and End go to the first and the last line;
// Left and Right scroll sideways when the lines are wider than the view.
//
// Under the last line of a table its picture is drawn, in the same row, so
// that the lines keep their numbers and the worst case's rows of one height
// stay cheap. "Рисунки таблиц" (Ctrl+T) switches the pictures off and on;
// "Копировать рисунок" in the menu of a right-click on one, or of the menu
// key on its line, copies it as PNG and SVG.
class ReportView : public QTableView {
    Q_OBJECT
public:
    ReportView(ReportModel* model, QWidget* parent);

    // Pixels for the longest line and a margin on either side, as the view
    // draws its text.
    int LineWidth() const;
    // The column as wide as the longest line, the first line current and
    // nothing selected: as a new report opens.
    void Restart();
    void CopySelection() const;
    bool PicturesShown() const;
    void ShowPictures(bool shown);
    // The picture drawn in the row; null for none or while they are off.
    const TablePicture* PictureAt(int row) const;
    // The picture's place in the row's rectangle, in the viewport.
    QRect PictureRect(int row) const;
    // The picture of the row on the clipboard, as image/png and image/svg+xml.
    void CopyPicture(int row) const;
    // Brings the line into view up or down; sideways the view stays where the
    // reader scrolled it, though the line starts further left.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void AddActions();
    int LineHeight() const;
    // Each picture's row as tall as its line and the picture, or as a line.
    void FitRows();
    // The row's picture, shown or not.
    const TablePicture* StoredPicture(int row) const;
    // Pixels a point of the pictures.
    double PictureScale() const;

    ReportModel* const model_;
    QAction* pictures_ = nullptr;
    QAction* copyPicture_ = nullptr;
};
