#pragma once
// DressingStateDump: the "dressing" section of the runner's state dump while a dressing room runs: the
// room, the list's page, owned and worn clothes, the bonus, each item's state with its price or adverts
// left, and the adverts watched.

#include "platform/host/StateDump.h"

class DressingPanelBase;
class ClothItemCreator;

class DressingStateDump {
public:
    static constexpr const char* Section = "dressing";

    // Shows the room in every capture until Remove; a room shows in one scene at a time.
    static void Add(DressingPanelBase& panel, ClothItemCreator& creator);
    static void Remove();
    static platform::StateDump::Json Capture(const DressingPanelBase& panel, const ClothItemCreator& creator);
};
