#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceCore.h"

namespace platform {

namespace {
// Applies a change to the live sequence behind a handle (a dead handle ignores it).
void Edit(const std::weak_ptr<detail::TweenCore>& core, const std::function<void(detail::SequenceCore&)>& change) {
    if (auto sequence = std::dynamic_pointer_cast<detail::SequenceCore>(core.lock())) {
        change(*sequence);
    }
}
} // namespace

Sequence& Sequence::Append(const Tween& tween) {
    Edit(core_, [&](detail::SequenceCore& s) { s.Append(tween.Core()); });
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Edit(core_, [&](detail::SequenceCore& s) { s.Join(tween.Core()); });
    return *this;
}

Sequence& Sequence::Insert(double seconds, const Tween& tween) {
    Edit(core_, [&](detail::SequenceCore& s) { s.Insert(seconds, tween.Core()); });
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    Edit(core_, [&](detail::SequenceCore& s) { s.Prepend(tween.Core()); });
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    Edit(core_, [&](detail::SequenceCore& s) { s.AppendInterval(seconds); });
    return *this;
}

Sequence& Sequence::PrependInterval(double seconds) {
    Edit(core_, [&](detail::SequenceCore& s) { s.PrependInterval(seconds); });
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Edit(core_, [&](detail::SequenceCore& s) { s.AppendCallback(std::move(callback)); });
    return *this;
}

Sequence& Sequence::InsertCallback(double seconds, std::function<void()> callback) {
    Edit(core_, [&](detail::SequenceCore& s) { s.InsertCallback(seconds, std::move(callback)); });
    return *this;
}

} // namespace platform
