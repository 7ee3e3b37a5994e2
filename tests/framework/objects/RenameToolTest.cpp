/*
 * Runs the rename tool on a fresh row of three children for each combination of flags and compares
 * the resulting names. Each name is the prefix, the new name with its number filled in, and the
 * suffix.
 */
#include "framework/objects/RenameTool.h"

#include "platform/scene/GameObject.h"
#include "tests/framework/SceneWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

class RenameToolTest : public testing_support::SceneWorld {};

TEST_F(RenameToolTest, DirectChildrenAreNamedInOrder) {
    struct Case {
        bool numbered;
        bool startFromOne;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {false, false, {"<Seat>", "<Seat>", "<Seat>"}},
        {true, false, {"<Seat1>", "<Seat2>", "<Seat3>"}},
        // The flag's stored sense: set, the numbers start at 0.
        {true, true, {"<Seat0>", "<Seat1>", "<Seat2>"}},
    };
    for (const Case& c : cases) {
        auto& parent = GameObject::Create("Row");
        auto& tool = parent.AddComponent<Zentrok::RenameTool>();
        tool.prefix = "<";
        // The number replaces {0}, so with the second case the first child becomes "<", "Seat1",
        // ">" joined together.
        tool.newName = c.numbered ? "Seat{0}" : "Seat";
        tool.suffix = ">";
        tool.isSirailNum = c.numbered;
        tool.startFromOne = c.startFromOne;
        std::vector<GameObject*> children;
        for (int i = 0; i < 3; ++i) {
            children.push_back(&GameObject::Create("child", &parent.transform()));
        }
        // The grandchild sits under the first child, so a tool that walked the whole tree would
        // rename it and shift the numbers of the later children.
        auto& grandchild = GameObject::Create("inner", &children[0]->transform());
        tool.RenameChilds();
        for (std::size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(children[i]->name, c.names[i]);
        }
        EXPECT_EQ(grandchild.name, "inner") << "only direct children";
        EXPECT_EQ(parent.name, "Row");
    }
}

} // namespace
