#include "platform/anim/AnimatorController.h"

#include "platform/core/Errors.h"

#include <cmath>
#include <set>

namespace platform {

namespace {

// Shortest state length: event walks over loops cost a step per loop.
constexpr double MinLength = 1e-3;

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}

template <typename T> int IndexByName(const std::vector<T>& items, const std::string& name) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool UsesNumbers(AnimatorConditionMode mode) {
    return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
}
bool UsesEquality(AnimatorConditionMode mode) {
    return mode == AnimatorConditionMode::Equals || mode == AnimatorConditionMode::NotEqual;
}

void CheckCondition(const AnimatorController& c, const AnimatorCondition& cond, const std::string& where) {
    int index = c.ParameterIndex(cond.parameter);
    if (index < 0) {
        throw DataError(where + ": parameter " + Quote(cond.parameter) + " does not exist");
    }
    auto type = c.parameters[static_cast<std::size_t>(index)].type;
    bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    bool ok = flag ? !UsesNumbers(cond.mode) && !UsesEquality(cond.mode)
                   : UsesNumbers(cond.mode) || (UsesEquality(cond.mode) && type == AnimatorParameterType::Int);
    if (!ok) {
        throw DataError(where + ": condition on " + Quote(cond.parameter) + " does not suit a " +
                        AnimatorParameterTypeName(type) + " parameter");
    }
}

void CheckState(const AnimatorLayer& layer, const AnimatorState& s, const std::string& where) {
    if (!std::isfinite(s.length) || s.length < MinLength) {
        throw DataError(where + ": length must be at least " + std::to_string(MinLength) + " seconds");
    }
    if (!std::isfinite(s.speed) || s.speed <= 0) {
        throw DataError(where + ": speed must be above 0");
    }
    if (s.next && layer.StateIndex(*s.next) < 0) {
        throw DataError(where + ": next state " + Quote(*s.next) + " does not exist");
    }
    for (const auto& e : s.events) {
        if (e.functionName.empty()) {
            throw DataError(where + ": an event has no function name");
        }
        double at = s.EventSeconds(e);
        if (!std::isfinite(at) || at < 0 || at > s.length + 1e-9) {
            throw DataError(where + ": event " + Quote(e.functionName) + " lies outside the state");
        }
    }
}

void CheckLayer(const AnimatorController& c, const AnimatorLayer& layer, const std::string& where) {
    if (layer.states.empty()) {
        throw DataError(where + " has no states");
    }
    std::set<std::string> names;
    for (const auto& s : layer.states) {
        if (s.name.empty() || !names.insert(s.name).second) {
            throw DataError(where + ": state names must be present and unique (" + Quote(s.name) + ")");
        }
    }
    for (const auto& s : layer.states) {
        CheckState(layer, s, where + ": state " + Quote(s.name));
    }
    if (!layer.defaultState.empty() && layer.StateIndex(layer.defaultState) < 0) {
        throw DataError(where + ": default state " + Quote(layer.defaultState) + " does not exist");
    }
    for (std::size_t i = 0; i < layer.transitions.size(); ++i) {
        const auto& t = layer.transitions[i];
        std::string at = where + ": transition " + std::to_string(i);
        if (t.from && layer.StateIndex(*t.from) < 0) {
            throw DataError(at + ": state " + Quote(*t.from) + " does not exist");
        }
        if (layer.StateIndex(t.to) < 0) {
            throw DataError(at + ": state " + Quote(t.to) + " does not exist");
        }
        if (t.exitTime && (!std::isfinite(*t.exitTime) || *t.exitTime < 0)) {
            throw DataError(at + ": exit time must be 0 or more");
        }
        if (!t.from && t.exitTime) {
            throw DataError(at + ": a transition from any state cannot have an exit time");
        }
        if (!t.exitTime && t.conditions.empty()) {
            throw DataError(at + ": needs conditions or an exit time");
        }
        for (const auto& cond : t.conditions) {
            CheckCondition(c, cond, at);
        }
    }
}

// JSON reading with the element named in every error.
class Reader {
public:
    explicit Reader(std::string source) : source_(std::move(source)) {}

    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw DataError("animator controller '" + source_ + "': " + where + ": " + what);
    }
    const nlohmann::json& Array(const nlohmann::json& obj, const char* key, const std::string& where) const {
        static const nlohmann::json empty = nlohmann::json::array();
        if (!obj.contains(key)) {
            return empty;
        }
        if (!obj[key].is_array()) {
            Fail(where, std::string("\"") + key + "\" must be an array");
        }
        return obj[key];
    }
    std::optional<std::string> Text(const nlohmann::json& obj, const char* key, const std::string& where,
                                    bool required) const {
        if (!obj.contains(key)) {
            if (required) {
                Fail(where, std::string("\"") + key + "\" is missing");
            }
            return std::nullopt;
        }
        if (!obj[key].is_string()) {
            Fail(where, std::string("\"") + key + "\" must be text");
        }
        return obj[key].get<std::string>();
    }
    std::optional<double> Number(const nlohmann::json& obj, const char* key, const std::string& where) const {
        if (!obj.contains(key)) {
            return std::nullopt;
        }
        if (!obj[key].is_number()) {
            Fail(where, std::string("\"") + key + "\" must be a number");
        }
        return obj[key].get<double>();
    }
    bool Flag(const nlohmann::json& obj, const char* key, const std::string& where, bool fallback) const {
        if (!obj.contains(key)) {
            return fallback;
        }
        if (!obj[key].is_boolean()) {
            Fail(where, std::string("\"") + key + "\" must be true or false");
        }
        return obj[key].get<bool>();
    }
    void Object(const nlohmann::json& v, const std::string& where) const {
        if (!v.is_object()) {
            Fail(where, "must be an object");
        }
    }

private:
    std::string source_;
};

AnimatorParameterType ParseParameterType(const Reader& r, const std::string& text, const std::string& where) {
    static const std::pair<const char*, AnimatorParameterType> names[] = {{"float", AnimatorParameterType::Float},
                                                                          {"int", AnimatorParameterType::Int},
                                                                          {"bool", AnimatorParameterType::Bool},
                                                                          {"trigger", AnimatorParameterType::Trigger}};
    for (const auto& [name, type] : names) {
        if (text == name) {
            return type;
        }
    }
    r.Fail(where, "unknown parameter type \"" + text + "\" (float, int, bool or trigger)");
}

AnimatorConditionMode ParseMode(const Reader& r, const std::string& text, const std::string& where) {
    static const std::pair<const char*, AnimatorConditionMode> names[] = {
        {"if", AnimatorConditionMode::If},
        {"trigger", AnimatorConditionMode::If},
        {"ifnot", AnimatorConditionMode::IfNot},
        {"greater", AnimatorConditionMode::Greater},
        {"less", AnimatorConditionMode::Less},
        {"equals", AnimatorConditionMode::Equals},
        {"notequal", AnimatorConditionMode::NotEqual}};
    for (const auto& [name, mode] : names) {
        if (text == name) {
            return mode;
        }
    }
    r.Fail(where, "unknown condition mode \"" + text + "\"");
}

void ReadParameter(const Reader& r, const nlohmann::json& p, const std::string& where, AnimatorController& c) {
    r.Object(p, where);
    auto& param =
        c.AddParameter(*r.Text(p, "name", where, true), ParseParameterType(r, *r.Text(p, "type", where, true), where));
    switch (param.type) {
    case AnimatorParameterType::Float:
        param.defaultFloat = static_cast<float>(r.Number(p, "default", where).value_or(0));
        break;
    case AnimatorParameterType::Int: {
        double v = r.Number(p, "default", where).value_or(0);
        if (v != std::floor(v) || std::abs(v) > 2e9) {
            r.Fail(where, "\"default\" must be a whole number");
        }
        param.defaultInt = static_cast<int>(v);
        break;
    }
    case AnimatorParameterType::Bool:
        param.defaultBool = r.Flag(p, "default", where, false);
        break;
    case AnimatorParameterType::Trigger:
        break;
    }
}

void ReadEvent(const Reader& r, const nlohmann::json& e, const std::string& where, AnimatorState& s) {
    r.Object(e, where);
    auto seconds = r.Number(e, "time", where);
    auto fraction = r.Number(e, "normalizedTime", where);
    if (seconds.has_value() == fraction.has_value()) {
        r.Fail(where, "give either \"time\" or \"normalizedTime\"");
    }
    std::string function = *r.Text(e, "function", where, true);
    auto& ev = seconds ? s.AddEvent(*seconds, function) : s.AddEventNormalized(*fraction, function);
    ev.stringParameter = r.Text(e, "string", where, false).value_or("");
    ev.intParameter = static_cast<int>(r.Number(e, "int", where).value_or(0));
    ev.floatParameter = static_cast<float>(r.Number(e, "float", where).value_or(0));
}

void ReadState(const Reader& r, const nlohmann::json& js, const std::string& where, AnimatorLayer& layer) {
    r.Object(js, where);
    auto length = r.Number(js, "length", where);
    if (!length) {
        r.Fail(where, "\"length\" is missing");
    }
    auto& s = layer.AddState(*r.Text(js, "name", where, true), *length, r.Flag(js, "loop", where, false));
    s.speed = static_cast<float>(r.Number(js, "speed", where).value_or(1));
    s.next = r.Text(js, "next", where, false);
    const auto& events = r.Array(js, "events", where);
    for (std::size_t i = 0; i < events.size(); ++i) {
        ReadEvent(r, events[i], where + ".events[" + std::to_string(i) + "]", s);
    }
}

void ReadTransition(const Reader& r, const nlohmann::json& jt, const std::string& where, AnimatorLayer& layer) {
    r.Object(jt, where);
    auto from = r.Text(jt, "from", where, false);
    std::string to = *r.Text(jt, "to", where, true);
    auto& t = from ? layer.AddTransition(*from, to) : layer.AddAnyStateTransition(to);
    t.exitTime = r.Number(jt, "exitTime", where);
    t.canTransitionToSelf = r.Flag(jt, "canTransitionToSelf", where, true);
    const auto& conditions = r.Array(jt, "conditions", where);
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        std::string at = where + ".conditions[" + std::to_string(i) + "]";
        r.Object(conditions[i], at);
        t.When(*r.Text(conditions[i], "parameter", at, true),
               ParseMode(r, *r.Text(conditions[i], "mode", at, true), at),
               static_cast<float>(r.Number(conditions[i], "threshold", at).value_or(0)));
    }
}

} // namespace

const char* AnimatorParameterTypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

AnimatorState& AnimatorState::SetNext(std::string state) {
    next = std::move(state);
    return *this;
}

AnimatorState& AnimatorState::SetSpeed(float value) {
    speed = value;
    return *this;
}

AnimationEvent& AnimatorState::AddEvent(double seconds, std::string functionName) {
    events.push_back({seconds, false, std::move(functionName), {}, 0, 0});
    return events.back();
}

AnimationEvent& AnimatorState::AddEventNormalized(double fraction, std::string functionName) {
    events.push_back({fraction, true, std::move(functionName), {}, 0, 0});
    return events.back();
}

AnimatorTransition& AnimatorTransition::When(std::string parameter, AnimatorConditionMode mode, float threshold) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::WithExitTime(double normalizedTime) {
    exitTime = normalizedTime;
    return *this;
}

AnimatorState& AnimatorLayer::AddState(std::string stateName, double length, bool loop) {
    AnimatorState s;
    s.name = std::move(stateName);
    s.length = length;
    s.loop = loop;
    states.push_back(std::move(s));
    return states.back();
}

AnimatorTransition& AnimatorLayer::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions.push_back(std::move(t));
    return transitions.back();
}

AnimatorTransition& AnimatorLayer::AddAnyStateTransition(std::string to) {
    AnimatorTransition t;
    t.to = std::move(to);
    transitions.push_back(std::move(t));
    return transitions.back();
}

int AnimatorLayer::StateIndex(const std::string& stateName) const {
    return IndexByName(states, stateName);
}

int AnimatorLayer::DefaultStateIndex() const {
    if (states.empty()) {
        return -1;
    }
    return defaultState.empty() ? 0 : StateIndex(defaultState);
}

AnimatorLayer& AnimatorController::AddLayer(std::string layerName) {
    AnimatorLayer layer;
    layer.name = std::move(layerName);
    layers.push_back(std::move(layer));
    return layers.back();
}

AnimatorParameter& AnimatorController::AddParameter(std::string parameterName, AnimatorParameterType type) {
    AnimatorParameter p;
    p.name = std::move(parameterName);
    p.type = type;
    parameters.push_back(std::move(p));
    return parameters.back();
}

int AnimatorController::ParameterIndex(const std::string& parameterName) const {
    return IndexByName(parameters, parameterName);
}

void AnimatorController::Validate() const {
    std::string where = "animator controller " + Quote(name);
    std::set<std::string> names;
    for (const auto& p : parameters) {
        if (p.name.empty() || !names.insert(p.name).second) {
            throw DataError(where + ": parameter names must be present and unique (" + Quote(p.name) + ")");
        }
    }
    for (const auto& layer : layers) {
        CheckLayer(*this, layer, where + ": layer " + Quote(layer.name));
    }
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& doc, const std::string& source) {
    Reader r(source);
    r.Object(doc, "the document");
    auto c = std::make_shared<AnimatorController>(r.Text(doc, "name", "the document", false).value_or(source));
    const auto& parameters = r.Array(doc, "parameters", "the document");
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        ReadParameter(r, parameters[i], "parameters[" + std::to_string(i) + "]", *c);
    }
    const auto& layers = r.Array(doc, "layers", "the document");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        std::string where = "layers[" + std::to_string(i) + "]";
        r.Object(layers[i], where);
        auto& layer = c->AddLayer(r.Text(layers[i], "name", where, false).value_or("Layer " + std::to_string(i)));
        layer.defaultState = r.Text(layers[i], "defaultState", where, false).value_or("");
        const auto& states = r.Array(layers[i], "states", where);
        for (std::size_t s = 0; s < states.size(); ++s) {
            ReadState(r, states[s], where + ".states[" + std::to_string(s) + "]", layer);
        }
        const auto& transitions = r.Array(layers[i], "transitions", where);
        for (std::size_t t = 0; t < transitions.size(); ++t) {
            ReadTransition(r, transitions[t], where + ".transitions[" + std::to_string(t) + "]", layer);
        }
    }
    try {
        c->Validate();
    } catch (const DataError& e) {
        throw DataError(std::string(e.what()) + " (in '" + source + "')");
    }
    return c;
}

std::shared_ptr<AnimatorController> AnimatorController::FromText(const std::string& text, const std::string& source) {
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw DataError("animator controller '" + source + "' is not valid JSON: " + e.what());
    }
    return FromJson(doc, source);
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& resourcePath) {
    auto text = Resources::Load<TextAsset>(resourcePath);
    if (!text) {
        throw DataError("animator controller '" + resourcePath + "' was not found in the assets");
    }
    auto c = FromText(text->text, resourcePath);
    c->path = resourcePath;
    return c;
}

} // namespace platform
