#include "platform/tween/SequenceCore.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"

#include <algorithm>
#include <string>

namespace platform::detail {

SequenceCore::SequenceCore() {
    ease = Ease::Linear;
}

bool SequenceCore::CanChange(const char* operation) const {
    if (Killed()) {
        return false;
    }
    if (Started()) {
        Log::Warning(std::string(operation) + " on a sequence that has already started is ignored");
        return false;
    }
    return true;
}

bool SequenceCore::Accept(const std::shared_ptr<TweenCore>& tween) {
    if (!tween || !tween->IsActive()) {
        Log::Warning("a dead tween cannot be added to a sequence");
        return false;
    }
    if (tween->IsSelfOrAncestor(this) || IsSelfOrAncestor(tween.get())) {
        Log::Warning("a sequence cannot contain itself");
        return false;
    }
    if (tween->Nested()) {
        Log::Warning("the tween already belongs to a sequence");
        return false;
    }
    if (tween->Started()) {
        Log::Warning("a tween that has already started cannot be added to a sequence");
        return false;
    }
    if (tween->loops < 0) {
        Log::Warning("endless loops inside a sequence play once");
        tween->loops = 1;
    }
    if (tween->speedBased) {
        Log::Warning("speed-based tweens inside a sequence use the speed as their duration");
        tween->speedBased = false;
    }
    return true;
}

void SequenceCore::Place(double at, const std::shared_ptr<TweenCore>& tween) {
    tween->Nest(shared_from_this());
    items_.push_back(Item{at, tween, nullptr});
    duration = std::max(duration, at + tween->Span());
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
    if (CanChange("Append") && Accept(tween)) {
        lastTweenStart_ = duration;
        Place(duration, tween);
    }
}

void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
    if (CanChange("Join") && Accept(tween)) {
        Place(lastTweenStart_, tween);
    }
}

void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (CanChange("Insert") && Accept(tween)) {
        at = std::max(0.0, at);
        lastTweenStart_ = at;
        Place(at, tween);
    }
}

void SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    if (CanChange("Prepend") && Accept(tween)) {
        Shift(tween->Span());
        lastTweenStart_ = 0;
        Place(0, tween);
    }
}

void SequenceCore::AppendInterval(double seconds) {
    if (CanChange("AppendInterval")) {
        duration += std::max(0.0, seconds);
    }
}

void SequenceCore::PrependInterval(double seconds) {
    if (CanChange("PrependInterval")) {
        Shift(std::max(0.0, seconds));
    }
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (CanChange("InsertCallback") && callback) {
        at = std::max(0.0, at);
        items_.push_back(Item{at, nullptr, std::move(callback)});
        duration = std::max(duration, at);
    }
}

void SequenceCore::Shift(double seconds) {
    for (auto& item : items_) {
        item.start += seconds;
    }
    lastTweenStart_ += seconds;
    duration += seconds;
}

void SequenceCore::Startup() {
    // Time order, ties in insertion order: a step that ends hands over to the next one before that
    // one reads its start value, however the timeline was built (Prepend, Insert).
    std::stable_sort(items_.begin(), items_.end(), [](const Item& x, const Item& y) { return x.start < y.start; });
    // A child configured after it was added (more loops, a delay) still gets its whole span.
    for (const auto& item : items_) {
        if (item.tween) {
            duration = std::max(duration, item.start + item.tween->Span());
        }
    }
}

void SequenceCore::Render(double eased, double, int, SeekMode mode) {
    Apply(eased * duration, mode);
}

void SequenceCore::RewindChildren() {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween && it->lastLocal >= 0) {
            it->lastLocal = -1;
            Drive(*it, 0, SeekMode::Jump);
        }
    }
    lastPosition_ = -1;
}

void SequenceCore::Apply(double position, SeekMode mode) {
    const unsigned seek = SeekCount();
    const double previous = lastPosition_;
    lastPosition_ = position;
    if (position >= previous) {
        for (std::size_t i = 0; i < items_.size() && !Interrupted(seek); ++i) {
            Item& item = items_[i];
            const bool reached = item.start <= position + Epsilon;
            if (!reached) {
                continue;
            }
            if (item.callback) {
                if (item.start > previous + Epsilon) {
                    Call(item, mode);
                }
                continue;
            }
            const double span = item.tween->Span();
            double local = position - item.start;
            local = local >= span - Epsilon ? span : std::max(0.0, local);
            if (local != item.lastLocal) {
                item.lastLocal = local;
                Drive(item, local, mode);
            }
        }
        return;
    }
    for (std::size_t i = items_.size(); i-- > 0 && !Interrupted(seek);) {
        Item& item = items_[i];
        if (item.callback) {
            if (item.start >= position - Epsilon && item.start < previous - Epsilon) {
                Call(item, mode);
            }
            continue;
        }
        if (item.lastLocal < 0) {
            continue;
        }
        const double local = std::clamp(position - item.start, 0.0, item.tween->Span());
        if (local != item.lastLocal) {
            item.lastLocal = local;
            Drive(item, local, mode);
        }
    }
}

void SequenceCore::Drive(Item& item, double local, SeekMode mode) {
    TweenCore& child = *item.tween;
    if (child.Killed()) {
        return;
    }
    if (child.LinkDead()) {
        child.KillSilently();
        return;
    }
    // A failing setter ends that child only; the rest of the timeline plays on.
    if (!Guarded("tween", [&] { child.Seek(local, mode); })) {
        child.KillSilently();
    }
}

void SequenceCore::Call(Item& item, SeekMode mode) {
    if (mode == SeekMode::Update) {
        const auto copy = item.callback;
        World::Guard("sequence callback", copy);
    }
}

} // namespace platform::detail
