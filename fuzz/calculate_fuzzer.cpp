// Runs the Calculate command on nineteen arbitrary box texts, without the
// window. The input holds the texts separated by line feeds (a line edit holds
// no line feed); missing boxes are empty.
//
// Every run must end with exactly one of the command's messages, the one that
// the plain conversion model predicts, or with a plan that ships every stock
// to every need with no negative amount, and the boxes must show that plan.
// A solved run hands over a report whose record ends on that plan, whose
// verdict's optimum is no dearer, and whose method of potentials goes from
// that plan to the optimum.
#include "calculate.h"
#include "calculation_report.h"
#include "conversion_model.h"
#include "conversions.h"
#include "seed_method.h"
#include "solver.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace {

void Check(bool condition)
{
    if (!condition) std::abort();
}

class RecordingForm : public CalculateForm {
public:
    std::array<std::string, 33> boxes;  // 1..19 input, 21..32 plan
    std::optional<std::string> total, cost, message;
    std::shared_ptr<const CalculationReport> report;
    int writes = 0;  // plan boxes, total and cost

    std::string BoxText(int number) override
    {
        Check(number >= 1 && number <= InputBoxes);
        return boxes[number];
    }
    void SetBoxText(int number, const std::string& text) override
    {
        Check(number >= PlanBox(1, 1) && number <= PlanBox(3, 4));
        ++writes;
        boxes[number] = text;
    }
    void ShowTotal(const std::string& text) override { ++writes, total = text; }
    void ShowCost(const std::string& text) override { ++writes, cost = text; }
    void ShowError(const std::string& text, int) override
    {
        Check(!message.has_value());
        message = text;
    }
    void ShowReport(std::shared_ptr<const CalculationReport> handed) override
    {
        Check(!report);
        report = std::move(handed);
    }
};

void CheckReport(const CalculationReport& report, int64_t cost)
{
    Check(report.record.FinalCost == cost);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) Check(report.record.FinalPlan.Amount[i][j] == State.Plan[i][j]);
    Check(report.verdict.optimalCost <= cost);
    Check(report.verdict.optimal == (report.verdict.optimalCost == cost));
    Check(report.verdict.optimal || report.verdict.occupiedCycle || report.verdict.degeneratePlan ||
          report.verdict.dearCell);
    // The method of potentials starts from that plan and ends at the optimum.
    const PotentialsRun& run = report.potentials.run;
    Check(ToSeedPlan(run.start) == report.record.FinalPlan);
    Check(run.last.cost == Value(report.verdict.optimalCost));
    Check(run.last.Optimal(report.balanced));
}

// The message that the command must give for these texts, or nullopt when it
// must solve the problem.
std::optional<std::string_view> ExpectedMessage(const RecordingForm& form, std::array<int64_t, 20>& values)
{
    for (int box = 1; box <= InputBoxes; ++box) {
        if (form.boxes[box].empty()) return EmptyBoxMessage;
        const auto value = model::StrToInt(form.boxes[box]);
        if (!value) return model::HasIntegerSyntax(form.boxes[box]) ? OutOfRangeMessage : InvalidCharacterMessage;
        if (*value < -32768 || *value > 32767) return OutOfRangeMessage;
        values[box] = *value;
    }
    if (std::any_of(values.begin() + StockBox(1), values.end(), [](int64_t v) { return v < 0; }))
        return NegativeAmountMessage;
    int64_t stocks = 0, needs = 0;
    for (int i = 1; i <= 3; ++i) stocks += values[StockBox(i)];
    for (int j = 1; j <= 4; ++j) needs += values[NeedBox(j)];
    if (stocks != needs) return UnbalancedMessage;
    return std::nullopt;
}

void CheckSolved(const RecordingForm& form, const std::array<int64_t, 20>& values)
{
    int64_t total = 0, cost = 0;
    std::array<int64_t, 5> rowSum{}, colSum{};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) {
            const int64_t amount = State.Plan[i][j];
            Check(amount >= 0);
            Check(form.boxes[PlanBox(i, j)] == (amount ? IntToStr(amount) : ""));
            rowSum[i] += amount;
            colSum[j] += amount;
            cost += amount * values[CostBox(i, j)];
        }
    for (int i = 1; i <= 3; ++i) Check(rowSum[i] == values[StockBox(i)]), total += values[StockBox(i)];
    for (int j = 1; j <= 4; ++j) Check(colSum[j] == values[NeedBox(j)]);
    Check(form.total == IntToStr(total));
    Check(form.cost == IntToStr(cost));
    Check(form.report != nullptr);
    CheckReport(*form.report, cost);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RecordingForm form;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (int box = 1; box <= InputBoxes && !input.empty(); ++box) {
        const size_t end = std::min(input.find('\n'), input.size());
        form.boxes[box] = std::string(input.substr(0, end));
        input.remove_prefix(std::min(end + 1, input.size()));
    }

    Calculate(form);

    std::array<int64_t, 20> values{};
    const auto expected = ExpectedMessage(form, values);
    Check(form.message == expected);
    if (expected)
        Check(form.writes == 0 && !form.report);  // a refused problem leaves the form as it was
    else
        CheckSolved(form, values);
    return 0;
}
