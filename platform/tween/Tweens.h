#pragma once
// Tweens: the builders for every tween kind, delayed calls and sequences, and the calls that act on
// many tweens at once. Every tween starts on the next tween update after it was made.
//
// Index: values (To, From, ToAlpha, Float) · transforms (Move, Scale, Rotate, Jump, Path, Shake,
// Punch) · the same kinds over any Vector3 getter/setter · Text · DelayedCall · Sequence · kills.
//
// Transform builders link the tween to the transform and make it the target: destroying the object
// kills the tween silently, and Tweens::Kill(&transform) stops it. Shortcuts for other components are
// thin functions over To / ToAlpha, linked the same way:
//   Tweens::ToAlpha([&img] { return img.color; }, [&img](Color c) { img.color = c; }, 0, 0.3)
//       .SetLink(&img).SetTarget(&img);

#include "platform/core/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenValue.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class Transform;

// Fast turns each axis the short way (never more than 180 degrees); FastBeyond360 goes to the angles
// as given, so (0, 0, 720) spins twice.
enum class RotateMode { Fast, FastBeyond360 };

// What letters not typed yet show: the old text (None) or random characters from a set.
enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };

namespace detail {
template <typename T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T value, double duration, bool from);
}

class Tweens {
public:
    // Any float, double, int, Vector2, Vector3, Quaternion or Color, read back through the getter
    // when the tween starts. Not linked: add SetLink for values that live on an object.
    template <typename Getter, typename Setter, typename V>
    static Tween To(Getter&& getter, Setter&& setter, const V& end, double duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        static_assert(detail::IsTweenValue<T>,
                      "Tweens::To takes float, double, int, Vector2, Vector3, Quaternion or Color values");
        return detail::MakeValueTween<T>(std::function<T()>(std::forward<Getter>(getter)),
                                         std::function<void(T)>(std::forward<Setter>(setter)), static_cast<T>(end),
                                         duration, false);
    }
    // Shows `from` at once and tweens back to the current value.
    template <typename Getter, typename Setter, typename V>
    static Tween From(Getter&& getter, Setter&& setter, const V& from, double duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        static_assert(detail::IsTweenValue<T>,
                      "Tweens::From takes float, double, int, Vector2, Vector3, Quaternion or Color values");
        return detail::MakeValueTween<T>(std::function<T()>(std::forward<Getter>(getter)),
                                         std::function<void(T)>(std::forward<Setter>(setter)), static_cast<T>(from),
                                         duration, true);
    }
    // Only the alpha of a colour (the other channels are read back on every step).
    static Tween ToAlpha(const std::function<Color()>& getter, const std::function<void(Color)>& setter, float alpha,
                         double duration);
    // A number from `from` to `to`, handed to `onValue` on every step.
    static Tween Float(float from, float to, double duration, std::function<void(float)> onValue);

    // World position, local position and single axes of them.
    static Tween Move(Transform& transform, Vector3 end, double duration, bool snapping = false);
    static Tween MoveX(Transform& transform, float end, double duration, bool snapping = false);
    static Tween MoveY(Transform& transform, float end, double duration, bool snapping = false);
    static Tween MoveZ(Transform& transform, float end, double duration, bool snapping = false);
    static Tween LocalMove(Transform& transform, Vector3 end, double duration, bool snapping = false);
    static Tween LocalMoveX(Transform& transform, float end, double duration, bool snapping = false);
    static Tween LocalMoveY(Transform& transform, float end, double duration, bool snapping = false);
    static Tween LocalMoveZ(Transform& transform, float end, double duration, bool snapping = false);
    // Local scale.
    static Tween Scale(Transform& transform, Vector3 end, double duration);
    static Tween Scale(Transform& transform, float end, double duration);
    static Tween ScaleX(Transform& transform, float end, double duration);
    static Tween ScaleY(Transform& transform, float end, double duration);
    static Tween ScaleZ(Transform& transform, float end, double duration);
    // Euler angles in degrees; relative rotations always add the angles as given.
    static Tween Rotate(Transform& transform, Vector3 end, double duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform& transform, Vector3 end, double duration, RotateMode mode = RotateMode::Fast);
    // The shortest arc to a rotation.
    static Tween RotateQuaternion(Transform& transform, Quaternion end, double duration);
    static Tween LocalRotateQuaternion(Transform& transform, Quaternion end, double duration);
    // `jumps` hops of height `power` on the way to `end`.
    static Tween Jump(Transform& transform, Vector3 end, float power, int jumps, double duration,
                      bool snapping = false);
    static Tween LocalJump(Transform& transform, Vector3 end, float power, int jumps, double duration,
                           bool snapping = false);
    // Along a path from the current position (see PathType for the point lists).
    static Tween Path(Transform& transform, std::vector<Vector3> points, double duration,
                      PathType type = PathType::CatmullRom);
    static Tween LocalPath(Transform& transform, std::vector<Vector3> points, double duration,
                           PathType type = PathType::CatmullRom);
    // Shakes of the local position, scale or rotation around the value at the start, ending back on it.
    // A float strength shakes position and scale in the x-y plane and rotation about z.
    static Tween ShakePosition(Transform& transform, double duration, float strength = 1, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakePosition(Transform& transform, double duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakeScale(Transform& transform, double duration, float strength = 1, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeScale(Transform& transform, double duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, double duration, float strength = 90, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform& transform, double duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    // A push of the local position, scale or rotation along `punch` that swings back and settles.
    static Tween PunchPosition(Transform& transform, Vector3 punch, double duration, int vibrato = 10,
                               float elasticity = 1, bool snapping = false);
    static Tween PunchScale(Transform& transform, Vector3 punch, double duration, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchRotation(Transform& transform, Vector3 punch, double duration, int vibrato = 10,
                               float elasticity = 1);

    // The same kinds over any Vector3 value (unlinked).
    using Vector3Getter = std::function<Vector3()>;
    using Vector3Setter = std::function<void(Vector3)>;
    static Tween Shake(Vector3Getter getter, Vector3Setter setter, double duration, Vector3 strength, int vibrato = 10,
                       float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween Punch(Vector3Getter getter, Vector3Setter setter, Vector3 punch, double duration, int vibrato = 10,
                       float elasticity = 1, bool snapping = false);
    static Tween Jump(Vector3Getter getter, Vector3Setter setter, Vector3 end, float power, int jumps, double duration,
                      bool snapping = false);
    static Tween Path(Vector3Getter getter, Vector3Setter setter, std::vector<Vector3> points, double duration,
                      PathType type = PathType::CatmullRom);

    // Types `endText` out over `duration`, replacing the text the getter gives when the tween starts.
    // Counts code points, so multi-byte characters appear whole; rich-text tags cost no time.
    static Tween Text(std::function<std::string()> getter, std::function<void(std::string)> setter,
                      const std::string& endText, double duration, bool richTextEnabled = true,
                      ScrambleMode scramble = ScrambleMode::None, const std::string& scrambleChars = {});
    // From an empty text.
    static Tween Text(std::function<void(std::string)> setter, const std::string& endText, double duration,
                      bool richTextEnabled = true, ScrambleMode scramble = ScrambleMode::None,
                      const std::string& scrambleChars = {});

    // Calls `callback` once `seconds` have passed; 0 calls it on the next tween update, never inside
    // this call. Unscaled time by default, so a paused game still gets its call.
    static Tween DelayedCall(double seconds, std::function<void()> callback, bool ignoreTimeScale = true);

    static platform::Sequence Sequence();

    // Kill the live top-level tweens of a target, with an id, or all; each returns how many it stopped.
    static int Kill(const void* target, bool complete = false);
    // A string is an id, never a target.
    static int Kill(const char* target, bool complete = false) = delete;
    static int KillById(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const void* target);
    static int Pause(const void* target);
    static int Play(const void* target);
    static bool IsTweening(const void* target);
    static std::vector<Tween> TweensOf(const void* target);
    static int ActiveCount();
};

} // namespace platform
