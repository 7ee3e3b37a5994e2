#include "platform/media/MediaLog.h"

#include "platform/core/Statics.h"

namespace platform {

namespace {
std::vector<MediaRecord>& Store() {
    static std::vector<MediaRecord> records;
    return records;
}

StaticReset reset("MediaLog", [] { MediaLog::Clear(); });
} // namespace

void MediaLog::Add(MediaRecord record) {
    auto& records = Store();
    if (records.size() >= MaxRecords) {
        // Drop the older half at once rather than shifting on every record.
        records.erase(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(MaxRecords / 2));
    }
    records.push_back(std::move(record));
}

const std::vector<MediaRecord>& MediaLog::Records() {
    return Store();
}

std::vector<MediaRecord> MediaLog::OfKind(MediaEventKind kind) {
    std::vector<MediaRecord> out;
    for (const auto& r : Store()) {
        if (r.kind == kind) {
            out.push_back(r);
        }
    }
    return out;
}

std::size_t MediaLog::Count(MediaEventKind kind, const std::string& clip) {
    std::size_t n = 0;
    for (const auto& r : Store()) {
        n += r.kind == kind && (clip.empty() || r.clip == clip) ? 1 : 0;
    }
    return n;
}

void MediaLog::Clear() {
    Store().clear();
}

const char* MediaLog::KindName(MediaEventKind kind) {
    switch (kind) {
    case MediaEventKind::OneShot:
        return "oneShot";
    case MediaEventKind::Play:
        return "play";
    case MediaEventKind::Stop:
        return "stop";
    case MediaEventKind::End:
        return "end";
    case MediaEventKind::Pause:
        return "pause";
    case MediaEventKind::UnPause:
        return "unpause";
    case MediaEventKind::VideoPrepared:
        return "videoPrepared";
    case MediaEventKind::VideoPlay:
        return "videoPlay";
    case MediaEventKind::VideoPause:
        return "videoPause";
    case MediaEventKind::VideoStop:
        return "videoStop";
    case MediaEventKind::VideoEnd:
        return "videoEnd";
    case MediaEventKind::VideoError:
        return "videoError";
    }
    return "?";
}

nlohmann::json MediaLog::ToJson() {
    auto out = nlohmann::json::array();
    for (const auto& r : Store()) {
        nlohmann::json j = {{"kind", KindName(r.kind)}, {"source", r.source}, {"clip", r.clip}, {"frame", r.frame}};
        if (r.kind == MediaEventKind::OneShot || r.kind == MediaEventKind::Play) {
            j["volume"] = r.volume;
            j["muted"] = r.muted;
        }
        if (!r.detail.empty()) {
            j["detail"] = r.detail;
        }
        out.push_back(std::move(j));
    }
    return out;
}

} // namespace platform
