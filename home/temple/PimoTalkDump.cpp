/*
 * Registers a talk box under one dump section, with Capture turning it into JSON.
 */
#include "home/temple/PimoTalkDump.h"

#include "home/temple/PimoTalk.h"
#include "platform/host/StateDump.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Json Capture(const PimoTalk& talk) {
    // A missing text or group reads as an empty line, alpha 0 and closed, so the three fields stay
    // present.
    return Json{{"text", talk.pimoTalk ? talk.pimoTalk->text : std::string()},
                {"alpha", talk.talkGroup ? talk.talkGroup->alpha : 0.0f},
                {"open", talk.talkGroup && talk.talkGroup->alpha > 0}};
}
} // namespace

void PimoTalkDump::Add(const PimoTalk& talk) {
    StateDump::AddSection(Section, talk, Capture);
}

void PimoTalkDump::Remove() {
    StateDump::RemoveSection(Section);
}
