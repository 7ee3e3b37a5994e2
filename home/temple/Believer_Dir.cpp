/*
 * Turns the sign of a movement's x into a facing and a clip suffix, so a move to the right plays
 * names ending in _R.
 */
#include "home/temple/Believer_Dir.h"

#include "platform/anim/Animator.h"
#include "platform/scene/Transform.h"

using namespace platform;

void Believer_Dir::CheckFaceDir(Vector3 moveDir) {
    if (moveDir.x > 0) {
        faceDir = ::Dir::right;
        dir = right;
    } else if (moveDir.x < 0) {
        faceDir = ::Dir::left;
        dir = left;
    } else {
        // A move without x keeps the last facing.
        return;
    }
    if (hitPointCenter) {
        hitPointCenter->localScale = {static_cast<float>(faceDir), 1, 1};
    }
}

void Believer_Dir::PlayAni(const std::string& aniName) {
    Believer::PlayAni(aniName + dir);
}
