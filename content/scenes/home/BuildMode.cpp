#include "content/scenes/home/HomeScenes.h"

namespace content {

void BuildBuildMode(platform::Transform&) {}

} // namespace content
