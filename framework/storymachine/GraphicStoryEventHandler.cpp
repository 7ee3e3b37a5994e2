#include "framework/storymachine/GraphicStoryEventHandler.h"

#include "framework/storymachine/StoryCommand.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

using namespace platform;

namespace Zentrok::StoryMachine {

void GraphicStoryEventHandler::Awake() {
    if (Graphic* graphic = FadedGraphic()) {
        graphic->color = Color(1, 1, 1, 0);
    }
}

void GraphicStoryEventHandler::Start() {
    if (!link.Join()) {
        Log::Error(std::string(TypeName()) + ": no story event registry (IStoryEventPlayer) is registered; \"" +
                   EventId() + "\" cannot be called");
    }
}

void GraphicStoryEventHandler::OnDestroy() {
    link.Leave();
}

void GraphicStoryEventHandler::FinishRunningFade() {
    if (fade.IsActive()) {
        fade.Kill(true);
    }
}

void GraphicStoryEventHandler::FadeTo(float alpha, Callback callback) {
    FinishRunningFade();
    Graphic* graphic = FadedGraphic();
    if (graphic == nullptr) {
        Log::Error(std::string(TypeName()) + ": no graphic to fade for \"" + EventId() + "\"");
        if (callback) {
            callback();
        }
        return;
    }
    Ref<Graphic> target(graphic);
    fade = Tweens::ToAlpha([target] { return target->color; }, [target](Color c) { target->color = c; }, alpha,
                           FadeDuration)
               .SetEase(Ease::OutSine)
               .SetLink(graphic)
               .OnComplete([callback = std::move(callback)] {
                   if (callback) {
                       callback();
                   }
               });
}

void GraphicStoryEventHandler::SetAlphaNow(float alpha, const Callback& callback) {
    FinishRunningFade();
    if (Graphic* graphic = FadedGraphic()) {
        graphic->color.a = alpha;
    }
    if (callback) {
        callback();
    }
}

void GraphicStoryEventHandler::Unknown(const std::string& what, const StoryCommand& command, const Callback& callback) {
    Log::Error(what + " : " + command.ToString());
    if (callback) {
        callback();
    }
}

} // namespace Zentrok::StoryMachine
