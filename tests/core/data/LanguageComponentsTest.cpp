#include "core/data/LanguageFontGroup.h"
#include "core/data/LanguageObjectGroup.h"
#include "core/data/LanguageTextGroup.h"

#include "core/data/StringTable.h"
#include "framework/services/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/core/data/DataWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

class LanguageComponentsTest : public data_tests::DataWorld {
protected:
    void SetUp() override {
        DataWorld::SetUp();
        BootData();
        UseStringTable(R"({"stringTable": [
            {"key": 1401, "strings": ["完成目標", "完成目标", "Finish the targets"]},
            {"key": 1406, "strings": ["待辦", "待办", "To do"]}]})");
        CreateStringTable();
    }

    // Builds `count` variants and a group over them; returns the variants.
    static std::vector<GameObject*> BuildVariants(int count) {
        std::vector<GameObject*> variants;
        Prefab prefab("Banner", [&variants, count](GameObject& root) {
            LanguageObject object;
            for (int i = 0; i < count; ++i) {
                GameObject& variant = GameObject::Create("Variant" + std::to_string(i), &root.transform());
                variants.push_back(&variant);
                object.objs.emplace_back(&variant);
            }
            root.AddComponent<LanguageObjectGroup>().languageObjs = {object};
        });
        Instantiate(prefab);
        return variants;
    }

    static std::vector<bool> Shown(const std::vector<GameObject*>& variants) {
        std::vector<bool> shown;
        for (GameObject* variant : variants) {
            shown.push_back(variant->activeSelf());
        }
        return shown;
    }
};

TEST_F(LanguageComponentsTest, TextsTakeTheCurrentLanguageWhenCreated) {
    Zentrok::Engine::ChangeLanguage(1);
    std::vector<std::string> shown(2);
    Prefab prefab("TargetScreen", [&shown](GameObject& root) {
        root.AddComponent<LanguageTextGroup>().languageTexts = {
            {1406, [&shown](const std::string& text) { shown[0] = text; }},
            {1401, [&shown](const std::string& text) { shown[1] = text; }},
        };
    });
    Instantiate(prefab);
    EXPECT_EQ(shown, (std::vector<std::string>{"待办", "完成目标"}));

    // A later change of language does not reach texts already shown.
    Zentrok::Engine::ChangeLanguage(2);
    EXPECT_EQ(shown[0], "待办");

    Prefab unknown("Broken", [&shown](GameObject& root) {
        root.AddComponent<LanguageTextGroup>().languageTexts = {
            {1999, [&shown](const std::string& text) { shown[0] = text; }}};
    });
    Instantiate(unknown);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "no text has the key 1999"));
    EXPECT_EQ(shown[0], "待办");
}

TEST_F(LanguageComponentsTest, OnlyTheVariantOfTheLanguageShows) {
    Zentrok::Engine::ChangeLanguage(1);
    EXPECT_EQ(Shown(BuildVariants(3)), (std::vector<bool>{false, true, false}));
    Zentrok::Engine::ChangeLanguage(2);
    EXPECT_EQ(Shown(BuildVariants(2)), (std::vector<bool>{false, false}));
    Zentrok::Engine::ChangeLanguage(0);
    EXPECT_EQ(Shown(BuildVariants(3)), (std::vector<bool>{true, false, false}));
}

TEST_F(LanguageComponentsTest, SimplifiedChineseHasAFontOfItsOwn) {
    auto first = std::make_shared<Asset>("Font/Round");
    auto second = std::make_shared<Asset>("Font/Song");
    LanguageFontGroup::SetFont({first, second});
    struct Case {
        int language;
        std::shared_ptr<Asset> font;
    };
    for (const Case& c : {Case{0, first}, Case{1, second}, Case{2, first}}) {
        SCOPED_TRACE(c.language);
        Zentrok::Engine::ChangeLanguage(c.language);
        std::vector<LanguageFontGroup::Font> fonts(2);
        Prefab prefab("Panel", [&fonts](GameObject& root) {
            auto& group = root.AddComponent<LanguageFontGroup>();
            group.texts = {[&fonts](const LanguageFontGroup::Font& f) { fonts[0] = f; },
                           [&fonts](const LanguageFontGroup::Font& f) { fonts[1] = f; }};
        });
        Instantiate(prefab);
        EXPECT_EQ(fonts, (std::vector<LanguageFontGroup::Font>{c.font, c.font}));
    }

    LanguageFontGroup::SetFont({first});
    Zentrok::Engine::ChangeLanguage(1);
    Prefab prefab("Panel", [](GameObject& root) {
        root.AddComponent<LanguageFontGroup>().texts = {[](const LanguageFontGroup::Font&) {}};
    });
    Instantiate(prefab);
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "no font for language 1; SetFont stored 1"));
}

} // namespace

namespace {

TEST_F(LanguageComponentsTest, TextWidgetsTakeTextAndFont) {
    Zentrok::Engine::ChangeLanguage(2);
    auto font = std::make_shared<Asset>("Round");
    font->path = "Font/Round";
    LanguageFontGroup::SetFont({font, font});
    Text* title = nullptr;
    Prefab prefab("Panel", [&title](GameObject& root) {
        title = &GameObject::CreateWith<RectTransform>("Title", &root.transform()).AddComponent<Text>();
        root.AddComponent<LanguageTextGroup>().languageTexts = {LanguageText::For(1401, *title)};
        root.AddComponent<LanguageFontGroup>().texts = {LanguageFontGroup::For(*title)};
    });
    Instantiate(prefab);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text, "Finish the targets");
    EXPECT_EQ(title->font, "Font/Round");
}

} // namespace
