#pragma once
// Numbers: numbers as people type them in options and script lines. Plain decimal only: an optional sign,
// digits with an optional fraction, an optional exponent. No hexadecimal ("0x10"), no "inf" or "nan", no
// spaces; the value must be finite. Read the same in every locale.

#include <cstdint>
#include <optional>
#include <string_view>

namespace runner {

class Numbers {
public:
    // "2.5", "+3600", "-1e3"; nothing for "0x10", "nan", "1e400" or "".
    static std::optional<double> Decimal(std::string_view text);
    // Digits only, an optional leading '+', within 0 to 2^64 - 1.
    static std::optional<std::uint64_t> Whole(std::string_view text);
};

} // namespace runner
