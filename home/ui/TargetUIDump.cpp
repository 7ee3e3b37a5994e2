// The "target" section of the runner's state dump: whether the screen is open, the page shown, its rows,
// the story button, the owed animations and the to-do list's lines.

#include "home/tasks/TaskManager.h"
#include "home/ui/TargetTodoListUI.h"
#include "home/ui/TargetTodoList_TaskItem.h"
#include "home/ui/TargetUI.h"
#include "home/ui/TaskItem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

using platform::StateDump;

StateDump::Json TargetUI::DumpState() const {
    StateDump::Json rows = StateDump::Json::array();
    for (const auto& item : taskItemList) {
        if (item && item->IsShown()) {
            rows.push_back(item->DumpState());
        }
    }
    StateDump::Json todo = StateDump::Json::object();
    if (todoListUI) {
        StateDump::Json lines = StateDump::Json::array();
        for (const auto& line : todoListUI->todoListTaskItems) {
            if (line && line->gameObject().activeSelf() && line->taskText) {
                lines.push_back(line->taskText->text);
            }
        }
        todo = {{"shown", todoListUI->IsShown()}, {"lines", std::move(lines)}};
    }
    return {{"open", IsShown()},
            {"idle", isOpen},
            {"chapter", chapter},
            {"section", section},
            {"page", TaskManager::HasInstance() ? TaskManager::Instance().NowQuestGroupKey() : std::string()},
            {"allQuestDone", isAllQuestDone},
            {"storyButton", storyButtonShown},
            {"blocking", blocking},
            {"owed", taskManager != nullptr ? taskManager->ShowChangeToDoneQuests.size() : 0u},
            {"bottomText2", bottomText2 ? bottomText2->text : std::string()},
            {"rows", std::move(rows)},
            {"todo", std::move(todo)}};
}
