/*
 * Keeps one to-do line in step with its quest. SetData shortens the text, writes the first state
 * and subscribes to the listener; the two handlers then rewrite the line through Write until the
 * quest is done.
 */
#include "home/ui/TargetTodoList_TaskItem.h"

#include "home/tasks/TaskListener.h"
#include "home/ui/QuestInfoText.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// The bytes of the UTF-8 sequence starting with `lead` (1 for a stray byte, so a damaged text still ends).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) {
        return 4;
    }
    if (lead >= 0xE0) {
        return lead < 0xF0 ? 3 : 1;
    }
    if (lead >= 0xC0) {
        return 2;
    }
    return 1;
}

} // namespace

std::string TargetTodoList_TaskItem::Shorten(const std::string& text) {
    std::string shortened;
    int columns = 0;
    for (std::size_t at = 0; at < text.size();) {
        // A sequence cut off at the end of the text is limited to the bytes that remain.
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[at])), text.size() - at);
        columns += static_cast<int>((length + 1) / 2);
        // Twelve three-byte characters fill exactly 24 columns and stay whole; a thirteenth makes
        // 26 and is replaced by the ellipsis, which is not counted itself.
        if (columns > MaxColumns) {
            return shortened + ellipsis;
        }
        shortened.append(text, at, length);
        at += length;
    }
    return shortened;
}

void TargetTodoList_TaskItem::SetData(std::shared_ptr<TaskListener> taskListener, const QuestData& quest) {
    // The old subscriptions end first, so the previous quest can no longer write to this line.
    valueChange.Disconnect();
    questDone.Disconnect();
    listener = std::move(taskListener);
    questData = quest;
    targetValue = quest.Value();
    info = Shorten(QuestInfoText(quest));
    if (!listener) {
        return;
    }
    if (listener->IsDone()) {
        Write(check, listener->Value());
        return;
    }
    Write(star, listener->Value());
    valueChange = listener->SubscribeValueChange([this](int value) { TodoListTaskItem_OnValueChange(value); });
    questDone = listener->SubscribeDoneQuest([this] { TodoListTaskItem_OnQuestDone(); });
}

void TargetTodoList_TaskItem::TodoListTaskItem_OnValueChange(int value) {
    Write(star, value);
}

void TargetTodoList_TaskItem::TodoListTaskItem_OnQuestDone() {
    // The target stands in for the current value, so a finished line reads full, such as 5/5.
    Write(check, targetValue);
    valueChange.Disconnect();
    questDone.Disconnect();
}

void TargetTodoList_TaskItem::Write(const char* mark, int value) {
    if (!taskText) {
        return;
    }
    taskText->text = mark + info + "(" + std::to_string(value) + "/" + std::to_string(targetValue) + ")";
    // This compares pointers, not text, so callers must pass the class's own `star` or `check`.
    const bool done = mark == check;
    taskText->color.a = done ? DoneAlpha : 1.0f;
}

void TargetTodoList_TaskItem::OnDestroy() {
    valueChange.Disconnect();
    questDone.Disconnect();
}
