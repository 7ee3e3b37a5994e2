#pragma once
// TweenWorld: a booted empty scene for tween tests, and a journal of callbacks stamped with the frame.

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "tests/support/GameWorld.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

class TweenWorld : public GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        platform::HostOptions o;
        o.seed = seed;
        BootEmpty(o);
    }

    // Records "name@frame" when called.
    std::function<void()> Note(const std::string& name) {
        return [this, name] { journal.push_back(name + "@" + std::to_string(platform::Time::frameCount)); };
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& line : journal) {
            n += line.rfind(name + "@", 0) == 0 ? 1 : 0;
        }
        return n;
    }
    platform::Transform& NewTransform(const std::string& name = "Mover") {
        return platform::GameObject::Create(name).transform();
    }

    std::uint64_t seed = 1;
    std::vector<std::string> journal;
};

} // namespace testing_support
