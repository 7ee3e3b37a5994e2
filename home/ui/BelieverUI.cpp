/*
 * Runs the believer book, from unlocking kinds to opening the page. SetUp connects the spawner and
 * the player record, then hands each entry its table row. A generated believer reaches
 * OnGenBeliever, which updates the record, and the record's own events lead to the hint and to
 * clearing the button's mark. Show blocks input and EndOfAni releases it, so each opening must end
 * in that call.
 */
#include "home/ui/BelieverUI.h"

#include "core/data/ChatUIData.h"
#include "core/data/HintQueue.h"
#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/data/TableManager.h"
#include "core/shell/GameUtility.h"
#include "framework/input/UISensorClick.h"
#include "framework/ui/UISoundEffect.h"
#include "framework/ui/UIUtility.h"
#include "home/temple/BelieverManager.h"
#include "home/temple/BelieverSpawner.h"
#include "home/temple/HomeManager.h"
#include "home/ui/BelieverDetailUI.h"
#include "home/ui/BelieverUIItem.h"
#include "home/ui/BelieverUIItemGroup.h"
#include "home/ui/BookDump.h"
#include "home/ui/HomeUIManager.h"
#include "home/ui/PanelGroup.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

using namespace platform;

void BelieverUI::Awake() {
    // The opening clip reaches EndOfAni through this event name; without the registration input
    // would stay blocked after the book opens.
    AnimationEvents::Register(*this, EndOfAniEvent, [this] { EndOfAni(); });
}

void BelieverUI::SetUp(HomeManager& hub) {
    homeManager = &hub;
    if (backBtn) {
        Zentrok::UIUtility::SetBtnScaleAni(*backBtn);
        Zentrok::UISensorClick::Setup(
            *backBtn, [this](Zentrok::UISensorClick&) { Close(); }, 0);
    }
    // Before the entries' own listeners: an entry hears a kind only once it is unlocked and new.
    if (const Ref<::BelieverManager> manager = hub.believerManager; manager != nullptr && manager->spawner) {
        // This relies on subscribers being called in the order they subscribed: an entry redraws
        // from the opened list, which this handler fills.
        genBeliever = manager->spawner->OnGenBeliever.Subscribe([this](const std::string& key) { OnGenBeliever(key); });
    }
    addNewBeliever = NewPlayerData::OnAddNewBeliever.Subscribe([this] { ShowNewMessage(); });
    newBelieverCount =
        NewPlayerData::OnNewBelieverCountChange.Subscribe([this](int n) { OnNewBelieverCountChange(n); });
    // Kinds still new from an earlier visit raise no event now, so the mark is set from the stored
    // count.
    if (NewPlayerData::GetNewBelieverCount() != 0 && hub.homeUIManager != nullptr) {
        hub.homeUIManager->SetMainBtnNewMark(BookButton, true);
    }
    // The icons and the shared book pointer must be in place before the loop, because each entry
    // draws itself through GetBelieverIcon during its set-up.
    believerIcons = Resources::LoadAll<Sprite>(IconFolder);
    BelieverUIItem::believerUI = this;
    const std::vector<BelieverIllusData>& rows = TableManager::BelieverIllus();
    for (int i = 0; i < Entries; ++i) {
        // Entry 7 lands in row 2, column 1, both counted from zero.
        const std::size_t row = static_cast<std::size_t>(i / EntriesPerRow);
        const std::size_t column = static_cast<std::size_t>(i % EntriesPerRow);
        // A slot missing from the scene is skipped together with its table row, so the later
        // entries keep their own rows.
        if (row >= believerItemGroup.size() || !believerItemGroup[row] ||
            column >= believerItemGroup[row]->believerItems.size()) {
            continue;
        }
        BelieverUIItem* item = believerItemGroup[row]->believerItems[column].Get();
        if (item == nullptr) {
            continue;
        }
        // A short table leaves the entries past its end empty rather than failing the whole book.
        if (static_cast<std::size_t>(i) < rows.size()) {
            item->SetUp(rows[static_cast<std::size_t>(i)]);
        } else {
            item->gameObject().SetActive(false);
        }
    }
    BookDump::Add(*this);
}

void BelieverUI::OnDestroy() {
    Log::Info(DestroyedLine);
    // The record's events are static and can outlive this page, so their handlers must not stay
    // connected to a destroyed book.
    addNewBeliever.Disconnect();
    newBelieverCount.Disconnect();
    BookDump::Remove(*this);
}

void BelieverUI::Show() {
    if (homeManager && homeManager->homeUIManager != nullptr) {
        homeManager->homeUIManager->SetMoneyGroupTop(true);
    }
    GameUtility::SetBlockRaycast(true);
    for (std::size_t i = 0; i < believerItemGroup.size(); ++i) {
        if (BelieverUIItemGroup* group = believerItemGroup[i].Get()) {
            // Row 2 gets 0.1 × 2 + 0.6 = 0.8 s, and its second entry starts at 0.9 s.
            group->OpenShow(groupShowDelay * static_cast<float>(i) + believerGroupShowDelay);
        }
    }
    PanelGroup::SetShown(canvasGroup.Get(), true);
    if (ani) {
        // Playing from time 0 restarts the clip on each opening, so its end event comes again.
        ani->Play(OpenState, 0, 0);
    } else {
        // With no animator there is no end event, so input is given back at once.
        EndOfAni();
    }
}

void BelieverUI::Close() {
    GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Back);
    if (homeManager && homeManager->homeUIManager != nullptr) {
        homeManager->homeUIManager->SetMoneyGroupTop(false);
    }
    PanelGroup::SetShown(canvasGroup.Get(), false);
}

bool BelieverUI::IsShown() const {
    return PanelGroup::IsShown(canvasGroup.Get());
}

void BelieverUI::EndOfAni() {
    GameUtility::SetBlockRaycast(false);
}

void BelieverUI::OnGenBeliever(const std::string& blvName) {
    std::vector<std::string>& opened = NewPlayerData::OpenedBeliever();
    // Later believers of a known kind stop here, so they are not marked new again.
    if (std::find(opened.begin(), opened.end(), blvName) != opened.end()) {
        return;
    }
    // The kind joins the opened list before it is added as new, so a listener told of the new kind
    // already finds it unlocked.
    opened.push_back(blvName);
    NewPlayerData::AddNewBeliever(blvName);
}

void BelieverUI::ShowNewMessage() {
    ChatUIData hint;
    hint.Message = StringTable::GetString(HintKey);
    hint.BtnID = BookButton;
    HintQueue::AddNewChatUIMessage(hint);
}

void BelieverUI::OnNewBelieverCountChange(int count) {
    // Only zero matters here: with two new kinds, looking at one leaves the mark on.
    if (count == 0 && homeManager && homeManager->homeUIManager != nullptr) {
        homeManager->homeUIManager->SetMainBtnNewMark(BookButton, false);
    }
}

// A single pass returns an exact name match at once and remembers the first locked sprite on the
// way, so the fallback needs no second search.
std::shared_ptr<Sprite> BelieverUI::GetBelieverIcon(const std::string& id) const {
    std::shared_ptr<Sprite> locked;
    for (const auto& sprite : believerIcons) {
        if (sprite && sprite->name == id) {
            return sprite;
        }
        if (sprite && !locked && sprite->name == BelieverUIItem::LockedIcon) {
            locked = sprite;
        }
    }
    // A missing locked sprite is not reported when it was itself asked for; the caller just gets
    // null.
    if (id != BelieverUIItem::LockedIcon) {
        Log::Warning("Believer book: no picture for '" + id + "', showing the locked look");
    }
    return locked;
}

void BelieverUI::ShowDetail(const std::string& key) {
    if (detailUI) {
        detailUI->ShowDetail(key);
    }
}
