#pragma once
// StateDump: the world as JSON for the runner, scripts and tests: frame, times, wall clock, active
// scene, every loaded scene's object tree, recent log lines, and sections other code adds.
//
// Sections belong to a world: register them while the world boots (the host's setup, a start hook or an
// Awake). A Statics reset clears them, so nothing from one world shows in the next.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"

#include <nlohmann/json.hpp>

namespace platform {

class GameObject;
struct Vector3;

class StateDump {
public:
    using Json = nlohmann::ordered_json;
    using Section = std::function<Json()>;

    // Log lines the dump carries, newest last.
    static constexpr std::size_t LogLines = 200;

    // The whole dump, built now.
    static Json Capture();
    // Only the frame, the unscaled time, the active scene and the added sections: what a player driver
    // reads every few frames, without the object trees and the log.
    static Json CaptureSections();
    // The same with only the sections named (in the order they were added): a driver that reads a few of
    // them every frame does not pay for the others.
    static Json CaptureSections(const std::vector<std::string>& names);

    // Adds a top-level member `name` filled by `section` at every capture; the same name again replaces it.
    // Built-in member names are refused (ArgumentError).
    static void AddSection(const std::string& name, Section section);
    // The same, showing `object` through `capture` while it lives and null once it is gone: the form an
    // observer beside a gameplay class uses, so the class itself never sees the JSON.
    template <typename T> static void AddSection(const std::string& name, const T& object, Json (*capture)(const T&)) {
        AddSection(name, [self = Ref<const T>(&object), capture] { return self ? capture(*self) : Json(); });
    }
    static void RemoveSection(const std::string& name);
    static bool HasSection(const std::string& name);

    // A point as {"x", "y", "z"}, each float in its shortest text, as the object trees show positions.
    static Json Point(const Vector3& v);

    // One object and its live children: name, activeSelf, localPosition, components, children.
    static Json ObjectTree(const GameObject& object);

    // Writes Capture() to a file through a temporary beside it and a rename, so a reader never sees half a
    // dump. Throws DataError naming the file when it cannot.
    static void WriteFile(const std::string& path);
    static void WriteFile(const std::string& path, const Json& dump);
};

} // namespace platform
