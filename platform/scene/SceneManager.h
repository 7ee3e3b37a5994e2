#pragma once
// SceneManager: scenes registered by name with builder functions; single-mode asynchronous loads.

#include "platform/scene/AsyncOperation.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Scene;

class SceneManager {
public:
    using Builder = std::function<void()>;

    // A builder creates the scene's root objects (in construction mode).
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    static std::vector<std::string> RegisteredNames();

    // Starts a single-mode load; the new scene replaces every non-persistent one at the end of a later
    // frame (after LoadFrames frames; 0 means at the end of the current frame). Unknown names throw.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Loads at the end of the current frame.
    static void LoadScene(const std::string& name);
    // Builds the scene at once (host boot and tests). `beforeBuild` runs with the new scene active but
    // before its builder: objects it creates belong to that scene, as start hooks' objects do.
    static void LoadSceneNow(const std::string& name, const std::function<void()>& beforeBuild = {});

    static void SetLoadFrames(int frames);
    static int LoadFrames();

    static Scene& GetActiveScene();
    static std::string ActiveSceneName();
    static Scene& PersistentScene();

    // Frame hooks, driven by the host.
    static void AdvanceLoads();
    static void ActivatePending();
    static bool LoadPending();
    static void Reset();
};

} // namespace platform
