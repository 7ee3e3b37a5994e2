#pragma once
// GameServiceBase: a framework service registered exactly while its component is enabled. A service that
// names a dump section shows its DumpState() there for as long as it is registered.

#include "framework/services/IService.h"
#include "platform/scene/Component.h"

#include <nlohmann/json.hpp>

namespace Zentrok {

class GameServiceBase : public platform::Component, public IService {
public:
    void OnEnable() override;
    void OnDisable() override;

    // The section of the runner's state dump; null for none.
    virtual const char* DumpSection() const { return nullptr; }
    virtual nlohmann::ordered_json DumpState() const { return {}; }

private:
    bool inDump = false;
};

} // namespace Zentrok
