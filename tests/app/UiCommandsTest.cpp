#include "app/UiCommands.h"

#include "app/Runner.h"
#include "platform/device/Screen.h"
#include "platform/host/StateDump.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/StartHooks.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/GameWorld.h"

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <sstream>

using namespace platform;
using Json = StateDump::Json;

namespace {

// What the test scene's handlers saw, for the dump's "taps" section.
struct Taps {
    int play = 0;
    int hud = 0;
    int crate = 0;
    bool panel = false;
    int begin = 0;
    int drag = 0;
    int end = 0;
    Vector2 moved;     // from the press to the end of the last drag
    Vector2 droppedAt; // where the last drag ended
};

Taps& Seen() {
    static Taps taps;
    return taps;
}

class CrateProbe : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++Seen().crate; }
};

class DragProbe : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { ++Seen().begin; }
    void OnDrag(PointerEventData&) override { ++Seen().drag; }
    void OnEndDrag(PointerEventData& data) override {
        ++Seen().end;
        Seen().moved = data.position - data.pressPosition;
        Seen().droppedAt = data.position;
    }
};

const Color Red{1, 0, 0, 1};
const Color Black{0, 0, 0, 1};

// A widget at (x, y, w, h) in screen pixels from its parent's bottom-left corner.
GameObject& Widget(const std::string& name, GameObject& parent, float x, float y, float w, float h, Color color) {
    auto& go = GameObject::CreateWith<RectTransform>(name, &parent.transform());
    auto* rt = go.transformAs<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->sizeDelta = {w, h};
    rt->SetAnchoredPosition({x, y});
    go.AddComponent<Image>().color = color;
    return go;
}

// The buttons' subscriptions, kept for the buttons' lives.
ConnectionBag& Clicks() {
    static ConnectionBag clicks;
    return clicks;
}

void OnClick(GameObject& go, std::function<void()> run) {
    Clicks() += go.AddComponent<Button>().onClick.Subscribe(std::move(run));
}

void ShowPanel(const Ref<CanvasGroup>& group, bool shown) {
    group->alpha = shown ? 1.0f : 0.0f;
    group->blocksRaycasts = shown;
    Seen().panel = shown;
}

// A 360x640 screen, 64 px a world unit under the camera. "Taps": buttons on an overlay canvas, a drag
// handle, a crate in the world at (2, -2) (screen 308, 192) and a full-screen panel, hidden and letting
// the pointer through until OpenBtn shows it; its CloseBtn hides it again. A persistent Hud canvas holds
// one more button. "Dark" has no camera.
void TapContent() {
    Seen() = {};
    Screen::SetSize(360, 640);
    SceneManager::Register("Taps", [] {
        auto& eye = GameObject::Create("Main Camera");
        eye.tag = Camera::MainCameraTag;
        eye.transform().localPosition = {0, 0, -10};
        eye.AddComponent<Camera>().backgroundColor = Black;

        auto& crate = GameObject::Create("Crate");
        crate.transform().localPosition = {2, -2, 0};
        crate.AddComponent<BoxCollider2D>();
        crate.AddComponent<CrateProbe>();

        auto& canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas.AddComponent<Canvas>();
        OnClick(Widget("PlayBtn", canvas, 20, 500, 120, 60, Red), [] { ++Seen().play; });
        auto& open = Widget("OpenBtn", canvas, 200, 500, 120, 60, Color{0, 1, 0, 1});
        Widget("Handle", canvas, 20, 100, 100, 50, Color{0, 0, 1, 1}).AddComponent<DragProbe>();
        auto& panel = Widget("Panel", canvas, 0, 0, 360, 640, Color::white());
        Ref<CanvasGroup> group(&panel.AddComponent<CanvasGroup>());
        ShowPanel(group, false);
        OnClick(open, [group] { ShowPanel(group, true); });
        OnClick(Widget("CloseBtn", panel, 120, 300, 120, 60, Red), [group] { ShowPanel(group, false); });
    });
    SceneManager::Register("Dark",
                           [] { Widget("Label", GameObject::CreateWith<RectTransform>("Canvas"), 0, 0, 9, 9, Red); });
    StartHooks::Add([] {
        auto& hud = GameObject::CreateWith<RectTransform>("Hud");
        hud.AddComponent<Canvas>().sortingOrder = 5;
        OnClick(Widget("HudBtn", hud, 260, 20, 80, 40, Red), [] { ++Seen().hud; });
        Object::DontDestroyOnLoad(&hud);
    });
    StateDump::AddSection("taps", [] {
        const Taps& t = Seen();
        return Json{{"play", t.play},
                    {"hud", t.hud},
                    {"crate", t.crate},
                    {"panel", t.panel},
                    {"drag", {{"begin", t.begin}, {"drag", t.drag}, {"end", t.end}}},
                    {"moved", {t.moved.x, t.moved.y}},
                    {"droppedAt", {t.droppedAt.x, t.droppedAt.y}}};
    });
}

struct Outcome {
    int code;
    std::string err;
};

class UiCommandsTest : public testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir_.Path() + "/" + name; }

    Outcome RunScript(const std::string& script, const std::string& scene = "Taps") {
        std::ofstream(Path("play.txt")) << script;
        runner::RunnerOptions options;
        options.dataFolder = Path("data");
        options.scriptFile = Path("play.txt");
        options.logLevel = LogLevel::None;
        options.firstScene = scene;
        options.clockStart = DateTime::FromCivil(2026, 1, 1, 9, 0, 0);
        std::ostringstream out;
        std::ostringstream err;
        const int code = runner::Run(options, out, err, TapContent);
        return {code, err.str()};
    }

private:
    testing_support::TempDir dir_;
};

TEST_F(UiCommandsTest, TapsReachWhatIsOnTopAndThePanelBlocksEverythingBelow) {
    Outcome outcome = RunScript("tap Canvas/PlayBtn\n"
                                "expect /taps/play == 1\n"
                                "tap Crate\n"
                                "expect /taps/crate == 1\n"
                                "tap-at 308 192          # the crate through the camera\n"
                                "expect /taps/crate == 2\n"
                                "tap-at 300 400          # nothing there\n"
                                "tap Hud/HudBtn          # the persistent scene\n"
                                "expect /taps/hud == 1\n"
                                "tap Canvas/OpenBtn\n"
                                "expect /taps/panel == true\n"
                                "tap Canvas/PlayBtn\n"
                                "tap Crate\n"
                                "tap-at 308 192\n"
                                "expect /taps/play == 1\n"
                                "expect /taps/crate == 2\n"
                                "tap Canvas/Panel/CloseBtn\n"
                                "expect /taps/panel == false\n"
                                "press Canvas/PlayBtn\n"
                                "expect /taps/play == 1\n"
                                "release\n"
                                "expect /taps/play == 2\n"
                                "tap-at 308 192\n"
                                "expect /taps/crate == 3\n");
    EXPECT_EQ(outcome.code, 0) << outcome.err;
}

TEST_F(UiCommandsTest, DragAndSwipeBeginDragAndEndOnTheHandleWithoutAClick) {
    Outcome outcome = RunScript("drag Canvas/Handle 200 -30\n"
                                "expect /taps/drag == {\"begin\": 1, \"drag\": 10, \"end\": 1}\n"
                                "expect /taps/moved == [200, -30]\n"
                                "swipe Canvas/Handle Canvas/PlayBtn\n"
                                "expect /taps/drag == {\"begin\": 2, \"drag\": 20, \"end\": 2}\n"
                                "expect /taps/droppedAt == [80, 530]\n"
                                "drag-at 30 110 150 60   # the handle's corner\n"
                                "expect /taps/drag == {\"begin\": 3, \"drag\": 30, \"end\": 3}\n"
                                "expect /taps/moved == [150, 60]\n"
                                "drag-at 300 400 5 5     # nothing there\n"
                                "expect /taps/drag/begin == 3\n"
                                "expect /taps/play == 0\n");
    EXPECT_EQ(outcome.code, 0) << outcome.err;
}

struct FailCase {
    std::string script; // "@" stands for the test's folder
    int code;
    std::string err; // the whole first line of stderr
    std::string scene = "Taps";
};

void PrintTo(const FailCase& c, std::ostream* os) {
    *os << c.script;
}

class UiCommandsFailTest : public UiCommandsTest, public testing::WithParamInterface<FailCase> {};

TEST_P(UiCommandsFailTest, FailsTheLineWithAClearMessage) {
    FailCase c = GetParam();
    for (std::string* text : {&c.script, &c.err}) {
        for (auto at = text->find('@'); at != std::string::npos; at = text->find('@', at)) {
            text->replace(at, 1, Path(""));
        }
    }
    Outcome outcome = RunScript(c.script, c.scene);
    EXPECT_EQ(outcome.code, c.code) << outcome.err;
    EXPECT_EQ(outcome.err.substr(0, outcome.err.find('\n')), c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiCommandsFailTest,
    testing::Values(
        FailCase{"frames 1\ntap Canvas/Nope\n", 1,
                 "line 2: tap Canvas/Nope failed: no object at 'Canvas/Nope': 'Canvas' has no child 'Nope'"},
        FailCase{"swipe Canvas/Handle Attic/Box\n", 1,
                 "line 1: swipe Canvas/Handle Attic/Box failed: no object at 'Attic/Box': no root object 'Attic' in "
                 "the scene 'Taps' or the persistent scene"},
        FailCase{"release\n", 1, "line 1: release failed: the pointer is not pressed"},
        FailCase{"press Canvas/PlayBtn\ndrag Canvas/Handle 5 5\n", 1,
                 "line 2: drag Canvas/Handle 5 5 failed: the pointer is still pressed (release it first)"},
        FailCase{"wait 1\ntap Canvas//PlayBtn\n", 2,
                 "@play.txt:2: tap: bad object path 'Canvas//PlayBtn': a name between slashes is empty"},
        FailCase{"app quit\ntap Canvas/PlayBtn\n", 1,
                 "line 2: tap Canvas/PlayBtn failed: the application quit before the input was delivered"},
        FailCase{"app quit\nframes 1\ntap-at 5 5\n", 1, "line 3: tap-at 5 5 failed: the application has quit"},
        FailCase{"tap-at 10 ten\n", 2, "@play.txt:1: tap-at: 'ten' is not a number"},
        FailCase{"drag-at 10 10 5\n", 2, "@play.txt:1: drag-at takes 4 arguments, got 3 (usage: drag-at X Y DX DY)"},
        FailCase{"screenshot @shot.jpg\n", 2, "@play.txt:1: screenshot: '@shot.jpg' is not a .png file name"},
        FailCase{"screenshot @shot.png\n", 1,
                 "line 1: screenshot @shot.png failed: no camera to render the screen through", "Dark"},
        FailCase{
            "screenshot @gone/shot.png\n", 1,
            "line 1: screenshot @gone/shot.png failed: cannot write PNG '@gone/shot.png': No such file or directory"}));

TEST_F(UiCommandsTest, ScreenshotWritesAPngOfTheScreenWithTheOverlays) {
    ASSERT_EQ(RunScript("screenshot " + Path("shot.png") + "\n").code, 0);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, Path("shot.png").c_str()), 0) << image.message;
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0) << image.message;
    ASSERT_EQ(image.width, 360u);
    ASSERT_EQ(image.height, 640u);
    // PNG rows run top down; screen y runs up.
    auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(639 - y) * 360 + static_cast<std::size_t>(x)) * 4;
        return std::vector<int>{pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    };
    EXPECT_EQ(at(80, 530), (std::vector<int>{255, 0, 0, 255})) << "PlayBtn";
    EXPECT_EQ(at(70, 125), (std::vector<int>{0, 0, 255, 255})) << "Handle";
    EXPECT_EQ(at(5, 300), (std::vector<int>{0, 0, 0, 255})) << "the camera's background through the hidden panel";
}

} // namespace
