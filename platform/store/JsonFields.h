#pragma once
// JSON_FIELDS: a member list that gives a record both JSON directions.
//
//   struct Item {
//       std::string name;
//       int count = 0;
//       JSON_FIELDS(name, count)
//   };
//   platform::OrderedJson j = platform::WriteJson(item);  // {"name": ..., "count": ...} in that order
//   platform::ReadJsonInto(j, item);                      // only members present in j replace fields
//
// Index: JsonTypeError, JsonAccess (the friend the macro declares), WriteJson / ReadJsonInto / ReadJson,
// JSON_FIELDS, JSON_FIELDS_EXTERNAL, and below them the readers and writers per field type.
//
// Field types: bool, every integer type, float, double, std::string, enums (as their number), std::vector,
// std::list, std::map keyed by std::string or an integer type (a JSON object, integer keys as text),
// std::optional (null when empty), other JSON_FIELDS records, nlohmann::json and nlohmann::ordered_json.
// Numeric fields also accept numbers written as strings ("12", "3.5"): table rows are exported that way.

#include "platform/core/Errors.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// The JSON type written everywhere: keeps members in the order they were added.
using OrderedJson = nlohmann::ordered_json;

// A JSON value that does not fit the field it is read into.
class JsonTypeError : public DataError {
public:
    JsonTypeError(std::string path, std::string detail);
    // "items[2].count"; empty for the top-level value.
    const std::string& Path() const { return path_; }
    // "expected a number, got string \"abc\""
    const std::string& Detail() const { return detail_; }

private:
    std::string path_;
    std::string detail_;
};

// While one lives on this thread, a number outside its field's range is brought to the nearest end of the
// range instead of throwing, and noted ("member 'money': number 2147483648 is out of range (...): loaded as
// 2147483647"). A record with one huge value is then still the player's record; other errors still throw.
class ClampOutOfRange {
public:
    ClampOutOfRange();
    ~ClampOutOfRange();
    ClampOutOfRange(const ClampOutOfRange&) = delete;
    ClampOutOfRange& operator=(const ClampOutOfRange&) = delete;

    const std::vector<std::string>& Notes() const { return notes_; }
    // The innermost scope on this thread, or null.
    static ClampOutOfRange* Active();
    void Note(std::string note) { notes_.push_back(std::move(note)); }

private:
    ClampOutOfRange* previous_;
    std::vector<std::string> notes_;
};

// Reaches VisitFields of records whose JSON_FIELDS sit in a private section.
struct JsonAccess {
    template <class T, class V> static void Visit(T& obj, V&& visitor) { obj.VisitFields(std::forward<V>(visitor)); }

    template <class T> static constexpr bool HasFields = requires(T& t, const T& ct) {
        t.VisitFields([](const char*, auto&) {});
        ct.VisitFields([](const char*, const auto&) {});
    };
};

namespace jsonfields {

// Where a reader is in the document; a chain on the stack, turned into text only for an error.
struct PathNode {
    enum class Kind { Member, Index, Key };
    const PathNode* parent = nullptr;
    Kind kind = Kind::Member;
    const char* member = "";
    std::size_t index = 0;
    std::string_view key;

    static PathNode Member(const PathNode* parent, const char* name) { return {parent, Kind::Member, name, 0, {}}; }
    static PathNode Index(const PathNode* parent, std::size_t i) { return {parent, Kind::Index, "", i, {}}; }
    static PathNode Key(const PathNode* parent, std::string_view k) { return {parent, Kind::Key, "", 0, k}; }
};

std::string PathText(const PathNode* path);

// A scalar JSON value seen without the JSON type, so number conversion and messages live in one place.
struct Scalar {
    enum class Kind { Signed, Unsigned, Float, Boolean, String, Other };
    Kind kind = Kind::Other;
    std::int64_t i = 0;
    std::uint64_t u = 0;
    double d = 0;
    bool b = false;
    std::string_view s;
    const char* typeName = "";
};

template <class J> Scalar ToScalar(const J& j) {
    Scalar s;
    s.typeName = j.type_name();
    switch (j.type()) {
    case nlohmann::detail::value_t::number_integer:
        s.kind = Scalar::Kind::Signed;
        s.i = j.template get<std::int64_t>();
        break;
    case nlohmann::detail::value_t::number_unsigned:
        s.kind = Scalar::Kind::Unsigned;
        s.u = j.template get<std::uint64_t>();
        break;
    case nlohmann::detail::value_t::number_float:
        s.kind = Scalar::Kind::Float;
        s.d = j.template get<double>();
        break;
    case nlohmann::detail::value_t::boolean:
        s.kind = Scalar::Kind::Boolean;
        s.b = j.template get<bool>();
        break;
    case nlohmann::detail::value_t::string:
        s.kind = Scalar::Kind::String;
        s.s = j.template get_ref<const typename J::string_t&>();
        break;
    default:
        break;
    }
    return s;
}

[[noreturn]] void Fail(const PathNode* path, const char* expected, const Scalar& got);
[[noreturn]] void FailKey(const PathNode* path, std::string_view key);

std::int64_t ToSigned(const Scalar& s, std::int64_t min, std::int64_t max, const PathNode* path);
std::uint64_t ToUnsigned(const Scalar& s, std::uint64_t max, const PathNode* path);
double ToDouble(const Scalar& s, const PathNode* path);
float ToFloat(const Scalar& s, const PathNode* path);
bool ToBool(const Scalar& s, const PathNode* path);
// Integer map keys: the whole text must be the number.
bool ParseKey(std::string_view text, std::int64_t& out);
bool ParseKey(std::string_view text, std::uint64_t& out);

// Shortest text that reads back as the same float; NaN and infinities as "NaN", "Infinity", "-Infinity".
OrderedJson FloatJson(float value);
OrderedJson DoubleJson(double value);

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsList : std::false_type {};
template <class T, class A> struct IsList<std::list<T, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};

template <class T> inline constexpr bool IsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// Fields listed with JSON_FIELDS_EXTERNAL, found by argument-dependent lookup in the type's namespace.
template <class T> inline constexpr bool HasExternalFields = requires(T& t, const T& ct) {
    JsonVisitFields(t, [](const char*, auto&) {});
    JsonVisitFields(ct, [](const char*, const auto&) {});
};

template <class T> inline constexpr bool IsRecord = JsonAccess::HasFields<T> || HasExternalFields<T>;

template <class T, class V> void VisitRecord(T& obj, V&& visitor) {
    if constexpr (JsonAccess::HasFields<std::remove_const_t<T>>) {
        JsonAccess::Visit(obj, std::forward<V>(visitor));
    } else {
        JsonVisitFields(obj, std::forward<V>(visitor));
    }
}

template <class T> inline constexpr bool AlwaysFalse = false;

template <class T> void Write(const T& value, OrderedJson& out);

template <class Seq> void WriteSequence(const Seq& values, OrderedJson& out) {
    out = OrderedJson::array();
    for (const typename Seq::value_type& value : values) {
        out.emplace_back();
        Write(value, out.back());
    }
}

template <class Map> void WriteMap(const Map& values, OrderedJson& out) {
    using Key = typename Map::key_type;
    out = OrderedJson::object();
    // Map keys are unique already; appending skips the ordered object's search for an existing key.
    auto& members = out.get_ref<OrderedJson::object_t&>();
    for (const auto& [key, value] : values) {
        if constexpr (std::is_same_v<Key, std::string>) {
            members.emplace_back(key, OrderedJson());
        } else if constexpr (std::is_signed_v<Key>) {
            members.emplace_back(std::to_string(static_cast<std::int64_t>(key)), OrderedJson());
        } else {
            members.emplace_back(std::to_string(static_cast<std::uint64_t>(key)), OrderedJson());
        }
        Write(value, members.back().second);
    }
}

template <class T> void Write(const T& value, OrderedJson& out) {
    // NOLINTNEXTLINE(bugprone-branch-clone): the branches differ in type
    if constexpr (std::is_same_v<T, bool>) {
        out = value;
    } else if constexpr (IsInteger<T>) {
        if constexpr (std::is_signed_v<T>) {
            out = static_cast<std::int64_t>(value);
        } else {
            out = static_cast<std::uint64_t>(value);
        }
    } else if constexpr (std::is_same_v<T, float>) {
        out = FloatJson(value);
    } else if constexpr (std::is_same_v<T, double>) {
        out = DoubleJson(value);
    } else if constexpr (std::is_enum_v<T>) {
        Write(static_cast<std::underlying_type_t<T>>(value), out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = value;
    } else if constexpr (nlohmann::detail::is_basic_json<T>::value) {
        out = OrderedJson(value);
    } else if constexpr (IsOptional<T>::value) {
        if (value) {
            Write(*value, out);
        } else {
            out = nullptr;
        }
    } else if constexpr (IsVector<T>::value || IsList<T>::value) {
        WriteSequence(value, out);
    } else if constexpr (IsMap<T>::value) {
        static_assert(std::is_same_v<typename T::key_type, std::string> || IsInteger<typename T::key_type>,
                      "JSON map fields need std::string or integer keys");
        WriteMap(value, out);
    } else if constexpr (IsRecord<T>) {
        out = OrderedJson::object();
        VisitRecord(value, [&out](const char* name, const auto& field) { Write(field, out[name]); });
    } else {
        static_assert(AlwaysFalse<T>, "type has no JSON form: add JSON_FIELDS or use a supported field type");
    }
}

template <class J, class T> void Read(const J& j, T& out, const PathNode* path);

template <class T> T ReadInteger(const Scalar& s, const PathNode* path) {
    if constexpr (std::is_signed_v<T>) {
        return static_cast<T>(ToSigned(s, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), path));
    } else {
        return static_cast<T>(ToUnsigned(s, std::numeric_limits<T>::max(), path));
    }
}

template <class J, class Seq> void ReadSequence(const J& j, Seq& out, const PathNode* path) {
    if (!j.is_array()) {
        Fail(path, "an array", ToScalar(j));
    }
    Seq values;
    for (std::size_t i = 0; i < j.size(); ++i) {
        PathNode node = PathNode::Index(path, i);
        typename Seq::value_type value{};
        Read(j[i], value, &node);
        values.push_back(std::move(value));
    }
    out = std::move(values);
}

template <class J, class Map> void ReadMap(const J& j, Map& out, const PathNode* path) {
    using Key = typename Map::key_type;
    if (!j.is_object()) {
        Fail(path, "an object", ToScalar(j));
    }
    Map values;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& text = it.key();
        PathNode node = PathNode::Key(path, text);
        Key key{};
        if constexpr (std::is_same_v<Key, std::string>) {
            key = text;
        } else {
            using Wide = std::conditional_t<std::is_signed_v<Key>, std::int64_t, std::uint64_t>;
            Wide wide = 0;
            if (!ParseKey(text, wide) || wide < static_cast<Wide>(std::numeric_limits<Key>::min()) ||
                wide > static_cast<Wide>(std::numeric_limits<Key>::max())) {
                FailKey(path, text);
            }
            key = static_cast<Key>(wide);
        }
        typename Map::mapped_type value{};
        Read(it.value(), value, &node);
        values.insert_or_assign(std::move(key), std::move(value));
    }
    out = std::move(values);
}

template <class J, class T> void ReadRecord(const J& j, T& out, const PathNode* path) {
    if (!j.is_object()) {
        Fail(path, "an object", ToScalar(j));
    }
    VisitRecord(out, [&j, path](const char* name, auto& field) {
        auto it = j.find(name);
        if (it == j.end()) {
            return;
        }
        PathNode node = PathNode::Member(path, name);
        Read(*it, field, &node);
    });
}

template <class J, class T> void Read(const J& j, T& out, const PathNode* path) {
    if constexpr (std::is_same_v<T, bool>) {
        out = ToBool(ToScalar(j), path);
    } else if constexpr (IsInteger<T>) {
        out = ReadInteger<T>(ToScalar(j), path);
    } else if constexpr (std::is_same_v<T, float>) {
        out = ToFloat(ToScalar(j), path);
    } else if constexpr (std::is_same_v<T, double>) {
        out = ToDouble(ToScalar(j), path);
    } else if constexpr (std::is_enum_v<T>) {
        out = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(ToScalar(j), path));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) {
            Fail(path, "a string", ToScalar(j));
        }
        out = j.template get_ref<const typename J::string_t&>();
    } else if constexpr (nlohmann::detail::is_basic_json<T>::value) {
        out = T(j);
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        if (!out) {
            out.emplace();
        }
        Read(j, *out, path);
    } else if constexpr (IsVector<T>::value || IsList<T>::value) {
        ReadSequence(j, out, path);
    } else if constexpr (IsMap<T>::value) {
        ReadMap(j, out, path);
    } else if constexpr (IsRecord<T>) {
        ReadRecord(j, out, path);
    } else {
        static_assert(AlwaysFalse<T>, "type has no JSON form: add JSON_FIELDS or use a supported field type");
    }
}

} // namespace jsonfields

// The JSON form of a value: records as objects with their members in declaration order.
template <class T> OrderedJson WriteJson(const T& value) {
    OrderedJson out;
    jsonfields::Write(value, out);
    return out;
}

// Fills an existing value: members present in `j` replace fields, the others keep theirs; nested records are
// filled the same way. Containers are replaced as a whole. Throws JsonTypeError naming the member path.
template <class J, class T> void ReadJsonInto(const J& j, T& out) {
    static_assert(nlohmann::detail::is_basic_json<J>::value, "ReadJsonInto reads from a nlohmann JSON value");
    jsonfields::Read(j, out, nullptr);
}

// A fresh value read from `j` (members missing from `j` keep their initialisers).
template <class T, class J> T ReadJson(const J& j) {
    T value{};
    ReadJsonInto(j, value);
    return value;
}

} // namespace platform

// A FOR_EACH over the macro arguments; the rescans allow well over 256 members.
#define PLATFORM_JSON_PARENS ()
#define PLATFORM_JSON_EXPAND(...)                                                                                      \
    PLATFORM_JSON_EXPAND4(PLATFORM_JSON_EXPAND4(PLATFORM_JSON_EXPAND4(PLATFORM_JSON_EXPAND4(__VA_ARGS__))))
#define PLATFORM_JSON_EXPAND4(...)                                                                                     \
    PLATFORM_JSON_EXPAND3(PLATFORM_JSON_EXPAND3(PLATFORM_JSON_EXPAND3(PLATFORM_JSON_EXPAND3(__VA_ARGS__))))
#define PLATFORM_JSON_EXPAND3(...)                                                                                     \
    PLATFORM_JSON_EXPAND2(PLATFORM_JSON_EXPAND2(PLATFORM_JSON_EXPAND2(PLATFORM_JSON_EXPAND2(__VA_ARGS__))))
#define PLATFORM_JSON_EXPAND2(...)                                                                                     \
    PLATFORM_JSON_EXPAND1(PLATFORM_JSON_EXPAND1(PLATFORM_JSON_EXPAND1(PLATFORM_JSON_EXPAND1(__VA_ARGS__))))
#define PLATFORM_JSON_EXPAND1(...) __VA_ARGS__
#define PLATFORM_JSON_FOR_EACH(macro, ...)                                                                             \
    __VA_OPT__(PLATFORM_JSON_EXPAND(PLATFORM_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define PLATFORM_JSON_FOR_EACH_STEP(macro, first, ...)                                                                 \
    macro(first) __VA_OPT__(PLATFORM_JSON_FOR_EACH_AGAIN PLATFORM_JSON_PARENS(macro, __VA_ARGS__))
#define PLATFORM_JSON_FOR_EACH_AGAIN() PLATFORM_JSON_FOR_EACH_STEP

#define PLATFORM_JSON_VISIT_MEMBER(member) visitor(#member, member);
#define PLATFORM_JSON_VISIT_EXTERNAL(member) visitor(#member, obj.member);

// Inside a class or struct body: lists the members stored in JSON, in order. Member names are the JSON keys.
#define JSON_FIELDS(...)                                                                                               \
    friend struct ::platform::JsonAccess;                                                                              \
    template <class PlatformJsonVisitor> void VisitFields(PlatformJsonVisitor&& visitor) {                             \
        (void)visitor;                                                                                                 \
        PLATFORM_JSON_FOR_EACH(PLATFORM_JSON_VISIT_MEMBER, __VA_ARGS__)                                                \
    }                                                                                                                  \
    template <class PlatformJsonVisitor> void VisitFields(PlatformJsonVisitor&& visitor) const {                       \
        (void)visitor;                                                                                                 \
        PLATFORM_JSON_FOR_EACH(PLATFORM_JSON_VISIT_MEMBER, __VA_ARGS__)                                                \
    }

// For a type you cannot edit: use in the type's own namespace, with its public members.
#define JSON_FIELDS_EXTERNAL(Type, ...)                                                                                \
    template <class PlatformJsonVisitor> void JsonVisitFields(Type& obj, PlatformJsonVisitor&& visitor) {              \
        (void)obj;                                                                                                     \
        (void)visitor;                                                                                                 \
        PLATFORM_JSON_FOR_EACH(PLATFORM_JSON_VISIT_EXTERNAL, __VA_ARGS__)                                              \
    }                                                                                                                  \
    template <class PlatformJsonVisitor> void JsonVisitFields(const Type& obj, PlatformJsonVisitor&& visitor) {        \
        (void)obj;                                                                                                     \
        (void)visitor;                                                                                                 \
        PLATFORM_JSON_FOR_EACH(PLATFORM_JSON_VISIT_EXTERNAL, __VA_ARGS__)                                              \
    }
