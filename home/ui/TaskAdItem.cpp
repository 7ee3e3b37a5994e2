/*
 * Runs the advert bar from press to reward: a click starts the rewarded video as a routine of this
 * component, and its reward callback finishes the quest held in the listener. SetData has to
 * supply that listener before a reward arrives. The bar does not hide itself here; whoever listens
 * for the finished quest does that.
 */
#include "home/ui/TaskAdItem.h"

#include "core/data/StringTable.h"
#include "core/shell/Game.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "core/shell/IFirebase.h"
#include "framework/input/UISensorClick.h"
#include "framework/input/UISensorUpDown.h"
#include "framework/ui/TweenUtility.h"
#include "home/tasks/TaskListener.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

void TaskAdItem::Awake() {
    if (description) {
        description->text = StringTable::GetString(DescriptionText);
    }
    if (adBtn) {
        Zentrok::UISensorClick::Setup(
            *adBtn, [this](Zentrok::UISensorClick&) { WatchRewardAd(); }, 0);
        Zentrok::UISensorUpDown::Setup(
            *adBtn, [](Zentrok::UISensorUpDown& s) { Zentrok::TweenUtility::ButtonDown(s.Entity()->transform()); },
            [](Zentrok::UISensorUpDown& s) { Zentrok::TweenUtility::ButtonUp(s.Entity()->transform()); }, 0);
    }
}

void TaskAdItem::Show(bool isShow) {
    gameObject().SetActive(isShow);
}

void TaskAdItem::WatchRewardAd() {
    // The callback can outlive the bar, so it holds a Ref and checks it instead of capturing this.
    const Ref<TaskAdItem> self(this);
    StartRoutine(GameUtility::ShowRewardVideo([self] {
        if (self) {
            self->OnRewardAdRewarded();
        }
    }));
}

void TaskAdItem::OnRewardAdRewarded() {
    // The event is logged before the listener check, so a reward without a quest is still counted;
    // editor runs log nothing.
    if (!Game::IsEditor()) {
        GameUtility::Firebase().LogEvent(GameConst::EventName_QuestAD);
    }
    if (!listener) {
        Log::Warning("quest advert bar has no quest: the reward is not given");
        return;
    }
    listener->DoneQuest();
}
