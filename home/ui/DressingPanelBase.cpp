/*
 * Runs the flow common to the dressing panels, with the room, the body image and the other room's
 * button supplied by the derived class through virtual calls. Start fills the panel from the
 * room's record and binds the exits; both buttons and the back key then end in Leave, which lets
 * one scene switch through. Advert counts live in the room's map, not in the panel, and are saved
 * after each change.
 */
#include "home/ui/DressingPanelBase.h"

#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "framework/input/UISensorClick.h"
#include "framework/ui/UIUtility.h"
#include "home/ui/ClothItemEffect.h"
#include "home/ui/ClothRoom.h"
#include "platform/anim/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/PagedList.h"
#include "platform/ui/Text.h"

using namespace platform;

void DressingPanelBase::Start() {
    if (scrollSnap) {
        scrollSnap->Refresh();
        GoToPage(firstPage);
    }
    ShowBody(Room().nowCloth());
    if (describe) {
        describe->text = StringTable::GetString(DescribeKey);
    }
    UpdateText();
    SetUpBackBtn();
}

void DressingPanelBase::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) {
        Leave(GameConst::Scene_Home);
    }
}

void DressingPanelBase::UpdateText() {
    if (bubbleCoinMoneyText) {
        bubbleCoinMoneyText->text = Format(StringTable::GetString(BonusKey), NewPlayerData::CoinBubbleMoney());
    }
}

void DressingPanelBase::SetUpBackBtn() {
    if (backBtn) {
        BindLeave(*backBtn, GameConst::Scene_Home);
    }
    if (Image* other = OtherRoomBtn()) {
        BindLeave(*other, Room().otherScene);
    }
}

void DressingPanelBase::BindLeave(Image& button, std::string sceneName) {
    // The handler keeps its own copy of the scene name, because the parameter is gone by the time
    // of a press. It holds the panel as a plain pointer, so the panel must outlive the button's
    // handler.
    Zentrok::UISensorClick::Setup(
        button, [this, sceneName = std::move(sceneName)](Zentrok::UISensorClick&) { Leave(sceneName); }, 0);
    Zentrok::UIUtility::SetBtnScaleAni(button);
}

void DressingPanelBase::Leave(const std::string& sceneName) {
    // A second press (or the back key) while the curtain falls would start a second switch into the next
    // scene and leave its curtain black.
    if (leaving) {
        return;
    }
    // No code in this class sets the flag back, so a panel leaves once in its life.
    leaving = true;
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Back);
    GameUtility::SwitchSceneWithFade(sceneName, [] { NewPlayerData::SaveData(); });
}

std::shared_ptr<Sprite> DressingPanelBase::GetClothIcon(const std::string& iconName) const {
    for (const auto& sprite : clothIcon) {
        if (sprite && sprite->name == iconName) {
            return sprite;
        }
    }
    return nullptr;
}

int DressingPanelBase::GetClothWatchAdTimes(const std::string& id) const {
    const auto& counts = Room().watchADTimes();
    // Asking leaves no zero entry behind; ClothWatchAd is what creates one.
    return counts.contains(id) ? counts.at(id) : 0;
}

void DressingPanelBase::ClothWatchAd(const std::string& id) {
    auto& counts = Room().watchADTimes();
    if (!counts.contains(id)) {
        counts.insert_or_assign(id, 0);
    }
    // A cloth without an entry goes from 0 to 1 here, and one at 2 goes to 3.
    counts.at(id) += 1;
    SaveClothWatchAdTimes();
}

void DressingPanelBase::SaveClothWatchAdTimes() {
    NewPlayerData::SaveData();
}

void DressingPanelBase::ShowItemEffect(int value, Transform& parent) {
    if (itemEffect) {
        itemEffect->ShowEffect(value, parent);
    }
}

void DressingPanelBase::GoToPage(int index) {
    if (scrollSnap) {
        scrollSnap->GoToPage(index, false);
    }
}

std::shared_ptr<Sprite> DressingPanelBase::BodyAt(const std::vector<std::shared_ptr<Sprite>>& bodies,
                                                  int number) const {
    // With 5 bodies, numbers 0 to 4 pick a picture, while -1 and 5 warn and fall back to body 0. A
    // null entry inside the range is returned as it is, with no warning.
    if (number >= 0 && static_cast<std::size_t>(number) < bodies.size()) {
        return bodies[static_cast<std::size_t>(number)];
    }
    Log::Warning(Format(NoBodyLine, Room().name, number));
    return bodies.empty() ? nullptr : bodies.front();
}

void DressingPanelBase::PlayChange(int id, int changeLayer) {
    if (ani) {
        ani->Play(ChangeClothState, changeLayer, 0);
    }
    if (smokeAni) {
        smokeAni->Play(SmokeState, 0, 0);
    }
    // Raised even when both animators are unset, so listeners can rely on it for each change.
    OnClothChange.Raise(id);
}
