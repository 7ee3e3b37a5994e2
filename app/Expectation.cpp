#include "app/Expectation.h"

#include "app/Script.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace runner {

namespace {
constexpr std::size_t MaxShown = 200;

constexpr std::array<std::pair<const char*, ExpectOp>, 9> Ops = {{
    {"==", ExpectOp::Equal},
    {"!=", ExpectOp::NotEqual},
    {"<", ExpectOp::Less},
    {"<=", ExpectOp::LessEqual},
    {">", ExpectOp::Greater},
    {">=", ExpectOp::GreaterEqual},
    {"contains", ExpectOp::Contains},
    {"exists", ExpectOp::Exists},
    {"missing", ExpectOp::Missing},
}};

bool Numeric(ExpectOp op) {
    return op == ExpectOp::Less || op == ExpectOp::LessEqual || op == ExpectOp::Greater || op == ExpectOp::GreaterEqual;
}

std::string Shown(const Expectation::Json& value) {
    std::string text = value.dump(-1, ' ', false, Expectation::Json::error_handler_t::replace);
    if (text.size() > MaxShown) {
        text = text.substr(0, MaxShown) + "...";
    }
    return text;
}

bool Contains(const Expectation::Json& found, const Expectation::Json& value) {
    if (found.is_string()) {
        const std::string needle = value.is_string() ? value.get<std::string>() : value.dump();
        return found.get_ref<const std::string&>().find(needle) != std::string::npos;
    }
    if (found.is_array()) {
        for (const auto& element : found) {
            if (element == value) {
                return true;
            }
        }
        return false;
    }
    return found.is_object() && value.is_string() && found.contains(value.get<std::string>());
}
} // namespace

std::optional<ExpectOp> Expectation::ParseOp(const std::string& op) {
    for (const auto& [text, value] : Ops) {
        if (op == text) {
            return value;
        }
    }
    return std::nullopt;
}

Expectation::Json Expectation::ParseValue(const std::string& text) {
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        return Json(text);
    }
    return value;
}

Expectation Expectation::Parse(const std::string& pointer, const std::string& op,
                               const std::optional<std::string>& value) {
    if (auto problem = Script::PointerProblem(pointer)) {
        throw std::invalid_argument("bad JSON pointer '" + pointer + "': " + *problem);
    }
    auto parsed = ParseOp(op);
    if (!parsed) {
        throw std::invalid_argument("unknown operator '" + op + "' (use == != < <= > >= contains exists missing)");
    }
    if (TakesValue(*parsed) && !value) {
        throw std::invalid_argument("'" + op + "' needs a value to compare with");
    }
    if (!TakesValue(*parsed) && value) {
        throw std::invalid_argument("'" + op + "' takes no value, got '" + *value + "'");
    }
    Json expected = value ? ParseValue(*value) : Json();
    if (Numeric(*parsed) && !expected.is_number()) {
        throw std::invalid_argument("'" + op + "' compares numbers, got '" + *value + "'");
    }
    return Expectation(Json::json_pointer(pointer), *parsed, std::move(expected));
}

bool Expectation::Holds(const Json& found) const {
    switch (op_) {
    case ExpectOp::Equal:
        return found == value_;
    case ExpectOp::NotEqual:
        return found != value_;
    case ExpectOp::Less:
        return found.is_number() && found.get<double>() < value_.get<double>();
    case ExpectOp::LessEqual:
        return found.is_number() && found.get<double>() <= value_.get<double>();
    case ExpectOp::Greater:
        return found.is_number() && found.get<double>() > value_.get<double>();
    case ExpectOp::GreaterEqual:
        return found.is_number() && found.get<double>() >= value_.get<double>();
    case ExpectOp::Contains:
        return Contains(found, value_);
    case ExpectOp::Exists:
    case ExpectOp::Missing:
        break;
    }
    return false;
}

std::optional<std::string> Expectation::Check(const Json& dump) const {
    const Json* found = nullptr;
    try {
        found = &dump.at(pointer_);
    } catch (const Json::exception&) {
        found = nullptr;
    }
    if (op_ == ExpectOp::Exists) {
        return found != nullptr ? std::nullopt : std::optional<std::string>("found nothing");
    }
    if (found == nullptr) {
        return op_ == ExpectOp::Missing ? std::nullopt : std::optional<std::string>("found nothing");
    }
    if (op_ == ExpectOp::Missing) {
        return "found " + Shown(*found);
    }
    if (Holds(*found)) {
        return std::nullopt;
    }
    if (Numeric(op_) && !found->is_number()) {
        return "found " + Shown(*found) + " (not a number)";
    }
    return "found " + Shown(*found);
}

} // namespace runner
