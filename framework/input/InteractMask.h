#pragma once
// InteractMask: a transparent full-screen layer above the interface that swallows all interface input
// while set. Registered as a service from its creation to its destruction; it must sit on an object
// that survives scene loads. There is no nesting count: one release opens input whatever came before.

#include "framework/services/IService.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

namespace platform {
class CanvasGroup;
}

namespace Zentrok {

class InteractMask final : public platform::Component, public IService {
public:
    static constexpr const char* ClassName = "InteractMask";

    // Full screen, above the interface; its blocking state at start is the template's.
    platform::Ref<platform::CanvasGroup> canvasGroup;

    ServiceKey ServiceId() const override { return ServiceKey::Of<InteractMask>(); }
    void Awake() override;
    void OnDestroy() override;

    // True swallows all interface input, false lets it through.
    void SetMask(bool blocksRaycasts);
    bool IsMasked() const;

    // Logs "Block Raycast : True" (or False), then sets the registered mask; InvalidOperationError when
    // no mask is registered.
    static void SetBlockRaycast(bool blockRaycast);
    static std::string BlockRaycastLine(bool blockRaycast);
};

} // namespace Zentrok
