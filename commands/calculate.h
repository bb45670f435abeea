#pragma once

#include "problem.h"

#include <memory>
#include <optional>
#include <string>

// The form's box numbers; box n is the edit box named "Edit" followed by n.
constexpr int CostBox(int row, int col)
{
    return 4 * (row - 1) + col;
}  // 1..12
constexpr int StockBox(int row)
{
    return 12 + row;
}  // 13..15
constexpr int NeedBox(int col)
{
    return 15 + col;
}  // 16..19
constexpr int PlanBox(int row, int col)
{
    return 20 + CostBox(row, col);
}  // 21..32
constexpr int TotalBox = 50;
constexpr int InputBoxes = 19;  // boxes 1..19 hold the problem

struct CalculationReport;  // calculation_report.h

// What the Calculate command needs of the main form. The window implements it
// over its edit boxes; tools without a window implement it over plain strings.
class CalculateForm {
public:
    virtual ~CalculateForm() = default;
    // Text of edit box `number`, found by the name "edit" followed by the number.
    virtual std::string BoxText(int number) = 0;
    virtual void SetBoxText(int number, const std::string& text) = 0;
    // Edit50: the common total of stocks and needs.
    virtual void ShowTotal(const std::string& text) = 0;
    // Label13: the total delivery cost.
    virtual void ShowCost(const std::string& text) = 0;
    // An error box with no owner window, caption "Ошибка!!!", the error icon and
    // one OK button; returns when the user has closed it. `box` is the input box
    // (1..19) that the message is about, 0 when it is about the problem as a
    // whole, or a shipment box (21..32) read for a plan; the window's box does
    // not show it, a tool may name the number.
    virtual void ShowError(const std::string& message, int box) = 0;
    // The report of a successful run, handed over as its last step; a refused
    // input hands none, so the last one handed over stays the latest.
    virtual void ShowReport(std::shared_ptr<const CalculationReport>) {}
};

// The command's messages; each run shows at most one of them, as its last step.
inline constexpr char EmptyBoxMessage[] = "У вас пустое поле!";
inline constexpr char InvalidCharacterMessage[] = "Недопустимый символ!\n Необходимо вводить только числа!";
inline constexpr char OutOfRangeMessage[] = "Число вне допустимого диапазона!\n Допустимы числа от -32768 до 32767.";
inline constexpr char NegativeAmountMessage[] = "Запасы и потребности не могут быть отрицательными!";
inline constexpr char UnbalancedMessage[] = "Запасы не соответствуют Потребностям!";

// The integer of a box text within least..most into `number`, or the message
// for its fault: empty, not an integer, `range` outside it; a negative one gets
// `negative` when that is given.
const char* ReadBoxNumber(const std::string& text, int64_t least, int64_t most, const char* range, int64_t& number,
                          const char* negative = nullptr);

// The message for a box text that cannot be read into a 16-bit cell (empty,
// not an integer, out of range), or nullptr when the text is good.
const char* BoxError(const std::string& text);

// Calculate's first pass: checks boxes 1..19 in order and shows the message of
// the first bad one; false then.
bool ValidateBoxes(CalculateForm& form);

// The Calculate command: checks boxes 1..19, solves the problem and shows the
// plan in boxes 21..32, the total and the cost; or shows one error message.
void Calculate(CalculateForm& form);

// Calculate's checks of boxes 1..19 and of the problem that they hold: shows
// the first fault's message and returns nullopt, or returns the problem,
// which State's Cost, Supply and Demand then hold, its total in DemandTotal.
std::optional<SeedProblem> ReadProblem(CalculateForm& form);
