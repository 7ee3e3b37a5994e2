#include "platform/ui/EventSystem.h"

#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider2D.h"
#include "platform/render/Physics2D.h"
#include "platform/scene/Frame.h"
#include "platform/scene/World.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"

#include <deque>

namespace platform {

namespace {
constexpr const char* PassKey = "EventSystem";
// Presses closer together than this count as one multi-click.
constexpr double MultiClickSeconds = 0.3;

struct State {
    bool enabled = true;
    std::deque<EventSystem::Action> queue;
    Vector2 queuedPosition;
    PointerEventData data;
    bool pressed = false;
    // The pressed object still expects its up (it lets go early when a drag starts elsewhere).
    bool awaitingUp = false;
    Ref<GameObject> selected;
};

State& state() {
    static State s;
    return s;
}

StaticReset reset("EventSystem", [] { EventSystem::Reset(); });

template <typename H> bool Handles(const GameObject& object) {
    for (const auto& c : object.Components()) {
        if (dynamic_cast<H*>(c.get()) != nullptr && c->isActiveAndEnabled() && !c->Life().destroying) {
            return true;
        }
    }
    return false;
}

// The nearest object, from `start` up, with an active and enabled handler of H.
template <typename H> GameObject* FindHandler(GameObject* start) {
    for (Transform* t = start != nullptr ? &start->transform() : nullptr; t != nullptr; t = t->parent()) {
        if (Handles<H>(t->gameObject())) {
            return &t->gameObject();
        }
    }
    return nullptr;
}

// Calls every handler of H on the object; a handler may destroy things, so the list is snapshotted.
template <typename H, typename Call> void Execute(GameObject* target, const char* what, Call call) {
    if (target == nullptr || !target->IsAlive()) {
        return;
    }
    std::vector<Ref<Component>> snapshot;
    for (const auto& c : target->Components()) {
        snapshot.emplace_back(c.get());
    }
    for (const auto& ref : snapshot) {
        Component* c = ref.Get();
        auto* h = dynamic_cast<H*>(c);
        if (h != nullptr && c->isActiveAndEnabled() && !c->Life().destroying) {
            World::Guard(what, [&] { call(*h); });
        }
    }
}

std::vector<Ref<GameObject>> ChainOf(GameObject* leaf) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = leaf != nullptr ? &leaf->transform() : nullptr; t != nullptr; t = t->parent()) {
        chain.emplace_back(&t->gameObject());
    }
    return chain;
}

bool Contains(const std::vector<Ref<GameObject>>& list, const GameObject* object) {
    for (const auto& r : list) {
        if (r.Get() == object) {
            return true;
        }
    }
    return false;
}

Camera* CameraFor(const Graphic& g) {
    const Canvas* c = g.canvas();
    const Canvas* root = c != nullptr ? c->rootCanvas() : nullptr;
    if (root != nullptr && root->worldCamera) {
        return root->worldCamera.Get();
    }
    return Camera::main();
}

// Topmost first; stops after the first hit unless `all`.
std::vector<RaycastResult> Cast(Vector2 screen, bool all) {
    std::vector<RaycastResult> hits;
    // Overlays first; camera-space canvases lie under every overlay, in screen coordinates too.
    for (const RenderMode mode : {RenderMode::ScreenSpaceOverlay, RenderMode::ScreenSpaceCamera}) {
        auto graphics = CanvasOrder::BackToFront(mode);
        for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
            if ((*it)->Raycast(screen)) {
                hits.push_back({&(*it)->gameObject(), {screen.x, screen.y, 0}, true});
                if (!all) {
                    return hits;
                }
            }
        }
    }
    auto world = CanvasOrder::BackToFront(RenderMode::WorldSpace);
    for (auto it = world.rbegin(); it != world.rend(); ++it) {
        const Camera* cam = CameraFor(**it);
        if (cam == nullptr || !LayerMask::Contains(cam->cullingMask & cam->eventMask, (*it)->gameObject().layer)) {
            continue;
        }
        if ((*it)->Raycast(screen)) {
            hits.push_back({&(*it)->gameObject(), cam->ScreenToWorldPoint({screen.x, screen.y, 0}), true});
            if (!all) {
                return hits;
            }
        }
    }
    const Camera* cam = Camera::main();
    if (cam == nullptr) {
        return hits;
    }
    const Vector3 point = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    const int mask = cam->cullingMask & cam->eventMask;
    if (!all) {
        if (Collider2D* c = Physics2D::OverlapPoint(point, mask)) {
            hits.push_back({&c->gameObject(), point, false});
        }
        return hits;
    }
    for (Collider2D* c : Physics2D::OverlapPointAll(point, mask)) {
        hits.push_back({&c->gameObject(), point, false});
    }
    return hits;
}

void UpdateHover(GameObject* hit) {
    PointerEventData& data = state().data;
    const auto old = data.hovered;
    auto fresh = ChainOf(hit);
    data.pointerEnter = hit;
    data.hovered = fresh;
    for (const auto& r : old) {
        if (GameObject* go = r.Get(); go != nullptr && !Contains(fresh, go)) {
            Execute<IPointerExitHandler>(go, "OnPointerExit", [&](auto& h) { h.OnPointerExit(data); });
        }
    }
    for (const auto& r : fresh) {
        if (GameObject* go = r.Get(); go != nullptr && !Contains(old, go)) {
            Execute<IPointerEnterHandler>(go, "OnPointerEnter", [&](auto& h) { h.OnPointerEnter(data); });
        }
    }
}

void MoveTo(Vector2 position) {
    PointerEventData& data = state().data;
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = EventSystem::Raycast(position);
    UpdateHover(data.pointerCurrentRaycast.gameObject.Get());
}

void ProcessDrag() {
    State& s = state();
    PointerEventData& data = s.data;
    GameObject* drag = data.pointerDrag.Get();
    if (drag == nullptr) {
        return;
    }
    const float threshold = static_cast<float>(EventSystem::pixelDragThreshold);
    if (!data.dragging && (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold) {
        Execute<IBeginDragHandler>(drag, "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        data.eligibleForClick = false;
        GameObject* up = FindHandler<IPointerUpHandler>(data.rawPointerPress.Get());
        if (s.awaitingUp && up != nullptr && up != drag) {
            s.awaitingUp = false;
            Execute<IPointerUpHandler>(up, "OnPointerUp", [&](auto& h) { h.OnPointerUp(data); });
        }
    }
    if (data.dragging && data.delta != Vector2::zero()) {
        Execute<IDragHandler>(data.pointerDrag.Get(), "OnDrag", [&](auto& h) { h.OnDrag(data); });
    }
}

void OnUp(Vector2 position) {
    State& s = state();
    PointerEventData& data = s.data;
    if (!s.pressed) {
        return;
    }
    if (position != data.position) {
        MoveTo(position);
        ProcessDrag();
    }
    if (s.awaitingUp) {
        GameObject* up = FindHandler<IPointerUpHandler>(data.rawPointerPress.Get());
        Execute<IPointerUpHandler>(up, "OnPointerUp", [&](auto& h) { h.OnPointerUp(data); });
    }
    GameObject* clickHere = FindHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get());
    if (data.eligibleForClick && data.pointerClick && clickHere == data.pointerClick.Get()) {
        Execute<IPointerClickHandler>(clickHere, "OnPointerClick", [&](auto& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
        Execute<IEndDragHandler>(data.pointerDrag.Get(), "OnEndDrag", [&](auto& h) { h.OnEndDrag(data); });
    }
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerClick.Reset();
    data.pointerDrag.Reset();
    data.dragging = false;
    data.eligibleForClick = false;
    s.pressed = false;
    s.awaitingUp = false;
}

void OnDown(Vector2 position) {
    State& s = state();
    PointerEventData& data = s.data;
    if (s.pressed) {
        OnUp(data.position);
    }
    MoveTo(position);
    data.delta = {};
    data.pressPosition = position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.eligibleForClick = true;
    data.dragging = false;
    data.used = false;
    const double now = Time::unscaledTime;
    data.clickCount = now - data.clickTime < MultiClickSeconds ? data.clickCount + 1 : 1;
    data.clickTime = now;
    s.pressed = true;
    s.awaitingUp = true;

    GameObject* raw = data.pointerCurrentRaycast.gameObject.Get();
    EventSystem::SetSelectedGameObject(FindHandler<ISelectHandler>(raw));
    GameObject* down = FindHandler<IPointerDownHandler>(raw);
    GameObject* click = FindHandler<IPointerClickHandler>(raw);
    data.rawPointerPress = raw;
    data.pointerPress = down != nullptr ? down : click;
    data.pointerClick = click;
    data.pointerDrag = FindHandler<IDragHandler>(raw);
    Execute<IPointerDownHandler>(down, "OnPointerDown", [&](auto& h) { h.OnPointerDown(data); });
}
} // namespace

bool EventSystem::enabled() {
    return state().enabled;
}
void EventSystem::SetEnabled(bool value) {
    state().enabled = value;
}

void EventSystem::EnsureRegistered() {
    if (!Frame::Has(FramePhase::Pointer, PassKey)) {
        Frame::Add(FramePhase::Pointer, PassKey, [] { Process(); });
    }
}

void EventSystem::Enqueue(Action action) {
    EnsureRegistered();
    State& s = state();
    s.queue.push_back(action);
    s.queuedPosition = action.position;
}

std::size_t EventSystem::PendingActions() {
    return state().queue.size();
}

Vector2 EventSystem::QueuedPosition() {
    const State& s = state();
    return s.queue.empty() ? s.data.position : s.queuedPosition;
}

RaycastResult EventSystem::Raycast(Vector2 screen) {
    auto hits = Cast(screen, false);
    return hits.empty() ? RaycastResult{} : hits.front();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
    return Cast(screen, true);
}

bool EventSystem::IsPointerOverGameObject() {
    return state().data.pointerEnter.IsAlive();
}

GameObject* EventSystem::currentSelectedGameObject() {
    return state().selected.Get();
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    State& s = state();
    if (s.selected.Get() == object) {
        return;
    }
    GameObject* old = s.selected.Get();
    s.selected = object;
    Execute<IDeselectHandler>(old, "OnDeselect", [](auto& h) { h.OnDeselect(); });
    if (s.selected.Get() == object) {
        Execute<ISelectHandler>(object, "OnSelect", [](auto& h) { h.OnSelect(); });
    }
}

const PointerEventData& EventSystem::pointer() {
    return state().data;
}
bool EventSystem::isPressed() {
    return state().pressed;
}

void EventSystem::Process() {
    Input::BeginFrame();
    State& s = state();
    if (s.queue.empty()) {
        return;
    }
    const Action action = s.queue.front();
    s.queue.pop_front();
    switch (action.kind) {
    case ActionKind::Down:
        Input::PointerDown(action.position);
        break;
    case ActionKind::Move:
        Input::PointerMove(action.position);
        break;
    case ActionKind::Up:
        Input::PointerUp(action.position);
        break;
    }
    if (!s.enabled) {
        // Nothing is sent, but the pointer still moves and a press held while disabled is dropped.
        s.data.position = action.position;
        if (action.kind == ActionKind::Up) {
            s.pressed = false;
            s.awaitingUp = false;
            s.data.dragging = false;
        }
        return;
    }
    World::Guard("pointer input", [&] {
        switch (action.kind) {
        case ActionKind::Down:
            OnDown(action.position);
            break;
        case ActionKind::Move:
            MoveTo(action.position);
            if (s.pressed) {
                ProcessDrag();
            }
            break;
        case ActionKind::Up:
            OnUp(action.position);
            break;
        }
    });
}

void EventSystem::Reset() {
    state() = State{};
    pixelDragThreshold = 10;
}

} // namespace platform
