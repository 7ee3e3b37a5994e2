#pragma once
// HomeWorld: the game's content booted into a blank scene, the start-up data objects made, and the
// Home scene entered on demand.

#include "tests/core/data/DataWorld.h"

#include <functional>
#include <string>
#include <vector>

class Believer;
class BelieverManager;
class BelieverSpawner;
class HomeManager;

namespace home_tests {

class HomeWorld : public data_tests::DataWorld {
protected:
    // Boots the content on the game's assets (the tables document replaced by `tablesJson` when given);
    // the first scene is empty. The boot makes the string table, the tables and the record.
    void BootContent(const std::string& tablesJson = {});
    // Frames per second the next boot keeps, whatever the game asks for (30 leaves it to the game).
    int frameRate = 30;
    // The booted record at `level`; a new game writes its save files as character creation does.
    NewPlayerData& MakePlayer(int level = 0, bool newGame = true);
    // Loads the Home scene (its set-up runs inside) without stepping a frame.
    void LoadHome();
    void LeaveHome();
    // Boots the content (on `tablesJson` when given), makes a new player at `level`, runs `beforeHome` on
    // the new record (a name, an advert stand-in), enters the Home scene and runs `seconds` (the curtain
    // the scene switch leaves black clears within one; 0 runs no frame).
    void EnterNewHome(int level = 0, double seconds = 1, const std::function<void()>& beforeHome = {},
                      const std::string& tablesJson = {});

    // The game's tables with the believer table replaced.
    static std::string TablesWithBelievers(const std::string& believersJson);
    // The game's tables with the rows of `table` replaced.
    static std::string TablesWithRows(const std::string& table, const std::string& rowsJson);

public:
    static HomeManager& Hub();
    static BelieverManager& Manager();
    static BelieverSpawner& Spawner();
    // The believers under the hub's characters, in creation order (hidden ones too).
    static std::vector<Believer*> Believers();
    static int ShownBelievers();
    // Frames for `seconds` at the world's frame rate.
    static int Frames(double seconds);
};

} // namespace home_tests
