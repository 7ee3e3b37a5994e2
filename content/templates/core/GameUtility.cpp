/*
 * Registers the template of the global facade and gives it the interface sounds.
 */
#include "content/templates/core/CoreTemplates.h"

#include "core/shell/GameUtility.h"
#include "framework/ui/UIAudioPack.h"
#include "platform/media/AudioClip.h"
#include "platform/scene/GameObject.h"

using namespace platform;
using Zentrok::UISoundEffect;

namespace content {

namespace {
// Builds a new pack on each call, pairing each sound key with its loaded clip. A sound added to
// the table needs no other change here.
std::shared_ptr<Zentrok::UIAudioPack> InterfaceSounds() {
    auto pack = std::make_shared<Zentrok::UIAudioPack>();
    const std::pair<UISoundEffect, const char*> clips[] = {
        {UISoundEffect::Open, "Audio/UI/ui_open"},         {UISoundEffect::Back, "Audio/UI/ui_back"},
        {UISoundEffect::Button_1, "Audio/UI/ui_button_1"}, {UISoundEffect::Button_2, "Audio/UI/ui_button_2"},
        {UISoundEffect::Option, "Audio/UI/ui_option"},
    };
    for (const auto& [key, path] : clips) {
        // Entries are appended in table order with no check for repeats, so each key should be
        // listed once.
        pack->bundle.emplace_back(key, Resources::Load<AudioClip>(path));
    }
    return pack;
}
} // namespace

void RegisterGameUtilityTemplate() {
    // The clips are loaded when this builder runs, not at registration.
    Resources::RegisterTemplate(GameUtilityTemplate, [](GameObject& root) {
        // No log console in a headless build: the runner's state dump carries the recent log.
        root.AddComponent<GameUtility>().uiAudioPack = InterfaceSounds();
    });
}

} // namespace content
