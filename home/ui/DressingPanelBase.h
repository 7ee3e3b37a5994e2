#pragma once
// DressingPanelBase: what the cat's and the bunny's dressing panels share: the cloth pictures, the list,
// the coin-bubble bonus text, the advert counts per cloth, the floating "-N", and the ways out (the back
// button and the device's back key to "Home", the other room's button), each saving the record first.
//
// The panel starts up when it is first shown, after its room has built the list: the list settles on
// its first page, the body shows the worn cloth, the texts are written and the buttons bound.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Animator;
class Image;
class PagedList;
class Sprite;
class Text;
class Transform;
} // namespace platform
class ClothItemEffect;
struct ClothRoom;

class DressingPanelBase : public platform::Component {
public:
    static constexpr const char* ChangeClothState = "DressingPanel_ChangeCloth";
    static constexpr const char* SmokeState = "BuildingShopNewItemSmoke";
    static constexpr int BonusKey = 1201;
    static constexpr int DescribeKey = 1202;
    static constexpr const char* NoBodyLine = "{0} cloth {1} has no body picture: cloth 0 is shown";

    // Item pictures, found by name.
    std::vector<std::shared_ptr<platform::Sprite>> clothIcon;
    platform::Ref<platform::Animator> ani;
    platform::Ref<platform::Animator> smokeAni;
    platform::Ref<platform::PagedList> scrollSnap;
    platform::Ref<platform::Text> describe;
    platform::Ref<platform::Text> bubbleCoinMoneyText;
    platform::Ref<platform::Image> backBtn;
    platform::Ref<ClothItemEffect> itemEffect;
    // The page the list shows first (the ring puts the worn cloth at 3).
    int firstPage = 3;
    // Raised with the cloth's number when one is put on.
    platform::Event<int> OnClothChange;

    virtual const ClothRoom& Room() const = 0;

    // Text 1201 with the record's coin-bubble bonus.
    void UpdateText();
    void SetUpBackBtn();
    // The first picture of that name; null when there is none.
    std::shared_ptr<platform::Sprite> GetClothIcon(const std::string& iconName) const;
    // Adverts watched for the cloth; 0 when none were counted.
    int GetClothWatchAdTimes(const std::string& id) const;
    // One more advert for the cloth, then the record is saved.
    void ClothWatchAd(const std::string& id);
    void SaveClothWatchAdTimes();
    void ShowItemEffect(int value, platform::Transform& parent);
    void GoToPage(int index);
    // Puts the cloth on the body (the cat's ChangeCatCloth, the bunny's ChangePimoCloth).
    virtual void ChangeCloth(int id) = 0;
    // Once only: the Back sound, then the switch, with the record saved when the curtain is black.
    void Leave(const std::string& sceneName);
    bool IsLeaving() const { return leaving; }

    void Start() override;
    // The device's back key leaves for "Home" like the back button.
    void Update() override;

protected:
    virtual platform::Image* OtherRoomBtn() const = 0;
    virtual void ShowBody(int number) = 0;
    // The body picture of that cloth number; the first one, with a warning, for a number without one.
    std::shared_ptr<platform::Sprite> BodyAt(const std::vector<std::shared_ptr<platform::Sprite>>& bodies,
                                             int number) const;
    // The change and smoke animations from their start, then OnClothChange.
    void PlayChange(int id, int changeLayer);

private:
    void BindLeave(platform::Image& button, std::string sceneName);

    bool leaving = false;
};
