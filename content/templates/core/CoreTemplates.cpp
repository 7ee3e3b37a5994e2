#include "content/templates/core/CoreTemplates.h"

namespace content {

void RegisterCoreTemplates() {
    RegisterGameTemplate();
    RegisterGameUtilityTemplate();
    RegisterStringTableTemplate();
    RegisterTableManagerTemplate();
    RegisterNewPlayerDataTemplate();
}

} // namespace content
