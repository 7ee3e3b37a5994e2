#include "home/buildmode/BuildModeUICell.h"

#include "core/data/NewPlayerData.h"
#include "framework/Engine.h"
#include "home/buildmode/BuildModeEffectIcon.h"
#include "home/buildmode/BuildModeManager.h"
#include "home/buildmode/BuildModeUI.h"
#include "home/temple/HomeManager.h"
#include "platform/core/Format.h"
#include "platform/core/Statics.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

using namespace platform;

Ref<HomeManager> BuildModeUICell::homeManager() {
    return Zentrok::Engine::GetService<HomeManager>();
}

Ref<BuildModeManager> BuildModeUICell::buildModeManager() {
    const Ref<HomeManager> hub = homeManager();
    return hub ? hub->buildModeManager : nullptr;
}

bool BuildModeUICell::PointsUp(Vector2 from, Vector2 to) {
    const Vector2 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // No movement has no direction: it never pulls a building out.
    return length > 0 && d.y / length >= PullLimit;
}

void BuildModeUICell::Start() {
    const auto refresh = [self = Ref<BuildModeUICell>(this)](auto...) {
        if (self) {
            self->UpdateInfo();
        }
    };
    if (Ref<BuildModeManager> manager = buildModeManager()) {
        destroyConnection = manager->OnBuildingDestory.Subscribe(refresh);
    }
    buyConnection = NewPlayerData::OnBuyBuilding.Subscribe(refresh);
    clearConnection = NewPlayerData::OnClearAllBuilding.Subscribe(refresh);
}

void BuildModeUICell::onUpdateItem(int i) {
    buildingID = NewPlayerData::GetSortedBuildingID(i);
    UpdateInfo();
    if (buildingIcon) {
        buildingIcon->sprite = Resources::Load<Sprite>(Format(IconPath, buildingID));
    }
    BuildModeEffectIcon::ShowBuildingEffect(buildingID, effectIcon.Get(), signed_.Get(), num.Get());
}

void BuildModeUICell::UpdateInfo() {
    if (!NewPlayerData::HasInstance()) {
        return;
    }
    const int n = NewPlayerData::GetCanBuildCount(buildingID);
    if (amount) {
        amount->text = std::to_string(n);
    }
    if (buildingIcon) {
        buildingIcon->color = n != 0 ? Color::white() : Color{1, 1, 1, 0.5f};
    }
    if (effectGroup) {
        effectGroup->alpha = n != 0 ? 1.0f : 0.5f;
    }
}

void BuildModeUICell::OnPointerDown(PointerEventData& data) {
    downPos = data.position;
}

void BuildModeUICell::SetScrolling(bool on) {
    if (homeManager() && homeManager()->buildModeUI != nullptr && homeManager()->buildModeUI->BuildBarScroll()) {
        homeManager()->buildModeUI->BuildBarScroll()->horizontal = on;
    }
}

void BuildModeUICell::OnBeginDrag(PointerEventData& data) {
    Ref<BuildModeManager> manager = buildModeManager();
    ScrollRect* scroll =
        homeManager() && homeManager()->buildModeUI ? homeManager()->buildModeUI->BuildBarScroll() : nullptr;
    if (manager != nullptr && PointsUp(downPos, data.position) && NewPlayerData::GetCanBuildCount(buildingID) > 0) {
        SetScrolling(false);
        isBuildMode = true;
        manager->CreateBuilding({data.position.x, data.position.y, 0}, buildingID);
        return;
    }
    SetScrolling(true);
    isBuildMode = false;
    if (scroll != nullptr) {
        scroll->OnBeginDrag(data);
    }
}

void BuildModeUICell::OnDrag(PointerEventData& data) {
    if (isBuildMode) {
        if (Ref<BuildModeManager> manager = buildModeManager()) {
            manager->OnDrag_CallByUICell({data.position.x, data.position.y, 0});
        }
        return;
    }
    if (homeManager() && homeManager()->buildModeUI != nullptr && homeManager()->buildModeUI->BuildBarScroll()) {
        homeManager()->buildModeUI->BuildBarScroll()->OnDrag(data);
    }
}

void BuildModeUICell::OnEndDrag(PointerEventData& data) {
    if (!isBuildMode) {
        if (homeManager() && homeManager()->buildModeUI != nullptr && homeManager()->buildModeUI->BuildBarScroll()) {
            homeManager()->buildModeUI->BuildBarScroll()->OnEndDrag(data);
        }
        return;
    }
    if (Ref<BuildModeManager> manager = buildModeManager()) {
        manager->EndDrag();
    }
    UpdateInfo();
    isBuildMode = false;
    // The bar scrolls again: left off, its list would lay its cells out as a column at the next refill.
    SetScrolling(true);
}
