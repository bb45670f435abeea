#pragma once

#include <QTableView>

class ReportModel;

// The lines of a report as a reader uses them: a click, Shift+click, a drag
// or Shift with the arrows select lines, Ctrl+A all of them; Ctrl+C, or
// "Копировать" in the right-click menu, copies the selected lines as they are
// shown, a line to a row. Home and End go to the first and the last line;
// Left and Right scroll sideways when the lines are wider than the view.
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
    // Brings the line into view up or down; sideways the view stays where the
    // reader scrolled it, though the line starts further left.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddActions();

    ReportModel* const model_;
};
