#pragma once
// StoryRole: one character on the stage: a picture holder (which bounces, bobs and tilts), a shadow and an
// emotion bubble. It walks in from a side or drops in from the top, walks to points of the stage area,
// jumps, turns, changes its picture, shows a bubble, bounces while its own lines are typed, and walks out.
//
// Stage points: X and Y fractions map the area (-2.7, -1.166)..(2.7, 0.254); roles walk in and out at
// x -4 and 4 and drop from the height 5.6. A line that ends resets every role: a walk under way jumps to
// its end (its arrival runs), the talk bounce, walk cycle and jumps stop where they are.

#include "framework/storymachine/DialogueTextParameters.h"
#include "framework/storymachine/Direction_LR.h"
#include "framework/storymachine/IRole.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tween.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class SpriteRenderer;
class Transform;
} // namespace platform

namespace Zentrok::StoryMachine {

class StoryRole final : public platform::Component, public IRole {
public:
    static constexpr const char* ClassName = "StoryRole";
    static constexpr const char* RolesPath = "Story/Roles/";
    static constexpr const char* EmotionPath = "Story/Emotion/Emotion_";

    static constexpr float topEnterY = 5.6f;
    static constexpr float leftEnterX = -4;
    static constexpr float rightEnterX = 4;
    static constexpr platform::Vector3 minMoveArea{-2.7f, -1.166f, 0};
    static constexpr platform::Vector3 maxMoveArea{2.7f, 0.254f, 0};

    static constexpr double TalkDuration = 0.1;
    static constexpr float TalkScale = 1.15f;
    static constexpr float WalkTilt = 12;
    static constexpr double WalkTiltDuration = 0.3;
    static constexpr float WalkBob = 0.1f;
    static constexpr double WalkStepDuration = 0.15;
    static constexpr float SquashScale = 0.85f;
    static constexpr float JumpHeight = 0.2f;
    static constexpr double JumpHalf = 0.15;
    static constexpr double LandDuration = 0.1;
    static constexpr double TurnHalf = 0.15;
    static constexpr double TurnDuration = 0.3;

    // Set on the template.
    platform::Ref<platform::Transform> role;
    platform::Ref<platform::Transform> shadow;
    platform::Ref<platform::SpriteRenderer> render;
    platform::Ref<platform::Transform> bubble;
    platform::Ref<platform::SpriteRenderer> bubbleRender;
    float enterTime = 0.5f;
    platform::Ease enterEase = platform::Ease::Linear;
    float bounceTime = 0.1f;
    float bounceHeigh = 0.2f;
    platform::AnimationCurve bounceCurve;
    float moveSpeed = 4;

    std::string illusID = "_001";
    Direction_LR direction;
    bool isChangeSpriteWhenMirror = false;
    int emotionID = -1;
    std::function<void()> processNextCommand;
    // The pool slot the role was made for (shown in the dump).
    int slot = 0;

    // IRole
    std::string Id() const override;
    void SetId(const std::string& id) override;
    void Setup(std::function<void()> processNext) override;
    void SetOrder(int order) override;
    void SetParent(platform::Transform* parent) override;
    void EnterStory(const StoryCommand& command) override;
    void SwitchIllus(const StoryCommand& command) override;
    void MakeMotion(const StoryCommand& command) override;
    void CallEvent(const StoryCommand& command) override;
    void QuitStory(const StoryCommand& command, std::function<void(IRole&)> onQuit) override;
    void Dispose() override;

    // The world point of stage fractions.
    static platform::Vector3 StagePoint(float x, float y);
    // Kills the walk and turn with their ends, stops the bounce, cycle and jumps where they are.
    void ResetRole();
    bool IsTalking() const;
    bool IsWalking() const;

    nlohmann::ordered_json DumpState() const;

private:
    void OnDialogueTextStart(const DialogueTextParameters& parameters);
    void Advance(bool when);
    // "Story/Roles/" + id (with "_b"/"_g" for "player") + illusID (+ the facing suffix per facing).
    std::string PicturePath() const;
    void LoadPicture();
    void Walk(platform::Vector3 point, bool advance, std::function<void()> onArrive);
    void DropIn(bool advance);
    void Turn(Direction_LR::Dir facing, std::function<void()> onComplete);
    void Jump(int jumps, bool advance);
    void ShowBubble(int emotion);

    platform::ScopedConnection textStart;
    platform::ScopedConnection textEnd;
    // Every entry counts up, so a walk out that lands after the role came back recycles nothing.
    std::uint64_t entry = 0;
    bool resetting = false;
    platform::Tween talk;
    platform::Tween walk;
};

} // namespace Zentrok::StoryMachine
