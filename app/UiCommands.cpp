#include "app/UiCommands.h"

#include "app/ScriptRunner.h"
#include "platform/core/Errors.h"
#include "platform/device/Screen.h"
#include "platform/host/Host.h"
#include "platform/render/Camera.h"
#include "platform/render/PngWriter.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Input.h"
#include "platform/ui/Pointer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace runner {

using platform::GameObject;
using platform::Pointer;
using platform::Vector2;

namespace {

// "name[N]" names the N-th object of that name (from 0), since believers of one kind, and coin groups,
// share a name; none for a plain name.
std::optional<std::pair<std::string, int>> Indexed(const std::string& part) {
    const std::size_t open = part.rfind('[');
    if (open == std::string::npos || open == 0 || part.back() != ']' || open + 2 >= part.size()) {
        return std::nullopt;
    }
    const std::string digits = part.substr(open + 1, part.size() - open - 2);
    if (digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return std::make_pair(part.substr(0, open), std::stoi(digits));
}

// A child by name or "name[N]". An exact name wins, so an object really called "a[1]" is still found.
platform::Transform* Child(const platform::Transform& at, const std::string& part) {
    if (platform::Transform* exact = at.Find(part)) {
        return exact;
    }
    const auto indexed = Indexed(part);
    if (!indexed) {
        return nullptr;
    }
    int wanted = indexed->second;
    for (const auto& child : at.Children()) {
        if (child->IsAlive() && child->name == indexed->first && wanted-- == 0) {
            return &child->transform();
        }
    }
    return nullptr;
}

// The root objects the first part of a path may name, in scene order: every root of that exact name, else
// the N-th root of "name[N]".
std::vector<platform::GameObject*> Roots(const std::vector<platform::Scene*>& scenes, const std::string& part) {
    std::vector<platform::GameObject*> exact;
    std::vector<platform::GameObject*> named;
    const auto indexed = Indexed(part);
    for (platform::Scene* scene : scenes) {
        for (const auto& root : scene->Roots()) {
            if (!root->IsAlive()) {
                continue;
            }
            if (root->name == part) {
                exact.push_back(root.get());
            } else if (indexed && root->name == indexed->first) {
                named.push_back(root.get());
            }
        }
    }
    if (!exact.empty() || !indexed || indexed->second >= static_cast<int>(named.size())) {
        return exact;
    }
    return {named[static_cast<std::size_t>(indexed->second)]};
}

std::vector<std::string> Parts(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) {
            return parts;
        }
        start = slash + 1;
    }
}

std::string Joined(const std::vector<std::string>& parts, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        out += (i == 0 ? "" : "/") + parts[i];
    }
    return out;
}

float Coordinate(const std::string& text) {
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

bool Held() {
    return platform::Input::GetMouseButton(0);
}

void CheckPaths(const std::vector<std::string>& args, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::string problem = UiCommands::PathProblem(args[i]);
        if (!problem.empty()) {
            throw std::invalid_argument("bad object path '" + args[i] + "': " + problem);
        }
    }
}

GameObject& Target(const std::string& path, ScriptContext& context) {
    try {
        return UiCommands::Find(path);
    } catch (const platform::KeyNotFoundError& e) {
        context.Fail(e.what());
    }
}

// One pointer: a new press needs the last one released, as on a real screen.
void NeedFree(ScriptContext& context) {
    if (Held()) {
        context.Fail("the pointer is still pressed (release it first)");
    }
}

// Queues the input, then steps until the event system has delivered all of it, so the next line sees
// its effect. A quit ends the world's time, and with it the input.
void Deliver(ScriptContext& context, const std::function<void()>& queue) {
    platform::Host& host = context.host();
    if (host.QuitRequested()) {
        context.Fail("the application has quit");
    }
    queue();
    while (Pointer::Pending() > 0 && !host.QuitRequested()) {
        host.Step();
    }
    if (Pointer::Pending() > 0) {
        context.Fail("the application quit before the input was delivered");
    }
}

void Tap(const std::vector<std::string>& args, ScriptContext& context) {
    NeedFree(context);
    GameObject& target = Target(args[0], context);
    Deliver(context, [&] { Pointer::Tap(target); });
}

void Press(const std::vector<std::string>& args, ScriptContext& context) {
    NeedFree(context);
    GameObject& target = Target(args[0], context);
    Deliver(context, [&] { Pointer::Press(target); });
}

void Release(const std::vector<std::string>&, ScriptContext& context) {
    if (!Held()) {
        context.Fail("the pointer is not pressed");
    }
    Deliver(context, [] { Pointer::Release(); });
}

void Drag(const std::vector<std::string>& args, ScriptContext& context) {
    NeedFree(context);
    GameObject& target = Target(args[0], context);
    const Vector2 delta{Coordinate(args[1]), Coordinate(args[2])};
    Deliver(context, [&] { Pointer::Drag(target, delta); });
}

void Swipe(const std::vector<std::string>& args, ScriptContext& context) {
    NeedFree(context);
    GameObject& from = Target(args[0], context);
    GameObject& to = Target(args[1], context);
    Deliver(context, [&] { Pointer::Swipe(from, to); });
}

void DragAt(const std::vector<std::string>& args, ScriptContext& context) {
    NeedFree(context);
    const Vector2 at{Coordinate(args[0]), Coordinate(args[1])};
    const Vector2 delta{Coordinate(args[2]), Coordinate(args[3])};
    Deliver(context, [&] { Pointer::Drag(at, delta); });
}

void TapAt(const std::vector<std::string>& args, ScriptContext& context) {
    NeedFree(context);
    const Vector2 at{Coordinate(args[0]), Coordinate(args[1])};
    Deliver(context, [&] { Pointer::Tap(at); });
}

void CheckPng(const std::vector<std::string>& args) {
    std::string ending = args[0].size() >= 4 ? args[0].substr(args[0].size() - 4) : "";
    std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ending != ".png" || args[0].size() == 4) {
        throw std::invalid_argument("'" + args[0] + "' is not a .png file name");
    }
}

void Screenshot(const std::vector<std::string>& args, ScriptContext& context) {
    const platform::Camera* camera = platform::Camera::main();
    if (camera == nullptr) {
        context.Fail("no camera to render the screen through");
    }
    platform::RenderTexture image(platform::Screen::width(), platform::Screen::height());
    camera->Render(image);
    try {
        platform::PngWriter::Write(args[0], image);
    } catch (const platform::ImageWriteError& e) {
        context.Fail(e.what());
    }
}

// The device's back key: down on the next frame, which this line runs.
void Back(const std::vector<std::string>&, ScriptContext& context) {
    platform::Input::PressBack();
    context.host().Step();
}

} // namespace

void UiCommands::Register() {
    const ScriptArg path{"PATH", ArgKind::Word};
    auto onePath = [](const std::vector<std::string>& args) { CheckPaths(args, 1); };
    ScriptCommands::Register("tap", {{path}, Tap, onePath});
    ScriptCommands::Register("press", {{path}, Press, onePath});
    ScriptCommands::Register("release", {{}, Release, {}});
    ScriptCommands::Register("drag", {{path, {"DX", ArgKind::Number}, {"DY", ArgKind::Number}}, Drag, onePath});
    ScriptCommands::Register("swipe", {{path, path}, Swipe, [](const auto& args) { CheckPaths(args, 2); }});
    ScriptCommands::Register("tap-at", {{{"X", ArgKind::Number}, {"Y", ArgKind::Number}}, TapAt, {}});
    ScriptCommands::Register(
        "drag-at", {{{"X", ArgKind::Number}, {"Y", ArgKind::Number}, {"DX", ArgKind::Number}, {"DY", ArgKind::Number}},
                    DragAt,
                    {}});
    ScriptCommands::Register("back", {{}, Back, {}});
    ScriptCommands::Register("screenshot", {{{"FILE.png", ArgKind::Word}}, Screenshot, CheckPng});
}

std::string UiCommands::PathProblem(const std::string& path) {
    if (path.empty()) {
        return "it is empty";
    }
    for (const auto& part : Parts(path)) {
        if (part.empty()) {
            return "a name between slashes is empty";
        }
    }
    return "";
}

GameObject& UiCommands::Find(const std::string& path) {
    const std::string problem = PathProblem(path);
    if (!problem.empty()) {
        throw platform::ArgumentError("bad object path '" + path + "': " + problem);
    }
    const std::vector<std::string> parts = Parts(path);
    platform::Scene* active = &platform::SceneManager::GetActiveScene();
    platform::Scene* persistent = &platform::SceneManager::PersistentScene();
    std::vector<platform::Scene*> scenes = {active};
    if (persistent != active) {
        scenes.push_back(persistent);
    }
    std::size_t deepest = 0; // parts found along the best match
    for (platform::GameObject* root : Roots(scenes, parts[0])) {
        platform::Transform* at = &root->transform();
        std::size_t found = 1;
        while (found < parts.size()) {
            platform::Transform* next = Child(*at, parts[found]);
            if (next == nullptr) {
                break;
            }
            at = next;
            ++found;
        }
        if (found == parts.size()) {
            return at->gameObject();
        }
        deepest = std::max(deepest, found);
    }
    if (deepest == 0) {
        throw platform::KeyNotFoundError("no object at '" + path + "': no root object '" + parts[0] +
                                         "' in the scene '" + active->name() + "' or the persistent scene");
    }
    throw platform::KeyNotFoundError("no object at '" + path + "': '" + Joined(parts, deepest) + "' has no child '" +
                                     parts[deepest] + "'");
}

} // namespace runner
