#pragma once
// AsyncOperation: progress of a scene or asset load that finishes on a later frame.

#include "platform/core/Event.h"
#include "platform/routine/Routine.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace platform {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    float progress = 0;
    bool isDone = false;
    // Raised once when the operation finishes.
    Event<AsyncOperation&> completed;

    void Finish() {
        progress = 1;
        isDone = true;
        completed.Raise(*this);
    }
};

// `co_await op;` inside a routine waits for any operation.
template <typename T, typename = std::enable_if_t<std::is_base_of_v<AsyncOperation, T>>>
Operation operator co_await(std::shared_ptr<T> op) {
    return Operation(std::static_pointer_cast<AsyncOperation>(std::move(op)));
}

} // namespace platform
