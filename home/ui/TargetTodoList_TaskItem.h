#pragma once
// TargetTodoList_TaskItem: one line of the to-do list: a star and the quest's text with its progress,
// or a check mark, dimmed, once the quest is done.

#include "core/data/TableRows.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Text;
}
class TaskListener;

class TargetTodoList_TaskItem final : public platform::Component {
public:
    static constexpr const char* ClassName = "TargetTodoList_TaskItem";
    static constexpr const char* star = "★";
    static constexpr const char* check = "✓";
    static constexpr const char* ellipsis = "...";
    // Columns a line's quest text may take: an ASCII character takes 1, a Chinese one 2.
    static constexpr int MaxColumns = 24;
    static constexpr float DoneAlpha = 0.3f;

    std::shared_ptr<TaskListener> listener;
    std::optional<QuestData> questData;
    platform::Ref<platform::Text> taskText;
    // The shortened quest text; the progress is put after it apart, so nothing in it is read as a format.
    std::string info;
    int targetValue = 0;

    // Cuts `text` between whole characters: each takes (its UTF-8 bytes + 1) / 2 columns, and the first one
    // that would go past `MaxColumns` becomes "..." and ends the text.
    static std::string Shorten(const std::string& text);

    void SetData(std::shared_ptr<TaskListener> taskListener, const QuestData& quest);
    void TodoListTaskItem_OnValueChange(int value);
    void TodoListTaskItem_OnQuestDone();

    void OnDestroy() override;

private:
    void Write(const char* mark, int value);

    platform::ScopedConnection valueChange;
    platform::ScopedConnection questDone;
};
