#include "platform/host/Host.h"

#include "platform/device/Application.h"
#include "platform/media/MediaKinds.h"
#include "platform/render/Sprite.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/routine/Scheduler.h"
#include "platform/scene/Frame.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/StartHooks.h"
#include "platform/scene/World.h"
#include "platform/store/SaveStore.h"

namespace platform {

namespace {
Host* current = nullptr;
}

Host::Host(HostOptions options) : options_(std::move(options)) {
    if (current != nullptr && current != this) {
        throw InvalidOperationError("only one host may own the world at a time");
    }
    current = this;
    Application::SetQuitHandler([this] { Quit(); });
}

Host::~Host() {
    Teardown();
    if (current == this) {
        current = nullptr;
        Application::SetQuitHandler({});
    }
}

Host* Host::Current() {
    return current;
}

void Host::ResetWorld() {
    World::Get().Reset();
    Scheduler::Reset();
    // Game statics first: their resets may still look at engine state.
    Statics::ResetAll();
    SceneManager::Reset();
    Resources::Reset();
    StartHooks::Reset();
    Time::Reset();
    Clock::Reset();
    Random::Reset();
    appEvents_.clear();
    quitRequested_ = false;
}

void Host::Boot() {
    if (booted_) {
        throw InvalidOperationError("the host is already booted");
    }
    ResetWorld();
    Log::Clear();
    booted_ = true;
    SaveStore::SetDataFolder(options_.dataFolder);
    // Manifest kinds the engine layer knows.
    Sprite::RegisterKind();
    RegisterMediaKinds();
    Resources::SetAssetsFolder(options_.assetsFolder.empty() ? "assets" : options_.assetsFolder);
    Random::InitState(options_.seed);
    if (options_.fixedFrameRate) {
        Time::FixFrameRate(options_.frameRate);
    } else {
        Time::SetTargetFrameRate(options_.frameRate);
    }
    Clock::SetManual(options_.clockStart);
    Clock::SetLocalOffset(options_.localOffsetSeconds);
    SceneManager::SetLoadFrames(options_.loadFrames);
    if (options_.setup) {
        options_.setup();
    }
    std::string first = options_.firstScene;
    if (first.empty()) {
        auto names = SceneManager::RegisteredNames();
        if (!names.empty()) {
            first = names.front();
        }
    }
    if (first.empty()) {
        StartHooks::RunAll();
        return;
    }
    // Start hooks run with the first scene already current, so what they create lives in it.
    SceneManager::LoadSceneNow(first, [] { StartHooks::RunAll(); });
}

void Host::DeliverAppEvents() {
    auto events = std::move(appEvents_);
    appEvents_.clear();
    World& world = World::Get();
    for (AppEvent e : events) {
        switch (e) {
        case AppEvent::Focus:
            Application::SetFocused(true);
            world.BroadcastFocus(true);
            break;
        case AppEvent::Blur:
            Application::SetFocused(false);
            world.BroadcastFocus(false);
            break;
        case AppEvent::Pause:
            world.BroadcastPause(true);
            break;
        case AppEvent::Resume:
            world.BroadcastPause(false);
            break;
        case AppEvent::Quit:
            world.BroadcastQuit();
            quitRequested_ = true;
            break;
        }
    }
}

void Host::Step() {
    if (!booted_) {
        throw InvalidOperationError("boot the host before stepping it");
    }
    World& world = World::Get();
    Time::Advance();
    if (Clock::IsManual()) {
        Clock::Advance(Time::unscaledDeltaTime);
    }
    SceneManager::AdvanceLoads();
    Resources::CompleteRequests();
    DeliverAppEvents();
    Frame::Run(FramePhase::ApplicationEvents);
    Frame::Run(FramePhase::Pointer);
    world.RunStarts();
    world.RunUpdates();
    Scheduler::Tick();
    Frame::Run(FramePhase::Routines);
    Frame::Run(FramePhase::Tweens);
    Frame::Run(FramePhase::Animators);
    Frame::Run(FramePhase::Media);
    world.RunLateUpdates();
    world.ProcessDestroys();
    Frame::Run(FramePhase::EndOfFrame);
    SceneManager::ActivatePending();
    // The frame's saves are whole on disk already; one folder sync makes their renames durable.
    SaveStore::SyncWrittenFolders();
}

void Host::Steps(int frames) {
    for (int i = 0; i < frames; ++i) {
        Step();
    }
}

void Host::RunFor(double seconds) {
    const double start = Time::unscaledTime;
    while (!Time::Elapsed(Time::unscaledTime, start, seconds) && !quitRequested_) {
        Step();
    }
}

bool Host::RunUntil(const std::function<bool()>& predicate, double timeoutSeconds) {
    const double start = Time::unscaledTime;
    while (!predicate()) {
        if (Time::Elapsed(Time::unscaledTime, start, timeoutSeconds) || quitRequested_) {
            return false;
        }
        Step();
    }
    return true;
}

void Host::Focus(bool focused) {
    appEvents_.push_back(focused ? AppEvent::Focus : AppEvent::Blur);
}
void Host::Pause(bool paused) {
    appEvents_.push_back(paused ? AppEvent::Pause : AppEvent::Resume);
}
void Host::Quit() {
    appEvents_.push_back(AppEvent::Quit);
}

void Host::AdvanceClock(double seconds) {
    Clock::Advance(seconds);
}

void Host::Teardown() {
    if (!booted_) {
        return;
    }
    booted_ = false;
    SaveStore::SyncWrittenFolders();
    ResetWorld();
}

} // namespace platform
