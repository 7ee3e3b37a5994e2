#include "core/data/LanguageObjectGroup.h"

#include "framework/services/Engine.h"

#include <cstddef>

void LanguageObject::SetLanguageObj() const {
    const int language = Zentrok::Engine::LanguageId();
    for (std::size_t i = 0; i < objs.size(); ++i) {
        objs[i]->SetActive(static_cast<int>(i) == language);
    }
}

void LanguageObjectGroup::Awake() {
    for (const LanguageObject& variants : languageObjs) {
        variants.SetLanguageObj();
    }
}
