#pragma once
// DressingRoomSceneManager: a dressing room's scene manager. On the room's first frame the curtain clears,
// the room's music starts, the list is built, then the panel and the money show; the room's dump section lives as long
// as the manager. DressingRoomSceneManager_Pimo is the bunny's room's.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>

namespace platform {
class AudioClip;
class GameObject;
} // namespace platform
class ClothItemCreator;

class DressingRoomSceneManager : public platform::Component {
public:
    static constexpr const char* ClassName = "DressingRoomSceneManager";
    static constexpr int MusicTrack = 0;

    platform::Ref<platform::GameObject> dressingPanel;
    platform::Ref<platform::GameObject> moneyGroup;
    platform::Ref<ClothItemCreator> creator;
    std::shared_ptr<platform::AudioClip> bgm;

    void Start() override;
    void OnDestroy() override;
};

class DressingRoomSceneManager_Pimo final : public DressingRoomSceneManager {
public:
    static constexpr const char* ClassName = "DressingRoomSceneManager_Pimo";
};
