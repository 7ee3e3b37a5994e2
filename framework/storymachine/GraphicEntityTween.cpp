#include "framework/storymachine/GraphicEntityTween.h"

#include "platform/core/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Zentrok::StoryMachine {

namespace {
[[noreturn]] void NotImplemented() {
    throw platform::NotImplementedError("The method or operation is not implemented.");
}
} // namespace

void GraphicEntityTween::SetParent(platform::RectTransform* input) {
    parent = input;
    transform().SetParent(input);
}

void GraphicEntityTween::EnterStory(const StoryCommand&) {
    NotImplemented();
}

void GraphicEntityTween::MakeMotion(const StoryCommand&) {
    NotImplemented();
}

void GraphicEntityTween::CallEvent(const StoryCommand&) {
    NotImplemented();
}

void GraphicEntityTween::QuitStory(const StoryCommand&) {
    NotImplemented();
}

} // namespace Zentrok::StoryMachine
