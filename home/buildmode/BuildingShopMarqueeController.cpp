/*
 * Start gives the copies their text, and Measure then spaces them by the measured width.
 */
#include "home/buildmode/BuildingShopMarqueeController.h"

#include "core/data/StringTable.h"
#include "framework/objects/LoopObject.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

void BuildingShopMarqueeController::Start() {
    for (const auto& text : marqueeText) {
        if (text) {
            text->text = StringTable::GetString(TipText);
        }
    }
    StartRoutine(Measure());
}

Routine BuildingShopMarqueeController::Measure() {
    // The width is read a frame after the text was set.
    co_await NextFrame();
    if (marqueeText.size() < 2 || !marqueeText[0] || !marqueeText[1]) {
        co_return;
    }
    const float width = marqueeText[0]->preferredWidth();
    // For a width of 800 the loop is 800 long and the second copy starts at x 800, right where the
    // first ends.
    if (loopObj) {
        loopObj->SetTileSize(width);
    }
    if (auto* second = marqueeText[1]->gameObject().transformAs<RectTransform>()) {
        second->SetAnchoredPosition({width, second->anchoredPosition().y});
    }
}
