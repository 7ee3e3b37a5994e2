#include "content/scenes/core/CoreScenes.h"

#include "content/scenes/core/StartupScene.h"
#include "content/templates/Widgets.h"
#include "core/data/StringTable.h"
#include "core/shell/CreatePlayerPanel.h"
#include "core/shell/CreatePlayerSceneManager.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/media/AudioClip.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

#include <memory>

using namespace platform;

namespace content {

namespace {
const Color Paper(0.96f, 0.91f, 0.82f, 1);
constexpr Vector2 FigureSize{420, 760};
constexpr Vector2 SexButtonSize{300, 120};
// The name the player is asked for, as the placeholder shows it.
constexpr int EnterNameKey = 1;

std::shared_ptr<AnimatorController> PanelAnimation() {
    auto controller = std::make_shared<AnimatorController>("CreatePlayerPanel");
    auto& base = controller->AddLayer("Base");
    base.AddState("Idle", 1.0, true);
    base.AddState(CreatePlayerPanel::ChangeSexState, 0.3).SetNext("Idle");
    base.AddState(CreatePlayerPanel::ErrorState, 1.2).SetNext("Idle");
    base.AddState(CreatePlayerPanel::ExitState, 0.5);
    return controller;
}

// A sex button with its chosen and not-chosen looks (elements 0 and 1).
Image& SexButton(const std::string& name, Transform* parent, float x, const char* chosen, const char* notChosen,
                 std::vector<Ref<GameObject>>& group) {
    // The button itself is an invisible hit area; its looks lie inside it.
    auto& button = SizedWidget(name, parent, SexButtonSize, {x, -250}).AddComponent<Image>();
    button.color = Color(1, 1, 1, 0);
    const std::pair<const char*, const char*> looks[] = {{"Chosen", chosen}, {"NotChosen", notChosen}};
    for (const auto& [lookName, path] : looks) {
        auto& look = SpriteImage(lookName, &button.transform(), path, SexButtonSize, {0, 0});
        look.raycastTarget = false;
        group.emplace_back(&look.gameObject());
    }
    return button;
}

InputField& NameInput(Transform* parent) {
    auto& box = SpriteImage("Input", parent, "UI/CreatePlayer/input", {640, 110}, {0, -450});
    auto& field = box.gameObject().AddComponent<InputField>();
    auto& text = StretchedWidget("Text", &box.transform()).AddComponent<Text>();
    text.fontSize = 48;
    text.alignment = TextAnchor::MiddleCenter;
    text.supportRichText = false;
    text.raycastTarget = false;
    auto& placeholder = StretchedWidget("Placeholder", &box.transform()).AddComponent<Text>();
    placeholder.fontSize = 44;
    placeholder.alignment = TextAnchor::MiddleCenter;
    placeholder.color = Color(0.5f, 0.5f, 0.5f, 1);
    placeholder.text = StringTable::GetString(EnterNameKey);
    placeholder.raycastTarget = false;
    field.textComponent = &text;
    field.placeholder = &placeholder;
    return field;
}
} // namespace

// Character creation: the two figures, the sex buttons, the name field and OK, on a panel that opens
// once the curtain is clear.
void BuildCreatePlayer() {
    StartupCamera(Paper);
    auto& canvas = StartupCanvas();
    Backdrop("Background", &canvas.transform(), Paper);

    auto& panelObject = StretchedWidget("CreatePlayerPanel", &canvas.transform());
    panelObject.SetActive(false);
    Transform* panelRoot = &panelObject.transform();
    auto& panel = panelObject.AddComponent<CreatePlayerPanel>();
    auto& boy = SpriteImage("BoyCharacter", panelRoot, "UI/CreatePlayer/boy", FigureSize, {0, 300});
    auto& girl = SpriteImage("GirlCharacter", panelRoot, "UI/CreatePlayer/girl", FigureSize, {0, 300});
    boy.raycastTarget = girl.raycastTarget = false;
    girl.gameObject().SetActive(false);
    auto& boyBtn = SexButton("BoyBtn", panelRoot, -180, "UI/CreatePlayer/btn_boy_on", "UI/CreatePlayer/btn_boy_off",
                             panel.boySelectGroup);
    auto& girlBtn = SexButton("GirlBtn", panelRoot, 180, "UI/CreatePlayer/btn_girl_on", "UI/CreatePlayer/btn_girl_off",
                              panel.girlSelectGroup);
    panel.boySelectGroup[1]->SetActive(false);
    panel.girlSelectGroup[0]->SetActive(false);
    auto& input = NameInput(panelRoot);
    auto& ok = SpriteImage("OkBtn", panelRoot, "UI/CreatePlayer/btn_ok", {300, 120}, {0, -640});
    auto& error = SizedWidget("ErrorMessage", panelRoot, {900, 80}, {0, -760}).AddComponent<Text>();
    error.fontSize = 40;
    error.alignment = TextAnchor::MiddleCenter;
    error.color = Color(0.75f, 0.2f, 0.2f, 1);
    error.raycastTarget = false;

    auto& animator = panelObject.AddComponent<Animator>();
    animator.SetController(PanelAnimation());
    auto& sounds = panelObject.AddComponent<Zentrok::SimpleAudioPlayer>();
    for (const char* clip : {"Audio/CreatePlayer/panel_open", "Audio/CreatePlayer/change_sex",
                             "Audio/CreatePlayer/name_error", "Audio/CreatePlayer/name_accepted"}) {
        sounds.clips.push_back(Resources::Load<AudioClip>(clip));
    }
    const auto music = Resources::Load<AudioClip>("Audio/CreatePlayer/bgm");
    panel.bgm = music;
    panel.boyCharacter = &boy.gameObject();
    panel.girlCharacter = &girl.gameObject();
    panel.boyBtn = &boyBtn;
    panel.girlBtn = &girlBtn;
    panel.input = &input;
    panel.okBtn = &ok;
    panel.ani = &animator;
    panel.errorMessage = &error;
    panel.audioForAnimation = &sounds;

    auto& manager = GameObject::Create("CreatePlayerSceneManager").AddComponent<CreatePlayerSceneManager>();
    manager.createPlayerPanel = &panelObject;
    manager.bgm = music;
}

} // namespace content
