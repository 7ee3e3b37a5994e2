#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "tests/platform/tween/TweenWorld.h"

#include <utf8.h>

#include <cmath>

using namespace platform;

namespace {

class KindsTest : public testing_support::TweenWorld {
protected:
    void Reboot(std::uint64_t newSeed) {
        seed = newSeed;
        SetUp();
    }
    static float Angle(const Quaternion& q) { return q.eulerAngles().z; }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(KindsTest, MovesScalesAndSingleAxesRunSideBySide) {
    Transform& parent = NewTransform("Parent");
    parent.localPosition = {10, 0, 0};
    Transform& child = GameObject::Create("Child", &parent).transform();
    Tweens::LocalMove(child, {1, 2, 0}, 1).SetEase(Ease::Linear);
    Transform& free = NewTransform("Free");
    Tweens::MoveX(free, 4, 1).SetEase(Ease::Linear);
    Tweens::MoveY(free, -2, 0.5).SetEase(Ease::Linear);
    Tweens::ScaleY(free, 3, 1).SetEase(Ease::Linear);
    Transform& mover = NewTransform("Mover");
    Tweens::Move(mover, {2.4f, 0, 0}, 1, true).SetEase(Ease::Linear);
    host().Steps(15);
    ExpectNear(child.position(), {10.5f, 1, 0});
    ExpectNear(free.position(), {2, -2, 0});
    ExpectNear(free.localScale, {1, 2, 1});
    EXPECT_EQ(mover.position().x, 1); // snapped
    host().Steps(15);
    ExpectNear(child.localPosition, {1, 2, 0});
    ExpectNear(free.position(), {4, -2, 0});
    Tweens::Scale(free, 0.5f, 0);
    host().Step();
    ExpectNear(free.localScale, {0.5f, 0.5f, 0.5f});
}

TEST_F(KindsTest, EachTransformBuilderTweensTheWorldOrTheLocalValueItNames) {
    // Under a moved, turned and scaled parent a world value and a local one differ: a builder that
    // reached the wrong one would land elsewhere.
    Transform& parent = NewTransform("Parent");
    parent.localPosition = {10, 5, 0};
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.localScale = {2, 2, 2};
    const Vector3 goal{3, 4, 0};
    const Quaternion turn = Quaternion::Euler(0, 0, 30);
    struct Case {
        const char* name;
        std::function<void(Transform&)> start;
        std::function<Vector3(Transform&)> read;
        Vector3 expected;
    };
    const auto world = [](Transform& t) { return t.position(); };
    const auto local = [](Transform& t) { return t.localPosition; };
    const auto worldTurn = [](Transform& t) { return t.rotation() * Vector3{1, 0, 0}; };
    const auto localTurn = [](Transform& t) { return t.localRotation * Vector3{1, 0, 0}; };
    const Vector3 turned = turn * Vector3{1, 0, 0};
    const std::vector<Case> cases{
        {"Move", [&](Transform& t) { Tweens::Move(t, goal, 1); }, world, goal},
        {"MoveX",
         [](Transform& t) { Tweens::MoveX(t, 3, 1); },
         [](Transform& t) {
             return Vector3{t.position().x, 0, 0};
         },
         {3, 0, 0}},
        {"MoveY",
         [](Transform& t) { Tweens::MoveY(t, 4, 1); },
         [](Transform& t) {
             return Vector3{0, t.position().y, 0};
         },
         {0, 4, 0}},
        {"LocalMove", [&](Transform& t) { Tweens::LocalMove(t, goal, 1); }, local, goal},
        {"LocalMoveX",
         [](Transform& t) { Tweens::LocalMoveX(t, 3, 1); },
         [](Transform& t) {
             return Vector3{t.localPosition.x, 0, 0};
         },
         {3, 0, 0}},
        {"Jump", [&](Transform& t) { Tweens::Jump(t, goal, 1, 1, 1); }, world, goal},
        {"LocalJump", [&](Transform& t) { Tweens::LocalJump(t, goal, 1, 1, 1); }, local, goal},
        {"Path", [&](Transform& t) { Tweens::Path(t, {goal}, 1, PathType::Linear); }, world, goal},
        {"LocalPath", [&](Transform& t) { Tweens::LocalPath(t, {goal}, 1, PathType::Linear); }, local, goal},
        {"Rotate",
         [](Transform& t) {
             Tweens::Rotate(t, {0, 0, 30}, 1);
         },
         worldTurn, turned},
        {"LocalRotate",
         [](Transform& t) {
             Tweens::LocalRotate(t, {0, 0, 30}, 1);
         },
         localTurn, turned},
        {"RotateQuaternion", [&](Transform& t) { Tweens::RotateQuaternion(t, turn, 1); }, worldTurn, turned},
        {"LocalRotateQuaternion", [&](Transform& t) { Tweens::LocalRotateQuaternion(t, turn, 1); }, localTurn, turned},
        {"ScaleX", [](Transform& t) { Tweens::ScaleX(t, 3, 1); }, [](Transform& t) { return t.localScale; }, {3, 1, 1}},
    };
    std::vector<Transform*> children;
    for (const Case& c : cases) {
        children.push_back(&GameObject::Create(c.name, &parent).transform());
        c.start(*children.back());
    }
    host().Steps(31);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ExpectNear(cases[i].read(*children[i]), cases[i].expected);
    }
}

TEST_F(KindsTest, RotationsTakeTheShortWayUnlessToldOtherwise) {
    Transform& shortWay = NewTransform("Short");
    shortWay.SetLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotate(shortWay, {0, 0, 10}, 1).SetEase(Ease::Linear);
    Transform& spin = NewTransform("Spin");
    Tweens::Rotate(spin, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Transform& fast = NewTransform("Fast");
    Tweens::Rotate(fast, {0, 0, 720}, 1).SetEase(Ease::Linear);
    Transform& quat = NewTransform("Quat");
    Tweens::RotateQuaternion(quat, Quaternion::Euler(0, 0, 90), 1).SetEase(Ease::Linear);
    host().Steps(10);
    EXPECT_NEAR(Angle(spin.rotation()), 240, 1e-2); // a third of two turns
    EXPECT_NEAR(Angle(fast.rotation()), 0, 1e-2);
    EXPECT_NEAR(Angle(quat.rotation()), 30, 1e-2);
    host().Steps(5);
    // Half way from 350 to 10 through 0, never through 180.
    const float z = Angle(shortWay.localRotation);
    EXPECT_TRUE(z < 1e-2 || z > 360 - 1e-2) << z;
    host().Steps(15);
    EXPECT_NEAR(Angle(shortWay.localRotation), 10, 1e-2);
    EXPECT_NEAR(Angle(quat.rotation()), 90, 1e-2);
}

TEST_F(KindsTest, JumpsHopOnTheWayToTheEnd) {
    Transform& one = NewTransform("One");
    Tweens::Jump(one, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    Transform& two = NewTransform("Two");
    Tweens::LocalJump(two, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    host().Steps(15);
    ExpectNear(one.position(), {2, 2, 0});
    ExpectNear(two.localPosition, {2, 0, 0});
    host().Steps(15);
    EXPECT_EQ(one.position(), (Vector3{4, 0, 0}));
    EXPECT_EQ(two.position(), (Vector3{4, 0, 0}));
}

TEST_F(KindsTest, PathsRunAtConstantSpeedThroughTheirPoints) {
    Transform& linear = NewTransform("Linear");
    Tweens::Path(linear, {{3, 0, 0}, {3, 4, 0}}, 1, PathType::Linear).SetEase(Ease::Linear);
    Transform& smooth = NewTransform("Smooth");
    float closest = 1e9f;
    Tweens::Path(smooth, {{1, 1, 0}, {2, 0, 0}}, 1, PathType::CatmullRom).SetEase(Ease::Linear).OnUpdate([&] {
        closest = std::min(closest, Vector3::Distance(smooth.position(), {1, 1, 0}));
    });
    Transform& bezier = NewTransform("Bezier");
    // A quarter circle-like bend: controls pull it up before it comes down to (2, 0).
    Tweens::Path(bezier, {{0, 1, 0}, {2, 1, 0}, {2, 0, 0}}, 1, PathType::CubicBezier)
        .SetEase(Ease::Linear)
        .SetRelative();
    host().Steps(15);
    ExpectNear(linear.position(), {3, 0.5f, 0}, 2e-3f); // 3.5 of 7 units
    EXPECT_GT(bezier.position().y, 0.5f);
    host().Steps(15);
    EXPECT_EQ(linear.position(), (Vector3{3, 4, 0}));
    EXPECT_EQ(smooth.position(), (Vector3{2, 0, 0}));
    EXPECT_EQ(bezier.position(), (Vector3{2, 0, 0}));
    EXPECT_LT(closest, 0.08f);

    EXPECT_THROW(Tweens::Path(bezier, {{0, 1, 0}, {1, 1, 0}}, 1, PathType::CubicBezier), ArgumentError);
    // Speed-based paths take their length over the speed.
    Tween measured = Tweens::Path(linear, {{3, 0, 0}}, 2, PathType::Linear).SetSpeedBased();
    host().Step();
    EXPECT_NEAR(measured.Duration(), 2, 1e-3); // 4 units away at 2 per second
}

std::vector<Vector3> RecordShake(Transform& t, int frames, const std::function<void()>& step) {
    std::vector<Vector3> out;
    for (int i = 0; i < frames; ++i) {
        step();
        out.push_back(t.localPosition);
    }
    return out;
}

TEST_F(KindsTest, ShakesAreSeededReturnHomeAndStayWithinStrength) {
    auto run = [this] {
        Transform& t = NewTransform("Shaken");
        t.localPosition = {5, 5, 5};
        Tweens::ShakePosition(t, 1, 2.0f, 12, 90);
        return RecordShake(t, 30, [this] { host().Step(); });
    };
    Reboot(7);
    const auto first = run();
    Reboot(7);
    const auto again = run();
    Reboot(8);
    const auto other = run();
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    EXPECT_EQ(first.back(), (Vector3{5, 5, 5}));
    bool moved = false;
    for (const Vector3& p : first) {
        EXPECT_LE(Vector3::Distance(p, {5, 5, 5}), 2 * std::sqrt(2.0f) + 1e-4f);
        EXPECT_EQ(p.z, 5); // a float strength stays in the x-y plane
        moved = moved || Vector3::Distance(p, {5, 5, 5}) > 0.5f;
    }
    EXPECT_TRUE(moved);

    // Rotation shakes about z; punches swing along their direction first and settle.
    Transform& r = NewTransform("Rotated");
    Tweens::ShakeRotation(r, 0.5, 30.0f);
    Transform& p = NewTransform("Punched");
    Tweens::PunchPosition(p, {0, 1, 0}, 1, 10, 0.5f).SetEase(Ease::Linear);
    host().Steps(2);
    EXPECT_GT(p.localPosition.y, 0);
    EXPECT_EQ(p.localPosition.x, 0);
    host().Steps(4);
    EXPECT_LT(p.localPosition.y, 0); // the swing back, at half the height
    EXPECT_GT(p.localPosition.y, -0.5f);
    host().Steps(30);
    EXPECT_EQ(p.localPosition, Vector3::zero());
    EXPECT_NEAR(Angle(r.localRotation), 0, 1e-3);
}

TEST_F(KindsTest, TextTypesCodePointsNotBytes) {
    std::string text = "XYZW";
    std::vector<std::string> seen;
    Tweens::Text([&] { return text; }, [&](std::string s) { text = std::move(s); }, "a\xC3\xA9\xE2\x9C\x93", 0.3)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { seen.push_back(text); });
    host().Steps(9);
    // Typed glyphs replace the old text one by one; a multi-byte letter never shows half.
    // Three glyphs over nine frames: round(3 * k / 9) typed at frame k; once all are typed the old
    // text's leftover goes.
    const std::vector<std::string> expected = {"XYZW",
                                               "aYZW",
                                               "aYZW",
                                               "aYZW",
                                               "a\xC3\xA9ZW",
                                               "a\xC3\xA9ZW",
                                               "a\xC3\xA9ZW",
                                               "a\xC3\xA9\xE2\x9C\x93",
                                               "a\xC3\xA9\xE2\x9C\x93"};
    EXPECT_EQ(seen, expected);
    for (const auto& s : seen) {
        EXPECT_TRUE(utf8::is_valid(s.begin(), s.end())) << s;
    }
}

TEST_F(KindsTest, RichTextTagsCostNoTimeAndStayBalanced) {
    std::string text;
    Tween t = Tweens::Text([&](std::string s) { text = std::move(s); }, "<b>Hi</b> <color=#f00>yo</color>", 1)
                  .SetEase(Ease::Linear);
    t.Goto(1.0 / 5);
    EXPECT_EQ(text, "<b>H</b>");
    t.Goto(3.0 / 5);
    EXPECT_EQ(text, "<b>Hi</b> ");
    t.Goto(4.0 / 5);
    EXPECT_EQ(text, "<b>Hi</b> <color=#f00>y</color>");
    t.Goto(1);
    EXPECT_EQ(text, "<b>Hi</b> <color=#f00>yo</color>");

    std::string plain;
    Tween p = Tweens::Text([&](std::string s) { plain = std::move(s); }, "<b>Hi</b>", 1, false).SetEase(Ease::Linear);
    p.Goto(2.0 / 9);
    EXPECT_EQ(plain, "<b");
}

TEST_F(KindsTest, ScrambledTextShowsNumeralsForWhatIsNotTypedYet) {
    std::string text;
    Tweens::Text([&](std::string s) { text = std::move(s); }, "\xC3\xA9t\xC3\xA9 ok", 1, true, ScrambleMode::Numerals)
        .SetEase(Ease::Linear);
    host().Steps(12); // 0.4 of 6 glyphs: 2 typed, 4 scrambled
    ASSERT_EQ(text.size(), 3u + 4u);
    EXPECT_EQ(text.substr(0, 3), "\xC3\xA9t");
    for (char c : text.substr(3)) {
        EXPECT_TRUE(c >= '0' && c <= '9') << text;
    }
    host().Steps(18);
    EXPECT_EQ(text, "\xC3\xA9t\xC3\xA9 ok");
}

TEST_F(KindsTest, TextSpeedIsInGlyphsPerSecondAndBadBytesAreReplaced) {
    std::string text;
    Tween t = Tweens::Text([&](std::string s) { text = std::move(s); }, "\xE2\x9C\x93\xE2\x9C\x93\xE2\x9C\x93", 6)
                  .SetSpeedBased()
                  .OnComplete(Note("typed"));
    host().Steps(15);
    EXPECT_EQ(journal, (std::vector<std::string>{"typed@15"}));

    std::string broken;
    Tweens::Text([&](std::string s) { broken = std::move(s); }, "ok\xFF", 0);
    host().Step();
    EXPECT_TRUE(utf8::is_valid(broken.begin(), broken.end()));
    EXPECT_EQ(broken, "ok\xEF\xBF\xBD");
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "invalid UTF-8"));
}

TEST_F(KindsTest, ValueTweensOfEveryType) {
    int i = 0;
    double d = 0;
    Vector2 v2;
    Color color{1, 0, 0, 1};
    Color faded{0.2f, 0.4f, 0.6f, 1};
    float virtualValue = -1;
    Tweens::To([&] { return i; }, [&](int x) { i = x; }, 10, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return d; }, [&](double x) { d = x; }, 1e9, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return v2; }, [&](Vector2 x) { v2 = x; }, Vector2{2, -4}, 1).SetEase(Ease::Linear);
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color{0, 0, 1, 0}, 1).SetEase(Ease::Linear);
    Tweens::ToAlpha([&] { return faded; }, [&](Color c) { faded = c; }, 0, 1).SetEase(Ease::Linear);
    Tweens::Float(10, 20, 1, [&](float x) { virtualValue = x; }).SetEase(Ease::Linear);
    host().Steps(5);
    EXPECT_EQ(i, 2); // 1.67 rounds, not truncates
    host().Steps(10);
    EXPECT_DOUBLE_EQ(d, 5e8);
    EXPECT_EQ(v2, (Vector2{1, -2}));
    EXPECT_FLOAT_EQ(color.r, 0.5f);
    EXPECT_FLOAT_EQ(color.b, 0.5f);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    EXPECT_EQ(faded, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_FLOAT_EQ(virtualValue, 15);
    host().Steps(15);
    EXPECT_EQ(i, 10);
    EXPECT_EQ(color, (Color{0, 0, 1, 0}));
    EXPECT_EQ(virtualValue, 20);
}

} // namespace
