// The framework's default players as content builds them: the kit's own stage plays a chapter that uses every
// prefix of the kit to its end, and the kit role's template shows a picture of the story's roles.

#include "content/templates/story/StoryTemplates.h"
#include "core/shell/GameConst.h"
#include "framework/services/Engine.h"
#include "framework/storymachine/RoleEntityTween.h"
#include "framework/storymachine/StoryCommand.h"
#include "framework/storymachine/StoryMachineEngine.h"
#include "framework/storymachine/StoryTextPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/content/StartupWorld.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace platform;
using namespace Zentrok::StoryMachine;
using Zentrok::Engine;

namespace {

class StoryKitTest : public testing_support::StartupWorld {
protected:
    // The service is looked up by its interface and cast to the concrete engine, whose processor
    // and state dump the tests read. It needs a booted world, since the result is dereferenced at
    // once.
    static StoryMachineEngine& Machine() {
        return *dynamic_cast<StoryMachineEngine*>(Engine::GetService<IStoryMachine>());
    }
};

TEST_F(StoryKitTest, TheKitsStagePlaysAChapterUsingEveryPrefixToItsEnd) {
    BootAt(GameConst::Scene_Home);
    GameObject* stage = Instantiate(Resources::Load<Prefab>(content::StoryKitStageTemplate));
    ASSERT_NE(stage, nullptr);
    // The new stage gets one frame before the registry is read; the count of 1 then shows that
    // each prefix has its player.
    host().Step();
    for (const char* prefix : {"Test", "Au", "Fx", "Scene", "Panel"}) {
        EXPECT_EQ(Machine().processor.EntityRegistry.Entities().count(prefix), 1u) << prefix;
    }
    std::ifstream in(testing_support::Fixture("story/kit-chapter.json"));
    std::stringstream script;
    script << in.rdbuf();
    Machine().SetupStoriesWith({std::make_shared<TextAsset>("kit", script.str())});
    // The end callback sets this flag, so the wait below stops on the story's own end and not on a
    // guessed time.
    bool ended = false;
    Machine().LaunchStoryWith(
        "kit", [&ended] { ended = true; }, 0);
    ASSERT_TRUE(host().RunUntil([&ended] { return ended; }, 10));
    const auto* text = stage->GetComponent<StoryTextPlayer>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->dialogueContent->text, "Bye");
    EXPECT_EQ(Machine().DumpState()["stage"]["Scene"]["pool"], 5);
    // The missing effect is expected to be logged as an error, yet the chapter above still had to
    // reach its end.
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "no one-shot effect \"spark\" is registered"));
}

TEST_F(StoryKitTest, TheKitsRoleShowsAStoryPictureAtItsNativeSize) {
    BootAt(GameConst::Scene_Home);
    // The picture is registered before the role enters, under the path made from the command's
    // first argument. Its sides differ, so a swapped width and height would fail the size check.
    auto picture = std::make_shared<Sprite>("God_001");
    picture->size = {240, 480};
    Resources::Add("Story Machine/Roles/God_001", picture);
    GameObject* made = Instantiate(Resources::Load<Prefab>(content::StoryKitRoleTemplate));
    ASSERT_NE(made, nullptr);
    auto* role = made->GetComponent<RoleEntityTween>();
    ASSERT_NE(role, nullptr);
    int advances = 0;
    // Advances are counted and not just flagged, because a second call for one command would
    // otherwise pass unnoticed.
    role->Setup([&advances] { ++advances; });
    StoryCommand enter;
    enter.key = "Role_Enter";
    enter.arguments = {"God_001", "x=0.5"};
    role->EnterStory(enter);
    // One second lets the entrance finish before the opacity is compared with 1.
    host().RunFor(1);
    EXPECT_EQ(role->entity->sprite, picture);
    EXPECT_EQ(role->entity->rectTransform().sizeDelta, Vector2(240, 480));
    EXPECT_FLOAT_EQ(role->canv->alpha, 1);
    EXPECT_EQ(advances, 1);
}

} // namespace
