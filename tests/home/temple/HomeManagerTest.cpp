#include "home/temple/HomeManager.h"

#include "home/temple/Believer.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/HittingSchedule.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Pointer.h"
#include "tests/home/temple/HomeWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace platform;

namespace home_tests {
namespace {

class HomeManagerTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome(0, 0);
        host().Steps(Frames(2) + 1);
    }

    // A believer standing still, so that a press reaches the hitting queue.
    Believer& Standing() {
        Believer& believer = *Believers().front();
        EXPECT_TRUE(host().RunUntil([&] { return !believer.IsMoving(); }, 20));
        return believer;
    }

    static std::string MessageOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const MissingReferenceError& e) {
            return e.what();
        }
        ADD_FAILURE() << "no MissingReferenceError";
        return {};
    }
};

// A part that went away is reported by its name where a caller reaches it through the hub, instead of a
// null pointer followed.
TEST_F(HomeManagerTest, ADestroyedPartGivesTheMissingReferenceErrorNamingIt) {
    Believer& believer = Standing();
    const std::string queueName = Hub().hittingSchedule->name;
    Object::DestroyImmediate(Hub().hittingSchedule.Get());
    EXPECT_EQ(MessageOf([&] { believer.OnTouchBeliever(); }),
              "The object '" + queueName + "' has been destroyed but you are still trying to access it.");

    const std::string charactersName = Hub().charactersTrans->gameObject().name;
    Object::DestroyImmediate(&Hub().charactersTrans->gameObject());
    EXPECT_NE(MessageOf([] { Spawner().GenBeliever(1); }).find("'" + charactersName + "'"), std::string::npos);
}

// Through the real input path the error ends the press only: it is logged by name and the game goes on.
TEST_F(HomeManagerTest, APressReachingAMissingPartIsLoggedAndTheFrameGoesOn) {
    Believer& believer = Standing();
    const std::string queueName = Hub().hittingSchedule->name;
    Object::DestroyImmediate(Hub().hittingSchedule.Get());
    Log::Clear();
    Pointer::Tap(believer.gameObject());
    host().Steps(2);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "The object '" + queueName + "' has been destroyed"));
    EXPECT_FALSE(believer.IsWaitingForHit());
}

// A part the scene never wired is a null-reference error, not undefined behaviour.
TEST_F(HomeManagerTest, APartNeverWiredGivesTheNullReferenceError) {
    Believer& believer = Standing();
    Hub().hittingSchedule.Reset();
    EXPECT_THROW(believer.OnTouchBeliever(), NullReferenceError);
}

} // namespace
} // namespace home_tests
