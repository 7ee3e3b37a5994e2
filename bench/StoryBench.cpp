// Cost of reading a chapter script and of formatting a story line, the two steps a story scene pays per launch
// and per line, on a made-up chapter and on the shipped ones; and a whole story played by taps at full speed.
#include "bench/GameBoot.h"
#include "content/Content.h"
#include "core/data/NewPlayerData.h"
#include "core/shell/GameConst.h"
#include "framework/services/Engine.h"
#include "framework/storymachine/ChapterScript.h"
#include "framework/storymachine/StoryMachineEngine.h"
#include "framework/storymachine/StoryPanelCommandExecutor.h"
#include "framework/storymachine/TextFormatter.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/host/Host.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace Zentrok::StoryMachine;

namespace {

// Five stories of forty commands, about the size of one chapter.
std::string ChapterText() {
    std::string text = "{\"commands\": [";
    for (int story = 1; story <= 5; ++story) {
        // The separator goes before every story but the first, since JSON allows no trailing
        // comma. Story 2 starts with a comma and the key 1-2.
        text += std::string(story > 1 ? ", " : "") + "{\"key\": \"1-" + std::to_string(story) + "\", \"entity\": [";
        for (int i = 0; i < 40; ++i) {
            text += std::string(i > 0 ? ", " : "") +
                    R"({"key": "Panel_Text", "target": "Cat", "arguments": ["0", "b=他", "g=她", ""], "duration": 0, )"
                    R"("text": "＠，今天的<color=#ff6600>信徒</color>特別多！<size=48>快！</size>"})";
        }
        text += "]}";
    }
    return text + "]}";
}

void BM_ReadChapterScript(benchmark::State& state) {
    const std::string text = ChapterText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChapterScript::Parse("chapter1", text));
    }
    // The size is in bytes, not characters, so the Chinese text counts for more than its length on
    // screen.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadChapterScript);

void BM_FormatStoryLine(benchmark::State& state) {
    // One formatter serves all iterations, so its construction is not measured.
    TextFormatter formatter;
    const std::string line =
        "＠，今天的<color=#ff6600>信徒</color>特別多！<size=48>快！</size> <delay=0.1>兔兔</delay>在看。";
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatter.BuildStoryTextWith(line, 0.05f, "Player One"));
    }
}
BENCHMARK(BM_FormatStoryLine);

// Returns the whole file as one string. A file that cannot be opened gives an empty string, with
// no error raised here.
std::string ShippedChapter(int chapter) {
    std::ifstream in(std::string(BRAKMOOR_SOURCE_DIR) + "/assets/story/cn/chapter" + std::to_string(chapter) + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::size_t CommandCount(const std::vector<StoryCommandSet>& stories) {
    std::size_t count = 0;
    for (const StoryCommandSet& story : stories) {
        count += story.Commands().size();
    }
    return count;
}

// The counter "per_line" is the time per command of the chapter.
void BM_ReadShippedChapter(benchmark::State& state) {
    const int chapter = static_cast<int>(state.range(0));
    const std::string text = ShippedChapter(chapter);
    // This extra parse only counts the commands and stays outside the timed loop.
    const std::size_t lines = CommandCount(ChapterScript::Parse("chapter", text));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ChapterScript::Parse("chapter", text));
    }
    // The rate flag scales the count by the iterations and divides by the time; the invert flag
    // turns that into seconds per command. A chapter of 200 commands read in 0.4 ms gives 2
    // microseconds.
    state.counters["per_line"] = benchmark::Counter(
        static_cast<double>(lines), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// The arguments are chapter numbers, which select chapter1.json and chapter8.json.
BENCHMARK(BM_ReadShippedChapter)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

// Every dialogue line of a shipped chapter through the formatter; "per_line" is the time per line.
void BM_FormatShippedChapter(benchmark::State& state) {
    const int chapter = static_cast<int>(state.range(0));
    std::vector<std::string> lines;
    for (const StoryCommandSet& story : ChapterScript::Parse("chapter", ShippedChapter(chapter))) {
        for (const StoryCommand& command : story.Commands()) {
            if (command.Prefix() == "Panel" && !command.Text().empty()) {
                // The text is copied out, so the lines outlast the parsed chapter and the loop
                // below times the formatter alone.
                lines.push_back(command.Text());
            }
        }
    }
    TextFormatter formatter;
    for (auto _ : state) {
        // One iteration formats the whole chapter, which is why the counter below is given the
        // number of lines.
        for (const std::string& line : lines) {
            benchmark::DoNotOptimize(formatter.BuildStoryTextWith(line, 0.05f, "Ann"));
        }
    }
    state.counters["per_line"] = benchmark::Counter(
        static_cast<double>(lines.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FormatShippedChapter)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond);

// Callers need the concrete engine for its state and processor. It must be called after the host
// has booted, with a StoryMachineEngine registered as the story service, because the result of the
// cast is dereferenced directly.
StoryMachineEngine& Machine() {
    return *dynamic_cast<StoryMachineEngine*>(Zentrok::Engine::GetService<IStoryMachine>());
}

// Every state other than Idle counts as running, so a story is over only once the machine is back
// in Idle.
bool StoryRuns() {
    return Machine().State() != StoryMachineEngine::StoryState::Idle;
}

// Gives null when no player is registered under the panel's prefix, or when the one found is of
// another type.
StoryPanelCommandExecutor* Panel() {
    const auto& players = Machine().processor.EntityRegistry.Entities();
    const auto found = players.find(StoryPanelCommandExecutor::Prefix);
    return found == players.end() ? nullptr : dynamic_cast<StoryPanelCommandExecutor*>(found->second);
}

bool WaitsForTap() {
    const StoryPanelCommandExecutor* panel = Panel();
    // Catching taps is not enough, as a line may still be typing. The stage is dumped only when
    // the first two tests pass, and since this is polled while a story plays, that cost is part of
    // the timed span.
    return panel != nullptr && panel->IsCatchingTaps() && !panel->DumpStage().value("typing", false);
}

// The forty stories in turn, one an iteration, each from the switch into the story scene to its last
// command, read by a tap on every line as soon as it is typed; the way home is not timed.
void BM_PlayStoryByTaps(benchmark::State& state) {
    using namespace platform;
    Log::SetEchoLevel(LogLevel::None);
    testing_support::TempDir folder;
    // Declared after the folder, so the host is destroyed first and its data folder outlives it.
    Host host(bench_support::GameOptions(folder.Path()));
    host.Boot();
    NewPlayerData::FirstInGame();
    int level = 0;
    long frames = 0;
    long taps = 0;
    for (auto _ : state) {
        // The level picks the story and is set before the clock starts.
        NewPlayerData::ChangeLevel(level);
        const long firstFrame = Time::frameCount;
        const auto start = std::chrono::steady_clock::now();
        Zentrok::Engine::SwitchScene(GameConst::Scene_Story);
        // The machine may still be idle just after the switch. Without this wait the loop below
        // could end at once and time an empty story.
        if (!host.RunUntil(StoryRuns, 5)) {
            state.SkipWithError("the story did not start");
            return;
        }
        while (StoryRuns()) {
            // A story can also end during the wait, so either event stops it, and the state is
            // checked again before tapping.
            if (!host.RunUntil([] { return WaitsForTap() || !StoryRuns(); }, 60)) {
                state.SkipWithError("the story stopped waiting for nothing");
                return;
            }
            if (StoryRuns()) {
                Pointer::Tap(Panel()->clickBoard->gameObject());
                // Steps until the tap has been delivered. Otherwise the next check could find the
                // same line still waiting and tap it twice.
                while (Pointer::Pending() > 0) {
                    host.Step();
                }
                ++taps;
            }
        }
        // With manual time only this span is reported. The frame count is taken here too, before
        // the way home, so both cover the same stretch.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        frames += Time::frameCount - firstFrame;
        // The next iteration switches scenes from home, so it must not begin before the game is
        // back there.
        if (!host.RunUntil([] { return SceneManager::ActiveSceneName() == GameConst::Scene_Home; }, 5)) {
            state.SkipWithError("the story did not go home");
            return;
        }
        level = (level + 1) % 40;
    }
    // Averaged over the iterations: 8000 frames in 40 stories show as 200.
    state.counters["frames_per_story"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["taps_per_story"] =
        benchmark::Counter(static_cast<double>(taps), benchmark::Counter::kAvgIterations);
}
// Forty iterations match the forty levels, so each repetition plays every story once, starting
// again from level 0 on a new host.
BENCHMARK(BM_PlayStoryByTaps)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40)->Repetitions(3);

} // namespace
