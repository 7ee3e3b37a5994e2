#include "app/LanguageOption.h"

#include "framework/services/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/StartHooks.h"

#include <array>

namespace runner {

namespace {
constexpr std::array<const char*, 3> Names{"tw", "cn", "en"};

// Its first Update comes after every Start of the first frame, the game's language choice included.
class LanguageOverride : public platform::Component {
public:
    int language = 1;
    void Update() override {
        Zentrok::Engine::ChangeLanguage(language);
        platform::Object::Destroy(&gameObject());
        SetEnabled(false);
    }
};
} // namespace

std::optional<int> LanguageOption::Index(const std::string& name) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (name == Names[i]) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

void LanguageOption::Install(int language) {
    platform::StartHooks::Add([language] {
        auto& go = platform::GameObject::Create("[brakmoor] language");
        platform::Object::DontDestroyOnLoad(&go);
        go.AddComponent<LanguageOverride>().language = language;
    });
}

} // namespace runner
