#pragma once
// DialogPanel: one dialogue box. It enters from below (0.1667 s), and each push moves it back: darker
// (1.5^-n grey on its own material), smaller (1 - 0.1·n) and lower (150·1.1^-n), over 0.2 s; the third
// push removes it 0.3 s later. A Spike box shakes after its entrance.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class Material;
class RectTransform;
class Sprite;
class Text;
} // namespace platform

namespace Zentrok::StoryMachine {

class DialogPanel final : public platform::Component {
public:
    static constexpr const char* ClassName = "DialogPanel";

    enum class DialogType { Normal = 0, Spike = 1 };

    static constexpr platform::Vector2 StartPosition{0, -177};
    static constexpr float EnteredY = -233;
    static constexpr double EnterDuration = 0.1667;
    static constexpr double PushDuration = 0.2;
    static constexpr float PushDistance = -150;
    static constexpr int MaxPushes = 2;
    static constexpr double RemoveDelay = 0.3;
    static constexpr double ShakeDuration = 0.5;

    // Set on the template.
    std::shared_ptr<platform::Material> mat;
    platform::Ref<platform::CanvasGroup> dialogGroup;
    std::vector<std::shared_ptr<platform::Sprite>> skins;
    platform::Ref<platform::GameObject> nextTip;
    platform::Ref<platform::RectTransform> myRect;
    platform::Ref<platform::Image> dialog;
    platform::Ref<platform::Text> roleName;
    platform::Ref<platform::Text> content;

    int pushTime = 0;
    DialogType type = DialogType::Normal;
    std::function<void()> OnEnterComplete;

    // Its own material on every graphic, then the start state (below the line, clear, white, no tip).
    void Awake() override;

    // Throws ArgumentError for a type without a skin.
    void SetUp(int dialogType, const std::string& characterName, const std::string& text);
    void SetUp(int dialogType, const std::string& characterName);
    // The entrance `delay` seconds from now (0: the next tween update); `onComplete` when it is done.
    void Enter(float delay, std::function<void()> onComplete);
    void Enter();
    void SetContent(const std::string& text);
    void EnableNextTip(bool enable);
    void DoFade(float value, float time);
    void DoColor(float r, float g, float b, float a, float time);
    void Push();
    void DestorySelf();

    nlohmann::ordered_json DumpState() const;

private:
    void SetStartState();
};

} // namespace Zentrok::StoryMachine
