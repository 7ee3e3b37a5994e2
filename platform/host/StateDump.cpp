#include "platform/host/StateDump.h"

#include "platform/ui/Text.h"

#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/World.h"
#include "platform/store/AtomicFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {

namespace {
using Json = StateDump::Json;

constexpr std::array<const char*, 10> BuiltIn = {
    "frame", "time", "unscaledTime", "timeScale", "frameRate", "requestedFrameRate", "clock", "scene", "scenes", "log"};

std::vector<std::pair<std::string, StateDump::Section>>& Sections() {
    static std::vector<std::pair<std::string, StateDump::Section>> sections;
    return sections;
}

StaticReset reset("StateDump", [] { Sections().clear(); });

// The float's shortest text read back as a double, so 0.1f shows as 0.1 rather than 0.10000000149011612.
double Shortest(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

// Summed frame steps drift in the last bits (30 steps of 1/30 s give 0.9999999999999999); scripts compare
// against round numbers, so times are shown to the microsecond.
double Micros(double seconds) {
    return std::round(seconds * 1e6) / 1e6;
}

Json Position(const Vector3& v) {
    return StateDump::Point(v);
}

Json SceneTree(const Scene& scene) {
    Json roots = Json::array();
    for (const GameObject* root : scene.GetRootGameObjects()) {
        roots.push_back(StateDump::ObjectTree(*root));
    }
    return roots;
}

Json RecentLog() {
    Json lines = Json::array();
    for (const LogLine& line : Log::Recent(StateDump::LogLines)) {
        lines.push_back(Json{{"level", Log::LevelName(line.level)}, {"frame", line.frame}, {"text", line.text}});
    }
    return lines;
}

Json RunSection(const std::string& name, const StateDump::Section& section) {
    try {
        return section();
    } catch (const std::exception& e) {
        // A broken section must not take the rest of the dump with it.
        return Json{{"error", "section '" + name + "' failed: " + e.what()}};
    }
}

[[noreturn]] void FailWrite(const std::string& path, const std::string& what) {
    throw DataError("cannot write the state dump '" + path + "': " + what);
}

} // namespace

Json StateDump::Capture() {
    Json dump;
    dump["frame"] = Time::frameCount;
    dump["time"] = Micros(Time::time);
    dump["unscaledTime"] = Micros(Time::unscaledTime);
    dump["timeScale"] = Time::timeScale;
    dump["frameRate"] = Time::TargetFrameRate();
    dump["requestedFrameRate"] = Time::RequestedFrameRate() > 0 ? Json(Time::RequestedFrameRate()) : Json();
    dump["clock"] = Clock::UtcNow().ToIso();
    dump["scene"] = SceneManager::ActiveSceneName();
    Json scenes = Json::object();
    for (const Scene* scene : World::Get().Scenes()) {
        scenes[scene->name()] = SceneTree(*scene);
    }
    dump["scenes"] = std::move(scenes);
    dump["log"] = RecentLog();
    // A copy: a section may add or remove sections.
    auto sections = Sections();
    for (const auto& [name, section] : sections) {
        dump[name] = RunSection(name, section);
    }
    return dump;
}

namespace {
// The frame, the time and the scene, then each wanted section.
Json CaptureSectionsWhere(const std::function<bool(const std::string&)>& wanted) {
    Json dump;
    dump["frame"] = Time::frameCount;
    dump["unscaledTime"] = Micros(Time::unscaledTime);
    dump["scene"] = SceneManager::ActiveSceneName();
    auto sections = Sections();
    for (const auto& [name, section] : sections) {
        if (wanted(name)) {
            dump[name] = RunSection(name, section);
        }
    }
    return dump;
}
} // namespace

Json StateDump::CaptureSections() {
    return CaptureSectionsWhere([](const std::string&) { return true; });
}

Json StateDump::CaptureSections(const std::vector<std::string>& names) {
    return CaptureSectionsWhere(
        [&names](const std::string& name) { return std::find(names.begin(), names.end(), name) != names.end(); });
}

void StateDump::AddSection(const std::string& name, Section section) {
    if (name.empty() || std::find(BuiltIn.begin(), BuiltIn.end(), name) != BuiltIn.end()) {
        throw ArgumentError("'" + name + "' cannot name a state dump section");
    }
    if (!section) {
        throw ArgumentError("state dump section '" + name + "' needs a callback");
    }
    for (auto& [existing, fn] : Sections()) {
        if (existing == name) {
            fn = std::move(section);
            return;
        }
    }
    Sections().emplace_back(name, std::move(section));
}

void StateDump::RemoveSection(const std::string& name) {
    std::erase_if(Sections(), [&](const auto& entry) { return entry.first == name; });
}

bool StateDump::HasSection(const std::string& name) {
    return std::any_of(Sections().begin(), Sections().end(), [&](const auto& entry) { return entry.first == name; });
}

Json StateDump::Point(const Vector3& v) {
    return Json{{"x", Shortest(v.x)}, {"y", Shortest(v.y)}, {"z", Shortest(v.z)}};
}

Json StateDump::ObjectTree(const GameObject& object) {
    Json components = Json::array();
    for (const auto& component : object.Components()) {
        if (!component->Life().destroying) {
            components.push_back(component->TypeName());
        }
    }
    Json children = Json::array();
    for (const auto& child : object.transform().Children()) {
        if (child->IsAlive()) {
            children.push_back(ObjectTree(*child));
        }
    }
    Json node{{"name", object.name},
              {"activeSelf", object.activeSelf()},
              {"localPosition", Position(object.transform().localPosition)},
              {"components", std::move(components)}};
    // What a reader sees on it: item names, bubbles, a dialogue line as far as it is revealed.
    if (const auto* text = object.GetComponent<Text>()) {
        node["text"] = text->ShownText();
    }
    node["children"] = std::move(children);
    return node;
}

void StateDump::WriteFile(const std::string& path) {
    WriteFile(path, Capture());
}

void StateDump::WriteFile(const std::string& path, const Json& dump) {
    if (path.empty()) {
        FailWrite(path, "no file name");
    }
    if (auto problem = OutputPathProblem(path)) {
        FailWrite(path, *problem);
    }
    try {
        // Names and log lines may hold bad UTF-8; replace it rather than lose the dump.
        AtomicWriteOptions options;
        options.createFolders = false;
        options.specialFilesInPlace = true;
        WriteFileAtomically(path, dump.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", options);
    } catch (const std::system_error& error) {
        FailWrite(path, error.code().message());
    }
}

} // namespace platform
