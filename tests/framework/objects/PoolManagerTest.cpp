/*
 * These tests drive an object pool through real frames, with time moving a thirtieth of a second
 * per step. A template registered while the host is set up gives the manager its prefab. Objects
 * leave through Take, come back through EndOfAnimation and Recycle, and wait in the pool until
 * they are reused or trimmed. The last test covers the sibling component, which hands itself to a
 * callback instead of a pool.
 */
#include "framework/objects/PoolManager.h"
#include "framework/objects/RecycleObject.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/core/Errors.h"
#include "tests/framework/SceneWorld.h"

#include <vector>

using namespace platform;
using Zentrok::PoolManager;
using Zentrok::PoolObject;
using Zentrok::RecycleObject;

namespace {

constexpr const char* LightTemplate = "Test/Light";

// A derived manager as the scenes have them: it counts what comes back.
class LightPool : public PoolManager {
public:
    void OnAwake() override { awoken = true; }
    void Recycle(PoolObject& obj) override {
        // Counted before the base class acts, so the number tells how many calls arrived, not how
        // many objects were queued.
        ++returned;
        PoolManager::Recycle(obj);
    }
    bool awoken = false;
    int returned = 0;
};

class PoolManagerTest : public testing_support::SceneWorld {
protected:
    // The template is registered in the host's setup step, so it exists by the time the prefab is
    // loaded by the same name.
    void SetUp() override {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): this fixture boots its own scene, not SceneWorld's
        GameWorld::SetUp();
        HostOptions o;
        o.setup = [] {
            Resources::RegisterTemplate(LightTemplate, [](GameObject& root) { root.AddComponent<PoolObject>(); });
        };
        BootEmpty(o);
        Build([this] {
            manager = &GameObject::Create("Lights").AddComponent<LightPool>();
            manager->poolObjectPrefab = Resources::Load<Prefab>(LightTemplate);
        });
    }
    // Takes `count` objects (made fresh when none is idle) and hands them all back in taking order.
    std::vector<PoolObject*> Burst(int count) {
        // Everything is taken before anything is returned. Returning inside the first loop would
        // let one object serve all the takes, and Burst(45) would leave one idle object instead of
        // 45.
        std::vector<PoolObject*> taken;
        for (int i = 0; i < count; ++i) {
            taken.push_back(&manager->Take());
        }
        for (PoolObject* obj : taken) {
            obj->EndOfAnimation();
        }
        return taken;
    }
    // The cast keeps comparisons with plain int literals free of mixed signedness.
    int Idle() const { return static_cast<int>(manager->pool.size()); }

    LightPool* manager = nullptr;
};

TEST_F(PoolManagerTest, IdleObjectsAreReusedFirstInFirstOut) {
    EXPECT_TRUE(manager->awoken);
    PoolObject& a = manager->Take();
    PoolObject& b = manager->Take();
    PoolObject& c = manager->Take();
    EXPECT_EQ(a.transform().parent(), &manager->transform());
    EXPECT_EQ(Idle(), 0);
    // The return order c, a, b differs from the taking order, so the takes below show that the
    // queue follows returns. A stack would give b first.
    c.EndOfAnimation();
    a.EndOfAnimation();
    b.EndOfAnimation();
    EXPECT_EQ(manager->returned, 3);
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_EQ(Idle(), 3);

    EXPECT_EQ(&manager->Take(), &c);
    EXPECT_TRUE(c.gameObject().activeSelf());
    EXPECT_EQ(&manager->Take(), &a);
    EXPECT_EQ(&manager->Take(), &b);
    // Still three children: the second round of takes made nothing new.
    EXPECT_EQ(manager->transform().childCount(), 3);
}

TEST_F(PoolManagerTest, TheEndOfTheAnimationHandsTheObjectBackAndOnlyOnce) {
    PoolObject& obj = manager->Take();
    AnimationEvent event;
    event.functionName = PoolObject::EndOfAnimationEvent;
    EXPECT_TRUE(AnimationEvents::Send(obj.gameObject(), event));
    EXPECT_EQ(Idle(), 1);
    obj.EndOfAnimation();
    EXPECT_EQ(Idle(), 1) << "a second return must not let one object be handed out twice";
}

TEST_F(PoolManagerTest, ObjectsAlreadyInThePoolAtCreationComeBackToIt) {
    LightPool* other = nullptr;
    PoolObject* preset = nullptr;
    Build([&] {
        GameObject& root = GameObject::Create("Preset");
        // No Take made this object, so the manager has to link it to itself when it is created.
        // Without that link EndOfAnimation would throw, as it does for the lone PoolObject in the
        // last test.
        preset = &GameObject::Create("Light0", &root.transform()).AddComponent<PoolObject>();
        other = &root.AddComponent<LightPool>();
        other->pool.emplace_back(preset);
    });
    EXPECT_EQ(&other->Take(), preset);
    preset->EndOfAnimation();
    EXPECT_EQ(other->returned, 1);
    EXPECT_EQ(other->pool.size(), 1u);
}

TEST_F(PoolManagerTest, IdleObjectsPastTheMaximumGoTenSecondsInThenEveryFive) {
    // One second passes first. The objects therefore come back at 1 s, and a trim at 10 s rather
    // than 11 s shows that the timer does not start with their return.
    host().Steps(30);
    const auto first = Burst(45);
    EXPECT_EQ(Idle(), 45);
    StepTo(10 - 0.05);
    EXPECT_EQ(Idle(), 45);
    StepTo(10);
    host().Step();
    ASSERT_EQ(Idle(), 30);
    // Trimming takes from the back: of 45 idle objects the 15 returned last go, and the first 30
    // keep their order.
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(manager->pool[i].Get(), first[i]);
    }
    host().Step(); // the destroys land at the end of the frame
    EXPECT_EQ(manager->transform().childCount(), 30);

    // In use, objects are not the pool's to trim.
    std::vector<PoolObject*> busy;
    // The first 30 takes empty the pool and the other 10 make new objects, so the trim at 15 s
    // finds nothing idle and all 40 children stay.
    for (int i = 0; i < 40; ++i) {
        busy.push_back(&manager->Take());
    }
    StepTo(15);
    host().Step();
    EXPECT_EQ(manager->transform().childCount(), 40);
    for (PoolObject* obj : busy) {
        obj->EndOfAnimation();
    }
    // The 40 came back after the 15 s trim, so they wait for the one at 20 s, which drops 10.
    StepTo(19.9);
    EXPECT_EQ(Idle(), 40);
    StepTo(20);
    host().Step();
    EXPECT_EQ(Idle(), 30);
}

TEST_F(PoolManagerTest, APoolAtOrBelowTheMaximumKeepsEverything) {
    // Exactly at the limit: five idle objects with a maximum of five survive the trim at 10 s,
    // while a maximum of 0 empties the pool.
    manager->maxAmount = 5;
    Burst(5);
    StepTo(11);
    EXPECT_EQ(Idle(), 5);
    manager->maxAmount = 0;
    manager->Trim();
    EXPECT_EQ(Idle(), 0);
}

TEST_F(PoolManagerTest, ATemplateWithoutAPoolObjectIsAClearError) {
    manager->poolObjectPrefab = nullptr;
    EXPECT_THROW(manager->Take(), InvalidOperationError);
    Resources::RegisterTemplate("Test/Bare", [](GameObject&) {});
    manager->poolObjectPrefab = Resources::Load<Prefab>("Test/Bare");
    EXPECT_THROW(manager->Take(), InvalidOperationError);
    // Neither failure leaves a child behind, and no frame is stepped before the check.
    EXPECT_EQ(manager->transform().childCount(), 0);
}

TEST_F(PoolManagerTest, RecycleObjectsHandThemselvesToTheirCallback) {
    auto& obj = GameObject::Create("Click").AddComponent<RecycleObject>();
    // Without a callback there is nobody to hand the object to, so the call throws until SetUp has
    // run.
    EXPECT_THROW(obj.EndOfAnimation(), NullReferenceError);
    std::vector<RecycleObject*> back;
    obj.SetUp([&](RecycleObject& o) { back.push_back(&o); });
    AnimationEvent event;
    event.functionName = RecycleObject::EndOfAnimationEvent;
    AnimationEvents::Send(obj.gameObject(), event);
    EXPECT_EQ(back, std::vector<RecycleObject*>{&obj});
    EXPECT_THROW(GameObject::Create("Light").AddComponent<PoolObject>().EndOfAnimation(), NullReferenceError);
}

} // namespace
