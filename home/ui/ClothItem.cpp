/*
 * Drives one row of a dressing room's list from its starting state to being owned and worn. SetUp
 * picks the state from the progress record, and clicks then pay, play an advert or put the cloth
 * on, switching buttons in place instead of rebuilding the row. Record functions, icon prefix and
 * advert event come from the panel's room, so SetUp must run before any method that asks for the
 * room or the panel. A change of cloth elsewhere in the list arrives through the panel's
 * OnClothChange.
 */
#include "home/ui/ClothItem.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/Game.h"
#include "core/shell/GameUtility.h"
#include "core/shell/IFirebase.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/input/UISensorClick.h"
#include "framework/input/UISensorUpDown.h"
#include "framework/ui/TweenUtility.h"
#include "home/ui/ClothRoom.h"
#include "home/ui/DressingPanelBase.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

using namespace platform;

// The panel is stored first because Room() dereferences it. All three buttons are hidden before
// one is chosen, so at most one shows. Worn is tested before owned, or a worn cloth that is also
// owned would get a wear button. A cloth that is not owned and is of neither sale type shows no
// button.
void ClothItem::SetUp(DressingPanelBase& panel, const ClothData& row) {
    SetUpBtns();
    clothData = row;
    dressingPanel = &panel;
    clothChange = panel.OnClothChange.Subscribe([this](int id) { OnPanelClothChange(id); });
    moneyChange = NewPlayerData::OnMoneyChange.Subscribe([this](int money) { UpdateBuyBtnSprite(money); });
    for (int i = 0; i < static_cast<int>(btns.size()); ++i) {
        ShowBtn(i, false);
    }
    if (clothName) {
        clothName->text = row.ClothName();
    }
    if (clothIcon) {
        clothIcon->sprite = panel.GetClothIcon(Room().iconPrefix + row.ID());
        clothIcon->SetNativeSize();
    }
    if (Worn()) {
        if (onUsing) {
            onUsing->SetActive(true);
        }
    } else if (Owned()) {
        ShowBtn(WearBtn, true);
    } else if (row.Type() == ClothData::UnlockedByAdverts) {
        ShowBtn(AdvertBtn, true);
        if (valueText[1]) {
            valueText[1]->text = std::to_string(AdvertsLeft());
        }
    } else if (row.Type() == ClothData::BoughtWithCoins) {
        ShowBtn(BuyBtn, true);
        UpdateBuyBtnSprite(NewPlayerData::Money());
        if (valueText[0]) {
            valueText[0]->text = std::to_string(row.Value());
        }
    }
}

void ClothItem::SetUpBtns() {
    // The order must match BuyBtn, AdvertBtn and WearBtn, since the loop pairs actions and buttons
    // by index. The array is local, so each click handler takes a copy of its action.
    const std::array<std::function<void()>, 3> actions{[this] { BuyCloth(); }, [this] { WatchRewardAd(); },
                                                       [this] { UseCloth(); }};
    for (std::size_t i = 0; i < btns.size(); ++i) {
        if (!btns[i]) {
            continue;
        }
        Zentrok::UISensorClick::Setup(
            *btns[i], [action = actions[i]](Zentrok::UISensorClick&) { action(); }, 0);
        Zentrok::UISensorUpDown::Setup(
            *btns[i], [](Zentrok::UISensorUpDown& s) { Zentrok::TweenUtility::ButtonDown(s.Entity()->transform()); },
            [](Zentrok::UISensorUpDown& s) { Zentrok::TweenUtility::ButtonUp(s.Entity()->transform()); }, 0);
    }
}

void ClothItem::UpdateBuyBtnSprite(int money) {
    // Money changes reach every item that was set up, so those not sold for coins leave here. A
    // price equal to the money is affordable: 100 coins against a price of 100 keep sprite 0, 99
    // coins give sprite 1.
    if (clothData.Type() != ClothData::BoughtWithCoins || !btns[BuyBtn]) {
        return;
    }
    btns[BuyBtn]->sprite = money < clothData.Value() ? buyBtnSprite[1] : buyBtnSprite[0];
}

void ClothItem::BuyCloth() {
    // A second click on the same frame, or on a button still fading out, must not pay twice.
    if (Owned()) {
        return;
    }
    // Payment decides the rest: when it is refused, only the sound and the log line follow, and
    // the cloth stays for sale.
    if (!NewPlayerData::SpendMoney(clothData.Value())) {
        Play(NoMoneyClip);
        Log::Warning(NotEnoughMoneyLine + clothData.ClothName());
        return;
    }
    Play(BoughtClip);
    ShowEffect(clothData.Value());
    BecomeOwned(BuyBtn);
}

void ClothItem::WatchRewardAd() {
    if (Owned()) {
        return;
    }
    // In the editor the reward is given at once, without an advert. On platforms other than
    // Android and iOS nothing is given.
    if (Game::IsEditor()) {
        OnRewardAdRewarded();
        return;
    }
    if (!Game::IsAndroid() && !Game::IsIOS()) {
        Log::Info(UnknownPlatformLine);
        return;
    }
    // The reward may arrive after the room's list was rebuilt or left, so the callback holds a Ref
    // and tests it instead of capturing this.
    const Ref<ClothItem> self(this);
    StartRoutine(GameUtility::ShowRewardVideo([self] {
        if (self) {
            self->OnRewardAdRewarded();
        }
    }));
}

void ClothItem::OnRewardAdRewarded() {
    if (!Game::IsEditor()) {
        GameUtility::Firebase().LogEvent(Room().advertEvent);
    }
    // The advert is counted before AdvertsLeft is read. With a value of 3 and two adverts counted
    // earlier, this one brings the rest to 0 and the cloth becomes owned; one advert earlier the
    // label would read 1.
    Panel().ClothWatchAd(clothData.ID());
    ShowEffect(1);
    const int left = AdvertsLeft();
    if (left <= 0) {
        BecomeOwned(AdvertBtn);
    } else if (valueText[1]) {
        valueText[1]->text = std::to_string(left);
    }
}

void ClothItem::UseCloth() {
    Play(WornClip);
    if (onUsing) {
        onUsing->SetActive(true);
    }
    ShowBtn(WearBtn, false);
    SetIconAlpha(WornAlpha);
    const int number = clothData.Number();
    // The record takes the new number before the panel is told, so a listener that asks Worn()
    // already gets the new answer. Saving comes last, when both have been updated.
    Room().setNowCloth(number);
    Panel().ChangeCloth(number);
    NewPlayerData::SaveData();
}

void ClothItem::ShowEffect(int value) {
    Panel().ShowItemEffect(value, transform());
}

void ClothItem::OnPanelClothChange(int id) {
    // The id is a cloth number, not ClothData::ID. The item just put on keeps its mark, and items
    // not owned keep their buy or advert button. The other owned items are all reset, so none
    // needs to know which cloth was worn before.
    if (!Owned() || clothData.Number() == id) {
        return;
    }
    if (onUsing) {
        onUsing->SetActive(false);
    }
    ShowBtn(WearBtn, true);
    SetIconAlpha(1);
}

bool ClothItem::Owned() const {
    return Room().Owned(clothData);
}

bool ClothItem::Worn() const {
    return clothData.Number() == Room().nowCloth();
}

int ClothItem::AdvertsLeft() const {
    return clothData.Value() - Panel().GetClothWatchAdTimes(clothData.ID());
}

// Reads what is on screen, not the record. The mark is looked at before the buttons, and "none"
// means that neither the mark nor a button shows.
const char* ClothItem::StateName() const {
    if (onUsing && onUsing->activeSelf()) {
        return "worn";
    }
    if (btns[WearBtn] && btns[WearBtn]->gameObject().activeSelf()) {
        return "owned";
    }
    if (btns[AdvertBtn] && btns[AdvertBtn]->gameObject().activeSelf()) {
        return "advert";
    }
    return btns[BuyBtn] && btns[BuyBtn]->gameObject().activeSelf() ? "buy" : "none";
}

const ClothRoom& ClothItem::Room() const {
    return Panel().Room();
}

DressingPanelBase& ClothItem::Panel() const {
    return *dressingPanel;
}

void ClothItem::Play(int clip) {
    if (simpleAudioPlayer) {
        simpleAudioPlayer->PlayClips(clip);
    }
}

void ClothItem::ShowBtn(int index, bool show) {
    if (const auto& button = btns[static_cast<std::size_t>(index)]) {
        button->gameObject().SetActive(show);
    }
}

void ClothItem::SetIconAlpha(float alpha) {
    if (clothIcon) {
        Color c = clothIcon->color;
        c.a = alpha;
        clothIcon->color = c;
    }
}

// Gaining a cloth does not put it on: the wear button takes the place of the button just used, and
// wearing needs another click.
void ClothItem::BecomeOwned(int hiddenBtn) {
    Room().buyCloth(clothData.ID());
    Panel().UpdateText();
    ShowBtn(hiddenBtn, false);
    ShowBtn(WearBtn, true);
}
