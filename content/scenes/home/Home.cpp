#include "content/scenes/home/HomeScenes.h"

#include "home/temple/HomeManager.h"
#include "platform/media/AudioClip.h"
#include "platform/scene/GameObject.h"

#include <string>

using namespace platform;

namespace content {

namespace {
constexpr int ChapterTracks = 8;

// The hub sits on the scene's root, made first: it registers itself and sets the other parts up before
// any of them wakes.
HomeManager& BuildHub(GameObject& root) {
    auto& hub = root.AddComponent<HomeManager>();
    for (int chapter = 1; chapter <= ChapterTracks; ++chapter) {
        hub.bgms.push_back(Resources::Load<AudioClip>("Audio/BGM/chapter" + std::to_string(chapter)));
    }
    hub.pimoBgm = Resources::Load<AudioClip>("Audio/BGM/pimo_call");
    return hub;
}
} // namespace

// The temple: one root holding the hub and the scene's parts.
void BuildHome() {
    auto& root = GameObject::Create("HomeRoot");
    BuildHub(root);
    BuildGroundAndBoxes(root.transform());
    BuildHud(root.transform());
    BuildTargetScreen(root.transform());
    BuildPanels(root.transform());
    BuildPhotoMode(root.transform());
    BuildBuildMode(root.transform());
    BuildBuildingShop(root.transform());
    BuildCoinBubbles(root.transform());
    BuildBunnyCompanions(root.transform());
    BuildCountDown(root.transform());
    BuildPromotionAndDevTools(root.transform());
    BuildTutorial(root.transform());
}

} // namespace content
