#pragma once
// CopyLogoState: the copy of photo mode's logo that the photo camera sees. It stands where the logo on
// screen stands and takes its alpha whenever it is synced or enabled; it does no per-frame work.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Camera;
class CanvasGroup;
class Transform;
} // namespace platform

class CopyLogoState final : public platform::Component {
public:
    static constexpr const char* ClassName = "CopyLogoState";

    platform::Ref<platform::Transform> myTrans;
    platform::Ref<platform::CanvasGroup> myGroup;
    platform::Ref<platform::Transform> targetTrans;
    platform::Ref<platform::CanvasGroup> targetGroup;
    // The camera the copy is seen through: a target on an overlay canvas stands in screen pixels, so its
    // place is turned into that camera's world.
    platform::Ref<platform::Camera> viewCam;

    void SyncState();
    void OnEnable() override;
};
