#include "platform/store/JsonFields.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>

using platform::JsonTypeError;
using platform::OrderedJson;
using platform::ReadJson;
using platform::ReadJsonInto;
using platform::WriteJson;

namespace {

enum class Kind { None = 0, Hat = 3, Coat = 7 };

struct Item {
    std::string name;
    int count = 0;
    Kind kind = Kind::None;
    JSON_FIELDS(name, count, kind)
    bool operator==(const Item&) const = default;
};

// NOLINTNEXTLINE(bugprone-exception-escape): the implicit moves are noexcept; the check cannot see it
struct Inventory {
    std::vector<Item> items;
    std::map<std::string, int> prices;
    std::map<int, std::string> levels;
    std::optional<Item> equipped;
    std::optional<int> best;
    std::list<double> history;
    std::vector<bool> flags;
    nlohmann::json extra;
    JSON_FIELDS(items, prices, levels, equipped, best, history, flags, extra)
    bool operator==(const Inventory&) const = default;
};

struct Numbers {
    bool flag = false;
    std::int8_t tiny = 0;
    std::uint16_t small = 0;
    int count = 0;
    unsigned positive = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    float ratio = 0;
    double precise = 0;
    Kind kind = Kind::None;
    JSON_FIELDS(flag, tiny, small, count, positive, big, huge, ratio, precise, kind)
    bool operator==(const Numbers&) const = default;
};

// Members and their list private: the macro must still give the library access.
class Account {
public:
    Account() = default;
    Account(std::string owner, long balance) : owner_(std::move(owner)), balance_(balance) {}
    const std::string& Owner() const { return owner_; }
    long Balance() const { return balance_; }

private:
    std::string owner_;
    long balance_ = 0;
    JSON_FIELDS(owner_, balance_)
};

} // namespace

namespace thirdparty {
struct Point {
    int x = 0;
    int y = 0;
};
JSON_FIELDS_EXTERNAL(Point, x, y)
} // namespace thirdparty

namespace {

struct Shape {
    std::vector<thirdparty::Point> points;
    JSON_FIELDS(points)
};

Inventory FullInventory() {
    Inventory inv;
    inv.items = {{"hat", 2, Kind::Hat}, {"coat", -1, Kind::Coat}, {"", 0, Kind::None}};
    inv.prices = {{"gold", 100}, {"silver", -5}, {"with space", 1}};
    inv.levels = {{-3, "minus three"}, {1, "one"}, {40, "forty"}};
    inv.equipped = Item{"sword", 1, Kind::None};
    inv.best = 77;
    inv.history = {0.1, 2.5e-300, -1e300, 3.0};
    inv.flags = {true, false, true};
    inv.extra = {{"anything", {1, "two", nullptr}}};
    return inv;
}

// Through text, as a save file goes.
template <class T> T ThroughText(const T& value) {
    return ReadJson<T>(OrderedJson::parse(WriteJson(value).dump()));
}

} // namespace

TEST(JsonFieldsTest, NestedRecordsRoundTripThroughText) {
    Inventory inv = FullInventory();
    EXPECT_EQ(ThroughText(inv), inv);

    Inventory empty;
    EXPECT_EQ(ThroughText(empty), empty);
    EXPECT_TRUE(WriteJson(empty)["equipped"].is_null());
    EXPECT_TRUE(WriteJson(empty)["best"].is_null());
}

TEST(JsonFieldsTest, WritesMembersInDeclarationOrderWithMapKeysAsText) {
    EXPECT_EQ(WriteJson(Item{"hat", 2, Kind::Hat}).dump(), R"({"name":"hat","count":2,"kind":3})");

    OrderedJson j = WriteJson(FullInventory());
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys,
              (std::vector<std::string>{"items", "prices", "levels", "equipped", "best", "history", "flags", "extra"}));
    EXPECT_EQ(j["levels"].dump(), R"({"-3":"minus three","1":"one","40":"forty"})");
    EXPECT_EQ(j["flags"].dump(), "[true,false,true]");
}

TEST(JsonFieldsTest, PrivateAndExternalFieldListsWork) {
    Account account = ThroughText(Account("mira", -12));
    EXPECT_EQ(account.Owner(), "mira");
    EXPECT_EQ(account.Balance(), -12);
    EXPECT_EQ(WriteJson(Account("mira", 3)).dump(), R"({"owner_":"mira","balance_":3})");

    Shape shape{{{1, 2}, {-3, 4}}};
    EXPECT_EQ(WriteJson(shape).dump(), R"({"points":[{"x":1,"y":2},{"x":-3,"y":4}]})");
    Shape back = ThroughText(shape);
    ASSERT_EQ(back.points.size(), 2u);
    EXPECT_EQ(back.points[1].x, -3);
    EXPECT_EQ(back.points[1].y, 4);
}

TEST(JsonFieldsTest, FillingKeepsMembersTheDocumentLacks) {
    Inventory inv = FullInventory();
    ReadJsonInto(OrderedJson::parse(R"({"equipped": {"count": 4}, "best": null, "prices": {"copper": 2}})"), inv);

    // Nested record filled member by member.
    ASSERT_TRUE(inv.equipped.has_value());
    EXPECT_EQ(*inv.equipped, (Item{"sword", 4, Kind::None}));
    // A null clears an optional; a container present in the document replaces the old one whole.
    EXPECT_FALSE(inv.best.has_value());
    EXPECT_EQ(inv.prices, (std::map<std::string, int>{{"copper", 2}}));
    // Members not in the document are untouched.
    Inventory full = FullInventory();
    EXPECT_EQ(inv.items, full.items);
    EXPECT_EQ(inv.levels, full.levels);
    EXPECT_EQ(inv.history, full.history);
    EXPECT_EQ(inv.extra, full.extra);

    // Elements of a replaced list start from their defaults, not from the old elements.
    ReadJsonInto(OrderedJson::parse(R"({"items": [{"count": 9}]})"), inv);
    EXPECT_EQ(inv.items, (std::vector<Item>{{"", 9, Kind::None}}));

    // An empty optional record is created from defaults and filled.
    Inventory fresh;
    ReadJsonInto(OrderedJson::parse(R"({"equipped": {"name": "bow"}})"), fresh);
    EXPECT_EQ(fresh.equipped, (Item{"bow", 0, Kind::None}));
}

TEST(JsonFieldsTest, ReadsFromPlainJsonToo) {
    nlohmann::json plain = nlohmann::json::parse(R"({"name": "hat", "count": "3", "kind": 7})");
    EXPECT_EQ(ReadJson<Item>(plain), (Item{"hat", 3, Kind::Coat}));
}

TEST(JsonFieldsTest, NumbersWrittenAsTextAreAccepted) {
    OrderedJson row = OrderedJson::parse(R"({
        "flag": "TRUE", "tiny": "-128", "small": " 65535 ", "count": "+12", "positive": "1e3",
        "big": "-9223372036854775808", "huge": "18446744073709551615", "ratio": "3.5", "precise": "-0.25",
        "kind": "7"})");
    Numbers n = ReadJson<Numbers>(row);
    EXPECT_TRUE(n.flag);
    EXPECT_EQ(n.tiny, -128);
    EXPECT_EQ(n.small, 65535);
    EXPECT_EQ(n.count, 12);
    EXPECT_EQ(n.positive, 1000u);
    EXPECT_EQ(n.big, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(n.huge, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(n.ratio, 3.5f);
    EXPECT_EQ(n.precise, -0.25);
    EXPECT_EQ(n.kind, Kind::Coat);

    // Whole floats from a spreadsheet fit integer fields; bools take 0 and 1.
    n = ReadJson<Numbers>(OrderedJson::parse(R"({"count": 12.0, "flag": 1, "huge": 1e19})"));
    EXPECT_EQ(n.count, 12);
    EXPECT_TRUE(n.flag);
    EXPECT_EQ(n.huge, 10000000000000000000ull);
}

TEST(JsonFieldsTest, IntegerExtremesRoundTrip) {
    Numbers n;
    n.tiny = std::numeric_limits<std::int8_t>::min();
    n.small = std::numeric_limits<std::uint16_t>::max();
    n.count = std::numeric_limits<int>::min();
    n.positive = std::numeric_limits<unsigned>::max();
    n.big = std::numeric_limits<std::int64_t>::min();
    n.huge = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(ThroughText(n), n);
    n.big = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(ThroughText(n), n);
}

TEST(JsonFieldsTest, FloatsReadBackExactly) {
    std::mt19937 bits(1234);
    for (int i = 0; i < 20000; ++i) {
        auto f = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
        auto d = std::bit_cast<double>((static_cast<std::uint64_t>(bits()) << 32) | bits());
        if (std::isnan(f) || std::isnan(d)) {
            continue;
        }
        Numbers n;
        n.ratio = f;
        n.precise = d;
        Numbers back = ThroughText(n);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.ratio), std::bit_cast<std::uint32_t>(f)) << f;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back.precise), std::bit_cast<std::uint64_t>(d)) << d;
    }
    // Floats are written short, not as the widened double.
    EXPECT_EQ(WriteJson(0.1f).dump(), "0.1");
    EXPECT_EQ(WriteJson(std::numeric_limits<float>::max()).dump(), "3.4028235e+38");
    EXPECT_EQ(ThroughText(std::numeric_limits<float>::max()), std::numeric_limits<float>::max());
    EXPECT_EQ(ThroughText(std::numeric_limits<float>::denorm_min()), std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(std::signbit(ThroughText(-0.0f)));
}

TEST(JsonFieldsTest, NonFiniteNumbersRoundTripAsText) {
    EXPECT_EQ(WriteJson(std::numeric_limits<double>::infinity()).dump(), R"("Infinity")");
    EXPECT_TRUE(std::isnan(ThroughText(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(ThroughText(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(ThroughText(-std::numeric_limits<float>::infinity()), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(ThroughText(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
}

namespace {
struct Bag {
    std::int8_t tiny = 0;
    unsigned positive = 0;
    int count = 0;
    float ratio = 0;
    bool flag = false;
    std::vector<Item> items;
    std::map<std::string, int> prices;
    std::map<int, Item> levels;
    std::optional<Item> equipped;
    std::string name;
    JSON_FIELDS(tiny, positive, count, ratio, flag, items, prices, levels, equipped, name)
};

struct TypeErrorCase {
    const char* json;
    const char* message;
};
} // namespace

TEST(JsonFieldsTest, TypeErrorsNameTheMemberPath) {
    const TypeErrorCase cases[] = {
        {R"({"items": [{}, {}, {"count": "abc"}]})", R"(member 'items[2].count': expected a number, got string "abc")"},
        {R"({"items": [{"count": {}}]})", "member 'items[0].count': expected a number, got object"},
        {R"({"items": [{"count": "  "}]})", R"(member 'items[0].count': expected a number, got string "  ")"},
        {R"({"items": {}})", "member 'items': expected an array, got object"},
        {R"({"prices": {"gold": true}})", R"(member 'prices["gold"]': expected a number, got boolean true)"},
        {R"({"prices": [1]})", "member 'prices': expected an object, got array"},
        {R"({"levels": {"x": {}}})", R"(member 'levels': expected an integer key in range, got "x")"},
        {R"({"levels": {"4": {"kind": null}}})", R"(member 'levels["4"].kind': expected a number, got null)"},
        {R"({"equipped": {"name": 5}})", "member 'equipped.name': expected a string, got number 5"},
        {R"({"equipped": 3})", "member 'equipped': expected an object, got number 3"},
        {R"({"name": null})", "member 'name': expected a string, got null"},
        {R"({"tiny": 200})", "member 'tiny': number 200 is out of range (-128..127)"},
        {R"({"tiny": "-129"})", R"(member 'tiny': string "-129" is out of range (-128..127))"},
        {R"({"positive": -1})", "member 'positive': number -1 is out of range (0..4294967295)"},
        {R"({"count": 3.5})", "member 'count': expected a whole number, got number 3.5"},
        {R"({"count": 1e300})", "member 'count': number 1e+300 is out of range (-2147483648..2147483647)"},
        {R"({"ratio": 1e39})", "member 'ratio': number 1e+39 is out of range (float)"},
        {R"({"ratio": [1]})", "member 'ratio': expected a number, got array"},
        {R"({"flag": 2})", "member 'flag': expected a boolean, got number 2"},
        {R"({"flag": "yes"})", R"(member 'flag': expected a boolean, got string "yes")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        Bag bag;
        try {
            ReadJsonInto(OrderedJson::parse(c.json), bag);
            ADD_FAILURE() << "no error";
        } catch (const JsonTypeError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(JsonFieldsTest, TypeErrorKeepsPathAndDetailApart) {
    try {
        ReadJson<Item>(OrderedJson::array());
        FAIL() << "no error";
    } catch (const JsonTypeError& e) {
        EXPECT_STREQ(e.what(), "top-level value: expected an object, got array");
        EXPECT_EQ(e.Path(), "");
        EXPECT_EQ(e.Detail(), "expected an object, got array");
    }
    // A JsonTypeError is a data error like any other bad file content.
    EXPECT_THROW(ReadJson<int>(OrderedJson("x")), platform::DataError);
    std::string longText(500, 'z');
    try {
        ReadJson<int>(OrderedJson(longText));
        FAIL() << "no error";
    } catch (const JsonTypeError& e) {
        EXPECT_LT(std::string(e.what()).size(), 120u);
    }
}

// Inside a ClampOutOfRange scope a number too large or too small for its field takes the nearest end of the
// range and is noted by member; outside one it still throws, and other errors throw in the scope too.
TEST(JsonFieldsTest, ClampOutOfRangeBringsNumbersToTheNearestEnd) {
    struct Case {
        const char* json;
        std::function<void(const Numbers&)> check;
        const char* note;
    };
    const Case cases[] = {
        {R"({"count": 2147483648})", [](const Numbers& n) { EXPECT_EQ(n.count, std::numeric_limits<int>::max()); },
         "member 'count': number 2147483648 is out of range (-2147483648..2147483647): loaded as 2147483647"},
        {R"({"count": -2147483649})", [](const Numbers& n) { EXPECT_EQ(n.count, std::numeric_limits<int>::min()); },
         "loaded as -2147483648"},
        {R"({"tiny": 1e300})", [](const Numbers& n) { EXPECT_EQ(n.tiny, 127); }, "member 'tiny'"},
        {R"({"count": "99999999999"})", [](const Numbers& n) { EXPECT_EQ(n.count, std::numeric_limits<int>::max()); },
         "member 'count'"},
        {R"({"positive": -1})", [](const Numbers& n) { EXPECT_EQ(n.positive, 0u); }, "loaded as 0"},
        {R"({"huge": 1e30})", [](const Numbers& n) { EXPECT_EQ(n.huge, std::numeric_limits<std::uint64_t>::max()); },
         "member 'huge'"},
        {R"({"ratio": 1e300})", [](const Numbers& n) { EXPECT_EQ(n.ratio, std::numeric_limits<float>::max()); },
         "member 'ratio'"},
        {R"({"ratio": -1e300})", [](const Numbers& n) { EXPECT_EQ(n.ratio, -std::numeric_limits<float>::max()); },
         "member 'ratio'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Numbers n;
        n.small = 5;
        EXPECT_THROW(ReadJsonInto(OrderedJson::parse(c.json), n), JsonTypeError);
        platform::ClampOutOfRange clamp;
        ReadJsonInto(OrderedJson::parse(c.json), n);
        c.check(n);
        EXPECT_EQ(n.small, 5);
        ASSERT_EQ(clamp.Notes().size(), 1u);
        EXPECT_NE(clamp.Notes()[0].find(c.note), std::string::npos) << clamp.Notes()[0];
    }
    platform::ClampOutOfRange clamp;
    Numbers n;
    EXPECT_THROW(ReadJsonInto(OrderedJson::parse(R"({"count": 1.5})"), n), JsonTypeError);
    EXPECT_THROW(ReadJsonInto(OrderedJson::parse(R"({"count": "many"})"), n), JsonTypeError);
    EXPECT_TRUE(clamp.Notes().empty());
}
