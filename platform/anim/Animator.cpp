#include "platform/anim/Animator.h"

#include "platform/anim/AnimationEvents.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Frame.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace platform {

namespace {
// Time comparisons use the wait rule's tolerance, so sums of frame steps land on event times.
constexpr double Eps = Time::WaitEpsilon;
// Bounds the states one pass may run through (a chain of very short states).
constexpr int MaxHops = 64;

ComponentRegistry<Animator>& Animators() {
    static ComponentRegistry<Animator> pass;
    return pass;
}

StaticReset reset("Animator", [] { Animator::Reset(); });

std::string Quote(const std::string& s) {
    return "'" + s + "'";
}
} // namespace

struct Animator::Stop {
    enum Kind { None, End, Exit };
    double at = 0;
    Kind kind = None;
    const AnimatorTransition* transition = nullptr;
};

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    if (controller) {
        controller->Validate();
    }
    controller_ = std::move(controller);
    Rebind();
}

void Animator::Rebind() {
    long generation = 0;
    for (const auto& lp : layers_) {
        generation = std::max(generation, lp.generation);
    }
    layers_.clear();
    values_.clear();
    if (!controller_) {
        return;
    }
    for (const auto& layer : controller_->layers) {
        layers_.push_back({layer.DefaultStateIndex(), 0, true, ++generation});
    }
    for (const auto& p : controller_->parameters) {
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    }
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!controller_) {
        Log::Warning("Animator on " + Quote(gameObject().name) + " has no controller to play " + Quote(stateName));
        return;
    }
    int index = -1;
    if (layer == -1) {
        for (int l = 0; l < layerCount() && index < 0; ++l) {
            index = controller_->layers[static_cast<std::size_t>(l)].StateIndex(stateName);
            layer = l;
        }
    } else if (layer >= 0 && layer < layerCount()) {
        index = controller_->layers[static_cast<std::size_t>(layer)].StateIndex(stateName);
    }
    if (index < 0) {
        Log::Warning("Animator.Play: state " + Quote(stateName) + " could not be found on " + Quote(gameObject().name));
        return;
    }
    auto& lp = layers_[static_cast<std::size_t>(layer)];
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (lp.state != index) {
            Enter(layer, index, 0);
        }
        return;
    }
    const auto& s = controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(index)];
    double seconds = std::isnan(normalizedTime) ? 0.0 : std::max(0.0, static_cast<double>(normalizedTime) * s.length);
    if (!s.loop) {
        seconds = std::min(seconds, s.length);
    }
    Enter(layer, index, seconds);
}

void Animator::Enter(int layer, int state, double seconds) {
    auto& lp = layers_[static_cast<std::size_t>(layer)];
    lp.state = state;
    lp.time = seconds;
    lp.fresh = true;
    ++lp.generation;
}

void Animator::Advance(double deltaTime) {
    if (!controller_) {
        return;
    }
    double scaled = deltaTime * speed;
    if (!(scaled > 0)) {
        scaled = 0;
    }
    for (int layer = 0; layer < static_cast<int>(layers_.size()); ++layer) {
        // Only an event handler can destroy the animator or swap its controller, and FireEvents tells.
        if (layers_[static_cast<std::size_t>(layer)].state >= 0 && StepLayer(layer, scaled) == Outcome::Gone) {
            return;
        }
    }
}

Animator::Outcome Animator::StepLayer(int layer, double deltaTime) {
    // The controller stays put unless FireEvents says otherwise, so `data` holds between its calls.
    const AnimatorLayer& data = controller_->layers[static_cast<std::size_t>(layer)];
    if (!data.transitions.empty()) {
        TakeTransitionAtStart(layer);
    }
    double remaining = deltaTime;
    for (int hop = 0; hop < MaxHops; ++hop) {
        LayerPlay lp = layers_[static_cast<std::size_t>(layer)];
        const AnimatorState& s = data.states[static_cast<std::size_t>(lp.state)];
        const double start = lp.time;
        const double target = start + remaining * s.speed;
        Stop stop{target, Stop::None, nullptr};
        if (!s.loop && target >= s.length - Eps) {
            stop = {s.length, Stop::End, nullptr};
        }
        if (!data.transitions.empty()) {
            stop = FindExit(data, s, lp, start, stop);
        }
        if (!s.events.empty()) {
            if (Outcome fired = FireEvents(layer, s, start, stop.at, lp.fresh); fired != Outcome::Done) {
                return fired;
            }
        }
        auto& now = layers_[static_cast<std::size_t>(layer)];
        now.fresh = false;
        now.time = stop.at;
        const bool exits = stop.kind == Stop::Exit;
        if (!exits && !(stop.kind == Stop::End && s.next)) {
            return Outcome::Done;
        }
        // Only a step that goes on into another state needs what is left of it.
        remaining = std::max(0.0, remaining - (stop.at - start) / s.speed);
        if (exits) {
            ConsumeTriggers(*stop.transition);
            Enter(layer, data.StateIndex(stop.transition->to), 0);
        } else {
            Enter(layer, data.StateIndex(*s.next), 0);
        }
    }
    return Outcome::Done;
}

void Animator::TakeTransitionAtStart(int layer) {
    const AnimatorLayer& data = controller_->layers[static_cast<std::size_t>(layer)];
    const auto& lp = layers_[static_cast<std::size_t>(layer)];
    const AnimatorState& s = data.states[static_cast<std::size_t>(lp.state)];
    auto eligible = [&](const AnimatorTransition& t, bool anyState) {
        if (anyState != !t.from.has_value()) {
            return false;
        }
        if (anyState) {
            return t.canTransitionToSelf || t.to != s.name;
        }
        if (*t.from != s.name) {
            return false;
        }
        // A non-looping state past its exit time keeps the transition open; a looping one only
        // takes it as playback crosses the exit time (FindExit).
        return !t.exitTime || (!s.loop && lp.time >= std::min(*t.exitTime, 1.0) * s.length - Eps);
    };
    // Any-state transitions come first.
    for (bool anyState : {true, false}) {
        for (const auto& t : data.transitions) {
            if (eligible(t, anyState) && ConditionsHold(t)) {
                ConsumeTriggers(t);
                Enter(layer, data.StateIndex(t.to), 0);
                return;
            }
        }
    }
}

Animator::Stop Animator::FindExit(const AnimatorLayer& data, const AnimatorState& s, const LayerPlay& lp, double start,
                                  Stop best) const {
    auto inWindow = [&](double at) { return lp.fresh ? at >= start - Eps : at > start + Eps; };
    for (const auto& t : data.transitions) {
        if (!t.from || *t.from != s.name || !t.exitTime || !ConditionsHold(t)) {
            continue;
        }
        double at = -1;
        if (s.loop && *t.exitTime < 1) {
            // Checked once a loop, at the same fraction.
            double k = std::max(0.0, std::floor(start / s.length - *t.exitTime));
            for (int i = 0; i < 3 && !inWindow(at); ++i, ++k) {
                at = (k + *t.exitTime) * s.length;
            }
        } else {
            at = (s.loop ? *t.exitTime : std::min(*t.exitTime, 1.0)) * s.length;
        }
        if (!inWindow(at) || at > best.at + Eps) {
            continue;
        }
        // The first exit in list order wins a tie; an exit wins a tie with the state's end.
        if (best.kind != Stop::Exit || at < best.at - Eps) {
            best = {at, Stop::Exit, &t};
        }
    }
    return best;
}

Animator::Outcome Animator::FireEvents(int layer, const AnimatorState& s, double start, double stop, bool fresh) {
    const auto& lp = layers_[static_cast<std::size_t>(layer)];
    // A handler may step this animator again: that inner step gets a list of its own.
    std::vector<DueEvent> due = std::move(due_);
    due.clear();
    // At a loop wrap the end of one loop comes before the next one's start.
    long firstLoop = s.loop ? std::max(0L, static_cast<long>(std::floor((start - Eps) / s.length)) - 1) : 0;
    long lastLoop = s.loop ? static_cast<long>(std::floor((stop + Eps) / s.length)) : 0;
    for (long loop = firstLoop; loop <= lastLoop; ++loop) {
        for (std::size_t i = 0; i < s.events.size(); ++i) {
            double at = static_cast<double>(loop) * s.length + s.EventSeconds(s.events[i]);
            if ((fresh ? at >= start - Eps : at > start + Eps) && at <= stop + Eps) {
                due.emplace_back(at, loop, i);
            }
        }
    }
    if (due.empty()) {
        due_ = std::move(due);
        return Outcome::Done;
    }
    std::sort(due.begin(), due.end());
    // Held across the handlers: one may destroy this animator or swap its controller.
    const auto keep = controller_;
    const auto token = Token();
    const long generation = lp.generation;
    for (const auto& [at, loop, index] : due) {
        const AnimationEvent event = s.events[index];
        if (!AnimationEvents::Send(gameObject(), event)) {
            Log::Error("AnimationEvent " + Quote(event.functionName) + " on state " + Quote(s.name) + " of " +
                       Quote(gameObject().name) + " has no receiver");
        }
        // Checked before any member call: the handler may have destroyed this animator.
        if (!token->alive || controller_.get() != keep.get()) {
            return Outcome::Gone;
        }
        if (layers_[static_cast<std::size_t>(layer)].generation != generation) {
            due_ = std::move(due);
            return Outcome::Replayed;
        }
    }
    due_ = std::move(due);
    return Outcome::Done;
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        int index = controller_->ParameterIndex(c.parameter);
        if (index < 0) {
            return false;
        }
        const auto& p = controller_->parameters[static_cast<std::size_t>(index)];
        const Value& v = values_[static_cast<std::size_t>(index)];
        double number = p.type == AnimatorParameterType::Float ? v.f : v.i;
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            ok = v.b;
            break;
        case AnimatorConditionMode::IfNot:
            ok = !v.b;
            break;
        case AnimatorConditionMode::Greater:
            ok = number > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = number < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            ok = v.i == static_cast<int>(c.threshold);
            break;
        case AnimatorConditionMode::NotEqual:
            ok = v.i != static_cast<int>(c.threshold);
            break;
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        int index = controller_->ParameterIndex(c.parameter);
        if (index >= 0 &&
            controller_->parameters[static_cast<std::size_t>(index)].type == AnimatorParameterType::Trigger) {
            values_[static_cast<std::size_t>(index)].b = false;
        }
    }
}

const Animator::Value* Animator::Parameter(const std::string& parameterName,
                                           std::initializer_list<AnimatorParameterType> accepted,
                                           const char* call) const {
    if (!controller_) {
        Log::Warning(std::string(call) + ": Animator on " + Quote(gameObject().name) + " has no controller");
        return nullptr;
    }
    int index = controller_->ParameterIndex(parameterName);
    if (index < 0) {
        Log::Warning(std::string(call) + ": parameter " + Quote(parameterName) + " does not exist on " +
                     Quote(gameObject().name));
        return nullptr;
    }
    auto type = controller_->parameters[static_cast<std::size_t>(index)].type;
    if (std::find(accepted.begin(), accepted.end(), type) == accepted.end()) {
        Log::Warning(std::string(call) + ": parameter " + Quote(parameterName) + " is a " +
                     AnimatorParameterTypeName(type));
        return nullptr;
    }
    return &values_[static_cast<std::size_t>(index)];
}

Animator::Value* Animator::Parameter(const std::string& parameterName,
                                     std::initializer_list<AnimatorParameterType> accepted, const char* call) {
    return const_cast<Value*>(std::as_const(*this).Parameter(parameterName, accepted, call));
}

void Animator::SetTrigger(const std::string& parameterName) {
    if (auto* v = Parameter(parameterName, {AnimatorParameterType::Trigger}, "SetTrigger")) {
        v->b = true;
    }
}

void Animator::ResetTrigger(const std::string& parameterName) {
    if (auto* v = Parameter(parameterName, {AnimatorParameterType::Trigger}, "ResetTrigger")) {
        v->b = false;
    }
}

void Animator::SetBool(const std::string& parameterName, bool value) {
    if (auto* v = Parameter(parameterName, {AnimatorParameterType::Bool}, "SetBool")) {
        v->b = value;
    }
}

void Animator::SetInteger(const std::string& parameterName, int value) {
    if (auto* v = Parameter(parameterName, {AnimatorParameterType::Int}, "SetInteger")) {
        v->i = value;
    }
}

void Animator::SetFloat(const std::string& parameterName, float value) {
    if (auto* v = Parameter(parameterName, {AnimatorParameterType::Float}, "SetFloat")) {
        v->f = value;
    }
}

bool Animator::GetBool(const std::string& parameterName) const {
    const auto* v = Parameter(parameterName, {AnimatorParameterType::Bool, AnimatorParameterType::Trigger}, "GetBool");
    return v != nullptr && v->b;
}

int Animator::GetInteger(const std::string& parameterName) const {
    const auto* v = Parameter(parameterName, {AnimatorParameterType::Int}, "GetInteger");
    return v != nullptr ? v->i : 0;
}

float Animator::GetFloat(const std::string& parameterName) const {
    const auto* v = Parameter(parameterName, {AnimatorParameterType::Float}, "GetFloat");
    return v != nullptr ? v->f : 0.0f;
}

int Animator::layerCount() const {
    return controller_ ? static_cast<int>(controller_->layers.size()) : 0;
}

int Animator::GetLayerIndex(const std::string& layerName) const {
    for (int l = 0; l < layerCount(); ++l) {
        if (controller_->layers[static_cast<std::size_t>(l)].name == layerName) {
            return l;
        }
    }
    return -1;
}

bool Animator::HasState(int layer, const std::string& stateName) const {
    return layer >= 0 && layer < layerCount() &&
           controller_->layers[static_cast<std::size_t>(layer)].StateIndex(stateName) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!controller_) {
        return {};
    }
    if (layer < 0 || layer >= layerCount()) {
        throw ArgumentError("Animator on " + Quote(gameObject().name) + ": layer index " + std::to_string(layer) +
                            " is out of range (" + std::to_string(layerCount()) + " layers)");
    }
    const auto& data = controller_->layers[static_cast<std::size_t>(layer)];
    const auto& lp = layers_[static_cast<std::size_t>(layer)];
    const auto& s = data.states[static_cast<std::size_t>(lp.state)];
    AnimatorStateInfo info;
    info.name = s.name;
    info.layerName = data.name;
    info.normalizedTime = static_cast<float>(lp.time / s.length);
    info.length = static_cast<float>(s.length);
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

void Animator::OnEnable() {
    if (!Frame::Has(FramePhase::Animators, "Animator")) {
        Frame::Add(FramePhase::Animators, "Animator", [] { Animator::UpdateAll(); });
    }
    if (rebindOnEnable_) {
        rebindOnEnable_ = false;
        Rebind();
    }
    Animators().Add(*this);
}

void Animator::OnDisable() {
    Animators().Remove(*this);
    // Deactivating the object (not just the component) starts it over, as a pooled object expects.
    rebindOnEnable_ = !gameObject().activeInHierarchy();
}

void Animator::UpdateAll() {
    Animators().ForEach([](Animator& a) {
        double dt = a.updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
        World::Guard("animator", [&] { a.Advance(dt); });
    });
}

void Animator::Reset() {
    Animators().Clear();
}

} // namespace platform
