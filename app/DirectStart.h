#pragma once
// DirectStart: a run that starts in a scene past character creation (`--scene Home`) skips the start-up
// scenes, so the runner brings the progress record up the way they would leave it: a record without a
// created player becomes a new player right after creation (created, then the new game's set-up), and the
// record's periodic save runs from the start.

#include <string>

namespace runner {

class DirectStart {
public:
    // Whether a run that starts in `scene` skips character creation.
    static bool SkipsStartUp(const std::string& scene);
    // Adds a start hook that runs after the engine's preload objects exist, before `scene` is built; a
    // replay (`--replay 3-2`) sets the story the replay scene plays, as the target screen would.
    static void Install(const std::string& scene, const std::string& replayStory = {});
    // The set-up itself; does nothing without a progress record.
    static void BringUpRecord();
};

} // namespace runner
