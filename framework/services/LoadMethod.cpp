/*
 * Turns the two enums into fixed texts for messages, with a fallback after each switch for numbers
 * that match no enumerator.
 */
#include "framework/services/LoadMethod.h"

namespace Zentrok {

const char* ToString(LoadMethod method) {
    switch (method) {
    case LoadMethod::None:
        return "None";
    case LoadMethod::AssetBundle:
        return "AssetBundle";
    case LoadMethod::Streaming:
        return "Streaming";
    case LoadMethod::Resources:
        return "Resources";
    case LoadMethod::String:
        return "String";
    case LoadMethod::Texture:
        return "Texture";
    case LoadMethod::Audio:
        return "Audio";
    }
    // A stored number is not checked by a cast: 7 read as a LoadMethod ends here.
    return "Unknown";
}

const char* ToString(AudioType type) {
    switch (type) {
    case AudioType::UNKNOWN:
        return "UNKNOWN";
    case AudioType::ACC:
        return "ACC";
    case AudioType::AIFF:
        return "AIFF";
    case AudioType::MPEG:
        return "MPEG";
    case AudioType::OGGVORBIS:
        return "OGGVORBIS";
    case AudioType::WAV:
        return "WAV";
    }
    // The values have gaps, so 5, for example, reads the same as UNKNOWN.
    return "UNKNOWN";
}

} // namespace Zentrok
