/*
 * Checks how an object path with an index such as ghost[1] is resolved among siblings of the same
 * name. The fixture boots a world with one parent and five children, and each path is judged by
 * the sibling index of the object found, since the names alone could not tell the ghosts apart.
 */
#include "app/UiCommands.h"

#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class ObjectPathTest : public testing_support::GameWorld {
protected:
    // The base class sets up first; Boot then takes options whose setup registers the scene.
    void SetUp() override {
        GameWorld::SetUp();
        HostOptions options;
        options.setup = [] {
            SceneManager::Register("Ground", [] {
                auto& characters = GameObject::Create("Characters").transform();
                // The order gives the sibling indexes: ghosts at 0, 2 and 3, the farmer at 1 and
                // odd[1] at 4.
                for (const char* name : {"ghost", "farmer", "ghost", "ghost", "odd[1]"}) {
                    GameObject::Create(name, &characters);
                }
            });
        };
        Boot(options);
    }

    static int SiblingIndex(const std::string& path) {
        return runner::UiCommands::Find(path).transform().GetSiblingIndex();
    }
};

TEST_F(ObjectPathTest, AnIndexPicksAmongSiblingsOfOneName) {
    struct Case {
        const char* path;
        int sibling;
    };
    // ghost[1] is the second ghost and so sibling 2, not 1. No child is called plain "odd", so
    // odd[1] must match by its literal name.
    for (const Case& c :
         {Case{"Characters/ghost", 0}, Case{"Characters/ghost[0]", 0}, Case{"Characters/ghost[1]", 2},
          Case{"Characters/ghost[2]", 3}, Case{"Characters/farmer[0]", 1}, Case{"Characters/odd[1]", 4}}) {
        EXPECT_EQ(SiblingIndex(c.path), c.sibling) << c.path;
    }
    try {
        runner::UiCommands::Find("Characters/ghost[3]");
        FAIL();
    } catch (const KeyNotFoundError& e) {
        EXPECT_STREQ(e.what(), "no object at 'Characters/ghost[3]': 'Characters' has no child 'ghost[3]'");
    }
    // None of these holds a usable name and index, and no child bears such a name literally, so
    // they fail like any missing object.
    for (const char* bad : {"Characters/ghost[x]", "Characters/ghost[]", "Characters/ghost[-1]", "Characters/[0]"}) {
        EXPECT_THROW(runner::UiCommands::Find(bad), KeyNotFoundError) << bad;
    }
}

} // namespace
