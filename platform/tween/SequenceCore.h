#pragma once
// SequenceCore: the timeline behind a Sequence. Children and callbacks sit at fixed start times; every
// render derives each child's own clock from the sequence position, so nothing accumulates between
// steps. Moving forward visits items by start time (ties in insertion order), moving back in reverse,
// so of two children on one property the right one shows last. Internal to platform/tween.

#include "platform/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform::detail {

class SequenceCore : public TweenCore {
public:
    SequenceCore();
    const char* KindName() const override { return "sequence"; }

    void Append(const std::shared_ptr<TweenCore>& tween);
    void Join(const std::shared_ptr<TweenCore>& tween);
    void Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void Prepend(const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void InsertCallback(double at, std::function<void()> callback);
    void AppendCallback(std::function<void()> callback) { InsertCallback(duration, std::move(callback)); }

protected:
    void Startup() override;
    void Render(double eased, double t, int cycle, SeekMode mode) override;
    void RenderStart() override { RewindChildren(); }
    void RewindChildren() override;

private:
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        double lastLocal = -1; // the child's clock when last driven; -1: not reached this cycle
    };

    bool CanChange(const char* operation) const;
    bool Accept(const std::shared_ptr<TweenCore>& tween);
    void Place(double at, const std::shared_ptr<TweenCore>& tween);
    void Shift(double seconds);
    void Apply(double position, SeekMode mode);
    void Drive(Item& item, double local, SeekMode mode);
    void Call(Item& item, SeekMode mode);

    std::vector<Item> items_;
    double lastTweenStart_ = 0;
    double lastPosition_ = -1; // -1: before the start of the cycle
};

} // namespace platform::detail
