/*
 * Tests the bunny's talk bubble: which line it picks, where its box lies and when it opens. The
 * clock is set by hand, so the time slot is fixed before lines are drawn from the table and
 * compared with the rows of that slot. Placement is checked by setting a position, running the
 * edge check and measuring the drawn box against the canvas. The last test lets the idle bunny run
 * and samples the bubble's alpha at chosen moments.
 */
#include "home/temple/PimoTalk.h"

#include "core/data/TableManager.h"
#include "home/temple/HomeManager.h"
#include "home/temple/PimoBehaviour.h"
#include "platform/core/Clock.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/home/temple/HomeWorld.h"

#include <set>
#include <string>

using namespace platform;

namespace home_tests {
namespace {

using Gap = PimoTalk::TimeGap;

class PimoTalkTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome(0, 0);
    }

    static PimoTalk& Talk() { return *Hub().pimoBehaviour->talk; }
    // With an offset of zero the manual time is also the local time, so a test can name the hour
    // it wants directly. It also undoes an offset set earlier.
    static void LocalTime(int hour, int minute) {
        Clock::SetLocalOffset(0);
        Clock::SetManual(DateTime::FromCivil(2026, 3, 14, hour, minute, 0));
    }
    // The table's lines of one slot, in the current language.
    static std::set<std::string> Lines(const std::string& slot) {
        std::set<std::string> lines;
        for (const auto& row : TableManager::PimoTalk()) {
            if (row.Time() == slot) {
                lines.insert(row.TalkText());
            }
        }
        return lines;
    }
    // The lines chosen over many draws.
    static std::set<std::string> Chosen(int draws) {
        std::set<std::string> chosen;
        for (int i = 0; i < draws; ++i) {
            Talk().SetTalkText();
            chosen.insert(Talk().pimoTalk->text);
        }
        return chosen;
    }
    // The right and left edges of the drawn box, in the canvas's units.
    static std::pair<float, float> BoxEdges() {
        const auto* bubble = Talk().gameObject().transformAs<RectTransform>();
        const float centre = bubble->anchoredPosition().x + Talk().talkBox->anchoredPosition().x;
        const float half = Talk().talkBox->rect().width * PimoTalk::BoxScale * 0.5f;
        return {centre + half, centre - half};
    }
};

TEST_F(PimoTalkTest, TheSlotsFollowTheLocalTimeToTheMinute) {
    struct Case {
        int hour, minute;
        Gap slot;
    };
    // Both ends of a meal slot belong to it: 8:30 is still breakfast and 8:31 is not. The pairs on
    // either side of a boundary catch a comparison that is off by one minute.
    const Case cases[] = {
        {0, 0, Gap::Anytime},    {4, 59, Gap::Anytime}, {5, 0, Gap::Breakfast}, {7, 59, Gap::Breakfast},
        {8, 30, Gap::Breakfast}, {8, 31, Gap::Anytime}, {11, 29, Gap::Anytime}, {11, 30, Gap::Lunch},
        {12, 15, Gap::Lunch},    {13, 30, Gap::Lunch},  {13, 31, Gap::Anytime}, {17, 29, Gap::Anytime},
        {17, 30, Gap::Dinner},   {19, 59, Gap::Dinner}, {20, 0, Gap::Anytime},  {23, 59, Gap::Anytime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        EXPECT_EQ(PimoTalk::TimeGapAt(c.hour, c.minute), c.slot);
        LocalTime(c.hour, c.minute);
        EXPECT_EQ(PimoTalk::GetTimeGap(), c.slot);
    }
}

TEST_F(PimoTalkTest, TheSlotComesFromTheLocalClockNotUniversalTime) {
    Clock::SetManual(DateTime::FromCivil(2026, 3, 14, 4, 45, 0));
    // The offset is in seconds: 4:45 becomes 5:45, inside breakfast, and with the negative offset
    // 3:45, before it.
    Clock::SetLocalOffset(3600);
    EXPECT_EQ(PimoTalk::GetTimeGap(), Gap::Breakfast);
    Clock::SetLocalOffset(-3600);
    EXPECT_EQ(PimoTalk::GetTimeGap(), Gap::Anytime);
}

TEST_F(PimoTalkTest, ALineComesFromTheSlotOfTheTimeOrFromAnyTimeWithEvenChances) {
    const std::set<std::string> lunch = Lines(PimoTalk::lunch);
    const std::set<std::string> anytime = Lines(PimoTalk::anytime);
    ASSERT_FALSE(lunch.empty());
    ASSERT_FALSE(anytime.empty());

    LocalTime(12, 15);
    int fromLunch = 0;
    const int draws = 400;
    for (int i = 0; i < draws; ++i) {
        Talk().SetTalkText();
        const std::string& line = Talk().pimoTalk->text;
        // Stops at the first line that belongs to neither set, before it can distort the count.
        ASSERT_TRUE(lunch.count(line) + anytime.count(line) > 0) << line;
        fromLunch += lunch.count(line) > 0 ? 1 : 0;
    }
    // With even chances about 200 of the 400 draws are lunch lines. The limits of 160 and 240 lie
    // four standard deviations away, so chance alone hardly ever fails the test.
    EXPECT_GT(fromLunch, draws * 4 / 10);
    EXPECT_LT(fromLunch, draws * 6 / 10);

    // One minute after breakfast no meal slot applies, so here a line from a meal would be wrong.
    LocalTime(8, 31);
    for (const std::string& line : Chosen(100)) {
        EXPECT_EQ(anytime.count(line), 1u) << line;
    }
}

TEST_F(PimoTalkTest, ASlotWithoutLinesKeepsThePreviousLine) {
    TableManager::Instance().tables.pimoTalks.clear();
    // A marker text that no draw produces, so a write of any kind would be noticed.
    Talk().pimoTalk->text = "before";
    Talk().SetTalkText();
    EXPECT_EQ(Talk().pimoTalk->text, "before");
}

TEST_F(PimoTalkTest, ABubbleNearAnEdgeIsPulledBackInsideTheCanvas) {
    const float h = Talk().worldCanvas->rect().width * 0.5f;
    const float half = Talk().talkBox->rect().width * PimoTalk::BoxScale * 0.5f;
    for (const float x : {-5.2f, -4.0f, -2.0f, 0.0f, 2.0f, 4.0f, 5.2f}) {
        SCOPED_TRACE(x);
        // SetPos places the bubble and CheckPos then shifts the box in it, so the order matters.
        // The same bubble is reused for each position; a shift left over from the last one would
        // fail the centred case.
        Talk().SetPos({x, -1.6f, 0});
        Talk().CheckPos();
        const float centre = Talk().gameObject().transformAs<RectTransform>()->anchoredPosition().x;
        const auto [right, left] = BoxEdges();
        // The bubble's own centre, without the box's shift, decides which case applies: it tells
        // where the box would lie if nothing pulled it.
        if (centre + half > h) {
            EXPECT_NEAR(right, h, 0.01f) << "its right edge lies on the canvas edge";
        } else if (centre - half < -h) {
            EXPECT_NEAR(left, -h, 0.01f) << "its left edge lies on the canvas edge";
        } else {
            EXPECT_FLOAT_EQ(Talk().talkBox->anchoredPosition().x, 0) << "a box inside stays centred";
        }
    }
}

// Idling, the bunny talks 5 s after the idle clip starts, for 3.5 s, then every 18.5 s.
TEST_F(PimoTalkTest, TheBunnyTalksFiveSecondsIntoItsIdleAndThenEveryEighteenAndAHalf) {
    const CanvasGroup& group = *Talk().talkGroup;
    struct Mark {
        double at;
        bool open;
    };
    double now = 0;
    // The open spans are 5 to 8.5 s and, 18.5 s later, 23.5 to 27 s. A fading bubble still counts
    // as open, so the closed marks after each span leave 0.7 s for it to vanish.
    for (const Mark& m : {Mark{4.8, false}, Mark{5.4, true}, Mark{8.3, true}, Mark{9.2, false}, Mark{23.2, false},
                          Mark{23.9, true}, Mark{26.8, true}, Mark{27.7, false}}) {
        SCOPED_TRACE(m.at);
        // Marks are absolute while RunFor takes a span: from 4.8 to 5.4 it runs 0.6 s.
        host().RunFor(m.at - now);
        now = m.at;
        EXPECT_EQ(group.alpha > 0, m.open);
    }
}

} // namespace
} // namespace home_tests
