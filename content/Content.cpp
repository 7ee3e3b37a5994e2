#include "content/Content.h"

namespace content {

// Scenes and templates register here.
void RegisterAll() {}

} // namespace content
