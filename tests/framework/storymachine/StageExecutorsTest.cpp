/*
 * Plays short scripts through the whole story machine to check the background, picture, film and
 * audio executors, and how role commands fail. "Rec" commands placed between the real ones note
 * the frame on which the story reaches them, and the distance between two of them tells how long
 * the command in between held the story. A duration of -1 goes straight on, 0 goes on when the
 * command's own animation ends, and a positive one waits that many seconds; audio and film depart
 * from this, as their tests show. Expected times are counted at 30 frames a second, plus a frame
 * for each handover.
 */
#include "framework/storymachine/BackgroundCommandExecutor.h"

#include "framework/storymachine/AudioCommandExecutor.h"
#include "framework/storymachine/CGCommandExecutor.h"
#include "framework/storymachine/VideoCommandExecutor.h"
#include "platform/core/Log.h"
#include "platform/media/MediaLog.h"
#include "tests/framework/storymachine/StageWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stage_test;

namespace {

class StageExecutorsTest : public StageWorld {
protected:
    // The part before the underscore matches the recorder's PlayerId. The target is just a label
    // for Reached, and the duration decides how long the story rests there before the next
    // command.
    static Cmd Rec(const std::string& target, float duration = 0) { return {"Rec_Go", target, {}, duration, ""}; }
    static Cmd Command(const std::string& key, const std::string& target, float duration,
                       std::vector<std::string> arguments = {}) {
        return {key, target, std::move(arguments), duration, ""};
    }
    // Frames from the first "Rec" to the second.
    long Between(const std::string& from, const std::string& to) const { return Reached(to) - Reached(from); }
};

TEST_F(StageExecutorsTest, ABackgroundEntersOverSevenTenthsOfASecond) {
    // The same command is played with durations 0, -1 and 2 in turn, with a label after each to
    // measure how long it held the story.
    Play({Rec("start", -1), Command("BG_Enter", "bg1", 0), Rec("entered", -1), Command("BG_Enter", "bg2", -1),
          Rec("atOnce", -1), Command("BG_Enter", "bg1", 2), Rec("timed", 5)});
    host().Steps(3);
    // The folded paper grows first; the picture waits behind it.
    EXPECT_TRUE(bg->paperClose->gameObject().activeSelf());
    // The picture becomes visible only later in the entry, so an early check must find it hidden.
    EXPECT_FALSE(bg->bgImag->gameObject().activeSelf());
    RunUntilReached("entered");
    // 0.7 s, plus a frame to start and one to hand on.
    EXPECT_NEAR(Between("start", "entered"), 21 + 2, 1);
    const auto shown = Stage("BG");
    EXPECT_EQ(shown["background"]["picture"], "Story/BG/bg1");
    EXPECT_EQ(shown["background"]["alpha"], 1.0);
    EXPECT_FALSE(shown["paperClose"]["shown"].get<bool>());
    EXPECT_TRUE(shown["paperOpen"]["shown"].get<bool>());

    RunUntilReached("timed");
    EXPECT_LE(Between("entered", "atOnce"), 2) << "-1 goes on while the paper still unfolds";
    // 2 s are 60 frames. The entry itself takes only 21, so this wait comes from the command's
    // duration and not from the animation's end.
    EXPECT_NEAR(Between("atOnce", "timed"), 60 + 1, 1) << "2 s after the command, once";
    host().Steps(60);
    // The journal holds one entry for each "Rec" reached: start, entered, atOnce and timed. The 60
    // frames run before this check would bring out a late second advance.
    EXPECT_EQ(journal.size(), 4u) << "nothing advanced twice";
    // Three entries have run by now; if their moves added up, y would be -39 instead of -13.
    EXPECT_EQ(bg->paperOpen->transform().localPosition, Vector3(0, 0, 0) + Vector3(0, -13, 0))
        << "each entry starts the paper from its resting place, so the relative move never adds up";
}

TEST_F(StageExecutorsTest, BackgroundChangeAndClose) {
    Play({Command("BG_Enter", "bg1", -1), Command("BG_Change", "bg2", 1), Rec("changed", -1),
          Command("BG_Change", "missing", 0), Rec("missing", -1), Command("BG_Close", "", 0), Rec("closed")});
    RunUntilReached("closed");
    // RunUntilReached gives up silently after its frame limit, so reaching the label has to be
    // asserted before anything is read from the final state.
    ASSERT_NE(Reached("closed"), -1);
    // The change was given 1 s, which is 30 frames, so the label cannot come earlier.
    EXPECT_GE(Reached("changed"), 30);
    EXPECT_FALSE(bg->bgImag->gameObject().activeSelf());
    EXPECT_FALSE(bg->bgImag->sprite) << "a missing picture shows nothing";
    EXPECT_TRUE(Log::Contains("Story/BG/missing"));
}

TEST_F(StageExecutorsTest, FramedPicturesPopInAndCrossFadeBetweenTheirSlots) {
    // With argument "t" the player's sex is appended to the picture's name, so "duo" becomes
    // "duo_1". With "f" the name is used as it stands.
    sex = 1;
    Play({Command("CG_Enter", "duo", 0, {"t"}), Rec("in", -1), Command("CG_Change", "cg1", 0, {"f"}), Rec("one", -1),
          Command("CG_Change", "cg2", 0, {"f"}), Rec("two", -1), Command("CG_Quit", "cg2", 0.5f, {"f"}),
          Rec("quit", -1), Command("CG_Enter", "cg1", 0, {}), Rec("noArgument")});
    RunUntilReached("in");
    EXPECT_EQ(cg->cg[0]->sprite->path, "Story/CG/duo_1") << "the girl's picture";
    EXPECT_TRUE(cg->frame->gameObject().activeSelf());
    EXPECT_NEAR(cg->frame->transform().localScale.x, 1, 1e-5);
    RunUntilReached("one");
    // The two slots take turns: the entry used slot 0, this change fades in slot 1, and the next
    // one goes back to slot 0. The incoming slot must be in front, or the old picture would cover
    // it.
    EXPECT_EQ(cg->nowCGIndex, 1);
    EXPECT_EQ(cg->cg[1]->sprite->path, "Story/CG/cg1");
    EXPECT_TRUE(Stage("CG")["cg"][1]["inFront"].get<bool>());
    RunUntilReached("two");
    EXPECT_EQ(cg->nowCGIndex, 0);
    EXPECT_EQ(cg->cg[0]->sprite->path, "Story/CG/cg2");
    EXPECT_TRUE(Stage("CG")["cg"][0]["inFront"].get<bool>());
    EXPECT_NEAR(Between("one", "two"), 15 + 2, 1) << "a 0.5 s cross-fade";
    RunUntilReached("noArgument");
    EXPECT_NEAR(Between("two", "quit"), 15 + 1, 1) << "Quit with 0.5 goes on after 0.5 s, once";
    EXPECT_FALSE(cg->frame->gameObject().activeSelf());
    // The command without arguments is logged, and the story still has to get past it to the last
    // label.
    EXPECT_TRUE(Log::Contains("argument 0 is missing"));
}

TEST_F(StageExecutorsTest, FullScreenPicturesFadeInCrossFadeAndFadeOut) {
    Play({Command("CG_FullEnter", "f1", 0, {"f"}), Rec("in", -1), Command("CG_FullChange", "f2", 0, {"f"}),
          Rec("changed", -1), Command("CG_FullQuit", "f2", 0, {"f"}), Rec("out")});
    RunUntilReached("in");
    // The first full-screen picture lands in slot 1, the change after it in slot 0, the reverse of
    // the framed pictures above.
    EXPECT_EQ(cg->nowFullIndex, 1);
    EXPECT_FLOAT_EQ(cg->fullCgCanvasGroup->alpha, 1);
    EXPECT_EQ(cg->fullCg[1]->sprite->path, "Story/FullCG/f1");
    RunUntilReached("changed");
    EXPECT_EQ(cg->nowFullIndex, 0);
    EXPECT_TRUE(cg->fullCg[0]->gameObject().activeSelf());
    EXPECT_FALSE(cg->fullCg[1]->gameObject().activeSelf()) << "the slot it covered is hidden at the end";
    RunUntilReached("out");
    EXPECT_NEAR(Between("changed", "out"), 15 + 2, 1);
    EXPECT_FLOAT_EQ(cg->fullCgCanvasGroup->alpha, 0);
    EXPECT_FALSE(cg->fullCg[0]->gameObject().activeSelf());
}

TEST_F(StageExecutorsTest, MusicAndSoundsNeverHoldTheStoryUp) {
    Play({Rec("start", -1), Command("Au_Play", "calm", 0), Rec("play", -1), Command("Au_OneShot", "bell", 0),
          Rec("shot", -1), Command("Au_Play", "calm", 1), Rec("timed", 3), Command("Au_Stop", "", 0), Rec("stop")});
    RunUntilReached("play");
    // One frame for the music command and one for the label after it, so nothing waited for the
    // clip.
    EXPECT_EQ(Between("start", "play"), 2) << "on at once, before the music has loaded";
    RunUntilReached("timed");
    EXPECT_EQ(audioPlayer->tracks[0].Source()->clip->path, "Story/bgm/calm");
    EXPECT_TRUE(audioPlayer->tracks[0].Source()->isPlaying());
    // A positive duration is still kept: 1 s is 30 frames, plus two handovers.
    EXPECT_NEAR(Between("shot", "timed"), 30 + 2, 1);
    const auto heard = Stage("Au");
    EXPECT_EQ(heard["music"], "calm");
    EXPECT_EQ(heard["effects"], nlohmann::ordered_json::array({"bell"}));
    RunUntilReached("stop");
    // The stop command lets the story go on at once, so the fade needs this extra time before the
    // source is checked.
    host().RunFor(2);
    EXPECT_FALSE(audioPlayer->tracks[0].Source()->isPlaying()) << "the music fades out over the track's time";
}

TEST_F(StageExecutorsTest, AFilmLoadsFadesInPlaysToItsEndAndFadesOut) {
    // The film is registered as "film_0" only, so 0 together with argument "t" is what makes the
    // name match.
    sex = 0;
    Play({Rec("start", -1), Command("Film_Play", "film", 5, {"t"}), Rec("after", -1),
          Command("Film_Play", "none", 0, {"f"}), Rec("missing")});
    RunUntilReached("start");
    const long start = Time::frameCount;
    long playing = -1;
    long faded = -1;
    // The limit of 300 frames turns a film that never ends into a failed check instead of a
    // hanging test.
    while (Reached("after") == -1 && Time::frameCount < start + 300) {
        host().Step();
        // Notes only the first frame of playback, when the fade-in must already be complete.
        if (playing == -1 && video->isPlaying()) {
            playing = Time::frameCount - start;
            EXPECT_FLOAT_EQ(film->videoRenderer->color.a, 1);
        }
        // Needs playback to have been seen first, since the player is also idle while the film
        // loads and fades in.
        if (playing != -1 && faded == -1 && !video->isPlaying()) {
            faded = Time::frameCount - start;
        }
    }
    ASSERT_NE(playing, -1);
    EXPECT_EQ(video->clip->path, "Story/film_0");
    // Load (a frame or two), 0.5 s in, 2 s of film, 0.5 s out; the duration 5 is not read.
    EXPECT_NEAR(playing, 2 + 15, 2);
    EXPECT_NEAR(faded - playing, 60, 2);
    EXPECT_NEAR(Reached("after") - (faded + launchFrame - start), 15, 2);
    EXPECT_FLOAT_EQ(film->videoRenderer->color.a, 0);

    // A short limit, because a film that cannot load has no fades or playback to wait for.
    RunUntilReached("missing", 30);
    EXPECT_NE(Reached("missing"), -1) << "a video that cannot load is skipped";
    EXPECT_TRUE(Log::Contains("Film: no video \"Story/none\""));
}

TEST_F(StageExecutorsTest, APictureArrivingAfterItsImageDiedWritesIntoNothing) {
    Play({Command("CG_Enter", "cg1", -1, {"f"}), Rec("next")});
    // The launch runs on this frame, so the picture has been asked for but has not been written to
    // the image yet.
    host().Step();
    // The load is under way; the scene's picture goes first.
    Object::DestroyImmediate(&cg->cg[0]->gameObject());
    host().Steps(30);
    EXPECT_NE(Reached("next"), -1);
    // The late picture must be dropped quietly: not even an error may be logged when its image is
    // gone.
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

// Each of these would leave the story waiting for an end that never comes; instead it is logged and the
// story goes on, once.
TEST_F(StageExecutorsTest, CommandsThatWouldWaitForeverAreLoggedAndTheStoryGoesOn) {
    struct Case {
        Cmd command;
        std::string logged;
    };
    // The cases cover unknown commands, bad arguments, pictures that do not exist, and valid role
    // commands that start no animation.
    const std::vector<Case> cases = {
        {Command("Role_Enter", "God", 0, {"in", "X=0.5", "Y=0", "l", "f"}),
         "Role Enter in place has no animation; going on : key is Role_Enter"},
        {Command("Role_Motion", "God", 0, {"s"}), "Role Motion \"s\" has no animation; going on : key is Role_Motion"},
        {Command("Role_Motion", "God", 0, {"wave"}), "Role Motion 指令參數錯誤 : key is Role_Motion"},
        {Command("Role_Quit", "God", 0, {"fly"}), "Role 的 Quit 指令參數不對 : key is Role_Quit"},
        {Command("Role_Dance", "God", 0, {}), "Role指令錯誤 : key is Role_Dance"},
        {Command("BG_Fold", "bg1", 0), "BG 的指令錯誤 : key is BG_Fold"},
        {Command("BG_Change", "nowhere", 0), "Story/BG/nowhere"},
        {Command("CG_Enter", "nowhere", 0, {"f"}), "CG: no picture \"Story/CG/nowhere\" for key is CG_Enter"},
        {Command("CG_FullChange", "nowhere", 0, {"f"}), "CG: no picture \"Story/FullCG/nowhere\""},
        {Command("CG_Spin", "cg1", 0, {"f"}), "CG commadn 指令錯誤 : key is CG_Spin"},
        {Command("Film_Stop", "film", 0, {"f"}), "Film commadn 指令錯誤key is Film_Stop"},
        {Command("Au_Loud", "calm", 0), "Audio command 指令錯誤!!!!"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.command.key + " " + c.command.target);
        // Labels carry the case's number because the recorder's notes survive from one Play to the
        // next; a reused name would count as reached before the new story starts.
        const std::string after = "after" + std::to_string(i);
        const std::string end = "end" + std::to_string(i);
        // A second advance would reach the end before its 2 s.
        Play({c.command, Rec(after, 2), Rec(end, -1)});
        RunUntilReached(after, 90);
        EXPECT_NE(Reached(after), -1);
        EXPECT_TRUE(Log::Contains(c.logged));
        // 45 frames are 1.5 s, short of the 2 s the label holds. A second advance would have cut
        // that wait short and reached the end by now.
        host().Steps(45);
        EXPECT_EQ(Reached(end), -1) << "on once";
        // These 30 frames bring the total to 75, past the 60 that the label holds, so the story
        // can finish before the next case replaces it.
        RunUntilReached(end, 30);
    }
}

} // namespace
