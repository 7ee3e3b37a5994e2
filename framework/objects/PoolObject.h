#pragma once
// PoolObject: an object a PoolManager hands out; at the end of its animation it hands itself back
// through the recycle callback the manager set up.

#include "framework/objects/AnimationRecycled.h"

namespace Zentrok {

class PoolObject : public AnimationRecycled<PoolObject> {
public:
    static constexpr const char* ClassName = "PoolObject";
};

} // namespace Zentrok
