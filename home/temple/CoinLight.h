#pragma once
// CoinLight: one pooled flash at the money counter; its clip hands it back to the pool at its end.

#include "platform/scene/Component.h"

#include <functional>

class CoinLight final : public platform::Component {
public:
    static constexpr const char* ClassName = "CoinLight";
    static constexpr const char* EndEvent = "AnimationEventHandler";

    std::function<void(CoinLight&)> recycle;

    void SetUp(std::function<void(CoinLight&)> callback) { recycle = std::move(callback); }
    void AnimationEventHandler();
    void Awake() override;
};
