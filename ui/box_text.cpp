#include "box_text.h"

#include "calculate.h"
#include "conversions.h"
#include "core/limits.h"

namespace {

std::string RangeMessage(int64_t least, int64_t most)
{
    return "Число вне допустимого диапазона!\n Допустимы числа от " + IntToStr(least) + " до " + IntToStr(most) + ".";
}

const std::string CostRangeMessage = RangeMessage(limits::MinCost, limits::MaxCost);
const std::string AmountRangeMessage = RangeMessage(limits::MinAmount, limits::MaxAmount);
// A shipment may be typed negative, but no larger than an amount.
const std::string ShipmentRangeMessage = RangeMessage(-limits::MaxAmount, limits::MaxAmount);

// The integer of a box within least..most; a negative one below 0 gets
// `negative` when that is given.
const char* ReadNumber(const std::string& text, int64_t least, int64_t most, const std::string& range, int64_t& number,
                       const char* negative = nullptr)
{
    if (text.empty()) return EmptyBoxMessage;
    int32_t value = 0;
    switch (ReadInteger(text, value)) {
    case IntegerText::Invalid:
        return InvalidCharacterMessage;
    case IntegerText::OutOfRange:
        return range.c_str();
    case IntegerText::Valid:
        break;
    }
    if (negative && value < 0) return negative;
    if (value < least || value > most) return range.c_str();
    number = value;
    return nullptr;
}

// M as a box may hold it: the letter alone after the spaces that may lead an integer.
bool IsBigM(const std::string& text)
{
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
    const char* message = ReadNumber(text, limits::MinCost, limits::MaxCost, CostRangeMessage, number);
    if (!message) cost = number;
    return message;
}

const char* ReadAmount(const std::string& text, int64_t& amount)
{
    return ReadNumber(text, limits::MinAmount, limits::MaxAmount, AmountRangeMessage, amount, NegativeAmountMessage);
}

const char* ReadShipment(const std::string& text, int64_t& amount)
{
    if (text.empty()) {
        amount = 0;
        return nullptr;
    }
    return ReadNumber(text, -limits::MaxAmount, limits::MaxAmount, ShipmentRangeMessage, amount);
}
