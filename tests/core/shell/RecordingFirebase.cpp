/*
 * Hands Analytics a new recorder and later finds it again by casting the current sink, falling
 * back to a static empty list for other sinks.
 */
#include "tests/core/shell/RecordingFirebase.h"

#include "core/shell/Analytics.h"

#include <memory>

namespace testing_support {

void RecordAnalytics() {
    Analytics::Install(std::make_unique<RecordingFirebase>());
}

const std::vector<AnalyticsCall>& RecordedAnalytics() {
    static const std::vector<AnalyticsCall> none;
    const auto* recorder = dynamic_cast<const RecordingFirebase*>(&Analytics::Sink());
    return recorder != nullptr ? recorder->calls : none;
}

} // namespace testing_support
