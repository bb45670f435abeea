/*
 * Gives the form's boxes names that a message can use, and reads the shipment boxes into a plan,
 * reporting the first bad one by its name.
 */
#include "box_names.h"

#include "conversions.h"

namespace {

std::string Cell(int row, int column)
{
    std::string name = "A";  // appended: GCC 12 warns wrongly about a literal before a temporary
    name += IntToStr(row);
    return name + "B" + IntToStr(column);
}

}  // namespace

std::string BoxName(int number)
{
    // The tests run from the highest boxes down, so each needs only a lower bound. Box 26 is 5
    // past PlanBox(1, 1), giving row 2, column 2: "Поставка A2B2".
    if (number > InputBoxes)
        return "Поставка " + Cell((number - PlanBox(1, 1)) / 4 + 1, (number - PlanBox(1, 1)) % 4 + 1);
    if (number >= NeedBox(1)) return "Потребность B" + IntToStr(number - NeedBox(1) + 1);
    if (number >= StockBox(1)) return "Запас A" + IntToStr(number - StockBox(1) + 1);
    return "Стоимость " + Cell((number - 1) / 4 + 1, (number - 1) % 4 + 1);
}

std::optional<PlanTable> ReadShipments(CalculateForm& form)
{
    PlanTable plan;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 4; ++j) {
            const std::string text = form.BoxText(PlanBox(i, j));
            // Skipped before BoxError, which would refuse an empty text.
            if (text.empty()) continue;
            if (const char* message = BoxError(text)) {
                form.ShowError(BoxName(PlanBox(i, j)) + ": " + message, PlanBox(i, j));
                return std::nullopt;
            }
            int32_t amount = 0;
            TryStrToInt(text, amount);
            // BoxError has already held the number to the 16-bit range, so the cast loses nothing.
            plan.Amount[i][j] = int16_t(amount);
        }
    return plan;
}

void NamedBoxMessages::ShowError(const std::string& message, int box)
{
    // A shipment box's message has its name already; 0 is the problem as a whole.
    if (box < 1 || box > InputBoxes) return form_.ShowError(message, box);
    form_.ShowError(BoxName(box) + ": " + message, box);
}
