#include "framework/exceltojson/DynamicJsonUtils.h"

#include "platform/core/Errors.h"

namespace Zentrok::Utils {

nlohmann::ordered_json& DynamicJsonUtils::SetPropertyChainDataWith(nlohmann::ordered_json& rootData,
                                                                   const std::vector<std::string>& props) {
    nlohmann::ordered_json* node = &rootData;
    std::string walked;
    for (std::size_t i = 0; i + 1 < props.size(); ++i) {
        const std::string& name = props[i];
        if (!node->is_object()) {
            throw platform::InvalidOperationError("\"" + walked + "\" holds " + KindOf(*node) +
                                                  ", not an object, so it cannot hold \"" + name + "\"");
        }
        nlohmann::ordered_json& next = (*node)[name];
        if (next.is_null()) {
            next = nlohmann::ordered_json::object();
        }
        node = &next;
        walked += (walked.empty() ? "" : ".") + name;
    }
    return *node;
}

bool DynamicJsonUtils::HasPropertyWith(const nlohmann::ordered_json& token, const std::string& propId) {
    if (!token.is_object()) {
        return false;
    }
    auto found = token.find(propId);
    return found != token.end() && !found->is_null();
}

std::string DynamicJsonUtils::KindOf(const nlohmann::ordered_json& value) {
    if (value.is_object()) {
        return "an object";
    }
    if (value.is_array()) {
        return "an array";
    }
    if (value.is_string()) {
        return "the text \"" + value.get<std::string>() + "\"";
    }
    return "a " + std::string(value.type_name());
}

} // namespace Zentrok::Utils
