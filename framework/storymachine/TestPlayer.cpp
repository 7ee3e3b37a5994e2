/*
 * Throws on every command without reading it, so Execute never returns normally.
 */
#include "framework/storymachine/TestPlayer.h"

#include "platform/core/Errors.h"

namespace Zentrok::StoryMachine {

void TestPlayer::Execute(const StoryCommand&) {
    throw platform::NotImplementedError("The method or operation is not implemented.");
}

} // namespace Zentrok::StoryMachine
