/*
 * Reads texts as 32-bit integers and writes integers as decimal text. ReadInteger skips spaces,
 * chooses the base by the prefix and passes the rest to ReadHex or ReadDecimal; TryStrToInt
 * reduces the outcome to yes or no. Both readers assign `value` as their last step, so a failed
 * read leaves it untouched.
 */
#include "conversions.h"

#include <cstddef>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexDigit(char c)
{
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of the hexadecimal prefix at `pos`, 0 when there is none.
size_t HexPrefixLength(const std::string& text, size_t pos)
{
    const char c = text[pos];
    if (c == '$' || c == 'x' || c == 'X') return 1;
    // The length is tested first, so a lone "0" is read as decimal.
    const bool zeroX = c == '0' && pos + 1 < text.size() && (text[pos + 1] == 'x' || text[pos + 1] == 'X');
    return zeroX ? 2 : 0;
}

IntegerText ReadHex(const std::string& text, size_t pos, int32_t& value)
{
    if (pos == text.size()) return IntegerText::Invalid;
    uint32_t result = 0;
    int significant = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = HexDigit(text[pos]);
        if (digit < 0) return IntegerText::Invalid;
        // Leading zeros do not count. After a ninth significant digit the result may wrap to 0,
        // but the count is then already past eight.
        if (result != 0 || digit != 0) ++significant;
        result = result * 16 + static_cast<uint32_t>(digit);
    }
    // Tested after the loop, so a wrong character further on still makes the text Invalid rather
    // than OutOfRange.
    if (significant > 8) return IntegerText::OutOfRange;
    value = static_cast<int32_t>(result);  // two's complement: FFFFFFFF is -1
    return IntegerText::Valid;
}

IntegerText ReadDecimal(const std::string& text, size_t pos, int32_t& value)
{
    const bool negative = text[pos] == '-';
    if (text[pos] == '+' || text[pos] == '-') ++pos;
    // A sign with nothing after it is no number.
    if (pos == text.size()) return IntegerText::Invalid;
    // The magnitude stops growing past 2^31, so that it never overflows.
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        if (!IsDigit(text[pos])) return IntegerText::Invalid;
        if (magnitude <= limit) magnitude = magnitude * 10 + (text[pos] - '0');
    }
    if (magnitude > limit) return IntegerText::OutOfRange;
    // Negated in 64 bits, where 2147483648 still fits.
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return IntegerText::Valid;
}

}  // namespace

bool TryStrToInt(const std::string& text, int32_t& value)
{
    return ReadInteger(text, value) == IntegerText::Valid;
}

IntegerText ReadInteger(const std::string& text, int32_t& value)
{
    size_t pos = text.find_first_not_of(' ');
    if (pos == std::string::npos) return IntegerText::Invalid;
    const size_t prefix = HexPrefixLength(text, pos);
    if (prefix > 0) return ReadHex(text, pos + prefix, value);
    return ReadDecimal(text, pos, value);
}

std::string IntToStr(int64_t value)
{
    return std::to_string(value);
}
