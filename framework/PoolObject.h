#pragma once
// PoolObject: an object a PoolManager hands out; at the end of its animation (the animation event
// "EndOfAnimation") it hands itself back through its recycle callback.

#include "platform/scene/Component.h" // PoolObject is a component

#include <functional> // the recycle callback

namespace Zentrok {

class PoolObject : public platform::Component {
public:
    static constexpr const char* EndOfAnimationEvent = "EndOfAnimation";

    std::function<void(PoolObject&)> recycle;

    void SetUp(std::function<void(PoolObject&)> callback) { recycle = std::move(callback); }

    void Awake() override;
    // Throws NullReferenceError when no callback was set up.
    virtual void EndOfAnimation();
};

} // namespace Zentrok
