#pragma once
// Animator: plays the states of a controller, one per layer, on the frame clock. Each animator pass
// (FramePhase::Animators) moves the states on by deltaTime * speed, calls the states' timed events
// through AnimationEvents, follows transitions and, at the end of a non-looping state, enters its
// next state or holds the last frame.
//
// Event rule: an event fires once each time playback passes its time, also across loop wraps and
// when several fall in one frame (in time order). Entering a state includes its start, so events
// at 0 fire; jumping with Play(state, layer, t) skips the events before t.

#include "platform/anim/AnimatorController.h"
#include "platform/scene/Component.h"

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace platform {

struct AnimatorStateInfo {
    std::string name;
    std::string layerName;
    float normalizedTime = 0; // grows past 1 while a looping state loops; 1 while a state holds its end
    float length = 0;         // seconds
    float speed = 1;
    bool loop = false;
    // The state's name, or "Layer.State".
    bool IsName(const std::string& n) const { return !name.empty() && (n == name || n == layerName + "." + name); }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    const char* TypeName() const override { return "Animator"; }

    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    // Validates the controller (DataError) and starts every layer in its default state.
    void SetController(std::shared_ptr<AnimatorController> controller);

    // Plays a state. Layer -1: the first layer that has it. Without a time, a state that is already
    // playing goes on where it is; with one, playback jumps to that normalised time.
    void Play(const std::string& stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    int layerCount() const;
    int GetLayerIndex(const std::string& layerName) const; // -1 when absent
    bool HasState(int layer, const std::string& stateName) const;
    // Throws ArgumentError for a layer index the controller does not have; empty without a controller.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // Back to the default states and parameter values.
    void Rebind();
    // One animator step of `deltaTime` seconds (before `speed`), as the frame pass does.
    void Advance(double deltaTime);

    void OnEnable() override;
    void OnDisable() override;

    // The frame pass: advances every active animator in creation order.
    static void UpdateAll();
    static void Reset();

private:
    struct LayerPlay {
        int state = -1;
        double time = 0;     // seconds into the state; keeps growing while it loops
        bool fresh = true;   // the state was just entered: events at its start time still fire
        long generation = 0; // bumped on every entry, so a step notices an event handler's Play
    };
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Stop;
    // (time, loop, event index) of an event a step passes.
    using DueEvent = std::tuple<double, long, std::size_t>;
    // What the event handlers of a step left: nothing changed, the layer's state was entered anew, or
    // the animator is gone (destroyed, or given another controller).
    enum class Outcome { Done, Replayed, Gone };

    void Enter(int layer, int state, double seconds);
    Outcome StepLayer(int layer, double deltaTime);
    void TakeTransitionAtStart(int layer);
    // Where a step of the playing state `s` from `start` ends: `best` (its target, or the state's end),
    // or an exit time on the way whose transition may be taken.
    Stop FindExit(const AnimatorLayer& data, const AnimatorState& s, const LayerPlay& lp, double start,
                  Stop best) const;
    Outcome FireEvents(int layer, const AnimatorState& s, double start, double stop, bool fresh);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    Value* Parameter(const std::string& name, std::initializer_list<AnimatorParameterType> accepted, const char* call);
    const Value* Parameter(const std::string& name, std::initializer_list<AnimatorParameterType> accepted,
                           const char* call) const;

    std::shared_ptr<AnimatorController> controller_;
    std::vector<LayerPlay> layers_;
    std::vector<Value> values_; // by parameter index
    std::vector<DueEvent> due_; // kept between steps so a steady frame allocates nothing
    bool rebindOnEnable_ = false;
};

} // namespace platform
