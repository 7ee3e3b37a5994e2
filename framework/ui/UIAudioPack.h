#pragma once
// UIAudioPack: the interface sounds, one clip per UISoundEffect key (set on the facade's template).

#include "framework/audio/AudioPackageBase.h"
#include "framework/ui/UISoundEffect.h"

namespace Zentrok {

// One key and its clip (UIAudioPack::AudioPack).
class UIAudioPackPair : public EntityPairBase<UISoundEffect, std::shared_ptr<platform::AudioClip>> {
public:
    using EntityPairBase::EntityPairBase;
};

class UIAudioPack final : public AudioPackageBase<UISoundEffect, UIAudioPackPair> {
public:
    using AudioPack = UIAudioPackPair;

    explicit UIAudioPack(std::string n = "UIAudioPack") : AudioPackageBase(std::move(n)) {}
    const char* TypeName() const override { return "UIAudioPack"; }

    // The editor's way in: the game itself never rebuilds the pairs.
    struct Editor {
        static void SetUp(UIAudioPack& pack) { pack.SetUp(); }
    };

private:
    // Editing action: one pair per key in the keys' order, keeping the clips already set.
    void SetUp();
};

} // namespace Zentrok
