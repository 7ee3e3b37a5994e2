#pragma once
// BuildingShopMarqueeController: the shop's scrolling tip: two copies of one text follow each other in
// an endless loop as long as the text.

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace platform {
class Text;
}
namespace Zentrok {
class LoopObject;
}

class BuildingShopMarqueeController final : public platform::Component {
public:
    static constexpr const char* ClassName = "BuildingShopMarqueeController";
    static constexpr int TipText = 1102;

    std::vector<platform::Ref<platform::Text>> marqueeText;
    platform::Ref<Zentrok::LoopObject> loopObj;

    void Start() override;

private:
    // One frame later, once the texts have their width.
    platform::Routine Measure();
};
