#include "platform/tween/WidgetTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiWorld.h"

#include <functional>

using namespace platform;

namespace {

class WidgetTweensTest : public ui_test::UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        canvas = &MakeCanvas("Canvas");
        image = MakeImage("Image", *canvas, 100, 100, 200, 200).GetComponent<Image>();
        text = &MakeWidget("Label", *canvas, 0, 0, 200, 50).AddComponent<Text>();
        group = &canvas->AddComponent<CanvasGroup>();
        rect = &image->rectTransform();
    }

public:
    GameObject* canvas = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    CanvasGroup* group = nullptr;
    RectTransform* rect = nullptr;
};

TEST_F(WidgetTweensTest, EachShortcutReachesItsEndLinearlyAndTargetsItsWidget) {
    struct Case {
        const char* name;
        std::function<Tween(WidgetTweensTest&)> start;
        std::function<float(WidgetTweensTest&)> read;
        float from;
        float to;
        const void* (*target)(WidgetTweensTest&);
    };
    const Case cases[] = {
        {"image alpha", [](auto& t) { return WidgetTweens::Fade(*t.image, 0.2f, 1); },
         [](auto& t) { return t.image->color.a; }, 1, 0.2f, [](auto& t) -> const void* { return t.image; }},
        {"text alpha", [](auto& t) { return WidgetTweens::Fade(*t.text, 0, 1); },
         [](auto& t) { return t.text->color.a; }, 1, 0, [](auto& t) -> const void* { return t.text; }},
        {"image colour", [](auto& t) { return WidgetTweens::Color(*t.image, Color(1, 0, 0, 1), 1); },
         [](auto& t) { return t.image->color.g; }, 1, 0, [](auto& t) -> const void* { return t.image; }},
        {"group alpha", [](auto& t) { return WidgetTweens::Fade(*t.group, 0, 1); },
         [](auto& t) { return t.group->alpha; }, 1, 0, [](auto& t) -> const void* { return t.group; }},
        {"anchored position",
         [](auto& t) {
             return WidgetTweens::AnchorPos(*t.rect, {300, 500}, 1);
         },
         [](auto& t) { return t.rect->anchoredPosition().y; }, 100, 500, [](auto& t) -> const void* { return t.rect; }},
        {"anchored x", [](auto& t) { return WidgetTweens::AnchorPosX(*t.rect, 300, 1); },
         [](auto& t) { return t.rect->anchoredPosition().x; }, 100, 300, [](auto& t) -> const void* { return t.rect; }},
        {"anchored y", [](auto& t) { return WidgetTweens::AnchorPosY(*t.rect, -100, 1); },
         [](auto& t) { return t.rect->anchoredPosition().y; }, 100, -100,
         [](auto& t) -> const void* { return t.rect; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image->color = Color::white();
        text->color = Color::white();
        group->alpha = 1;
        rect->SetAnchoredPosition({100, 100});
        Tween tween = c.start(*this).SetEase(Ease::Linear);
        EXPECT_EQ(tween.Target(), c.target(*this));
        host().Steps(15);
        EXPECT_NEAR(c.read(*this), (c.from + c.to) / 2, 1e-3);
        host().Steps(15);
        EXPECT_FLOAT_EQ(c.read(*this), c.to);
        EXPECT_FALSE(tween.IsActive());
    }
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 100) << "the y shortcut keeps x";
}

TEST_F(WidgetTweensTest, DestroyingTheWidgetKillsItsTweenSilently) {
    bool completed = false;
    Tween tween = WidgetTweens::Fade(*image, 0, 1).OnComplete([&] { completed = true; });
    host().Steps(3);
    Object::Destroy(&image->gameObject());
    host().Steps(40);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Log::Count(LogLevel::Error), 0u);
}

TEST_F(WidgetTweensTest, KillByWidgetAndSnapping) {
    Tween fade = WidgetTweens::Fade(*text, 0, 1);
    EXPECT_EQ(Tweens::Kill(text), 1);
    EXPECT_FALSE(fade.IsActive());
    rect->SetAnchoredPosition({0, 0});
    WidgetTweens::AnchorPos(*rect, {10, 10}, 1, true).SetEase(Ease::Linear);
    host().Steps(4);
    const Vector2 at = rect->anchoredPosition();
    EXPECT_FLOAT_EQ(at.x, std::round(at.x));
    EXPECT_FLOAT_EQ(at.x, 1) << "4/30 of 10, snapped";
}

} // namespace
