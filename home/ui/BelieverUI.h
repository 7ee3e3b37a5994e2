#pragma once
// BelieverUI: the believer book, a page of the home scene with one entry for each kind of believer. A kind
// unlocks the first time a believer of it is generated on the temple ground: it joins the record's opened
// kinds and new kinds, a hint is posted for the book's button, and that button carries its new mark while
// any kind is new. The page is hidden by its alpha, so its entries keep listening while it is closed.
//
// Opening: input is blocked, the rows enter (entry j of row i at 0.6 + 0.1 × i + 0.1 × j s) and the
// opening animation's end gives input back.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Animator;
class CanvasGroup;
class Graphic;
class Material;
class Sprite;
} // namespace platform
class BelieverDetailUI;
class BelieverUIItemGroup;
class HomeManager;

class BelieverUI final : public platform::Component {
public:
    static constexpr const char* ClassName = "BelieverUI";
    static constexpr const char* OpenState = "BelieverUIOpen";
    static constexpr const char* EndOfAniEvent = "EndOfAni";
    static constexpr const char* IconFolder = "BelieverIllusIcon";
    static constexpr const char* DestroyedLine = "信徒圖鑑移除事件";
    static constexpr int HintKey = 1003;
    static constexpr int BookButton = 1;
    static constexpr int EntriesPerRow = 3;
    static constexpr int Entries = 12;

    platform::Ref<HomeManager> homeManager;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Animator> ani;
    std::vector<platform::Ref<BelieverUIItemGroup>> believerItemGroup;
    platform::Ref<platform::Graphic> backBtn;
    // Every sprite of the icon folder, by believer key; "sman0" is the locked look.
    std::vector<std::shared_ptr<platform::Sprite>> believerIcons;
    platform::Ref<BelieverDetailUI> detailUI;
    std::shared_ptr<platform::Material> openMat;
    std::shared_ptr<platform::Material> closeMat;
    float groupShowDelay = 0.1f;
    float believerGroupShowDelay = 0.6f;

    // The hub's set-up step: the close button, the unlock listeners, the button's mark, then every entry.
    void SetUp(HomeManager& hub);
    void Show();
    void Close();
    bool IsShown() const;
    void EndOfAni();
    void OnGenBeliever(const std::string& blvName);
    void ShowNewMessage();
    void OnNewBelieverCountChange(int count);
    // The sprite named `id`, else the locked look (a kind without its own picture), else none.
    std::shared_ptr<platform::Sprite> GetBelieverIcon(const std::string& id) const;
    void ShowDetail(const std::string& key);

    void Awake() override;
    void OnDestroy() override;

private:
    platform::ScopedConnection genBeliever;
    platform::ScopedConnection addNewBeliever;
    platform::ScopedConnection newBelieverCount;
};
