// Cost of reading a chapter script and of formatting a story line, the two steps a story scene pays per launch
// and per line.
#include "framework/storymachine/ChapterScript.h"
#include "framework/storymachine/TextFormatter.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Zentrok::StoryMachine;

namespace {

// Five stories of forty commands, about the size of one chapter.
std::string ChapterText() {
    std::string text = "{\"commands\": [";
    for (int story = 1; story <= 5; ++story) {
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
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadChapterScript);

void BM_FormatStoryLine(benchmark::State& state) {
    TextFormatter formatter;
    const std::string line =
        "＠，今天的<color=#ff6600>信徒</color>特別多！<size=48>快！</size> <delay=0.1>兔兔</delay>在看。";
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatter.BuildStoryTextWith(line, 0.05f, "Player One"));
    }
}
BENCHMARK(BM_FormatStoryLine);

} // namespace
