#include "content/scenes/home/HomeScenes.h"

namespace content {

void BuildGroundAndBoxes(platform::Transform&) {}

} // namespace content
