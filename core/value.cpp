#include "value.h"

namespace {

// "M", "-M", "2M", "-2M".
std::string MultipleText(int64_t m)
{
    if (m == 1) return "M";
    if (m == -1) return "-M";
    return std::to_string(m) + "M";
}

}  // namespace

std::string Value::Text() const
{
    if (m == 0) return std::to_string(c);
    std::string text = MultipleText(m);
    if (c > 0) text += " + " + std::to_string(c);
    // The plain part's magnitude, written without its sign; unsigned so that
    // the least int64_t has one too.
    if (c < 0) text += " \u2212 " + std::to_string(0 - uint64_t(c));
    return text;
}
