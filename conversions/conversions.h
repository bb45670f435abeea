#pragma once

#include <cstdint>
#include <string>

// Reads an integer text: leading spaces (code 32 only), then either a decimal
// number with an optional sign, or a hexadecimal one after "$", "x", "X", "0x"
// or "0X" with no sign and at most eight significant digits, read as 32-bit
// two's complement. Nothing may follow the number. Returns false for any other
// text and then leaves `value` as it was.
bool TryStrToInt(const std::string& text, int32_t& value);

// What a text is as an integer: no integer text at all; an integer text whose
// value does not fit in 32 bits (a decimal beyond -2147483648..2147483647, a
// hexadecimal number of more than eight significant digits); or a 32-bit value.
enum class IntegerText { Invalid, OutOfRange, Valid };

// Reads `text` as TryStrToInt does, telling the two ways it can fail apart.
// Sets `value` only when the result is Valid.
IntegerText ReadInteger(const std::string& text, int32_t& value);

// Plain decimal: a leading "-" for negative values, no leading zeros, blanks
// or separators.
std::string IntToStr(int64_t value);
