/*
 * Keeps two reader callbacks in function-local statics, so the player's name and sex are fetched
 * anew at each request and never stored here.
 */
#include "framework/storymachine/StoryPlayerProfile.h"

#include "platform/core/Statics.h"

namespace Zentrok::StoryMachine {

namespace {
// Built on first use, so it does not depend on the order of static initialisation.
StoryPlayerProfile::NameReader& Name() {
    static StoryPlayerProfile::NameReader reader;
    return reader;
}
StoryPlayerProfile::SexReader& SexValue() {
    static StoryPlayerProfile::SexReader reader;
    return reader;
}
platform::StaticReset reset("StoryPlayerProfile", [] {
    Name() = nullptr;
    SexValue() = nullptr;
});
} // namespace

void StoryPlayerProfile::Install(NameReader name, SexReader sex) {
    Name() = std::move(name);
    SexValue() = std::move(sex);
}

std::string StoryPlayerProfile::PlayerName() {
    return Name() ? Name()() : std::string();
}

int StoryPlayerProfile::Sex() {
    return SexValue() ? SexValue()() : 0;
}

} // namespace Zentrok::StoryMachine
