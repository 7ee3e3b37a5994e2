#pragma once
// CreatePlayerPanel: character creation. The player picks a sex and types a name; the name rules
// (PlayerNameRules) refuse a name with a text, a shake and the error sound. An accepted name creates
// the character (saved), sets up the new game and, 0.6 s later, switches to "Story".
//
// Once a name is accepted the panel takes no more input, so a second confirm cannot create the
// character or switch the scene twice.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Animator;
class AudioClip;
class GameObject;
class Graphic;
class Image;
class InputField;
class Text;
} // namespace platform

namespace Zentrok {
class SimpleAudioPlayer;
class UISensorClick;
class UISensorDown;
} // namespace Zentrok

class CreatePlayerPanel final : public platform::Component {
public:
    static constexpr const char* ClassName = "CreatePlayerPanel";
    static constexpr int Boy = 0;
    static constexpr int Girl = 1;
    static constexpr int MusicTrack = 0;
    static constexpr int ErrorClip = 2;
    static constexpr int AcceptedClip = 3;
    static constexpr double NextSceneDelay = 0.6;
    static constexpr double ShakeSeconds = 0.5;
    static constexpr float ShakeStrengthX = 15.0f;
    static constexpr int ShakeVibrato = 10;
    static constexpr const char* ChangeSexState = "ChangeSex";
    static constexpr const char* ExitState = "Exit";
    static constexpr const char* ErrorState = "ShowErrorMessage";

    std::shared_ptr<platform::AudioClip> bgm;
    platform::Ref<platform::GameObject> boyCharacter;
    platform::Ref<platform::GameObject> girlCharacter;
    int sex = Boy;
    // Element 0 shows the sex as chosen, element 1 as not chosen.
    std::vector<platform::Ref<platform::GameObject>> boySelectGroup;
    std::vector<platform::Ref<platform::GameObject>> girlSelectGroup;
    platform::Ref<platform::Graphic> boyBtn;
    platform::Ref<platform::Graphic> girlBtn;
    platform::Ref<platform::InputField> input;
    platform::Ref<platform::Image> okBtn;
    platform::Ref<platform::Animator> ani;
    platform::Ref<platform::Text> errorMessage;
    platform::Ref<Zentrok::SimpleAudioPlayer> audioForAnimation;

    // First activation: the music again, the sex buttons, the OK button's press feedback and check.
    void Awake() override;

    void SelectSex(Zentrok::UISensorDown& sensor);
    void CheckName(Zentrok::UISensorClick& sensor);
    void ShowErrorMessage(int id);
    static bool IsContainsCharacterName(const std::string& name);
    void LoadNextScene();

    bool IsAccepted() const { return isAccepted; }

private:
    void ShowSex(int chosen);

    bool isAccepted = false;
};
