#pragma once
// SceneWorld: a booted empty scene for the framework's scene components, at a chosen frame rate, with
// helpers for widgets under an overlay canvas.

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/GameWorld.h"

#include <string>

namespace testing_support {

class SceneWorld : public GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        BootAt(30);
    }
    void BootAt(int frameRate) {
        platform::HostOptions o;
        o.frameRate = frameRate;
        BootEmpty(o);
    }

    static platform::GameObject& MakeCanvas(const std::string& name = "Canvas") {
        auto& go = platform::GameObject::CreateWith<platform::RectTransform>(name);
        go.AddComponent<platform::Canvas>();
        return go;
    }
    static platform::GameObject& MakeWidget(const std::string& name, platform::GameObject& parent) {
        return platform::GameObject::CreateWith<platform::RectTransform>(name, &parent.transform());
    }
    static platform::Image& MakeImage(const std::string& name, platform::GameObject& parent) {
        return MakeWidget(name, parent).AddComponent<platform::Image>();
    }
    // Runs `build` as a scene builder does: the objects wake when it returns, with their fields set.
    template <typename Builder> static void Build(Builder&& build) {
        platform::World::ConstructionScope scope;
        build();
    }
    // Steps until the frame clock reaches `seconds` (the wait rule's tolerance included).
    void StepTo(double seconds) {
        while (!platform::Time::Elapsed(platform::Time::time, seconds, 0)) {
            host().Step();
        }
    }
};

} // namespace testing_support
