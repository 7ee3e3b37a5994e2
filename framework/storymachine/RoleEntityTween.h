#pragma once
// RoleEntityTween: the kit's role on interface images: a root under the stage with a canvas group, the
// picture and a shadow image over it. Pictures come from "Story Machine/Roles/" + A[0]; every "key=value"
// argument may carry its own duration (0.5 s by default) and moves with ease out-sine.
//
// Entrances and exits by side: "l" from / to x = -w/2, "r" W + w/2, "b" y = -h (w, h the picture's size,
// W the stage's width); any other side fades. An order ("o", SetOrder) places the role's object among the
// stage's children. With duration 0 a command goes on at its end; a picture that
// does not load is logged and, with duration 0, goes on at once.

#include "framework/storymachine/IRole.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {
class CanvasGroup;
class Image;
class RectMask2D;
class RectTransform;
} // namespace platform

namespace Zentrok::StoryMachine {

class RoleEntityTween final : public platform::Component, public IRole {
public:
    static constexpr const char* ClassName = "RoleEntityTween";
    static constexpr const char* RolesPath = "Story Machine/Roles/";
    static constexpr float DefaultDuration = 0.5f;
    static constexpr double EffectDuration = 0.5;

    // Set on the template, except parent (the stage, given by SetParent).
    platform::Ref<platform::RectTransform> parent;
    platform::Ref<platform::RectTransform> root;
    platform::Ref<platform::CanvasGroup> canv;
    platform::Ref<platform::Image> entity;
    platform::Ref<platform::Image> shadow;
    platform::Ref<platform::RectMask2D> mask;

    std::shared_ptr<platform::Sprite> prevSprite;
    std::function<void(float)> onFadeoutChanged;
    platform::Sequence tween;
    std::function<void()> processNextCommand;

    // IRole
    std::string Id() const override;
    void SetId(const std::string& id) override;
    void Setup(std::function<void()> processNext) override { processNextCommand = std::move(processNext); }
    void SetOrder(int order) override;
    void SetParent(platform::Transform* stage) override;
    void EnterStory(const StoryCommand& command) override;
    void SwitchIllus(const StoryCommand& command) override;
    void MakeMotion(const StoryCommand& command) override;
    void CallEvent(const StoryCommand& command) override;
    void QuitStory(const StoryCommand& command, std::function<void(IRole&)> onQuit) override;
    void Dispose() override;

private:
    // Loads A[0]'s picture for the current change; `onLoaded` runs only with a picture of that change.
    void LoadPicture(const StoryCommand& command, std::function<void()> onLoaded);
    void Enter(const std::string& pair, bool advance);
    void ShowChange(const std::string& effect);
    void CompleteRunning();
    void Advance(bool when);
    platform::Vector2 StageSize() const;
    platform::Vector2 PictureSize() const;

    // Counts every change, so a picture arriving after a later change (or a dispose) shows nothing.
    std::uint64_t change = 0;
};

} // namespace Zentrok::StoryMachine
