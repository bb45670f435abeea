#pragma once

#include "calculate.h"
#include "record.h"

#include <optional>
#include <string>

// The name by which a message calls box `number`: "Стоимость A2B3",
// "Запас A2", "Потребность B3", "Поставка A2B3".
std::string BoxName(int number);

// The shipment boxes 21..32 row by row, an empty one as 0. On the first bad
// one its message is shown through the form after the box's name
// ("Поставка A2B3: Недопустимый символ!…"), and nullopt is returned.
std::optional<PlanTable> ReadShipments(CalculateForm& form);

// The form for the window's commands that read a plan beside the problem
// (its check and saving): a message about one of boxes 1..19 begins with the
// box's name, as a shipment box's does, so that a student need not hunt for
// the empty box. Calculate shows the bare messages.
class NamedBoxMessages final : public CalculateForm {
public:
    explicit NamedBoxMessages(CalculateForm& form) : form_(form) {}

    std::string BoxText(int number) override { return form_.BoxText(number); }
    void SetBoxText(int number, const std::string& text) override { form_.SetBoxText(number, text); }
    void ShowTotal(const std::string& text) override { form_.ShowTotal(text); }
    void ShowCost(const std::string& text) override { form_.ShowCost(text); }
    void ShowError(const std::string& message, int box) override;

private:
    CalculateForm& form_;
};
