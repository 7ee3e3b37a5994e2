/*
 * Reports the temple as JSON, with the numbers taken from the player record and the picture paths
 * from the renderers. A fallback look therefore shows as a temple path that does not match the
 * stage and offset.
 */
#include "home/temple/TempleManagerDump.h"

#include "core/data/NewPlayerData.h"
#include "home/temple/TempleManager.h"
#include "platform/host/StateDump.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
// A hidden stair reads as null even though its renderer still holds the last sprite, because the
// active flag is checked too.
Json PathOf(const Ref<SpriteRenderer>& renderer) {
    if (!renderer || !renderer->gameObject().activeSelf() || !renderer->sprite) {
        return nullptr;
    }
    return renderer->sprite->path;
}

Json Capture(const TempleManager& temple) {
    // Without a record there are no numbers to read, so the section is an empty value.
    if (!NewPlayerData::HasInstance()) {
        return Json();
    }
    return Json{{"stage", NewPlayerData::TempleStage()},       {"offset", NewPlayerData::NowTempleOffset()},
                {"chapter", NewPlayerData::Chapter()},         {"temple", PathOf(temple.templeSpriteRenderer)},
                {"stair", PathOf(temple.stairSpriteRenderer)}, {"changing", temple.IsChanging()}};
}
} // namespace

void TempleManagerDump::Add(const TempleManager& temple) {
    StateDump::AddSection(Section, temple, Capture);
}

void TempleManagerDump::Remove() {
    StateDump::RemoveSection(Section);
}
