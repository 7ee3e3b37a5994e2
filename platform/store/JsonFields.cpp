#include "platform/store/JsonFields.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

JsonTypeError::JsonTypeError(std::string path, std::string detail)
    : DataError(path.empty() ? "top-level value: " + detail : "member '" + path + "': " + detail),
      path_(std::move(path)), detail_(std::move(detail)) {}

namespace {
thread_local ClampOutOfRange* activeClamp = nullptr;
} // namespace

ClampOutOfRange::ClampOutOfRange() : previous_(activeClamp) {
    activeClamp = this;
}

ClampOutOfRange::~ClampOutOfRange() {
    activeClamp = previous_;
}

ClampOutOfRange* ClampOutOfRange::Active() {
    return activeClamp;
}

namespace jsonfields {

namespace {

// Long strings are cut in messages; the start is enough to recognise them.
constexpr std::size_t QuotedLimit = 60;

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    out.append(text.substr(0, QuotedLimit));
    if (text.size() > QuotedLimit) {
        out += "...";
    }
    out += "\"";
    return out;
}

std::string Describe(const Scalar& s) {
    switch (s.kind) {
    case Scalar::Kind::Signed:
        return "number " + std::to_string(s.i);
    case Scalar::Kind::Unsigned:
        return "number " + std::to_string(s.u);
    case Scalar::Kind::Float:
        return "number " + DoubleJson(s.d).dump();
    case Scalar::Kind::Boolean:
        return s.b ? "boolean true" : "boolean false";
    case Scalar::Kind::String:
        return "string " + Quoted(s.s);
    case Scalar::Kind::Other:
        break;
    }
    return s.typeName;
}

[[noreturn]] void Throw(const PathNode* path, std::string detail) {
    throw JsonTypeError(PathText(path), std::move(detail));
}

[[noreturn]] void OutOfRange(const PathNode* path, const Scalar& got, const std::string& range) {
    Throw(path, Describe(got) + " is out of range (" + range + ")");
}

// The nearest end of the range when a ClampOutOfRange scope is active; throws otherwise.
template <class N>
N NearestEnd(const PathNode* path, const Scalar& got, const std::string& range, N end, const std::string& endText) {
    ClampOutOfRange* clamp = ClampOutOfRange::Active();
    if (clamp == nullptr) {
        OutOfRange(path, got, range);
    }
    const std::string where = PathText(path);
    clamp->Note((where.empty() ? "top-level value" : "member '" + where + "'") + ": " + Describe(got) +
                " is out of range (" + range + "): loaded as " + endText);
    return end;
}

std::int64_t NearestSigned(const PathNode* path, const Scalar& got, const std::string& range, bool low,
                           std::int64_t min, std::int64_t max) {
    const std::int64_t end = low ? min : max;
    return NearestEnd(path, got, range, end, std::to_string(end));
}

std::string_view Trimmed(std::string_view text) {
    const char* space = " \t\r\n";
    auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) {
        return {};
    }
    auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

template <class N> bool ParseWhole(std::string_view text, N& out) {
    if (text.empty()) {
        return false;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Numbers written as text, as table exports do: "12", "-3", "3.5", "1e3", "+7".
std::optional<Scalar> NumberFromText(std::string_view raw) {
    std::string_view text = Trimmed(raw);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return std::nullopt;
        }
    }
    Scalar s;
    if (ParseWhole(text, s.i)) {
        s.kind = Scalar::Kind::Signed;
    } else if (ParseWhole(text, s.u)) {
        s.kind = Scalar::Kind::Unsigned;
    } else if (ParseWhole(text, s.d)) {
        s.kind = Scalar::Kind::Float;
    } else {
        return std::nullopt;
    }
    return s;
}

Scalar Numeric(const Scalar& s, const PathNode* path, const char* expected) {
    if (s.kind == Scalar::Kind::String) {
        if (auto number = NumberFromText(s.s)) {
            return *number;
        }
    }
    if (s.kind == Scalar::Kind::Signed || s.kind == Scalar::Kind::Unsigned || s.kind == Scalar::Kind::Float) {
        return s;
    }
    Fail(path, expected, s);
}

constexpr double TwoTo63 = 9223372036854775808.0;
constexpr double TwoTo64 = 18446744073709551616.0;

// A float-valued number read into an integer field must be whole (12.0 from a spreadsheet is fine).
bool IsWhole(double d) {
    return std::isfinite(d) && d == std::trunc(d);
}

} // namespace

std::string PathText(const PathNode* path) {
    std::vector<const PathNode*> chain;
    for (const PathNode* node = path; node != nullptr; node = node->parent) {
        chain.push_back(node);
    }
    std::string text;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const PathNode& node = **it;
        switch (node.kind) {
        case PathNode::Kind::Member:
            if (!text.empty()) {
                text += '.';
            }
            text += node.member;
            break;
        case PathNode::Kind::Index:
            text += '[' + std::to_string(node.index) + ']';
            break;
        case PathNode::Kind::Key:
            text += '[' + Quoted(node.key) + ']';
            break;
        }
    }
    return text;
}

void Fail(const PathNode* path, const char* expected, const Scalar& got) {
    Throw(path, std::string("expected ") + expected + ", got " + Describe(got));
}

void FailKey(const PathNode* path, std::string_view key) {
    Throw(path, "expected an integer key in range, got " + Quoted(key));
}

std::int64_t ToSigned(const Scalar& raw, std::int64_t min, std::int64_t max, const PathNode* path) {
    Scalar s = Numeric(raw, path, "a number");
    std::string range = std::to_string(min) + ".." + std::to_string(max);
    switch (s.kind) {
    case Scalar::Kind::Signed:
        if (s.i < min || s.i > max) {
            return NearestSigned(path, raw, range, s.i < min, min, max);
        }
        return s.i;
    case Scalar::Kind::Unsigned:
        if (s.u > static_cast<std::uint64_t>(max)) {
            return NearestSigned(path, raw, range, false, min, max);
        }
        return static_cast<std::int64_t>(s.u);
    default:
        break;
    }
    if (!IsWhole(s.d)) {
        Fail(path, "a whole number", raw);
    }
    if (s.d < -TwoTo63 || s.d >= TwoTo63) {
        return NearestSigned(path, raw, range, s.d < 0, min, max);
    }
    auto value = static_cast<std::int64_t>(s.d);
    if (value < min || value > max) {
        return NearestSigned(path, raw, range, value < min, min, max);
    }
    return value;
}

std::uint64_t ToUnsigned(const Scalar& raw, std::uint64_t max, const PathNode* path) {
    Scalar s = Numeric(raw, path, "a number");
    std::string range = "0.." + std::to_string(max);
    auto nearest = [&](bool low) {
        const std::uint64_t end = low ? 0 : max;
        return NearestEnd(path, raw, range, end, std::to_string(end));
    };
    switch (s.kind) {
    case Scalar::Kind::Signed:
        if (s.i < 0 || static_cast<std::uint64_t>(s.i) > max) {
            return nearest(s.i < 0);
        }
        return static_cast<std::uint64_t>(s.i);
    case Scalar::Kind::Unsigned:
        if (s.u > max) {
            return nearest(false);
        }
        return s.u;
    default:
        break;
    }
    if (!IsWhole(s.d)) {
        Fail(path, "a whole number", raw);
    }
    if (s.d < 0 || s.d >= TwoTo64) {
        return nearest(s.d < 0);
    }
    auto value = static_cast<std::uint64_t>(s.d);
    if (value > max) {
        return nearest(false);
    }
    return value;
}

double ToDouble(const Scalar& raw, const PathNode* path) {
    // "NaN" and "Infinity" are how non-finite values are written; from_chars reads them.
    Scalar s = Numeric(raw, path, "a number");
    switch (s.kind) {
    case Scalar::Kind::Signed:
        return static_cast<double>(s.i);
    case Scalar::Kind::Unsigned:
        return static_cast<double>(s.u);
    default:
        return s.d;
    }
}

float ToFloat(const Scalar& raw, const PathNode* path) {
    double d = ToDouble(raw, path);
    // Halfway between FLT_MAX and the next step up: anything below rounds to a finite float.
    constexpr double FloatLimit = 0x1.ffffffp+127;
    if (std::isfinite(d) && std::fabs(d) >= FloatLimit) {
        const float end = d < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
        return NearestEnd(path, raw, "float", end, DoubleJson(end).dump());
    }
    return static_cast<float>(d);
}

bool ToBool(const Scalar& s, const PathNode* path) {
    switch (s.kind) {
    case Scalar::Kind::Boolean:
        return s.b;
    case Scalar::Kind::Signed:
        if (s.i == 0 || s.i == 1) {
            return s.i == 1;
        }
        break;
    case Scalar::Kind::Unsigned:
        if (s.u <= 1) {
            return s.u == 1;
        }
        break;
    case Scalar::Kind::String: {
        std::string text(Trimmed(s.s));
        for (char& c : text) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (text == "true" || text == "1") {
            return true;
        }
        if (text == "false" || text == "0") {
            return false;
        }
        break;
    }
    default:
        break;
    }
    Fail(path, "a boolean", s);
}

bool ParseKey(std::string_view text, std::int64_t& out) {
    return ParseWhole(text, out);
}
bool ParseKey(std::string_view text, std::uint64_t& out) {
    return ParseWhole(text, out);
}

OrderedJson FloatJson(float value) {
    if (!std::isfinite(value)) {
        return DoubleJson(value);
    }
    // The shortest float text, stored as the double it parses to, prints short and reads back exact. Check
    // the read-back anyway: if double rounding ever disagreed, the widened float is exact too.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = 0;
    if (ec == std::errc() && ParseWhole(std::string_view(buffer, static_cast<std::size_t>(end - buffer)), shortest) &&
        static_cast<float>(shortest) == value && std::signbit(shortest) == std::signbit(value)) {
        return OrderedJson(shortest);
    }
    return OrderedJson(static_cast<double>(value));
}

OrderedJson DoubleJson(double value) {
    // JSON numbers cannot be NaN or infinite; nlohmann would write null, which reads back as nothing.
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return OrderedJson(value);
}

} // namespace jsonfields

} // namespace platform
