/*
 * Provides the pieces from which the story scenes are put together. BuildStoryCanvas sets up the
 * camera and the stage and returns a canvas, which the caller passes on to
 * BuildStoryEventHandlers. ChapterScripts loads the texts that the scene's manager receives.
 */
#include "content/scenes/story/StorySceneParts.h"

#include "content/scenes/core/StartupScene.h"
#include "content/templates/Widgets.h"
#include "content/templates/story/StoryTemplates.h"
#include "framework/storymachine/ChapterTextStoryEventHandler.h"
#include "framework/storymachine/FullWhiteStoryEventHandler.h"
#include "platform/render/Camera.h"
#include "platform/scene/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;
using namespace Zentrok::StoryMachine;

namespace content {

namespace {
// Language order: traditional Chinese, simplified Chinese, English.
constexpr const char* LanguageFolders[] = {"tw", "cn", "en"};
// Chapters per language; with three language folders, ChapterScripts loads 24 assets.
constexpr int ChapterCount = 8;
constexpr int TitleFontSize = 72;
// The roles stand in a world ten units high.
constexpr float StageCameraSize = 5;
// Over the stage's canvas (its click board included), under the overlays.
constexpr int HandlerSortingOrder = 200;
} // namespace

// For example, "cn" and 3 give "story/cn/chapter3".
std::string ChapterScriptPath(const char* language, int chapter) {
    return std::string("story/") + language + "/chapter" + std::to_string(chapter);
}

// The position in the result is the only link to the language, so reordering LanguageFolders would
// hand out the wrong texts.
std::vector<StoryJsonGroup> ChapterScripts() {
    std::vector<StoryJsonGroup> groups;
    for (const char* language : LanguageFolders) {
        StoryJsonGroup group;
        // Chapters count from 1 but the list from 0: chapter 3 sits at index 2.
        for (int chapter = 1; chapter <= ChapterCount; ++chapter) {
            group.storyJson.push_back(Resources::Load<TextAsset>(ChapterScriptPath(language, chapter)));
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

GameObject& BuildStoryCanvas() {
    auto& eye = GameObject::Create("Main Camera");
    eye.tag = Camera::MainCameraTag;
    eye.transform().localPosition = Vector3(0, 0, -10);
    auto& camera = eye.AddComponent<Camera>();
    // The size is half the visible height: 5 above and 5 below the centre show the ten units.
    camera.orthographicSize = StageCameraSize;
    camera.backgroundColor = Color(0, 0, 0, 1);
    // The stage template must be registered before this call, since the new object is used
    // directly. The fixed name keeps paths that begin with StageName valid.
    Instantiate(Resources::Load<Prefab>(StoryStageTemplate))->name = StageName;
    auto& canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas.AddComponent<Canvas>().sortingOrder = HandlerSortingOrder;
    return canvas;
}

void BuildStoryEventHandlers(GameObject& canvas) {
    auto& white = Backdrop("White", &canvas.transform(), Color(1, 1, 1, 0));
    // The handler sits on the same object as the image it controls, which starts with zero alpha
    // and so hides nothing.
    white.gameObject().AddComponent<FullWhiteStoryEventHandler>().white = &white;

    auto& title = SizedWidget("ChapterTitle", &canvas.transform(), {960, 240}, {0, 200}).AddComponent<Text>();
    title.fontSize = TitleFontSize;
    title.alignment = TextAnchor::MiddleCenter;
    // Taps on the title pass through to the click board below.
    title.raycastTarget = false;
    title.gameObject().AddComponent<ChapterTextStoryEventHandler>().cptTxt = &title;
}

} // namespace content
