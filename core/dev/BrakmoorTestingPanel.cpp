/*
 * Connects the developers' panel to the progress record and the application settings. Awake fills
 * both texts and subscribes to the record's events; the control handlers pass their action on and
 * do not touch the texts themselves.
 */
#include "core/dev/BrakmoorTestingPanel.h"

#include "core/data/NewPlayerData.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "framework/input/UISensorClick.h"
#include "platform/device/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

using namespace platform;

void BrakmoorTestingPanel::Awake() {
    // The events report only later changes, so the current values are shown first.
    ShowLevel(NewPlayerData::Level());
    ShowMoney(NewPlayerData::Money());
    // The handlers capture `this`, so the connections are kept as members and end with the panel.
    moneyChange = NewPlayerData::OnMoneyChange.Subscribe([this](int money) { ShowMoney(money); });
    levelChange = NewPlayerData::OnLevelChange.Subscribe([this](int level) { ShowLevel(level); });
    if (back) {
        Zentrok::UISensorClick::Setup(
            *back, [this](Zentrok::UISensorClick& s) { OnClick_Close(s); }, 0);
    }
}

void BrakmoorTestingPanel::ShowMoney(int money) {
    if (moneyText) {
        moneyText->text = std::to_string(money);
    }
}

void BrakmoorTestingPanel::ShowLevel(int level) {
    if (levelText) {
        levelText->text = std::to_string(level);
    }
}

void BrakmoorTestingPanel::OnMoneySliderChange(float value) {
    // The cast drops the fraction: a slider value of 3.9 is passed on as 3.
    NewPlayerData::ChangeMoney(static_cast<int>(value));
}

void BrakmoorTestingPanel::OnLevelSliderChange(float value) {
    NewPlayerData::ChangeLevel(static_cast<int>(value));
}

void BrakmoorTestingPanel::OnClick_EnterStory() {
    GameUtility::SwitchSceneWithFade(GameConst::Scene_Story);
}

void BrakmoorTestingPanel::OnClick_MakeMoney() {
    NewPlayerData::MakeMoney(MadeMoney);
}

void BrakmoorTestingPanel::OnClick_30FPS() {
    Application::SetTargetFrameRate(30);
}

void BrakmoorTestingPanel::OnClick_60FPS() {
    Application::SetTargetFrameRate(60);
}

void BrakmoorTestingPanel::OnClick_Close(Zentrok::UISensorClick&) {
    // This hides the object without destroying it, so the subscriptions stay in place for when it
    // is shown again.
    gameObject().SetActive(false);
}
