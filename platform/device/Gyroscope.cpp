#include "platform/device/Gyroscope.h"

#include "platform/core/Statics.h"

namespace platform {

namespace {
StaticReset reset("Gyroscope", [] { Gyroscope::Reset(); });
}

Gyroscope& Gyroscope::Device() {
    static Gyroscope device;
    return device;
}

void Gyroscope::Reset() {
    Device() = Gyroscope{};
}

void Gyroscope::SetSupported(bool value) {
    supported_ = value;
    enabled_ = enabled_ && value;
}

} // namespace platform
