#include "platform/device/Application.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/device/Settings.h"
#include "platform/store/SaveStore.h"

#include <optional>

namespace platform {

namespace {
struct AppState {
    RuntimePlatform platform = RuntimePlatform::Android;
    std::optional<std::string> version;
    SystemLanguage language = SystemLanguage::ChineseTraditional;
    bool focused = true;
    std::vector<std::string> openedUrls;
    int quitRequests = 0;
};
AppState& S() {
    static AppState state;
    return state;
}

StaticReset reset("Application", [] { Application::Reset(); });

std::function<void()>& QuitHandler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

RuntimePlatform Application::platform() {
    return S().platform;
}
void Application::SetPlatform(RuntimePlatform value) {
    S().platform = value;
}

bool Application::isMobilePlatform() {
    return S().platform == RuntimePlatform::Android || S().platform == RuntimePlatform::IPhonePlayer;
}

std::string Application::version() {
    return S().version ? *S().version : Settings::GetString("application.version", "1.0");
}
void Application::SetVersion(const std::string& value) {
    S().version = value;
}
std::string Application::identifier() {
    return Settings::GetString("application.identifier");
}
std::string Application::productName() {
    return Settings::GetString("application.productName");
}

SystemLanguage Application::systemLanguage() {
    return S().language;
}
void Application::SetSystemLanguage(SystemLanguage value) {
    S().language = value;
}

const char* Application::LanguageName(SystemLanguage value) {
    switch (value) {
    case SystemLanguage::ChineseTraditional:
        return "ChineseTraditional";
    case SystemLanguage::ChineseSimplified:
        return "ChineseSimplified";
    case SystemLanguage::Chinese:
        return "Chinese";
    case SystemLanguage::English:
        return "English";
    case SystemLanguage::Japanese:
        return "Japanese";
    case SystemLanguage::Korean:
        return "Korean";
    case SystemLanguage::French:
        return "French";
    case SystemLanguage::German:
        return "German";
    case SystemLanguage::Spanish:
        return "Spanish";
    case SystemLanguage::Thai:
        return "Thai";
    case SystemLanguage::Vietnamese:
        return "Vietnamese";
    case SystemLanguage::Indonesian:
        return "Indonesian";
    case SystemLanguage::Unknown:
        return "Unknown";
    }
    return "Unknown";
}

int Application::targetFrameRate() {
    return Time::RequestedFrameRate() > 0 ? Time::RequestedFrameRate() : Time::TargetFrameRate();
}
void Application::SetTargetFrameRate(int fps) {
    Time::RequestFrameRate(fps);
}

bool Application::isFocused() {
    return S().focused;
}
void Application::SetFocused(bool value) {
    S().focused = value;
}

std::string Application::persistentDataPath() {
    return SaveStore::DataFolder().string();
}

void Application::OpenURL(const std::string& url) {
    S().openedUrls.push_back(url);
    Log::Info("Application.OpenURL: " + url);
}

const std::vector<std::string>& Application::OpenedURLs() {
    return S().openedUrls;
}

void Application::Quit() {
    ++S().quitRequests;
    Log::Info("Application.Quit");
    if (QuitHandler()) {
        QuitHandler()();
    }
}

void Application::SetQuitHandler(std::function<void()> handler) {
    QuitHandler() = std::move(handler);
}

int Application::QuitRequests() {
    return S().quitRequests;
}

void Application::Reset() {
    S() = AppState{};
    runInBackground = false;
}

} // namespace platform
