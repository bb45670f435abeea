#pragma once

#include "calculate.h"
#include "random_example.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

// The form's numbered boxes as plain strings, for running the Calculate command
// and the random example without a window; the message of a refused run and
// the report of a successful one are kept.
class TextBoxes final : public CalculateForm, public RandomExampleForm {
public:
    std::string& Box(int number) { return boxes_.at(number); }

    std::string BoxText(int number) override { return boxes_.at(number); }
    void SetBoxText(int number, const std::string& text) override { boxes_.at(number) = text; }
    void ShowTotal(const std::string&) override {}
    void ShowCost(const std::string&) override {}
    void ShowError(const std::string& message, int box) override
    {
        message_ = message;
        refusedBox_ = box;
    }
    void ShowReport(std::shared_ptr<const CalculationReport> report) override { report_ = std::move(report); }
    void ShowStock(int supplier, const std::string& text) override { boxes_.at(StockBox(supplier)) = text; }
    void ShowNeed(int consumer, const std::string& text) override { boxes_.at(NeedBox(consumer)) = text; }

    // The message of the last run that was refused and the box it was about
    // (0 for none), and the report of the last one that solved.
    const std::optional<std::string>& Message() const { return message_; }
    int RefusedBox() const { return refusedBox_; }
    const std::shared_ptr<const CalculationReport>& Report() const { return report_; }

private:
    std::array<std::string, PlanBox(3, 4) + 1> boxes_;  // boxes 1..32, index 0 unused
    std::optional<std::string> message_;
    int refusedBox_ = 0;
    std::shared_ptr<const CalculationReport> report_;
};
