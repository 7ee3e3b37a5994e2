#pragma once
// AudioPackage: a stored list of clips reached by number, or by an enumeration key's number.

#include "framework/audio/AudioPackageBase.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/media/AudioClip.h"
#include "platform/scene/Resources.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Zentrok {

class AudioPackage final : public platform::Asset {
public:
    explicit AudioPackage(std::string n = "AudioPackage") : Asset(std::move(n)) {}
    const char* TypeName() const override { return "AudioPackage"; }

    // Editor-set clips; an entry may be empty.
    std::vector<std::shared_ptr<platform::AudioClip>> clips;

    // clips[id]; ArgumentError for a number outside the list.
    std::shared_ptr<platform::AudioClip> GetAudioClip(int id) const {
        if (id < 0 || static_cast<std::size_t>(id) >= clips.size()) {
            throw platform::ArgumentError(
                platform::Format("AudioPackage '{0}': no clip {1} (it has {2})", name, id, clips.size()));
        }
        return clips[static_cast<std::size_t>(id)];
    }

    // The clip at the key's number; "找不到對應的 Key : {0}" with the key's name when the list is shorter.
    template <typename TKey>
    requires std::is_enum_v<TKey> std::shared_ptr<platform::AudioClip> GetAudioClip(TKey key)
    const {
        const auto id = static_cast<long long>(key);
        if (id < 0 || static_cast<std::size_t>(id) >= clips.size()) {
            throw platform::Error(platform::Format("找不到對應的 Key : {0}", detail::KeyName(key)));
        }
        return clips[static_cast<std::size_t>(id)];
    }
};

} // namespace Zentrok
