#pragma once
// ImmdiateSpawn: the developers' invisible button that brings the next wave at once. Builds without the
// debug flag drop it on its first frame.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Zentrok {
class EmptyGraphic;
}

class ImmdiateSpawn final : public platform::Component {
public:
    static constexpr const char* ClassName = "ImmdiateSpawn";
    static constexpr const char* NoHubLine = "ImmdiateSpawn: no home scene to spawn in";

    platform::Ref<Zentrok::EmptyGraphic> button;

    void Start() override;

private:
    void Spawn();
};
