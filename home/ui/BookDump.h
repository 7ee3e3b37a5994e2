#pragma once
// BookDump: the "book" section of the runner's state dump while a home scene runs: whether the believer
// book is open, the unlocked kinds and the new ones (the record's lists), each entry as shown (key,
// name, picture, new mark, whether it takes taps) and the kind on the open detail card.

#include "platform/host/StateDump.h"

class BelieverUI;

class BookDump {
public:
    static constexpr const char* Section = "book";

    static void Add(BelieverUI& book);
    static void Remove(const BelieverUI& book);
    static platform::StateDump::Json Capture(const BelieverUI& book);
};
