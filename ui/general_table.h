#pragma once

#include "core/grid.h"
#include "core/problem.h"

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;

// The boxes of a problem of any size: a cell a route, its cost above its
// shipment, the stocks in the last column and the needs in the last row.
// While the stocks and needs typed differ in total, the fictitious line that
// balances them stands as the last row or column, its costs 0 and its
// amount the difference; its shipments are typed as any other, since a plan
// has the balanced size.
class GeneralTable : public QWidget {
    Q_OBJECT
public:
    explicit GeneralTable(QWidget* parent = nullptr);

    int rows() const { return rows_; }
    int columns() const { return columns_; }
    // rows × columns boxes: what fits in both sizes keeps its text, the rest
    // is emptied.
    void SetSize(int rows, int columns);
    // Every box emptied.
    void Clear();
    // The fictitious line shown, if any.
    const std::optional<Dummy>& dummy() const { return dummy_; }

    // A box that cannot be read: its message, which begins with the box's
    // name ("Стоимость A2B3: Недопустимый символ!…"), and the box.
    struct Fault {
        std::string message;
        QLineEdit* box = nullptr;
    };
    // The problem typed, read cost by cost row by row, then the stocks, then
    // the needs; or nullopt and the first bad box in `fault`.
    std::optional<Problem> ReadProblem(Fault& fault) const;
    // The plan typed, of the balanced size, an empty box shipping nothing.
    std::optional<Plan> ReadPlan(Fault& fault) const;
    // Some shipment box shown holds a text.
    bool HasPlan() const;

    // The problem in the boxes, resized to it; the shipments emptied.
    void ShowProblem(const Problem& problem);
    // A plan of the balanced size in the shipment boxes, empty where it ships
    // nothing.
    void ShowPlan(const Plan& plan);
    void ClearPlan();

signals:
    // A box has been typed into or filled.
    void Changed();
    // Lines have come or gone: the size or the fictitious line.
    void Reshaped();

private:
    // The boxes of one route.
    struct Route {
        QWidget* cell = nullptr;
        QLineEdit* cost = nullptr;
        QLineEdit* shipment = nullptr;
    };

    void Build();
    QLineEdit* NewBox(QWidget* parent, const QString& name, bool bold);
    // What the boxes show now: the size, the fictitious line, the headings.
    void Arrange();
    // The fictitious line that the stocks and needs typed call for, when
    // every one of them reads.
    std::optional<Dummy> WantedDummy() const;
    void UpdateDummy();
    // A line takes the fictitious role or leaves it.
    void MakeDummy(const Dummy& dummy);
    void MakeReal(const Dummy& dummy);
    void SetRole(const Dummy& dummy, bool fictitious);
    // The fictitious line's routes in the boxes' whole extent, its amount box
    // and its heading.
    std::vector<Route*> LineRoutes(const Dummy& dummy);
    QLineEdit* LineAmount(const Dummy& dummy) const;
    QLabel* LineHead(const Dummy& dummy) const;
    int ShownRows() const;
    int ShownColumns() const;

    QGridLayout* const layout_;
    // One line more each way than the window allows, for the fictitious one.
    Grid<Route> routes_;
    std::vector<QLineEdit*> stocks_, needs_;
    std::vector<QLabel*> rowHeads_, columnHeads_;
    int rows_ = 0, columns_ = 0;
    std::optional<Dummy> dummy_;
};
