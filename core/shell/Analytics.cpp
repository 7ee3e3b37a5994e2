/*
 * Keeps the sink in one owning slot, with a DummyFirebase standing in while the slot is empty.
 */
#include "core/shell/Analytics.h"

#include "core/shell/DummyFirebase.h"
#include "platform/core/Statics.h"

namespace {
std::unique_ptr<IFirebase>& Slot() {
    static std::unique_ptr<IFirebase> sink;
    return sink;
}
platform::StaticReset reset("Analytics", [] { Slot().reset(); });
} // namespace

IFirebase& Analytics::Sink() {
    static DummyFirebase dropped;
    return Slot() ? *Slot() : dropped;
}

void Analytics::Install(std::unique_ptr<IFirebase> sink) {
    // This destroys the previous sink, so a reference from Sink() must not be kept across it.
    Slot() = std::move(sink);
}

bool Analytics::IsInstalled() {
    return static_cast<bool>(Slot());
}
