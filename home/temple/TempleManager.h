#pragma once
// TempleManager: the temple and its stair. Their pictures follow the temple stage and, at the top level,
// the look the player picks in build mode. When a story has moved the chapter on, the first visit home
// plays the change: input is blocked, the effect shows, the pictures swap 1.3 s in, input comes back at
// 2.8 s.
//
// A look without a temple picture shows the nearest look below that has one; a look without a stair hides
// the stair until a look with one comes.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

#include <optional>
#include <string>

namespace platform {
class GameObject;
class SpriteRenderer;
} // namespace platform

class TempleManager final : public platform::Component {
public:
    static constexpr const char* ClassName = "TempleManager";
    static constexpr int Looks = 8;
    static constexpr const char* TemplePath = "Temple/Temple_";
    static constexpr const char* StairPath = "Temple/Stair_";
    static constexpr const char* LoadFailedLine = "Resources 讀取失敗 : ";
    static constexpr double SwapSeconds = 1.3;
    static constexpr double UnblockSeconds = 2.8;

    platform::Ref<platform::SpriteRenderer> templeSpriteRenderer;
    platform::Ref<platform::SpriteRenderer> stairSpriteRenderer;
    platform::Ref<platform::GameObject> templeChangeEffect;

    // The picture number (1 to 8) of stage `stage` seen with look `offset`.
    static int LookNumber(int stage, int offset);
    // "001" to "008".
    static std::string LookName(int number);

    // Loads the pictures of the record's stage and look.
    void SetTempleSprite();
    void ShowChangeAni();
    bool IsChanging() const { return isChanging; }
    // The look whose temple picture is shown; none before one loaded.
    std::optional<int> ShownTemple() const { return shownTemple; }

    void Awake() override;
    void Start() override;
    // A change cut short by the scene's end still gives input back.
    void OnDestroy() override;

private:
    void SwapToChapter();
    void EndChange();

    bool isChanging = false;
    std::optional<int> shownTemple;
    platform::Tween swap;
    platform::Tween unblock;
};
