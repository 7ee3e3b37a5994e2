#include "content/templates/core/CoreTemplates.h"

#include "core/shell/Game.h"
#include "platform/scene/GameObject.h"

using namespace platform;

namespace content {

void RegisterGameTemplate() {
    Resources::RegisterTemplate(GameTemplate, [](GameObject& root) {
        auto& game = root.AddComponent<Game>();
        game.roleNameJson = Resources::Load<TextAsset>("roleNames");
        // Element 0 serves traditional Chinese and English, element 1 simplified Chinese.
        game.languageFont = {Resources::Load<Asset>("Font/NotoSansTC"), Resources::Load<Asset>("Font/NotoSansSC")};
    });
}

} // namespace content
