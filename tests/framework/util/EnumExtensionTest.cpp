#include "framework/util/EnumExtension.h"

#include <gtest/gtest.h>

namespace {

enum class Season { Spring, Summer, Autumn, Winter };
enum class Nameless { A, B };

} // namespace

template <> struct EnumUtils::EnumNames<Season> {
    static constexpr EnumUtils::EnumMember<Season> members[] = {{Season::Spring, "Spring", "春"},
                                                                {Season::Summer, "Summer"},
                                                                {Season::Autumn, "Autumn", "秋"},
                                                                {Season::Winter, "Winter"}};
};

namespace {

using EnumUtils::EnumExtension;

TEST(EnumExtensionTest, IndexNeighboursAndDescriptions) {
    EXPECT_EQ(EnumExtension::Index(Season::Autumn), 2);
    EXPECT_EQ(EnumExtension::Index(static_cast<Season>(9)), -1);

    const struct {
        Season from;
        bool cycle;
        Season next, prev;
    } steps[] = {{Season::Spring, true, Season::Summer, Season::Winter},
                 {Season::Spring, false, Season::Summer, Season::Spring},
                 {Season::Winter, true, Season::Spring, Season::Autumn},
                 {Season::Winter, false, Season::Winter, Season::Autumn}};
    for (const auto& s : steps) {
        SCOPED_TRACE(EnumExtension::Name(s.from) + (s.cycle ? " cycle" : ""));
        EXPECT_EQ(EnumExtension::Next(s.from, s.cycle), s.next);
        EXPECT_EQ(EnumExtension::Prev(s.from, s.cycle), s.prev);
    }
    EXPECT_EQ(EnumExtension::Description(Season::Spring), "春");
    EXPECT_EQ(EnumExtension::Description(Season::Summer), "Summer");
    EXPECT_EQ(EnumExtension::Description(static_cast<Season>(9)), "9");

    // A type without names gives the default value.
    EXPECT_EQ(EnumExtension::Next(Nameless::B), Nameless::A);
    EXPECT_EQ(EnumExtension::Prev(Nameless::B, false), Nameless::A);
    EXPECT_EQ(EnumExtension::Index(Nameless::B), -1);
}

} // namespace
