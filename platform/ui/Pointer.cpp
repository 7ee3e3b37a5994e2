#include "platform/ui/Pointer.h"

#include "platform/core/Errors.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/World.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <string>

namespace platform {

namespace {
void Queue(EventSystem::ActionKind kind, Vector2 at) {
    EventSystem::Enqueue({kind, at});
}

Camera& WorldCamera(const GameObject& target) {
    Camera* cam = Camera::main();
    if (cam == nullptr) {
        throw InvalidOperationError("no camera sees '" + target.transform().Path() + "'");
    }
    return *cam;
}

Vector2 OnScreen(const GameObject& target, Vector3 world) {
    const Vector3 s = WorldCamera(target).WorldToScreenPoint(world);
    return {s.x, s.y};
}
} // namespace

void Pointer::Press(Vector2 screen) {
    Queue(EventSystem::ActionKind::Down, screen);
}
void Pointer::Move(Vector2 screen) {
    Queue(EventSystem::ActionKind::Move, screen);
}
void Pointer::Release() {
    Queue(EventSystem::ActionKind::Up, EventSystem::QueuedPosition());
}
void Pointer::Release(Vector2 screen) {
    Queue(EventSystem::ActionKind::Up, screen);
}

void Pointer::Tap(Vector2 screen) {
    Press(screen);
    Release(screen);
}

void Pointer::Drag(Vector2 from, Vector2 delta, int frames) {
    if (frames < 1) {
        throw ArgumentError("a drag needs at least one frame of movement, got " + std::to_string(frames));
    }
    Press(from);
    for (int i = 1; i <= frames; ++i) {
        Move(from + delta * (static_cast<float>(i) / static_cast<float>(frames)));
    }
    Release(from + delta);
}

void Pointer::Swipe(Vector2 from, Vector2 to, int frames) {
    Drag(from, to - from, frames);
}

Vector2 Pointer::ScreenPointOf(GameObject& target) {
    if (auto* rt = target.transformAs<RectTransform>()) {
        return rt->WorldToScreen(rt->WorldCenter());
    }
    if (const auto* collider = target.GetComponent<Collider2D>()) {
        const Vector2 inside = collider->InsidePoint();
        return OnScreen(target, {inside.x, inside.y, target.transform().position().z});
    }
    if (const auto* renderer = target.GetComponent<Renderer>()) {
        return OnScreen(target, renderer->bounds().center);
    }
    throw ArgumentError("'" + target.transform().Path() + "' has no rect transform, collider or renderer to point at");
}

GameObject& Pointer::Find(const std::string& path) {
    const std::size_t slash = path.find('/');
    const std::string rootName = path.substr(0, slash);
    auto scenes = World::Get().Scenes();
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        for (const auto& root : (*it)->Roots()) {
            if (root->name != rootName || !root->IsAlive()) {
                continue;
            }
            if (slash == std::string::npos) {
                return *root;
            }
            if (Transform* found = root->transform().Find(path.substr(slash + 1))) {
                return found->gameObject();
            }
        }
    }
    throw KeyNotFoundError("no object at '" + path + "'");
}

std::size_t Pointer::Pending() {
    return EventSystem::PendingActions();
}

} // namespace platform
