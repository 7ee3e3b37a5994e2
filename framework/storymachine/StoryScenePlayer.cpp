/*
 * Binds each target name to a pooled picture and forwards the four scene operations to it. Execute
 * does not advance the story or free the picture: Setup gives the picture this player, and it
 * calls back through ProcessNextStoryCommand and RecycleWith when it is ready. A picture therefore
 * stays bound to its target across commands until that second call.
 */
#include "framework/storymachine/StoryScenePlayer.h"

#include "framework/storymachine/IGraphic.h"
#include "framework/storymachine/StoryCommand.h"
#include "framework/storymachine/StoryCommandError.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

using namespace platform;

namespace Zentrok::StoryMachine {

void StoryScenePlayer::Awake() {
    for (int i = 0; i < prototypeAmount; ++i) {
        suspendPool.push_back(&MakePicture(transform()));
    }
}

IGraphic& StoryScenePlayer::MakePicture(Transform& parent) {
    if (!prototype) {
        throw StoryCommandError("the \"Scene\" player has no picture template");
    }
    GameObject* object = Instantiate(*prototype, &parent);
    // IGraphic is an interface, so the components are tried one by one and the first that
    // implements it becomes the picture. It gets its player before anyone can send it a command.
    for (const auto& component : object->Components()) {
        if (auto* picture = dynamic_cast<IGraphic*>(component.get())) {
            picture->Setup(*this);
            made.emplace_back(component.get());
            return *picture;
        }
    }
    // Reached when no component matched; the useless copy is removed before the error is raised.
    Object::Destroy(object);
    throw StoryCommandError("the \"Scene\" player's picture template holds no IGraphic");
}

IGraphic& StoryScenePlayer::PictureFor(const std::string& target) {
    if (const auto found = activePool.find(target); found != activePool.end()) {
        return *found->second;
    }
    IGraphic* picture = nullptr;
    if (!suspendPool.empty()) {
        picture = suspendPool.front();
        suspendPool.pop_front();
        picture->SetParent(activePoolRoot.Get());
    } else {
        picture = &MakePicture(*activePoolRoot);
        // The copy was already created under this parent, but the call also goes through the
        // picture's own SetParent, as it does for a reused one.
        picture->SetParent(activePoolRoot.Get());
    }
    activePool[target] = picture;
    return *picture;
}

void StoryScenePlayer::Execute(const StoryCommand& command) {
    const std::string suffix = command.Suffix();
    // Checked before PictureFor, so a misspelled operation throws without binding a picture that
    // nothing would later release.
    if (suffix != "Enter" && suffix != "Motion" && suffix != "Call" && suffix != "Quit") {
        throw StoryCommandError("\"Scene\" has no operation \"" + suffix + "\"");
    }
    IGraphic& picture = PictureFor(command.Target());
    if (suffix == "Enter") {
        picture.EnterStory(command);
    } else if (suffix == "Motion") {
        picture.MakeMotion(command);
    } else if (suffix == "Call") {
        picture.CallEvent(command);
    } else {
        picture.QuitStory(command);
    }
}

void StoryScenePlayer::RecycleWith(IGraphic& role) {
    // The picture does not say which target it serves, so the entry is found by address.
    const auto found = std::find_if(activePool.begin(), activePool.end(),
                                    [&role](const auto& entry) { return entry.second == &role; });
    // A second recycle of one picture must not queue it twice.
    if (found == activePool.end()) {
        return;
    }
    activePool.erase(found);
    role.SetParent(root.Get());
    suspendPool.push_back(&role);
}

// Targets come out in key order, since activePool is a sorted map.
nlohmann::ordered_json StoryScenePlayer::DumpStage() const {
    nlohmann::ordered_json targets = nlohmann::ordered_json::array();
    for (const auto& [target, picture] : activePool) {
        targets.push_back(target);
    }
    return {{"pictures", targets}, {"pool", made.size()}, {"idle", suspendPool.size()}};
}

} // namespace Zentrok::StoryMachine
