#pragma once
// RecycleObject: like PoolObject without a manager: the end of its animation hands the object to
// whatever callback its owner set up (the click effects use it).

#include "framework/objects/AnimationRecycled.h"

namespace Zentrok {

class RecycleObject : public AnimationRecycled<RecycleObject> {
public:
    static constexpr const char* ClassName = "RecycleObject";
};

} // namespace Zentrok
