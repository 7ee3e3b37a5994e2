#pragma once
// TweenValue<T>: how a value tween interpolates, adds, measures and snaps each supported type.
// Internal to platform/tween.

#include "platform/core/Math.h"

#include <cmath>
#include <type_traits>

namespace platform::detail {

template <typename T> struct TweenValue;

template <typename T> struct LinearValue {
    static T Change(const T& start, const T& end) { return end - start; }
    // `t` runs past [0, 1] for overshooting eases and incremental loops.
    static T At(const T& start, const T& change, double t) { return start + change * static_cast<float>(t); }
    static T Add(const T& a, const T& b) { return a + b; }
};

template <> struct TweenValue<float> : LinearValue<float> {
    static double Distance(float start, float end) { return std::fabs(end - start); }
    static float Snap(float v) { return std::round(v); }
};

template <> struct TweenValue<double> {
    static double Change(double start, double end) { return end - start; }
    static double At(double start, double change, double t) { return start + change * t; }
    static double Add(double a, double b) { return a + b; }
    static double Distance(double start, double end) { return std::fabs(end - start); }
    static double Snap(double v) { return std::round(v); }
};

template <> struct TweenValue<int> {
    static int Change(int start, int end) { return end - start; }
    static int At(int start, int change, double t) {
        return static_cast<int>(std::lround(static_cast<double>(start) + static_cast<double>(change) * t));
    }
    static int Add(int a, int b) { return a + b; }
    static double Distance(int start, int end) { return std::fabs(static_cast<double>(end) - start); }
    static int Snap(int v) { return v; }
};

template <> struct TweenValue<Vector2> : LinearValue<Vector2> {
    static double Distance(Vector2 start, Vector2 end) { return (end - start).magnitude(); }
    static Vector2 Snap(Vector2 v) { return {std::round(v.x), std::round(v.y)}; }
};

template <> struct TweenValue<Vector3> : LinearValue<Vector3> {
    static double Distance(Vector3 start, Vector3 end) { return (end - start).magnitude(); }
    static Vector3 Snap(Vector3 v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
};

template <> struct TweenValue<Color> : LinearValue<Color> {
    // The largest channel change.
    static double Distance(Color start, Color end) {
        const Color d = end - start;
        return std::max({std::fabs(d.r), std::fabs(d.g), std::fabs(d.b), std::fabs(d.a)});
    }
    static Color Snap(Color v) { return v; }
};

// Spherical interpolation on the shortest arc; `t` past 1 keeps turning about the same axis.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, double t);
// Angle between two rotations, in degrees.
double AngleBetween(const Quaternion& a, const Quaternion& b);

template <> struct TweenValue<Quaternion> {
    // The change of a rotation is kept as the end rotation itself.
    static Quaternion Change(const Quaternion&, const Quaternion& end) { return end; }
    static Quaternion At(const Quaternion& start, const Quaternion& end, double t) { return Slerp(start, end, t); }
    // Relative rotations turn by `b` after `a`.
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
    static double Distance(const Quaternion& start, const Quaternion& end) { return AngleBetween(start, end); }
    static Quaternion Snap(const Quaternion& v) { return v; }
};

template <typename T>
inline constexpr bool IsTweenValue =
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>;

} // namespace platform::detail
