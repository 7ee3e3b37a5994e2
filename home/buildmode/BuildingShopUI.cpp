/*
 * Runs the building shop: its opening and closing, its list of rows, the description bubble, and
 * the "new" mark on the main button. SetUp connects it to the events of the items and of the
 * player data. Show starts the opening animation, whose event calls OpenCells to reveal the list
 * and send the rows in. Close hides everything at once without waiting for an animation event.
 */
#include "home/buildmode/BuildingShopUI.h"

#include "core/data/NewPlayerData.h"
#include "core/data/TableManager.h"
#include "core/shell/GameUtility.h"
#include "framework/input/UISensorClick.h"
#include "framework/ui/UISoundEffect.h"
#include "framework/ui/UIUtility.h"
#include "home/buildmode/BuildingContent.h"
#include "home/buildmode/BuildingShopItem.h"
#include "home/buildmode/BuildingShopItemGroup.h"
#include "home/buildmode/BuildingShopItem_Normal.h"
#include "home/buildmode/BuildingShopUIDump.h"
#include "home/temple/HomeManager.h"
#include "home/ui/HomeUIManager.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/core/Statics.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/ScrollRect.h"

#include <string>

using namespace platform;

const StaticReset BuildingShopUI::eventsReset("BuildingShopUI events", [] { onOpen.Clear(); });

void BuildingShopUI::Awake() {
    AnimationEvents::Register(*this, OpenCellsEvent, [this] { OpenCells(); });
    AnimationEvents::Register(*this, CloseCellsEvent, [this] { CloseCells(); });
}

void BuildingShopUI::SetUp(HomeManager& hub) {
    // The hub is taken on every call, but the rest runs once, or the event handlers would be
    // subscribed twice.
    homeManager = &hub;
    if (isInit) {
        return;
    }
    isInit = true;
    if (contentCanvasGroup) {
        // The list stays invisible until OpenCells shows it.
        contentCanvasGroup->alpha = 0;
    }
    if (backBtn) {
        Zentrok::UIUtility::SetBtnScaleAni(*backBtn);
        Zentrok::UISensorClick::Setup(
            *backBtn, [this](Zentrok::UISensorClick&) { Close(); }, 0);
    }
    holdConnection = BuildingShopItem_Normal::OnHoldContent.Subscribe(
        [this](Vector3 pos, const std::string& text) { ShowBuildingContent(pos, text); });
    releaseConnection = BuildingShopItem_Normal::OnReleaseContent.Subscribe([this] { CloseBuildingContent(); });
    uncoverConnection = BuildingShopItem::OnUncovered.Subscribe([this](BuildingShopItem& item) { PuffSmoke(item); });
    newMarkConnection =
        NewPlayerData::OnNewBuildingIDsCountChange.Subscribe([this](int count) { OnNewBuildingIDsCountChange(count); });
    // The event tells only of later changes, so buildings that are already new need the mark set
    // here.
    if (NewPlayerData::GetNewBuildingIDsCount() > 0 && hub.homeUIManager != nullptr) {
        hub.homeUIManager->SetMainBtnNewMark(MainButton, true);
    }
    sortByProgressBuildingData = TableManager::GetSortByProgressBuildingDatas();
    if (list) {
        const int slots = static_cast<int>(sortByProgressBuildingData.size());
        // Rounds up so that a part-filled last row still counts: 7 buildings give (7 + 2) / 3 = 3
        // rows, and 6 give 8 / 3 = 2.
        list->totalCount = (slots + BuildingShopItemGroup::SlotsPerRow - 1) / BuildingShopItemGroup::SlotsPerRow;
        // The rows and the total must be in place before the cells are filled.
        list->RefillCells();
    }
    BuildingShopUIDump::Add(*this);
}

void BuildingShopUI::OnDestroy() {
    newMarkConnection.Disconnect();
    BuildingShopUIDump::Remove();
}

void BuildingShopUI::OnNewBuildingIDsCountChange(int count) {
    // Only a count of 0 matters here; while new buildings remain the mark stays as it is.
    if (count == 0 && homeManager && homeManager->homeUIManager != nullptr) {
        homeManager->homeUIManager->SetMainBtnNewMark(MainButton, false);
    }
}

void BuildingShopUI::SetShown(CanvasGroup& group, bool shown) {
    group.alpha = shown ? 1.0f : 0.0f;
    // Alpha alone would leave an invisible group still taking input, so all three values change
    // together.
    group.interactable = shown;
    group.blocksRaycasts = shown;
}

void BuildingShopUI::Show() {
    onOpen.Raise();
    if (ani) {
        ani->Play(OpenState, 0, 0);
    }
    if (canvasGroup) {
        SetShown(*canvasGroup, true);
    }
    if (homeManager && homeManager->homeUIManager != nullptr) {
        homeManager->homeUIManager->SetMoneyGroupTop(true);
    }
}

void BuildingShopUI::Close() {
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Back);
    if (canvasGroup) {
        SetShown(*canvasGroup, false);
    }
    if (homeManager && homeManager->homeUIManager != nullptr) {
        homeManager->homeUIManager->SetMoneyGroupTop(false);
    }
    // Hiding the cells here lets the next opening start without them until its animation event
    // arrives.
    CloseCells();
}

void BuildingShopUI::OpenCells() {
    if (contentCanvasGroup) {
        SetShown(*contentCanvasGroup, true);
    }
    ShowEnterAni();
}

void BuildingShopUI::CloseCells() {
    if (contentCanvasGroup) {
        SetShown(*contentCanvasGroup, false);
    }
}

void BuildingShopUI::ShowEnterAni() {
    if (scroll) {
        // The list goes back to the top first, as the rows that enter are the first ones.
        scroll->SetVerticalNormalizedPosition(1);
    }
    if (content) {
        // All entering rows are hidden before the routine starts; otherwise later rows would stand
        // in place until their turn and then jump.
        for (int row = 0; row < EnteringRows; ++row) {
            // Rows are found by name, so the cell of row 0 must be called "0", the next "1", and
            // so on.
            if (Transform* found = content->Find(std::to_string(row))) {
                if (auto* group = found->gameObject().GetComponent<BuildingShopItemGroup>()) {
                    group->SetAniStartPos();
                }
            }
        }
    }
    StartRoutine(ShowOpenAni());
}

Routine BuildingShopUI::ShowOpenAni() {
    for (int row = 0; row < EnteringRows; ++row) {
        Transform* found = content ? content->Find(std::to_string(row)) : nullptr;
        // A row that isn't there is skipped but still takes its pause, so a short list doesn't
        // change the timing of the others.
        if (auto* group = found != nullptr ? found->gameObject().GetComponent<BuildingShopItemGroup>() : nullptr) {
            // The row's routine runs on the row itself and isn't awaited, so the next row can
            // start while this one is still entering.
            group->StartRoutine(group->ShowEnterAni());
        }
        co_await Seconds(RowGap);
    }
}

void BuildingShopUI::PuffSmoke(const BuildingShopItem& item) {
    if (!item.newItemSmoke) {
        return;
    }
    // The smoke is a child of the shop, not of the item, so switching the item's faces doesn't
    // touch it; it is destroyed after 0.42 s.
    if (GameObject* smoke = Instantiate(item.newItemSmoke, &transform())) {
        smoke->transform().SetPosition(item.transform().position());
        Object::Destroy(smoke, BuildingShopItem::SmokeLife);
    }
}

// Called every frame of a hold, so the bubble follows the item if it moves.
void BuildingShopUI::ShowBuildingContent(Vector3 pos, const std::string& text) {
    if (buildingContent) {
        buildingContent->ShowBuildingContent(pos, text);
    }
}

void BuildingShopUI::CloseBuildingContent() {
    if (buildingContent) {
        buildingContent->Close();
    }
}
