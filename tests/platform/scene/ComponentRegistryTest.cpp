#include "platform/scene/ComponentRegistry.h"

#include "platform/scene/GameObject.h"
#include "tests/support/GameWorld.h"

#include <string>
#include <vector>

using namespace platform;

namespace {

class Member : public Component {};

class ComponentRegistryTest : public testing_support::GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        BootEmpty();
        for (int i = 0; i < 5; ++i) {
            members.push_back(&GameObject::Create(std::to_string(i)).AddComponent<Member>());
        }
    }
    std::vector<std::string> Walked() const {
        std::vector<std::string> names;
        registry.ForEach([&](Member& m) { names.push_back(m.gameObject().name); });
        return names;
    }
    ComponentRegistry<Member> registry;
    std::vector<Member*> members;
};

// Members come back in creation order however they are added: newest last, an older one in its place, one
// added again once, a newer one after dead entries at the end.
TEST_F(ComponentRegistryTest, KeepsCreationOrderHoweverMembersAreAdded) {
    for (int i : {1, 3, 4, 0, 2, 3}) {
        registry.Add(*members[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(Walked(), (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    Object::DestroyImmediate(&members[3]->gameObject());
    Object::DestroyImmediate(&members[4]->gameObject());
    registry.Add(*members[1]);
    registry.Add(GameObject::Create("5").AddComponent<Member>());
    registry.Add(*members[2]);
    EXPECT_EQ(Walked(), (std::vector<std::string>{"0", "1", "2", "5"}));
    EXPECT_EQ(registry.Size(), 6u);
}

// A walk works on a snapshot: members added during it wait, removed or destroyed ones are skipped, and a walk
// started inside another sees the registry as it is then.
TEST_F(ComponentRegistryTest, AWalkSeesTheMembersItStartedWith) {
    for (Member* m : members) {
        registry.Add(*m);
    }
    Member& late = GameObject::Create("late").AddComponent<Member>();
    std::vector<std::string> seen;
    registry.ForEach([&](Member& m) {
        seen.push_back(m.gameObject().name);
        if (m.gameObject().name == "1") {
            registry.Add(late);
            Object::DestroyImmediate(&members[2]->gameObject());
            members[3]->SetEnabled(false);
            registry.ForEach([&](Member& inner) { seen.push_back("inner " + inner.gameObject().name); });
        }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "1", "inner 0", "inner 1", "inner 4", "inner late", "4"}));
    EXPECT_EQ(Walked(), (std::vector<std::string>{"0", "1", "4", "late"}));
}

} // namespace
