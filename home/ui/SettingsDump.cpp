/*
 * Publishes the current settings panel as one JSON section of the state dump. Add remembers the
 * panel and registers a callback that runs Capture on it, and Remove clears both.
 */
#include "home/ui/SettingsDump.h"

#include "home/ui/ChangeNamePanel.h"
#include "home/ui/SettingPanel.h"
#include "platform/core/Statics.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Ref<SettingPanel> shown;
StaticReset reset("SettingsDump", [] { shown = {}; });

Json NamePanel(const ChangeNamePanel& panel) {
    // The check mark is tested first, so it wins if both marks are active.
    const char* mark = panel.check && panel.check->activeSelf()   ? "check"
                       : panel.cross && panel.cross->activeSelf() ? "cross"
                                                                  : "none";
    return Json{{"open", panel.IsShown()},
                {"input", panel.input ? panel.input->text() : std::string()},
                {"message", panel.message ? panel.message->text : std::string()},
                {"mark", mark}};
}
} // namespace

void SettingsDump::Add(SettingPanel& panel) {
    shown = &panel;
    // The callback reads `shown` when it runs, so it follows a later Add and gives null once the
    // reference is empty.
    StateDump::AddSection(Section, [] { return shown ? Capture(*shown) : Json(); });
}

void SettingsDump::Remove(const SettingPanel& panel) {
    // A panel that has been replaced by a newer Add must not remove the newer one's section.
    if (shown.Get() == &panel || !shown) {
        shown = {};
        if (StateDump::HasSection(Section)) {
            StateDump::RemoveSection(Section);
        }
    }
}

Json SettingsDump::Capture(const SettingPanel& panel) {
    Json languages = Json::array();
    for (const auto& button : panel.languageBtns) {
        // A missing button adds null, which keeps each alpha at its language's index.
        languages.push_back(button ? Json(button->color.a) : Json());
    }
    Json out{{"open", panel.IsShown()},
             {"thanks", panel.thanksPlayerName ? panel.thanksPlayerName->text : std::string()},
             {"languages", languages}};
    out["namePanel"] = panel.changeNamePanel ? NamePanel(*panel.changeNamePanel) : Json();
    return out;
}
