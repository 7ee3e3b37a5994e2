/*
 * Lays out the partner splash: camera and canvas first, then a white backdrop, then two 640 by 640
 * logos at the same centre point. Both logo objects go to the PellowManger component, which holds
 * the Android and iOS ones in separate fields.
 */
#include "content/scenes/core/CoreScenes.h"

#include "content/scenes/core/StartupScene.h"
#include "core/shell/PellowManger.h"

using namespace platform;

namespace content {

namespace {
const Color White(1, 1, 1, 1);
constexpr Vector2 PellowSize{640, 640};
} // namespace

// The partner splash: the partner's logo for each platform on white.
void BuildPellow() {
    StartupCamera(White);
    auto& canvas = StartupCanvas();
    Backdrop("Background", &canvas.transform(), White);
    auto& android = SpriteImage("AndroidPellow", &canvas.transform(), "UI/Startup/pellow_android", PellowSize, {0, 0});
    auto& ios = SpriteImage("IosPellow", &canvas.transform(), "UI/Startup/pellow_ios", PellowSize, {0, 0});
    auto& manager = GameObject::Create("PellowManger").AddComponent<PellowManger>();
    // Handed over as game objects, so a whole logo can be switched on or off.
    manager.androidPellow = &android.gameObject();
    manager.iosPellow = &ios.gameObject();
}

} // namespace content
