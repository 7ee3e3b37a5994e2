#pragma once
// EntityPairBase: a key and entity pair filled in the editor (sound-pack entries, the converter's sample groups).

#include <utility>

namespace Zentrok {

template <typename TKey, typename TEntity> class EntityPairBase {
public:
    EntityPairBase() = default;
    EntityPairBase(TKey pairKey, TEntity pairEntity) : key(std::move(pairKey)), entity(std::move(pairEntity)) {}
    virtual ~EntityPairBase() = default;
    EntityPairBase(const EntityPairBase&) = default;
    EntityPairBase(EntityPairBase&&) noexcept = default;
    EntityPairBase& operator=(const EntityPairBase&) = default;
    EntityPairBase& operator=(EntityPairBase&&) noexcept = default;

    const TKey& Key() const { return key; }
    const TEntity& Entity() const { return entity; }

    // Editing operations: pairs are set up by the editor (scene builders), never changed while the game runs.
    void SetKey(TKey value) { key = std::move(value); }
    void SetEntity(TEntity value) { entity = std::move(value); }

protected:
    // Named as the files store them.
    TKey key{};
    TEntity entity{};
};

} // namespace Zentrok
