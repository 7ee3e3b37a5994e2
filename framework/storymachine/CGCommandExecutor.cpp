/*
 * Shows story pictures in two independent sets: a framed one that pops in, and a full one faded
 * through a canvas group. Each set has two image slots and an index of the current one, so a
 * change can fade the new picture in over the old. Loading commands go through LoadPicture, which
 * hands the sprite to the chosen step. The advance flag, true for duration 0, travels along so
 * that the end of the effect moves the story on; other durations are left to
 * ProcessNextByDuration.
 */
#include "framework/storymachine/CGCommandExecutor.h"

#include "framework/storymachine/StageDump.h"
#include "framework/storymachine/StoryCommand.h"
#include "framework/storymachine/StoryPlayerProfile.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WidgetTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace Zentrok::StoryMachine {

namespace {
void AdvanceIf(bool advance) {
    if (advance) {
        StoryCommandExecutorBase::ProcessNext(0);
    }
}

void Show(Image& slot, std::shared_ptr<Sprite> sprite) {
    slot.sprite = std::move(sprite);
    slot.gameObject().SetActive(true);
    // The last sibling is drawn on top, which lets a new picture cover the other slot.
    slot.transform().SetAsLastSibling();
}
} // namespace

std::string CGCommandExecutor::PictureName(const StoryCommand& command) {
    std::string name = command.Target();
    // With "t" the picture depends on the player's profile: target "a" and Sex() 1 give "a_1".
    if (command.ArgAt(0) == "t") {
        name += "_" + std::to_string(StoryPlayerProfile::Sex());
    }
    return name;
}

void CGCommandExecutor::Awake() {
    // Taken before Enter sets the frame's scale to zero, as it is the size the frame pops back to.
    frameScale = frame->transform().localScale;
    frame->gameObject().SetActive(false);
}

void CGCommandExecutor::Execute(const StoryCommand& command) {
    const std::string suffix = command.Suffix();
    if (suffix == "Enter") {
        LoadPicture(cgPath, command, &CGCommandExecutor::Enter);
    } else if (suffix == "Change") {
        LoadPicture(cgPath, command, &CGCommandExecutor::Change);
    } else if (suffix == "Quit") {
        // The name is not used, but reading it comes first, so a command that fails here hides
        // nothing.
        PictureName(command);
        Quit(command.Duration() == 0);
    } else if (suffix == "FullEnter") {
        LoadPicture(fullCgPath, command, &CGCommandExecutor::FullEnter);
    } else if (suffix == "FullChange") {
        LoadPicture(fullCgPath, command, &CGCommandExecutor::FullChange);
    } else if (suffix == "FullQuit") {
        PictureName(command);
        FullQuit(command.Duration() == 0);
    } else {
        Log::Warning("CG commadn 指令錯誤 : " + command.ToString());
        // Nothing of it would end and move the story on.
        if (command.Duration() == 0) {
            ProcessNext(0);
        }
    }
    ProcessNextByDuration(command.Duration());
}

void CGCommandExecutor::LoadPicture(const std::string& folder, const StoryCommand& command,
                                    void (CGCommandExecutor::*show)(std::shared_ptr<Sprite>, bool)) {
    // Read before anything starts: a command without its argument is skipped whole.
    const std::string path = folder + PictureName(command);
    // These values are copied for the callback, which may run after the command reference has
    // ended.
    const bool advance = command.Duration() == 0;
    const std::string text = command.ToString();
    LoadResource<Sprite>(path, [this, show, advance, path, text](std::shared_ptr<Sprite> sprite) {
        // Only logged: the step still runs with a null sprite, so its effect ends and can move the
        // story on.
        if (!sprite) {
            Log::Error("CG: no picture \"" + path + "\" for " + text);
        }
        // The scene's images may be gone by the time the picture arrives: then it shows nowhere.
        const bool alive = frame && fullCgCanvasGroup && cg[0] && cg[1] && fullCg[0] && fullCg[1];
        if (!alive) {
            AdvanceIf(advance);
            return;
        }
        (this->*show)(std::move(sprite), advance);
    });
}

void CGCommandExecutor::Enter(std::shared_ptr<Sprite> sprite, bool advance) {
    Image& slot = *cg.at(static_cast<std::size_t>(nowCGIndex));
    // Ends a fade that a Change may have left running on this slot, which would otherwise keep
    // writing the alpha set next.
    Tweens::Kill(&slot);
    slot.color.a = 1;
    Show(slot, std::move(sprite));
    frame->gameObject().SetActive(true);
    Transform& box = frame->transform();
    Tweens::Kill(&box);
    // OutBack overshoots the recorded size a little before settling on it.
    box.localScale = Vector3(0, 0, 0);
    Tweens::Scale(box, frameScale, PopDuration).SetEase(Ease::OutBack).OnComplete([advance] { AdvanceIf(advance); });
}

void CGCommandExecutor::Change(std::shared_ptr<Sprite> sprite, bool advance) {
    // Alternates 0, 1, 0. The earlier slot stays active underneath, so the old picture is seen
    // until the new one is opaque.
    nowCGIndex = (nowCGIndex + 1) % 2;
    Image& slot = *cg.at(static_cast<std::size_t>(nowCGIndex));
    Tweens::Kill(&slot);
    Show(slot, std::move(sprite));
    slot.color.a = 0;
    WidgetTweens::Fade(slot, 1, FadeDuration).SetEase(Ease::OutQuad).OnComplete([advance] { AdvanceIf(advance); });
}

void CGCommandExecutor::Quit(bool advance) {
    // Hides just the frame; the index and the slots' sprites stay as they are.
    frame->gameObject().SetActive(false);
    AdvanceIf(advance);
}

void CGCommandExecutor::FullEnter(std::shared_ptr<Sprite> sprite, bool advance) {
    nowFullIndex = (nowFullIndex + 1) % 2;
    Image& slot = *fullCg.at(static_cast<std::size_t>(nowFullIndex));
    Tweens::Kill(&slot);
    // The slot is opaque at once because the group's alpha does the fading here.
    slot.color.a = 1;
    Show(slot, std::move(sprite));
    // A FullQuit still fading would otherwise go on to deactivate both slots, this new picture
    // included.
    Tweens::Kill(fullCgCanvasGroup.Get());
    WidgetTweens::Fade(*fullCgCanvasGroup, 1, FadeDuration).SetEase(Ease::OutQuad).OnComplete([advance] {
        AdvanceIf(advance);
    });
}

void CGCommandExecutor::FullChange(std::shared_ptr<Sprite> sprite, bool advance) {
    // Taken before the index moves: from index 1, previous is slot 1 and the new picture goes to
    // slot 0.
    Ref<Image> previous = fullCg.at(static_cast<std::size_t>(nowFullIndex));
    nowFullIndex = (nowFullIndex + 1) % 2;
    Image& slot = *fullCg.at(static_cast<std::size_t>(nowFullIndex));
    Tweens::Kill(&slot);
    Show(slot, std::move(sprite));
    slot.color.a = 0;
    WidgetTweens::Fade(slot, 1, FadeDuration).SetEase(Ease::OutQuad).OnComplete([previous, advance] {
        // Hidden only now, so that nothing behind shows through during the fade; the Ref is tested
        // as the image may be gone by then.
        if (previous) {
            previous->gameObject().SetActive(false);
        }
        AdvanceIf(advance);
    });
}

void CGCommandExecutor::FullQuit(bool advance) {
    // Stops a FullEnter fade that would pull the same alpha up towards 1.
    Tweens::Kill(fullCgCanvasGroup.Get());
    Ref<CGCommandExecutor> self(this);
    WidgetTweens::Fade(*fullCgCanvasGroup, 0, FadeDuration).SetEase(Ease::OutQuad).OnComplete([self, advance] {
        // The slots go inactive after the fade, so the picture stays visible while it fades out.
        // The group is left at alpha 0, where the next FullEnter starts.
        for (const Ref<Image>& slot : self->fullCg) {
            slot->gameObject().SetActive(false);
        }
        AdvanceIf(advance);
    });
}

nlohmann::ordered_json CGCommandExecutor::DumpStage() const {
    auto slots = [](const std::array<Ref<Image>, 2>& images) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const Ref<Image>& image : images) {
            auto state = StageDump::ImageState(image.Get());
            if (image) {
                // True for the last child of its parent, such as index 2 of 3: the place Show
                // gives a slot.
                state["inFront"] =
                    image->transform().GetSiblingIndex() == image->transform().parent()->childCount() - 1;
            }
            out.push_back(std::move(state));
        }
        return out;
    };
    return {{"frame", StageDump::ImageState(frame.Get())},
            {"nowCGIndex", nowCGIndex},
            {"cg", slots(cg)},
            {"fullAlpha", fullCgCanvasGroup ? StageDump::Round(fullCgCanvasGroup->alpha) : 0.0},
            {"nowFullIndex", nowFullIndex},
            {"fullCg", slots(fullCg)}};
}

} // namespace Zentrok::StoryMachine
