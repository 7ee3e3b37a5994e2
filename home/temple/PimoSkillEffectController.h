#pragma once
// PimoSkillEffectController: while the bunny's call runs, its effect and the particles on the bunny
// show, the scene's usual particles hide and the HUD's bottom bar slides away; when it ends all comes
// back. The last step of the hub's set-up.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}
class HomeManager;

class PimoSkillEffectController final : public platform::Component {
public:
    static constexpr const char* ClassName = "PimoSkillEffectController";

    platform::Ref<::HomeManager> homeManager;
    platform::Ref<platform::GameObject> effectObj;
    platform::Ref<platform::GameObject> pimoParticle;
    platform::Ref<platform::GameObject> homeParticle;

    void SetUp(::HomeManager& hub);
    void OnAutoSpawnSwitch(bool isAutoSpawner);

private:
    platform::ScopedConnection autoSpawnSwitch;
    platform::ScopedConnection sceneEnd;
};
