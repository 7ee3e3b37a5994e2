#pragma once
// ArrayExt: membership tests over lists whose elements may be empty (null pointers, empty optionals).

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace Zentrok {

class ArrayExt {
public:
    // True when an element that is not empty equals `needle` by its own equality.
    template <typename T, typename U> static bool Contains(const std::vector<T>& haystack, const U& needle) {
        for (const T& element : haystack) {
            if (Present(element) && element == needle) {
                return true;
            }
        }
        return false;
    }

private:
    template <typename T> static bool Present(const T& element) {
        if constexpr (std::is_pointer_v<T> || IsSmart<T>::value) {
            return element != nullptr;
        } else if constexpr (IsOptional<T>::value) {
            return element.has_value();
        } else {
            return true;
        }
    }
    template <typename T> struct IsSmart : std::false_type {};
    template <typename T> struct IsSmart<std::shared_ptr<T>> : std::true_type {};
    template <typename T, typename D> struct IsSmart<std::unique_ptr<T, D>> : std::true_type {};
    template <typename T> struct IsOptional : std::false_type {};
    template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};
};

} // namespace Zentrok
