// Converter speed: one generated workbook of 100,000 cells, read as .xlsx and as .xls, with Debian's
// xlsx2csv on the same .xlsx as a yardstick. Times are wall-clock because xlsx2csv runs as a child process.
#include "framework/exceltojson/ExcelToJsonUtils.h"

#include "tests/framework/exceltojson/support/BiffWriter.h"
#include "tests/framework/exceltojson/support/FileText.h"
#include "tests/framework/exceltojson/support/WorkbookPlan.h"
#include "tests/framework/exceltojson/support/XlsxWriter.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace ExcelToJsonTest;
using Zentrok::ExcelToJson::ExcelToJsonUtils;

namespace {

constexpr std::size_t CellCount = 100000;
constexpr int DataSheets = 4;
constexpr int Columns = 11;

const char* const Names[] = {"Ari", "Kest", "Bram", "Olin", "Tessa", "Wren", "Doran", "Mila", "Rook", "Sable"};
const char* const Tags[] = {"fire", "ice", "wind", "earth", "light", "dark", "rare", "cheap"};

// A definitions sheet and data sheets of numbers, texts, dates and formulas, CellCount cells in all.
WorkbookPlan HundredThousandCells() {
    WorkbookPlan plan;
    plan.AddSheet("Definitions")
        .Row(0, {"Model", "Definition"})
        .Row(1, {"#Unit", "id = 0, name = 1, level = 2, stats.rate = 3, stats.price = 4, born = 5, seen = 6, "
                          "total = 7, label = 8, tags = 9-10"});
    std::size_t cells = 4;
    const std::size_t perSheet = (CellCount - cells) / DataSheets;
    for (int s = 0; s < DataSheets; ++s) {
        PlanSheet& sheet = plan.AddSheet("Units " + std::to_string(s + 1));
        sheet.Text(0, 0, "#Unit = data.units" + std::to_string(s + 1))
            .Row(1, {"id", "name", "level", "rate", "price", "born", "seen", "total", "label", "tag", "tag"});
        const std::size_t sheetEnd = s + 1 < DataSheets ? cells + perSheet : CellCount;
        cells += 1 + Columns;
        for (int row = 2; cells < sheetEnd; ++row) {
            const int i = s * 100000 + row;
            const int level = i % 90 + 1;
            const double price = 0.25 * (i % 4000);
            const std::string name = Names[i % 10];
            const std::string r = std::to_string(row + 1);
            sheet.Text(row, 0, "u" + std::to_string(i))
                .Text(row, 1, name)
                .Number(row, 2, level)
                .Number(row, 3, (i % 1000) / 1000.0, "0.0%")
                .Number(row, 4, price, "#,##0.00")
                .NumberBuiltin(row, 5, 40000 + i % 9000, 14)
                .Number(row, 6, 45000 + (i % 5000) + (i % 96) / 96.0, "yyyy-mm-dd hh:mm")
                .FormulaNumber(row, 7, "C" + r + "*E" + r, level * price, "#,##0.00")
                .FormulaText(row, 8, "B" + r + "&\"-\"&C" + r, name + "-" + std::to_string(level))
                .Text(row, 9, Tags[i % 8])
                .Text(row, 10, Tags[(i / 8) % 8]);
            cells += Columns;
        }
        // The last row ends early so the sheet closes on its exact share.
        sheet.cells.resize(sheet.cells.size() - (cells - sheetEnd));
        cells = sheetEnd;
    }
    return plan;
}

// The workbook in both formats, written once before the first benchmark and removed at exit.
struct BenchWorkbook {
    BenchWorkbook() {
        const WorkbookPlan plan = HundredThousandCells();
        XlsxWriter::Write(plan, xlsx);
        BiffWriter::Write(plan, xls);
    }

    TempDir dir;
    std::filesystem::path xlsx = dir / "units.xlsx";
    std::filesystem::path xls = dir / "units.xls";
};

const BenchWorkbook& Workbook() {
    static const BenchWorkbook workbook;
    return workbook;
}

void Convert(benchmark::State& state, const std::filesystem::path& path) {
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(ExcelToJsonUtils::GenerateJsonWith(path));
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

void BM_ConvertXlsx100k(benchmark::State& state) {
    Convert(state, Workbook().xlsx);
}
BENCHMARK(BM_ConvertXlsx100k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ConvertXls100k(benchmark::State& state) {
    Convert(state, Workbook().xls);
}
BENCHMARK(BM_ConvertXls100k)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs xlsx2csv over every sheet with its output thrown away; "" when it ran cleanly, else why not.
std::string RunXlsx2Csv(const std::filesystem::path& xlsx) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string file = xlsx.string();
    char program[] = "xlsx2csv";
    char all[] = "-a";
    char* argv[] = {program, all, file.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == ENOENT) {
        return "xlsx2csv is not installed (Debian package xlsx2csv)";
    }
    if (spawned != 0) {
        return std::string("cannot start xlsx2csv: ") + std::strerror(spawned);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return std::string("cannot wait for xlsx2csv: ") + std::strerror(errno);
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "xlsx2csv failed on " + file;
    }
    return {};
}

void BM_Xlsx2CsvReference(benchmark::State& state) {
    const std::filesystem::path& xlsx = Workbook().xlsx;
    for (auto _ : state) {
        const std::string failure = RunXlsx2Csv(xlsx);
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
    }
}
BENCHMARK(BM_Xlsx2CsvReference)->Unit(benchmark::kMillisecond)->UseRealTime();

// Console output as usual, and each benchmark's mean time per iteration kept for the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal, as the library's own console reporter does by default.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                Mean& mean = means[run.run_name.function_name];
                mean.sum += run.GetAdjustedRealTime();
                ++mean.count;
            }
        }
    }

    // Mean time of `name` over `reference`'s, or a negative number when either did not run.
    double Ratio(const std::string& name, const std::string& reference) const {
        auto it = means.find(name);
        auto ref = means.find(reference);
        if (it == means.end() || ref == means.end() || ref->second.sum <= 0) {
            return -1;
        }
        return (it->second.sum / it->second.count) / (ref->second.sum / ref->second.count);
    }

private:
    struct Mean {
        double sum = 0;
        int count = 0;
    };
    std::map<std::string, Mean> means;
};

// Both formats must give the same document, or the two timings are not of the same work.
bool SameDocument() {
    try {
        const std::string fromXlsx = ExcelToJsonUtils::GenerateJsonWith(Workbook().xlsx);
        const std::string fromXls = ExcelToJsonUtils::GenerateJsonWith(Workbook().xls);
        if (fromXlsx == fromXls) {
            return true;
        }
        std::fprintf(stderr, "the .xlsx and the .xls give different documents\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (!SameDocument()) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const char* const lines[][2] = {{"BM_ConvertXlsx100k", ".xlsx"}, {"BM_ConvertXls100k", ".xls"}};
    for (const auto& [name, label] : lines) {
        const double ratio = reporter.Ratio(name, "BM_Xlsx2CsvReference");
        if (ratio >= 0) {
            std::printf("%-6s converter / xlsx2csv on the same .xlsx: %.3f\n", label, ratio);
        }
    }
    benchmark::Shutdown();
    return 0;
}
