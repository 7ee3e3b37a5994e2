#pragma once
// StandInWorld: a fresh host with an empty scene and the test assets (media manifest and
// settings) that the media, device and SDK tests share.

#include "platform/scene/SceneManager.h"
#include "tests/support/GameWorld.h"

namespace testing_support {

class StandInWorld : public GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        BootIn(Fixture("platform/assets"));
    }
    // Boots again with another assets folder.
    void BootIn(const std::string& assets) {
        platform::HostOptions o;
        o.assetsFolder = assets;
        BootEmpty(o);
    }
};

} // namespace testing_support
