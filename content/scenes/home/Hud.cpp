#include "content/scenes/home/HomeScenes.h"

namespace content {

void BuildHud(platform::Transform&) {}

} // namespace content
