#pragma once
// GraphicStoryEventHandler: the base of the story scenes' event handlers that fade one full-screen graphic
// (the chapter title, the white screen). When created the graphic turns transparent white; on its first
// frame the handler joins the story event registry; when destroyed it leaves it, so a story scene loaded
// again registers afresh.
//
// A new call finishes a fade still running first (its callback runs), so no advance of the story is lost.
// An argument the handler does not know is logged and still calls back: the story never stalls on it.

#include "framework/storymachine/IStoryEventHandler.h"
#include "framework/storymachine/StoryEventHandlerLink.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Graphic;
}

namespace Zentrok::StoryMachine {

class GraphicStoryEventHandler : public platform::Component, public IStoryEventHandler {
public:
    static constexpr double FadeDuration = 0.5;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool IsRegistered() const { return link.Joined(); }

protected:
    virtual platform::Graphic* FadedGraphic() const = 0;

    // Fades the graphic's alpha over 0.5 s (ease out-sine), then `callback`.
    void FadeTo(float alpha, Callback callback);
    // Sets the alpha at once (ending a running fade), then `callback`.
    void SetAlphaNow(float alpha, const Callback& callback);
    // Logs "<what> : " + the command's text and calls back.
    static void Unknown(const std::string& what, const StoryCommand& command, const Callback& callback);

private:
    void FinishRunningFade();

    StoryEventHandlerLink link{*this};
    platform::Tween fade;
};

} // namespace Zentrok::StoryMachine
