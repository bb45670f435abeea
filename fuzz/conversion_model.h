#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A second, deliberately plain reading of the integer syntax that the
// Calculate command accepts, written without looking at the real conversion.
// The fuzz target holds the two side by side: any disagreement is a fault.
namespace model {

inline bool IsDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline int HexDigitValue(char c)
{
    if (IsDecimalDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "$", "x", "X", "0x" or "0X" followed by the digits; nullopt when the text
// does not start with a prefix.
inline std::optional<std::string_view> HexDigitsAfterPrefix(std::string_view text)
{
    if (text.starts_with("0x") || text.starts_with("0X")) return text.substr(2);
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return text.substr(1);
    return std::nullopt;
}

inline std::optional<int32_t> ReadHex(std::string_view digits)
{
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (HexDigitValue(c) < 0) return std::nullopt;
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    if (digits.size() > 8) return std::nullopt;
    uint32_t value = 0;
    for (char c : digits) value = value * 16 + uint32_t(HexDigitValue(c));
    return int32_t(value);  // two's complement: FFFFFFFF is -1
}

inline std::optional<int32_t> ReadDecimal(std::string_view text)
{
    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (!IsDecimalDigit(c)) return std::nullopt;
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    if (text.size() > 10) return std::nullopt;
    int64_t magnitude = 0;
    for (char c : text) magnitude = magnitude * 10 + (c - '0');
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return int32_t(value);
}

inline std::optional<int32_t> StrToInt(std::string_view text)
{
    while (text.starts_with(' ')) text.remove_prefix(1);
    if (auto digits = HexDigitsAfterPrefix(text)) return ReadHex(*digits);
    return ReadDecimal(text);
}

// Whether the text is written as an integer, whatever its size: blanks, then
// a prefix and hexadecimal digits, or an optional sign and decimal digits.
inline bool HasIntegerSyntax(std::string_view text)
{
    while (text.starts_with(' ')) text.remove_prefix(1);
    const auto hex = HexDigitsAfterPrefix(text);
    std::string_view digits = hex ? *hex : text;
    if (!hex && (digits.starts_with('+') || digits.starts_with('-'))) digits.remove_prefix(1);
    if (digits.empty()) return false;
    for (char c : digits)
        if (hex ? HexDigitValue(c) < 0 : !IsDecimalDigit(c)) return false;
    return true;
}

}  // namespace model
