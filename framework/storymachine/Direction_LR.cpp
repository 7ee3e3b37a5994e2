#include "framework/storymachine/Direction_LR.h"

#include "platform/core/Errors.h"

namespace Zentrok::StoryMachine {

float Direction_LR::GetValue() const {
    switch (dir) {
    case Dir::Left:
        return leftValue;
    case Dir::Right:
        return rightValue;
    }
    throw platform::InvalidOperationError("方向錯誤");
}

const std::string& Direction_LR::GetString() const {
    switch (dir) {
    case Dir::Left:
        return left;
    case Dir::Right:
        return right;
    }
    throw platform::InvalidOperationError("方向錯誤");
}

} // namespace Zentrok::StoryMachine
