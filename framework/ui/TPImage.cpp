/*
 * Compares the image's sprite with the last one adapted to on every frame and refits the rect when
 * they differ. References already set are kept; Awake looks up only the empty ones.
 */
#include "framework/ui/TPImage.h"

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace Zentrok {

void TPImage::Awake() {
    if (!rectTransform) {
        rectTransform = gameObject().transformAs<RectTransform>();
    }
    if (!img) {
        img = GetComponent<Image>();
    }
}

void TPImage::Start() {
    ResetPivot();
}

void TPImage::Update() {
    if (img && img->sprite != tempSprite) {
        ResetPivot();
    }
}

void TPImage::ResetPivot() {
    if (!img) {
        return;
    }
    // Recorded even when the sprite is null; otherwise Update would see a difference on every
    // frame and refit each time.
    tempSprite = img->sprite;
    img->SetNativeSize();
    if (rectTransform) {
        rectTransform->pivot = ComputePivot();
    }
}

Vector2 TPImage::ComputePivot() const {
    // Sprites keep their pivot as fractions of their size already.
    if (!img || !img->sprite) {
        return {0.5f, 0.5f};
    }
    return img->sprite->pivot;
}

} // namespace Zentrok
