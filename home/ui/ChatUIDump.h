#pragma once
// ChatUIDump: the "hint" section of the runner's state dump: the notices waiting, the one on its way, the pose, the
// mark, the bubble's text and alpha.

class ChatUI;

class ChatUIDump {
public:
    static constexpr const char* Section = "hint";

    // Shows `chat` in every capture while it lives.
    static void Add(const ChatUI& chat);
    static void Remove();
};
