#pragma once
// GodLightEffect: one pooled god's light. At the end of its animation it goes back to its pool, so a
// long god's call reuses a handful of lights instead of piling up finished ones.

#include "framework/objects/PoolObject.h"

class GodLightEffect final : public Zentrok::PoolObject {
public:
    static constexpr const char* ClassName = "GodLightEffect";
};
