#pragma once
// AnimationCurve: keyframes with tangents, evaluated with cubic Hermite segments and clamped at both ends.

#include <initializer_list>
#include <vector>

namespace platform {

struct Keyframe {
    double time = 0;
    double value = 0;
    double inTangent = 0;
    double outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(double t0, double v0, double t1, double v1);
    // Flat tangents at both ends: a smooth start and stop.
    static AnimationCurve EaseInOut(double t0, double v0, double t1, double v1);
    static AnimationCurve Constant(double t0, double t1, double value);

    // Value at `time`; before the first key the first value, after the last key the last value.
    // An infinite tangent on either side of a segment makes it a step holding the earlier key's value.
    double Evaluate(double time) const;

    // Inserts in time order and returns the key's index; a key at an existing time replaces it.
    int AddKey(const Keyframe& key);
    int AddKey(double time, double value) { return AddKey(Keyframe{time, value, 0, 0}); }
    void RemoveKey(int index);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // Time of the last key (0 without keys).
    double Duration() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

} // namespace platform
