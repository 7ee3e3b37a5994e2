#pragma once
// Host: owns one world. Boots it, steps frames in the fixed order, queues application events, moves
// the wall clock, and tears everything down (scenes, then every static reset).

#include "platform/core/Clock.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

struct HostOptions {
    std::string dataFolder;   // empty: the save store's default
    std::string assetsFolder; // empty: "assets" beside the working folder
    std::uint64_t seed = 1;
    int frameRate = 30;
    // The step stays at frameRate whatever the game asks for (the runner's --fps).
    bool fixedFrameRate = false;
    // Registers scenes, templates and start hooks (run after the reset, before the start hooks).
    std::function<void()> setup;
    // Empty: the first registered scene.
    std::string firstScene;
    DateTime clockStart = DateTime::FromCivil(2026, 1, 1, 9, 0, 0);
    int localOffsetSeconds = 0;
    // Frames a scene load takes before its activation.
    int loadFrames = 2;
};

class Host {
public:
    explicit Host(HostOptions options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    void Boot();
    void Step();
    void Steps(int frames);
    // Steps frames until `seconds` of unscaled game time have passed.
    void RunFor(double seconds);
    // Steps until the predicate holds (true) or the timeout in unscaled seconds passes (false).
    bool RunUntil(const std::function<bool()>& predicate, double timeoutSeconds);

    // Application events, delivered at the start of the next frame.
    void Focus(bool focused);
    void Pause(bool paused);
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    // Moves the wall clock (time away).
    void AdvanceClock(double seconds);

    // Destroys every scene, then runs every static reset. Safe to call twice.
    void Teardown();

    const HostOptions& Options() const { return options_; }
    bool Booted() const { return booted_; }

    // The host of the running world (null outside one).
    static Host* Current();

private:
    enum class AppEvent { Focus, Blur, Pause, Resume, Quit };
    void ResetWorld();
    void DeliverAppEvents();

    HostOptions options_;
    std::vector<AppEvent> appEvents_;
    bool booted_ = false;
    bool quitRequested_ = false;
};

} // namespace platform
