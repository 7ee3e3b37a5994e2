#include "core/shell/PellowManger.h"

#include "core/shell/Game.h"
#include "core/shell/GameConst.h"
#include "core/shell/GameUtility.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void PellowManger::Start() {
    if (Game::IsAndroid()) {
        iosPellow->SetActive(false);
    } else if (Game::IsIOS()) {
        androidPellow->SetActive(false);
    }
    GameUtility::Fade(false);
    Tweens::DelayedCall(
        ShowSeconds, [] { GameUtility::SwitchSceneWithFade(GameConst::Scene_Logo); }, true)
        .SetLink(&gameObject());
}
