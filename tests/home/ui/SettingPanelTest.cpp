#include "home/ui/SettingPanel.h"

#include "core/data/NewPlayerData.h"
#include "core/data/StringTable.h"
#include "core/shell/GameConst.h"
#include "framework/input/InteractMask.h"
#include "framework/services/Engine.h"
#include "framework/ui/UISlideInEffect.h"
#include "home/temple/HomeManager.h"
#include "home/ui/ChangeNamePanel.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/core/shell/NameCases.h"
#include "tests/home/temple/HomeWorld.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

using namespace platform;

namespace home_tests {
namespace {

class SettingPanelTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome(5, 1, [] { NewPlayerData::SetPlayerData("Ann", 1); });
    }

    static SettingPanel& Sheet() { return *Hub().settingPanel; }
    static ChangeNamePanel& NamePanel() { return *Sheet().changeNamePanel; }
    static bool Masked() { return Zentrok::Engine::GetService<Zentrok::InteractMask>()->IsMasked(); }
    static float BgY() { return Sheet().bgGroup->gameObject().transformAs<RectTransform>()->anchoredPosition().y; }
    // The frame on which input comes back, counted from now, within `seconds`; -1 when it does not.
    int FramesUntilUnmasked(double seconds) {
        for (int frame = 1; frame <= Frames(seconds); ++frame) {
            host().Step();
            if (!Masked()) {
                return frame;
            }
        }
        return -1;
    }
    std::string SavedName() const {
        std::ifstream in(DataFolder() + "/Brakmoor/NewPlayerData.sav");
        return nlohmann::json::parse(in)["PlayerData"]["playerName"];
    }
};

// The background rises 1080 over 0.27 s, linearly; input is masked until the first group is in at 0.74 s.
TEST_F(SettingPanelTest, TheSheetSlidesInAndMasksInputUntilItsFirstGroupIsIn) {
    Sheet().Show();
    EXPECT_TRUE(Masked());
    EXPECT_FLOAT_EQ(BgY(), -1080);
    EXPECT_FLOAT_EQ(Sheet().bgGroup->alpha, 0);
    host().Steps(Frames(0.27) / 2 + 1);
    EXPECT_NEAR(BgY(), -540, 1080.0 / Frames(0.27) + 1);
    host().Steps(Frames(0.27) / 2 + 1);
    EXPECT_FLOAT_EQ(BgY(), 0);
    EXPECT_FLOAT_EQ(Sheet().bgGroup->alpha, 1);
    EXPECT_FLOAT_EQ(Sheet().enterBlack->color.a, 0);
    EXPECT_TRUE(Masked());
    const int elapsed = Frames(0.27) + 2;
    EXPECT_NEAR(elapsed + FramesUntilUnmasked(1), Frames(0.74), 1);
}

// A first group with nothing in it still gives input back when it would have been in.
TEST_F(SettingPanelTest, AnEmptyFirstGroupStillReleasesTheMask) {
    Sheet().slideInEffect.at(0)->graphics.clear();
    Sheet().Show();
    EXPECT_NEAR(FramesUntilUnmasked(1), Frames(0.27), 1);
}

// Opened again mid-entrance: the first entrance is brought to its end, and the second masks input for its
// whole length.
TEST_F(SettingPanelTest, ReopeningMidEntranceKeepsInputMaskedForTheNewEntrance) {
    Sheet().Show();
    host().Steps(Frames(0.5));
    Sheet().Close();
    Sheet().Show();
    EXPECT_TRUE(Masked());
    EXPECT_NEAR(FramesUntilUnmasked(1), Frames(0.74), 1);
    host().RunFor(1);
    EXPECT_FLOAT_EQ(BgY(), 0);
    for (const auto& button : Sheet().mainBtns) {
        EXPECT_FLOAT_EQ(button->transform().localPosition.y,
                        195 - static_cast<float>(&button - &Sheet().mainBtns.front()) * 130);
        EXPECT_FLOAT_EQ(button->transform().localPosition.x, 0) << "every button back at its place";
    }
}

TEST_F(SettingPanelTest, TheLinksOpenTheirPagesAndTheLastOpensTheNamePanel) {
    Sheet().Show();
    host().RunFor(1);
    const std::string pages[] = {GameConst::Dorrel_Store(), GameConst::Dorrel_Tap(), GameConst::Dorrel_QQ()};
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(pages[i].empty());
        Pointer::Tap(Sheet().mainBtns.at(static_cast<std::size_t>(i))->gameObject());
        host().Steps(3);
        EXPECT_TRUE(Log::Contains("Application.OpenURL: " + pages[i])) << i;
    }
    EXPECT_FALSE(NamePanel().IsShown());
    Pointer::Tap(Sheet().mainBtns.at(3)->gameObject());
    host().Steps(3);
    EXPECT_TRUE(NamePanel().IsShown());
    EXPECT_EQ(Sheet().thanksPlayerName->text, "Ann");
    for (std::size_t i = 0; i < Sheet().languageBtns.size(); ++i) {
        EXPECT_FLOAT_EQ(Sheet().languageBtns[i]->color.a, i == 1 ? 1.0f : 0.5f) << "language " << i;
    }
}

// The rename holds to character creation's table: a refusal changes nothing, an acceptance renames at once.
TEST_F(SettingPanelTest, TheRenameFollowsTheRulesOfCharacterCreation) {
    for (const name_cases::NameCase& c : name_cases::NameCases()) {
        NewPlayerData::SetPlayerData("Ann", 1);
        NamePanel().Show();
        NamePanel().CheckName(c.name);
        if (c.key) {
            EXPECT_EQ(NewPlayerData::PlayerName(), "Ann") << c.name;
            EXPECT_EQ(NamePanel().message->text, StringTable::GetString(*c.key)) << c.name;
            EXPECT_TRUE(NamePanel().cross->activeSelf()) << c.name;
            EXPECT_FALSE(NamePanel().check->activeSelf()) << c.name;
        } else {
            EXPECT_EQ(NewPlayerData::PlayerName(), c.name);
            EXPECT_EQ(NamePanel().message->text, Format(StringTable::GetString(ChangeNamePanel::AcceptedKey), c.name));
            EXPECT_TRUE(NamePanel().check->activeSelf()) << c.name;
            EXPECT_EQ(Sheet().thanksPlayerName->text, c.name);
        }
        EXPECT_TRUE(NamePanel().IsShown()) << "the panel stays open: " << c.name;
    }
}

// Names that look like markup or a placeholder are shown, kept and saved as typed, at once and with the sex.
TEST_F(SettingPanelTest, AnAcceptedNameIsSavedAtOnceAndShownAsTyped) {
    for (const std::string typed : {"</size>", "<delay=60>", "{0}"}) {
        NamePanel().Show();
        host().RunFor(1);
        ASSERT_TRUE(NamePanel().input->SetTextAsTyped(typed));
        Pointer::Tap(NamePanel().okBtn->gameObject());
        host().Steps(3);
        EXPECT_EQ(SavedName(), typed);
        EXPECT_EQ(NewPlayerData::Sex(), 1);
        EXPECT_FALSE(NamePanel().message->supportRichText);
        EXPECT_EQ(NamePanel().message->text, "从今天起，你就叫" + typed + "了");
        EXPECT_FALSE(Sheet().thanksPlayerName->supportRichText);
        EXPECT_EQ(Sheet().thanksPlayerName->text, typed);
    }
}

TEST_F(SettingPanelTest, EachOpeningOfTheNamePanelStartsEmptyAndMasksUntilItsButtonIsIn) {
    NamePanel().Show();
    host().RunFor(1);
    NamePanel().input->SetTextAsTyped("兔兔");
    NamePanel().CheckName(NamePanel().input->text());
    EXPECT_TRUE(NamePanel().cross->activeSelf());
    NamePanel().Close();
    NamePanel().Show();
    EXPECT_EQ(NamePanel().input->text(), "");
    EXPECT_TRUE(Masked());
    // The group is in after 0.167 s and its two graphics; the button then rises for 0.3 s.
    const double released = 0.167 + 2 * Zentrok::UIEntranceEffect::DefaultStagger + 0.3;
    EXPECT_NEAR(FramesUntilUnmasked(2), Frames(released), 1);
}

} // namespace
} // namespace home_tests
