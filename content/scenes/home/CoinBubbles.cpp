/*
 * Sets up the spawner of coin bubbles: a manager with a bubble prefab, a limit on the count and
 * one random-position source for each sky box. Every source takes its range from two corner nodes.
 */
#include "content/scenes/home/HomeScenes.h"

#include "content/templates/home/HomeTemplates.h"
#include "framework/objects/RandomPosInBox.h"
#include "home/temple/CoinBubbleManager.h"
#include "home/temple/HomeManager.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace content {

namespace {

constexpr int MaxBubbles = 6;

// One sky box each side of the temple, between the temple's roof and the flying creatures.
struct SkyBox {
    const char* name;
    Vector3 min;
    Vector3 max;
};
// The boxes mirror each other about x = 0. Each is 2.9 wide and 2.6 high, with no depth, and the
// gap from -1.4 to 1.4 stays free of bubbles.
constexpr SkyBox Boxes[] = {
    {"BubbleBoxLeft", {-4.3f, 3.2f, 0}, {-1.4f, 5.8f, 0}},
    {"BubbleBoxRight", {1.4f, 3.2f, 0}, {4.3f, 5.8f, 0}},
};

GameObject& Node(const char* name, Transform& parent, Vector3 at = {}) {
    GameObject& node = GameObject::Create(name, &parent);
    node.transform().localPosition = at;
    return node;
}

} // namespace

void BuildCoinBubbles(Transform& root) {
    HomeManager& hub = *root.gameObject().GetComponent<HomeManager>();
    Transform& scene = *hub.sceneTrans;
    GameObject& managerObject = Node("CoinBubbleManager", scene);
    auto& manager = managerObject.AddComponent<CoinBubbleManager>();
    manager.coinBubble = Resources::Load<Prefab>(CoinBubbleTemplate);
    manager.maxCount = MaxBubbles;
    for (const SkyBox& box : Boxes) {
        GameObject& area = Node(box.name, managerObject.transform());
        auto& random = area.AddComponent<Zentrok::RandomPosInBox>();
        // The manager and the area sit at their parents' origins, so the corner values read as
        // scene coordinates. Moving either node shifts the whole box.
        random.min = &Node("Min", area.transform(), box.min).transform();
        random.max = &Node("Max", area.transform(), box.max).transform();
        manager.posGeneraters.emplace_back(&random);
    }
    hub.coinBubbleManager = &manager;
}

} // namespace content
