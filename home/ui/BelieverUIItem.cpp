/*
 * Draws one book entry and keeps it in step with the player record. UpdateInfo derives the look
 * from the opened and new lists, at set-up and again when a believer of this kind is generated. A
 * tap clears the new mark and opens the card through the book pointer all entries share. Without a
 * table row the key is empty, and both drawing and entrance do nothing.
 */
#include "home/ui/BelieverUIItem.h"

#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "framework/input/UISensorClick.h"
#include "framework/services/Engine.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/HomeManager.h"
#include "home/ui/BelieverUI.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

using namespace platform;

namespace {
// Key() returns a reference, so the case without a row needs a string that outlives the call.
const std::string NoKey;
}

void BelieverUIItem::SetUp(const BelieverIllusData& data) {
    if (believerIcon) {
        Zentrok::UISensorClick::Setup(
            *believerIcon, [this](Zentrok::UISensorClick& s) { OnClick(s); }, 0);
    }
    // Book entries are made by the book: they look the hub up in the service registry.
    const HomeManager* hub = Zentrok::Engine::GetService<HomeManager>();
    if (hub != nullptr && hub->believerManager != nullptr && hub->believerManager->spawner) {
        genBeliever = hub->believerManager->spawner->OnGenBeliever.Subscribe(
            [this](const std::string& key) { OnGenBeliever(key); });
    }
    // The row must be stored first, because UpdateInfo returns early without one.
    believerIllusData = data;
    UpdateInfo();
}

const std::string& BelieverUIItem::Key() const {
    return believerIllusData ? believerIllusData->ID() : NoKey;
}

bool BelieverUIItem::IsUnlocked() const {
    const std::vector<std::string>& opened = NewPlayerData::OpenedBeliever();
    return believerIllusData && std::find(opened.begin(), opened.end(), Key()) != opened.end();
}

void BelieverUIItem::UpdateInfo() {
    if (!believerIllusData) {
        return;
    }
    const bool unlocked = IsUnlocked();
    const BelieverUI* book = believerUI.Get();
    if (believerIcon) {
        if (book != nullptr) {
            believerIcon->sprite = book->GetBelieverIcon(unlocked ? Key() : LockedIcon);
            believerIcon->material = unlocked ? book->openMat : book->closeMat;
        }
        // A locked entry receives no taps this way, which is why OnClick does not check for it.
        believerIcon->raycastTarget = unlocked;
    }
    if (believerName) {
        believerName->text = unlocked ? believerIllusData->CharName() : StringTable::GetString(LockedNameKey);
    }
    if (newObj) {
        newObj->SetActive(NewPlayerData::IsContainsNewBeliever(Key()));
    }
}

void BelieverUIItem::OnGenBeliever(const std::string& blvName) {
    // The spawner announces kinds of every entry, so others are filtered out here.
    if (believerIllusData && blvName == Key()) {
        UpdateInfo();
    }
}

void BelieverUIItem::OnClick(Zentrok::UISensorClick&) {
    UnNew();
    if (believerUI) {
        believerUI->ShowDetail(Key());
    }
}

void BelieverUIItem::UnNew() {
    // A repeated tap on a kind already seen leaves the record untouched.
    if (!believerIllusData || !NewPlayerData::IsContainsNewBeliever(Key())) {
        return;
    }
    NewPlayerData::RemoveNewBeliever(Key());
    if (newObj) {
        newObj->SetActive(false);
    }
}

void BelieverUIItem::OpenShow(float delay) {
    // An entry past the end of the table stays hidden.
    if (!myRect || !believerIllusData) {
        return;
    }
    RectTransform& rect = *myRect;
    // The resting height is read once, before the first entrance moves the rect. Reading it on a
    // reopening could catch the entry mid-drop and make, say, 150 its new rest.
    if (!restKnown) {
        restY = rect.anchoredPosition().y;
        restKnown = true;
    }
    // A reopening mid-entrance starts again from the entry's resting place.
    Tweens::Kill(&rect, false);
    // A killed squash can leave the height scale anywhere between 0.8 and 1, so it is reset.
    rect.localScale = {rect.localScale.x, 1, rect.localScale.z};
    // Hidden until OnStart, so the entry is not seen waiting at its start height during the delay.
    gameObject().SetActive(false);
    rect.SetAnchoredPosition({rect.anchoredPosition().x, EnterFromY});
    // Naming the rect as target on both tweens is what lets the Kill above find them on a
    // reopening.
    WidgetTweens::AnchorPosY(rect, restY, EnterSeconds)
        .SetDelay(delay)
        .SetTarget(&rect)
        .OnStart([self = Ref<BelieverUIItem>(this)] {
            // The entry may be gone by the time the delay has passed.
            if (self) {
                self->gameObject().SetActive(true);
            }
        });
    // Two yoyo loops take the scale from 1 to 0.8 and back in 0.2 s, ending 0.1 s after the drop.
    Tweens::ScaleY(rect, SquashY, EnterSeconds).SetDelay(delay).SetTarget(&rect).SetLoops(2, LoopType::Yoyo);
}
