#pragma once
// MediaLog: what was heard and seen, for tests and state dumps: one-shots (clip, volume, frame),
// playback starts, stops and ends of audio sources, and what video players did.

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

enum class MediaEventKind {
    OneShot, // AudioSource.PlayOneShot
    Play,    // AudioSource.Play
    Stop,    // AudioSource.Stop, or the source was disabled while playing
    End,     // a non-looping clip reached its length
    Pause,   //
    UnPause, //
    VideoPrepared,
    VideoPlay,
    VideoPause,
    VideoStop,
    VideoEnd, // the loop point (also of looping videos)
    VideoError,
};

struct MediaRecord {
    MediaEventKind kind = MediaEventKind::Play;
    std::string source; // the game object's name
    std::string clip;   // the clip's name (empty when none)
    float volume = 0;   // audio: source volume times the one-shot's scale
    bool muted = false; //
    long frame = 0;     // Time::frameCount
    std::string detail; // video errors: the message
};

class MediaLog {
public:
    static void Add(MediaRecord record);
    // Oldest first; the log keeps the latest MaxRecords.
    static const std::vector<MediaRecord>& Records();
    static std::vector<MediaRecord> OfKind(MediaEventKind kind);
    // How often `clip` had a record of this kind (any clip when empty).
    static std::size_t Count(MediaEventKind kind, const std::string& clip = {});
    static void Clear();

    static const char* KindName(MediaEventKind kind);
    static nlohmann::json ToJson();

    static constexpr std::size_t MaxRecords = 5000;
};

} // namespace platform
