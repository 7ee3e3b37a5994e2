#include "platform/sdk/InstallAttribution.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/media/StandInWorld.h"

using namespace platform;

namespace {

class InstallAttributionTest : public testing_support::StandInWorld {};

TEST_F(InstallAttributionTest, StartIsRecordedWithoutTheKey) {
    host().Steps(3);
    EXPECT_FALSE(InstallAttribution::IsStarted());
    InstallAttribution::Start("dev-key-789", "app-42", "player-7");
    EXPECT_TRUE(InstallAttribution::IsStarted());
    EXPECT_EQ(InstallAttribution::AppId(), "app-42");
    EXPECT_EQ(InstallAttribution::CustomerId(), "player-7");
    EXPECT_EQ(InstallAttribution::StartFrame(), 3);
    EXPECT_TRUE(InstallAttribution::KeyMatches("dev-key-789"));
    EXPECT_FALSE(InstallAttribution::KeyMatches("other"));
    EXPECT_FALSE(Log::Contains("dev-key-789"));

    // A second start changes nothing.
    InstallAttribution::Start("k2", "app-2");
    EXPECT_EQ(InstallAttribution::AppId(), "app-42");
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "already started"));

    host().Teardown();
    EXPECT_FALSE(InstallAttribution::IsStarted());
}

TEST_F(InstallAttributionTest, NeedsAKeyAndAnAppId) {
    InstallAttribution::Start("", "app-42");
    InstallAttribution::Start("key", "");
    EXPECT_FALSE(InstallAttribution::IsStarted());
    EXPECT_EQ(Log::Count(LogLevel::Error), 2u);
}

TEST_F(InstallAttributionTest, StartsFromSettings) {
    InstallAttribution::StartFromSettings();
    EXPECT_TRUE(InstallAttribution::IsStarted());
    EXPECT_EQ(InstallAttribution::AppId(), "id000111");
    EXPECT_TRUE(InstallAttribution::KeyMatches("attr-secret-key-456"));
}

TEST_F(InstallAttributionTest, EventsAreRecordedOnlyAfterTheStart) {
    InstallAttribution::LogEvent("early");
    InstallAttribution::Start("key", "app");
    host().Step();
    InstallAttribution::LogEvent("purchase", {{"item", "fish"}, {"price", "30"}});
    ASSERT_EQ(InstallAttribution::Events().size(), 1u);
    const auto& e = InstallAttribution::Events()[0];
    EXPECT_EQ(e.name, "purchase");
    EXPECT_EQ(e.values.at("item"), "fish");
    EXPECT_EQ(e.frame, 1);
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "'early' before the start"));
}

TEST_F(InstallAttributionTest, TheAttributionIdIsKeptForTheWorldAndLeavesTheGamesDrawsAlone) {
    Random::InitState(5);
    const int expected = Rng(5).Range(0, 1000000);
    Random::InitState(5);
    const std::string id = InstallAttribution::AttributionId();
    EXPECT_EQ(Random::Range(0, 1000000), expected);
    // "<milliseconds>-<19 digits>", from the host's clock.
    ASSERT_EQ(id.size(), 13u + 1 + 19);
    EXPECT_EQ(id.substr(0, 13), std::to_string(Clock::UtcNow().Micros() / 1000));
    EXPECT_EQ(id.find_first_not_of("0123456789", 14), std::string::npos);
    host().AdvanceClock(60);
    EXPECT_EQ(InstallAttribution::AttributionId(), id);

    AttributionOptions options;
    options.callbackObject = "GameUtility";
    options.collectAndroidId = true;
    InstallAttribution::Start("key", "app", id, options);
    EXPECT_EQ(InstallAttribution::Options().callbackObject, "GameUtility");
    EXPECT_TRUE(InstallAttribution::Options().collectAndroidId);
    EXPECT_FALSE(InstallAttribution::Options().collectImei);
    EXPECT_EQ(InstallAttribution::CustomerId(), id);
}

} // namespace
