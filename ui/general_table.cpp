/*
 * Keeps line edits for costs, shipments, stocks and needs, turns their texts into a Problem or a
 * Plan and fills them from one. The boxes are built once at the largest extent; a change of size
 * empties, hides or shows them. A changed stock or need within the size leads to UpdateDummy,
 * which asks Balance for the line to add, moves the fictitious role and has Arrange show the
 * result. The size and dummy_ together decide what is shown and what ReadPlan reads.
 */
#include "general_table.h"

#include "box_text.h"
#include "conversions.h"
#include "core/limits.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace {

// Room for one line more than the window allows, each way.
constexpr int Lines = limits::MaxWindowSize + 1;
// The grid's first row and column hold the headings; the stocks stand in the
// column after the last route, the needs in the row after the last.
constexpr int StockColumn = Lines + 1;
constexpr int NeedRow = Lines + 1;

QString Supplier(int i)
{
    return "A" + QString::number(i);
}

QString Consumer(int j)
{
    return "B" + QString::number(j);
}

// "A1-B1", as the form's boxes name their cells; messages name them "A1B1".
QString RouteName(int i, int j)
{
    return Supplier(i) + "-" + Consumer(j);
}

// The widest text a box shows, "-1000000" in bold, and a digit's room for
// the cursor: every box as wide as a shipment's.
int BoxWidth(const QLineEdit& box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const QString widest = "-" + QString::number(limits::MaxCost) + "0";
    const QSize text(metrics.horizontalAdvance(widest), metrics.height());
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &box).width();
}

std::string Text(const QLineEdit* box)
{
    return box->text().toStdString();
}

// The box's name as messages give it, the hyphen of a route's dropped:
// "Стоимость A2B3: " and the message.
GeneralTable::Fault Refused(QLineEdit* box, const char* message)
{
    return {box->accessibleName().remove('-').toStdString() + ": " + message, box};
}

}  // namespace

GeneralTable::GeneralTable(QWidget* parent) : QWidget(parent), layout_(new QGridLayout(this)), routes_(Lines, Lines)
{
    layout_->setSpacing(2);
    // SetSize reaches into the box lists by index, so Build has to fill them first.
    Build();
    SetSize(3, 4);
}

QLineEdit* GeneralTable::NewBox(QWidget* parent, const QString& name, bool bold)
{
    auto* box = new QLineEdit(parent);
    box->setAccessibleName(name);
    box->setMaxLength(16);
    if (bold) {
        QFont font = box->font();
        font.setBold(true);
        box->setFont(font);
        box->setAlignment(Qt::AlignRight);
    }
    box->setFixedWidth(BoxWidth(*box));
    // textEdited fires for typing, not for setText or clear, so code that fills the boxes has to
    // emit Changed itself where listeners must know.
    connect(box, &QLineEdit::textEdited, this, &GeneralTable::Changed);
    return box;
}

// Made row by row, a route's cost before its shipment and a row's stock
// after its routes, so that Tab walks them in the order they are read.
void GeneralTable::Build()
{
    layout_->addWidget(new QLabel("Запасы", this), 0, StockColumn, Qt::AlignCenter);
    layout_->addWidget(new QLabel("Потребность", this), NeedRow, 0);
    for (int j = 1; j <= Lines; ++j) {
        columnHeads_.push_back(new QLabel(Consumer(j), this));
        layout_->addWidget(columnHeads_.back(), 0, j, Qt::AlignCenter);
    }
    for (int i = 1; i <= Lines; ++i) {
        rowHeads_.push_back(new QLabel(Supplier(i), this));
        layout_->addWidget(rowHeads_.back(), i, 0);
        for (int j = 1; j <= Lines; ++j) {
            Route& route = routes_(i, j);
            auto* cell = new QFrame(this);
            cell->setFrameShape(QFrame::StyledPanel);
            auto* boxes = new QVBoxLayout(cell);
            boxes->setContentsMargins(2, 2, 2, 2);
            boxes->setSpacing(1);
            route.cell = cell;
            route.cost = NewBox(cell, "Стоимость " + RouteName(i, j), false);
            route.shipment = NewBox(cell, "Поставка " + RouteName(i, j), true);
            boxes->addWidget(route.cost);
            boxes->addWidget(route.shipment);
            layout_->addWidget(cell, i, j);
        }
        stocks_.push_back(NewBox(this, "Запас " + Supplier(i), false));
        layout_->addWidget(stocks_.back(), i, StockColumn, Qt::AlignVCenter);
        // The boxes beyond the size, the fictitious line's among them, change
        // no balance.
        connect(stocks_.back(), &QLineEdit::textChanged, this, [this, i] {
            // textChanged fires for setText and clear as well, so filling by code keeps the
            // balance up to date. UpdateDummy itself writes the fictitious line's amount box,
            // whose i is above rows_, and this test stops that write from calling it again.
            if (i <= rows_) UpdateDummy();
        });
    }
    for (int j = 1; j <= Lines; ++j) {
        needs_.push_back(NewBox(this, "Потребность " + Consumer(j), false));
        layout_->addWidget(needs_.back(), NeedRow, j, Qt::AlignHCenter);
        connect(needs_.back(), &QLineEdit::textChanged, this, [this, j] {
            if (j <= columns_) UpdateDummy();
        });
    }
    layout_->setRowStretch(NeedRow + 1, 1);
    layout_->setColumnStretch(StockColumn + 1, 1);
}

void GeneralTable::SetSize(int rows, int columns)
{
    // The old fictitious line turns real before the size changes, since its place may become an
    // ordinary line: with 3 suppliers it may stand as A4, and at 5 suppliers A4 must take typing
    // again.
    if (dummy_) MakeReal(*dummy_);
    dummy_.reset();
    // Set before the boxes are emptied: the textChanged handlers compare with the new size and so
    // ignore the boxes cleared below.
    rows_ = rows;
    columns_ = columns;
    for (int i = 1; i <= Lines; ++i)
        for (int j = 1; j <= Lines; ++j)
            if (i > rows || j > columns) {
                routes_(i, j).cost->clear();
                routes_(i, j).shipment->clear();
            }
    for (int i = rows + 1; i <= Lines; ++i) stocks_[size_t(i - 1)]->clear();
    for (int j = columns + 1; j <= Lines; ++j) needs_[size_t(j - 1)]->clear();
    UpdateDummy();
    Arrange();
}

void GeneralTable::Clear()
{
    SetSize(rows_, columns_);
    for (int i = 1; i <= rows_; ++i)
        for (int j = 1; j <= columns_; ++j) routes_(i, j).cost->clear();
    // Once the first stock is empty the amounts no longer read, so WantedDummy asks for no line
    // and a fictitious one leaves during this loop.
    for (QLineEdit* box : stocks_) box->clear();
    for (QLineEdit* box : needs_) box->clear();
    ClearPlan();
}

int GeneralTable::ShownRows() const
{
    // A single line balances the totals, so at most one of ShownRows and ShownColumns exceeds the
    // size: 3 × 4 with a fictitious supplier shows 4 × 4.
    return dummy_ && dummy_->kind == Dummy::Kind::Supplier ? rows_ + 1 : rows_;
}

int GeneralTable::ShownColumns() const
{
    return dummy_ && dummy_->kind == Dummy::Kind::Consumer ? columns_ + 1 : columns_;
}

void GeneralTable::Arrange()
{
    // The needs keep their place in row NeedRow and the stocks theirs in StockColumn; QGridLayout
    // gives hidden widgets no room, so both still stand next to the last line shown.
    const int shownRows = ShownRows(), shownColumns = ShownColumns();
    for (int i = 1; i <= Lines; ++i) {
        rowHeads_[size_t(i - 1)]->setVisible(i <= shownRows);
        stocks_[size_t(i - 1)]->setVisible(i <= shownRows);
        for (int j = 1; j <= Lines; ++j) routes_(i, j).cell->setVisible(i <= shownRows && j <= shownColumns);
    }
    for (int j = 1; j <= Lines; ++j) {
        columnHeads_[size_t(j - 1)]->setVisible(j <= shownColumns);
        needs_[size_t(j - 1)]->setVisible(j <= shownColumns);
    }
    emit Reshaped();
}

std::optional<Dummy> GeneralTable::WantedDummy() const
{
    // While a stock or need is empty or bad there is no difference to show, so the fictitious line
    // goes until they all read again. Stocks of 30 and 40 against needs of 50 and 60 call for a
    // line of 40.
    Problem amounts = Problem::Sized(rows_, columns_);
    for (int i = 1; i <= rows_; ++i)
        if (ReadAmount(Text(stocks_[size_t(i - 1)]), amounts.stocks[size_t(i - 1)])) return {};
    for (int j = 1; j <= columns_; ++j)
        if (ReadAmount(Text(needs_[size_t(j - 1)]), amounts.needs[size_t(j - 1)])) return {};
    return Balance(amounts).dummy;
}

void GeneralTable::UpdateDummy()
{
    const std::optional<Dummy> wanted = WantedDummy();
    // Within one size the kind alone tells the line, since SetSize resets dummy_ for a new one.
    // When the kind stays, MakeReal and MakeDummy are skipped, so shipments typed into the line
    // survive a change of its amount.
    const bool sameLine = dummy_ && wanted && dummy_->kind == wanted->kind;
    if (!sameLine) {
        if (dummy_) MakeReal(*dummy_);
        if (wanted) MakeDummy(*wanted);
    }
    // Arrange reads dummy_ through ShownRows and ShownColumns, so it has to be set first.
    dummy_ = wanted;
    if (dummy_) LineAmount(*dummy_)->setText(QString::number(dummy_->amount));
    if (!sameLine) Arrange();
}

std::vector<GeneralTable::Route*> GeneralTable::LineRoutes(const Dummy& dummy)
{
    std::vector<Route*> routes;
    // k runs over the whole extent and not just the size, so the boxes that MakeDummy marked are
    // the ones MakeReal frees.
    for (int k = 1; k <= Lines; ++k)
        routes.push_back(dummy.kind == Dummy::Kind::Supplier ? &routes_(dummy.index, k) : &routes_(k, dummy.index));
    return routes;
}

QLineEdit* GeneralTable::LineAmount(const Dummy& dummy) const
{
    return dummy.kind == Dummy::Kind::Supplier ? stocks_[size_t(dummy.index - 1)] : needs_[size_t(dummy.index - 1)];
}

QLabel* GeneralTable::LineHead(const Dummy& dummy) const
{
    return dummy.kind == Dummy::Kind::Supplier ? rowHeads_[size_t(dummy.index - 1)]
                                               : columnHeads_[size_t(dummy.index - 1)];
}

void GeneralTable::MakeDummy(const Dummy& dummy)
{
    SetRole(dummy, true);
    QLabel* head = LineHead(dummy);
    // The mark is added to the text already there, "A4" becoming two lines, so the line must be
    // real before this call; MakeReal writes the bare name back.
    head->setText(head->text() + "\nфиктивный");
    head->setAccessibleName(
        QString(dummy.kind == Dummy::Kind::Supplier ? "фиктивный поставщик " : "фиктивный потребитель ") +
        QString::fromStdString(dummy.Name()));
}

void GeneralTable::MakeReal(const Dummy& dummy)
{
    SetRole(dummy, false);
    LineHead(dummy)->setText(QString::fromStdString(dummy.Name()));
    LineHead(dummy)->setAccessibleName(QString());
}

// A fictitious line's costs are 0 and its amount is the difference of the
// totals, neither typed: italics mark them, on the window's own background
// rather than a box's, under any theme. Its shipments start empty either way.
void GeneralTable::SetRole(const Dummy& dummy, bool fictitious)
{
    const auto mark = [fictitious](QWidget* widget) {
        QFont font = widget->font();
        font.setItalic(fictitious);
        widget->setFont(font);
    };
    const auto fix = [&mark, fictitious](QLineEdit* box) {
        // Read-only bars the user alone: clear and setText still work, so UpdateDummy can go on
        // writing the amount.
        box->setReadOnly(fictitious);
        box->clear();
        mark(box);
        QPalette palette;  // the inherited one, for a box typed in
        if (fictitious) {
            palette = box->palette();
            palette.setBrush(QPalette::Base, palette.brush(QPalette::Window));
        }
        box->setPalette(palette);
    };
    for (Route* route : LineRoutes(dummy)) {
        fix(route->cost);
        if (fictitious) route->cost->setText("0");
        route->shipment->clear();
    }
    fix(LineAmount(dummy));
    mark(LineHead(dummy));
}

std::optional<Problem> GeneralTable::ReadProblem(Fault& fault) const
{
    // The loops stop at the size typed and leave the fictitious line out, so the problem may come
    // back unbalanced.
    Problem problem = Problem::Sized(rows_, columns_);
    // Each box in turn until one is refused.
    const auto read = [&fault](QLineEdit* box, auto reader, auto& number) {
        const char* message = reader(Text(box), number);
        if (message) fault = Refused(box, message);
        return !message;
    };
    for (int i = 1; i <= rows_; ++i)
        for (int j = 1; j <= columns_; ++j)
            if (!read(routes_(i, j).cost, ReadCost, problem.costs(i, j))) return std::nullopt;
    for (int i = 1; i <= rows_; ++i)
        if (!read(stocks_[size_t(i - 1)], ReadAmount, problem.stocks[size_t(i - 1)])) return std::nullopt;
    for (int j = 1; j <= columns_; ++j)
        if (!read(needs_[size_t(j - 1)], ReadAmount, problem.needs[size_t(j - 1)])) return std::nullopt;
    return problem;
}

std::optional<Plan> GeneralTable::ReadPlan(Fault& fault) const
{
    // Unlike ReadProblem this takes in the fictitious line: 3 × 4 with a fictitious consumer reads
    // as 3 × 5.
    Plan plan{Grid<int64_t>(ShownRows(), ShownColumns())};
    for (int i = 1; i <= ShownRows(); ++i)
        for (int j = 1; j <= ShownColumns(); ++j) {
            QLineEdit* box = routes_(i, j).shipment;
            if (const char* message = ReadShipment(Text(box), plan.amounts(i, j))) {
                fault = Refused(box, message);
                return std::nullopt;
            }
        }
    return plan;
}

bool GeneralTable::HasPlan() const
{
    // A typed 0 counts as a plan here, though ReadPlan gets the same number from an empty box.
    for (int i = 1; i <= ShownRows(); ++i)
        for (int j = 1; j <= ShownColumns(); ++j)
            if (!routes_(i, j).shipment->text().isEmpty()) return true;
    return false;
}

void GeneralTable::ShowProblem(const Problem& problem)
{
    SetSize(problem.rows(), problem.columns());
    ClearPlan();
    for (int i = 1; i <= rows_; ++i)
        for (int j = 1; j <= columns_; ++j)
            routes_(i, j).cost->setText(QString::fromStdString(problem.costs(i, j).Text()));
    // Each setText that changes a box has UpdateDummy weigh new amounts against old ones, so a
    // fictitious line may come and go on the way; it is settled when the last need is in.
    for (int i = 1; i <= rows_; ++i) stocks_[size_t(i - 1)]->setText(QString::number(problem.stock(i)));
    for (int j = 1; j <= columns_; ++j) needs_[size_t(j - 1)]->setText(QString::number(problem.need(j)));
    // setText emits no textEdited, so the listeners are told here, once for the whole problem.
    emit Changed();
}

void GeneralTable::ShowPlan(const Plan& plan)
{
    // The problem must be shown first, so that the fictitious line stands where the plan's extra
    // row or column goes. No Changed follows, so filling in a plan does not empty the window's
    // cost line.
    ClearPlan();
    for (int i = 1; i <= plan.amounts.rows(); ++i)
        for (int j = 1; j <= plan.amounts.columns(); ++j)
            if (plan.amounts(i, j) != 0) routes_(i, j).shipment->setText(QString::number(plan.amounts(i, j)));
}

void GeneralTable::ClearPlan()
{
    for (int i = 1; i <= Lines; ++i)
        for (int j = 1; j <= Lines; ++j) routes_(i, j).shipment->clear();
}
