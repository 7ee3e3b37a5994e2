#include "core/data/LanguageTextGroup.h"

#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

#include "core/data/StringTable.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"

void LanguageTextGroup::Awake() {
    for (const LanguageText& entry : languageTexts) {
        if (!entry.Text) {
            throw platform::NullReferenceError(
                platform::Format("LanguageTextGroup on '{0}': the text for key {1} is not set", name, entry.index));
        }
        entry.Text(StringTable::GetString(entry.index));
    }
}

LanguageText LanguageText::For(int index, platform::Text& text) {
    platform::Ref<platform::Text> target = &text;
    return {index, [target](const std::string& value) {
                if (auto* t = target.Get()) {
                    t->text = value;
                }
            }};
}
