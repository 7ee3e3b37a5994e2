#pragma once
// The home area's templates: one stored believer per kind, and the scene's effects.

namespace content {

// Template paths of the home area.
inline constexpr const char* SmokeTemplate = "Prefab/Effect/Smoke";
inline constexpr const char* CoinGroupTemplate = "Prefab/Coin/CoinGroup";
inline constexpr const char* GodLightTemplate = "Prefab/Effect/GodLight";
inline constexpr const char* ClickEffectTemplate = "Prefab/Effect/ClickEffect";
inline constexpr const char* CoinTemplate = "Prefab/Coin/Coin";
inline constexpr const char* MoneyChangeTextTemplate = "Prefab/UI/MoneyChangeText";
inline constexpr const char* CoinLightTemplate = "Prefab/UI/CoinLight";
inline constexpr const char* BuildingTemplate = "Prefab/Building";
inline constexpr const char* EffectIconTemplate = "Prefab/UI/BuildModeEffectIcon";
inline constexpr const char* PurchaseEffectTemplate = "Prefab/UI/PurchaseEffect";
inline constexpr const char* CoinBubbleTemplate = "Prefab/Coin/CoinBubble";
inline constexpr const char* TaskItemTemplate = "Prefab/UI/TaskItem";
inline constexpr const char* TaskAdItemTemplate = "Prefab/UI/TaskAdItem";
inline constexpr const char* TargetLightRingTemplate = "Prefab/UI/TargetLightRing";
inline constexpr const char* TargetCoinTemplate = "Prefab/UI/TargetCoin";

// Every template of the home area, and the believer manager's part of a new game.
void RegisterHomeTemplates();
// "Prefab/Believer/<key>" for every believer kind.
void RegisterBelieverTemplates();
// Smoke, god's light and the press effect.
void RegisterHomeEffectTemplates();
// A coin, the coin group a believer drops, the floating amount and the coin flash of the money counter.
void RegisterCoinTemplates();
// A placed building, an effect icon and the shop's purchase effect.
void RegisterBuildModeTemplates();
// The coin bubble of the sky.
void RegisterBubbleTemplates();
// The target screen's row, advert bar, light ring and flying coin.
void RegisterTargetTemplates();

} // namespace content
