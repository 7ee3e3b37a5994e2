#pragma once
// DynamicJsonUtils: dotted-path helpers over a JSON document model.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace Zentrok::Utils {

class DynamicJsonUtils {
public:
    // Walks `props` but the last from `rootData`, putting an empty object under every name that holds
    // nothing, and returns the node reached (with one name, `rootData` itself). Throws
    // platform::InvalidOperationError when the walk meets a value that is not an object.
    static nlohmann::ordered_json& SetPropertyChainDataWith(nlohmann::ordered_json& rootData,
                                                            const std::vector<std::string>& props);
    // `token` is an object holding a non-null value under `propId`.
    static bool HasPropertyWith(const nlohmann::ordered_json& token, const std::string& propId);

    // "object", "array", "string"... for messages.
    static std::string KindOf(const nlohmann::ordered_json& value);
};

} // namespace Zentrok::Utils
