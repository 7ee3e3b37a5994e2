/*
 * Plays the background commands on three images: folded paper, open paper and picture. A command
 * with duration 0 moves the story on itself once its work is done: Enter after the last fade,
 * Change when the picture has arrived, Close at once. Other durations are left to
 * ProcessNextByDuration. Awake has to run before the first Enter, which animates back to the
 * scales and position recorded there.
 */
#include "framework/storymachine/BackgroundCommandExecutor.h"

#include "framework/storymachine/StageDump.h"
#include "framework/storymachine/StoryCommand.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace Zentrok::StoryMachine {

namespace {
template <typename Handle> void EaseBy(Handle& tween, const AnimationCurve& curve) {
    if (curve.length() > 0) {
        tween.SetEase(curve);
    } else {
        tween.SetEase(Ease::OutQuad);
    }
}
} // namespace

void BackgroundCommandExecutor::Awake() {
    // Recorded before Enter changes these values; read during an animation they would give a
    // half-way size or place as the resting one.
    paperCloseScale = paperClose->transform().localScale;
    paperOpenScale = paperOpen->transform().localScale;
    paperOpenPosition = paperOpen->transform().localPosition;
    HideAll();
}

void BackgroundCommandExecutor::HideAll() {
    for (const Ref<Image>& image : {paperClose, paperOpen, bgImag}) {
        image->gameObject().SetActive(false);
    }
}

void BackgroundCommandExecutor::Execute(const StoryCommand& command) {
    const std::string suffix = command.Suffix();
    if (suffix == "Enter") {
        Enter(command);
    } else if (suffix == "Change") {
        Change(command);
    } else if (suffix == "Close") {
        Close(command);
    } else {
        Log::Error("BG 的指令錯誤 : " + command.ToString());
        // Nothing of it would end and move the story on.
        if (command.Duration() == 0) {
            ProcessNext(0);
        }
    }
    ProcessNextByDuration(command.Duration());
}

void BackgroundCommandExecutor::LoadBackground(const std::string& picture, bool advanceWhenShown) {
    // The callback holds the image by Ref and tests it, since the picture may arrive after the
    // image is gone. The story still moves on in that case.
    Ref<Image> target = bgImag;
    LoadResource<Sprite>(BgPath + picture, [target, advanceWhenShown](std::shared_ptr<Sprite> sprite) {
        if (target) {
            target->sprite = std::move(sprite);
        }
        if (advanceWhenShown) {
            ProcessNext(0);
        }
    });
}

void BackgroundCommandExecutor::Enter(const StoryCommand& command) {
    // A new entry takes over from one still unfolding.
    for (const Ref<Image>& image : {paperClose, paperOpen, bgImag}) {
        // Scale and move tweens run on the transform and fades on the image, so both targets need
        // a kill.
        Tweens::Kill(&image->transform());
        Tweens::Kill(image.Get());
    }
    HideAll();
    // Passes false because the closing fade below moves the story on; true would advance it a
    // second time for duration 0.
    LoadBackground(command.Target(), false);

    Image& folded = *paperClose;
    folded.gameObject().SetActive(true);
    folded.color.a = 0;
    WidgetTweens::Fade(folded, 1, FoldDuration).SetEase(Ease::OutQuad);
    folded.transform().localScale = Vector3(0, 0, 0);
    Ref<BackgroundCommandExecutor> self(this);
    // Growing takes 0.3 s, the same as UnfoldDelay, so the open paper and picture become active
    // just as their waiting tweens begin.
    Tweens::Scale(folded.transform(), paperCloseScale, FoldDuration).SetEase(Ease::OutQuad).OnComplete([self] {
        self->paperClose->gameObject().SetActive(false);
        self->paperOpen->gameObject().SetActive(true);
        self->bgImag->gameObject().SetActive(true);
    });

    Transform& open = paperOpen->transform();
    // From its resting place each time, so entries cut short never walk the paper away.
    open.localPosition = paperOpenPosition;
    open.localScale = paperOpenScale;
    // Only the height starts off its resting value; it settles back to paperOpenScale.y.
    open.localScale.y = UnfoldStartScaleY;
    auto settle = Tweens::ScaleY(open, paperOpenScale.y, UnfoldDuration).SetDelay(UnfoldDelay);
    EaseBy(settle, scaleCurve);
    // Relative to the position just restored: a resting y of 100 ends at 87.
    auto move = Tweens::LocalMoveY(open, UnfoldMoveY, UnfoldDuration).SetRelative().SetDelay(UnfoldDelay);
    EaseBy(move, moveCurve);

    bgImag->color.a = 0;
    // Copied out because the callback runs after this call, when the command reference may no
    // longer be valid.
    const float duration = command.Duration();
    WidgetTweens::Fade(*bgImag, 1, UnfoldDuration).SetEase(Ease::OutQuad).SetDelay(UnfoldDelay).OnComplete([duration] {
        if (duration == 0) {
            ProcessNext(0);
        }
    });
}

void BackgroundCommandExecutor::Change(const StoryCommand& command) {
    // The picture is swapped without a fade, so its arrival is the end of the command.
    LoadBackground(command.Target(), command.Duration() == 0);
}

void BackgroundCommandExecutor::Close(const StoryCommand& command) {
    HideAll();
    if (command.Duration() == 0) {
        ProcessNext(0);
    }
}

nlohmann::ordered_json BackgroundCommandExecutor::DumpStage() const {
    return {{"background", StageDump::ImageState(bgImag.Get())},
            {"paperClose", StageDump::ImageState(paperClose.Get())},
            {"paperOpen", StageDump::ImageState(paperOpen.Get())}};
}

} // namespace Zentrok::StoryMachine
