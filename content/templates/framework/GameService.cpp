/*
 * Registers the template of one lasting root object with a child for each framework service. The
 * audio child is filled in two steps: its player component comes first, then Track makes the sound
 * sources as children below it and the player takes the resulting list. The film player is reset
 * as soon as it is added.
 */
#include "content/templates/framework/FrameworkTemplates.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/audio/FilmPlayer.h"
#include "framework/services/AssetLoader.h"
#include "framework/services/DataRepository.h"
#include "platform/media/AudioSource.h"
#include "platform/scene/GameObject.h"

using namespace platform;
using Zentrok::AudioTrack;

namespace content {

namespace {
// The source hangs below the player, so it lives as long as the lasting root. It must not start by
// itself, and the label serves both as object name and as trackID.
AudioTrack Track(GameObject& player, const char* label, bool loop) {
    auto& source = GameObject::Create(label, &player.transform()).AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.loop = loop;
    AudioTrack track(&source);
    track.trackID = label;
    return track;
}
} // namespace

void RegisterGameServiceTemplate() {
    Resources::RegisterTemplate(GameServiceTemplate, [](GameObject& root) {
        // The services fetch nothing from each other; they only need to outlive every scene.
        Object::DontDestroyOnLoad(&root);
        GameObject::Create("AssetLoader", &root.transform()).AddComponent<Zentrok::GameService::AssetLoader>();
        auto& audio = GameObject::Create("AudioPlayer", &root.transform());
        auto& player = audio.AddComponent<Zentrok::GameService::AudioPlayer>();
        // Track 0 music (cross-faded), track 1 effects (one-shots).
        player.tracks = {Track(audio, "Music", true), Track(audio, "Effect", false)};
        GameObject::Create("DataRepository", &root.transform()).AddComponent<Zentrok::GameService::DataRepository>();
        GameObject::Create("FilmPlayer", &root.transform()).AddComponent<Zentrok::GameService::FilmPlayer>().Reset();
    });
}

} // namespace content
