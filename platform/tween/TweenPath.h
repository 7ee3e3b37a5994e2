#pragma once
// TweenPath: a path of cubic Bezier segments walked at constant speed (by arc length). Straight lines
// and Catmull-Rom curves through points are turned into Bezier segments too.

#include "platform/core/Math.h"

#include <vector>

namespace platform {

enum class PathType {
    Linear,      // straight lines through the points
    CatmullRom,  // a smooth curve through the points
    CubicBezier, // after the start, groups of three: first control, second control, end of the segment
};

class TweenPath {
public:
    TweenPath() = default;
    // Throws ArgumentError for a Bezier list whose size is not a multiple of three.
    TweenPath(Vector3 start, const std::vector<Vector3>& points, PathType type);
    // The constructor's check alone, for a path whose start is not known yet.
    static void Check(const std::vector<Vector3>& points, PathType type);

    double Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
    // The point `fraction` of the length along; beyond [0, 1] the ends.
    Vector3 PointAt(double fraction) const;
    int SegmentCount() const { return static_cast<int>(segments_.size()); }

private:
    struct Segment {
        Vector3 p0, c1, c2, p1;
        Vector3 At(double u) const;
    };
    static constexpr int SamplesPerSegment = 16;

    void AddLine(Vector3 a, Vector3 b);
    void Measure();

    std::vector<Segment> segments_;
    // Cumulative length at each sample: SamplesPerSegment per segment, plus the start.
    std::vector<double> lengths_;
};

} // namespace platform
