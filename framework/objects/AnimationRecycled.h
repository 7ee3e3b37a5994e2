#pragma once
// AnimationRecycled<Self>: an object that hands itself back at the end of its animation: the animation
// event "EndOfAnimation" calls the callback its owner set up, with the object itself.

#include "platform/anim/AnimationEvents.h"
#include "platform/core/Errors.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <string>

namespace Zentrok {

template <class Self> class AnimationRecycled : public platform::Component {
public:
    static constexpr const char* EndOfAnimationEvent = "EndOfAnimation";

    std::function<void(Self&)> recycle;

    void SetUp(std::function<void(Self&)> callback) { recycle = std::move(callback); }

    void Awake() override {
        platform::AnimationEvents::Register(*this, EndOfAnimationEvent, [this] { EndOfAnimation(); });
    }
    // Throws NullReferenceError when no callback was set up.
    virtual void EndOfAnimation() {
        if (!recycle) {
            throw platform::NullReferenceError(std::string(Self::ClassName) + " '" + gameObject().name +
                                               "' ended its animation before SetUp");
        }
        recycle(static_cast<Self&>(*this));
    }
};

} // namespace Zentrok
