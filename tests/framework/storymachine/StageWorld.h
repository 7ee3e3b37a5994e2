/*
 * Base fixture for tests that play whole stories or poke at single stage parts. SetUp registers
 * assets and templates first, then builds the stage from them and runs one frame, so a test starts
 * with a settled scene and an empty log. Play turns commands into a script and launches it, the
 * recorder writes labels and frame numbers into the fixture's journal and map, and RunUntilReached
 * and Reached read them back. The stage pointers refer to components that belong to their game
 * objects, so a test that destroys an object must not use its pointer afterwards.
 */
#pragma once
// StageWorld: a booted scene with the story machine, the asset loader, the audio player and a small stage
// (background, pictures, dialogue boxes with a click board, video, audio, roles) built as a scene would
// build it, plus a recorder executor "Rec" that notes the frame each of its commands is reached on.

#include "framework/audio/AudioPlayer.h"
#include "framework/services/AssetLoader.h"
#include "framework/services/Engine.h"
#include "framework/storymachine/AudioCommandExecutor.h"
#include "framework/storymachine/BackgroundCommandExecutor.h"
#include "framework/storymachine/CGCommandExecutor.h"
#include "framework/storymachine/DialogPanel.h"
#include "framework/storymachine/StoryCommandExecutorBase.h"
#include "framework/storymachine/StoryMachineEngine.h"
#include "framework/storymachine/StoryPanelCommandExecutor.h"
#include "framework/storymachine/StoryPlayerProfile.h"
#include "framework/storymachine/StoryRole.h"
#include "framework/storymachine/StoryRoleCommandExecutor.h"
#include "framework/storymachine/VideoCommandExecutor.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoClip.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "tests/framework/SceneWorld.h"
#include "tests/framework/storymachine/OneStoryScript.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace stage_test {

using namespace platform;
using namespace Zentrok::StoryMachine;

// Notes "target@frame" for each command and goes on after its duration.
class Recorder : public StoryCommandExecutorBase {
public:
    // Both pointers refer to containers of the fixture and are set in BuildStage; Execute uses
    // them unchecked, so they must be set before a "Rec" command runs.
    std::vector<std::string>* journal = nullptr;
    std::map<std::string, long>* reached = nullptr;
    // Commands reach this executor by the prefix of their key, as in "Rec_Go".
    std::string PlayerId() const override { return "Rec"; }
    void Execute(const StoryCommand& command) override {
        (*reached)[command.Target()] = Time::frameCount;
        // The journal keeps repeats in order, while the map above holds just the latest frame for
        // a target. Comparing the journal's size thus reveals a label reached twice.
        journal->push_back(command.Target());
        // Without this call the story would stop at the label. A negative duration such as -1 goes
        // on without a wait.
        machine->ProcessNextStoryCommand(command.Duration());
    }
};

using story_test_support::Cmd;

class StageWorld : public testing_support::SceneWorld {
protected:
    // At this step 0.5 s are 15 frames and 2 s are 60, the figures the timing checks are built on.
    static constexpr double Frame = 1.0 / 30;

    void SetUp() override {
        SceneWorld::SetUp();
        // Assets and templates have to be in place before BuildStage, which loads the dialogue and
        // role prefabs by path.
        AddAssets();
        GameObject::Create("Loader").AddComponent<Zentrok::GameService::AssetLoader>();
        auto& audio = GameObject::Create("Audio Player");
        audioPlayer = &audio.AddComponent<Zentrok::GameService::AudioPlayer>();
        // The order matters to tests: index 0 is the looping music track, index 1 the one for
        // effects.
        audioPlayer->tracks = {Track(audio, "Music", true), Track(audio, "Effect", false)};
        machine = &GameObject::Create("Machine").AddComponent<StoryMachineEngine>();
        machine->AssignRoleName({Role("God", {"神明", "神明", "The God"}), Role("Pimo", {"兔兔", "兔兔", "Bunny"})});
        // The lambdas read the fields when called, so a test can change playerName or sex after
        // SetUp and the next lookup sees it.
        StoryPlayerProfile::Install([this] { return playerName; }, [this] { return sex; });
        RegisterTemplates();
        Build([this] { BuildStage(); });
        // One frame lets the new components start; clearing the log afterwards keeps their
        // messages out of the tests' log checks.
        host().Step();
        Log::Clear();
    }

    static Zentrok::AudioTrack Track(GameObject& owner, const char* name, bool loop) {
        auto& source = GameObject::Create(name, &owner.transform()).AddComponent<AudioSource>();
        source.loop = loop;
        // Keeps a source silent until a command asks for sound, so isPlaying tells what the story
        // did.
        source.playOnAwake = false;
        return Zentrok::AudioTrack(&source);
    }

    static RoleNameSet Role(const std::string& id, std::vector<std::string> names) {
        RoleNameSet row;
        row.id = id;
        row.roleName = std::move(names);
        return row;
    }

    static void AddSprite(const std::string& path) {
        // The sprite is named after the last part of the path: "Story/BG/bg1" gives "bg1". Without
        // a slash, as in "skin0", find_last_of returns npos, which wraps to 0 when 1 is added, and
        // the whole string is kept.
        auto sprite = std::make_shared<Sprite>(path.substr(path.find_last_of('/') + 1));
        Resources::Add(path, sprite);
    }

    // Names such as "nowhere", "missing" and "none" are used by tests as assets that do not exist,
    // so they must not be added here.
    static void AddAssets() {
        for (const char* path :
             {"Story/BG/bg1", "Story/BG/bg2", "Story/CG/cg1", "Story/CG/cg2", "Story/CG/duo_0", "Story/CG/duo_1",
              "Story/FullCG/f1", "Story/FullCG/f2", "Story/Roles/God_001", "Story/Roles/God_002",
              "Story/Roles/player_b_001", "Story/Roles/player_g_001", "Story/Roles/Cat_001_L", "Story/Roles/Cat_001_R",
              "Story/Emotion/Emotion_3", "skin0", "skin1"}) {
            AddSprite(path);
        }
        Resources::Add("Story/bgm/calm", std::make_shared<AudioClip>("calm", 30));
        Resources::Add("Story/se/bell", std::make_shared<AudioClip>("bell", 1));
        // The length of 2 s is what the film test measures as 60 frames of playback.
        Resources::Add("Story/film_0", std::make_shared<VideoClip>("film_0", 2.0));
    }

    void RegisterTemplates() {
        // The DialogPanel sits on the root while its visible parts hang below "Box", so myRect
        // moves the box and the root stays where it is.
        Resources::RegisterTemplate("Test/Dialog", [](GameObject& root) {
            auto& box = GameObject::CreateWith<RectTransform>("Box", &root.transform());
            auto& group = box.AddComponent<CanvasGroup>();
            auto& dialog = GameObject::CreateWith<RectTransform>("Dialog", &box.transform()).AddComponent<Image>();
            auto& name = GameObject::CreateWith<RectTransform>("Name", &box.transform()).AddComponent<Text>();
            auto& content = GameObject::CreateWith<RectTransform>("Content", &box.transform()).AddComponent<Text>();
            auto& tip = GameObject::CreateWith<RectTransform>("Tip", &box.transform());
            tip.AddComponent<Image>();
            auto& dialogBox = root.AddComponent<DialogPanel>();
            dialogBox.mat = std::make_shared<Material>("Dialog");
            dialogBox.dialogGroup = &group;
            // One skin for each usable box type, 0 and 1; tests rely on a type of 2 being refused.
            dialogBox.skins = {Resources::Load<Sprite>("skin0"), Resources::Load<Sprite>("skin1")};
            dialogBox.nextTip = &tip;
            dialogBox.myRect = box.transformAs<RectTransform>();
            dialogBox.dialog = &dialog;
            dialogBox.roleName = &name;
            dialogBox.content = &content;
        });
        Resources::RegisterTemplate("Test/Role", [](GameObject& root) {
            auto& shadow = GameObject::Create("Shadow", &root.transform());
            auto& holder = GameObject::Create("Holder", &root.transform());
            auto& bubble = GameObject::Create("Bubble", &root.transform());
            auto& role = root.AddComponent<StoryRole>();
            // The body and its shadow are separate children, so one can move without dragging the
            // other along.
            role.role = &holder.transform();
            role.shadow = &shadow.transform();
            role.render = &holder.AddComponent<SpriteRenderer>();
            role.bubble = &bubble.transform();
            role.bubbleRender = &bubble.AddComponent<SpriteRenderer>();
            // The bubble starts hidden, so a test that finds it active knows that a command has
            // shown it.
            bubble.SetActive(false);
            // Round times that fall on whole frames: 0.5 s is 15 frames and 0.1 s is 3.
            role.enterTime = 0.5f;
            role.bounceTime = 0.1f;
            role.bounceHeigh = 0.2f;
            role.moveSpeed = 4;
        });
    }

    Image& StageImage(const std::string& name, GameObject& parent) {
        auto& image = MakeImage(name, parent);
        // Pictures on the stage must not catch the pointer, or a tap could end on one of them
        // instead of the click board.
        image.raycastTarget = false;
        return image;
    }

    void BuildStage() {
        auto& canvas = MakeCanvas("Canvas");
        auto& bgObject = MakeWidget("BG", canvas);
        bg = &bgObject.AddComponent<BackgroundCommandExecutor>();
        bg->paperClose = &StageImage("PaperClose", bgObject);
        bg->paperOpen = &StageImage("PaperOpen", bgObject);
        bg->bgImag = &StageImage("Bg", bgObject);

        auto& cgObject = MakeWidget("CG", canvas);
        cg = &cgObject.AddComponent<CGCommandExecutor>();
        auto& frame = StageImage("Frame", cgObject);
        cg->frame = &frame;
        cg->cg = {&StageImage("Slot0", frame.gameObject()), &StageImage("Slot1", frame.gameObject())};
        auto& full = MakeWidget("Full", cgObject);
        cg->fullCgCanvasGroup = &full.AddComponent<CanvasGroup>();
        // Full-screen pictures start out invisible, so a fade-in has something to do and the
        // framed pictures are not covered.
        cg->fullCgCanvasGroup->alpha = 0;
        cg->fullCg = {&StageImage("Full0", full), &StageImage("Full1", full)};

        auto& dialogs = MakeWidget("Dialogs", canvas);
        panel = &dialogs.AddComponent<StoryPanelCommandExecutor>();
        panel->dialogTemplate = Resources::Load<Prefab>("Test/Dialog");

        auto& filmObject = MakeWidget("Film", canvas);
        film = &filmObject.AddComponent<VideoCommandExecutor>();
        video = &filmObject.AddComponent<VideoPlayer>();
        // The film must wait for its command; otherwise it could run before the fade-in.
        video->playOnAwake = false;
        film->videoPlayer = video;
        film->videoRenderer = &filmObject.AddComponent<RawImage>();

        // Created after the other children of the canvas, so it lies over them and receives the
        // taps.
        board = &MakeImage("ClickBoard", canvas);
        // Anchors at opposite corners and a size delta of zero stretch the board over the whole
        // canvas, whatever size that has.
        board->rectTransform().anchorMin = {0, 0};
        board->rectTransform().anchorMax = {1, 1};
        board->rectTransform().sizeDelta = {0, 0};
        panel->clickBoard = board;

        GameObject::Create("Audio").AddComponent<AudioCommandExecutor>();

        auto& rolesObject = GameObject::Create("Roles");
        roles = &rolesObject.AddComponent<StoryRoleCommandExecutor>();
        // Waiting roles and roles on stage get separate parents, so a test can tell from the
        // parent where a role is.
        roles->root = &GameObject::Create("Idle", &rolesObject.transform()).transform();
        roles->activePoolRoot = &GameObject::Create("Stage", &rolesObject.transform()).transform();
        roles->prototype = Resources::Load<Prefab>("Test/Role");
        roles->prototypeAmount = 5;

        recorder = &GameObject::Create("Rec").AddComponent<Recorder>();
        recorder->journal = &journal;
        recorder->reached = &reached;
    }

    // Loads one story "s" of these commands and launches it; the launch runs on the next frame.
    void Play(const std::vector<Cmd>& commands) {
        // Each call replaces the stories with a single one, but journal and reached keep their old
        // entries; a test that plays several scripts needs new labels for each.
        auto script = std::make_shared<TextAsset>("chapter", story_test_support::OneStoryScript(commands));
        machine->SetupStoriesWith({script});
        // Cleared before the launch, so a true value afterwards comes from this story and not from
        // an earlier one.
        ended = false;
        machine->LaunchStoryWith(
            story_test_support::OneStoryKey, [this] { ended = true; }, 0);
        // Counting starts at the frame the launch runs on. With frameCount 10 now, launchFrame is
        // 11, and a label noted on frame 14 gives Reached = 3.
        launchFrame = Time::frameCount + 1;
    }

    // The frame a "Rec" command was reached on, counted from the launch frame (-1: not reached).
    long Reached(const std::string& target) const {
        const auto found = reached.find(target);
        return found == reached.end() ? -1 : found->second - launchFrame;
    }

    void RunUntilReached(const std::string& target, int maxFrames = 600) {
        // Stops silently at the limit, 600 frames or 20 s by default, so callers must check
        // Reached themselves. A label already noted returns at once without a step.
        for (int i = 0; i < maxFrames && reached.count(target) == 0; ++i) {
            host().Step();
        }
    }

    // Taps the middle of the screen through the real pointer (two frames).
    void Tap() {
        Pointer::Tap({540, 960});
        // The tap is spread over frames, so the host has to run until none of its events are left,
        // or the release would still be pending when the test looks.
        while (Pointer::Pending() > 0) {
            host().Step();
        }
    }

    // Returns a copy of the state at this moment; it does not follow later frames, so a test asks
    // again after stepping.
    nlohmann::ordered_json Stage(const std::string& prefix) const { return machine->DumpState()["stage"][prefix]; }

    // at() throws for a box that has not been made yet, which fails the test instead of reading
    // past the end.
    DialogPanel& Box(std::size_t i) const { return *panel->dialogs.at(i); }

    // These pointers are null until SetUp has built the scene.
    StoryMachineEngine* machine = nullptr;
    Zentrok::GameService::AudioPlayer* audioPlayer = nullptr;
    BackgroundCommandExecutor* bg = nullptr;
    CGCommandExecutor* cg = nullptr;
    StoryPanelCommandExecutor* panel = nullptr;
    VideoCommandExecutor* film = nullptr;
    VideoPlayer* video = nullptr;
    StoryRoleCommandExecutor* roles = nullptr;
    Recorder* recorder = nullptr;
    Image* board = nullptr;
    std::vector<std::string> journal;
    std::map<std::string, long> reached;
    std::string playerName = "Ada";
    // Read through the profile at lookup time; set it before the command that needs it runs.
    int sex = 0;
    bool ended = false;
    long launchFrame = 0;
};

} // namespace stage_test
