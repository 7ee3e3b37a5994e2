#pragma once
// The framework's object templates by resource path: its services, the screen overlays and the
// message box.

namespace content {

// The framework services (asset loader, audio player with its music and effects tracks, data repository,
// film player).
inline constexpr const char* GameServiceTemplate = "Prefab/GameService";
// The screen overlays that live for the whole run: the input mask and, above it, the fade curtain.
inline constexpr const char* OverlayTemplate = "Prefab/Overlay";

// Registers every template below.
void RegisterFrameworkTemplates();

void RegisterGameServiceTemplate();
void RegisterOverlayTemplate();
// "UIMessage": the message box, made in the current scene on first use.
void RegisterUIMessageTemplate();

} // namespace content
