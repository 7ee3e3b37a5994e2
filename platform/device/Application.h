#pragma once
// Application: what the game asks of the device: platform flags, version and identity (from
// settings.json "application"), the system language, the frame rate, URLs opened (recorded and
// logged) and quitting (recorded, then handed to whoever owns the world). Settable for tests.

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, WindowsPlayer, OSXPlayer };

enum class SystemLanguage {
    ChineseTraditional,
    ChineseSimplified,
    Chinese,
    English,
    Japanese,
    Korean,
    French,
    German,
    Spanish,
    Thai,
    Vietnamese,
    Indonesian,
    Unknown,
};

class Application {
public:
    static constexpr bool isEditor = false;

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform value);
    static bool isMobilePlatform();

    // "application.version" (default "1.0"), unless set.
    static std::string version();
    static void SetVersion(const std::string& value);
    static std::string identifier();  // "application.identifier"
    static std::string productName(); // "application.productName"

    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage value);
    static const char* LanguageName(SystemLanguage value);

    // The game's request to the frame clock, recorded and followed unless the host fixed the step; 0 or less
    // means the platform default (30). Reads back the request, or the step's rate when none was made.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    static inline bool runInBackground = false;

    static bool isFocused();
    static void SetFocused(bool value);

    // Where saves and gallery files go: the save store's data folder.
    static std::string persistentDataPath();

    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedURLs();
    // Records the request, then runs the quit handler (the host quits at the start of the next frame).
    static void Quit();
    static int QuitRequests();
    // What a quit does; the owner of the world installs it and removes it (empty) when it goes. A reset
    // leaves it in place: the owner outlives the worlds it boots.
    static void SetQuitHandler(std::function<void()> handler);

    static void Reset();
};

} // namespace platform
