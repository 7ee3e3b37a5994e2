#pragma once
// Readable type names for messages: services and keys name their types as the game's texts expect
// ("String" for a text key), never a mangled name.

#include <string>
#include <type_traits>

namespace Zentrok {

template <typename T, typename = void> struct HasTypeName : std::false_type {};
template <typename T> struct HasTypeName<T, std::void_t<decltype(T::ClassName)>> : std::true_type {};

template <typename T> std::string TypeNameOf() {
    using U = std::remove_cv_t<std::remove_reference_t<T>>;
    if constexpr (HasTypeName<U>::value) {
        return U::ClassName;
    } else if constexpr (std::is_same_v<U, std::string>) {
        return "String";
    } else if constexpr (std::is_same_v<U, bool>) {
        return "Boolean";
    } else if constexpr (std::is_same_v<U, int>) {
        return "Int32";
    } else if constexpr (std::is_same_v<U, long long> || std::is_same_v<U, long>) {
        return "Int64";
    } else if constexpr (std::is_same_v<U, float>) {
        return "Single";
    } else if constexpr (std::is_same_v<U, double>) {
        return "Double";
    } else {
        return "Object";
    }
}

// A key as text in messages.
template <typename T> std::string KeyText(const T& key) {
    if constexpr (std::is_convertible_v<T, std::string>) {
        return std::string(key);
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<long long>(key));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(key);
    } else {
        return key.ToString();
    }
}

} // namespace Zentrok
