#include "home/buildmode/EditableCharacter_Pimo.h"

#include "core/data/NewPlayerData.h"
#include "home/temple/PimoBehaviour.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void EditableCharacter_Pimo::Start() {
    EditableObject::Start();
    SetUpCloth();
    if (NewPlayerData::HasInstance()) {
        const ::PimoPosAndDir& stand = NewPlayerData::Instance().saved.PimoPosAndDir;
        transform().SetPosition(stand.pos);
        // MirrorSprite toggles, so it runs only when the saved facing differs from the present
        // one; an unconditional call would turn a bunny that already faces the right way.
        if (nowDir != stand.dir) {
            MirrorSprite();
        }
    }
}

void EditableCharacter_Pimo::SetUpCloth() {
    if (!render || standSprite.empty()) {
        return;
    }
    const int cloth = NewPlayerData::HasInstance() ? NewPlayerData::NowPimoCloth() : 0;
    const int half = static_cast<int>(standSprite.size() / 2);
    // The second half of the list faces right: with 6 sprites, cloth 1 takes index 1 facing left
    // and 1 + 3 = 4 facing right.
    const int index = cloth + (nowDir == Dir::right ? half : 0);
    // A cloth without a sprite leaves the present picture in place.
    if (index >= 0 && index < static_cast<int>(standSprite.size())) {
        render->sprite = standSprite[static_cast<std::size_t>(index)];
    }
}

void EditableCharacter_Pimo::SetShow(bool show) {
    const float end = show ? 1.0f : 0.0f;
    if (render) {
        Material& material = render->material();
        // The setter keeps this raw pointer and the material reference for the whole fade, which
        // is why the tween is linked to the renderer's object.
        SpriteRenderer* picture = render.Get();
        // The picture's own alpha follows the fade too: the renderer draws pictures, not the fade's shader.
        Tweens::To([&material] { return material.GetFloat(SpriteFade); },
                   [&material, picture](float v) {
                       material.SetFloat(SpriteFade, v);
                       picture->color.a = v;
                   },
                   end, ShowFade)
            .SetEase(Ease::Linear)
            .SetLink(&render->gameObject());
    }
    if (shadow) {
        Material& material = shadow->material();
        SpriteRenderer* picture = shadow.Get();
        // Only the alpha is tweened, so the shadow keeps its own tint.
        Tweens::ToAlpha([&material] { return material.GetColor(ShadowColor); },
                        [&material, picture](Color c) {
                            material.SetColor(ShadowColor, c);
                            picture->color.a = c.a;
                        },
                        end, ShowFade)
            .SetEase(Ease::Linear)
            .SetLink(&shadow->gameObject());
    }
}

float EditableCharacter_Pimo::ColliderHeight() const {
    const auto* box = dynamic_cast<const BoxCollider2D*>(myCollider.Get());
    return box != nullptr ? box->size.y : 0;
}

void EditableCharacter_Pimo::OnObjectStay() {
    ChangeSortingLayerName(StandLayer);
    const Vector3 p = ClampedGround();
    transform().SetPosition(p);
    if (pimo) {
        // The bunny gets the clamped position, not the point where the drag ended.
        pimo->SetStandPos(p);
    }
    OutlineSwitch(true);
    RaiseStay({p.x, p.y + PanelGap + ColliderHeight() * 0.5f, p.z});
}

void EditableCharacter_Pimo::OutlineSwitch(bool sw) {
    if (!render) {
        return;
    }
    Material& material = render->material();
    Tweens::ToAlpha([&material] { return material.GetColor(OutlineColor); },
                    [&material](Color c) { material.SetColor(OutlineColor, c); }, sw ? 1.0f : 0.0f, OutlineFade)
        .SetEase(Ease::OutQuart)
        .SetLink(&render->gameObject());
}

void EditableCharacter_Pimo::ChangeOutlineColor(Color color) {
    if (!render) {
        return;
    }
    Material& material = render->material();
    // The whole colour is tweened, alpha included, so recolouring also brings back an outline that
    // OutlineSwitch had faded out: the select, edit and normal colours all have alpha 1.
    Tweens::To([&material] { return material.GetColor(OutlineColor); },
               [&material](Color c) { material.SetColor(OutlineColor, c); }, color, OutlineFade)
        .SetEase(Ease::OutQuart)
        .SetLink(&render->gameObject());
}

void EditableCharacter_Pimo::ChangeSortingLayerName(const std::string& layerName) {
    if (render) {
        render->SetSortingLayerName(layerName);
    }
}

void EditableCharacter_Pimo::OnSwitchEditMode(bool sw) {
    ChangeOutlineColor(sw ? EditColor : NormalColor);
    SetColliderEnabled(sw);
}

void EditableCharacter_Pimo::MirrorSprite() {
    // The facing changes before SetUpCloth, which picks its half of the list from it. The base
    // version is not called, since a negated scale would flip the chosen sprite back.
    nowDir = nowDir == Dir::left ? Dir::right : Dir::left;
    SetUpCloth();
    if (pimo) {
        pimo->SetStandDir(nowDir);
    }
}
