/*
 * Registers the framework's three templates by calling their own register functions in turn.
 */
#include "content/templates/framework/FrameworkTemplates.h"

namespace content {

void RegisterFrameworkTemplates() {
    RegisterGameServiceTemplate();
    RegisterOverlayTemplate();
    RegisterUIMessageTemplate();
}

} // namespace content
