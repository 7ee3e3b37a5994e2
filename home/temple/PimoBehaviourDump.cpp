/*
 * Reports the bunny's state by reading the public fields of PimoBehaviour and its hub. Add hands
 * Capture to the state dump, and Remove takes the section out under the same name.
 */
#include "home/temple/PimoBehaviourDump.h"

#include "home/temple/HittingSchedule.h"
#include "home/temple/HomeManager.h"
#include "home/temple/PimoBehaviour.h"
#include "platform/host/StateDump.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
// A missing hub or queue is reported as length 0, the same as an empty queue. "stand" gives the
// left picture's path whichever way the bunny faces, or an empty text without a picture.
Json Capture(const PimoBehaviour& pimo) {
    const Vector3 at = pimo.transform().position();
    const HittingSchedule* queue = pimo.homeManager ? pimo.homeManager->hittingSchedule.Get() : nullptr;
    return Json{
        {"position", {at.x, at.y, at.z}},
        {"facing", pimo.standDir},
        {"aniDir", pimo.aniDir},
        {"hitting", pimo.isHitting},
        {"dancing", pimo.isDancing},
        {"queue", queue != nullptr ? queue->hittingQueue.size() : 0},
        {"stand", pimo.standSpriteLeft && pimo.standSpriteLeft->sprite ? pimo.standSpriteLeft->sprite->path : ""}};
}
} // namespace

void PimoBehaviourDump::Add(const PimoBehaviour& pimo) {
    StateDump::AddSection(Section, pimo, Capture);
}

void PimoBehaviourDump::Remove() {
    StateDump::RemoveSection(Section);
}
