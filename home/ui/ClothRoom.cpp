/*
 * Defines the two rooms as constant tables of names and progress record functions, so the shared
 * dressing code calls through a ClothRoom without asking which room it serves. The values are
 * positional and must follow the order of the struct's fields.
 */
#include "home/ui/ClothRoom.h"

#include "core/data/NewPlayerData.h"
#include "core/data/TableRows.h"
#include "core/shell/GameConst.h"

bool ClothRoom::Owned(const ClothData& row) const {
    // A special cloth counts as owned without the record being asked.
    return row.Type() == ClothData::Special || hasCloth(row.ID());
}

const ClothRoom ClothRoom::Cat{"cat",
                               "catClothes",
                               "CatClothIcon_",
                               "AD_Cat",
                               GameConst::Scene_DressingRoom_Pimo,
                               true,
                               NewPlayerData::HasCloth,
                               NewPlayerData::BuyCatCloth,
                               NewPlayerData::NowCatCloth,
                               NewPlayerData::SetNowCatCloth,
                               NewPlayerData::ClothWatchADTimes};

// The flag is false here, so clothes are not handed out before the list is built, and those not
// yet owned start on their buy or advert button.
const ClothRoom ClothRoom::Pimo{"bunny",
                                "pimoClothes",
                                "PimoClothIcon_",
                                "AD_PimoCloth",
                                GameConst::Scene_DressingRoom,
                                false,
                                NewPlayerData::HasPimoCloth,
                                NewPlayerData::BuyPimoCloth,
                                NewPlayerData::NowPimoCloth,
                                NewPlayerData::SetNowPimoCloth,
                                NewPlayerData::PimoClothWatchADTimes};
