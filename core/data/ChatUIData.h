#pragma once
// ChatUIData: one notice for the bunny's hint bubble.

#include <string>

struct ChatUIData {
    // The text to show.
    std::string Message;
    // The main button the notice points at (0 target screen, 1 believer book, 2 building shop); -1 none.
    int BtnID = -1;
    // The notice announces a new quest page.
    bool IsNewTarget = false;

    bool operator==(const ChatUIData&) const = default;
};
