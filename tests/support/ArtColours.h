#pragma once
// The colours a sprite's drawing paints, so screenshot tests can probe "the bunny stands here" without
// knowing the drawing's details: a probed pixel must be one of the drawing's opaque colours.

#include <array>
#include <set>
#include <string>

namespace testing_support {

using Rgb = std::array<int, 3>;

// Opaque colours of the source tree's drawing of `sprite` at its manifest size (empty, with a test
// failure, when the sprite or its drawing is missing).
const std::set<Rgb>& PictureColours(const std::string& sprite);
bool ShowsPicture(const Rgb& seen, const std::string& sprite);

} // namespace testing_support
