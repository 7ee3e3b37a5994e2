#pragma once
// HintQueue: the hint bubble's queue of notices, oldest first. Notices posted in any scene wait here
// for the next home scene.
//
// Stand-in: the hint bubble (ChatUI) is not written yet. When it is, ChatUI::AddNewChatUIMessage takes
// this queue over and the progress record posts through it instead.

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
