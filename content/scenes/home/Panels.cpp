#include "content/scenes/home/HomeScenes.h"

namespace content {

void BuildPanels(platform::Transform&) {}

} // namespace content
