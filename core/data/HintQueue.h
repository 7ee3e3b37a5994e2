#pragma once
// HintQueue: the hint bubble's queue of notices, oldest first. Notices posted in any scene wait here
// for the next home scene. The progress record sits below the home interface, so it posts here and the
// bubble takes the notices off the queue.

#include "core/data/ChatUIData.h"

#include <deque>

class HintQueue {
public:
    // Appends a notice; callable from any scene.
    static void AddNewChatUIMessage(ChatUIData data);
    // The pending notices, oldest first.
    static const std::deque<ChatUIData>& Pending();
    // Takes the oldest notice off the queue; false when it is empty.
    static bool TakeOldest(ChatUIData& out);
};
