/*
 * Runs each fade as its own tween sequence under a serial number; image writes and the final
 * unblocking compare that serial with the latest one. A story command travels through Execute and
 * PlayBlackEvent into Fade, the same path scene code uses directly. Awake registers the service
 * and its dump section, Start joins the story registry, and OnDestroy undoes all three.
 */
#include "framework/ui/FadeUI.h"

#include "framework/input/InteractMask.h"
#include "framework/services/Engine.h"
#include "framework/storymachine/StoryCommand.h"
#include "platform/core/Log.h"
#include "platform/host/StateDump.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

#include <algorithm>

using namespace platform;

namespace Zentrok {

namespace {
constexpr const char* DumpSection = "fade";
}

void FadeUI::Awake() {
    canvasGroup->alpha = 1;
    Engine::AddService(this);
    // The provider captures a Ref instead of a bare `this`, so a dump taken after the curtain is
    // gone yields empty Json.
    StateDump::AddSection(DumpSection,
                          [self = Ref<FadeUI>(this)] { return self ? self->DumpState() : StateDump::Json(); });
}

void FadeUI::Start() {
    // Without the registry the curtain still fades scenes; only stories lose "black".
    if (!storyEvent.Join()) {
        Log::Warning("FadeUI: no story event registry (IStoryEventPlayer) is registered; the story event \"black\" "
                     "cannot be called");
    }
}

void FadeUI::OnDestroy() {
    storyEvent.Leave();
    // Read before RemoveService, which would change the answer. The section name is shared by all
    // curtains, so one that is not the registered service must leave the section alone.
    const bool registered = Engine::GetService<FadeUI>() == this;
    Engine::RemoveService(this);
    if (registered) {
        StateDump::RemoveSection(DumpSection);
    }
}

StateDump::Json FadeUI::DumpState() const {
    const auto* mask = Engine::GetService<InteractMask>();
    return StateDump::Json{{"alpha", Alpha()},
                           {"blocking", IsBlocking()},
                           {"fading", IsFading()},
                           {"inputMask", mask != nullptr && mask->IsMasked()}};
}

void FadeUI::Fade(bool isBlack, float delay, Callback callback) {
    // Captured by value in this fade's lambdas. If a black fade holds 1 and a clear fade then
    // takes 2, the setters of the first find 1 != 2 and write nothing, while its sequence still
    // completes and runs its callback.
    const std::uint64_t serial = ++latestFade;
    if (isBlack) {
        canvasGroup->blocksRaycasts = true;
    }
    const float target = isBlack ? 1.0f : 0.0f;
    auto group = Tweens::Sequence();
    const std::size_t count = blackGraduals.size();
    for (std::size_t j = 0; j < count; ++j) {
        Ref<Image> image = blackGraduals[count - 1 - j];
        if (!image) {
            continue;
        }
        // A fade that a newer one has overtaken keeps its timing but stops writing.
        auto tween = Tweens::ToAlpha([image] { return image->color; },
                                     [this, serial, image](Color c) {
                                         if (serial == latestFade && image) {
                                             image->color = c;
                                         }
                                     },
                                     target, FadeDuration)
                         .SetEase(Ease::Linear)
                         .SetLink(image.Get());
        // The start comes from j, not from the images found, so an empty slot still takes its
        // turn. With three images and a delay of 0.1, image 2 starts at 0, image 1 at 0.1 and
        // image 0 at 0.2, and the fade takes 0.7 s.
        group.Insert(static_cast<double>(j) * delay, tween);
    }
    group.SetLink(this).OnComplete([this, serial, isBlack, callback = std::move(callback)] {
        if (!isBlack && serial == latestFade) {
            canvasGroup->blocksRaycasts = false;
        }
        if (callback) {
            callback();
        }
    });
    latest = group;
}

void FadeUI::FadeGradual(bool isBlack, Callback callback) {
    Fade(isBlack, blackDelay, std::move(callback));
}

void FadeUI::PlayBlackEvent(const std::string& argument, const std::string& commandText, Callback callback) {
    if (argument == "t") {
        Fade(true, std::move(callback));
    } else if (argument == "f") {
        Fade(false, std::move(callback));
    } else {
        Log::Error("Event black 的參數錯誤 : " + commandText);
        if (callback) {
            callback();
        }
    }
}

// A command without arguments is passed on as an empty string, which matches neither "t" nor "f"
// and so takes the logged branch that calls back at once.
void FadeUI::Execute(const StoryMachine::StoryCommand& command, Callback callback) {
    PlayBlackEvent(command.Args().empty() ? std::string() : command.Args().front(), command.ToString(),
                   std::move(callback));
}

bool FadeUI::IsBlocking() const {
    return canvasGroup && canvasGroup->blocksRaycasts;
}

// Alphas of 1 and 0.4 give 0.4. With no live image the answer is 0, so a curtain that has nothing
// to draw is not reported as black.
float FadeUI::Alpha() const {
    float lowest = 1;
    bool any = false;
    for (const auto& image : blackGraduals) {
        if (image) {
            lowest = std::min(lowest, image->color.a);
            any = true;
        }
    }
    return any ? lowest : 0.0f;
}

} // namespace Zentrok
