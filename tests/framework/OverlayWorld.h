#pragma once
// A booted empty scene with the two persistent overlays (a curtain of three bands and the input mask)
// above a scene canvas that holds a full-screen button, so blocking can be seen through the real pointer.

#include "framework/input/InteractMask.h"
#include "framework/input/UISensorClick.h"
#include "framework/ui/FadeUI.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/GameWorld.h"

#include <string>

namespace overlay_test {

class OverlayWorld : public testing_support::GameWorld {
protected:
    static constexpr int Bands = 3;

    void SetUp() override {
        GameWorld::SetUp();
        BootEmpty(Options());
        // Built as a template, so the components wake only once their fields are set.
        platform::Resources::RegisterTemplate("Test/Overlay", [this](platform::GameObject& root) { Build(root); });
        platform::Instantiate(platform::Resources::Load<platform::Prefab>("Test/Overlay"));
        platform::Resources::RegisterTemplate("Test/SceneButton", [this](platform::GameObject& root) {
            auto& sceneCanvas =
                platform::GameObject::CreateWith<platform::RectTransform>("SceneCanvas", &root.transform());
            sceneCanvas.AddComponent<platform::Canvas>();
            button = &Stretched("Button", sceneCanvas).AddComponent<platform::Image>();
        });
        platform::Instantiate(platform::Resources::Load<platform::Prefab>("Test/SceneButton"));
        Zentrok::UISensorClick::Setup(
            *button, [this](Zentrok::UISensorClick&) { ++clicks; }, 0);
        platform::Log::Clear();
    }

    // What the world boots with after its empty scene "Main".
    virtual platform::HostOptions Options() { return {}; }

    void Build(platform::GameObject& root) {
        platform::Object::DontDestroyOnLoad(&root);
        auto& canvas = platform::GameObject::CreateWith<platform::RectTransform>("Canvas", &root.transform());
        canvas.AddComponent<platform::Canvas>().sortingOrder = 1000;

        auto& maskObject = Stretched("Mask", canvas);
        maskObject.AddComponent<platform::Image>().color = platform::Color(0, 0, 0, 0);
        auto& maskGroup = maskObject.AddComponent<platform::CanvasGroup>();
        maskGroup.blocksRaycasts = false;
        mask = &maskObject.AddComponent<Zentrok::InteractMask>();
        mask->canvasGroup = &maskGroup;

        auto& curtainObject = Stretched("Curtain", canvas);
        auto& group = curtainObject.AddComponent<platform::CanvasGroup>();
        group.blocksRaycasts = false;
        group.alpha = 0.5f;
        curtain = &curtainObject.AddComponent<Zentrok::FadeUI>();
        curtain->canvasGroup = &group;
        curtain->blackDelay = 0.1f;
        for (int i = 0; i < Bands; ++i) {
            auto& band = Stretched("Black_" + std::to_string(i), curtainObject);
            auto& image = band.AddComponent<platform::Image>();
            image.color = platform::Color(0, 0, 0, 0);
            curtain->blackGraduals.emplace_back(&image);
        }
    }

    static platform::GameObject& Stretched(const std::string& name, platform::GameObject& parent) {
        auto& go = platform::GameObject::CreateWith<platform::RectTransform>(name, &parent.transform());
        auto* rect = go.transformAs<platform::RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        return go;
    }

    // Taps the middle of the screen and returns how many clicks the scene's button got.
    int TapScene() {
        const int before = clicks;
        platform::Pointer::Tap({540, 960});
        while (platform::Pointer::Pending() > 0) {
            host().Step();
        }
        return clicks - before;
    }

    float BandAlpha(int i) const { return curtain->blackGraduals[static_cast<std::size_t>(i)]->color.a; }

    Zentrok::FadeUI* curtain = nullptr;
    Zentrok::InteractMask* mask = nullptr;
    platform::Image* button = nullptr;
    int clicks = 0;
};

} // namespace overlay_test
