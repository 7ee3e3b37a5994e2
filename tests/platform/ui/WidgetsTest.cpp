#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "tests/platform/ui/UiWorld.h"

using namespace platform;
using Strings = std::vector<std::string>;

namespace {

class WidgetsTest : public ui_test::UiWorld {};

struct GroupLevel {
    float alpha;
    bool interactable;
    bool blocks;
    bool ignoreParents;
    bool enabled = true;
};

struct GroupCase {
    const char* name;
    std::vector<GroupLevel> levels; // outermost first; the image sits under the last
    float imageAlpha;
    float alpha;
    bool interactable;
    bool blocks;
};

TEST_F(WidgetsTest, CanvasGroupsCombineDownTheHierarchy) {
    const GroupCase cases[] = {
        {"no groups", {}, 0.8f, 0.8f, true, true},
        {"one group", {{0.5f, true, true, false}}, 1, 0.5f, true, true},
        {"alphas multiply", {{0.5f, true, true, false}, {0.5f, true, true, false}}, 0.5f, 0.125f, true, true},
        {"any group turns interaction off", {{1, false, true, false}, {1, true, true, false}}, 1, 1, false, true},
        {"any group lets rays through", {{1, true, true, false}, {1, true, false, false}}, 1, 1, true, false},
        {"ignoring parents cuts the chain",
         {{0.2f, false, false, false}, {0.5f, true, true, true}},
         1,
         0.5f,
         true,
         true},
        {"a disabled group counts for nothing", {{0.2f, false, false, false, false}}, 1, 1, true, true},
    };
    for (const auto& c : cases) {
        auto& canvas = MakeCanvas("Canvas");
        GameObject* parent = &canvas;
        for (const auto& level : c.levels) {
            parent = &MakeWidget("Group", *parent, 0, 0, 500, 500);
            auto& g = parent->AddComponent<CanvasGroup>();
            g.alpha = level.alpha;
            g.interactable = level.interactable;
            g.blocksRaycasts = level.blocks;
            g.ignoreParentGroups = level.ignoreParents;
            g.SetEnabled(level.enabled);
        }
        auto& image = MakeImage("Image", *parent, 0, 0, 100, 100, Color(1, 1, 1, c.imageAlpha));
        auto& button = image.AddComponent<Button>();
        EXPECT_FLOAT_EQ(image.GetComponent<Image>()->EffectiveAlpha(), c.alpha) << c.name;
        EXPECT_EQ(button.IsInteractable(), c.interactable) << c.name;
        EXPECT_EQ(EventSystem::Raycast({50, 50}).isValid(), c.blocks) << c.name;
        ClearScene();
    }
}

TEST_F(WidgetsTest, ButtonsClickOnlyWhileInteractable) {
    auto& canvas = MakeCanvas("Canvas");
    auto& go = MakeImage("Ok", canvas, 0, 0, 200, 100);
    auto& button = go.AddComponent<Button>();
    MakeWidget("Label", go, 0, 0, 200, 100).AddComponent<Text>().text = "OK";
    int clicks = 0;
    auto conn = button.onClick.Subscribe([&] { ++clicks; });
    Pointer::Tap({100, 50});
    Drain();
    EXPECT_EQ(clicks, 1) << "the label bubbles the click to the button";
    button.interactable = false;
    Pointer::Tap({100, 50});
    Drain();
    EXPECT_EQ(clicks, 1);
    button.interactable = true;
    go.AddComponent<CanvasGroup>().interactable = false;
    Pointer::Tap({100, 50});
    Drain();
    EXPECT_EQ(clicks, 1) << "a group can switch interaction off";
}

TEST_F(WidgetsTest, InputFieldTypesWithinItsLimitAndEndsTheEdit) {
    auto& canvas = MakeCanvas("Canvas");
    auto& go = MakeImage("Name", canvas, 0, 0, 400, 80);
    auto& field = go.AddComponent<InputField>();
    auto& label = MakeWidget("Text", go, 0, 0, 400, 80).AddComponent<Text>();
    auto& hint = MakeWidget("Placeholder", go, 0, 0, 400, 80).AddComponent<Text>();
    field.textComponent = &label;
    field.placeholder = &hint;
    field.characterLimit = 4;
    Strings changes;
    Strings ends;
    auto c1 = field.onValueChanged.Subscribe([&](const std::string& t) { changes.push_back(t); });
    auto c2 = field.onEndEdit.Subscribe([&](const std::string& t) { ends.push_back(t); });

    EXPECT_TRUE(field.SetTextAsTyped("ab\ncdef"));
    EXPECT_EQ(changes, (Strings{"a", "ab", "abc", "abcd"}));
    EXPECT_EQ(ends, (Strings{"abcd"}));
    EXPECT_EQ(label.text, "abcd");
    EXPECT_FALSE(hint.enabled());
    EXPECT_FALSE(field.isFocused());

    changes.clear();
    field.SetText("");
    EXPECT_EQ(changes, (Strings{""}));
    EXPECT_TRUE(hint.enabled());
    // A character outside the basic plane takes two units of the limit.
    field.SetText("abc\xF0\x9F\x98\x80");
    EXPECT_EQ(field.text(), "abc");
    EXPECT_EQ(InputField::Utf16Length("\xE7\x8C\xAB\xF0\x9F\x98\x80"), 3);

    field.interactable = false;
    EXPECT_FALSE(field.SetTextAsTyped("zz"));
    EXPECT_EQ(field.text(), "abc");
}

TEST_F(WidgetsTest, InputFieldFocusFollowsSelection) {
    auto& canvas = MakeCanvas("Canvas");
    auto& field = MakeImage("Field", canvas, 0, 0, 400, 80).AddComponent<InputField>();
    MakeImage("Elsewhere", canvas, 0, 500, 100, 100);
    Strings ends;
    auto c = field.onEndEdit.Subscribe([&](const std::string& t) { ends.push_back(t); });
    Pointer::Tap({100, 40});
    Drain();
    EXPECT_TRUE(field.isFocused());
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), &field.gameObject());
    field.SetText("hi");
    Pointer::Tap({50, 550});
    Drain();
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, (Strings{"hi"}));
    EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

TEST_F(WidgetsTest, SliderClampsRoundsAndFollowsThePointer) {
    auto& canvas = MakeCanvas("Canvas");
    auto& go = MakeImage("Volume", canvas, 100, 100, 400, 40);
    auto& slider = go.AddComponent<Slider>();
    auto& fill = MakeWidget("Fill", go, 0, 0, 0, 0);
    slider.fillRect = fill.transformAs<RectTransform>();
    slider.minValue = 0;
    slider.maxValue = 10;
    std::vector<float> seen;
    auto c = slider.onValueChanged.Subscribe([&](float v) { seen.push_back(v); });

    slider.SetValue(12);
    EXPECT_FLOAT_EQ(slider.value(), 10);
    slider.SetValue(10);
    EXPECT_EQ(seen.size(), 1u) << "no event without a change";
    slider.wholeNumbers = true;
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.value(), 3);
    EXPECT_FLOAT_EQ(fill.transformAs<RectTransform>()->anchorMax.x, 0.3f);

    // The slider spans x 100..500: a press a tenth along, then drags to three quarters and past the end.
    Pointer::Press({140, 120});
    Pointer::Move({400, 120});
    Pointer::Move({900, 120});
    Pointer::Release();
    Drain();
    EXPECT_EQ(seen, (std::vector<float>{10, 3, 1, 8, 10}));
    EXPECT_FLOAT_EQ(fill.transformAs<RectTransform>()->anchorMax.x, 1);
}

TEST_F(WidgetsTest, ToggleFlipsOnClickAndShowsItsGraphic) {
    auto& canvas = MakeCanvas("Canvas");
    auto& go = MakeImage("Sound", canvas, 0, 0, 100, 100);
    auto& toggle = go.AddComponent<Toggle>();
    auto& check = MakeImage("Check", go, 0, 0, 100, 100);
    check.GetComponent<Image>()->raycastTarget = false;
    toggle.graphic = check.GetComponent<Image>();
    std::vector<bool> seen;
    auto c = toggle.onValueChanged.Subscribe([&](bool on) { seen.push_back(on); });
    Pointer::Tap({50, 50});
    Pointer::Tap({50, 50});
    Drain();
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(check.GetComponent<Image>()->enabled());
}

struct MeasureCase {
    const char* text;
    float fontSize;
    float width;
};

TEST_F(WidgetsTest, TextMeasuresByAFixedMetricPerCodePoint) {
    const MeasureCase cases[] = {
        {"", 20, 0},
        {"abcd", 20, 40},
        {"\xE7\x8C\xAB\xE7\x8C\xAB", 20, 40},            // two CJK ideographs
        {"a\xE7\x8C\xAB", 30, 45},                       // mixed
        {"\xEF\xBC\xA1", 10, 10},                        // a full-width letter
        {"e\xCC\x81", 20, 10},                           // a combining accent takes no room
        {"long line\nshort", 10, 45},                    // widest line
        {"<color=#ff0000>red</color> <b>b</b>", 10, 25}, // tags take no room
        {"<notatag>", 10, 45},                           // unknown tags are text
        {"\xFF"
         "a",
         10, 10}, // an invalid byte counts as narrow
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Text::MeasureWidth(c.text, c.fontSize), c.width) << c.text;
    }
    auto& canvas = MakeCanvas("Canvas");
    auto& text = MakeWidget("Label", canvas, 0, 0, 300, 100).AddComponent<Text>();
    text.fontSize = 20;
    text.text = "two\nlines";
    EXPECT_FLOAT_EQ(text.preferredWidth(), 50);
    EXPECT_FLOAT_EQ(text.preferredHeight(), 40);
}

TEST_F(WidgetsTest, ImageFillAndNativeSize) {
    auto& canvas = MakeCanvas("Canvas");
    auto& go = MakeWidget("Bar", canvas, 0, 0, 10, 10);
    auto& image = go.AddComponent<Image>();
    image.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image.fillAmount(), 1);
    image.SetFillAmount(-1);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0);
    image.SetNativeSize();
    EXPECT_EQ(go.transformAs<RectTransform>()->sizeDelta, Vector2(10, 10)) << "no sprite, no change";
    auto sprite = std::make_shared<Sprite>("bar");
    sprite->size = {300, 60};
    sprite->pixelsPerUnit = 200;
    image.sprite = sprite;
    image.SetNativeSize();
    EXPECT_EQ(go.transformAs<RectTransform>()->sizeDelta, Vector2(150, 30));
}

} // namespace
