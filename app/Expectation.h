#pragma once
// Expectation: one `expect POINTER OP VALUE` check against a state dump.
//
// VALUE is read as JSON when it parses (numbers, true/false, null, "quoted text", arrays, objects), else
// it is the bare text. == and != compare JSON values (numbers by value, so 1 == 1.0); < <= > >= compare
// numbers; contains looks for text in a string, an element in an array or a key in an object; exists and
// missing take no value.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace runner {

enum class ExpectOp { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Contains, Exists, Missing };

class Expectation {
public:
    using Json = nlohmann::ordered_json;

    // Throws std::invalid_argument with a clear message: bad pointer, unknown operator, a value missing or
    // given where none belongs, a non-number for a numeric comparison.
    static Expectation Parse(const std::string& pointer, const std::string& op,
                             const std::optional<std::string>& value);

    // Nothing when the expectation holds, else what was found ("found 3", "found nothing").
    std::optional<std::string> Check(const Json& dump) const;

    static std::optional<ExpectOp> ParseOp(const std::string& op);
    static bool TakesValue(ExpectOp op) { return op != ExpectOp::Exists && op != ExpectOp::Missing; }
    // JSON if the text parses as JSON, else the text itself as a string.
    static Json ParseValue(const std::string& text);

private:
    Expectation(Json::json_pointer pointer, ExpectOp op, Json value)
        : pointer_(std::move(pointer)), op_(op), value_(std::move(value)) {}
    bool Holds(const Json& found) const;

    Json::json_pointer pointer_;
    ExpectOp op_;
    Json value_;
};

} // namespace runner
