#include "platform/tween/TweenPath.h"

#include "platform/core/Errors.h"

#include <algorithm>
#include <string>

namespace platform {

Vector3 TweenPath::Segment::At(double u) const {
    const float t = static_cast<float>(u);
    const float v = 1 - t;
    return p0 * (v * v * v) + c1 * (3 * v * v * t) + c2 * (3 * v * t * t) + p1 * (t * t * t);
}

void TweenPath::AddLine(Vector3 a, Vector3 b) {
    segments_.push_back({a, a + (b - a) / 3.0f, a + (b - a) * (2.0f / 3.0f), b});
}

TweenPath::TweenPath(Vector3 start, const std::vector<Vector3>& points, PathType type) {
    switch (type) {
    case PathType::Linear: {
        Vector3 from = start;
        for (const Vector3& p : points) {
            AddLine(from, p);
            from = p;
        }
        break;
    }
    case PathType::CatmullRom: {
        std::vector<Vector3> all{start};
        all.insert(all.end(), points.begin(), points.end());
        const int n = static_cast<int>(all.size());
        for (int i = 0; i + 1 < n; ++i) {
            // The ends repeat themselves as their outer neighbours.
            const Vector3 before = all[std::max(0, i - 1)];
            const Vector3 after = all[std::min(n - 1, i + 2)];
            segments_.push_back(
                {all[i], all[i] + (all[i + 1] - before) / 6.0f, all[i + 1] - (after - all[i]) / 6.0f, all[i + 1]});
        }
        break;
    }
    case PathType::CubicBezier: {
        Check(points, type);
        Vector3 from = start;
        for (std::size_t i = 0; i < points.size(); i += 3) {
            segments_.push_back({from, points[i], points[i + 1], points[i + 2]});
            from = points[i + 2];
        }
        break;
    }
    }
    Measure();
}

void TweenPath::Check(const std::vector<Vector3>& points, PathType type) {
    if (type == PathType::CubicBezier && points.size() % 3 != 0) {
        throw ArgumentError("a cubic Bezier path needs groups of three points (control, control, end), got " +
                            std::to_string(points.size()));
    }
}

void TweenPath::Measure() {
    lengths_.assign(1, 0.0);
    for (const Segment& s : segments_) {
        Vector3 previous = s.p0;
        for (int k = 1; k <= SamplesPerSegment; ++k) {
            const Vector3 p = s.At(static_cast<double>(k) / SamplesPerSegment);
            lengths_.push_back(lengths_.back() + (p - previous).magnitude());
            previous = p;
        }
    }
}

Vector3 TweenPath::PointAt(double fraction) const {
    if (segments_.empty()) {
        return {};
    }
    if (fraction <= 0) {
        return segments_.front().p0;
    }
    if (fraction >= 1) {
        return segments_.back().p1;
    }
    const double total = Length();
    if (total <= 0) {
        return segments_.front().p0;
    }
    const double distance = fraction * total;
    // First sample at or past the distance; the point lies between it and the one before.
    auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), distance);
    if (it == lengths_.end()) {
        return segments_.back().p1;
    }
    const int sample = static_cast<int>(it - lengths_.begin()) - 1;
    const double piece = *it - *(it - 1);
    const double within = piece > 0 ? (distance - *(it - 1)) / piece : 0;
    const int segment = sample / SamplesPerSegment;
    const double u = (sample % SamplesPerSegment + within) / SamplesPerSegment;
    return segments_[segment].At(u);
}

} // namespace platform
