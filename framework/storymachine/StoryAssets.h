#pragma once
// StoryAssets: how the story's stage loads its pictures, clips and videos: through the asset loader, by
// resource path, calling back on a later frame only while the object that asked still lives (a picture
// arriving after its scene ended writes into nothing). Without a loader it logs and delivers null.

#include "framework/services/AssetSchedule.h"
#include "framework/services/Engine.h"
#include "framework/services/IAssetLoader.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <functional>
#include <memory>
#include <string>

namespace Zentrok::StoryMachine {

class StoryAssets {
public:
    template <typename T>
    static void Load(platform::Component& owner, const std::string& path,
                     std::function<void(std::shared_ptr<T>)> onLoaded) {
        platform::Ref<platform::Component> alive(&owner);
        auto guarded = [alive, onLoaded = std::move(onLoaded)](std::shared_ptr<T> asset) {
            if (alive && onLoaded) {
                onLoaded(std::move(asset));
            }
        };
        auto* loader = Engine::GetService<IAssetLoader>();
        if (loader == nullptr) {
            platform::Log::Error(std::string(owner.TypeName()) + ": no asset loader is registered; \"" + path +
                                 "\" shows nothing");
            DeliverLater(owner, [guarded] { guarded(nullptr); });
            return;
        }
        loader->LoadAssetAsyncWith<T>(AssetSchedule::BuildResourcesSchedule(path), guarded);
    }

private:
    static void DeliverLater(platform::Component& owner, std::function<void()> call);
};

} // namespace Zentrok::StoryMachine
