/*
 * Registers the core templates through one call, each by its own function.
 */
#include "content/templates/core/CoreTemplates.h"

namespace content {

void RegisterCoreTemplates() {
    RegisterGameTemplate();
    RegisterGameUtilityTemplate();
    RegisterStringTableTemplate();
    RegisterTableManagerTemplate();
    RegisterNewPlayerDataTemplate();
    RegisterPlayerDataTemplate();
}

} // namespace content
