/*
 * Checks two static functions of ClothItemCreator without loading a scene: RingOrder, which turns
 * cloth numbers and the worn number into an order of row indices, and ReadList, which parses a
 * text asset into rows or throws a DataError.
 */
#include "home/ui/ClothItemCreator.h"

#include "platform/core/Errors.h"
#include "platform/scene/Resources.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Counts up from 0, so in these lists the row index and the cloth number are the same.
std::vector<int> Numbers(int count) {
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

TEST(ClothItemCreatorTest, TheRingPutsTheWornClothFourth) {
    struct Case {
        const char* name;
        std::vector<int> numbers;
        int worn;
        std::vector<std::size_t> order;
    };
    // The worn row lands at index 3, so the ring starts three rows before it, wrapping at the end:
    // row 4 of ten starts at 1, and row 0 of five starts at 0 - 3 + 5 = 2. With number 3 on rows 1
    // and 2, the later row counts: 2 - 3 + 4 = 3. An unknown number is treated like row 0.
    const Case cases[] = {
        {"ten rows, the fifth worn", Numbers(10), 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
        {"ten rows, none worn: from row 7", Numbers(10), 42, {7, 8, 9, 0, 1, 2, 3, 4, 5, 6}},
        {"the first row worn wraps from the end", Numbers(5), 0, {2, 3, 4, 0, 1}},
        {"the last row of a number counts", {0, 3, 3, 1}, 3, {3, 0, 1, 2}},
        // Fewer rows than the worn cloth's place: the start would be negative.
        {"two rows", Numbers(2), 1, {0, 1}},
        {"one row", Numbers(1), 0, {0}},
        {"no rows", {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClothItemCreator::RingOrder(c.numbers, c.worn), c.order);
    }
}

TEST(ClothItemCreatorTest, TheListIsReadUnderTheRoomsKey) {
    TextAsset asset("catClothes", R"({"pimoClothes": [{"id": "07"}],
        "catClothes": [{"id": "00", "type": 0, "value": 0, "clothName": ["a", "b", "c"]},
                       {"id": "12", "type": 1, "value": 3, "clothName": ["d", "e", "f"]}]})");
    // The other key stands first in the text with one row, so a size of 2 shows that the key was
    // respected.
    const std::vector<ClothData> rows = ClothItemCreator::ReadList(asset, "catClothes");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].ID(), "12");
    EXPECT_EQ(rows[1].Number(), 12);
    EXPECT_EQ(rows[1].Type(), ClothData::UnlockedByAdverts);
    EXPECT_EQ(rows[1].Value(), 3);
}

TEST(ClothItemCreatorTest, ABadListIsADataErrorNamingTheAsset) {
    struct Case {
        const char* text;
        const char* message;
    };
    // The id must be numeric to its last character, which is why "1 " with a trailing space is
    // refused.
    const Case cases[] = {
        {"{", "cloth list 'Clothes/cat' is not valid JSON"},
        {R"({"pimoClothes": []})", "cloth list 'Clothes/cat' has no array \"catClothes\""},
        {R"({"catClothes": {}})", "has no array \"catClothes\""},
        {R"({"catClothes": [{"id": "cat"}]})", "cloth list 'Clothes/cat': cloth id 'cat' is not a number"},
        {R"({"catClothes": [{"id": "1 "}]})", "cloth id '1 ' is not a number"},
        {R"({"catClothes": [{"id": "01", "type": "many"}]})", "cloth list 'Clothes/cat'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextAsset asset("cat", c.text);
        // The messages name the asset by this path and not by the shorter name given to the
        // constructor.
        asset.path = "Clothes/cat";
        try {
            ClothItemCreator::ReadList(asset, "catClothes");
            ADD_FAILURE() << "no error";
        } catch (const DataError& error) {
            // A substring is enough, so some rows above give just the part of the message that
            // matters to them.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
