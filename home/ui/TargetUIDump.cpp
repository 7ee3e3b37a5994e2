/*
 * Turns the state of the target screen into the JSON of one state dump section, taking the screen
 * by const reference. Add registers Capture together with the screen; a capture then reads the
 * screen's own fields, builds one object for each shown row through Row and collects the lines of
 * the to-do list. Remove drops the section by the same name that Add used.
 */
#include "home/ui/TargetUIDump.h"

#include "home/tasks/TaskManager.h"
#include "home/ui/TargetTodoListUI.h"
#include "home/ui/TargetTodoList_TaskItem.h"
#include "home/ui/TargetUI.h"
#include "home/ui/TaskAdItem.h"
#include "home/ui/TaskItem.h"
#include "platform/anim/Animator.h"
#include "platform/host/StateDump.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

using platform::StateDump;
using Json = StateDump::Json;

namespace {
// Parts of a row that are not set give an empty string or false, so these keys are present in
// every row object.
Json Row(const TaskItem& item) {
    Json json = {{"shown", item.IsShown()},
                 {"state", item.ani ? item.ani->GetCurrentAnimatorStateInfo(0).name : std::string()},
                 {"progress", item.progressTxt ? item.progressTxt->text : std::string()},
                 {"info", item.infoTxt ? item.infoTxt->text : std::string()},
                 {"award", item.awardTxt ? item.awardTxt->text : std::string()},
                 {"claimButton", item.ClaimButtonShown()},
                 {"received", item.ReceivedShown()},
                 {"adBar", item.taskAdItem && item.taskAdItem->gameObject().activeSelf()},
                 {"flyingCoins", item.FlyingCoinCount()}};
    // A row that was never given a quest has neither key, so a reader has to treat "type" and
    // "target" as optional.
    if (item.questData) {
        json["type"] = item.questData->Type();
        json["target"] = item.questData->Target();
    }
    return json;
}

Json Capture(const TargetUI& target) {
    Json rows = Json::array();
    for (const auto& item : target.taskItemList) {
        // Hidden rows are left out, so an index in "rows" is a position among the shown rows and
        // not an index into taskItemList.
        if (item && item->IsShown()) {
            rows.push_back(Row(*item));
        }
    }
    Json todo = Json::object();
    if (const TargetTodoListUI* todoListUI = target.todoListUI.Get()) {
        Json lines = Json::array();
        for (const auto& line : todoListUI->todoListTaskItems) {
            if (line && line->gameObject().activeSelf() && line->taskText) {
                lines.push_back(line->taskText->text);
            }
        }
        todo = {{"shown", todoListUI->IsShown()}, {"lines", std::move(lines)}};
    }
    // "page" is asked from the task manager while "chapter" and "section" are the screen's own, so
    // the two are read independently. With no task manager "page" is empty and "owed" is 0.
    return {{"open", target.IsShown()},
            {"idle", target.isOpen},
            {"chapter", target.chapter},
            {"section", target.section},
            {"page", TaskManager::HasInstance() ? TaskManager::Instance().NowQuestGroupKey() : std::string()},
            {"allQuestDone", target.isAllQuestDone},
            {"storyButton", target.StoryButtonShown()},
            {"blocking", target.Blocking()},
            {"owed", target.taskManager != nullptr ? target.taskManager->ShowChangeToDoneQuests.size() : 0u},
            {"bottomText2", target.bottomText2 ? target.bottomText2->text : std::string()},
            {"rows", std::move(rows)},
            {"todo", std::move(todo)}};
}
} // namespace

void TargetUIDump::Add(const TargetUI& target) {
    StateDump::AddSection(Section, target, Capture);
}

void TargetUIDump::Remove() {
    StateDump::RemoveSection(Section);
}
