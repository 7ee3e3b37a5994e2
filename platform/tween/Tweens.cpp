#include "platform/tween/Tweens.h"

#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/tween/JumpTweener.h"
#include "platform/tween/PathTweener.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/ShakeTweener.h"
#include "platform/tween/TextTweener.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTweener.h"

namespace platform {

namespace detail {

template <typename T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T value, double duration, bool from) {
    Tween tween = StartValueTween(FunctionAccess<T>{std::move(getter), std::move(setter)}, value, duration);
    if (from) {
        tween.From();
    }
    return tween;
}

template Tween MakeValueTween<float>(std::function<float()>, std::function<void(float)>, float, double, bool);
template Tween MakeValueTween<double>(std::function<double()>, std::function<void(double)>, double, double, bool);
template Tween MakeValueTween<int>(std::function<int()>, std::function<void(int)>, int, double, bool);
template Tween MakeValueTween<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, double, bool);
template Tween MakeValueTween<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, double, bool);
template Tween MakeValueTween<Quaternion>(std::function<Quaternion()>, std::function<void(Quaternion)>, Quaternion,
                                          double, bool);
template Tween MakeValueTween<Color>(std::function<Color()>, std::function<void(Color)>, Color, double, bool);

} // namespace detail

namespace {

using detail::TweenCore;
using Vector3Getter = Tweens::Vector3Getter;
using Vector3Setter = Tweens::Vector3Setter;

// A transform's properties, reached directly.
struct PositionAccess : detail::DirectAccess {
    Transform* t;
    bool local;
    Vector3 Get() const { return local ? t->localPosition : t->position(); }
    void Set(Vector3 v) const {
        if (local) {
            t->localPosition = v;
        } else {
            t->SetPosition(v);
        }
    }
};

struct ScaleAccess : detail::DirectAccess {
    Transform* t;
    Vector3 Get() const { return t->localScale; }
    void Set(Vector3 v) const { t->localScale = v; }
};

struct EulerAccess : detail::DirectAccess {
    Transform* t;
    bool local;
    Vector3 Get() const { return local ? t->localEulerAngles() : t->eulerAngles(); }
    void Set(Vector3 v) const {
        if (local) {
            t->SetLocalEulerAngles(v);
        } else {
            t->SetEulerAngles(v);
        }
    }
};

struct RotationAccess : detail::DirectAccess {
    Transform* t;
    bool local;
    Quaternion Get() const { return local ? t->localRotation : t->rotation(); }
    void Set(Quaternion q) const {
        if (local) {
            t->localRotation = q;
        } else {
            t->SetRotation(q);
        }
    }
};

PositionAccess Position(Transform& transform, bool local) {
    return {{}, &transform, local};
}

ScaleAccess Scaling(Transform& transform) {
    return {{}, &transform};
}

EulerAccess Euler(Transform& transform, bool local) {
    return {{}, &transform, local};
}

// Shakes and punches see a transform's property through a getter and a setter.
template <typename Access> Vector3Getter Getter(Access access) {
    return [access] { return access.Get(); };
}

template <typename Access> Vector3Setter Setter(Access access) {
    return [access](Vector3 v) { access.Set(v); };
}

// Euler angles that take the short way round per axis unless told to go beyond 360.
class EulerTweener : public detail::ValueTweener<Vector3, EulerAccess> {
public:
    EulerTweener(EulerAccess access, Vector3 end, double seconds, RotateMode mode)
        : ValueTweener(access, end, seconds), mode_(mode) {}
    const char* KindName() const override { return "rotation"; }

protected:
    void AdjustEnd(const Vector3& start, Vector3& end) override {
        if (mode_ == RotateMode::Fast && !relative) {
            end = {start.x + Mathf::DeltaAngle(start.x, end.x), start.y + Mathf::DeltaAngle(start.y, end.y),
                   start.z + Mathf::DeltaAngle(start.z, end.z)};
        }
    }

private:
    RotateMode mode_;
};

// Nothing to show: the action runs when the wait completes (also when completed early).
class DelayedCallCore : public TweenCore {
public:
    DelayedCallCore(double seconds, std::function<void()> action) : action_(std::move(action)) {
        duration = std::max(0.0, seconds);
        ease = Ease::Linear;
    }
    const char* KindName() const override { return "delayed call"; }

protected:
    void Render(double, double, int, detail::SeekMode) override {}
    void Finished(detail::SeekMode mode) override {
        if (action_ && Fires(mode)) {
            const auto copy = action_;
            World::Guard("DelayedCall", copy);
        }
    }

private:
    std::function<void()> action_;
};

Tween Register(const std::shared_ptr<TweenCore>& core) {
    TweenManager::Add(core);
    return Tween(core);
}

Tween Linked(const std::shared_ptr<TweenCore>& core, Transform& transform) {
    core->target = &transform;
    core->SetLink(transform.Token());
    return Register(core);
}

template <typename T, typename Access>
Tween TransformValue(Transform& transform, Access access, T end, double duration, bool snapping) {
    auto core = std::make_shared<detail::ValueTweener<T, Access>>(access, end, duration);
    core->snapping = snapping;
    return Linked(core, transform);
}

template <typename Access>
Tween Axis(Transform& transform, Access whole, float Vector3::*axis, float end, double duration, bool snapping) {
    return TransformValue<float>(transform, detail::AxisAccess<Access>{{}, whole, axis}, end, duration, snapping);
}

Tween Rotation(Transform& transform, Vector3 end, double duration, RotateMode mode, bool local) {
    return Linked(std::make_shared<EulerTweener>(Euler(transform, local), end, duration, mode), transform);
}

Tween RotationQuaternion(Transform& transform, Quaternion end, double duration, bool local) {
    return TransformValue<Quaternion>(transform, RotationAccess{{}, &transform, local}, end, duration, false);
}

std::shared_ptr<TweenCore> ShakeCore(Vector3Getter getter, Vector3Setter setter, double duration, Vector3 strength,
                                     int vibrato, float randomness, bool snapping, bool fadeOut) {
    auto core = std::make_shared<detail::ShakeTweener>(
        std::move(getter), std::move(setter), duration, [duration, strength, vibrato, randomness, fadeOut] {
            return detail::ShakeTweener::ShakeOffsets(duration, strength, vibrato, randomness, fadeOut);
        });
    core->snapping = snapping;
    return core;
}

std::shared_ptr<TweenCore> PunchCore(Vector3Getter getter, Vector3Setter setter, Vector3 punch, double duration,
                                     int vibrato, float elasticity, bool snapping) {
    auto core = std::make_shared<detail::ShakeTweener>(
        std::move(getter), std::move(setter), duration, [duration, punch, vibrato, elasticity] {
            return detail::ShakeTweener::PunchOffsets(duration, punch, vibrato, elasticity);
        });
    core->snapping = snapping;
    return core;
}

template <typename Access>
std::shared_ptr<TweenCore> JumpCore(Access access, Vector3 end, float power, int jumps, double duration,
                                    bool snapping) {
    auto core = std::make_shared<detail::JumpTweener<Access>>(std::move(access), end, power, jumps, duration);
    core->snapping = snapping;
    return core;
}

constexpr Vector3 Planar(float strength) {
    return {strength, strength, 0};
}

bool IsTarget(const TweenCore& t, const void* target) {
    return target != nullptr && t.target == target;
}

int ForEachOf(const void* target, const std::function<void(Tween&)>& action) {
    auto tweens = Tweens::TweensOf(target);
    for (Tween& t : tweens) {
        action(t);
    }
    return static_cast<int>(tweens.size());
}

} // namespace

Tween Tweens::ToAlpha(const std::function<Color()>& getter, const std::function<void(Color)>& setter, float alpha,
                      double duration) {
    return detail::StartValueTween(detail::AlphaAccess<detail::FunctionAccess<Color>>{{}, {getter, setter}}, alpha,
                                   duration);
}

Tween Tweens::Float(float from, float to, double duration, std::function<void(float)> onValue) {
    return Register(std::make_shared<detail::ValueTweener<float>>(
        detail::FunctionAccess<float>{nullptr, std::move(onValue)}, to, duration, from));
}

Tween Tweens::Move(Transform& transform, Vector3 end, double duration, bool snapping) {
    return TransformValue<Vector3>(transform, Position(transform, false), end, duration, snapping);
}

Tween Tweens::MoveX(Transform& transform, float end, double duration, bool snapping) {
    return Axis(transform, Position(transform, false), &Vector3::x, end, duration, snapping);
}

Tween Tweens::MoveY(Transform& transform, float end, double duration, bool snapping) {
    return Axis(transform, Position(transform, false), &Vector3::y, end, duration, snapping);
}

Tween Tweens::MoveZ(Transform& transform, float end, double duration, bool snapping) {
    return Axis(transform, Position(transform, false), &Vector3::z, end, duration, snapping);
}

Tween Tweens::LocalMove(Transform& transform, Vector3 end, double duration, bool snapping) {
    return TransformValue<Vector3>(transform, Position(transform, true), end, duration, snapping);
}

Tween Tweens::LocalMoveX(Transform& transform, float end, double duration, bool snapping) {
    return Axis(transform, Position(transform, true), &Vector3::x, end, duration, snapping);
}

Tween Tweens::LocalMoveY(Transform& transform, float end, double duration, bool snapping) {
    return Axis(transform, Position(transform, true), &Vector3::y, end, duration, snapping);
}

Tween Tweens::LocalMoveZ(Transform& transform, float end, double duration, bool snapping) {
    return Axis(transform, Position(transform, true), &Vector3::z, end, duration, snapping);
}

Tween Tweens::Scale(Transform& transform, Vector3 end, double duration) {
    return TransformValue<Vector3>(transform, Scaling(transform), end, duration, false);
}

Tween Tweens::Scale(Transform& transform, float end, double duration) {
    return Scale(transform, Vector3{end, end, end}, duration);
}

Tween Tweens::ScaleX(Transform& transform, float end, double duration) {
    return Axis(transform, Scaling(transform), &Vector3::x, end, duration, false);
}

Tween Tweens::ScaleY(Transform& transform, float end, double duration) {
    return Axis(transform, Scaling(transform), &Vector3::y, end, duration, false);
}

Tween Tweens::ScaleZ(Transform& transform, float end, double duration) {
    return Axis(transform, Scaling(transform), &Vector3::z, end, duration, false);
}

Tween Tweens::Rotate(Transform& transform, Vector3 end, double duration, RotateMode mode) {
    return Rotation(transform, end, duration, mode, false);
}

Tween Tweens::LocalRotate(Transform& transform, Vector3 end, double duration, RotateMode mode) {
    return Rotation(transform, end, duration, mode, true);
}

Tween Tweens::RotateQuaternion(Transform& transform, Quaternion end, double duration) {
    return RotationQuaternion(transform, end, duration, false);
}

Tween Tweens::LocalRotateQuaternion(Transform& transform, Quaternion end, double duration) {
    return RotationQuaternion(transform, end, duration, true);
}

Tween Tweens::Jump(Transform& transform, Vector3 end, float power, int jumps, double duration, bool snapping) {
    return Linked(JumpCore(Position(transform, false), end, power, jumps, duration, snapping), transform);
}

Tween Tweens::LocalJump(Transform& transform, Vector3 end, float power, int jumps, double duration, bool snapping) {
    return Linked(JumpCore(Position(transform, true), end, power, jumps, duration, snapping), transform);
}

Tween Tweens::Path(Transform& transform, std::vector<Vector3> points, double duration, PathType type) {
    return Linked(std::make_shared<detail::PathTweener<PositionAccess>>(Position(transform, false), std::move(points),
                                                                        type, duration),
                  transform);
}

Tween Tweens::LocalPath(Transform& transform, std::vector<Vector3> points, double duration, PathType type) {
    return Linked(std::make_shared<detail::PathTweener<PositionAccess>>(Position(transform, true), std::move(points),
                                                                        type, duration),
                  transform);
}

Tween Tweens::ShakePosition(Transform& transform, double duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return ShakePosition(transform, duration, Planar(strength), vibrato, randomness, snapping, fadeOut);
}

Tween Tweens::ShakePosition(Transform& transform, double duration, Vector3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return Linked(ShakeCore(Getter(Position(transform, true)), Setter(Position(transform, true)), duration, strength,
                            vibrato, randomness, snapping, fadeOut),
                  transform);
}

Tween Tweens::ShakeScale(Transform& transform, double duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
    return ShakeScale(transform, duration, Planar(strength), vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeScale(Transform& transform, double duration, Vector3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    return Linked(ShakeCore(Getter(Scaling(transform)), Setter(Scaling(transform)), duration, strength, vibrato,
                            randomness, false, fadeOut),
                  transform);
}

Tween Tweens::ShakeRotation(Transform& transform, double duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return ShakeRotation(transform, duration, Vector3{0, 0, strength}, vibrato, randomness, fadeOut);
}

Tween Tweens::ShakeRotation(Transform& transform, double duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Linked(ShakeCore(Getter(Euler(transform, true)), Setter(Euler(transform, true)), duration, strength, vibrato,
                            randomness, false, fadeOut),
                  transform);
}

Tween Tweens::PunchPosition(Transform& transform, Vector3 punch, double duration, int vibrato, float elasticity,
                            bool snapping) {
    return Linked(PunchCore(Getter(Position(transform, true)), Setter(Position(transform, true)), punch, duration,
                            vibrato, elasticity, snapping),
                  transform);
}

Tween Tweens::PunchScale(Transform& transform, Vector3 punch, double duration, int vibrato, float elasticity) {
    return Linked(
        PunchCore(Getter(Scaling(transform)), Setter(Scaling(transform)), punch, duration, vibrato, elasticity, false),
        transform);
}

Tween Tweens::PunchRotation(Transform& transform, Vector3 punch, double duration, int vibrato, float elasticity) {
    return Linked(PunchCore(Getter(Euler(transform, true)), Setter(Euler(transform, true)), punch, duration, vibrato,
                            elasticity, false),
                  transform);
}

Tween Tweens::Shake(Vector3Getter getter, Vector3Setter setter, double duration, Vector3 strength, int vibrato,
                    float randomness, bool snapping, bool fadeOut) {
    return Register(
        ShakeCore(std::move(getter), std::move(setter), duration, strength, vibrato, randomness, snapping, fadeOut));
}

Tween Tweens::Punch(Vector3Getter getter, Vector3Setter setter, Vector3 punch, double duration, int vibrato,
                    float elasticity, bool snapping) {
    return Register(PunchCore(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity, snapping));
}

Tween Tweens::Jump(Vector3Getter getter, Vector3Setter setter, Vector3 end, float power, int jumps, double duration,
                   bool snapping) {
    return Register(JumpCore(detail::FunctionAccess<Vector3>{std::move(getter), std::move(setter)}, end, power, jumps,
                             duration, snapping));
}

Tween Tweens::Path(Vector3Getter getter, Vector3Setter setter, std::vector<Vector3> points, double duration,
                   PathType type) {
    return Register(std::make_shared<detail::PathTweener<>>(
        detail::FunctionAccess<Vector3>{std::move(getter), std::move(setter)}, std::move(points), type, duration));
}

Tween Tweens::Text(std::function<std::string()> getter, std::function<void(std::string)> setter,
                   const std::string& endText, double duration, bool richTextEnabled, ScrambleMode scramble,
                   const std::string& scrambleChars) {
    return Register(std::make_shared<detail::TextTweener>(std::move(getter), std::move(setter), endText, duration,
                                                          richTextEnabled, scramble, scrambleChars));
}

Tween Tweens::Text(std::function<void(std::string)> setter, const std::string& endText, double duration,
                   bool richTextEnabled, ScrambleMode scramble, const std::string& scrambleChars) {
    return Text(nullptr, std::move(setter), endText, duration, richTextEnabled, scramble, scrambleChars);
}

Tween Tweens::DelayedCall(double seconds, std::function<void()> callback, bool ignoreTimeScale) {
    auto core = std::make_shared<DelayedCallCore>(seconds, std::move(callback));
    core->unscaled = ignoreTimeScale;
    return Register(core);
}

platform::Sequence Tweens::Sequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenManager::Add(core);
    return platform::Sequence(core);
}

int Tweens::Kill(const void* target, bool complete) {
    return TweenManager::Kill([target](const TweenCore& t) { return IsTarget(t, target); }, complete);
}

int Tweens::KillById(const std::string& id, bool complete) {
    return TweenManager::Kill([&id](const TweenCore& t) { return t.id == id; }, complete);
}

int Tweens::KillAll(bool complete) {
    return TweenManager::Kill(nullptr, complete);
}

int Tweens::Complete(const void* target) {
    return ForEachOf(target, [](Tween& t) { t.Complete(); });
}

int Tweens::Pause(const void* target) {
    return ForEachOf(target, [](Tween& t) { t.Pause(); });
}

int Tweens::Play(const void* target) {
    return ForEachOf(target, [](Tween& t) { t.Play(); });
}

bool Tweens::IsTweening(const void* target) {
    return !TweensOf(target).empty();
}

std::vector<Tween> Tweens::TweensOf(const void* target) {
    std::vector<Tween> out;
    for (const auto& core : TweenManager::Matching([target](const TweenCore& t) { return IsTarget(t, target); })) {
        out.emplace_back(core);
    }
    return out;
}

int Tweens::ActiveCount() {
    return TweenManager::ActiveCount();
}

} // namespace platform
