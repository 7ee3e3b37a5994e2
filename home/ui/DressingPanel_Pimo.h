#pragma once
// DressingPanel_Pimo: the bunny's dressing panel. Putting a cloth on shows the bunny's body in it and plays
// the change on layer 1; the bunny makes no faces.

#include "home/ui/DressingPanelBase.h"

class DressingPanel_Pimo final : public DressingPanelBase {
public:
    static constexpr const char* ClassName = "DressingPanel_Pimo";
    static constexpr int ChangeLayer = 1;

    // The bunny's body by cloth number.
    std::vector<std::shared_ptr<platform::Sprite>> pimoClothes;
    platform::Ref<platform::Image> pimoSprite;
    platform::Ref<platform::Image> catBtn;

    const ClothRoom& Room() const override;
    void ChangePimoCloth(int id);
    void ChangeCloth(int id) override { ChangePimoCloth(id); }

protected:
    platform::Image* OtherRoomBtn() const override { return catBtn.Get(); }
    void ShowBody(int number) override;
};
