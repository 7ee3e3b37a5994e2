/*
 * Builds the hint section as JSON from three places: the waiting notices in HintQueue, the
 * bubble's own state, and the scene objects it draws with. Add registers Capture under the section
 * name, and Remove takes the section out by that same name.
 */
#include "home/ui/ChatUIDump.h"

#include "core/data/HintQueue.h"
#include "home/ui/ChatUI.h"
#include "platform/host/StateDump.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using namespace platform;
using Json = StateDump::Json;

namespace {
Json Capture(const ChatUI& chat) {
    Json queue = Json::array();
    for (const ChatUIData& data : HintQueue::Pending()) {
        queue.push_back({{"message", data.Message}, {"button", data.BtnID}, {"newTarget", data.IsNewTarget}});
    }
    Json json = {{"queue", std::move(queue)},
                 {"isShowing", chat.isShowing},
                 {"pose", chat.ShownPose()},
                 {"markActive", chat.exclamationMark && chat.exclamationMark->activeSelf()}};
    // The key is present even when no notice is on its way, as null, so a reader finds the same
    // keys in each capture.
    if (const auto& showing = chat.Showing()) {
        json["showing"] = {
            {"message", showing->Message}, {"button", showing->BtnID}, {"newTarget", showing->IsNewTarget}};
    } else {
        json["showing"] = nullptr;
    }
    json["text"] = chat.message ? chat.message->text : "";
    json["bubbleAlpha"] = chat.bubbleGroup ? chat.bubbleGroup->alpha : 0.0f;
    return json;
}
} // namespace

void ChatUIDump::Add(const ChatUI& chat) {
    StateDump::AddSection(Section, chat, Capture);
}

void ChatUIDump::Remove() {
    StateDump::RemoveSection(Section);
}
