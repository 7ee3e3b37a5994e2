/*
 * Registers the coin bubble template and its animator controller. The controller loops Float until
 * the break clip is played, and that clip's timed events then drive the burst. CoinBubble names
 * two of those events, while HideBubble is handled by a callback that BuildCoinBubble registers on
 * the skin. The coin is a child with its own renderer, so it stays visible when the skin is
 * hidden.
 */
#include "content/templates/home/HomeTemplates.h"

#include "framework/audio/SimpleAudioPlayer.h"
#include "home/temple/CoinBubble.h"
#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/media/AudioClip.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace content {

namespace {

constexpr const char* BubbleClips = "Anim/Coin/CoinBubble";
constexpr const char* HideBubbleEvent = "HideBubble";
constexpr double FloatLength = 1.0;
// The burst: the coin is put back at the centre, the skin pops, then the coin hops out.
constexpr double BreakLength = 0.3;
// Event times inside the break clip. They have to keep the order 0, 0.1, 0.15 and stay within its
// length of 0.3, or the coin would hop out before the skin pops.
constexpr double PopAt = 0.1;
constexpr double HopAt = 0.15;
constexpr int SkinOrder = -30;
constexpr Vector2 BurstArea{1.1f, 1.1f};

std::shared_ptr<AnimatorController> BubbleController() {
    auto controller = std::make_shared<AnimatorController>("CoinBubble");
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Float", FloatLength, true);
    auto& burst = layer.AddState(CoinBubble::BreakClip, BreakLength);
    burst.AddEvent(0, CoinBubble::ResetCoinEvent);
    burst.AddEvent(PopAt, HideBubbleEvent);
    burst.AddEvent(HopAt, CoinBubble::BreakOutEvent);
    // Float must be named as the default, and before Validate, since the layer holds two states.
    layer.defaultState = "Float";
    controller->Validate();
    return controller;
}

void BuildCoinBubble(GameObject& root) {
    auto& bubble = root.AddComponent<CoinBubble>();
    auto& skin = root.AddComponent<SpriteRenderer>();
    skin.sprite = Resources::Load<Sprite>("Sprite/Coin/Bubble");
    skin.sortingOrder = SkinOrder;
    // The handler holds a Ref and tests it, so an event that comes after the skin is gone does
    // nothing. It disables just the renderer; the object, its collider and the coin stay.
    AnimationEvents::Register(skin, HideBubbleEvent, [r = Ref<SpriteRenderer>(&skin)] {
        if (r) {
            r->SetEnabled(false);
        }
    });
    auto& area = root.AddComponent<BoxCollider2D>();
    area.size = BurstArea;
    auto& animator = root.AddComponent<Animator>();
    animator.SetController(Resources::Load<AnimatorController>(BubbleClips));
    auto& sounds = root.AddComponent<Zentrok::SimpleAudioPlayer>();
    // The order fixes the clip indexes: 0 is the break, 1 the coin's arrival.
    sounds.clips = {Resources::Load<AudioClip>("Audio/SE/bubble_break"),
                    Resources::Load<AudioClip>("Audio/SE/coin_arrive")};

    auto& coin = GameObject::Create("Coin", &root.transform());
    auto& coinPicture = coin.AddComponent<SpriteRenderer>();
    coinPicture.sprite = Resources::Load<Sprite>("Sprite/Coin/Coin");
    // One above the skin, -29 against -30, so the coin is drawn in front of its bubble.
    coinPicture.sortingOrder = SkinOrder + 1;

    bubble.coin = &coin.transform();
    bubble.anim = &animator;
    bubble.boxCollider = &area;
    bubble.simpleAudioPlayer = &sounds;
}

} // namespace

void RegisterBubbleTemplates() {
    // Stored under the path from which BuildCoinBubble loads it.
    Resources::Add(BubbleClips, BubbleController());
    Resources::RegisterTemplate(CoinBubbleTemplate, BuildCoinBubble);
}

} // namespace content
