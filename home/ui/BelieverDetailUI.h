#pragma once
// BelieverDetailUI: the believer book's card of one kind: its picture, name, description and the line it
// says.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

namespace platform {
class Graphic;
class Image;
class Text;
} // namespace platform
namespace Zentrok {
class SimpleAudioPlayer;
}
class BelieverUI;

class BelieverDetailUI final : public platform::Component {
public:
    static constexpr const char* ClassName = "BelieverDetailUI";
    static constexpr int CloseKey = 1302;

    platform::Ref<BelieverUI> believerUI;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> believerName;
    platform::Ref<platform::Text> description;
    platform::Ref<platform::Text> line;
    platform::Ref<platform::Graphic> btnClose;
    platform::Ref<platform::Text> closeText;
    // Clip 0 when the card opens.
    platform::Ref<Zentrok::SimpleAudioPlayer> simpleAudioPlayer;

    void ShowDetail(const std::string& key);
    void Hide();
    bool IsShown() const;
    // The key shown last; empty before the first card.
    const std::string& Key() const { return shownKey; }

    // The close caption and button.
    void Awake() override;

private:
    std::string shownKey;
};
