#pragma once
// The story machine's object templates by resource path (the story service and its executors).

namespace content {

void RegisterStoryTemplates();

} // namespace content
