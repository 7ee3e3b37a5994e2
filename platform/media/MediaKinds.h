#pragma once
// Registers the media manifest kinds:
//   "audio": {"path", "length"}
//   "video": {"path", "length", "width", "height"}
// Lengths are seconds (required, 0 or more); sizes are pixels (optional, above 0).

namespace platform {

void RegisterMediaKinds();

} // namespace platform
