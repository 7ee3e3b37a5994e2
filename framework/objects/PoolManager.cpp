/*
 * Objects circulate between the idle list and use: Take removes one from the list, and the
 * callback installed by Adopt brings it back through Recycle when its animation ends. Objects
 * already listed at creation are adopted in Awake, new ones in Take. Trimming looks only at idle
 * objects, so maxAmount does not limit how many are in use.
 */
#include "framework/objects/PoolManager.h"

#include "platform/core/Errors.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

using namespace platform;

namespace Zentrok {

void PoolManager::Awake() {
    // Must come before the loop, which dereferences every entry.
    DropDead();
    for (const auto& obj : pool) {
        Adopt(*obj);
    }
    nextTrim_ = Time::time + FirstTrimSeconds;
    OnAwake();
}

void PoolManager::Update() {
    if (!Time::Elapsed(Time::time, nextTrim_, 0)) {
        return;
    }
    Trim();
    // A manager that was inactive for a while trims once, then keeps its rhythm.
    while (Time::Elapsed(Time::time, nextTrim_, 0)) {
        // If the first trim was due at 10 s and the manager next updates at 27 s, this advances
        // the time to 30 s.
        nextTrim_ += TrimEverySeconds;
    }
}

void PoolManager::Recycle(PoolObject& obj) {
    obj.gameObject().SetActive(false);
    // A second entry for the same object would let Take hand it out twice.
    const bool idle = std::any_of(pool.begin(), pool.end(), [&](const Ref<PoolObject>& r) { return r == &obj; });
    if (!idle) {
        pool.emplace_back(&obj);
    }
}

PoolObject& PoolManager::Take() {
    DropDead();
    if (pool.empty()) {
        if (!poolObjectPrefab) {
            throw InvalidOperationError("PoolManager '" + gameObject().name + "' has no template to make objects from");
        }
        GameObject* made = Instantiate(poolObjectPrefab, &transform());
        PoolObject* obj = made != nullptr ? made->GetComponent<PoolObject>() : nullptr;
        if (obj == nullptr) {
            if (made != nullptr) {
                // The template's instance has no PoolObject to track it by, so it is removed
                // before throwing instead of being left in the scene.
                Object::DestroyImmediate(made);
            }
            throw InvalidOperationError("PoolManager '" + gameObject().name + "': the template '" +
                                        poolObjectPrefab->name + "' makes no PoolObject");
        }
        Adopt(*obj);
        // The new object passes through the idle list so that the code below serves both cases.
        pool.emplace_back(obj);
    }
    PoolObject& obj = *pool.front();
    pool.erase(pool.begin());
    obj.gameObject().SetActive(true);
    return obj;
}

void PoolManager::Trim() {
    DropDead();
    if (static_cast<int>(pool.size()) <= maxAmount) {
        return;
    }
    // Clamping keeps a negative maxAmount from giving an iterator before the beginning. With 35
    // idle objects and a limit of 30, the last five in the list go.
    const auto keep = pool.begin() + std::max(maxAmount, 0);
    for (auto it = keep; it != pool.end(); ++it) {
        Object::Destroy(&(*it)->gameObject());
    }
    pool.erase(keep, pool.end());
}

void PoolManager::Adopt(PoolObject& obj) {
    // The callback holds a Ref, not a bare this, so an object that outlives its manager finds it
    // empty and does nothing.
    obj.SetUp([manager = Ref<PoolManager>(this)](PoolObject& o) {
        if (manager) {
            manager->Recycle(o);
        }
    });
}

void PoolManager::DropDead() {
    std::erase_if(pool, [](const Ref<PoolObject>& r) { return !r; });
}

} // namespace Zentrok
