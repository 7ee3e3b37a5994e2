#pragma once
// Animator controller data: parameters, and layers of states with timed events and simple
// transitions. Content builds controllers in C++; tools and tests may read them from JSON.
//
//   auto c = std::make_shared<AnimatorController>("Cat");
//   c->AddParameter("Hit", AnimatorParameterType::Trigger);
//   auto& base = c->AddLayer("Base");
//   base.AddState("Idle", 1.0, true);
//   base.AddState("Hurt", 0.5).SetNext("Idle").AddEvent(0.5, "OnHurtEnd");
//   base.AddAnyStateTransition("Hurt").When("Hit", AnimatorConditionMode::If);

#include "platform/scene/Resources.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

// A timed call of a method registered by the animated object's components (see AnimationEvents).
struct AnimationEvent {
    double time = 0;         // seconds into the state, or a fraction of its length when `normalized`
    bool normalized = false; //
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
};

struct AnimatorState {
    std::string name;
    double length = 1; // seconds
    bool loop = false;
    float speed = 1;
    std::optional<std::string> next; // entered when a non-looping state ends; absent: hold the last frame
    std::vector<AnimationEvent> events;

    AnimatorState& SetNext(std::string state);
    AnimatorState& SetSpeed(float value);
    // An event `seconds` into the state; the reference lasts until the next event is added.
    AnimationEvent& AddEvent(double seconds, std::string functionName);
    AnimationEvent& AddEventNormalized(double fraction, std::string functionName);
    double EventSeconds(const AnimationEvent& e) const { return e.normalized ? e.time * length : e.time; }
};

// Trigger parameters use If (and are consumed by the transition that takes them).
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::optional<std::string> from; // absent: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Normalised time of the source state at which the transition may happen. Without one the
    // transition happens on the first pass its conditions hold.
    std::optional<double> exitTime;
    // Any-state transitions only: whether they may restart the state that is playing.
    bool canTransitionToSelf = true;

    AnimatorTransition& When(std::string parameter, AnimatorConditionMode mode, float threshold = 0);
    AnimatorTransition& WithExitTime(double normalizedTime);
};

struct AnimatorLayer {
    std::string name;
    std::string defaultState; // empty: the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    // References last until the next state or transition is added.
    AnimatorState& AddState(std::string stateName, double length, bool loop = false);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to);
    int StateIndex(const std::string& stateName) const; // -1 when absent
    int DefaultStateIndex() const;
};

class AnimatorController : public Asset {
public:
    explicit AnimatorController(std::string n = "AnimatorController") : Asset(std::move(n)) {}
    const char* TypeName() const override { return "AnimatorController"; }

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    AnimatorLayer& AddLayer(std::string layerName);
    AnimatorParameter& AddParameter(std::string parameterName, AnimatorParameterType type);
    int ParameterIndex(const std::string& parameterName) const; // -1 when absent

    // Throws DataError naming the controller and the first thing wrong (unknown states or
    // parameters, bad lengths, event times outside their state, conditions of the wrong type).
    void Validate() const;

    // Reads and validates a controller; errors are DataErrors naming `source` and the element.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& doc, const std::string& source);
    static std::shared_ptr<AnimatorController> FromText(const std::string& text, const std::string& source);
    // A controller from a JSON text asset (throws DataError when it is missing).
    static std::shared_ptr<AnimatorController> Load(const std::string& resourcePath);
};

const char* AnimatorParameterTypeName(AnimatorParameterType type);

} // namespace platform
