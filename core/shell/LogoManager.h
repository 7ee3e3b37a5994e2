#pragma once
// LogoManager: the makers' logo ("Logo"). Once the curtain is clear: a pause, the logo drops in from
// five times its size while it fades in, its sound plays as it lands, it shakes while the version types
// itself out, a pause; 1.5 s later the title screen. The switch starts 5.35 s after the curtain clears.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <memory>
#include <string>

namespace platform {
class AudioClip;
class CanvasGroup;
class RectTransform;
class Text;
} // namespace platform

class LogoManager final : public platform::Component {
public:
    static constexpr const char* ClassName = "LogoManager";
    static constexpr double LeadPause = 1.0;
    static constexpr double DropSeconds = 0.35;
    static constexpr float DropScale = 5.0f;
    static constexpr double ShakeSeconds = 1.5;
    static constexpr float ShakeStrength = 10.0f;
    static constexpr int ShakeVibrato = 15;
    static constexpr float ShakeRandomness = 90.0f;
    static constexpr double TailPause = 1.0;
    static constexpr double SwitchDelay = 1.5;
    static constexpr int SoundTrack = 0;

    platform::Ref<platform::CanvasGroup> logoGroup;
    platform::Ref<platform::Text> version;
    std::shared_ptr<platform::AudioClip> sfx;

    void Start() override;

    const std::string& CurrentVersion() const { return currentVersion; }

private:
    void PlayLogo();
    void PlaySound() const;

    platform::Ref<platform::RectTransform> logoGroupRect;
    std::string currentVersion;
};
