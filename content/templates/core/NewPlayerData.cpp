#include "content/templates/core/CoreTemplates.h"

#include "core/data/NewPlayerData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"

using namespace platform;

namespace content {

// A new player owns no cloth yet (the loading scene and the new game add "00"), has placed neither the
// bunny (zero position) nor the cat (zero scale), and meets ghosts until the level's believer kinds take
// over the spawn pool.
void RegisterNewPlayerDataTemplate() {
    Resources::RegisterTemplate(NewPlayerDataTemplate, [](GameObject& root) {
        auto& record = root.AddComponent<NewPlayerData>();
        record.basicBelievers = {"ghost"};
        record.gameTimeSpeed = 1.0f;
        record.showDorrelAdRatio = -1.0f;
    });
}

} // namespace content
