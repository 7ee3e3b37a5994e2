#pragma once
// GameServiceBase: a framework service registered exactly while its component is enabled.

#include "framework/IService.h"       // IService
#include "platform/scene/Component.h" // Component

namespace Zentrok {

class GameServiceBase : public platform::Component, public IService {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zentrok
