#pragma once
// PoolUnit: one entry of the data repository: the stored object and its lifetime tag.

#include "framework/services/CacheTag.h"
#include "platform/store/JsonFields.h"

#include <utility>

namespace Zentrok {

template <typename T> class PoolUnit {
public:
    PoolUnit(T stored, Zentrok::CacheTag tag) : storage(std::move(stored)), cacheTag(tag) {}

    const T& Storage() const { return storage; }
    Zentrok::CacheTag CacheTag() const { return cacheTag; }

    JSON_FIELDS(storage, cacheTag)

private:
    T storage;
    Zentrok::CacheTag cacheTag;
};

} // namespace Zentrok
