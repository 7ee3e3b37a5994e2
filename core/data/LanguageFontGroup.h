#pragma once
// LanguageFontGroup: when its object is created, gives each of its texts the font of the current
// language: element 1 of the fonts for language 1 (simplified Chinese), element 0 for the others.
// The application root stores the fonts once at start-up, before any group is created.
//
// A text is reached through a setter rather than a widget type, so any text component can be bound.

#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {
class Text;
}

class LanguageFontGroup final : public platform::Component {
public:
    static constexpr const char* ClassName = "LanguageFontGroup";
    using Font = std::shared_ptr<platform::Asset>;

    // The fonts by language group, stored for every group.
    static void SetFont(std::vector<Font> fonts);
    static const std::vector<Font>& LanguageFont();
    // The font a group uses at the current language; InvalidOperationError when SetFont gave none for it.
    static const Font& CurrentFont();

    // Set per screen: each receives the font.
    std::vector<std::function<void(const Font&)>> texts;

    // A setter that gives a text widget the font's resource path (held weakly).
    static std::function<void(const Font&)> For(platform::Text& text);

    void Awake() override;
};
