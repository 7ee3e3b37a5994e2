#pragma once
// Scene: a named set of root objects it owns. The persistent scene holds what survives loads.

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name, bool persistent = false) : name_(std::move(name)), persistent_(persistent) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool IsPersistent() const { return persistent_; }
    bool isLoaded = true;
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

private:
    friend class World;
    friend class Transform;
    std::string name_;
    bool persistent_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace platform
