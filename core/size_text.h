#pragma once

#include "limits.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

// "MxN" as the command lines write a problem's size, each from 1 to the
// largest size; nullopt for anything else ("2by3", "0x3", "+2x3").
inline std::optional<std::pair<int, int>> ReadSize(std::string_view text)
{
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto part = [](std::string_view digits) -> std::optional<int> {
        int k = 0;
        const char* end = digits.data() + digits.size();
        const auto [stop, error] = std::from_chars(digits.data(), end, k);
        if (digits.empty() || digits[0] == '-' || error != std::errc() || stop != end) return std::nullopt;
        if (k < limits::MinSize || k > limits::MaxSize) return std::nullopt;
        return k;
    };
    const auto rows = part(text.substr(0, x)), columns = part(text.substr(x + 1));
    if (!rows || !columns) return std::nullopt;
    return std::pair{*rows, *columns};
}
