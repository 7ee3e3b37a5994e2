/*
 * Fills in the cat's side of the dressing panel: the base drives the flow and calls back here for
 * the room and the body picture.
 */
#include "home/ui/DressingPanel.h"

#include "home/ui/ClothRoom.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

using namespace platform;

const ClothRoom& DressingPanel::Room() const {
    return ClothRoom::Cat;
}

void DressingPanel::ShowBody(int number) {
    if (catBody) {
        catBody->sprite = BodyAt(catClothes, number);
    }
}

void DressingPanel::ChangeCatCloth(int id) {
    ShowBody(id);
    ShowKaomoji();
    PlayChange(id, ChangeLayer);
}

void DressingPanel::ShowKaomoji() {
    if (!kaomoji || kaomojiSet.empty()) {
        return;
    }
    // An empty set has returned above, so there is at least index 0 to draw.
    kaomoji->sprite = kaomojiSet[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kaomojiSet.size())))];
    kaomoji->SetNativeSize();
    kaomoji->gameObject().SetActive(true);
    if (ani) {
        ani->Play(KaomojiState, KaomojiLayer, 0);
    }
}
