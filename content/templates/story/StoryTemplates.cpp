#include "content/templates/story/StoryTemplates.h"

namespace content {

// No story template is built: the story scenes are empty roots.
void RegisterStoryTemplates() {}

} // namespace content
