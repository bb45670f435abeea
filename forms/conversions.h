#pragma once

#include <cstdint>
#include <string>

// Reads an integer text: leading spaces (code 32 only), then either a decimal
// number with an optional sign, or a hexadecimal one after "$", "x", "X", "0x"
// or "0X" with no sign and at most eight significant digits, read as 32-bit
// two's complement. Nothing may follow the number. Returns false for any other
// text and then leaves `value` as it was.
bool TryStrToInt(const std::string& text, int32_t& value);

// Plain decimal: a leading "-" for negative values, no leading zeros, blanks
// or separators.
std::string IntToStr(int64_t value);
