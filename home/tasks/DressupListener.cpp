/*
 * Counts the cloth-change events whose id equals the number parsed from the target.
 */
#include "home/tasks/DressupListener.h"

#include "core/data/NewPlayerData.h"
#include "core/data/QuestTypes.h"

#include <algorithm>

DressupListener::DressupListener(const std::string& target, int goal)
    : TaskListener(QuestTypes::Dressup + target, goal) {
    QuestTypes::ParseTarget(target, clothID);
    Listen(NewPlayerData::OnClothChange.Subscribe([this](int id) {
        if (id == clothID) {
            CountTo(value + 1);
        }
    }));
}

void DressupListener::CheckProgress() {
    if (NewPlayerData::HasInstance() && NewPlayerData::NowCatCloth() == clothID) {
        // Taking the maximum lifts 0 to 1 but leaves 3 at 3, so repeated checks add nothing.
        CountTo(std::max(value, 1));
    }
}
