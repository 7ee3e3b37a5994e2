#pragma once
// BuildModeEffectIcon: one effect of a special building as up to three pictures: the effect ("People",
// "Time" or a believer kind), a sign and a number. The build bar's cells and the shop's items draw the
// same pictures through ShowBuildingEffect.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

namespace platform {
class Image;
}

class BuildModeEffectIcon final : public platform::Component {
public:
    static constexpr const char* ClassName = "BuildModeEffectIcon";
    static constexpr const char* TypeError = "BuildModeEffectIcon type 錯誤";
    static constexpr int MoreBelievers = 0;
    static constexpr int ShorterGap = 1;
    static constexpr int BelieverKind = 2;

    // Set first thing in the hub's set-up.

    platform::Ref<platform::Image> effectIcon;
    platform::Ref<platform::Image> signed_;
    platform::Ref<platform::Image> num;

    int ID() const { return id; }
    void CloseAll();
    void SetUp(int type, const std::string& value);

    // Fills three images with an effect of a type; false (and nothing shown) for an unknown type.
    static bool ShowEffect(int type, const std::string& value, platform::Image* effect, platform::Image* sign,
                           platform::Image* number);
    // The effect a building would give: none for ids 300 to 399 or without a special row.
    static void ShowBuildingEffect(int buildingID, platform::Image* effect, platform::Image* sign,
                                   platform::Image* number);

private:
    int id = -1;
};
