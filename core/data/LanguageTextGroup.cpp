#include "core/data/LanguageTextGroup.h"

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
