/*
 * The target string decides in the constructor which game events are heard, and each event leads
 * to one of three endings. CountUp adds one towards the goal, Happened finishes on the first
 * event, and RecountGrass compares the grass still placed with an upper limit.
 */
#include "home/tasks/SpecialQuestListener.h"

#include "core/data/NewPlayerData.h"
#include "core/data/QuestTypes.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/buildmode/BuildingShopUI.h"
#include "home/ui/CallBelieverUI.h"
#include "home/ui/GodsCallUI.h"
#include "home/ui/TargetUI.h"
#include "platform/core/Log.h"

namespace {
constexpr int BoughtBuilding = 303;
} // namespace

SpecialQuestListener::SpecialQuestListener(const std::string& questTarget, int goal)
    : TaskListener(QuestTypes::Special + questTarget, goal), target(questTarget) {
    if (target == QuestTypes::OpenMode) {
        Listen(BuildModeManager::OnOpen.Subscribe([this] { CountUp(); }));
    } else if (target == QuestTypes::OpenShop) {
        Listen(BuildingShopUI::OnOpen.Subscribe([this] { CountUp(); }));
    } else if (target == QuestTypes::Buy303) {
        Listen(NewPlayerData::OnBuyBuilding.Subscribe([this](int id) {
            if (id == BoughtBuilding) {
                CountUp();
            }
        }));
    } else if (target == QuestTypes::UsePimo) {
        Listen(CallBelieverUI::OnReward.Subscribe([this] { Happened(); }));
    } else if (target == QuestTypes::TapGod) {
        Listen(GodsCallUI::OnOpen.Subscribe([this] { Happened(); }));
    } else if (target == QuestTypes::Open) {
        Listen(TargetUI::OnOpen.Subscribe([this] { Happened(); }));
    } else if (target == QuestTypes::DestroyGrass) {
        Listen(NewPlayerData::OnBuildBuilding.Subscribe([this](int id) {
            if (id == NewPlayerData::GrassID) {
                RecountGrass();
            }
        }));
        Listen(NewPlayerData::OnDestoryBuilding.Subscribe([this](int id) {
            if (id == NewPlayerData::GrassID) {
                RecountGrass();
            }
        }));
        Listen(NewPlayerData::OnClearAllBuilding.Subscribe([this] { RecountGrass(); }));
    } else {
        // Nothing is subscribed for an unknown target, so no game event moves this quest.
        platform::Log::Warning(UnknownTargetWarning + target);
    }
}

void SpecialQuestListener::CheckProgress() {
    // The ground may already be clear enough when the page is built, with no event to come.
    if (target == QuestTypes::DestroyGrass) {
        RecountGrass();
    }
}

void SpecialQuestListener::CountUp() {
    CountTo(value + 1);
}

void SpecialQuestListener::Happened() {
    // The value is set before completing because DoneQuest saves the page; a goal of 5 still ends
    // with value 1.
    SetValue(1);
    DoneQuest();
}

void SpecialQuestListener::RecountGrass() {
    SetValue(NewPlayerData::GetBuildingOnSceneCount(NewPlayerData::GrassID));
    // The goal is a ceiling here, so CountTo, which completes at or above it, does not fit. With a
    // goal of 3, four patches keep the quest open and three finish it.
    if (value <= targetValue) {
        DoneQuest();
    }
}
