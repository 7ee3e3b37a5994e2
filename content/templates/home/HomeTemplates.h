#pragma once
// The home area's templates: one stored believer per kind, and the scene's effects.

namespace content {

// Template paths of the home area.
inline constexpr const char* SmokeTemplate = "Prefab/Effect/Smoke";
inline constexpr const char* CoinGroupTemplate = "Prefab/Coin/CoinGroup";
inline constexpr const char* GodLightTemplate = "Prefab/Effect/GodLight";
inline constexpr const char* ClickEffectTemplate = "Prefab/Effect/ClickEffect";

// Every template of the home area, and the believer manager's part of a new game.
void RegisterHomeTemplates();
// "Prefab/Believer/<key>" for every believer kind.
void RegisterBelieverTemplates();
// Smoke, coin group, god's light and the press effect.
void RegisterHomeEffectTemplates();

} // namespace content
