#pragma once
// GameServiceBase: a framework service registered exactly while its component is enabled.

#include "framework/IService.h"
#include "platform/scene/Component.h"

namespace Zentrok {

class GameServiceBase : public platform::Component, public IService {
public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Zentrok
