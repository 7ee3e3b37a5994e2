/*
 * Fills the sale face of a building, keeps its buy button in step with the player's money, and
 * handles buying and long presses. SetUp stores the row that the other methods read, and they do
 * nothing useful until it has run. Money decides whether the button reacts, while the owned count
 * decides whether the button or the maximum mark is shown. Press state is kept between pointer
 * events, and Update turns a long enough press into hold events.
 */
#include "home/buildmode/BuildingShopItem_Normal.h"

#include "core/data/NewPlayerData.h"
#include "core/data/TableManager.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/input/UISensorClick.h"
#include "framework/input/UISensorUpDown.h"
#include "framework/services/Engine.h"
#include "framework/ui/TweenUtility.h"
#include "home/buildmode/BuildModeEffectIcon.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

using namespace platform;

const StaticReset BuildingShopItem_Normal::eventsReset{"BuildingShopItem_Normal", [] {
                                                           onHoldContent.Clear();
                                                           onReleaseContent.Clear();
                                                       }};

HomeManager* BuildingShopItem_Normal::homeManager() const {
    return Zentrok::Engine::GetService<HomeManager>();
}

void BuildingShopItem_Normal::Awake() {
    moneyConnection = NewPlayerData::OnMoneyChange.Subscribe([this](int money) { OnMoneyChange(money); });
}

void BuildingShopItem_Normal::OnDestroy() {
    // The subscribed lambda holds this item's address, so the connection must not outlive it.
    moneyConnection.Disconnect();
}

void BuildingShopItem_Normal::SetUp(const BuildingData& data) {
    // Only the address is kept, so the row has to outlive its use here.
    buildingData = &data;
    const int id = data.ID();
    if (TableManager::HasInstance()) {
        const BuildingStringData& texts = TableManager::GetBuilgingStringsData(id);
        if (info) {
            info->text = texts.Info();
        }
        // The description is kept for Update, which sends it along with the hold event.
        content = texts.Content();
        if (buildingName) {
            buildingName->text = texts.ObjectName();
        }
    }
    RefreshCount();
    if (priceText) {
        priceText->text = std::to_string(data.Price());
    }
    if (buildingIcon) {
        buildingIcon->sprite = Resources::Load<Sprite>(Format(IconPath, id));
    }
    // The event reports only later changes, so the present amount is applied by hand.
    OnMoneyChange(NewPlayerData::Money());
    CheckCanBuy();
    if (buyBtn) {
        Zentrok::UISensorUpDown::Setup(
            *buyBtn, [](Zentrok::UISensorUpDown& s) { Zentrok::TweenUtility::ButtonDown(s.Entity()->transform()); },
            [](Zentrok::UISensorUpDown& s) { Zentrok::TweenUtility::ButtonUp(s.Entity()->transform()); }, id);
        Zentrok::UISensorClick::Setup(
            *buyBtn, [this](Zentrok::UISensorClick&) { BuyBuilding(); }, id);
    }
    BuildModeEffectIcon::ShowBuildingEffect(id, effectIcon.Get(), signed_.Get(), num.Get());
}

void BuildingShopItem_Normal::RefreshCount() {
    if (amountText && buildingData != nullptr) {
        amountText->text =
            Format(CountFormat, NewPlayerData::GetBuildingCount(buildingData->ID()), buildingData->MaxAmount());
    }
}

void BuildingShopItem_Normal::OnMoneyChange(int money) {
    if (buildingData == nullptr) {
        return;
    }
    // Having exactly the price is enough: at a price of 300, money of 300 enables the button and
    // 299 does not.
    buyEnabled = money >= buildingData->Price();
    // Picture 0 is the enabled button and picture 1 the disabled one, so both must be there.
    if (buyBtnSprite && buyBtnSprites.size() >= 2) {
        buyBtnSprite->sprite = buyBtnSprites[buyEnabled ? 0 : 1];
    }
    if (buyBtn) {
        // Without the raycast target the button gets no taps while the money is short.
        buyBtn->raycastTarget = buyEnabled;
    }
}

void BuildingShopItem_Normal::CheckCanBuy() {
    if (buildingData == nullptr) {
        return;
    }
    // At or above: an over-full count (an older save, a lowered maximum) must not buy without end.
    const bool atMax = NewPlayerData::GetBuildingCount(buildingData->ID()) >= buildingData->MaxAmount();
    if (canBuyGroup) {
        canBuyGroup->SetActive(!atMax);
    }
    if (upToMax) {
        upToMax->SetActive(atMax);
    }
}

void BuildingShopItem_Normal::BuyBuilding() {
    if (buildingData == nullptr) {
        return;
    }
    // The maximum is checked before any money is spent, so a tap on a full building costs nothing
    // and only refreshes the faces.
    if (NewPlayerData::GetBuildingCount(buildingData->ID()) >= buildingData->MaxAmount()) {
        CheckCanBuy();
        return;
    }
    // Paying comes before the purchase is recorded; if it fails, the count stays as it was.
    if (!NewPlayerData::SpendMoney(buildingData->Price())) {
        Log::Warning(ShortLine);
        return;
    }
    if (simpleAudioPlayer && !simpleAudioPlayer->clips.empty()) {
        simpleAudioPlayer->PlayClips(BuyClip);
    }
    NewPlayerData::BuyBuilding(buildingData->ID());
    // The new count can be shown only after BuyBuilding has recorded it.
    RefreshCount();
    HomeManager* hub = homeManager();
    // The effect hangs under the hub's UI transform instead of this item, and is then moved onto
    // the button.
    if (purchaseEffect && buyBtn && hub != nullptr && hub->uiTrans != nullptr) {
        if (GameObject* effect = Instantiate(purchaseEffect, &*hub->uiTrans)) {
            effect->transform().SetPosition(buyBtn->transform().position());
        }
    }
    // This purchase may have reached the maximum: with 2 of 3 owned, buying the third swaps the
    // button for the mark.
    CheckCanBuy();
}

void BuildingShopItem_Normal::OnPointerDown(PointerEventData&) {
    isPress = true;
    startPressTime = static_cast<float>(Time::time);
}

void BuildingShopItem_Normal::OnPointerUp(PointerEventData&) {
    isPress = false;
    // Raised after short taps too, so listeners must cope with a release that had no hold before
    // it.
    onReleaseContent.Raise();
}

void BuildingShopItem_Normal::Update() {
    // A press begun at 10.0 s raises nothing until 10.5 s, then raises every frame until the
    // release, with the item's current position.
    if (!isPress || Time::time - startPressTime < showContentTime) {
        return;
    }
    onHoldContent.Raise(transform().position(), content);
}
