/*
 * Registers a state dump section that reads a countdown group's widgets into JSON through Capture,
 * and takes it out again by the same section name.
 */
#include "home/ui/CountDownGroupDump.h"

#include "home/ui/CountDownGroup.h"
#include "platform/host/StateDump.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Json Capture(const CountDownGroup& group) {
    Json out{{"shown", group.countDownText ? group.countDownText->text : std::string()},
             {"bellOpen", group.BellOpen()},
             {"ring", group.countDownBG ? group.countDownBG->fillAmount() : 0.0f},
             {"ringEnding", group.isCountDownAnimate}};
    // Text on an inactive object reads as empty, so an amount left over from an earlier show is
    // not reported.
    out["decrease"] =
        group.decreaseTxt && group.decreaseTxt->gameObject().activeSelf() ? group.decreaseTxt->text : std::string();
    out["light"] = group.countDownLight && group.countDownLight->activeSelf();
    return out;
}
} // namespace

void CountDownGroupDump::Add(const CountDownGroup& group) {
    StateDump::AddSection(Section, group, Capture);
}

void CountDownGroupDump::Remove() {
    StateDump::RemoveSection(Section);
}
