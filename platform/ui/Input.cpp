#include "platform/ui/Input.h"

#include "platform/core/Errors.h"
#include "platform/core/Statics.h"
#include "platform/ui/EventSystem.h"

#include <deque>
#include <set>
#include <string>
#include <utility>

namespace platform {

namespace {
struct State {
    bool held = false;
    bool down = false;
    bool up = false;
    Vector2 position;
    bool touching = false;
    Touch touch;
    std::deque<std::pair<KeyCode, bool>> keyQueue;
    std::set<KeyCode> keysHeld;
    std::set<KeyCode> keysDown;
    std::set<KeyCode> keysUp;
};

State& state() {
    static State s;
    return s;
}

StaticReset reset("Input", [] { Input::Reset(); });
} // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && state().down;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && state().held;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && state().up;
}
Vector3 Input::mousePosition() {
    return {state().position.x, state().position.y, 0};
}

int Input::touchCount() {
    return state().touching ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        throw ArgumentError("Index out of bounds: touch " + std::to_string(index) + " of " +
                            std::to_string(touchCount()));
    }
    return state().touch;
}

bool Input::GetKeyDown(KeyCode key) {
    return state().keysDown.count(key) != 0;
}
bool Input::GetKey(KeyCode key) {
    return state().keysHeld.count(key) != 0;
}
bool Input::GetKeyUp(KeyCode key) {
    return state().keysUp.count(key) != 0;
}

bool Input::anyKeyDown() {
    return state().down || !state().keysDown.empty();
}

void Input::PressKey(KeyCode key) {
    EventSystem::EnsureRegistered();
    state().keyQueue.emplace_back(key, true);
    state().keyQueue.emplace_back(key, false);
}

void Input::BeginFrame() {
    State& s = state();
    s.down = false;
    s.up = false;
    if (s.touching) {
        if (s.touch.phase == TouchPhase::Ended) {
            s.touching = false;
        } else {
            s.touch.phase = TouchPhase::Stationary;
            s.touch.deltaPosition = {};
        }
    }
    s.keysDown.clear();
    s.keysUp.clear();
    if (!s.keyQueue.empty()) {
        auto [key, down] = s.keyQueue.front();
        s.keyQueue.pop_front();
        if (down) {
            s.keysHeld.insert(key);
            s.keysDown.insert(key);
        } else {
            s.keysHeld.erase(key);
            s.keysUp.insert(key);
        }
    }
}

void Input::PointerDown(Vector2 screen) {
    State& s = state();
    s.down = true;
    s.held = true;
    s.position = screen;
    s.touching = true;
    s.touch = Touch{0, screen, {}, TouchPhase::Began, 1};
}

void Input::PointerMove(Vector2 screen) {
    State& s = state();
    const Vector2 delta = screen - s.position;
    s.position = screen;
    if (s.touching) {
        s.touch.position = screen;
        s.touch.deltaPosition += delta;
        if (s.touch.phase != TouchPhase::Began && delta != Vector2::zero()) {
            s.touch.phase = TouchPhase::Moved;
        }
    }
}

void Input::PointerUp(Vector2 screen) {
    PointerMove(screen);
    State& s = state();
    if (!s.held) {
        return;
    }
    s.up = true;
    s.held = false;
    if (s.touching) {
        s.touch.phase = TouchPhase::Ended;
    }
}

void Input::Reset() {
    state() = State{};
    simulateMouseWithTouches = true;
}

} // namespace platform
