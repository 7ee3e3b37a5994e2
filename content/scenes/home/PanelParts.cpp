/*
 * Makes what the panels have in common: a hidden root with its own canvas, and the dimmed frame
 * with texts and buttons for the call panels. A caller makes the root first, fills it, then wires
 * the returned pointers into its own component.
 */
#include "content/scenes/home/PanelParts.h"

#include "content/templates/Widgets.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace content {

// The object stays active but is invisible and takes no input. Whatever opens the panel must
// restore alpha and both flags through the returned group.
PanelRoot MakePanelRoot(const std::string& name, Transform& ui, int order) {
    GameObject& root = StretchedWidget(name, &ui);
    auto& canvas = root.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
    auto& group = root.AddComponent<CanvasGroup>();
    group.alpha = 0;
    group.interactable = false;
    group.blocksRaycasts = false;
    return {&root, &group};
}

// Countdown and call button share the spot at y -300; the button is made later, so it draws on top
// when both show. The caption is the button's child and follows it.
CallPanelParts BuildCallPanelParts(Transform& panel, float descriptionY) {
    // The dim backdrop catches stray presses so nothing below reacts while the panel is open.
    PictureWidget("Dim", &panel, {1080, 1920}, {0, 0}, "Sprite/UI/Panel/Dim", true).color = Color(0, 0, 0, 0.5f);
    Transform& frame = PictureWidget("Frame", &panel, {900, 1100}, {0, 0}, "Sprite/UI/Panel/Frame").transform();
    CallPanelParts parts;
    parts.frame = &frame;
    parts.description = &LabelWidget("Description", &frame, {780, 300}, {0, descriptionY}, 40);
    parts.countDown = &LabelWidget("CountDown", &frame, {780, 100}, {0, -300}, 48);
    parts.callButton = &PictureWidget("WatchAdBtn", &frame, {520, 150}, {0, -300}, "Sprite/UI/Panel/BtnCall", true);
    parts.caption = &LabelWidget("Caption", &parts.callButton->transform(), {500, 130}, {0, 0}, 36);
    parts.backButton = &PictureWidget("BackBtn", &frame, {120, 120}, {400, 520}, "Sprite/UI/Panel/BtnBack", true);
    return parts;
}

} // namespace content
