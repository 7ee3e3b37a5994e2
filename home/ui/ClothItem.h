#pragma once
// ClothItem: one cloth of a dressing room's list, in one of four states: worn (the in-use mark), owned
// (the wear button), for sale (the buy button with the price) or unlocked by adverts (the advert button
// with the adverts still to watch). CatClothItem and PimoClothItem are the two rooms' items; the room
// comes from the panel.
//
// Buttons: 0 buy, 1 watch an advert, 2 wear. Clips: 0 bought, 1 worn, 2 not enough money.

#include "core/data/TableRows.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>
#include <memory>

namespace platform {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace platform
namespace Zentrok {
class SimpleAudioPlayer;
}
class DressingPanelBase;
struct ClothRoom;

class ClothItem : public platform::Component {
public:
    static constexpr int BuyBtn = 0;
    static constexpr int AdvertBtn = 1;
    static constexpr int WearBtn = 2;
    static constexpr int BoughtClip = 0;
    static constexpr int WornClip = 1;
    static constexpr int NoMoneyClip = 2;
    static constexpr float WornAlpha = 0.5f;
    static constexpr const char* NotEnoughMoneyLine = "你沒有足夠的錢買這件衣服 : ";
    static constexpr const char* UnknownPlatformLine = "不明的平台要看廣告";

    platform::Ref<DressingPanelBase> dressingPanel;
    platform::Ref<platform::Text> clothName;
    platform::Ref<platform::Image> clothIcon;
    std::array<platform::Ref<platform::Image>, 3> btns;
    platform::Ref<platform::GameObject> onUsing;
    // 0 the price on the buy button, 1 the adverts still to watch.
    std::array<platform::Ref<platform::Text>, 2> valueText;
    ClothData clothData;
    // 0 enough money, 1 too little.
    std::array<std::shared_ptr<platform::Sprite>, 2> buyBtnSprite;
    platform::Ref<Zentrok::SimpleAudioPlayer> simpleAudioPlayer;

    // Binds the buttons, hears the panel and the money, and shows the row's state.
    void SetUp(DressingPanelBase& panel, const ClothData& row);
    void SetUpBtns();
    void UpdateBuyBtnSprite(int money);
    void BuyCloth();
    void WatchRewardAd();
    void OnRewardAdRewarded();
    void UseCloth();
    void ShowEffect(int value);
    // Another cloth put on: an owned item that is not it goes back to its wear button.
    void OnPanelClothChange(int id);

    bool Owned() const;
    bool Worn() const;
    int AdvertsLeft() const;
    // "worn", "owned", "buy" or "advert", as the buttons show it.
    const char* StateName() const;

private:
    const ClothRoom& Room() const;
    DressingPanelBase& Panel() const;
    void Play(int clip);
    void ShowBtn(int index, bool show);
    void SetIconAlpha(float alpha);
    void BecomeOwned(int hiddenBtn);

    platform::ScopedConnection moneyChange;
    platform::ScopedConnection clothChange;
};

class CatClothItem final : public ClothItem {
public:
    static constexpr const char* ClassName = "CatClothItem";
};

class PimoClothItem final : public ClothItem {
public:
    static constexpr const char* ClassName = "PimoClothItem";
};
