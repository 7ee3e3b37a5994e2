/*
 * Keeps its whole state in the canvas group's blocksRaycasts flag, set on the instance or through
 * the service registry. Awake registers the mask and OnDestroy removes it, so the static call can
 * reach it only between the two.
 */
#include "framework/input/InteractMask.h"

#include "framework/services/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"

namespace Zentrok {

void InteractMask::Awake() {
    Engine::AddService(this);
}

void InteractMask::OnDestroy() {
    Engine::RemoveService(this);
}

void InteractMask::SetMask(bool blocksRaycasts) {
    canvasGroup->blocksRaycasts = blocksRaycasts;
}

bool InteractMask::IsMasked() const {
    return canvasGroup->blocksRaycasts;
}

std::string InteractMask::BlockRaycastLine(bool blockRaycast) {
    return platform::Format("Block Raycast : {0}", blockRaycast);
}

void InteractMask::SetBlockRaycast(bool blockRaycast) {
    // Logged before the lookup, so the line appears even when the call then throws.
    platform::Log::Info(BlockRaycastLine(blockRaycast));
    auto* mask = Engine::GetService<InteractMask>();
    if (mask == nullptr) {
        throw platform::InvalidOperationError("no InteractMask is registered to block input with");
    }
    mask->SetMask(blockRaycast);
}

} // namespace Zentrok
