#pragma once
// BuildModeEffectIconGroup: the effects of the special buildings standing now, in two columns (six in
// the first, the rest in the second), following the believer spawner's events while the scene lives.

#include "home/buildmode/FreedSlotMap.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Prefab;
class Transform;
} // namespace platform
class HomeManager;
class BuildModeEffectIcon;

class BuildModeEffectIconGroup final : public platform::Component {
public:
    static constexpr const char* ClassName = "BuildModeEffectIconGroup";
    static constexpr const char* PeopleKey = "People";
    static constexpr const char* TimeKey = "Time";
    static constexpr const char* MissingLine = "移除不存在的效果";
    static constexpr int FirstColumnSize = 6;

    platform::Ref<HomeManager> homeManager;
    std::vector<platform::Ref<platform::Transform>> verticalGroup;
    std::shared_ptr<platform::Prefab> iconTemplate;
    FreedSlotMap<std::string, platform::Ref<BuildModeEffectIcon>> effectIcons;

    void Start() override;
    void OnDestroy() override;
    void SetUp();
    void GenBelieverIcon(const std::string& believerName);
    void GenExtraBelieverCountIcon(const std::string& value);
    void GenReduceTimeGapIcon(const std::string& value);
    void LayoutIcon();

    void Spawner_OnExtraBelieverCountChange(int extraCount);
    void Spawner_OnReduceTimeGapChange(float sec);
    void Spawner_OnAddNewOtherBeliever(const std::string& believerName);
    void Spawner_OnRemoveOtherBeliever(const std::string& believerName);

    // The shortest decimal text of a whole number of seconds (10.0 gives "10").
    static std::string SecondsText(float sec);

private:
    BuildModeEffectIcon* MakeIcon(const std::string& key, int type, const std::string& value);
    void Remove(const std::string& key);
    // One of the two numeric icons: set up again, made, or gone at 0.
    void Follow(const std::string& key, int type, bool isZero, const std::string& value);

    platform::ScopedConnection extraConnection;
    platform::ScopedConnection gapConnection;
    platform::ScopedConnection addConnection;
    platform::ScopedConnection removeConnection;
    platform::ScopedConnection sceneEndConnection;
};
