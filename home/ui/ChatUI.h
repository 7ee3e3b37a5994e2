#pragma once
// ChatUI: the bunny's hint bubble on the home screen. It shows the notices of the hint queue one at a
// time: the text, one of the bunny's poses, and an exclamation mark that jumps out of the bubble, flies
// to the main button the notice is about and lands on it; that button then plays its "new" animation
// and shows its mark, and the next notice may start on the following frame.
//
// The state "ChatUI" shows the bubble from its start and leaves it hidden at its end. A notice without
// a marked button (0 to 3) ends there too, so such a notice never holds the bubble for the scene.

#include "core/data/ChatUIData.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
class Animator;
class CanvasGroup;
class GameObject;
class Text;
class Transform;
} // namespace platform
namespace Zentrok {
class SimpleAudioPlayer;
}
class HomeManager;

// One pose of the bunny in the bubble.
struct ObjectGroup {
    std::vector<platform::Ref<platform::GameObject>> objGroup;
    platform::GameObject* operator[](std::size_t i) const { return objGroup.at(i).Get(); }
};

class ChatUI final : public platform::Component {
public:
    static constexpr const char* ClassName = "ChatUI";
    static constexpr const char* ShowState = "ChatUI";
    // Clip events of the state "ChatUI".
    static constexpr const char* OpenEvent = "OpenBubble";
    static constexpr const char* CloseEvent = "CloseBubble";
    static constexpr const char* EndEvent = "EndBubble";
    // The pose of a new quest page; poses 0 and 1 are the ordinary ones.
    static constexpr int NewTargetPose = 2;
    static constexpr int ShowClip = 0;
    static constexpr float MarkStartX = -263.5f;
    static constexpr float MarkStartY = 28.6f;
    static constexpr float MarkHopX = -224.3f;
    static constexpr float MarkDriftX = -204.7f;
    static constexpr float MarkRiseY = 73;
    static constexpr float MarkLandAbove = 0.5f;

    platform::Ref<HomeManager> homeManager;
    platform::Ref<platform::GameObject> exclamationMark;
    std::vector<ObjectGroup> pimoGroup;
    platform::Ref<platform::Animator> ani;
    platform::Ref<platform::Text> message;
    platform::Ref<Zentrok::SimpleAudioPlayer> simpleAudioPlayer;
    // Shown and hidden by the state's clip events.
    platform::Ref<platform::CanvasGroup> bubbleGroup;
    bool isShowing = false;

    // Appends a notice to the queue; callable from any scene.
    static void AddNewChatUIMessage(ChatUIData data);

    void SetUp(HomeManager& hub);
    void ShowTips(const std::string& text, bool isNewTarget);
    void ExclamationMarkAni(platform::Vector3 pos, int mainBtnID);
    void ShowTipsWithExclamationMark(const std::string& text, platform::Vector3 exclamationMarkPos, int mainBtnID,
                                     bool isNewTarget);
    void ShowTips_Test(const std::string& text, platform::Transform* trans, int mainBtnID);
    void ClosePimoObj();

    // The notice on its way and the pose shown (-1 for none).
    const std::optional<ChatUIData>& Showing() const { return showing; }
    int ShownPose() const { return shownPose; }

    // Poses hidden, mark away, the bubble resting hidden at the end of its state.
    void Awake() override;
    // The next notice, when none is on its way.
    void Update() override;
    void OnDestroy() override;

private:
    void OpenBubble();
    void CloseBubble();
    void EndBubble();
    void ShowPose(int pose);

    // The notice on its way, for the dump and for ending a notice without a mark.
    std::optional<ChatUIData> showing;
    int shownPose = -1;
    platform::Sequence markSequence;
};
