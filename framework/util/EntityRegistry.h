#pragma once
// EntityRegistry: a strict dictionary from key to entity. Duplicate keys are refused and every
// missing key is an error, never a default value.

#include "framework/services/TypeNames.h"
#include "platform/core/Errors.h"

#include <map>

namespace Zentrok {

template <typename TKey, typename TEntity> class EntityRegistry {
public:
    const std::map<TKey, TEntity>& Entities() const { return entities_; }

    void AddEntity(const TKey& key, TEntity entity) {
        if (entities_.contains(key)) {
            throw platform::InvalidOperationError("已註冊的實體識別: " + KeyText(key));
        }
        entities_.emplace(key, std::move(entity));
    }

    void RemoveEntity(const TKey& key) {
        if (entities_.erase(key) == 0) {
            throw platform::NullReferenceError("未註冊的實體識別: " + KeyText(key));
        }
    }

    // A missing key names the key's type, not the key.
    TEntity& GetEntity(const TKey& key) {
        auto it = entities_.find(key);
        if (it == entities_.end()) {
            throw platform::NullReferenceError("未註冊的實體識別: " + TypeNameOf<TKey>());
        }
        return it->second;
    }

private:
    std::map<TKey, TEntity> entities_;
};

} // namespace Zentrok
