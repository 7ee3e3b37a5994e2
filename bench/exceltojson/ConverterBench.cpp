// Converter speed: generated workbooks of 100,000 and 1,000,000 cells, read as .xlsx and as .xls, with
// Debian's xlsx2csv on the same .xlsx as a yardstick. Times are wall-clock because xlsx2csv runs as a child
// process. `exceltojson_bench --write-workbooks DIR` leaves the workbooks in DIR for measuring the tool itself.
//
// Workbooks as a spreadsheet program writes them come from bench/exceltojson/make-libreoffice-workbooks.py
// (LibreOffice headless); with BRAKMOOR_LIBREOFFICE_WORKBOOKS naming their folder they are timed the same way,
// the document streamed out as the tool streams it to a pipe.
#include "framework/exceltojson/ExcelToJsonUtils.h"
#include "framework/exceltojson/NumberFormat.h"

#include "tests/framework/exceltojson/support/BiffWriter.h"
#include "tests/framework/exceltojson/support/FileText.h"
#include "tests/framework/exceltojson/support/WorkbookPlan.h"
#include "tests/framework/exceltojson/support/XlsxWriter.h"

#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

// POSIX leaves the declaration of environ to the program; RunXlsx2Csv passes it on so that the
// child runs with this process's environment.
extern char** environ;

using namespace ExcelToJsonTest;
using Zentrok::ExcelToJson::ExcelToJsonUtils;

namespace {

constexpr std::size_t SmallCellCount = 100000;
constexpr std::size_t LargeCellCount = 1000000;
constexpr int DataSheets = 4;
// UnitCells counts a whole row as this many cells, so it has to match the header texts and the
// cells added per row there.
constexpr int Columns = 11;

// UnitCells picks from these lists with % 10 and % 8, so a change in length needs the same change
// in those divisors.
const char* const Names[] = {"Ari", "Kest", "Bram", "Olin", "Tessa", "Wren", "Doran", "Mila", "Rook", "Sable"};
const char* const Tags[] = {"fire", "ice", "wind", "earth", "light", "dark", "rare", "cheap"};

// A definitions sheet and data sheets of numbers, texts, dates and formulas, `cellCount` cells in all.
WorkbookPlan UnitCells(std::size_t cellCount) {
    WorkbookPlan plan;
    plan.AddSheet("Definitions")
        .Row(0, {"Model", "Definition"})
        .Row(1, {"#Unit", "id = 0, name = 1, level = 2, stats.rate = 3, stats.price = 4, born = 5, seen = 6, "
                          "total = 7, label = 8, tags = 9-10"});
    // The Definitions sheet has two rows of two cells, and they count towards the total.
    std::size_t cells = 4;
    const std::size_t perSheet = (cellCount - cells) / DataSheets;
    for (int s = 0; s < DataSheets; ++s) {
        PlanSheet& sheet = plan.AddSheet("Units " + std::to_string(s + 1));
        sheet.Text(0, 0, "#Unit = data.units" + std::to_string(s + 1))
            .Row(1, {"id", "name", "level", "rate", "price", "born", "seen", "total", "label", "tag", "tag"});
        // The last data sheet ends at cellCount itself and so takes up any remainder of the
        // division. For 100,000 cells perSheet is 99,996 / 4 = 24,999, and the sheets end at
        // 25,003, 50,002, 75,001 and 100,000.
        const std::size_t sheetEnd = s + 1 < DataSheets ? cells + perSheet : cellCount;
        // One title cell and a full header row come before the data, which is why the rows below
        // start at index 2.
        cells += 1 + Columns;
        // Whole rows are added until the share is reached or passed. On the first sheet of the
        // 100,000 cells the count goes from 16 to 25,008 in 2,272 rows, 5 more than its end at
        // 25,003, so the resize after the loop leaves 6 cells in the last row.
        for (int row = 2; cells < sheetEnd; ++row) {
            // The offset of a million per sheet keeps ids apart as long as a sheet has fewer rows
            // than that. For i = 2 the row gets level 3, price 0.5, total 1.5 and label "Bram-3".
            const int i = s * 1000000 + row;
            const int level = i % 90 + 1;
            const double price = 0.25 * (i % 4000);
            const std::string name = Names[i % 10];
            // Row indexes count from 0 but formula references count from 1, so index 2 gives
            // C3*E3. The value passed with each formula is worked out here and must agree with its
            // text.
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
        // The trimmed cells are taken off the count too, so the next sheet starts from the exact
        // total.
        cells = sheetEnd;
    }
    return plan;
}

// A workbook in both formats, written before its first benchmark and removed at exit.
struct BenchWorkbook {
    // Both files come from one plan, which is what lets SameDocument expect equal documents from
    // them.
    explicit BenchWorkbook(std::size_t cellCount) {
        const WorkbookPlan plan = UnitCells(cellCount);
        XlsxWriter::Write(plan, xlsx);
        BiffWriter::Write(plan, xls);
    }

    // Members are initialised in the order they are declared, and both paths are built from dir,
    // so it has to stay first.
    TempDir dir;
    std::filesystem::path xlsx = dir / "units.xlsx";
    std::filesystem::path xls = dir / "units.xls";
};

// Builds the workbook of a size on the first call and hands out the same one afterwards. The
// references stay valid when another size is added, because a std::map does not move its elements.
const BenchWorkbook& Workbook(std::size_t cellCount) {
    static std::map<std::size_t, BenchWorkbook> workbooks;
    // The first argument is the key and the second goes to the BenchWorkbook constructor, which
    // runs only if the key is new.
    return workbooks.try_emplace(cellCount, cellCount).first->second;
}

// Times reading the file and building the whole document in memory. The callers get the path from
// Workbook before the timed loop starts, so writing a workbook is not measured.
void Convert(benchmark::State& state, const std::filesystem::path& path) {
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(ExcelToJsonUtils::GenerateJsonWith(path));
        } catch (const std::exception& error) {
            // SkipWithError only marks the run as failed; a range-for over the state has to be
            // left by hand.
            state.SkipWithError(error.what());
            break;
        }
    }
}

void BM_ConvertXlsx100k(benchmark::State& state) {
    Convert(state, Workbook(SmallCellCount).xlsx);
}
BENCHMARK(BM_ConvertXlsx100k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ConvertXls100k(benchmark::State& state) {
    Convert(state, Workbook(SmallCellCount).xls);
}
BENCHMARK(BM_ConvertXls100k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ConvertXlsx1M(benchmark::State& state) {
    Convert(state, Workbook(LargeCellCount).xlsx);
}
BENCHMARK(BM_ConvertXlsx1M)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ConvertXls1M(benchmark::State& state) {
    Convert(state, Workbook(LargeCellCount).xls);
}
BENCHMARK(BM_ConvertXls1M)->Unit(benchmark::kMillisecond)->UseRealTime();

// A LibreOffice workbook of `cells` cells, or "" with why not in `missing`.
std::filesystem::path LibreOfficeWorkbook(std::size_t cells, std::string& missing) {
    const char* dir = std::getenv("BRAKMOOR_LIBREOFFICE_WORKBOOKS");
    std::filesystem::path path =
        dir == nullptr ? "" : std::filesystem::path(dir) / ("lo" + std::to_string(cells) + ".xlsx");
    // An unset variable and a folder without the file end in the same message. For 100,000 cells
    // the file looked for is lo100000.xlsx.
    if (dir == nullptr || !std::filesystem::exists(path)) {
        missing = "no LibreOffice workbooks: run bench/exceltojson/make-libreoffice-workbooks.py DIR and set "
                  "BRAKMOOR_LIBREOFFICE_WORKBOOKS=DIR";
        return {};
    }
    return path;
}

// Times the conversion with the document handed over in pieces. The sink only adds up their sizes,
// so the time includes neither storing nor writing the output.
void ConvertStreamed(benchmark::State& state, std::size_t cells) {
    std::string missing;
    const std::filesystem::path path = LibreOfficeWorkbook(cells, missing);
    if (path.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    for (auto _ : state) {
        try {
            std::size_t bytes = 0;
            ExcelToJsonUtils::WriteJsonWith(path, [&](std::string_view piece) { bytes += piece.size(); });
            benchmark::DoNotOptimize(bytes);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
    }
}

void BM_ConvertLibreOffice100k(benchmark::State& state) {
    ConvertStreamed(state, SmallCellCount);
}
BENCHMARK(BM_ConvertLibreOffice100k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ConvertLibreOffice1M(benchmark::State& state) {
    ConvertStreamed(state, LargeCellCount);
}
BENCHMARK(BM_ConvertLibreOffice1M)->Unit(benchmark::kMillisecond)->UseRealTime();

// 100,000 cells in a fraction format with four-digit denominators.
void BM_FractionFormat100k(benchmark::State& state) {
    const Zentrok::ExcelToJson::NumberFormat format("# ?\?\?\?/?\?\?\?");
    for (auto _ : state) {
        // One iteration is all 100,000 values, from about 0.32 to about 1370, so the reported time
        // is for the batch and not for one cell.
        for (int i = 0; i < 100000; ++i) {
            benchmark::DoNotOptimize(format.Format(i * 0.0137 + 0.3183098861837907, false));
        }
    }
}
BENCHMARK(BM_FractionFormat100k)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs xlsx2csv over every sheet with its output thrown away; "" when it ran cleanly, else why not.
std::string RunXlsx2Csv(const std::filesystem::path& xlsx) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output is redirected; the child's error messages still reach this process's
    // stderr.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string file = xlsx.string();
    // The argument vector takes pointers to mutable char, hence the arrays and the local copy of
    // the path instead of literals and c_str().
    char program[] = "xlsx2csv";
    char all[] = "-a";
    char* argv[] = {program, all, file.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number and need not set errno, so the checks use its result.
    // A system that notices the missing program only in the child reports exit status 127 instead,
    // which ends in the last failure below.
    if (spawned == ENOENT) {
        return "xlsx2csv is not installed (Debian package xlsx2csv)";
    }
    if (spawned != 0) {
        return std::string("cannot start xlsx2csv: ") + std::strerror(spawned);
    }
    int status = 0;
    // A signal can interrupt the wait before the child has ended; only then is it tried again.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return std::string("cannot wait for xlsx2csv: ") + std::strerror(errno);
        }
    }
    // The exit status means something only after a normal exit, so a child killed by a signal is
    // caught first and counts as a failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "xlsx2csv failed on " + file;
    }
    return {};
}

// Each iteration starts a new process and waits for its end, so its start-up is part of the time,
// while the converter runs inside this process.
void Xlsx2Csv(benchmark::State& state, const std::filesystem::path& xlsx) {
    for (auto _ : state) {
        const std::string failure = RunXlsx2Csv(xlsx);
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            break;
        }
    }
}

void BM_Xlsx2CsvReference100k(benchmark::State& state) {
    Xlsx2Csv(state, Workbook(SmallCellCount).xlsx);
}
BENCHMARK(BM_Xlsx2CsvReference100k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Xlsx2CsvReference1M(benchmark::State& state) {
    Xlsx2Csv(state, Workbook(LargeCellCount).xlsx);
}
BENCHMARK(BM_Xlsx2CsvReference1M)->Unit(benchmark::kMillisecond)->UseRealTime();

void Xlsx2CsvLibreOffice(benchmark::State& state, std::size_t cells) {
    std::string missing;
    const std::filesystem::path path = LibreOfficeWorkbook(cells, missing);
    if (path.empty()) {
        state.SkipWithError(missing.c_str());
        return;
    }
    Xlsx2Csv(state, path);
}

void BM_Xlsx2CsvLibreOffice100k(benchmark::State& state) {
    Xlsx2CsvLibreOffice(state, SmallCellCount);
}
BENCHMARK(BM_Xlsx2CsvLibreOffice100k)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Xlsx2CsvLibreOffice1M(benchmark::State& state) {
    Xlsx2CsvLibreOffice(state, LargeCellCount);
}
BENCHMARK(BM_Xlsx2CsvLibreOffice1M)->Unit(benchmark::kMillisecond)->UseRealTime();

// Console output as usual, and each benchmark's mean time per iteration kept for the ratio at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal, as the library's own console reporter does by default.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    // With --benchmark_report_aggregates_only only the aggregates come here; their mean stands in for the
    // runs then.
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (run.error_occurred) {
                continue;
            }
            if (run.run_type == Run::RT_Iteration) {
                // function_name is the bare name, without suffixes such as /real_time, so it
                // matches the names listed in main. Repetitions add up: 100, 110 and 120 ms give a
                // sum of 330 and a count of 3.
                Mean& mean = means[run.run_name.function_name];
                mean.sum += run.GetAdjustedRealTime();
                ++mean.count;
            } else if (run.aggregate_name == "mean") {
                Mean& mean = aggregateMeans[run.run_name.function_name];
                mean.sum = run.GetAdjustedRealTime();
                mean.count = 1;
            }
        }
    }

    // Mean time of `name` over `reference`'s, or a negative number when either did not run.
    double Ratio(const std::string& name, const std::string& reference) const {
        // Each name is looked up on its own, and single runs win over the aggregate.
        const std::map<std::string, Mean>& from = means.count(name) != 0 ? means : aggregateMeans;
        const std::map<std::string, Mean>& referenceFrom = means.count(reference) != 0 ? means : aggregateMeans;
        auto it = from.find(name);
        auto ref = referenceFrom.find(reference);
        // Besides a missing name this also stops a division by a reference time of zero.
        if (it == from.end() || ref == referenceFrom.end() || ref->second.sum <= 0) {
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
    // Kept apart from means because repeated runs can be reported together with their aggregates,
    // and the mean would then be counted as one more run.
    std::map<std::string, Mean> aggregateMeans;
};

// Both formats must give the same document, or the two timings are not of the same work.
bool SameDocument(std::size_t cellCount) {
    // An exception from building or converting a workbook is printed and counts as a difference,
    // so main stops in that case too.
    try {
        const std::string fromXlsx = ExcelToJsonUtils::GenerateJsonWith(Workbook(cellCount).xlsx);
        const std::string fromXls = ExcelToJsonUtils::GenerateJsonWith(Workbook(cellCount).xls);
        if (fromXlsx == fromXls) {
            return true;
        }
        std::fprintf(stderr, "the .xlsx and the .xls give different documents\n");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return false;
}

// Copies both workbooks of both sizes into `dir`.
int WriteWorkbooks(const std::filesystem::path& dir) {
    try {
        std::filesystem::create_directories(dir);
        for (std::size_t cells : {SmallCellCount, LargeCellCount}) {
            const std::string stem = "units" + std::to_string(cells);
            // The originals go away with their temporary folder at exit, so they are copied, as
            // units100000.xlsx for example. A second run replaces the earlier copies.
            std::filesystem::copy_file(Workbook(cells).xlsx, dir / (stem + ".xlsx"),
                                       std::filesystem::copy_options::overwrite_existing);
            std::filesystem::copy_file(Workbook(cells).xls, dir / (stem + ".xls"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Handled before the library sees the arguments, since it would report this option as
    // unrecognised.
    if (argc == 3 && std::string(argv[1]) == "--write-workbooks") {
        return WriteWorkbooks(argv[2]);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Runs whatever benchmarks are selected, and leaves both sizes in Workbook's map, so no
    // benchmark has to write one.
    if (!SameDocument(SmallCellCount) || !SameDocument(LargeCellCount)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The .xls rows use the xlsx2csv time for the .xlsx of the same size as their reference.
    const char* const lines[][3] = {{"BM_ConvertXlsx100k", "BM_Xlsx2CsvReference100k", ".xlsx 100k"},
                                    {"BM_ConvertXls100k", "BM_Xlsx2CsvReference100k", ".xls 100k"},
                                    {"BM_ConvertXlsx1M", "BM_Xlsx2CsvReference1M", ".xlsx 1M"},
                                    {"BM_ConvertXls1M", "BM_Xlsx2CsvReference1M", ".xls 1M"},
                                    {"BM_ConvertLibreOffice100k", "BM_Xlsx2CsvLibreOffice100k", "LO 100k"},
                                    {"BM_ConvertLibreOffice1M", "BM_Xlsx2CsvLibreOffice1M", "LO 1M"}};
    for (const auto& [name, reference, label] : lines) {
        const double ratio = reporter.Ratio(name, reference);
        // Pairs without two usable times, such as those a filter left out, print nothing. 50 ms
        // against 400 ms prints 0.125 and 8.0x as fast.
        if (ratio > 0) {
            std::printf("%-10s converter / xlsx2csv on the same .xlsx: %.3f (%.1fx as fast)\n", label, ratio,
                        1 / ratio);
        }
    }
    benchmark::Shutdown();
    return 0;
}
