/*
 * Checks the audio player's fades against exact frame counts, then the helpers that choose clips
 * for it. PlayAudio, StopAudio and SetVolume start a fade on a track, whose first step happens
 * inside the call and whose later steps take one frame each; a new fade takes over from the
 * running one at the volume reached. One-shots go past the fades and are read back from the media
 * log. The last tests cover the two clip containers, which need no booted world.
 */
#include "framework/audio/AudioPlayer.h"

#include "framework/audio/AudioPackage.h"
#include "framework/audio/SimpleAudioPlayer.h"
#include "framework/services/Engine.h"
#include "framework/ui/UIAudioPack.h"
#include "platform/core/Errors.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/media/MediaLog.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/GameWorld.h"

#include <cmath>

using namespace platform;
using Zentrok::AudioTrack;
using Zentrok::Engine;
using Zentrok::IAudioPlayer;
using Zentrok::UISoundEffect;
using Zentrok::GameService::AudioPlayer;

namespace {

// Frames of 1/30 s: a fade over d seconds moves the volume 1/(30 d) a step, the first step inside the call.
constexpr float Tolerance = 1e-4f;

// Track 0 is the looping music and track 1 the effects. Tests address them by these numbers, so
// their order in SetUp matters.
class AudioPlayerTest : public testing_support::GameWorld {
protected:
    void SetUp() override {
        GameWorld::SetUp();
        BootEmpty();
        auto& go = GameObject::Create("AudioPlayer");
        Object::DontDestroyOnLoad(&go);
        player = &go.AddComponent<AudioPlayer>();
        player->tracks = {Track(go, "Music", true), Track(go, "Effect", false)};
        // Both clips last 60 s, longer than any test here runs, so a clip does not reach its end
        // while a fade is being measured.
        a = std::make_shared<AudioClip>("a", 60.0);
        b = std::make_shared<AudioClip>("b", 60.0);
        MediaLog::Clear();
    }

    static AudioTrack Track(GameObject& owner, const char* name, bool loop) {
        // The source sits on a child object whose name is what the media log reports as the source
        // of a sound. With playOnAwake off, it is the player that starts it.
        auto& source = GameObject::Create(name, &owner.transform()).AddComponent<AudioSource>();
        source.playOnAwake = false;
        source.loop = loop;
        return AudioTrack(&source);
    }

    AudioSource& Music() const { return *player->tracks[0].Source(); }
    AudioSource& Effect() const { return *player->tracks[1].Source(); }
    // Plays `a` on the music track and waits until it is at full volume.
    void MusicAtFullVolume() {
        // A duration of 0 selects the track's own 1.5 s, the same time the host then runs. The log
        // is cleared at the end, so later counts leave out this first play.
        player->PlayAudio(0, a, 0);
        host().RunFor(1.5);
        ASSERT_FLOAT_EQ(Music().volume, 1);
        MediaLog::Clear();
    }

    AudioPlayer* player = nullptr;
    std::shared_ptr<AudioClip> a;
    std::shared_ptr<AudioClip> b;
};

TEST_F(AudioPlayerTest, RegistersWhileEnabled) {
    EXPECT_EQ(Engine::GetService<IAudioPlayer>(), player);
    player->SetEnabled(false);
    EXPECT_EQ(Engine::GetService<IAudioPlayer>(), nullptr);
}

TEST_F(AudioPlayerTest, FadeInFromSilenceTakesTheTracksFadeTime) {
    struct Case {
        float duration;
        double fullAfter;
    };
    // 0 or less means the track's own 1.5 s.
    for (const Case c : {Case{0, 1.5}, Case{-1, 1.5}, Case{3, 3.0}}) {
        SCOPED_TRACE(c.duration);
        // A tiny fade time and two frames bring the track back to silence without a clip, so the
        // second and third cases start like the first.
        player->StopAudio(0, 0.001f);
        host().Steps(2);
        player->PlayAudio(0, a, c.duration);
        // Steps of 1/N, the first inside the call.
        const int steps = static_cast<int>(std::lround(30 * c.fullAfter));
        EXPECT_NEAR(Music().volume, 1.0f / steps, Tolerance);
        EXPECT_TRUE(Music().isPlaying());
        EXPECT_EQ(Music().clip, a);
        // For 1.5 s there are 45 steps and half is 22. The step inside the call and 22 frames make
        // 23/45; 21 more frames give 44/45, still below full, and the next frame completes the
        // fade.
        const int half = steps / 2;
        host().Steps(half);
        EXPECT_NEAR(Music().volume, static_cast<float>(half + 1) / steps, Tolerance);
        host().Steps(steps - 2 - half);
        EXPECT_LT(Music().volume, 1);
        host().Step();
        EXPECT_FLOAT_EQ(Music().volume, 1) << "full after " << c.fullAfter << " s";
        // The fade's routine needs one more frame after reaching its goal before it counts as
        // finished.
        host().Step();
        EXPECT_FALSE(player->tracks[0].Launcher().IsRunning());
    }
}

TEST_F(AudioPlayerTest, ChangeOfMusicFadesOutInHalfTheTimeThenRestartsTheNewClip) {
    MusicAtFullVolume();
    player->PlayAudio(0, b, 0);
    // Out over 0.75 s: 23 steps of 2/45, the last on frame 22.
    host().Steps(22);
    EXPECT_FLOAT_EQ(Music().volume, 0);
    EXPECT_EQ(Music().clip, a);
    // The frame after silence swaps the clip and also takes the first step of the fade-in. With 21
    // more frames that makes 22 steps of 2/45, about 0.98, and the 23rd step reaches 1.
    host().Step();
    EXPECT_EQ(Music().clip, b);
    EXPECT_LT(Music().time(), 0.05) << "the new clip starts from its beginning";
    EXPECT_EQ(MediaLog::Count(MediaEventKind::Play, "b"), 1u);
    host().Steps(21);
    EXPECT_LT(Music().volume, 1);
    host().Step();
    EXPECT_FLOAT_EQ(Music().volume, 1) << "in over the other 0.75 s";
}

TEST_F(AudioPlayerTest, TheSameClipRestartsAfterTheFadeOut) {
    MusicAtFullVolume();
    // Moves the playing position well past the start, so that a time below 0.05 s later on proves
    // a restart. Without it, a clip that simply went on playing would be harder to tell apart.
    host().RunFor(2);
    player->PlayAudio(0, a, 0);
    // Twenty-two frames finish the fade-out, and the 23rd restarts the clip.
    host().Steps(23);
    EXPECT_EQ(MediaLog::Count(MediaEventKind::Play, "a"), 1u);
    EXPECT_LT(Music().time(), 0.05);
}

TEST_F(AudioPlayerTest, StopFadesOutThenStopsAndClearsTheClip) {
    MusicAtFullVolume();
    player->StopAudio(0, 0.5f);
    // A stop over 0.5 s takes 15 steps of 1/15. One falls inside the call, so 14 frames reach
    // silence; the source stops and loses its clip on the frame after that.
    host().Steps(14);
    EXPECT_FLOAT_EQ(Music().volume, 0);
    EXPECT_TRUE(Music().isPlaying()) << "silent, not yet stopped";
    host().Step();
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_EQ(Music().clip, nullptr);
    EXPECT_FLOAT_EQ(Music().volume, 0);
    EXPECT_FALSE(player->tracks[0].Launcher().IsRunning());
    // The next play fades in from silence.
    player->PlayAudio(0, b, 0);
    EXPECT_NEAR(Music().volume, 1.0f / 45, Tolerance);
}

TEST_F(AudioPlayerTest, PlayDuringAStopCrossFadesFromTheVolumeReached) {
    MusicAtFullVolume();
    player->StopAudio(0, 0.5f);
    host().Steps(5);
    const float reached = Music().volume;
    // Six steps of 1/15 have been taken, one in the call and five in frames, which leaves 0.6. The
    // new play goes on down from there at its own pace of 2/45 a step, without a jump.
    EXPECT_NEAR(reached, 1 - 6.0f / 15, Tolerance);
    player->PlayAudio(0, b, 0);
    EXPECT_NEAR(Music().volume, reached - 2.0f / 45, Tolerance) << "the stop was replaced";
    host().RunFor(2);
    EXPECT_EQ(Music().clip, b);
    EXPECT_FLOAT_EQ(Music().volume, 1);
    // The replaced fade must not reach its end, where it would have stopped the source under the
    // new clip.
    EXPECT_EQ(MediaLog::Count(MediaEventKind::Stop), 0u);
}

TEST_F(AudioPlayerTest, SetVolumeFadesTheTracksFullVolume) {
    MusicAtFullVolume();
    // The third argument of 0 again means the track's own time, but it is scaled by how far the
    // volume has to move. Both the track's full volume and the source follow the fade.
    player->SetVolume(0, 0.2f, 0);
    // (1 - 0.2) x 1.5 = 1.2 s: 36 steps, the last on frame 35.
    host().Steps(35);
    EXPECT_FLOAT_EQ(player->tracks[0].Volume(), 0.2f);
    EXPECT_FLOAT_EQ(Music().volume, 0.2f);
    // Silences the track first, so the next play has to fade in from zero and shows which volume
    // it now aims for.
    player->StopAudio(0, 0.01f);
    host().Steps(3);
    player->PlayAudio(0, a, 0);
    host().RunFor(2);
    EXPECT_FLOAT_EQ(Music().volume, 0.2f) << "later fade-ins stop at the new volume";
    player->SetVolume(0, 7, 0);
    host().RunFor(2);
    EXPECT_FLOAT_EQ(player->tracks[0].Volume(), 1) << "clamped to 1";
}

TEST_F(AudioPlayerTest, FadeTimeIsClampedAndZeroReachesTheGoalAtOnce) {
    // Pairs of given and stored times: 9 is cut to 5, -1 is raised to 0, and 2.5 lies in the range
    // and stays.
    const std::pair<float, float> cases[] = {{9, 5}, {-1, 0}, {2.5f, 2.5f}};
    for (const auto& [given, stored] : cases) {
        player->SetDuration(0, given);
        EXPECT_FLOAT_EQ(player->tracks[0].Duration(), stored) << given;
    }
    player->SetDuration(0, 0);
    // Here the 0 falls back on the track's time, which is now 0 as well, so full volume is reached
    // inside the call with no frame stepped.
    player->PlayAudio(0, a, 0);
    EXPECT_FLOAT_EQ(Music().volume, 1);
}

TEST_F(AudioPlayerTest, OneShotsUseTheGivenVolumeOrTheTracksAndLeaveFadesAlone) {
    player->tracks[1].volume = 0.5f;
    auto c = std::make_shared<AudioClip>("c", 0.5);
    // Pairs of given and heard volumes: a positive value is used as it is, while 0 and negative
    // values fall back on the track's 0.5.
    const std::pair<float, float> cases[] = {{0.8f, 0.8f}, {0, 0.5f}, {-2, 0.5f}};
    for (const auto& [given, heard] : cases) {
        MediaLog::Clear();
        player->PlayOneShot(1, c, given);
        auto shots = MediaLog::OfKind(MediaEventKind::OneShot);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_FLOAT_EQ(shots[0].volume, heard) << given;
        EXPECT_EQ(shots[0].source, "Effect");
    }
    player->PlayAudio(1, a, 0);
    // Played in the middle of the fade-in. The fade must keep running and still end at the track's
    // own 0.5.
    player->PlayOneShot(1, c, 0);
    EXPECT_TRUE(player->tracks[1].Launcher().IsRunning());
    host().RunFor(1.5);
    EXPECT_FLOAT_EQ(Effect().volume, 0.5f);
}

TEST_F(AudioPlayerTest, DisablingStopsFadesWhereTheyAre) {
    player->PlayAudio(0, a, 0);
    host().Steps(10);
    // Eleven of 45 steps have been taken, about 0.24. Disabling must freeze the volume there,
    // neither finishing the fade nor resetting it.
    const float reached = Music().volume;
    player->SetEnabled(false);
    host().Steps(10);
    EXPECT_FLOAT_EQ(Music().volume, reached);
    EXPECT_FALSE(player->tracks[0].Launcher().IsRunning());
}

TEST_F(AudioPlayerTest, AnEmptyClipPlaysNothingButStillFades) {
    // The fade does not depend on a clip: the volume rises to 1 as usual although the source never
    // starts.
    player->PlayAudio(0, nullptr, 0);
    host().RunFor(1.5);
    EXPECT_FALSE(Music().isPlaying());
    EXPECT_FLOAT_EQ(Music().volume, 1);
}

TEST_F(AudioPlayerTest, ATrackOutsideTheListIsAnError) {
    // The values just outside the two valid indices, 0 and 1.
    for (int track : {-1, 2}) {
        EXPECT_THROW(player->PlayAudio(track, a, 0), ArgumentError);
        EXPECT_THROW(player->PlayOneShot(track, a, 0), ArgumentError);
        EXPECT_THROW(player->SetDuration(track, 1), ArgumentError);
    }
}

TEST_F(AudioPlayerTest, SimpleAudioPlayerPlaysItsClipsOnTheEffectsTrack) {
    // The component is given no reference to a player, yet its sounds come out of the fixture's
    // Effect track.
    auto& screen = GameObject::Create("Screen").AddComponent<Zentrok::SimpleAudioPlayer>();
    auto c = std::make_shared<AudioClip>("c", 0.5);
    screen.clips = {a, c};
    screen.PlayClips(1);
    auto shots = MediaLog::OfKind(MediaEventKind::OneShot);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip, "c");
    EXPECT_EQ(shots[0].source, "Effect");
    EXPECT_THROW(screen.PlayClips(2), ArgumentError);
    for (int i = 0; i < 20; ++i) {
        screen.PlayRandomClip();
    }
    // Twenty random picks and the one PlayClips call make 21, with each pick coming from one of
    // the two clips. PlayClips(1) played "c", so any "a" must come from the random picks.
    EXPECT_EQ(MediaLog::Count(MediaEventKind::OneShot, "a") + MediaLog::Count(MediaEventKind::OneShot, "c"), 21u);
    EXPECT_GT(MediaLog::Count(MediaEventKind::OneShot, "a"), 0u);
    screen.clips.clear();
    EXPECT_THROW(screen.PlayRandomClip(), ArgumentError);
}

TEST(UIAudioPackTest, LooksUpTheFirstPairAndNamesAMissingKey) {
    Zentrok::UIAudioPack pack;
    auto open = std::make_shared<AudioClip>("open");
    auto other = std::make_shared<AudioClip>("other");
    // Open appears twice to show that the first pair wins. Back has a pair without a clip, which
    // returns null, whereas a key with no pair at all throws.
    pack.bundle = {{UISoundEffect::Open, open}, {UISoundEffect::Open, other}, {UISoundEffect::Back, nullptr}};
    EXPECT_EQ(pack.GetAudioClipWith(UISoundEffect::Open), open);
    EXPECT_EQ(pack.GetAudioClipWith(UISoundEffect::Back), nullptr) << "a pair without a clip is still found";
    try {
        pack.GetAudioClipWith(UISoundEffect::Option);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "找不到對應的 Key : Option");
    }
}

TEST(AudioPackageTest, ClipsByNumberOrByAKeysNumber) {
    Zentrok::AudioPackage package;
    auto first = std::make_shared<AudioClip>("first");
    auto third = std::make_shared<AudioClip>("third");
    package.clips = {first, nullptr, third};
    EXPECT_EQ(package.GetAudioClip(0), first);
    EXPECT_EQ(package.GetAudioClip(1), nullptr);
    // A key is used as an index through its number: Button_1 leads to the third clip and Back to
    // the empty second place. An empty place returns null and is not an error.
    EXPECT_EQ(package.GetAudioClip(UISoundEffect::Button_1), third);
    EXPECT_EQ(package.GetAudioClip(UISoundEffect::Back), nullptr);
    EXPECT_THROW(package.GetAudioClip(3), ArgumentError);
    EXPECT_THROW(package.GetAudioClip(-1), ArgumentError);
    // With three clips, this key's number lies past the end. The lookup by key then names the key
    // in its message.
    try {
        package.GetAudioClip(UISoundEffect::Option);
        FAIL();
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "找不到對應的 Key : Option");
    }
}

// Rebuilding the pairs is an editing action, out of the game's reach.
template <typename T>
concept RebuildableInGame = requires(T& pack) {
    // If SetUp cannot be called from ordinary code, this expression makes the concept false
    // instead of stopping the build. The static_assert then turns a SetUp that becomes reachable
    // into a build error.
    pack.SetUp();
};
static_assert(!RebuildableInGame<Zentrok::UIAudioPack>);

TEST(UIAudioPackTest, SetUpMakesOnePairPerKeyInOrderKeepingClips) {
    Zentrok::UIAudioPack pack;
    auto back = std::make_shared<AudioClip>("back");
    // Starts from a single pair that is not the first key, so the rebuild has to add the missing
    // keys, put them in order and carry this clip over.
    pack.bundle = {{UISoundEffect::Back, back}};
    Zentrok::UIAudioPack::Editor::SetUp(pack);
    ASSERT_EQ(pack.bundle.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(static_cast<int>(pack.bundle[i].Key()), static_cast<int>(i));
    }
    EXPECT_EQ(pack.GetAudioClipWith(UISoundEffect::Back), back);
    // Button_2 had no pair before. A null result instead of an exception shows that it now has
    // one, still without a clip.
    EXPECT_EQ(pack.GetAudioClipWith(UISoundEffect::Button_2), nullptr);
}

} // namespace
