#pragma once
// LoadMethod: where an asset schedule loads from. Stored as a number, so the values are fixed.

namespace Zentrok {

enum class LoadMethod : int {
    None = 0,
    AssetBundle = 1,
    Streaming = 2,
    Resources = 3,
    String = 4,
    Texture = 5,
    Audio = 6,
};

// "Resources", "String": the names messages show.
const char* ToString(LoadMethod method);

// Encoding of a sound fetched by address.
enum class AudioType : int {
    UNKNOWN = 0,
    ACC = 1,
    AIFF = 2,
    MPEG = 13,
    OGGVORBIS = 14,
    WAV = 20,
};

const char* ToString(AudioType type);

} // namespace Zentrok
