/*
 * Runs the message box from template to click: the show calls make it, its opening plays a sound
 * and blocks input, and a button closes it and runs its callback. The fixture registers a box
 * built in code under UIMessage::TemplatePath and a persistent audio player for the sound. Taps go
 * through the real pointer, so a test must step the Landing frames first or the mask swallows the
 * click. Later tests cover a second show during the opening, a box that goes away before the frame
 * lands, and one that can't be made.
 */
#include "framework/ui/UIMessage.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/audio/IAudioPlayer.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/services/Engine.h"
#include "platform/core/Time.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/media/MediaLog.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "tests/framework/OverlayWorld.h"

#include <algorithm>

using namespace platform;
using Zentrok::UIMessage;

namespace {

// The frame's pivot is its bottom edge: at rest the box sits centred on the screen.
constexpr float FrameRestHeight = -260;

GameObject& Widget(const std::string& name, Transform& parent, Vector2 size, Vector2 position,
                   Vector2 pivot = {0.5f, 0.5f}) {
    auto& go = GameObject::CreateWith<RectTransform>(name, &parent);
    auto* rect = go.transformAs<RectTransform>();
    rect->sizeDelta = size;
    rect->pivot = pivot;
    rect->SetAnchoredPosition(position);
    return go;
}

Image& Button(const std::string& name, Transform& row, float x) {
    auto& image = Widget(name, row, {280, 120}, {x, 0}).AddComponent<Image>();
    image.sprite = Resources::Load<Sprite>("UI/Message/btn_ok");
    return image;
}

// A message box laid out as a scene's would be: a modal dim, the frame with its text and two button rows.
void BuildBox(GameObject& root) {
    auto& canvas = GameObject::CreateWith<RectTransform>("Canvas", &root.transform());
    canvas.AddComponent<Canvas>().sortingOrder = 900;
    auto& dim = Widget("Dim", canvas.transform(), {0, 0}, {0, 0});
    // Anchors stretched to the corners with a zero size delta make the dim cover the whole canvas.
    dim.transformAs<RectTransform>()->anchorMin = {0, 0};
    dim.transformAs<RectTransform>()->anchorMax = {1, 1};
    dim.AddComponent<Image>().color = Color(0, 0, 0, 0.6f);
    // The frame is 520 high with its pivot on the bottom edge, so a position of -260 makes it span
    // -260 to 260.
    auto& frame = Widget("Frame", canvas.transform(), {820, 520}, {0, FrameRestHeight}, {0.5f, 0});
    frame.AddComponent<Image>();
    auto& frameGroup = frame.AddComponent<CanvasGroup>();
    auto& text = Widget("Content", frame.transform(), {720, 260}, {0, 80}).AddComponent<Text>();
    auto& btns = Widget("Btns", frame.transform(), {820, 140}, {0, 0});
    // Overrides the height Widget has just set, so the rows start from the height the timeline
    // test expects them to settle at.
    btns.transform().localPosition.y = UIMessage::ButtonsRestHeight;
    auto& yn = Widget("YN", btns.transform(), {820, 140}, {0, 0});
    auto& ok = Widget("OK", btns.transform(), {820, 140}, {0, 0});

    auto& sounds = root.AddComponent<Zentrok::SimpleAudioPlayer>();
    sounds.clips = {Resources::Load<AudioClip>("Audio/UI/message_open")};

    auto& box = root.AddComponent<UIMessage>();
    box.ynBtnObj = &yn;
    box.okBtnObj = &ok;
    box.content = &text;
    // Buttons 280 wide at -170 and 170 span -310 to -30 and 30 to 310, so a tap on the centre of
    // one can't land on the other.
    box.yesBtn = &Button("Yes", yn.transform(), -170);
    box.noBtn = &Button("No", yn.transform(), 170);
    box.okBtn = &Button("OK", ok.transform(), 0);
    box.frameCG = &frameGroup;
    box.frame = &frame.transform();
    box.btns = &btns.transform();
    box.simpleAudioPlayer = &sounds;
}

// The audio player the box's opening sound goes through, on a persistent object.
void BuildAudio(GameObject& root) {
    // Tests here load other scenes, and the player has to outlive them to stay available to a
    // later box.
    Object::DontDestroyOnLoad(&root);
    auto& player = root.AddComponent<Zentrok::GameService::AudioPlayer>();
    for (const char* label : {"Music", "Effect"}) {
        auto& source = GameObject::Create(label, &root.transform()).AddComponent<AudioSource>();
        source.playOnAwake = false;
        // Each track gets an AudioSource on a child object of its own, with the label serving as
        // both object name and track ID.
        Zentrok::AudioTrack track(&source);
        track.trackID = label;
        player.tracks.push_back(track);
    }
}

class UIMessageTest : public overlay_test::OverlayWorld {
protected:
    // 0.667 s ends on the 21st frame of 1/30 s.
    static constexpr int Landing = 21;

    HostOptions Options() override {
        HostOptions o;
        o.assetsFolder = std::string(BRAKMOOR_SOURCE_DIR) + "/assets";
        o.setup = [] {
            SceneManager::Register("Other", [] {});
            Resources::RegisterTemplate("Test/Audio", BuildAudio);
            Resources::RegisterTemplate(UIMessage::TemplatePath, BuildBox);
        };
        return o;
    }

    void SetUp() override {
        OverlayWorld::SetUp();
        Instantiate(Resources::Load<Prefab>("Test/Audio"));
        // Cleared after the audio player is made, so the sound counts in the tests cover just what
        // a box plays.
        MediaLog::Clear();
    }

    // Throws when there is no box, so a test that lost it fails with a message instead of using a
    // null pointer.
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
    bool Tap(const Ref<Image>& target, const std::function<int()>& count) {
        const int before = count();
        Pointer::Tap(target->gameObject());
        while (Pointer::Pending() > 0) {
            host().Step();
        }
        return count() > before;
    }
};

TEST_F(UIMessageTest, OpeningTimeline) {
    int ok = 0;
    UIMessage::ShowMessageOK("Saved", [&] { ++ok; });
    // Kept because the tap further down uses up frames, and the landing is counted from the show.
    const long opened = Time::frameCount;
    UIMessage& box = Box();
    const float rest = FrameRestHeight;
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
    // Five frames are 0.167 s and seven are 0.233 s, so the checks lie on either side of 0.2 s and
    // don't depend on how frame 6 rounds.
    host().Steps(2);
    EXPECT_TRUE(Buttons().gameObject().activeSelf());
    EXPECT_GT(Buttons().localPosition.y, Zentrok::UIMessage::ButtonsRestHeight);
    host().Steps(5);
    EXPECT_FLOAT_EQ(Buttons().localPosition.y, Zentrok::UIMessage::ButtonsRestHeight) << "in place by 0.4 s";

    EXPECT_FALSE(Tap(box.okBtn, [&] { return ok; })) << "the opening blocks the buttons";
    // Steps to one frame before the landing, whatever number of frames the tap took.
    host().Steps(static_cast<int>(opened + Landing - 1 - Time::frameCount));
    EXPECT_TRUE(mask->IsMasked());
    host().Step();
    EXPECT_FALSE(mask->IsMasked()) << "unblocked when the frame lands, at 0.667 s";
    EXPECT_FLOAT_EQ(FrameHeight(), rest);
    EXPECT_FLOAT_EQ(box.frameCG->alpha, 1);
}

TEST_F(UIMessageTest, EachButtonClosesThenRunsOnlyItsOwnCallback) {
    std::vector<std::string> ran;
    // Starts as true, so a callback that didn't run would fail the check below as well.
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
    // The yes callback is left empty while no has one, so a tap wired to the wrong button would
    // add nothing to the list.
    UIMessage::ShowMessageYN("three", {}, [&] { ran.push_back("no"); });
    host().Steps(Landing);
    EXPECT_TRUE(Tap(Box().noBtn, [&] { return static_cast<int>(ran.size()); }));
    UIMessage::ShowMessageYN("four", {}, {});
    host().Steps(Landing);
    // The count is constant, so the result of Tap says nothing here. The unchanged list and the
    // closed box are what get checked.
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
    // This is 32 frames after the first show, well past its landing on frame 21, yet 20 after the
    // second. Input must still be blocked, and the next frame frees it.
    host().Steps(Landing - 1);
    EXPECT_TRUE(mask->IsMasked()) << "the first opening's landing no longer unblocks";
    host().Step();
    EXPECT_FALSE(mask->IsMasked());
    EXPECT_EQ(MediaLog::Count(MediaEventKind::OneShot, "message_open"), 2u);
}

TEST_F(UIMessageTest, TheBoxGoesWithItsSceneAndTheNextShowMakesAFreshOne) {
    UIMessage::ShowMessageOK("here", {});
    // A Ref rather than a plain pointer, so it can be asked after the scene change whether the box
    // is still alive.
    Ref<UIMessage> first = UIMessage::Instance();
    SceneManager::LoadSceneAsync("Other");
    host().Steps(5);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Other");
    EXPECT_FALSE(first);
    EXPECT_EQ(UIMessage::Instance(), nullptr);
    UIMessage::ShowMessageOK("there", {});
    ASSERT_NE(UIMessage::Instance(), nullptr);
    EXPECT_EQ(Box().content->text, "there");
    // The new box belongs to the scene that is active at the time of the show, so it will go with
    // that one.
    EXPECT_EQ(Box().gameObject().scene()->name(), "Other");
}

// The opening's landing never comes when the box goes first: the input must not stay blocked.
TEST_F(UIMessageTest, ABoxGoneDuringItsOpeningGivesTheInputBack) {
    // Four ways for a box to go: its scene is replaced, it is destroyed by either call, or it is
    // merely switched off and still exists.
    const std::function<void()> endings[] = {
        [] { SceneManager::LoadSceneAsync("Other"); },
        [] { Object::Destroy(&Box().gameObject()); },
        [] { Object::DestroyImmediate(&Box().gameObject()); },
        [] { Box().gameObject().SetActive(false); },
    };
    for (std::size_t i = 0; i < std::size(endings); ++i) {
        SCOPED_TRACE(i);
        // The first ending leaves the world in the other scene, so each round loads the main one
        // again before it shows a box.
        SceneManager::LoadSceneAsync("Main");
        host().Steps(3);
        UIMessage::ShowMessageOK("going", {});
        host().Steps(10);
        ASSERT_TRUE(mask->IsMasked());
        endings[i]();
        // Runs past the frame on which the opening would have landed, so a late second release
        // would be logged and counted too.
        host().Steps(Landing);
        EXPECT_FALSE(mask->IsMasked());
        const std::vector<LogLine> lines = Log::Lines();
        // The log isn't cleared between rounds, so the total grows by one each time: 1 after the
        // first ending, 4 after the last.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const LogLine& line) { return line.text == "Block Raycast : False"; }),
                  static_cast<long>(i) + 1)
            << "released once";
    }
}

TEST_F(UIMessageTest, AMissingOpeningSoundStillShowsTheBox) {
    // SetUp creates the audio player as a persistent root, and this relies on it being the last
    // one; the next line confirms that the service is gone.
    Object::DestroyImmediate(SceneManager::PersistentScene().GetRootGameObjects().back());
    ASSERT_EQ(Zentrok::Engine::GetService<Zentrok::IAudioPlayer>(), nullptr);
    UIMessage::ShowMessageOK("quiet", {});
    EXPECT_TRUE(Box().IsShown());
    EXPECT_TRUE(mask->IsMasked());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "opening sound"));
}

// A box that cannot be made logs why and leaves input alone: no template at all, or one without the box.
TEST_F(UIMessageTest, ABoxThatCannotBeMadeIsLoggedAndShowsNothing) {
    struct Case {
        std::function<void()> arrange;
        std::string error;
    };
    const Case cases[] = {
        {[] { Resources::Reset(); }, "UIMessage: the template \"UIMessage\" is missing from the resources"},
        {[] { Resources::RegisterTemplate(UIMessage::TemplatePath, [](GameObject&) {}); },
         "UIMessage: the template \"UIMessage\" holds no UIMessage"},
    };
    for (const Case& c : cases) {
        c.arrange();
        // Cleared after the arrangement, so the single error counted below comes from the show
        // call.
        Log::Clear();
        bool ran = false;
        UIMessage::ShowMessageOK("nothing", [&] { ran = true; });
        EXPECT_EQ(UIMessage::Instance(), nullptr) << c.error;
        EXPECT_TRUE(Log::Contains(LogLevel::Error, c.error)) << c.error;
        EXPECT_EQ(Log::Count(LogLevel::Error), 1u) << c.error;
        EXPECT_FALSE(mask->IsMasked()) << c.error;
        // Waits out a whole opening, so a callback run late rather than inside the call would be
        // noticed too.
        host().Steps(Landing);
        EXPECT_FALSE(ran) << c.error;
    }
}

} // namespace
