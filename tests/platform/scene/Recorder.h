#pragma once
// A component that writes every lifecycle hook it receives into a shared journal.

#include "platform/scene/GameObject.h"

#include <string>
#include <vector>

namespace testing_support {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public platform::Component {
public:
    explicit Recorder(std::string tag = {}) : tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        if (throwInUpdate) {
            throw std::runtime_error("boom in " + Tag());
        }
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Blur"); }
    void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

    std::string Tag() const { return tag_.empty() ? gameObject().name : tag_; }
    int updates = 0;
    bool throwInUpdate = false;

private:
    void Note(const std::string& hook) { Journal().push_back(Tag() + "." + hook); }
    std::string tag_;
};

} // namespace testing_support
