/*
 * Fills and opens the card for one believer key. The picture comes from the book's icon lookup and
 * the texts from the table row with the same ID. Opening and closing only switch the game object's
 * active flag, so a closed card keeps its last content.
 */
#include "home/ui/BelieverDetailUI.h"

#include "core/data/StringTable.h"
#include "core/data/TableManager.h"
#include "core/shell/GameUtility.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/input/UISensorClick.h"
#include "framework/ui/UISoundEffect.h"
#include "framework/ui/UIUtility.h"
#include "home/ui/BelieverUI.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

using namespace platform;

void BelieverDetailUI::Awake() {
    if (closeText) {
        closeText->text = StringTable::GetString(CloseKey);
    }
    if (btnClose) {
        Zentrok::UIUtility::SetBtnScaleAni(*btnClose);
        Zentrok::UISensorClick::Setup(
            *btnClose,
            [this](Zentrok::UISensorClick&) {
                GameUtility::PlayUISoundEffect(Zentrok::UISoundEffect::Button_2);
                Hide();
            },
            0);
    }
}

void BelieverDetailUI::ShowDetail(const std::string& key) {
    gameObject().SetActive(true);
    if (simpleAudioPlayer) {
        simpleAudioPlayer->PlayClips(0);
    }
    if (icon && believerUI) {
        icon->sprite = believerUI->GetBelieverIcon(key);
        // The size is taken from the sprite, so this has to follow the assignment above.
        icon->SetNativeSize();
    }
    const std::vector<BelieverIllusData>& rows = TableManager::BelieverIllus();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&key](const BelieverIllusData& r) { return r.ID() == key; });
    if (row != rows.end()) {
        // Each label is optional, and an unassigned one does not hold back the others.
        if (believerName) {
            believerName->text = row->CharName();
        }
        if (description) {
            description->text = row->Description();
        }
        if (line) {
            line->text = row->Line();
        }
    }
    // Hide leaves the key alone, so Key() still names the last card after it closes.
    shownKey = key;
}

void BelieverDetailUI::Hide() {
    gameObject().SetActive(false);
}

bool BelieverDetailUI::IsShown() const {
    // Reads the card's own flag only; an inactive parent does not change the answer.
    return gameObject().activeSelf();
}
