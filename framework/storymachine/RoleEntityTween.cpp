/*
 * Plays a story role by moving, scaling and fading one root object, with at most one stored
 * sequence at a time. Entrances, motions and exits first finish the running sequence, then store
 * their own, whose completion callback moves the story on. Pictures arrive later through
 * callbacks, and a counter tells a current load from an outdated one. Setup and SetParent belong
 * before the first command: without them the story is not advanced from here and the stage size
 * counts as zero.
 */
#include "framework/storymachine/RoleEntityTween.h"

#include "framework/storymachine/CommandSet.h"
#include "framework/storymachine/StoryAssets.h"
#include "framework/storymachine/StoryCommand.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

namespace Zentrok::StoryMachine {

std::string RoleEntityTween::Id() const {
    return gameObject().name;
}

void RoleEntityTween::SetId(const std::string& id) {
    gameObject().name = id;
}

void RoleEntityTween::SetOrder(int order) {
    // The role's own object is the one among the stage's children; its root moves inside it.
    transform().SetSiblingIndex(order);
}

void RoleEntityTween::SetParent(Transform* stage) {
    // Anything but a RectTransform leaves parent null; StageSize is then 0 by 0, and stage
    // fractions all come out as 0.
    parent = dynamic_cast<RectTransform*>(stage);
    transform().SetParent(stage);
}

Vector2 RoleEntityTween::StageSize() const {
    return parent ? parent->rect().size() : Vector2{0, 0};
}

Vector2 RoleEntityTween::PictureSize() const {
    return entity->rectTransform().sizeDelta;
}

void RoleEntityTween::Advance(bool when) {
    if (when && processNextCommand) {
        processNextCommand();
    }
}

void RoleEntityTween::CompleteRunning() {
    if (tween.IsActive()) {
        // Completed rather than just dropped, so the next sequence starts from this one's end
        // values and not from somewhere halfway.
        tween.Complete();
    }
    tween = {};
}

void RoleEntityTween::LoadPicture(const StoryCommand& command, std::function<void()> onLoaded) {
    const std::string path = RolesPath + command.ArgAt(0);
    const bool advance = command.Duration() == 0;
    // With two loads under way, the first holds 1 while the counter stands at 2, so its picture is
    // dropped without a callback or an advance.
    const std::uint64_t forChange = ++change;
    Ref<RoleEntityTween> self(this);
    StoryAssets::Load<Sprite>(
        *this, path, [self, path, advance, forChange, onLoaded = std::move(onLoaded)](std::shared_ptr<Sprite> sprite) {
            if (forChange != self->change) {
                return;
            }
            if (!sprite) {
                // Nothing to show and nothing to wait for: the story must not stop on a missing picture.
                Log::Error("RoleEntityTween: no picture at \"" + path + "\"; going on without it");
                self->Advance(advance);
                return;
            }
            self->entity->sprite = std::move(sprite);
            // Needed before onLoaded: Enter and ShowChange read the picture's size from the
            // widget, which would still have the previous picture's.
            self->entity->SetNativeSize();
            onLoaded();
        });
}

void RoleEntityTween::EnterStory(const StoryCommand& command) {
    // Read before anything changes, so a missing side throws while the object is untouched and no
    // load has begun.
    const std::string& pair = command.ArgAt(1);
    const bool advance = command.Duration() == 0;
    // Dispose switches the object off, so a role used again has to be switched on here.
    gameObject().SetActive(true);
    Ref<RoleEntityTween> self(this);
    // The lambda holds its own copy of the text, because the command may be gone when the picture
    // arrives.
    LoadPicture(command, [self, pair, advance] { self->Enter(pair, advance); });
}

namespace {
float ValueOf(const CommandSet& pair) {
    float value = 0;
    return TryParseFloat(pair.Value(), value) ? value : 0;
}
} // namespace

void RoleEntityTween::Enter(const std::string& pair, bool advance) {
    CompleteRunning();
    // An earlier motion may have left the root scaled; position and opacity are set anew below as
    // well.
    root->localScale = Vector3(1, 1, 1);
    const CommandSet entry(pair, DefaultDuration);
    const Vector2 stage = StageSize();
    const Vector2 picture = PictureSize();
    // The value is a fraction of the stage width: 0.5 on a stage 1920 wide ends at x = 960. The
    // height is always 0.
    const Vector2 end{ValueOf(entry) * stage.x, 0};
    Vector2 start = end;
    canv->alpha = 1;
    // For a picture 400 wide on that stage, "l" starts at x = -200 and "r" at 2120.
    if (entry.Key() == "l") {
        start.x = -picture.x / 2;
    } else if (entry.Key() == "r") {
        start.x = stage.x + picture.x / 2;
    } else if (entry.Key() == "b") {
        start.y = -picture.y;
    } else {
        canv->alpha = 0;
    }
    root->SetAnchoredPosition(start);
    Ref<RoleEntityTween> self(this);
    tween = Tweens::Sequence();
    tween.Append(WidgetTweens::AnchorPos(*root, end, entry.Duration()).SetEase(Ease::OutSine));
    // Alpha is exactly 0 only in the fading case above. The move then starts at its own end, and
    // the fade runs beside it for the same time.
    if (canv->alpha == 0) {
        tween.Join(WidgetTweens::Fade(*canv, 1, entry.Duration()).SetEase(Ease::OutSine));
    }
    tween.SetLink(&gameObject()).OnComplete([self, advance] { self->Advance(advance); });
}

void RoleEntityTween::SwitchIllus(const StoryCommand& command) {
    const std::string& effect = command.ArgAt(1);
    const bool advance = command.Duration() == 0;
    // Kept before the load, since LoadPicture replaces the sprite before ShowChange runs and the
    // shadow needs the old one.
    prevSprite = entity->sprite;
    Ref<RoleEntityTween> self(this);
    LoadPicture(command, [self, effect, advance] {
        self->ShowChange(effect);
        // The change plays on by itself; the story need not wait for it.
        self->Advance(advance);
    });
}

// These effects act on the picture or its shadow, not on the root, and stay out of the stored
// sequence. A motion can therefore run beside them, and CompleteRunning does not end them. An
// unknown effect just leaves the new picture showing.
void RoleEntityTween::ShowChange(const std::string& effect) {
    if (effect == "sdw" || effect == "fls") {
        const bool flash = effect == "fls";
        if (mask) {
            mask->SetEnabled(flash);
        }
        // "sdw" fades the old picture out over the new one; "fls" has no sprite and fades plain
        // white, with the mask on.
        shadow->sprite = flash ? nullptr : prevSprite;
        // The previous fade left the shadow at alpha 0, so its opacity must be restored before it
        // can fade again.
        shadow->color = Color::white();
        shadow->rectTransform().sizeDelta = PictureSize();
        shadow->gameObject().SetActive(true);
        WidgetTweens::Fade(*shadow, 0, EffectDuration).SetLink(&gameObject());
    } else if (effect == "sqz") {
        Transform& picture = entity->transform();
        picture.localScale = Vector3(1.25f, 0.85f, 1);
        Tweens::Scale(picture, 1, EffectDuration).SetEase(Ease::OutElastic).SetLink(&gameObject());
    } else if (effect == "vib") {
        RectTransform& picture = entity->rectTransform();
        Ref<RectTransform> target(&picture);
        Tweens::Punch([target] { return Vector3(target->anchoredPosition().x, target->anchoredPosition().y, 0); },
                      [target](Vector3 at) {
                          target->SetAnchoredPosition({at.x, at.y});
                      },
                      {35, 0, 0}, EffectDuration, 10, 1)
            .SetLink(&gameObject());
    }
}

void RoleEntityTween::MakeMotion(const StoryCommand& command) {
    CompleteRunning();
    const bool advance = command.Duration() == 0;
    const Vector2 stage = StageSize();
    tween = Tweens::Sequence();
    // The tweens are joined, so they run together and the sequence lasts as long as its longest
    // one. Unknown keys are ignored.
    for (const std::string& argument : command.Args()) {
        const CommandSet pair(argument, DefaultDuration);
        const float value = ValueOf(pair);
        if (pair.Key() == "o") {
            // Takes effect at once, not over the pair's duration; the fraction is cut off, so 2.9
            // gives 2.
            SetOrder(static_cast<int>(value));
        } else if (pair.Key() == "x") {
            tween.Join(WidgetTweens::AnchorPosX(*root, value * stage.x, pair.Duration()).SetEase(Ease::OutSine));
        } else if (pair.Key() == "y") {
            tween.Join(WidgetTweens::AnchorPosY(*root, value * stage.y, pair.Duration()).SetEase(Ease::OutSine));
        } else if (pair.Key() == "s") {
            // Unlike x and y, the scale is taken as it is, not as a fraction of the stage.
            tween.Join(Tweens::Scale(*root, value, pair.Duration()).SetEase(Ease::OutSine));
        }
    }
    Ref<RoleEntityTween> self(this);
    tween.SetLink(&gameObject()).OnComplete([self, advance] { self->Advance(advance); });
}

void RoleEntityTween::CallEvent(const StoryCommand& command) {
    // Nothing happens, so nothing is waited for.
    Advance(command.Duration() == 0);
}

void RoleEntityTween::QuitStory(const StoryCommand& command, std::function<void(IRole&)> onQuit) {
    CompleteRunning();
    const CommandSet exit(command.ArgAt(0), DefaultDuration);
    const bool advance = command.Duration() == 0;
    const Vector2 stage = StageSize();
    const Vector2 picture = PictureSize();
    // Starting from the current position changes just one axis: from (960, 0), "l" with a picture
    // 400 wide ends at (-200, 0).
    Vector2 end = root->anchoredPosition();
    tween = Tweens::Sequence();
    if (exit.Key() == "l" || exit.Key() == "r" || exit.Key() == "b") {
        if (exit.Key() == "l") {
            end.x = -picture.x / 2;
        } else if (exit.Key() == "r") {
            end.x = stage.x + picture.x / 2;
        } else {
            end.y = -picture.y;
        }
        tween.Append(WidgetTweens::AnchorPos(*root, end, exit.Duration()).SetEase(Ease::OutSine));
    } else {
        tween.Append(WidgetTweens::Fade(*canv, 0, exit.Duration()).SetEase(Ease::OutSine));
    }
    Ref<RoleEntityTween> self(this);
    tween.SetLink(&gameObject()).OnComplete([self, advance, onQuit] {
        if (onQuit) {
            // The role is handed back before the story goes on to its next command.
            onQuit(*self);
        }
        self->Advance(advance);
    });
}

void RoleEntityTween::Dispose() {
    // Makes loads still under way outdated, so none of them puts a picture on the disposed role.
    ++change;
    CompleteRunning();
    gameObject().SetActive(false);
    // A "sqz" may still have the picture stretched, and Enter resets the root's scale only.
    entity->transform().localScale = Vector3(1, 1, 1);
    entity->sprite = nullptr;
    prevSprite = nullptr;
}

} // namespace Zentrok::StoryMachine
