#include "core/shell/GodsCallTime.h"

#include "core/shell/GameConst.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/store/SaveStore.h"

using namespace platform;

namespace {
StaticReset reset("GodsCallTime", [] { GodsCallTime::autoSuicideCountTime = 0; });

std::string File() {
    return GameConst::SaveFile(GameConst::SavePath_AutoSuicideCountTime);
}
} // namespace

void GodsCallTime::LoadAutoSuicideCountTime() {
    try {
        autoSuicideCountTime = SaveStore::Load<float>(GameConst::SaveKey_AutoSuicideCountTime, File(), 0.0f);
    } catch (const SaveFileError& e) {
        // A damaged timer file must not stop the start-up: the call simply isn't running.
        Log::Warning(e.what());
        autoSuicideCountTime = 0;
    }
}

void GodsCallTime::SaveAutoSuicideCountTime() {
    try {
        SaveStore::Save(GameConst::SaveKey_AutoSuicideCountTime, autoSuicideCountTime, File());
    } catch (const SaveFileError& e) {
        Log::Error(e.what());
    }
}
