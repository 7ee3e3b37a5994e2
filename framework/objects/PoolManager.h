#pragma once
// PoolManager: a recycling pool. `pool` holds only idle objects; an object is taken from the front
// (idle objects are reused in the order they came back) and comes back through Recycle. Idle objects
// beyond `maxAmount` are destroyed 10 s after the manager's creation and then every 5 s.

#include "framework/objects/PoolObject.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Resources.h"

#include <memory>
#include <vector>

namespace Zentrok {

class PoolManager : public platform::Component {
public:
    static constexpr double FirstTrimSeconds = 10;
    static constexpr double TrimEverySeconds = 5;

    std::vector<platform::Ref<PoolObject>> pool;
    // What Take creates when no idle object is left; it must carry a PoolObject.
    std::shared_ptr<platform::Prefab> poolObjectPrefab;
    int maxAmount = 30;

    void Awake() final;
    void Update() override;

    // Runs last in Awake, for derived managers.
    virtual void OnAwake() {}
    // Deactivates the object and appends it to the idle list (once, however often it comes back).
    virtual void Recycle(PoolObject& obj);

    // Activates and hands out the first idle object, making one from the template when none is idle.
    // Throws InvalidOperationError when the template is missing or makes no PoolObject.
    PoolObject& Take();
    // Destroys the idle objects past `maxAmount`.
    void Trim();

private:
    void Adopt(PoolObject& obj);
    void DropDead();

    double nextTrim_ = 0;
};

} // namespace Zentrok
