/*
 * Places, fills and hides the description bubble. Showing may be repeated during a hold, as it
 * only sets positions and text again.
 */
#include "home/buildmode/BuildingContent.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

void BuildingContent::Awake() {
    AnimationEvents::Register(*this, DisableEvent, [this] { Disable(); });
}

void BuildingContent::ShowBuildingContent(Vector3 pos, const std::string& content) {
    if (myRect) {
        const Vector3 at = myRect->position();
        // The world height is set first, because the limit is checked on the anchored position
        // that results: -100 is pulled down to -157, while -300 stays.
        myRect->SetPosition({at.x, pos.y, at.z});
        const Vector2 anchored = myRect->anchoredPosition();
        if (anchored.y > HighestY) {
            myRect->SetAnchoredPosition({anchored.x, HighestY});
        }
    }
    if (arrowTrans) {
        const Vector3 at = arrowTrans->position();
        arrowTrans->SetPosition({pos.x, at.y, at.z});
    }
    if (contentText) {
        contentText->text = content;
    }
    gameObject().SetActive(true);
}

void BuildingContent::ShowBuildingContent(Transform& trand, const std::string& content) {
    ShowBuildingContent(trand.position(), content);
}

void BuildingContent::Close() {
    // A release also follows short taps that never opened the bubble.
    if (!gameObject().activeSelf()) {
        return;
    }
    if (anim) {
        anim->Play(CloseState);
    } else {
        // With no animator there is no closing clip to raise the event, so the bubble is hidden
        // directly.
        Disable();
    }
}

void BuildingContent::Disable() {
    gameObject().SetActive(false);
}
