#pragma once
// BuildingShopItem_Normal: the face of a building on sale: name, information, owned and maximum count,
// price, effect and buy button. A hold of 0.5 s shows its description. Buying spends the price once;
// at or above the maximum the buy button gives way to the "maximum" mark.

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Statics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/EventHandlers.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class GameObject;
class Graphic;
class Image;
class Prefab;
class Sprite;
class Text;
} // namespace platform
namespace Zentrok {
class SimpleAudioPlayer;
}
class BuildingData;
class HomeManager;

class BuildingShopItem_Normal final : public platform::Component,
                                      public platform::IPointerDownHandler,
                                      public platform::IPointerUpHandler {
    // Raised by the shop's items only; the shop listens through the views below.
    static inline platform::Event<platform::Vector3, const std::string&> onHoldContent;
    static inline platform::Event<> onReleaseContent;
    static const platform::StaticReset eventsReset;

public:
    // A press held on the item: its world point and its description, every frame of the hold.
    static inline const platform::EventView<platform::Vector3, const std::string&> OnHoldContent{onHoldContent};
    // The press was let go.
    static inline const platform::EventView<> OnReleaseContent{onReleaseContent};

    static constexpr const char* ClassName = "BuildingShopItem_Normal";
    static constexpr const char* ShortLine = "錢錢不夠買喔";
    static constexpr const char* CountFormat = "{0}/{1}";
    static constexpr const char* IconPath = "BuildingIcon/icon_{0}";
    static constexpr int BuyClip = 0;
    static inline float showContentTime = 0.5f;

    const BuildingData* buildingData = nullptr;
    std::shared_ptr<platform::Prefab> purchaseEffect;
    platform::Ref<platform::Text> amountText;
    platform::Ref<platform::Text> buildingName;
    platform::Ref<platform::Text> info;
    platform::Ref<platform::Text> priceText;
    platform::Ref<platform::Image> buildingIcon;
    platform::Ref<platform::GameObject> upToMax;
    platform::Ref<platform::GameObject> canBuyGroup;
    platform::Ref<platform::Graphic> buyBtn;
    platform::Ref<platform::Image> buyBtnSprite;
    std::vector<std::shared_ptr<platform::Sprite>> buyBtnSprites;
    platform::Ref<Zentrok::SimpleAudioPlayer> simpleAudioPlayer;
    bool isPress = false;
    float startPressTime = 0;
    std::string content;
    platform::Ref<platform::Image> effectIcon;
    platform::Ref<platform::Image> signed_;
    platform::Ref<platform::Image> num;

    HomeManager* homeManager() const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void SetUp(const BuildingData& data);
    void OnMoneyChange(int money);
    void CheckCanBuy();
    void BuyBuilding();
    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;

private:
    void RefreshCount();

    bool buyEnabled = false;
    platform::ScopedConnection moneyConnection;
};
