#include "core/data/OrderedMap.h"

#include "platform/core/Errors.h"
#include "platform/store/JsonFields.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

template <class K, class V> std::vector<K> Keys(const OrderedMap<K, V>& map) {
    std::vector<K> keys;
    for (const auto& [key, value] : map) {
        keys.push_back(key);
    }
    return keys;
}

TEST(OrderedMapTest, KeepsInsertionOrderThroughAssignAndErase) {
    OrderedMap<int, int> map;
    map.insert_or_assign(90302, 1);
    map.insert_or_assign(301, 2);
    map[10301] = 3;
    map.insert_or_assign(90302, 4); // stays first
    EXPECT_EQ(Keys(map), (std::vector<int>{90302, 301, 10301}));
    EXPECT_EQ(map.at(90302), 4);

    EXPECT_TRUE(map.erase(301));
    EXPECT_FALSE(map.erase(301));
    map[5] = 6;
    EXPECT_EQ(Keys(map), (std::vector<int>{90302, 10301, 5}));
    // The index follows the shifted entries.
    EXPECT_EQ(map.at(10301), 3);
    EXPECT_EQ(map.at(5), 6);
    EXPECT_EQ(map.find(301), nullptr);
}

TEST(OrderedMapTest, MissingKeyNamesTheKey) {
    OrderedMap<std::string, int> map{{"03", 2}};
    try {
        map.at("07");
        FAIL() << "no error";
    } catch (const platform::KeyNotFoundError& error) {
        EXPECT_NE(std::string(error.what()).find("'07'"), std::string::npos);
    }
}

TEST(OrderedMapTest, JsonRoundTripKeepsTheFileOrder) {
    OrderedMap<int, std::string> map{{20302, "b"}, {301, "a"}, {-4, "c"}};
    platform::OrderedJson json = platform::WriteJson(map);
    EXPECT_EQ(json.dump(), R"({"20302":"b","301":"a","-4":"c"})");

    OrderedMap<int, std::string> read{{1, "old"}};
    platform::ReadJsonInto(json, read);
    EXPECT_EQ(read, map);
    EXPECT_THROW(platform::ReadJsonInto(platform::OrderedJson::parse(R"({"x1": "a"})"), read), platform::JsonTypeError);
}

} // namespace
