#include "framework/util/ArrayExt.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Zentrok;

namespace {

TEST(ArrayExtTest, ContainsNeverMatchesAnEmptyElement) {
    int x = 3;
    int y = 3;
    const std::vector<int*> pointers{nullptr, &y};
    EXPECT_TRUE(ArrayExt::Contains(pointers, &y));
    EXPECT_FALSE(ArrayExt::Contains(pointers, &x));
    EXPECT_FALSE(ArrayExt::Contains(pointers, static_cast<int*>(nullptr))) << "empty elements never match";
    const std::vector<std::optional<int>> maybe{std::nullopt, 4};
    EXPECT_TRUE(ArrayExt::Contains(maybe, 4));
    EXPECT_FALSE(ArrayExt::Contains(maybe, std::optional<int>()));
    EXPECT_TRUE(ArrayExt::Contains(std::vector<std::string>{"a", "b"}, "b"));
    EXPECT_FALSE(ArrayExt::Contains(std::vector<std::string>{}, "b"));
}

} // namespace
