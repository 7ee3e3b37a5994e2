#pragma once
// Object templates by resource path, registered in RegisterAll.

namespace content {

// "Engine": the framework's root object and its preload list.
void RegisterEngineTemplate();

} // namespace content
