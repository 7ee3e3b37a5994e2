/*
 * Registers the templates of the coin, the coin group, the floating amount and the coin flash,
 * with the three controllers they play. The coin spins in an endless loop, while the amount and
 * the flash play once and end with an event that their own component answers. A group does not
 * contain coins; it holds the coin prefab and the point they start from. Controllers are stored
 * before the builders are registered, because the builders load them by path.
 */
#include "content/templates/home/HomeTemplates.h"

#include "content/templates/Widgets.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/objects/OrderInLayerCompute.h"
#include "home/temple/Coin.h"
#include "home/temple/CoinGroup.h"
#include "home/temple/CoinLight.h"
#include "home/temple/MoneyChangeText.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/media/AudioClip.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace content {

namespace {

constexpr const char* CoinSpinClip = "Anim/Coin/Spin";
constexpr const char* MoneyChangeClip = "Anim/UI/MoneyChangeText";
constexpr const char* CoinLightClip = "Anim/UI/CoinLight";
constexpr double CoinSpinLength = 0.5;
constexpr double MoneyChangeLength = 1.0;
constexpr double CoinLightLength = 0.4;
// The swipe area over the heap: the coins land up to 0.6 units either side and 0.4 to 1.2 above.
constexpr Vector2 GroupSwipeSize{2.0f, 1.8f};
// Centred at 0.8 with a height of 1.8, the area spans -0.1 to 1.7 and, with a width of 2, one unit
// to either side. That leaves a margin around the highest and widest landing points.
constexpr Vector2 GroupSwipeOffset{0, 0.8f};
constexpr float CoinStartHeight = 0.3f;

// The controller and its single state share one name. The true makes the state repeat, so no
// closing event is needed.
std::shared_ptr<AnimatorController> Looping(const std::string& name, double length) {
    auto controller = std::make_shared<AnimatorController>(name);
    controller->AddLayer("Base Layer").AddState(name, length, true);
    controller->Validate();
    return controller;
}

// One clip that hands its object back to its pool at the end.
std::shared_ptr<AnimatorController> ShowOnce(const std::string& name, double length, const std::string& event) {
    auto controller = std::make_shared<AnimatorController>(name);
    // The event sits exactly at the clip's length, at 0.4 for the coin flash. If it were lost, the
    // object would never be handed back.
    controller->AddLayer("Base Layer").AddState(name, length).AddEvent(length, event);
    controller->Validate();
    return controller;
}

// Puts all of the coin's parts on the root itself, with no children, and gives the Coin component
// pointers to those it works with.
void BuildCoin(GameObject& root) {
    auto& coin = root.AddComponent<Coin>();
    auto& renderer = root.AddComponent<SpriteRenderer>();
    renderer.sprite = Resources::Load<Sprite>("Sprite/Coin/Coin");
    root.AddComponent<Animator>().SetController(Resources::Load<AnimatorController>(CoinSpinClip));
    auto& order = root.AddComponent<Zentrok::OrderInLayerCompute>();
    order.sprites.emplace_back(&renderer);
    // The coin is its own ground point, so its drawing order is worked out from the root's
    // position.
    order.groundPos = &root.transform();
    auto& audio = root.AddComponent<Zentrok::SimpleAudioPlayer>();
    // Index 0 is the drop and index 1 the arrival; the order is part of what Coin relies on when
    // it plays a clip by number.
    audio.clips = {Resources::Load<AudioClip>("Audio/SE/coin_drop"),
                   Resources::Load<AudioClip>("Audio/SE/coin_arrive")};
    coin.sprite = &renderer;
    coin.orderComputer = &order;
    coin.simpleAudioPlayer = &audio;
}

void BuildCoinGroup(GameObject& root) {
    auto& group = root.AddComponent<CoinGroup>();
    auto& swipe = root.AddComponent<BoxCollider2D>();
    swipe.size = GroupSwipeSize;
    swipe.offset = GroupSwipeOffset;
    auto& from = GameObject::Create("CoinPos", &root.transform());
    // Coins start 0.3 above the group's origin, inside the swipe area.
    from.transform().localPosition = {0, CoinStartHeight, 0};
    group.coinPos = &from.transform();
    // Loads the prefab by path, so the coin template has to be registered before a group is built.
    group.coinTemplate = Resources::Load<Prefab>(CoinTemplate);
}

void BuildMoneyChangeText(GameObject& root) {
    // Pooled: made hidden, shown by its manager.
    root.SetActive(false);
    auto& text = SizedWidget("Text", &root.transform(), {320, 80}, {0, 0}).AddComponent<Text>();
    text.fontSize = 44;
    text.color = Color{1.0f, 0.85f, 0.2f, 1};
    // The amount floats over the interface and must let presses through.
    text.raycastTarget = false;
    root.AddComponent<Animator>().SetController(Resources::Load<AnimatorController>(MoneyChangeClip));
    // This component answers the clip's EndEvent, so it belongs on the same object as the
    // animator.
    root.AddComponent<MoneyChangeText>().tmpText = &text;
}

void BuildCoinLight(GameObject& root) {
    // Starts hidden like the floating amount, so that making one in advance shows no flash.
    root.SetActive(false);
    auto& image = SizedWidget("Light", &root.transform(), {180, 180}, {0, 0}).AddComponent<Image>();
    image.sprite = Resources::Load<Sprite>("Sprite/UI/Home/CoinLight");
    image.raycastTarget = false;
    root.AddComponent<Animator>().SetController(Resources::Load<AnimatorController>(CoinLightClip));
    // Needs no pointers; it is there to answer the EndEvent that closes the clip.
    root.AddComponent<CoinLight>();
}

} // namespace

void RegisterCoinTemplates() {
    Resources::Add(CoinSpinClip, Looping("Spin", CoinSpinLength));
    // The event name must come from the component that BuildMoneyChangeText adds, or the end of
    // the clip would go unanswered. The same pairing holds for the coin flash below.
    Resources::Add(MoneyChangeClip, ShowOnce("MoneyChangeText", MoneyChangeLength, MoneyChangeText::EndEvent));
    Resources::Add(CoinLightClip, ShowOnce("CoinLight", CoinLightLength, CoinLight::EndEvent));
    Resources::RegisterTemplate(CoinTemplate, BuildCoin);
    Resources::RegisterTemplate(CoinGroupTemplate, BuildCoinGroup);
    Resources::RegisterTemplate(MoneyChangeTextTemplate, [](GameObject& root) { BuildMoneyChangeText(root); });
    Resources::RegisterTemplate(CoinLightTemplate, [](GameObject& root) { BuildCoinLight(root); });
}

} // namespace content
