/*
 * Supplies the bunny's room and body image to the shared panel; a change swaps the picture first,
 * then plays the animations and notifies listeners.
 */
#include "home/ui/DressingPanel_Pimo.h"

#include "home/ui/ClothRoom.h"
#include "platform/ui/Image.h"

using namespace platform;

const ClothRoom& DressingPanel_Pimo::Room() const {
    return ClothRoom::Pimo;
}

void DressingPanel_Pimo::ShowBody(int number) {
    if (pimoSprite) {
        pimoSprite->sprite = BodyAt(pimoClothes, number);
    }
}

void DressingPanel_Pimo::ChangePimoCloth(int id) {
    ShowBody(id);
    PlayChange(id, ChangeLayer);
}
