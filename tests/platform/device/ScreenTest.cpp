#include "platform/device/Screen.h"
#include "platform/core/Errors.h"
#include "tests/support/GameWorld.h"

using namespace platform;

namespace {

class ScreenTest : public testing_support::GameWorld {};

TEST_F(ScreenTest, SizeIsValidatedAndEveryWorldStartsFromTheDefaults) {
    Boot();
    EXPECT_THROW(Screen::SetSize(0, 100), ArgumentError);
    EXPECT_THROW(Screen::SetSize(100, -1), ArgumentError);
    Screen::SetSize(800, 600);
    Screen::sleepTimeout = SleepTimeout::NeverSleep;
    Screen::multiTouchEnabled = false;
    EXPECT_FLOAT_EQ(Screen::aspect(), 800.0f / 600.0f);

    Boot();
    EXPECT_EQ(Screen::width(), Screen::DefaultWidth);
    EXPECT_EQ(Screen::height(), Screen::DefaultHeight);
    EXPECT_EQ(Screen::sleepTimeout, SleepTimeout::SystemSetting);
    EXPECT_TRUE(Screen::multiTouchEnabled);
}

} // namespace
