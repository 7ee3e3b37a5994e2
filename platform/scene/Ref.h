#pragma once
// Ref<T>: a weak handle to an object or component that turns null when its target is destroyed.
// Dereferencing a dead Ref throws MissingReferenceError naming the target.

#include "platform/core/Errors.h"
#include "platform/scene/Object.h"

#include <cstddef>
#include <memory>
#include <type_traits>

namespace platform {

template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target != nullptr) {
            ptr_ = target;
            token_ = static_cast<const Object*>(target)->Token();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // Null when absent or destroyed.
    T* Get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    // True for a Ref that once pointed at something now destroyed.
    bool IsDestroyed() const { return token_ && !token_->alive; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }

private:
    T& Checked() const {
        if (!token_) {
            throw NullReferenceError("Object reference not set to an instance of an object");
        }
        if (!token_->alive) {
            throw MissingReferenceError("The object '" + token_->name +
                                        "' has been destroyed but you are still trying to access it.");
        }
        return *ptr_;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

} // namespace platform
