#include "core/shell/GodsCallTime.h"

#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/store/SaveStore.h"

using namespace platform;

namespace {
StaticReset reset("GodsCallTime", [] { GodsCallTime::autoSuicideCountTime = 0; });
} // namespace

void GodsCallTime::LoadAutoSuicideCountTime() {
    try {
        autoSuicideCountTime = GameUtility::LoadData(GameConst::SaveKey_AutoSuicideCountTime, 0.0f,
                                                     GameConst::SavePath_AutoSuicideCountTime);
    } catch (const SaveFileError& e) {
        // An unreadable timer file must not stop the start-up: the call simply isn't running.
        Log::Warning(e.what());
        autoSuicideCountTime = 0;
    }
}

void GodsCallTime::SaveAutoSuicideCountTime() {
    try {
        GameUtility::SaveData(GameConst::SaveKey_AutoSuicideCountTime, autoSuicideCountTime,
                              GameConst::SavePath_AutoSuicideCountTime);
    } catch (const SaveFileError& e) {
        Log::Error(e.what());
    }
}
