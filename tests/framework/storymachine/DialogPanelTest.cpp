/*
 * Checks a dialogue box on its own, without playing a story through the machine. Each test
 * instantiates the "Test/Dialog" template under the stage's panel, calls the DialogPanel directly,
 * and steps the host to let its tweens run.
 */
#include "framework/storymachine/DialogPanel.h"

#include "framework/storymachine/Dialogue_Tutorial.h"
#include "tests/framework/storymachine/StageWorld.h"

#include <gtest/gtest.h>

using namespace stage_test;

namespace {

class DialogPanelTest : public StageWorld {};

// The tutorial's own box, driven as the tutorial drives it: set up, content, enter at once, more content,
// fade out.
TEST_F(DialogPanelTest, ABoxOfItsOwnEntersOnTheNextFrameAndFadesOut) {
    GameObject* made = Instantiate(*Resources::Load<Prefab>("Test/Dialog"), &panel->transform());
    made->AddComponent<Dialogue_Tutorial>();
    DialogPanel& box = *made->GetComponent<DialogPanel>();
    box.SetUp(static_cast<int>(DialogPanel::DialogType::Normal), "");
    box.SetContent("Press the believer.");
    box.Enter(0, {});
    // Position and alpha still hold their starting values here, because the entry begins on a
    // later frame even with no delay.
    EXPECT_EQ(box.myRect->anchoredPosition().y, -177) << "a delay of 0 does not start inside the call";
    EXPECT_EQ(box.dialogGroup->alpha, 0);
    EXPECT_FALSE(box.nextTip->activeSelf());

    host().Steps(7);
    EXPECT_NEAR(box.myRect->anchoredPosition().y, -233, 1e-3);
    EXPECT_FLOAT_EQ(box.dialogGroup->alpha, 1);
    box.SetContent("Now swipe the coins.");
    EXPECT_EQ(box.content->text, "Now swipe the coins.");
    EXPECT_EQ(box.roleName->text, "");

    // 0.3 s is 9 frames at 30 a second, so the ten steps below leave one to spare.
    box.DoFade(0, 0.3f);
    host().Steps(10);
    EXPECT_FLOAT_EQ(box.dialogGroup->alpha, 0);
    EXPECT_EQ(box.pushTime, 0) << "never pushed: it is no story line";
}

TEST_F(DialogPanelTest, ABoxTypeWithoutAPictureIsRefused) {
    GameObject* made = Instantiate(*Resources::Load<Prefab>("Test/Dialog"), &panel->transform());
    DialogPanel& box = *made->GetComponent<DialogPanel>();
    // The template carries two skins, so 2 is the first index past the end and -1 lies below the
    // range.
    EXPECT_THROW(box.SetUp(2, "God"), ArgumentError);
    EXPECT_THROW(box.SetUp(-1, "God"), ArgumentError);
    box.SetUp(1, "God", "Hear me!");
    EXPECT_EQ(box.type, DialogPanel::DialogType::Spike);
    EXPECT_EQ(box.content->text, "Hear me!");
}

} // namespace
