#pragma once
// Building: one placed building. Its placement key (id + serial x 10000) names its entry in the
// record's SceneObjectData; the serial counts every building set up since the game started, so keys
// renewed at each home visit never meet a key still in use.

#include "home/buildmode/EditableObject.h"
#include "platform/tween/Tween.h"

namespace platform {
class SpriteRenderer;
}

class Building final : public EditableObject {
public:
    static constexpr const char* ClassName = "Building";
    static constexpr const char* SpritePath = "Building/{0}";
    static constexpr const char* OutlinePath = "BuildingOutline/{0}.outline";
    static constexpr int KeyStride = 10000;
    static constexpr double OutlineFade = 0.2;
    static constexpr int SelectedOutlineOrder = 999999;
    static constexpr float PanelGap = 0.6f;

    platform::Ref<platform::SpriteRenderer> outlineRender;
    platform::Ref<platform::SpriteRenderer> render;
    int buildingID = 0;
    int sid = -1;
    platform::Tween outlineTween;

    static inline int onSceneBuildingSerialNumber = 0;

    int BuildingID() const { return buildingID; }
    int onSceneKey() const { return buildingID + sid * KeyStride; }
    bool isCharacter() const override { return false; }

    // Takes the next serial, loads the pictures, puts the foot marker at the bottom centre and adds
    // the (disabled) collider of the picture.
    void SetUpSprite(int id);
    // The end of a drag out of the build bar: onto the ground and dropped.
    void PutInScene();
    void OnObjectStay() override;
    void OutlineSwitch(bool sw) override;
    void ChangeOutlineColor(platform::Color color) override;
    void ChangeSortingLayerName(const std::string& layerName) override;
    void MirrorSprite() override;
    void OnSwitchEditMode(bool sw) override;

private:
    // Half the picture's height in world units (100 pixels to a unit).
    float HalfHeight() const;
};
