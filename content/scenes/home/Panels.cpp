/*
 * Builds the home scene's four panels under one root, one call each.
 */
#include "content/scenes/home/HomeScenes.h"

namespace content {

void BuildPanels(platform::Transform& root) {
    BuildBelieverBook(root);
    BuildGodsCallPanel(root);
    BuildCallBelieverPanel(root);
    BuildSettingsSheet(root);
}

} // namespace content
