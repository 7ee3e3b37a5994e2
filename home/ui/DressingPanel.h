#pragma once
// DressingPanel: the cat's dressing panel. Putting a cloth on shows the cat's body in it, pops a face over
// the cat and plays the change on layer 2.

#include "home/ui/DressingPanelBase.h"

class DressingPanel final : public DressingPanelBase {
public:
    static constexpr const char* ClassName = "DressingPanel";
    static constexpr const char* KaomojiState = "DressingPanel_Kaomoji";
    static constexpr int ChangeLayer = 2;
    static constexpr int KaomojiLayer = 1;

    // The cat's body by cloth number.
    std::vector<std::shared_ptr<platform::Sprite>> catClothes;
    std::vector<std::shared_ptr<platform::Sprite>> kaomojiSet;
    platform::Ref<platform::Image> kaomoji;
    platform::Ref<platform::Image> catBody;
    platform::Ref<platform::Image> pimoBtn;

    const ClothRoom& Room() const override;
    void ChangeCatCloth(int id);
    void ChangeCloth(int id) override { ChangeCatCloth(id); }
    // A face drawn uniformly from the set, at its own size.
    void ShowKaomoji();

protected:
    platform::Image* OtherRoomBtn() const override { return pimoBtn.Get(); }
    void ShowBody(int number) override;
};
