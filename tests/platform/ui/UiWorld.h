#pragma once
// A booted empty scene for widget, input and rendering tests, with helpers that build widgets at
// screen rectangles and a probe that writes every pointer event it gets into a journal.

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/GameWorld.h"

#include <string>
#include <vector>

namespace ui_test {

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Handles every pointer event, writing "<object>.<event>".
class Probe : public platform::Component,
              public platform::IPointerDownHandler,
              public platform::IPointerUpHandler,
              public platform::IPointerClickHandler,
              public platform::IPointerEnterHandler,
              public platform::IPointerExitHandler,
              public platform::IBeginDragHandler,
              public platform::IDragHandler,
              public platform::IEndDragHandler {
public:
    void OnPointerDown(platform::PointerEventData&) override { Note("down"); }
    void OnPointerUp(platform::PointerEventData&) override { Note("up"); }
    void OnPointerClick(platform::PointerEventData&) override { Note("click"); }
    void OnPointerEnter(platform::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(platform::PointerEventData&) override { Note("exit"); }
    void OnBeginDrag(platform::PointerEventData&) override { Note("begindrag"); }
    void OnDrag(platform::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(platform::PointerEventData&) override { Note("enddrag"); }

private:
    void Note(const char* what) { Events().push_back(gameObject().name + "." + what); }
};

// Everything but drags (a button-like target).
class TapProbe : public platform::Component,
                 public platform::IPointerDownHandler,
                 public platform::IPointerUpHandler,
                 public platform::IPointerClickHandler,
                 public platform::IPointerEnterHandler,
                 public platform::IPointerExitHandler {
public:
    void OnPointerDown(platform::PointerEventData&) override { Note("down"); }
    void OnPointerUp(platform::PointerEventData&) override { Note("up"); }
    void OnPointerClick(platform::PointerEventData&) override { Note("click"); }
    void OnPointerEnter(platform::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(platform::PointerEventData&) override { Note("exit"); }

private:
    void Note(const char* what) { Events().push_back(gameObject().name + "." + what); }
};

// Only clicks.
class ClickProbe : public platform::Component, public platform::IPointerClickHandler {
public:
    void OnPointerClick(platform::PointerEventData&) override { Events().push_back(gameObject().name + ".click"); }
};

class UiWorld : public testing_support::GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        Events().clear();
        BootEmpty();
    }

public:
    static platform::GameObject& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        auto& go = platform::GameObject::CreateWith<platform::RectTransform>(name);
        go.AddComponent<platform::Canvas>().sortingOrder = sortingOrder;
        return go;
    }

    // A widget whose rect is (x, y, w, h) in the parent's rect, measured from the parent's bottom-left
    // corner (screen pixels under a root overlay canvas).
    static platform::GameObject& MakeWidget(const std::string& name, platform::GameObject& parent, float x, float y,
                                            float w, float h) {
        auto& go = platform::GameObject::CreateWith<platform::RectTransform>(name, &parent.transform());
        auto* rt = go.transformAs<platform::RectTransform>();
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->sizeDelta = {w, h};
        rt->SetAnchoredPosition({x, y});
        return go;
    }

    // A widget with an image that catches the pointer.
    static platform::GameObject& MakeImage(const std::string& name, platform::GameObject& parent, float x, float y,
                                           float w, float h, platform::Color color = platform::Color::white()) {
        auto& go = MakeWidget(name, parent, x, y, w, h);
        go.AddComponent<platform::Image>().color = color;
        return go;
    }

    // The main camera at the origin, 10 units high on a 1080x1920 screen (1 unit = 192 px).
    static platform::Camera& MakeCamera(const std::string& name = "Main Camera") {
        auto& go = platform::GameObject::Create(name);
        go.tag = platform::Camera::MainCameraTag;
        go.transform().localPosition = {0, 0, -10};
        return go.AddComponent<platform::Camera>();
    }

protected:
    void Frames(int n) { host().Steps(n); }
    // Steps until everything queued has been delivered.
    void Drain() {
        while (platform::Pointer::Pending() > 0) {
            host().Step();
        }
    }

    // Destroys every root of the active scene at once.
    static void ClearScene() {
        for (auto* root : platform::SceneManager::GetActiveScene().GetRootGameObjects()) {
            platform::Object::DestroyImmediate(root);
        }
    }

    static std::vector<std::string> Take() {
        auto out = Events();
        Events().clear();
        return out;
    }
};

} // namespace ui_test
