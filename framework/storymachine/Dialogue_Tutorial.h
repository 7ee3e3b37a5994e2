#pragma once
// Dialogue_Tutorial: marks the dialogue box the tutorial places in its own scene; it has no behaviour of its
// own (the tutorial drives the box's DialogPanel directly).

#include "platform/scene/Component.h"

namespace Zentrok::StoryMachine {

class Dialogue_Tutorial final : public platform::Component {};

} // namespace Zentrok::StoryMachine
