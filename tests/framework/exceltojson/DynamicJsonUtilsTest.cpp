#include "framework/exceltojson/DynamicJsonUtils.h"

#include "platform/core/Errors.h"

#include <gtest/gtest.h>

using nlohmann::ordered_json;
using Zentrok::Utils::DynamicJsonUtils;

TEST(DynamicJsonUtilsTest, ChainWalkCreatesMissingObjectsAndReturnsTheParentOfTheLastName) {
    ordered_json root = ordered_json::object();
    ordered_json& parent = DynamicJsonUtils::SetPropertyChainDataWith(root, {"a", "b", "c"});
    parent["c"] = "leaf";
    EXPECT_EQ(root.dump(), R"({"a":{"b":{"c":"leaf"}}})");

    // Existing objects are walked, not replaced; one name gives the start itself.
    DynamicJsonUtils::SetPropertyChainDataWith(root, {"a", "x"})["x"] = "1";
    EXPECT_EQ(root.dump(), R"({"a":{"b":{"c":"leaf"},"x":"1"}})");
    EXPECT_EQ(&DynamicJsonUtils::SetPropertyChainDataWith(root, {"only"}), &root);

    // A value that is not an object ends the walk with an error naming it.
    try {
        DynamicJsonUtils::SetPropertyChainDataWith(root, {"a", "x", "y", "z"});
        FAIL() << "walked through a text";
    } catch (const platform::InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "\"a.x\" holds the text \"1\", not an object, so it cannot hold \"y\"");
    }
}

TEST(DynamicJsonUtilsTest, HasPropertyWithWantsANonNullMember) {
    ordered_json token = ordered_json::parse(R"({"a":"","b":null,"c":[]})");
    EXPECT_TRUE(DynamicJsonUtils::HasPropertyWith(token, "a"));
    EXPECT_FALSE(DynamicJsonUtils::HasPropertyWith(token, "b"));
    EXPECT_TRUE(DynamicJsonUtils::HasPropertyWith(token, "c"));
    EXPECT_FALSE(DynamicJsonUtils::HasPropertyWith(token, "d"));
    EXPECT_FALSE(DynamicJsonUtils::HasPropertyWith(ordered_json::array(), "a"));
}
