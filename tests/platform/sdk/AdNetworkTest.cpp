#include "platform/sdk/AdNetwork.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/InstallAttribution.h"
#include "tests/platform/media/StandInWorld.h"

#include <fstream>

using namespace platform;

namespace {

class AdNetworkTest : public testing_support::StandInWorld {
protected:
    void SetUp() override {
        StandInWorld::SetUp();
        Listen();
    }
    void BootAndListen(const std::string& assets) {
        BootIn(assets);
        Listen();
    }
    void Listen() {
        heard.clear();
        auto note = [this](const std::string& what, const std::string& p, const std::string& extra = {}) {
            heard.push_back(what + " " + p + extra + " @" + std::to_string(Time::frameCount));
        };
        bag += AdNetwork::loaded.Subscribe([=](const std::string& p) { note("loaded", p); });
        bag += AdNetwork::loadFailed.Subscribe(
            [=](const std::string& p, const AdError& e) { note("loadFailed", p, " " + std::to_string(e.code)); });
        bag += AdNetwork::shown.Subscribe([=](const std::string& p) { note("shown", p); });
        bag += AdNetwork::showFailed.Subscribe(
            [=](const std::string& p, const AdError& e) { note("showFailed", p, " " + std::to_string(e.code)); });
        bag += AdNetwork::completed.Subscribe([=](const std::string& p, const AdReward& r) {
            note("completed", p, " " + r.name + "x" + std::to_string(r.amount));
        });
        bag += AdNetwork::closed.Subscribe([=](const std::string& p) { note("closed", p); });
    }
    // Steps until nothing more arrives.
    void Settle(int frames = 20) { host().Steps(frames); }

    const std::string rewarded = "Rewarded_Test";
    const std::string interstitial = "Interstitial_Test";
    std::vector<std::string> heard;
    ConnectionBag bag;
};

TEST_F(AdNetworkTest, PlacementsAndDefaultsComeFromSettings) {
    AdNetwork::Initialize();
    ASSERT_TRUE(AdNetwork::IsInitialized());
    EXPECT_EQ(AdNetwork::PlacementId("rewarded"), rewarded);
    EXPECT_EQ(AdNetwork::PlacementId("interstitial"), interstitial);
    EXPECT_EQ(AdNetwork::PlacementId("banner"), "");
    EXPECT_EQ(AdNetwork::Defaults().watchFrames, 3);
    EXPECT_TRUE(AdNetwork::KeyMatches("ads-secret-key-123"));
}

TEST_F(AdNetworkTest, RewardedVideoSpeaksTheWholeProtocolOnLaterFrames) {
    AdNetwork::Initialize();
    AdNetwork::Load(rewarded);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(AdNetwork::IsReady(rewarded));
    host().Steps(2);
    EXPECT_TRUE(AdNetwork::IsReady(rewarded));
    AdNetwork::Show(rewarded);
    EXPECT_EQ(heard.size(), 1u);
    Settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded Rewarded_Test @2", "shown Rewarded_Test @3",
                                               "completed Rewarded_Test gemsx5 @6", "closed Rewarded_Test @7"}));
    EXPECT_FALSE(AdNetwork::IsReady(rewarded));

    std::vector<std::string> journal;
    for (const auto& c : AdNetwork::Journal()) {
        journal.push_back(c.what + "@" + std::to_string(c.frame));
    }
    EXPECT_EQ(journal,
              (std::vector<std::string>{"load@0", "loaded@2", "show@2", "shown@3", "completed@6", "closed@7"}));
}

TEST_F(AdNetworkTest, InterstitialClosesWithoutReward) {
    AdNetwork::Initialize();
    AdNetwork::Load(interstitial);
    host().Steps(2);
    AdNetwork::Show(interstitial);
    Settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded Interstitial_Test @2", "shown Interstitial_Test @3",
                                               "closed Interstitial_Test @6"}));
}

struct OutcomeCase {
    const char* what;
    AdOutcome outcome;
    std::vector<std::string> expected;
};

TEST_F(AdNetworkTest, ScriptedOutcomes) {
    AdOutcome noFill;
    noFill.filled = false;
    noFill.loadFrames = 4;
    AdOutcome early;
    early.closedEarly = true;
    early.loadFrames = 1;
    early.watchFrames = 2;
    AdOutcome showFails;
    showFails.showFails = true;
    showFails.loadFrames = 1;
    AdOutcome slow;
    slow.loadFrames = 5;
    slow.showFrames = 3;
    slow.watchFrames = 10;
    AdOutcome zeroDelays;
    zeroDelays.loadFrames = 0;
    zeroDelays.showFrames = 0;
    zeroDelays.watchFrames = 0;
    const OutcomeCase cases[] = {
        {"no fill", noFill, {"loadFailed Rewarded_Test 3 +4", "showFailed Rewarded_Test 4 +5"}},
        {"closed early", early, {"loaded Rewarded_Test +1", "shown Rewarded_Test +2", "closed Rewarded_Test +4"}},
        {"show fails", showFails, {"loaded Rewarded_Test +1", "showFailed Rewarded_Test 5 +2"}},
        {"slow",
         slow,
         {"loaded Rewarded_Test +5", "shown Rewarded_Test +8", "completed Rewarded_Test gemsx5 +18",
          "closed Rewarded_Test +19"}},
        {"delays are at least a frame",
         zeroDelays,
         {"loaded Rewarded_Test +1", "shown Rewarded_Test +2", "completed Rewarded_Test gemsx5 +3",
          "closed Rewarded_Test +4"}},
    };
    AdNetwork::Initialize();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        const long start = Time::frameCount;
        AdNetwork::Script(rewarded, c.outcome);
        AdNetwork::Load(rewarded);
        // Show as soon as the load answered, whatever it said.
        ScopedConnection onLoaded = AdNetwork::loaded.Subscribe([&](const std::string& p) { AdNetwork::Show(p); });
        ScopedConnection onFailed =
            AdNetwork::loadFailed.Subscribe([&](const std::string& p, const AdError&) { AdNetwork::Show(p); });
        Settle(30);
        std::vector<std::string> relative;
        for (const auto& h : heard) {
            auto at = h.rfind('@');
            relative.push_back(h.substr(0, at) + "+" + std::to_string(std::stol(h.substr(at + 1)) - start));
        }
        EXPECT_EQ(relative, c.expected);
    }
}

TEST_F(AdNetworkTest, ScriptsAreUsedOnePerRequestThenDefaults) {
    AdNetwork::Initialize();
    AdOutcome fail;
    fail.filled = false;
    fail.loadFrames = 1;
    fail.error = {AdError::NoFill, "empty"};
    AdNetwork::Script(rewarded, fail);
    AdNetwork::Script(rewarded, fail);
    for (int i = 0; i < 3; ++i) {
        AdNetwork::Load(rewarded);
        Settle(3);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"loadFailed Rewarded_Test 3 @1", "loadFailed Rewarded_Test 3 @4",
                                               "loaded Rewarded_Test @8"}));
}

TEST_F(AdNetworkTest, MisuseIsAnsweredWithErrorsOnALaterFrame) {
    AdNetwork::Load(rewarded); // not initialised
    host().Step();
    AdNetwork::Initialize();
    AdNetwork::Load("Banner_Nope");
    AdNetwork::Show(interstitial); // nothing loaded
    EXPECT_EQ(heard.size(), 1u);
    host().Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"loadFailed Rewarded_Test 1 @1", "loadFailed Banner_Nope 2 @2",
                                               "showFailed Interstitial_Test 4 @2"}));
    // A second load while one is under way is ignored.
    heard.clear();
    AdNetwork::Load(rewarded);
    AdNetwork::Load(rewarded);
    Settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded Rewarded_Test @4"}));
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "'Rewarded_Test' is busy"));
}

TEST_F(AdNetworkTest, AThrowingHandlerDoesNotStallTheAd) {
    AdNetwork::Initialize();
    ScopedConnection c = AdNetwork::shown.Subscribe([](const std::string&) { throw std::runtime_error("ui broke"); });
    AdNetwork::Load(rewarded);
    host().Steps(2);
    AdNetwork::Show(rewarded);
    Settle();
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "ui broke"));
    EXPECT_EQ(heard.back(), "closed Rewarded_Test @7");
}

TEST_F(AdNetworkTest, KeysNeverReachTheLog) {
    Log::SetEchoLevel(LogLevel::None);
    AdNetwork::Initialize();
    AttributionOptions options;
    options.debug = true;
    InstallAttribution::StartFromSettings("player-1", options);
    InstallAttribution::LogEvent("ad_watched");
    AdNetwork::Load(rewarded);
    AdNetwork::Load("Nope");
    host().Steps(2);
    AdNetwork::Show(rewarded);
    Settle();
    ASSERT_TRUE(Log::Contains(LogLevel::Info, "AdNetwork: initialised"));
    ASSERT_TRUE(Log::Contains(LogLevel::Info, "InstallAttribution: started for app id000111"));
    for (const auto& line : Log::Lines()) {
        EXPECT_EQ(line.text.find("ads-secret-key-123"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("attr-secret-key-456"), std::string::npos) << line.text;
    }
}

TEST_F(AdNetworkTest, BadSettings) {
    struct Case {
        const char* settings;
        const char* message; // empty: no key, stays off
    };
    const Case cases[] = {
        {R"({"ads": {"placements": {}}})", ""},
        {R"({"ads": {"appKey": "k", "placements": []}})", "ads.placements must be an object"},
        {R"({"ads": {"appKey": "k", "placements": {"r": {"format": "rewarded"}}}})", "ads.placements.r: \"id\""},
        {R"({"ads": {"appKey": "k", "placements": {"r": {"id": "R", "format": "banner"}}}})", "\"format\" must be"},
        {R"({"ads": {"appKey": "k", "placements": {"r": {"id": "R", "format": "rewarded", "reward": {"name": 1}}}}})",
         "\"reward\" must be"},
        {R"({"ads": {"appKey": "k", "simulation": {"loadFrames": "two"}}})", "\"ads.simulation.loadFrames\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        testing_support::TempDir assets;
        std::ofstream(assets.Path() + "/settings.json") << c.settings;
        BootAndListen(assets.Path());
        if (std::string(c.message).empty()) {
            AdNetwork::Initialize();
            EXPECT_FALSE(AdNetwork::IsInitialized());
            EXPECT_TRUE(Log::Contains(LogLevel::Error, "no app key"));
        } else {
            try {
                AdNetwork::Initialize();
                ADD_FAILURE() << "no error";
            } catch (const DataError& e) {
                EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
                EXPECT_NE(std::string(e.what()).find("settings.json"), std::string::npos) << e.what();
            }
            EXPECT_FALSE(AdNetwork::IsInitialized());
        }
        host().Teardown();
    }
}

} // namespace
