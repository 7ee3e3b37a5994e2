#include "content/templates/home/HomeTemplates.h"

namespace content {

// The home scene builds everything it shows in its own builders: it registers no template.
void RegisterHomeTemplates() {}

} // namespace content
