#pragma once
// CacheTag: how long an entry of the data repository lives. A scene switch drops every entry but the
// NeverCleaned ones; DontCache goes then too.

#include <cstdint>

namespace Zentrok {

enum class CacheTag : std::int32_t {
    DontCache = 0,
    CacheUntilCleanUp = 1,
    NeverCleaned = 2,
};

} // namespace Zentrok
