#pragma once
// TargetUI: the target screen, where the live quest page is shown and its awards are claimed. Its
// set-up is the task manager's one entry: it hands the manager the scene and, when the level's page is
// not the live one, builds that page.

#include "platform/core/Event.h"
#include "platform/core/Statics.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

class HomeManager;

class TargetUI final : public platform::Component {
public:
    static constexpr const char* ClassName = "TargetUI";
    // The page of the last level.
    static constexpr const char* LastPageKey = "8-5";
    static constexpr int LastLevel = 40;

    // Raised at the start of every opening (the "open" quest and the tutorial hear it).
    static inline platform::Event<> OnOpen;

    platform::Ref<HomeManager> homeManager;
    // The counters read at set-up.
    int unCompletedTask = 0;
    int unGetAwardTask = 0;

    // The quest page of a level: chapter-section of levels 1 to 39, "8-5" at level 40.
    static std::string QuestPageKey(int level);

    void SetUp(HomeManager& hub);

private:
    static inline const platform::StaticReset eventsReset{"TargetUI events", [] { OnOpen.Clear(); }};
};
