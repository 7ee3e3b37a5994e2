#pragma once
// CreatePlayerSceneManager: the "CreatePlayer" scene. Starts the music, clears the curtain and only then
// opens the panel, so nothing is taken during the fade.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>

namespace platform {
class AudioClip;
class GameObject;
} // namespace platform

class CreatePlayerSceneManager final : public platform::Component {
public:
    static constexpr const char* ClassName = "CreatePlayerSceneManager";
    static constexpr int MusicTrack = 0;

    // Inactive in the scene until the curtain is clear.
    platform::Ref<platform::GameObject> createPlayerPanel;
    std::shared_ptr<platform::AudioClip> bgm;

    void Start() override;
};
