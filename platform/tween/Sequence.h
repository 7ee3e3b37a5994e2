#pragma once
// Sequence: a tween made of tweens and callbacks placed on a timeline. It owns its children: once
// added, they no longer update on their own. Positions are worked out from the sequence's own clock,
// so steps never drift however long the sequence runs. Build it before its first update.
//   auto s = Tweens::Sequence();
//   s.Append(Tweens::Move(a, {1, 0, 0}, 0.5)).Join(Tweens::Scale(a, 2, 0.5)).AppendInterval(0.2).AppendCallback(done);

#include "platform/tween/Tween.h"

#include <functional>

namespace platform {

class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenHandle(std::move(core)) {}
    operator Tween() const { return Tween(core_); }

    // At the current end.
    Sequence& Append(const Tween& tween);
    // Alongside the tween added last.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start.
    Sequence& Insert(double seconds, const Tween& tween);
    // At the start, pushing everything else later.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& PrependInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double seconds, std::function<void()> callback);
};

extern template class TweenHandle<Sequence>;

} // namespace platform
