/*
 * Turns widget state into JSON for the state dump, with null standing for a missing widget or
 * sprite so that the dump itself never fails on one.
 */
#include "framework/storymachine/StageDump.h"

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace Zentrok::StoryMachine {

double StageDump::Round(double value) {
    // Six decimals: 0.12345678 becomes 0.123457, which hides tiny float differences.
    return std::round(value * 1e6) / 1e6;
}

StageDump::Json StageDump::Vector(const platform::Vector3& value) {
    return Json::array({Round(value.x), Round(value.y), Round(value.z)});
}

StageDump::Json StageDump::Picture(const platform::Image* image) {
    if (image == nullptr || !image->sprite) {
        return nullptr;
    }
    // A sprite without a resource path is shown by its name instead.
    return image->sprite->path.empty() ? image->sprite->name : image->sprite->path;
}

StageDump::Json StageDump::ImageState(const platform::Image* image) {
    if (image == nullptr) {
        return nullptr;
    }
    return {{"shown", image->gameObject().activeInHierarchy()},
            {"picture", Picture(image)},
            {"alpha", Round(image->EffectiveAlpha())},
            {"scale", Vector(image->transform().localScale)}};
}

} // namespace Zentrok::StoryMachine
