#pragma once
// The home scene's object templates by resource path (believers, coins, buildings, panels).

namespace content {

void RegisterHomeTemplates();

} // namespace content
