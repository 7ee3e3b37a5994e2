#include "platform/anim/AnimationEvents.h"

#include "platform/scene/GameObject.h"
#include "tests/support/GameWorld.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace platform;

namespace {

class Receiver : public Component {};

// Six receivers of "Ping" on one object, more than a send keeps on the stack.
class AnimationEventsTest : public testing_support::GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        BootEmpty();
        go = &GameObject::Create("Cat");
        for (int i = 0; i < 6; ++i) {
            receivers.push_back(&go->AddComponent<Receiver>());
            Listen(i);
        }
    }
    // Receiver i writes its number, then does what `also` holds for it.
    void Listen(int i) {
        AnimationEvents::Register(*receivers[static_cast<std::size_t>(i)], "Ping", [this, i] {
            heard += std::to_string(i);
            if (auto it = also.find(i); it != also.end()) {
                it->second();
            }
        });
    }
    std::string Send() {
        ++sends;
        heard.clear();
        AnimationEvent ping;
        ping.functionName = "Ping";
        EXPECT_TRUE(AnimationEvents::Send(*go, ping));
        return heard;
    }

    GameObject* go = nullptr;
    std::vector<Receiver*> receivers;
    std::map<int, std::function<void()>> also;
    std::string heard;
    int sends = 0;
};

TEST_F(AnimationEventsTest, ASendCallsTheReceiversItFoundInRegistrationOrder) {
    EXPECT_EQ(Send(), "012345");
    // Registered during a send: called from the next one on.
    also[1] = [this] {
        if (sends == 2) {
            Listen(2);
        }
    };
    EXPECT_EQ(Send(), "012345");
    EXPECT_EQ(Send(), "0123452");
}

TEST_F(AnimationEventsTest, AReceiverDestroyedOrUnregisteredDuringASend) {
    also[0] = [this] {
        if (sends == 1) {
            Object::DestroyImmediate(receivers[2]);
            AnimationEvents::Unregister(*receivers[4], "Ping");
        }
    };
    // The destroyed one is skipped at once; the unregistered one was already found.
    EXPECT_EQ(Send(), "01345");
    EXPECT_EQ(Send(), "0135");
}

} // namespace
