#pragma once
// DestorySelf: destroys its object when told to; bound to animation events ("Destory") and controls
// in the scenes.

#include "platform/scene/Component.h"

namespace Zentrok {

class DestorySelf : public platform::Component {
public:
    static constexpr const char* DestoryEvent = "Destory";

    void Awake() override;
    void Destory();
};

} // namespace Zentrok
