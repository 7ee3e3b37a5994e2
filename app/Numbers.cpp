/*
 * Turns typed text into a double or an unsigned 64-bit integer, or into nothing unless the entire
 * text is one number. Decimals pass a hand-written grammar check before the conversion, while
 * whole numbers need only a look at their first character. Both then drop a leading plus and let
 * from_chars convert, which ignores the locale.
 */
#include "app/Numbers.h"

#include <charconv>
#include <cmath>

namespace runner {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips a run of digits; returns how many there were.
std::size_t Digits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
    }
    return at - start;
}

// The grammar above, checked by hand: from_chars alone would take "inf", "nan" and "1." forms we allow or
// refuse on our own terms.
bool IsPlainDecimal(std::string_view text) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    std::size_t mantissa = Digits(text, at);
    if (at < text.size() && text[at] == '.') {
        ++at;
        mantissa += Digits(text, at);
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "+" do
    // not.
    if (mantissa == 0) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        // An exponent needs a digit of its own: "1e" and "1e+" end here.
        if (Digits(text, at) == 0) {
            return false;
        }
    }
    return at == text.size();
}

// from_chars does not accept a leading '+'. Only one is dropped, so in Whole "++5" still starts
// with a sign and is refused.
std::string_view WithoutPlus(std::string_view text) {
    return !text.empty() && text.front() == '+' ? text.substr(1) : text;
}

} // namespace

std::optional<double> Numbers::Decimal(std::string_view text) {
    if (!IsPlainDecimal(text)) {
        return std::nullopt;
    }
    const std::string_view digits = WithoutPlus(text);
    double value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint64_t> Numbers::Whole(std::string_view text) {
    const std::string_view digits = WithoutPlus(text);
    if (digits.empty() || !IsDigit(digits.front())) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // 18446744073709551616 is one too many and sets ec; "12x" stops at the x, short of the end.
    if (ec != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace runner
