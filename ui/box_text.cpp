/*
 * Gives the text of a box to ReadBoxNumber with the range and the range message that suit its
 * kind. A cost is first tried as M, and an empty shipment is taken as 0 before any number is read.
 */
#include "box_text.h"

#include "calculate.h"
#include "conversions.h"
#include "core/limits.h"

namespace {

std::string RangeMessage(int64_t least, int64_t most)
{
    return "Число вне допустимого диапазона!\n Допустимы числа от " + IntToStr(least) + " до " + IntToStr(most) + ".";
}

// Built once and kept for the whole run, so the c_str() pointers handed to ReadBoxNumber outlive
// the call.
const std::string CostRangeMessage = RangeMessage(limits::MinCost, limits::MaxCost);
const std::string AmountRangeMessage = RangeMessage(limits::MinAmount, limits::MaxAmount);
// A shipment may be typed negative, but no larger than an amount.
const std::string ShipmentRangeMessage = RangeMessage(-limits::MaxAmount, limits::MaxAmount);

// M as a box may hold it: the letter alone after the spaces that may lead an integer.
bool IsBigM(const std::string& text)
{
    // Leading spaces are skipped but trailing ones are not: "  M" passes, "M " does not.
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return false;
    const std::string letter = text.substr(start);
    return letter == "M" || letter == "m" || letter == "М" || letter == "м";
}

}  // namespace

const char* ReadCost(const std::string& text, Value& cost)
{
    if (IsBigM(text)) {
        cost = Value::BigM();
        return nullptr;
    }
    int64_t number = 0;
    const char* message = ReadBoxNumber(text, limits::MinCost, limits::MaxCost, CostRangeMessage.c_str(), number);
    // Read into a local first, so a refused text leaves cost untouched.
    if (!message) cost = number;
    return message;
}

const char* ReadAmount(const std::string& text, int64_t& amount)
{
    return ReadBoxNumber(text, limits::MinAmount, limits::MaxAmount, AmountRangeMessage.c_str(), amount,
                         NegativeAmountMessage);
}

const char* ReadShipment(const std::string& text, int64_t& amount)
{
    if (text.empty()) {
        amount = 0;
        return nullptr;
    }
    return ReadBoxNumber(text, -limits::MaxAmount, limits::MaxAmount, ShipmentRangeMessage.c_str(), amount);
}
