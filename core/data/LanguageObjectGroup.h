#pragma once
// LanguageObjectGroup: when its object is created, shows the language variant of each of its objects
// and hides the others. Later language changes do not reach it.

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

#include <vector>

// The variants of one object, indexed by language id.
struct LanguageObject {
    std::vector<platform::Ref<platform::GameObject>> objs;

    // Activates objs[Engine::LanguageId] and deactivates every other variant; with fewer variants than
    // the language id, all are hidden.
    void SetLanguageObj() const;
};

class LanguageObjectGroup final : public platform::Component {
public:
    static constexpr const char* ClassName = "LanguageObjectGroup";

    // Set per screen.
    std::vector<LanguageObject> languageObjs;

    void Awake() override;
};
