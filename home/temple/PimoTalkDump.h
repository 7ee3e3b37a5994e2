#pragma once
// PimoTalkDump: the "talk" section of the runner's state dump: the bunny's line, its box's alpha and whether it shows.

class PimoTalk;

class PimoTalkDump {
public:
    static constexpr const char* Section = "talk";

    // Shows `talk` in every capture while it lives.
    static void Add(const PimoTalk& talk);
    static void Remove();
};
