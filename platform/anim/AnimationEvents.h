#pragma once
// AnimationEvents: the methods that animator state events may call, registered by the components
// of the animated object (usually in Awake):
//
//   AnimationEvents::Register(*this, "OnHitEnd", [this] { hitting = false; });
//   AnimationEvents::Register(*this, "PlaySound", [this](const AnimationEvent& e) { Play(e.stringParameter); });
//
// An event calls every receiver of that name on the object, in registration order, enabled or not
// (as a message to the object would). A receiver dies with its component.

#include "platform/anim/AnimatorController.h"

#include <functional>
#include <string>

namespace platform {

class Component;
class GameObject;

class AnimationEvents {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    static void Register(Component& owner, const std::string& functionName, std::function<void()> handler);
    static void Register(Component& owner, const std::string& functionName, Handler handler);
    static void Unregister(Component& owner, const std::string& functionName);

    // Whether a live component of the object has registered the method.
    static bool HasReceiver(const GameObject& target, const std::string& functionName);
    // Calls the receivers (each guarded, so one that throws is logged and the rest still run).
    // False when the object has none for the event's method.
    static bool Send(const GameObject& target, const AnimationEvent& event);

    static void Reset();
};

} // namespace platform
