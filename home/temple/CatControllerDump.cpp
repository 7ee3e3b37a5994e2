/*
 * Registers a named section whose capture function reads the cat's local placement and body
 * picture path.
 */
#include "home/temple/CatControllerDump.h"

#include "home/temple/CatController.h"
#include "platform/host/StateDump.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Json Capture(const CatController& cat) {
    const Transform& t = cat.transform();
    return Json{{"localPosition", StateDump::Point(t.localPosition)},
                {"localScale", StateDump::Point(t.localScale)},
                {"body", cat.body && cat.body->sprite ? cat.body->sprite->path : ""}};
}
} // namespace

void CatControllerDump::Add(const CatController& cat) {
    StateDump::AddSection(Section, cat, Capture);
}

// Removal goes by the section name alone, so it needs no cat.
void CatControllerDump::Remove() {
    StateDump::RemoveSection(Section);
}
