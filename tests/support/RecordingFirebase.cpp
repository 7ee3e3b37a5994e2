#include "tests/support/RecordingFirebase.h"

#include "core/shell/GameUtility.h"

#include <memory>

namespace testing_support {

void RecordAnalytics() {
    GameUtility::SetFirebase(std::make_unique<RecordingFirebase>());
}

const std::vector<AnalyticsCall>& RecordedAnalytics() {
    static const std::vector<AnalyticsCall> none;
    const auto* recorder = dynamic_cast<const RecordingFirebase*>(&GameUtility::Firebase());
    return recorder != nullptr ? recorder->calls : none;
}

} // namespace testing_support
