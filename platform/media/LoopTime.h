#pragma once
// Where looping playback lands after passing its end: frame steps that sum to just under the
// length (within the wait rule's tolerance) count as reaching it, so a loop never ends twice.

#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {

inline double WrapLoop(double time, double length) {
    return std::max(0.0, time - length * std::floor((time + Time::WaitEpsilon) / length));
}

} // namespace platform
