#include "framework/UIMessage.h"

#include "content/templates/Templates.h"
#include "framework/Engine.h"
#include "framework/IAudioPlayer.h"
#include "platform/core/Time.h"
#include "platform/media/MediaLog.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "tests/framework/OverlayWorld.h"

#include <algorithm>

using namespace platform;
using Zentrok::UIMessage;

namespace {

// The shipped box template, with the framework services for its opening sound.
class UIMessageTest : public overlay_test::OverlayWorld {
protected:
    // 0.667 s ends on the 21st frame of 1/30 s.
    static constexpr int Landing = 21;

    HostOptions Options() override {
        HostOptions o;
        o.assetsFolder = std::string(BRAKMOOR_SOURCE_DIR) + "/assets";
        o.setup = [] {
            SceneManager::Register("Main", [] {});
            SceneManager::Register("Other", [] {});
            content::RegisterGameServiceTemplate();
            content::RegisterUIMessageTemplate();
        };
        return o;
    }

    void SetUp() override {
        OverlayWorld::SetUp();
        Instantiate(Resources::Load<Prefab>(content::GameServiceTemplate));
        MediaLog::Clear();
    }

    static UIMessage& Box() {
        UIMessage* box = UIMessage::Instance();
        if (box == nullptr) {
            throw std::runtime_error("no message box");
        }
        return *box;
    }
    static Transform& Buttons() { return *Box().btns; }
    static float FrameHeight() { return Box().frame->localPosition.y; }

    // Taps a button of the box through the real pointer; true when its click went through.
    bool Tap(const Ref<Image>& button, const std::function<int()>& count) {
        const int before = count();
        Pointer::Tap(button->gameObject());
        while (Pointer::Pending() > 0) {
            host().Step();
        }
        return count() > before;
    }
};

TEST_F(UIMessageTest, OpeningTimeline) {
    int ok = 0;
    UIMessage::ShowMessageOK("Saved", [&] { ++ok; });
    const long opened = Time::frameCount;
    UIMessage& box = Box();
    const float rest = -260;
    // At once: the box's own sound, the input block, the faded-out frame at its start height.
    EXPECT_EQ(MediaLog::Count(MediaEventKind::OneShot, "message_open"), 1u);
    EXPECT_TRUE(mask->IsMasked());
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Block Raycast : True"));
    EXPECT_TRUE(box.IsShown());
    EXPECT_EQ(box.content->text, "Saved");
    EXPECT_TRUE(box.okBtnObj->activeSelf());
    EXPECT_FALSE(box.ynBtnObj->activeSelf());
    EXPECT_FLOAT_EQ(box.frameCG->alpha, 0);
    EXPECT_FLOAT_EQ(FrameHeight(), Zentrok::UIMessage::FrameStartHeight);
    EXPECT_FALSE(Buttons().gameObject().activeSelf());

    host().Steps(5);
    EXPECT_FALSE(Buttons().gameObject().activeSelf()) << "the rows wait 0.2 s";
    host().Steps(2);
    EXPECT_TRUE(Buttons().gameObject().activeSelf());
    EXPECT_GT(Buttons().localPosition.y, Zentrok::UIMessage::ButtonsRestHeight);
    host().Steps(5);
    EXPECT_FLOAT_EQ(Buttons().localPosition.y, Zentrok::UIMessage::ButtonsRestHeight) << "in place by 0.4 s";

    EXPECT_FALSE(Tap(box.okBtn, [&] { return ok; })) << "the opening blocks the buttons";
    host().Steps(static_cast<int>(opened + Landing - 1 - Time::frameCount));
    EXPECT_TRUE(mask->IsMasked());
    host().Step();
    EXPECT_FALSE(mask->IsMasked()) << "unblocked when the frame lands, at 0.667 s";
    EXPECT_FLOAT_EQ(FrameHeight(), rest);
    EXPECT_FLOAT_EQ(box.frameCG->alpha, 1);
}

TEST_F(UIMessageTest, EachButtonClosesThenRunsOnlyItsOwnCallback) {
    std::vector<std::string> ran;
    bool shownWhileRunning = true;
    UIMessage::ShowMessageOK("one", [&] {
        ran.push_back("ok");
        shownWhileRunning = Box().IsShown();
    });
    host().Steps(Landing);
    EXPECT_TRUE(Tap(Box().okBtn, [&] { return static_cast<int>(ran.size()); }));
    EXPECT_EQ(ran, std::vector<std::string>{"ok"});
    EXPECT_FALSE(shownWhileRunning) << "the box closes before the callback";
    EXPECT_FALSE(Box().IsShown());

    UIMessage::ShowMessageYN(
        "two", [&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); });
    host().Steps(Landing);
    EXPECT_TRUE(Tap(Box().yesBtn, [&] { return static_cast<int>(ran.size()); }));
    UIMessage::ShowMessageYN("three", {}, [&] { ran.push_back("no"); });
    host().Steps(Landing);
    EXPECT_TRUE(Tap(Box().noBtn, [&] { return static_cast<int>(ran.size()); }));
    UIMessage::ShowMessageYN("four", {}, {});
    host().Steps(Landing);
    Tap(Box().yesBtn, [] { return 0; });
    EXPECT_EQ(ran, (std::vector<std::string>{"ok", "yes", "no"})) << "an empty yes runs nothing";
    EXPECT_FALSE(Box().IsShown());
}

TEST_F(UIMessageTest, ASecondShowReplacesTheTextAndReplaysTheOpening) {
    UIMessage::ShowMessageOK("first", {});
    host().Steps(12);
    UIMessage::ShowMessageYN("second", {}, {});
    EXPECT_EQ(Box().content->text, "second");
    EXPECT_TRUE(Box().ynBtnObj->activeSelf());
    EXPECT_FALSE(Box().okBtnObj->activeSelf());
    EXPECT_FLOAT_EQ(Box().frameCG->alpha, 0);
    EXPECT_FALSE(Buttons().gameObject().activeSelf());
    host().Steps(Landing - 1);
    EXPECT_TRUE(mask->IsMasked()) << "the first opening's landing no longer unblocks";
    host().Step();
    EXPECT_FALSE(mask->IsMasked());
    EXPECT_EQ(MediaLog::Count(MediaEventKind::OneShot, "message_open"), 2u);
}

TEST_F(UIMessageTest, TheBoxGoesWithItsSceneAndTheNextShowMakesAFreshOne) {
    UIMessage::ShowMessageOK("here", {});
    Ref<UIMessage> first = UIMessage::Instance();
    SceneManager::LoadSceneAsync("Other");
    host().Steps(5);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Other");
    EXPECT_FALSE(first);
    EXPECT_EQ(UIMessage::Instance(), nullptr);
    UIMessage::ShowMessageOK("there", {});
    ASSERT_NE(UIMessage::Instance(), nullptr);
    EXPECT_EQ(Box().content->text, "there");
    EXPECT_EQ(Box().gameObject().scene()->name(), "Other");
}

// The opening's landing never comes when the box goes first: the input must not stay blocked.
TEST_F(UIMessageTest, ABoxGoneDuringItsOpeningGivesTheInputBack) {
    const std::function<void()> endings[] = {
        [] { SceneManager::LoadSceneAsync("Other"); },
        [] { Object::Destroy(&Box().gameObject()); },
        [] { Object::DestroyImmediate(&Box().gameObject()); },
        [] { Box().gameObject().SetActive(false); },
    };
    for (std::size_t i = 0; i < std::size(endings); ++i) {
        SCOPED_TRACE(i);
        SceneManager::LoadSceneAsync("Main");
        host().Steps(3);
        UIMessage::ShowMessageOK("going", {});
        host().Steps(10);
        ASSERT_TRUE(mask->IsMasked());
        endings[i]();
        host().Steps(Landing);
        EXPECT_FALSE(mask->IsMasked());
        const std::vector<LogLine> lines = Log::Lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const LogLine& line) { return line.text == "Block Raycast : False"; }),
                  static_cast<long>(i) + 1)
            << "released once";
    }
}

TEST_F(UIMessageTest, AMissingOpeningSoundStillShowsTheBox) {
    Object::DestroyImmediate(SceneManager::PersistentScene().GetRootGameObjects().back());
    ASSERT_EQ(Zentrok::Engine::GetService<Zentrok::IAudioPlayer>(), nullptr);
    UIMessage::ShowMessageOK("quiet", {});
    EXPECT_TRUE(Box().IsShown());
    EXPECT_TRUE(mask->IsMasked());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "opening sound"));
}

TEST_F(UIMessageTest, AMissingTemplateIsLoggedAndShowsNothing) {
    Resources::RegisterTemplate("UIMessage", [](GameObject&) {});
    bool ran = false;
    UIMessage::ShowMessageOK("nothing", [&] { ran = true; });
    EXPECT_EQ(UIMessage::Instance(), nullptr);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "UIMessage"));
    EXPECT_FALSE(mask->IsMasked());
    host().Steps(Landing);
    EXPECT_FALSE(ran);
}

} // namespace
