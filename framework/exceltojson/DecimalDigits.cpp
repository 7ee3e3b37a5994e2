#include "framework/exceltojson/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace Zentrok::ExcelToJson {

DecimalDigits DecimalDigits::Of(double value) {
    DecimalDigits result;
    double magnitude = std::fabs(value);
    if (magnitude == 0 || !std::isfinite(magnitude)) {
        return result;
    }
    // "d.dddddddddddddde+XX": 15 significant digits, rounded from the exact binary value as printf's
    // "%.14e" rounds them.
    char buffer[40];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    std::size_t e = text.find('e');
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), end, result.exponent);
    result.digits.reserve(15);
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') {
            result.digits += text[i];
        }
    }
    while (!result.digits.empty() && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    return result;
}

// Keeps the first `keep` digits (which may be zero or negative: everything rounds away or up to one digit).
DecimalDigits DecimalDigits::RoundedAt(int keep) const {
    if (keep >= static_cast<int>(digits.size())) {
        return *this;
    }
    DecimalDigits result;
    if (keep < 0) {
        return result;
    }
    bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
    result.digits = digits.substr(0, static_cast<std::size_t>(keep));
    result.exponent = exponent;
    if (roundUp) {
        int i = keep - 1;
        while (i >= 0 && result.digits[static_cast<std::size_t>(i)] == '9') {
            result.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++result.digits[static_cast<std::size_t>(i)];
        } else {
            result.digits.insert(result.digits.begin(), '1');
            ++result.exponent;
        }
    }
    while (!result.digits.empty() && result.digits.back() == '0') {
        result.digits.pop_back();
    }
    if (result.digits.empty()) {
        result.exponent = 0;
    }
    return result;
}

DecimalDigits DecimalDigits::RoundedToDecimals(int decimals) const {
    if (IsZero()) {
        return *this;
    }
    // The digit of 10^-decimals is at index exponent + decimals.
    return RoundedAt(exponent + decimals + 1);
}

DecimalDigits DecimalDigits::RoundedToSignificant(int count) const {
    return RoundedAt(count);
}

DecimalDigits DecimalDigits::Scaled(int power) const {
    DecimalDigits result = *this;
    if (!IsZero()) {
        result.exponent += power;
    }
    return result;
}

std::string DecimalDigits::IntegerDigits() const {
    if (IsZero() || exponent < 0) {
        return "";
    }
    std::string result = digits.substr(0, std::min(digits.size(), static_cast<std::size_t>(exponent) + 1));
    result.append(static_cast<std::size_t>(exponent) + 1 - result.size(), '0');
    return result;
}

std::string DecimalDigits::FractionDigits(int count) const {
    std::string result;
    for (int place = 1; place <= count; ++place) {
        // The digit of 10^-place sits at index exponent + place.
        int index = exponent + place;
        bool inside = !IsZero() && index >= 0 && index < static_cast<int>(digits.size());
        result += inside ? digits[static_cast<std::size_t>(index)] : '0';
    }
    return result;
}

} // namespace Zentrok::ExcelToJson
