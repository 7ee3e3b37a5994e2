#include "platform/device/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Gyroscope.h"
#include "platform/host/Host.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/media/StandInWorld.h"

using namespace platform;

namespace {

class ApplicationTest : public testing_support::StandInWorld {
protected:
};

TEST_F(ApplicationTest, OpenUrlIsRecordedAndLogged) {
    Application::OpenURL("https://example.com/store");
    Application::OpenURL("mailto:help@example.com");
    EXPECT_EQ(Application::OpenedURLs(),
              (std::vector<std::string>{"https://example.com/store", "mailto:help@example.com"}));
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Application.OpenURL: https://example.com/store"));
    host().Teardown();
    EXPECT_TRUE(Application::OpenedURLs().empty());
}

TEST_F(ApplicationTest, QuitAsksTheHostOnTheNextFrame) {
    Application::Quit();
    EXPECT_EQ(Application::QuitRequests(), 1);
    EXPECT_FALSE(host().QuitRequested());
    host().Step();
    EXPECT_TRUE(host().QuitRequested());
}

TEST(ApplicationQuitTest, AQuitWithNoHostIsOnlyRecorded) {
    {
        Host gone;
        gone.Boot();
    }
    // The host took its handler with it: nothing is called on the destroyed host.
    Application::Quit();
    EXPECT_EQ(Application::QuitRequests(), 1);
    Host next;
    next.Boot();
    Application::Quit();
    next.Step();
    EXPECT_TRUE(next.QuitRequested());
}

TEST_F(ApplicationTest, TargetFrameRateDrivesTheFrameClock) {
    Application::SetTargetFrameRate(60);
    host().Step();
    EXPECT_DOUBLE_EQ(Time::deltaTime, 1.0 / 60.0);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    Application::SetTargetFrameRate(-1);
    EXPECT_EQ(Application::targetFrameRate(), Time::DefaultFrameRate);
}

TEST_F(ApplicationTest, FlagsVersionAndLanguage) {
    EXPECT_FALSE(Application::isEditor);
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_TRUE(Application::isMobilePlatform());
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(Application::isMobilePlatform());

    EXPECT_EQ(Application::version(), "1.4.2");
    EXPECT_EQ(Application::identifier(), "com.example.game");
    Application::SetVersion("2.0");
    EXPECT_EQ(Application::version(), "2.0");

    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseTraditional);
    Application::SetSystemLanguage(SystemLanguage::English);
    EXPECT_STREQ(Application::LanguageName(Application::systemLanguage()), "English");

    host().Teardown();
    EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseTraditional);
}

TEST_F(ApplicationTest, PersistentDataPathIsTheHostDataFolder) {
    EXPECT_EQ(Application::persistentDataPath(), DataFolder());
}

TEST_F(ApplicationTest, GyroscopeReadsNeutralUnlessEnabledOnADeviceWithOne) {
    auto& gyro = Gyroscope::Device();
    gyro.SetRotationRate({1, 2, 3});
    EXPECT_EQ(gyro.rotationRate(), Vector3{});
    gyro.SetEnabled(true);
    EXPECT_EQ(gyro.rotationRate(), (Vector3{1, 2, 3}));
    gyro.SetSupported(false);
    EXPECT_FALSE(gyro.enabled());
    gyro.SetEnabled(true);
    EXPECT_FALSE(gyro.enabled());
    EXPECT_EQ(gyro.attitude(), Quaternion::identity());
}

} // namespace
