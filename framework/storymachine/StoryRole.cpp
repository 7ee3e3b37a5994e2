/*
 * Animates one stage character on two transforms: the component's own carries stage position,
 * facing and walks, while the child holder carries bounce, tilt, squash and jumps. Commands start
 * tweens or change the look at once, and those with duration 0 move the story on through Advance
 * when they are done. Dialogue events add the talk bounce and the reset at a line's end. The entry
 * counter ties late results, such as loaded pictures and arrivals, to the entry that asked for
 * them. Setup has to come first, as it supplies the callback that Advance calls.
 */
#include "framework/storymachine/StoryRole.h"

#include "framework/storymachine/IStoryMachine.h"
#include "framework/storymachine/StageDump.h"
#include "framework/storymachine/StoryAssets.h"
#include "framework/storymachine/StoryCommand.h"
#include "framework/storymachine/StoryCommandError.h"
#include "framework/storymachine/StoryCommandExecutorBase.h"
#include "framework/storymachine/StoryPlayerProfile.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace Zentrok::StoryMachine {

// The id is the game object's name, so renaming the object changes which lines it reacts to and
// which picture it loads.
std::string StoryRole::Id() const {
    return gameObject().name;
}

void StoryRole::SetId(const std::string& id) {
    gameObject().name = id;
}

void StoryRole::Setup(std::function<void()> processNext) {
    processNextCommand = std::move(processNext);
    // Idle or on stage, every role hears the lines until it is destroyed.
    if (IStoryMachine* machine = StoryCommandExecutorBase::machine) {
        // The connections are kept in members, since the callbacks capture this role.
        textStart = machine->Utils().OnDialogueTextStart().Subscribe(
            [this](const DialogueTextParameters& parameters) { OnDialogueTextStart(parameters); });
        textEnd = machine->Utils().OnDialogueTextEnd().Subscribe([this] { ResetRole(); });
    }
}

void StoryRole::SetOrder(int) {
    throw InvalidOperationError("StoryRole.SetOrder: Specified method is not supported.");
}

void StoryRole::SetParent(Transform* parent) {
    transform().SetParent(parent);
}

// Linear and not clamped: (0.5, 0) gives (0, -1.166), and an X of 1.2 gives 3.78, past the right
// edge of the area.
Vector3 StoryRole::StagePoint(float x, float y) {
    return {minMoveArea.x + (maxMoveArea.x - minMoveArea.x) * x, minMoveArea.y + (maxMoveArea.y - minMoveArea.y) * y,
            0};
}

// Commands with a non-zero duration pass false, so their animation ends without moving the story
// on.
void StoryRole::Advance(bool when) {
    if (when && processNextCommand) {
        processNextCommand();
    }
}

// For "player" with sex 1 and illusID "_001" this gives "Story/Roles/player_g_001", followed by
// the facing string if pictures differ per facing. Another sex logs a warning and leaves the
// letter out.
std::string StoryRole::PicturePath() const {
    std::string picture = Id();
    if (picture == "player") {
        const int sex = StoryPlayerProfile::Sex();
        if (sex == 0) {
            picture += "_b";
        } else if (sex == 1) {
            picture += "_g";
        } else {
            Log::Warning("性別錯誤");
        }
    }
    picture += illusID;
    if (isChangeSpriteWhenMirror) {
        picture += direction.GetString();
    }
    return RolesPath + picture;
}

void StoryRole::LoadPicture() {
    // The path is built at the call, so id, illusID and direction must be set before. The renderer
    // and entry are captured to be checked again when the sprite arrives.
    Ref<SpriteRenderer> target = render;
    const std::uint64_t forEntry = entry;
    StoryAssets::Load<Sprite>(*this, PicturePath(), [this, target, forEntry](std::shared_ptr<Sprite> sprite) {
        // A picture asked for before the role left and came back as someone else shows nothing.
        if (target && forEntry == entry) {
            target->sprite = std::move(sprite);
        }
    });
}

void StoryRole::EnterStory(const StoryCommand& command) {
    const std::string& how = command.ArgAt(0);
    const float x = command.FloatArgAt(1, "X=");
    const float y = command.FloatArgAt(2, "Y=");
    const std::string& facing = command.ArgAt(3);
    const bool perFacing = command.ArgAt(4) == "t";
    const bool advance = command.Duration() == 0;

    // Whatever it still did for an earlier entry (a walk out, say) ends here, without its arrival.
    ++entry;
    Tweens::Kill(&transform());
    walk = {};
    SetId(command.Target());
    illusID = "_001";
    isChangeSpriteWhenMirror = perFacing;
    // Any other value keeps the facing the role had before, which Dispose does not reset either.
    if (facing == "l") {
        direction.SetDir(Direction_LR::Dir::Left);
    } else if (facing == "r") {
        direction.SetDir(Direction_LR::Dir::Right);
    }
    // Either the root is mirrored by the direction's value and the bubble keeps scale 1, or the
    // root stays at 1 and the bubble takes the value.
    transform().localScale = Vector3(perFacing ? 1 : direction.GetValue(), 1, 1);
    if (bubble) {
        bubble->localScale.x = perFacing ? direction.GetValue() : 1;
    }
    LoadPicture();

    const Vector3 point = StagePoint(x, y);
    transform().SetPosition(point);
    if (how == "wl" || how == "wr") {
        // Starts beside the area at the goal's own height, so the walk in is level.
        transform().SetPosition({how == "wl" ? leftEnterX : rightEnterX, point.y, 0});
        Walk(point, advance, {});
    } else if (how == "t") {
        DropIn(advance);
    } else if (advance) {
        // In place there is nothing to wait for.
        Log::Warning("Role Enter in place has no animation; going on : " + command.ToString());
        Advance(true);
    }
}

void StoryRole::Walk(Vector3 point, bool advance, std::function<void()> onArrive) {
    // A second walk takes over from the first, whose arrival never comes.
    if (walk.IsActive()) {
        walk.Kill(false);
    }
    const Vector3 from = transform().localPosition;
    // A walk straight up or down keeps the facing. The turn gets no callback, because the arrival
    // belongs to the walk.
    if (point.x > from.x) {
        Turn(Direction_LR::Dir::Right, {});
    } else if (point.x < from.x) {
        Turn(Direction_LR::Dir::Left, {});
    }

    Transform& holder = *role;
    Tweens::Kill(&holder);
    // Tilt and squash start at one extreme, so the yoyo loops swing from -12 to 12 degrees and
    // from 0.85 to 1. The loops have no end of their own; ResetRole stops them on arrival.
    holder.SetLocalEulerAngles({0, 0, -WalkTilt});
    Tweens::LocalRotate(holder, {0, 0, WalkTilt}, WalkTiltDuration).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    Tweens::LocalMoveY(holder, WalkBob, WalkStepDuration).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
    holder.localScale.y = SquashScale;
    Tweens::ScaleY(holder, 1, WalkStepDuration).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);

    const std::uint64_t forEntry = entry;
    Ref<StoryRole> self(this);
    // Speed based, so moveSpeed counts units per second: from x -4 to 0 at speed 4 takes one
    // second.
    walk = Tweens::LocalMove(transform(), point, moveSpeed)
               .SetSpeedBased()
               .SetEase(Ease::Linear)
               .OnComplete([self, advance, onArrive = std::move(onArrive), forEntry] {
                   self->walk = {};
                   self->Advance(advance);
                   self->ResetRole();
                   // Advancing may have sent the role away or brought it back; the entry then
                   // differs and the old arrival is skipped.
                   if (onArrive && forEntry == self->entry) {
                       onArrive();
                   }
               });
}

void StoryRole::DropIn(bool advance) {
    Transform& holder = *role;
    Tweens::Kill(&holder);
    // The holder is lifted to the world height 5.6 while the root stays put, so falling to local 0
    // lands it on the stage point.
    holder.SetPosition({holder.position().x, topEnterY, holder.position().z});
    const float restScale = 0.5f;
    if (shadow) {
        shadow->localScale = Vector3(0, 0, 0);
    }
    Ref<StoryRole> self(this);
    auto fall = Tweens::LocalMoveY(holder, 0, enterTime).SetEase(enterEase);
    auto rise = Tweens::LocalMoveY(holder, bounceHeigh, bounceTime);
    auto land = Tweens::LocalMoveY(holder, 0, bounceTime);
    // An empty curve leaves both halves of the bounce on the default ease.
    if (bounceCurve.length() > 0) {
        rise.SetEase(bounceCurve);
        land.SetEase(bounceCurve);
    }
    // The fall, the rise and the landing follow one another, each with its shadow change
    // alongside: 0 to 0.5, down to 0.25, back to 0.5. With the default times this takes 0.5 + 0.1
    // + 0.1 = 0.7 seconds.
    auto drop = Tweens::Sequence();
    drop.Append(fall);
    if (shadow) {
        drop.Join(Tweens::Scale(*shadow, restScale, enterTime));
    }
    drop.Append(rise);
    if (shadow) {
        drop.Join(Tweens::Scale(*shadow, 0.25f, bounceTime));
    }
    drop.Append(land);
    if (shadow) {
        drop.Join(Tweens::Scale(*shadow, restScale, bounceTime));
    }
    drop.SetLink(&gameObject()).OnComplete([self, advance] { self->Advance(advance); });
}

// If the role already faces that way, onComplete is not called. A caller that waits for it must
// ask for the other side, as MakeMotion does.
void StoryRole::Turn(Direction_LR::Dir facing, std::function<void()> onComplete) {
    if (direction.NowDirection() == facing) {
        return;
    }
    // Set before the animation, so the picture requested halfway through is the one for the new
    // facing.
    direction.SetDir(facing);
    if (!isChangeSpriteWhenMirror) {
        Tweens::ScaleX(transform(), direction.GetValue(), TurnDuration)
            .SetEase(Ease::OutQuad)
            .OnComplete([onComplete = std::move(onComplete)] {
                if (onComplete) {
                    onComplete();
                }
            });
        return;
    }
    // A sequence of its own: a line ending meanwhile does not cut the picture change short.
    Ref<StoryRole> self(this);
    const float value = direction.GetValue();
    // Squeezes the role flat, asks for the new picture at width 0 and opens it again. The two
    // halves of 0.15 seconds add up to the 0.3 of the mirrored turn.
    auto turn = Tweens::Sequence();
    turn.Append(Tweens::ScaleX(transform(), 0, TurnHalf).SetEase(Ease::OutQuad))
        .AppendCallback([self, value] {
            if (self->bubble) {
                self->bubble->localScale.x = value;
            }
            self->LoadPicture();
        })
        .Append(Tweens::ScaleX(transform(), 1, TurnHalf).SetEase(Ease::OutQuad))
        .SetLink(&gameObject())
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) {
                onComplete();
            }
        });
}

void StoryRole::SwitchIllus(const StoryCommand& command) {
    // "002" becomes "_002" and holds until the next switch or entry. The story goes on without
    // waiting for the picture to load.
    illusID = "_" + command.ArgAt(0);
    LoadPicture();
    Advance(command.Duration() == 0);
}

void StoryRole::Jump(int jumps, bool advance) {
    Transform& holder = *role;
    Tweens::Kill(&holder);
    auto hop = Tweens::Sequence();
    hop.Insert(0, Tweens::ScaleY(holder, SquashScale, JumpHalf).SetEase(Ease::OutQuad));
    // Marks where the next hop begins. After a crouch of 0.15 seconds each hop takes 0.3 and the
    // final stretch 0.1, so one jump lasts 0.55 seconds and three last 1.15.
    double at = JumpHalf;
    for (int i = 0; i < jumps; ++i) {
        hop.Insert(at, Tweens::LocalMoveY(holder, JumpHeight, JumpHalf).SetEase(Ease::OutQuad));
        hop.Insert(at, Tweens::ScaleY(holder, 1, JumpHalf).SetEase(Ease::OutQuad));
        hop.Insert(at + JumpHalf, Tweens::LocalMoveY(holder, 0, JumpHalf).SetEase(Ease::OutQuad));
        hop.Insert(at + JumpHalf, Tweens::ScaleY(holder, SquashScale, JumpHalf).SetEase(Ease::OutQuad));
        at += 2 * JumpHalf;
    }
    hop.Insert(at, Tweens::ScaleY(holder, 1, LandDuration).SetEase(Ease::OutQuad));
    Ref<StoryRole> self(this);
    // On the holder: a reset stops it where it is.
    hop.SetLink(&holder.gameObject()).SetTarget(&holder).OnComplete([self, advance] { self->Advance(advance); });
}

void StoryRole::MakeMotion(const StoryCommand& command) {
    const std::string& motion = command.ArgAt(0);
    const bool advance = command.Duration() == 0;
    if (motion == "j") {
        Jump(1, advance);
    } else if (motion == "jp") {
        Jump(3, advance);
    } else if (motion == "s") {
        // With any other duration this motion does nothing at all.
        if (advance) {
            Log::Warning("Role Motion \"s\" has no animation; going on : " + command.ToString());
            Advance(true);
        }
    } else if (motion == "m") {
        Ref<StoryRole> self(this);
        Turn(direction.GetOppositeDir(), [self, advance] { self->Advance(advance); });
    } else if (motion == "a") {
        const float alpha = command.FloatArgAt(1);
        // Replaces the whole colour, so an earlier tint is lost along with the old alpha.
        render->color = Color(1, 1, 1, alpha);
        Advance(advance);
    } else {
        // An unknown motion still advances, or a story waiting on it would stand still.
        Log::Error("Role Motion 指令參數錯誤 : " + command.ToString());
        Advance(advance);
    }
}

void StoryRole::CallEvent(const StoryCommand& command) {
    const std::string suffix = command.Suffix();
    const bool advance = command.Duration() == 0;
    if (suffix == "Move") {
        // X and Y sit at arguments 1 and 2, as in EnterStory; argument 0 is not read here.
        const float x = command.FloatArgAt(1, "X=");
        const float y = command.FloatArgAt(2, "Y=");
        Walk(StagePoint(x, y), advance, {});
    } else if (suffix == "Bubble") {
        ShowBubble(command.IntArgAt(0));
        Advance(advance);
    } else {
        Log::Error("Role指令錯誤 : " + command.ToString());
        Advance(advance);
    }
}

void StoryRole::ShowBubble(int emotion) {
    // Remembered even when the role has no bubble to show it in.
    emotionID = emotion;
    if (!bubble || !bubbleRender) {
        return;
    }
    if (emotion == -1) {
        bubble->gameObject().SetActive(false);
        // Dropped so that the next bubble does not open on the old picture while its own loads.
        bubbleRender->sprite.reset();
        return;
    }
    // Shown before the load is asked for, so the bubble can be active with no picture yet. Emotion
    // 3 loads "Story/Emotion/Emotion_3".
    bubble->gameObject().SetActive(true);
    Ref<SpriteRenderer> target = bubbleRender;
    StoryAssets::Load<Sprite>(*this, EmotionPath + std::to_string(emotion), [target](std::shared_ptr<Sprite> sprite) {
        if (target) {
            target->sprite = std::move(sprite);
        }
    });
}

void StoryRole::QuitStory(const StoryCommand& command, std::function<void(IRole&)> onQuit) {
    const std::string& how = command.ArgAt(0);
    const bool advance = command.Duration() == 0;
    if (how == "wl" || how == "wr") {
        Ref<StoryRole> self(this);
        // Leaves at the current height, at x -4 or 4.
        const Vector3 exit{how == "wl" ? leftEnterX : rightEnterX, transform().localPosition.y, 0};
        Walk(exit, advance, [self, onQuit] {
            if (onQuit) {
                onQuit(*self);
            }
        });
    } else if (how == "f") {
        // Here onQuit runs before the story advances; after a walk out it runs once Advance and
        // ResetRole are done.
        if (onQuit) {
            onQuit(*this);
        }
        Advance(advance);
    } else {
        // onQuit is not called for an unknown way out, so the role is left as it stands while the
        // story goes on.
        Log::Error("Role 的 Quit 指令參數不對 : " + command.ToString());
        Advance(advance);
    }
}

void StoryRole::ResetRole() {
    // A walk completed here lands and resets again; once is enough.
    if (resetting) {
        return;
    }
    resetting = true;
    // Passing true completes the tweens: a walk jumps to its goal and its callback runs inside
    // this call, including Advance and the arrival. If that arrival disposes of the role, the
    // nested reset returns early and the rest is done below.
    Tweens::Kill(&transform(), true);
    resetting = false;
    walk = {};
    if (role) {
        // Endless loops have no end to jump to, so they are cut off and the rest pose is set by
        // hand. The talk bounce runs on the holder too and stops with them.
        Tweens::Kill(role.Get());
        role->localScale = Vector3(1, 1, 1);
        role->localPosition = Vector3(0, 0, 0);
        role->localRotation = Quaternion::identity();
    }
    if (shadow) {
        Tweens::Kill(shadow.Get());
    }
    talk = {};
}

void StoryRole::Dispose() {
    // Recycled: a walk out still under way must not land and recycle it a second time.
    ++entry;
    // Must come before ResetRole, which would otherwise complete the walk and advance the story on
    // behalf of a role that is gone.
    Tweens::Kill(&transform());
    walk = {};
    ResetRole();
    if (bubble) {
        bubble->gameObject().SetActive(false);
    }
    if (bubbleRender) {
        bubbleRender->sprite.reset();
    }
    // A picture still loading cannot come back afterwards, since its entry number is out of date.
    render->sprite.reset();
    emotionID = -1;
    isChangeSpriteWhenMirror = false;
}

void StoryRole::OnDialogueTextStart(const DialogueTextParameters& parameters) {
    // All roles hear the line, but one whose id is not the target does not bounce.
    if (parameters.Target != Id() || !role) {
        return;
    }
    // Each leg takes 0.1 seconds, so a full stretch to 1.15 and back takes 0.2. It repeats until
    // ResetRole runs at the end of the line.
    talk = Tweens::ScaleY(*role, TalkScale, TalkDuration).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
}

bool StoryRole::IsTalking() const {
    return talk.IsActive();
}

bool StoryRole::IsWalking() const {
    return walk.IsActive();
}

nlohmann::ordered_json StoryRole::DumpState() const {
    // The position is in world space, while the holder values further down are local to the root.
    const Vector3 at = transform().position();
    nlohmann::ordered_json picture = nullptr;
    if (render && render->sprite) {
        picture = render->sprite->path;
    }
    nlohmann::ordered_json bubbleState = nullptr;
    // A hidden bubble is dumped as null, whatever emotionID still holds. A visible one has a null
    // picture until its sprite has arrived.
    if (bubble && bubble->gameObject().activeSelf()) {
        bubbleState = {{"emotion", emotionID},
                       {"picture", bubbleRender && bubbleRender->sprite
                                       ? nlohmann::ordered_json(bubbleRender->sprite->path)
                                       : nullptr}};
    }
    return {{"id", Id()},
            {"slot", slot},
            {"position", StageDump::Vector(at)},
            {"facing", direction.NowDirection() == Direction_LR::Dir::Left ? "l" : "r"},
            {"scaleX", StageDump::Round(transform().localScale.x)},
            {"picture", picture},
            {"alpha", render ? StageDump::Round(render->color.a) : 1.0},
            {"bubble", bubbleState},
            {"talking", IsTalking()},
            {"walking", IsWalking()},
            {"holder", role ? StageDump::Vector(role->localPosition) : nullptr},
            {"holderScale", role ? StageDump::Vector(role->localScale) : nullptr}};
}

} // namespace Zentrok::StoryMachine
