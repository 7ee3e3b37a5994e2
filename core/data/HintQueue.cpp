#include "core/data/HintQueue.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"

#include <utility>

namespace {
std::deque<ChatUIData>& Queue() {
    static std::deque<ChatUIData> queue;
    return queue;
}
platform::StaticReset reset("HintQueue", [] { Queue().clear(); });
} // namespace

void HintQueue::AddNewChatUIMessage(ChatUIData data) {
    platform::Log::Info("[Hint] " + data.Message);
    Queue().push_back(std::move(data));
}

const std::deque<ChatUIData>& HintQueue::Pending() {
    return Queue();
}

bool HintQueue::TakeOldest(ChatUIData& out) {
    if (Queue().empty()) {
        return false;
    }
    out = std::move(Queue().front());
    Queue().pop_front();
    return true;
}
