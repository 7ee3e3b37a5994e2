#include "platform/scene/ComponentRegistry.h"

#include "platform/scene/GameObject.h"
#include "tests/support/GameWorld.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace platform;

namespace {

class Member : public Component {};

// Three members A, B, C; a walk writes the names it visits, and a nested walk writes its own in brackets.
class ComponentRegistryTest : public testing_support::GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        BootEmpty();
        Fill();
    }
    // Fresh members, A, B and C listed.
    void Fill() {
        registry.Clear();
        for (const char* name : {"A", "B", "C", "D"}) {
            members[name] = &GameObject::Create(name).AddComponent<Member>();
        }
        for (const char* name : {"A", "B", "C"}) {
            registry.Add(*members[name]);
        }
    }
    std::string Walk(const std::function<void(Member&)>& during = {}) {
        std::string seen;
        registry.ForEach([&](Member& m) {
            seen += m.gameObject().name;
            if (during) {
                during(m);
            }
        });
        return seen;
    }
    std::string Nested() { return "[" + Walk() + "]"; }

public:
    ComponentRegistry<Member> registry;
    std::map<std::string, Member*> members;
};

struct ChangeCase {
    const char* what;
    std::function<void(ComponentRegistryTest&)> atA; // done while the walk is at A
    const char* walk;
    const char* next;
};

// The walk goes over the list as it was when the walk began, whatever the steps do to it.
TEST_F(ComponentRegistryTest, AWalkSeesTheListAsItBegan) {
    const ChangeCase cases[] = {
        {"nothing changes", [](ComponentRegistryTest&) {}, "ABC", "ABC"},
        {"a member added waits for the next walk", [](ComponentRegistryTest& t) { t.registry.Add(*t.members["D"]); },
         "ABC", "ABCD"},
        {"a member removed but still enabled runs this walk",
         [](ComponentRegistryTest& t) { t.registry.Remove(*t.members["B"]); }, "ABC", "AC"},
        {"a member disabled is skipped",
         [](ComponentRegistryTest& t) {
             t.members["B"]->SetEnabled(false);
             t.registry.Remove(*t.members["B"]);
         },
         "AC", "AC"},
        {"a member removed and added back runs once",
         [](ComponentRegistryTest& t) {
             t.registry.Remove(*t.members["C"]);
             t.registry.Add(*t.members["C"]);
         },
         "ABC", "ABC"},
        {"a member destroyed is skipped",
         [](ComponentRegistryTest& t) { Object::DestroyImmediate(&t.members["B"]->gameObject()); }, "AC", "AC"},
        {"the list emptied still finishes the walk", [](ComponentRegistryTest& t) { t.registry.Clear(); }, "ABC", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fill();
        EXPECT_EQ(Walk([&](Member& m) {
                      if (m.gameObject().name == "A") {
                          c.atA(*this);
                      }
                  }),
                  c.walk);
        EXPECT_EQ(Walk(), c.next);
    }
}

TEST_F(ComponentRegistryTest, NestedWalksEachKeepTheirOwnList) {
    std::string inner;
    EXPECT_EQ(Walk([&](Member& m) {
                  if (m.gameObject().name == "A") {
                      inner = Walk([&](Member& n) {
                          if (n.gameObject().name == "B") {
                              registry.Add(*members["D"]);
                              registry.Remove(*members["A"]);
                          }
                      });
                  } else if (m.gameObject().name == "C") {
                      inner += Nested();
                  }
              }),
              "ABC");
    EXPECT_EQ(inner, "ABC[BCD]");
    EXPECT_EQ(Walk(), "BCD");
}

} // namespace

namespace {

class ComponentRegistryOrderTest : public testing_support::GameWorld {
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
TEST_F(ComponentRegistryOrderTest, KeepsCreationOrderHoweverMembersAreAdded) {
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
TEST_F(ComponentRegistryOrderTest, AWalkSeesTheMembersItStartedWith) {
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
