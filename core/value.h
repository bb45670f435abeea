#pragma once

#include <cstdint>
#include <string>

// An exact number c + m·M with the textbook's M, a number larger than any
// other: the cost of a closed route is M, and potentials, estimates and plan
// costs carry it along. Values compare by m first, then by c.
struct Value {
    int64_t m = 0;  // the multiple of M
    int64_t c = 0;  // the plain part

    constexpr Value() = default;
    constexpr Value(int64_t number) : c(number) {}
    constexpr Value(int64_t multiple, int64_t number) : m(multiple), c(number) {}
    // M itself.
    static constexpr Value BigM() { return {1, 0}; }

    constexpr bool HasM() const { return m != 0; }

    constexpr Value operator-() const { return {-m, -c}; }
    constexpr Value& operator+=(const Value& other)
    {
        m += other.m;
        c += other.c;
        return *this;
    }
    constexpr Value& operator-=(const Value& other) { return *this += -other; }
    friend constexpr Value operator+(Value a, const Value& b) { return a += b; }
    friend constexpr Value operator-(Value a, const Value& b) { return a -= b; }
    friend constexpr Value operator*(const Value& a, int64_t k) { return {a.m * k, a.c * k}; }
    friend constexpr Value operator*(int64_t k, const Value& a) { return a * k; }

    constexpr bool operator==(const Value&) const = default;
    friend constexpr bool operator<(const Value& a, const Value& b) { return a.m != b.m ? a.m < b.m : a.c < b.c; }
    friend constexpr bool operator>(const Value& a, const Value& b) { return b < a; }
    friend constexpr bool operator<=(const Value& a, const Value& b) { return !(b < a); }
    friend constexpr bool operator>=(const Value& a, const Value& b) { return !(a < b); }

    // "-5", "M", "M − 3", "2M + 1", "-M + 4": the sign between the parts is
    // the minus sign U+2212, a leading sign the report's hyphen-minus.
    std::string Text() const;
};
