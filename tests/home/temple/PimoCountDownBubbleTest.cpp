/*
 * Runs whole calls in a simulated home scene and checks the countdown bubble that goes with them.
 * The fixture builds a fresh home; its helper starts a call, steps frame by frame until the call
 * ends, and gathers the numbers and clips seen on the way. The number formula and the placement
 * near the canvas edge are tested apart from a call, by asking the bubble directly.
 */
#include "home/temple/PimoCountDownBubble.h"

#include "home/temple/BelieverManager.h"
#include "home/temple/HomeManager.h"
#include "home/temple/PimoBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/home/temple/HomeWorld.h"

#include <string>
#include <vector>

using namespace platform;

namespace home_tests {
namespace {

class PimoCountDownBubbleTest : public HomeWorld {
protected:
    void SetUp() override {
        HomeWorld::SetUp();
        EnterNewHome();
    }

    static PimoCountDownBubble& Bubble() { return *Hub().pimoBehaviour->countDownBubble; }

    // One bunny's call watched frame by frame: every number shown, in order, and how often the change clip
    // started over.
    struct Watched {
        std::vector<std::string> shown;
        int secondChanges = 0;
        // Read on the frame that gives the first number, so a pop on the opening second would show
        // up here.
        std::string firstClip;
    };
    Watched WatchACall() {
        Watched seen;
        Manager().StartAutoSpawn();
        // Sampled before the first step, so that frame already has a state to be compared with.
        AnimatorStateInfo last = Bubble().ani->GetCurrentAnimatorStateInfo(0);
        while (Manager().IsAutoSpawn()) {
            host().Step();
            const std::string& text = Bubble().countDown->text;
            // The call can end inside the step just taken, so the flag is asked again: text left
            // by the reset must not count as a number.
            if (Manager().IsAutoSpawn() && (seen.shown.empty() || seen.shown.back() != text)) {
                seen.shown.push_back(text);
                if (seen.shown.size() == 1) {
                    seen.firstClip = Bubble().ani->GetCurrentAnimatorStateInfo(0).name;
                }
            }
            const AnimatorStateInfo now = Bubble().ani->GetCurrentAnimatorStateInfo(0);
            // A clip restarted while still playing keeps its name, so a drop in normalized time,
            // say from 0.9 to 0, is the other sign of a fresh start.
            if (now.name == PimoCountDownBubble::SecChangeClip &&
                (last.name != now.name || now.normalizedTime < last.normalizedTime)) {
                ++seen.secondChanges;
            }
            last = now;
        }
        return seen;
    }
};

TEST_F(PimoCountDownBubbleTest, TheNumberIsTheWholeSecondsPlusOne) {
    struct Case {
        float sec;
        int shown;
    };
    // 28.99 holds 28 whole seconds and shows 29; an exact 29.0 already shows 30, and 0 still shows
    // 1.
    for (const Case& c :
         {Case{29.99f, 30}, Case{29.0f, 30}, Case{28.99f, 29}, Case{1.5f, 2}, Case{0.99f, 1}, Case{0.0f, 1}}) {
        SCOPED_TRACE(c.sec);
        EXPECT_EQ(PimoCountDownBubble::ShownSecond(c.sec), c.shown);
    }
}

// A call of 30 s counts 30 down to 1 with a pop on every change; its end resets the bubble, so the next
// call starts at 30 again without a pop on its first second.
TEST_F(PimoCountDownBubbleTest, ACallCountsThirtyDownToOneAndTheNextStartsAgainAtThirty) {
    std::vector<std::string> expected;
    for (int n = 30; n >= 1; --n) {
        expected.push_back(std::to_string(n));
    }
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        const Watched seen = WatchACall();
        EXPECT_EQ(seen.shown, expected);
        EXPECT_EQ(seen.secondChanges, 29);
        EXPECT_EQ(seen.firstClip, PimoCountDownBubble::StartClip);
        EXPECT_FLOAT_EQ(Bubble().canvasGroup->alpha, 0) << "closed with the call";
        EXPECT_EQ(Bubble().lastSec, 30);
        // The cooldown counts from the call's start.
        host().RunFor(BelieverManager::DefaultAutoSpawnCD - BelieverManager::DefaultAutoSpawnDuration + 1);
    }
}

TEST_F(PimoCountDownBubbleTest, ABubbleNearTheRightEdgeIsPulledInsideAndTheMeasuresAreLogged) {
    // Emptied so that the lines found below come from the SetPos that follows.
    Log::Clear();
    Bubble().SetPos({5.3f, -1.6f, 0});
    const float h = Bubble().worldCanvas->rect().width * 0.5f;
    const RectTransform& rect = *Bubble().myRect;
    // xMax is measured from the pivot, so adding the anchored position gives the right edge in
    // canvas units.
    EXPECT_NEAR(rect.anchoredPosition().x + rect.rect().xMax(), h, 0.01f);
    for (const char* line : {"anchoredPosition : ", "myRect.sizeDelta:", "maxPoint :", "minPoint :"}) {
        EXPECT_TRUE(Log::Contains(line)) << line;
    }
    Bubble().SetPos({0, -1.6f, 0});
    EXPECT_NEAR(rect.anchoredPosition().x, -2.6f, 0.01f) << "placed over the bunny, a little to its left";
}

} // namespace
} // namespace home_tests
