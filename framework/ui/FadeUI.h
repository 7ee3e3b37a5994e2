#pragma once
// FadeUI: the full-screen curtain. Its black images fade together (or staggered) over 0.5 s, linear, to
// black or clear. Input is blocked from the start of a fade to black until the end of the next fade to
// clear. Registered as a service from its creation to its destruction; it must sit on an object that
// survives scene loads. It is also the story event "black": on its first frame it joins the story event
// registry, which must be registered by then.
//
// Overlapping fades: a fade requested while another runs starts at once and takes the images over, so
// the most recent fade decides the final alpha and the blocking; an older fade still runs its callback
// once, when its own time is up, but no longer touches the images or the blocking. So a clear fade that
// ends after a newer black fade began leaves input blocked under the black curtain.

#include "framework/services/IService.h"
#include "framework/storymachine/IStoryEventHandler.h"
#include "framework/storymachine/StoryEventHandlerLink.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {
class CanvasGroup;
class Image;
} // namespace platform

namespace Zentrok {

class FadeUI final : public platform::Component, public IService, public StoryMachine::IStoryEventHandler {
public:
    static constexpr const char* ClassName = "FadeUI";
    static constexpr const char* BlackEventId = "black";
    static constexpr double FadeDuration = 0.5;

    // Set on the template.
    platform::Ref<platform::CanvasGroup> canvasGroup;
    std::vector<platform::Ref<platform::Image>> blackGraduals;
    // Seconds between the images of FadeGradual.
    float blackDelay = 0;

    ServiceKey ServiceId() const override { return ServiceKey::Of<FadeUI>(); }
    // The story event name this curtain answers to.
    std::string EventId() const override { return BlackEventId; }
    // The story event: PlayBlackEvent with the command's first argument.
    void Execute(const StoryMachine::StoryCommand& command, Callback callback) override;

    // Group alpha 1, then registration.
    void Awake() override;
    // Joins the story event registry.
    void Start() override;
    void OnDestroy() override;

    // To black (true) or clear, the images `delay` seconds apart (the last image first); `callback`, when
    // given, runs once when this fade's time is up.
    void Fade(bool isBlack, float delay = 0, Callback callback = {});
    void Fade(bool isBlack, Callback callback) { Fade(isBlack, 0, std::move(callback)); }
    // Staggered by blackDelay.
    void FadeGradual(bool isBlack, Callback callback = {});

    // The story event "black": "t" fades to black, "f" clears, each with `callback` (empty when the story
    // does not wait); anything else logs "Event black 的參數錯誤 : " + the command's text, fades nothing and
    // still calls back, so a story never stalls on a wrong argument.
    void PlayBlackEvent(const std::string& argument, const std::string& commandText, Callback callback);

    // Whether the curtain swallows input now.
    bool IsBlocking() const;
    // The lowest alpha of the images: 1 only when the whole curtain is black.
    float Alpha() const;
    // Whether the most recent fade is still running.
    bool IsFading() const { return latest.IsActive(); }
    // The state dump's "fade" section: alpha, blocking, fading, and whether the input mask is set.
    nlohmann::ordered_json DumpState() const;

    bool IsStoryEventRegistered() const { return storyEvent.Joined(); }

private:
    StoryMachine::StoryEventHandlerLink storyEvent{*this};
    std::uint64_t latestFade = 0;
    platform::Sequence latest;
};

} // namespace Zentrok
