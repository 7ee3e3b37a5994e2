#pragma once
// BelieverUIItem: one entry of the believer book. A kind met on the temple ground shows its picture and
// name and opens its detail card when tapped; a kind not met yet shows the locked look and takes no taps.
// A kind met but not looked at yet carries the new mark until its entry is tapped.

#include "core/data/TableRows.h"
#include "platform/core/Event.h"
#include "platform/core/Statics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <optional>
#include <string>

namespace platform {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace platform
namespace Zentrok {
class UISensorClick;
}
class BelieverUI;

class BelieverUIItem final : public platform::Component {
public:
    static constexpr const char* ClassName = "BelieverUIItem";
    static constexpr const char* LockedIcon = "sman0";
    static constexpr int LockedNameKey = 1301;
    static constexpr float EnterFromY = 150;
    static constexpr double EnterSeconds = 0.1;
    static constexpr float SquashY = 0.8f;

    platform::Ref<platform::Image> believerIcon;
    platform::Ref<platform::Text> believerName;
    platform::Ref<platform::RectTransform> myRect;
    platform::Ref<platform::GameObject> newObj;
    // The entry's table row; none on an entry past the end of the table.
    std::optional<BelieverIllusData> believerIllusData;

    // Set by the book's set-up for every entry.
    static inline platform::Ref<BelieverUI> believerUI;

    void SetUp(const BelieverIllusData& data);
    void UpdateInfo();
    void OnGenBeliever(const std::string& blvName);
    void OnClick(Zentrok::UISensorClick& sensor);
    void UnNew();
    // The entrance after `delay` seconds: drops in from 150 and squashes once.
    void OpenShow(float delay);
    const std::string& Key() const;
    bool IsUnlocked() const;

private:
    float restY = 0;
    bool restKnown = false;
    platform::ScopedConnection genBeliever;

    static inline const platform::StaticReset staticsReset{"BelieverUIItem statics", [] { believerUI = {}; }};
};
