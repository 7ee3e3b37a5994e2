#pragma once
// RecycleObject: like PoolObject without a manager: the animation event "EndOfAnimation" hands the
// object to whatever callback its owner set up (the click effects use it).

#include "platform/scene/Component.h" // RecycleObject is a component

#include <functional> // the recycle callback

namespace Zentrok {

class RecycleObject : public platform::Component {
public:
    static constexpr const char* EndOfAnimationEvent = "EndOfAnimation";

    std::function<void(RecycleObject&)> recycle;

    void SetUp(std::function<void(RecycleObject&)> callback) { recycle = std::move(callback); }

    void Awake() override;
    // Throws NullReferenceError when no callback was set up.
    void EndOfAnimation();
};

} // namespace Zentrok
