#pragma once
// AudioPackageBase: a stored list of key and clip pairs, filled in the editor (content). A lookup takes
// the first pair with the key; a key with no pair is a misuse and throws.

#include "framework/services/TypeNames.h"
#include "framework/util/EntityPairBase.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/media/AudioClip.h"
#include "platform/scene/Resources.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Zentrok {

namespace detail {
template <typename K> std::string KeyName(const K& key) {
    if constexpr (requires { ToString(key); }) {
        return ToString(key);
    } else {
        return KeyText(key);
    }
}
} // namespace detail

template <typename TKey, typename TPair> class AudioPackageBase : public platform::Asset {
public:
    static_assert(std::is_base_of_v<EntityPairBase<TKey, std::shared_ptr<platform::AudioClip>>, TPair>,
                  "an audio package holds key and clip pairs");

    explicit AudioPackageBase(std::string n) : Asset(std::move(n)) {}

    // Editor-set pairs.
    std::vector<TPair> bundle;

    // The clip of the first pair with `key` (possibly null); "找不到對應的 Key : {0}" when none has it.
    std::shared_ptr<platform::AudioClip> GetAudioClipWith(const TKey& key) const {
        for (const auto& pair : bundle) {
            if (pair.Key() == key) {
                return pair.Entity();
            }
        }
        throw platform::Error(platform::Format("找不到對應的 Key : {0}", detail::KeyName(key)));
    }

protected:
    // Editing action: one pair per key, in the given order; clips already set for a key are kept.
    void InitBundle(const std::vector<TKey>& keys) {
        std::vector<TPair> rebuilt;
        for (const auto& key : keys) {
            TPair pair;
            pair.SetKey(key);
            for (const auto& old : bundle) {
                if (old.Key() == key) {
                    pair.SetEntity(old.Entity());
                    break;
                }
            }
            rebuilt.push_back(std::move(pair));
        }
        bundle = std::move(rebuilt);
    }
};

} // namespace Zentrok
