#include "platform/device/NativeShare.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/device/LaterFrame.h"

#include <deque>
#include <filesystem>

namespace platform {

namespace {
struct Scripted {
    ShareResult result = ShareResult::Shared;
    std::string target;
    std::string failure;
};
struct ShareState {
    std::deque<Scripted> script;
    std::vector<NativeShare::Request> requests;
};
ShareState& S() {
    static ShareState state;
    return state;
}

StaticReset reset("NativeShare", [] { NativeShare::Reset(); });
} // namespace

NativeShare& NativeShare::AddFile(const std::string& path) {
    request_.files.push_back(path);
    return *this;
}

NativeShare& NativeShare::SetSubject(const std::string& value) {
    request_.subject = value;
    return *this;
}

NativeShare& NativeShare::SetText(const std::string& value) {
    request_.text = value;
    return *this;
}

NativeShare& NativeShare::SetTitle(const std::string& value) {
    request_.title = value;
    return *this;
}

NativeShare& NativeShare::SetUrl(const std::string& value) {
    request_.url = value;
    return *this;
}

NativeShare& NativeShare::SetCallback(ShareResultCallback value) {
    callback_ = std::move(value);
    return *this;
}

void NativeShare::Share() {
    Request request = request_;
    request.frame = Time::frameCount;
    std::erase_if(request.files, [](const std::string& file) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) {
            return false;
        }
        Log::Warning("NativeShare: file '" + file + "' does not exist");
        return true;
    });
    Scripted answer;
    if (!S().script.empty()) {
        answer = S().script.front();
        S().script.pop_front();
    }
    if (request.files.empty() && request.text.empty() && request.url.empty() && answer.failure.empty()) {
        answer = {ShareResult::NotShared, {}, "nothing to share"};
    }
    S().requests.push_back(request);
    LaterFrame::Post([answer, callback = callback_] {
        if (!answer.failure.empty()) {
            Log::Warning("NativeShare: " + answer.failure);
        }
        if (callback) {
            callback(answer.result, answer.target);
        }
    });
}

const std::vector<NativeShare::Request>& NativeShare::Requests() {
    return S().requests;
}

void NativeShare::ScriptNext(ShareResult result, const std::string& shareTarget) {
    S().script.push_back({result, shareTarget, {}});
}

void NativeShare::FailNext(const std::string& reason) {
    S().script.push_back({ShareResult::NotShared, {}, reason});
}

void NativeShare::Reset() {
    S() = ShareState{};
}

} // namespace platform
