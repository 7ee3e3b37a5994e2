/*
 * Keeps icons for the active effects in effectIcons, keyed by believer name or by PeopleKey and
 * TimeKey. Start draws the current state through SetUp and then subscribes to the spawner, whose
 * events add, update or remove single entries. SetUp and the event handlers end in LayoutIcon,
 * which deals the icons out to the columns again.
 */
#include "home/buildmode/BuildModeEffectIconGroup.h"

#include "core/data/NewPlayerData.h"
#include "framework/services/Engine.h"
#include "home/buildmode/BuildModeEffectIcon.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"

#include <cmath>
#include <sstream>

using namespace platform;

std::string BuildModeEffectIconGroup::SecondsText(float sec) {
    std::ostringstream text;
    // Nine significant digits tell any two floats apart, and the default format drops trailing
    // zeros: 2.5 stays "2.5". The text later serves as a sprite key, so its form matters.
    text.precision(9);
    text << sec;
    return text.str();
}

void BuildModeEffectIconGroup::Start() {
    // A hub that was assigned beforehand is kept; the registry is asked only when there is none.
    if (!homeManager) {
        homeManager = Zentrok::Engine::GetService<HomeManager>();
    }
    // Runs before the spawner is looked at, so the stored believers get their icons even when
    // there is no spawner to follow.
    SetUp();
    BelieverSpawner* spawner =
        homeManager && homeManager->believerManager ? homeManager->believerManager->spawner.Get() : nullptr;
    if (spawner == nullptr) {
        return;
    }
    extraConnection =
        spawner->OnExtraBelieverCountChange.Subscribe([this](int count) { Spawner_OnExtraBelieverCountChange(count); });
    gapConnection = spawner->OnReduceTimeGapChange.Subscribe([this](float sec) { Spawner_OnReduceTimeGapChange(sec); });
    addConnection = spawner->OnAddNewOtherBeliever.Subscribe(
        [this](const std::string& key) { Spawner_OnAddNewOtherBeliever(key); });
    removeConnection = spawner->OnRemoveOtherBeliever.Subscribe(
        [this](const std::string& key) { Spawner_OnRemoveOtherBeliever(key); });
    // At the end of the scene the four spawner events are cut, so that changes during the teardown
    // no longer make or move icons. The connection that is running this handler is left for
    // OnDestroy.
    sceneEndConnection = homeManager->OnHomeSceneDestory.Subscribe([this] {
        extraConnection.Disconnect();
        gapConnection.Disconnect();
        addConnection.Disconnect();
        removeConnection.Disconnect();
    });
}

// The handlers capture this, so none of them may stay connected beyond the component.
void BuildModeEffectIconGroup::OnDestroy() {
    extraConnection.Disconnect();
    gapConnection.Disconnect();
    addConnection.Disconnect();
    removeConnection.Disconnect();
    sceneEndConnection.Disconnect();
}

void BuildModeEffectIconGroup::SetUp() {
    if (NewPlayerData::HasInstance()) {
        for (const std::string& key : NewPlayerData::OtherBelievers()) {
            GenBelieverIcon(key);
        }
    }
    const BelieverSpawner* spawner =
        homeManager && homeManager->believerManager ? homeManager->believerManager->spawner.Get() : nullptr;
    if (spawner != nullptr) {
        if (spawner->ExtraBelieverCount() != 0) {
            GenExtraBelieverCountIcon(std::to_string(spawner->ExtraBelieverCount()));
        }
        if (spawner->ReduceTimeGap() != 0) {
            GenReduceTimeGapIcon(SecondsText(spawner->ReduceTimeGap()));
        }
    }
    LayoutIcon();
}

// Gives null, and leaves the map alone, when there is no template or the made object carries no
// BuildModeEffectIcon.
BuildModeEffectIcon* BuildModeEffectIconGroup::MakeIcon(const std::string& key, int type, const std::string& value) {
    GameObject* made = iconTemplate ? Instantiate(iconTemplate, &transform()) : nullptr;
    BuildModeEffectIcon* icon = made != nullptr ? made->GetComponent<BuildModeEffectIcon>() : nullptr;
    if (icon == nullptr) {
        return nullptr;
    }
    made->name = key;
    effectIcons.insert_or_assign(key, icon);
    icon->SetUp(type, value);
    return icon;
}

void BuildModeEffectIconGroup::GenBelieverIcon(const std::string& believerName) {
    // The same believer can come from the saved list and from an event; the second time changes
    // nothing.
    if (!effectIcons.contains(believerName)) {
        MakeIcon(believerName, BuildModeEffectIcon::BelieverKind, believerName);
    }
}

void BuildModeEffectIconGroup::GenExtraBelieverCountIcon(const std::string& value) {
    MakeIcon(PeopleKey, BuildModeEffectIcon::MoreBelievers, value);
}

void BuildModeEffectIconGroup::GenReduceTimeGapIcon(const std::string& value) {
    MakeIcon(TimeKey, BuildModeEffectIcon::ShorterGap, value);
}

void BuildModeEffectIconGroup::LayoutIcon() {
    int index = 0;
    for (const auto& [key, icon] : effectIcons.entries()) {
        // Icons already gone take no place, so they leave no gap in the first column.
        if (!icon) {
            continue;
        }
        // Indexes 0 to 5 go to the first column, 6 and up to the second.
        const std::size_t column = index < FirstColumnSize ? 0 : 1;
        ++index;
        if (column >= verticalGroup.size() || !verticalGroup[column]) {
            continue;
        }
        Transform& t = icon->transform();
        t.SetParent(verticalGroup[column].Get(), false);
        // Moving each icon to the end in map order leaves the siblings of a column in that order,
        // whatever it was before.
        t.SetAsLastSibling();
        t.localScale = {1, 1, 1};
        t.localPosition.z = 0;
    }
}

void BuildModeEffectIconGroup::Remove(const std::string& key) {
    if (Ref<BuildModeEffectIcon>* icon = effectIcons.find(key)) {
        // The entry goes even when its icon has already been destroyed; otherwise Follow would
        // still find the key and never make a new icon.
        if (*icon) {
            Object::Destroy(&(*icon)->gameObject());
        }
        effectIcons.erase(key);
    }
}

void BuildModeEffectIconGroup::Follow(const std::string& key, int type, bool isZero, const std::string& value) {
    // For a count going 0, 3, 5, 0: the 3 makes the icon, the 5 sets it up again and the last 0
    // removes it. A 0 without an icon does nothing.
    if (Ref<BuildModeEffectIcon>* icon = effectIcons.find(key)) {
        if (isZero) {
            Remove(key);
        } else if (*icon) {
            (*icon)->SetUp(type, value);
        }
    } else if (!isZero) {
        MakeIcon(key, type, value);
    }
    // Needed after a removal as well: when one of the first six goes, the seventh moves up into
    // the first column.
    LayoutIcon();
}

void BuildModeEffectIconGroup::Spawner_OnExtraBelieverCountChange(int extraCount) {
    Follow(PeopleKey, BuildModeEffectIcon::MoreBelievers, extraCount == 0, std::to_string(extraCount));
}

void BuildModeEffectIconGroup::Spawner_OnReduceTimeGapChange(float sec) {
    Follow(TimeKey, BuildModeEffectIcon::ShorterGap, sec == 0, SecondsText(sec));
}

void BuildModeEffectIconGroup::Spawner_OnAddNewOtherBeliever(const std::string& believerName) {
    GenBelieverIcon(believerName);
    LayoutIcon();
}

void BuildModeEffectIconGroup::Spawner_OnRemoveOtherBeliever(const std::string& believerName) {
    if (effectIcons.contains(believerName)) {
        Remove(believerName);
    } else {
        Log::Warning(MissingLine);
    }
    LayoutIcon();
}
