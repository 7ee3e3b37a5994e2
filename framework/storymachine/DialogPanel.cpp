#include "framework/storymachine/DialogPanel.h"

#include "framework/storymachine/StageDump.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <cmath>

using namespace platform;

namespace Zentrok::StoryMachine {

namespace {
// What a script reads: the text without its tags, blanks as ordinary spaces.
std::string PlainText(const std::string& rich) {
    std::string out;
    bool inTag = false;
    for (std::size_t i = 0; i < rich.size(); ++i) {
        const char c = rich[i];
        if (c == '<') {
            inTag = true;
        } else if (c == '>' && inTag) {
            inTag = false;
        } else if (!inTag) {
            // U+00A0 is C2 A0 in UTF-8.
            if (static_cast<unsigned char>(c) == 0xC2 && i + 1 < rich.size() &&
                static_cast<unsigned char>(rich[i + 1]) == 0xA0) {
                out += ' ';
                ++i;
            } else {
                out += c;
            }
        }
    }
    return out;
}
} // namespace

void DialogPanel::Awake() {
    // A copy of its own, so darkening one box never darkens another.
    auto own = mat ? mat->Clone() : std::make_shared<Material>("Dialog (Instance)");
    mat = own;
    for (Graphic* graphic : GetComponentsInChildren<Graphic>(true)) {
        graphic->material = own;
    }
    SetStartState();
}

void DialogPanel::SetStartState() {
    content->text.clear();
    pushTime = 0;
    myRect->SetAnchoredPosition(StartPosition);
    myRect->localScale = Vector3(1, 1, 1);
    mat->SetColor(Color::white());
    dialogGroup->alpha = 0;
    EnableNextTip(false);
}

void DialogPanel::SetUp(int dialogType, const std::string& characterName, const std::string& text) {
    SetUp(dialogType, characterName);
    SetContent(text);
}

void DialogPanel::SetUp(int dialogType, const std::string& characterName) {
    if (dialogType < 0 || dialogType >= static_cast<int>(skins.size())) {
        throw ArgumentError(
            Format("DialogPanel: no box picture for dialogue type {0} (the box has {1})", dialogType, skins.size()));
    }
    type = static_cast<DialogType>(dialogType);
    dialog->sprite = skins[static_cast<std::size_t>(dialogType)];
    roleName->text = characterName;
}

void DialogPanel::Enter(float delay, std::function<void()> onComplete) {
    OnEnterComplete = std::move(onComplete);
    Ref<DialogPanel> self(this);
    Tweens::DelayedCall(delay > 0 ? delay : 0, [self] { self->Enter(); }).SetLink(&gameObject()).SetTarget(this);
}

void DialogPanel::Enter() {
    Ref<DialogPanel> self(this);
    WidgetTweens::AnchorPosY(*myRect, EnteredY, EnterDuration).SetEase(Ease::OutQuad).OnComplete([self] {
        if (self->OnEnterComplete) {
            // A copy: the callback may replace it.
            const auto done = self->OnEnterComplete;
            done();
        }
        if (self && self->type == DialogType::Spike) {
            Tweens::ShakePosition(self->dialog->transform(), ShakeDuration, Vector3(30, 30, 0), 20, 90, false, true)
                .SetEase(Ease::OutQuad);
        }
    });
    WidgetTweens::Fade(*dialogGroup, 1, EnterDuration).SetEase(Ease::OutQuad);
}

void DialogPanel::SetContent(const std::string& text) {
    content->text = text;
}

void DialogPanel::EnableNextTip(bool enable) {
    nextTip->SetActive(enable);
}

void DialogPanel::DoFade(float value, float time) {
    WidgetTweens::Fade(*dialogGroup, value, time);
}

void DialogPanel::DoColor(float r, float g, float b, float a, float time) {
    std::shared_ptr<Material> own = mat;
    Tweens::To([own] { return own->color(); }, [own](Color c) { own->SetColor(c); }, Color(r, g, b, a), time)
        .SetLink(&gameObject())
        .SetTarget(this);
}

void DialogPanel::Push() {
    const int n = ++pushTime;
    const float grey = static_cast<float>(std::pow(1.5, -n));
    DoColor(grey, grey, grey, 1, PushDuration);
    Tweens::Scale(*myRect, 1 - 0.1f * static_cast<float>(n), PushDuration).SetEase(Ease::OutQuad);
    const float drop = PushDistance * static_cast<float>(std::pow(1.1, -n));
    WidgetTweens::AnchorPosY(*myRect, drop, PushDuration).SetRelative().SetEase(Ease::OutQuad);
    if (n > MaxPushes) {
        Object::Destroy(&gameObject(), RemoveDelay);
    }
}

void DialogPanel::DestorySelf() {
    Object::Destroy(&gameObject());
}

nlohmann::ordered_json DialogPanel::DumpState() const {
    const Vector2 at = myRect->anchoredPosition();
    const Color grey = mat->color();
    return {{"name", roleName->text},
            {"type", type == DialogType::Spike ? "Spike" : "Normal"},
            {"text", PlainText(content->text)},
            {"content", content->text},
            {"pushTime", pushTime},
            {"y", StageDump::Round(at.y)},
            {"scale", StageDump::Round(myRect->localScale.x)},
            {"grey", StageDump::Round(grey.r)},
            {"alpha", StageDump::Round(dialogGroup->alpha)},
            {"nextTip", nextTip->activeSelf()}};
}

} // namespace Zentrok::StoryMachine
