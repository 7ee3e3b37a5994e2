#include "content/scenes/core/CoreScenes.h"

#include "content/scenes/core/StartupScene.h"
#include "content/templates/Widgets.h"
#include "core/shell/LogoManager.h"
#include "platform/media/AudioClip.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace content {

namespace {
const Color Black(0, 0, 0, 1);
constexpr Vector2 LogoSize{720, 360};
constexpr Vector2 VersionSize{400, 60};
constexpr float VersionHeight = -860;
} // namespace

// The makers' logo on black, the version under it.
void BuildLogo() {
    StartupCamera(Black);
    auto& canvas = StartupCanvas();
    Backdrop("Background", &canvas.transform(), Black);
    auto& group = SizedWidget("LogoGroup", &canvas.transform(), LogoSize, {0, 0});
    auto& logoGroup = group.AddComponent<CanvasGroup>();
    SpriteImage("Logo", &group.transform(), "UI/Startup/logo", LogoSize, {0, 0}).raycastTarget = false;
    auto& version = SizedWidget("Version", &canvas.transform(), VersionSize, {0, VersionHeight}).AddComponent<Text>();
    version.fontSize = 36;
    version.alignment = TextAnchor::MiddleCenter;
    version.color = Color(0.8f, 0.8f, 0.8f, 1);
    version.raycastTarget = false;

    auto& manager = GameObject::Create("LogoManager").AddComponent<LogoManager>();
    manager.logoGroup = &logoGroup;
    manager.version = &version;
    manager.sfx = Resources::Load<AudioClip>("Audio/Logo/logo_sfx");
}

} // namespace content
