#pragma once
// ChangeNamePanel: the name panel of the settings sheet. The player types a new name; it passes the same
// rules as at character creation (PlayerNameRules), and an accepted name replaces the player's name at
// once, keeps the player's sex and is saved. The panel stays open after either result.
//
// The name is shown as typed wherever it appears here: it goes into the result line as plain text.

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

#include <string>
#include <vector>

namespace platform {
class Animator;
class GameObject;
class Image;
class InputField;
class Text;
} // namespace platform
namespace Zentrok {
class SimpleAudioPlayer;
class UISensorClick;
class UISlideInEffect;
} // namespace Zentrok
class HomeManager;

class ChangeNamePanel final : public platform::Component {
public:
    static constexpr const char* ClassName = "ChangeNamePanel";
    static constexpr const char* MessageState = "ChangeNamePanel_Message";
    static constexpr int AcceptedKey = 7;
    static constexpr int AcceptedClip = 0;
    static constexpr int RefusedClip = 1;
    static constexpr double BgFadeSeconds = 0.33;
    static constexpr float BackBtnFromX = 71;
    static constexpr double BackBtnSeconds = 0.27;
    static constexpr float SlideInDelay = 0.167f;
    static constexpr double OkFadeSeconds = 0.2;
    static constexpr float OkFromY = -150;
    static constexpr double OkMoveSeconds = 0.3;
    static constexpr double ShakeSeconds = 0.5;
    static constexpr float ShakeStrengthX = 15;
    static constexpr int ShakeVibrato = 10;

    platform::Ref<HomeManager> homeManager;
    // Clip 0 on success, clip 1 on a refused name.
    platform::Ref<Zentrok::SimpleAudioPlayer> simpleAudioPlayer;
    platform::Ref<platform::Image> backBtn;
    platform::Ref<platform::Image> blackBg;
    // The confirm button; a canvas group on it fades it in.
    platform::Ref<platform::Image> okBtn;
    platform::Ref<Zentrok::UISlideInEffect> slideInEffect;
    platform::Ref<platform::InputField> input;
    platform::Ref<platform::Text> message;
    platform::Ref<platform::Animator> messageAni;
    platform::Ref<platform::GameObject> cross;
    platform::Ref<platform::GameObject> check;

    void SetUp(HomeManager& hub);
    void Show();
    void Close();
    bool IsShown() const;
    void CheckName(Zentrok::UISensorClick& sensor);
    // Checks and applies `name` as a press on the confirm button would.
    void CheckName(const std::string& entered);
    static bool IsContainsCharacterName(const std::string& candidate);
    // String `id` with `formatArg` as its {0}, shown as plain text.
    void ShowMessage(int id, bool isError, const std::string& formatArg);

private:
    struct RestPoses {
        bool known = false;
        float bgAlpha = 1;
        platform::Vector3 backBtnPosition;
        float okY = 0;
        float okAlpha = 1;
    };

    void CaptureRest();
    void FinishEntrance();

    RestPoses rest;
    std::vector<platform::Tween> entrance;
};
