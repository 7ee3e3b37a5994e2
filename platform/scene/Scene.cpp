#include "platform/scene/Scene.h"

#include "platform/scene/GameObject.h"

namespace platform {

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (const auto& r : roots_) {
        if (r->IsAlive()) {
            out.push_back(r.get());
        }
    }
    return out;
}

} // namespace platform
