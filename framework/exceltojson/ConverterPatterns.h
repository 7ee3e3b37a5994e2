#pragma once
// ConverterPatterns: the sheet-header, model-id and definition patterns of the converter.
//
// The dotted path is one repeated group of identifiers. The pattern engine keeps only the last capture of
// a repeated group, so the whole path is captured once (`path`) and split at its dots: greedy identifiers
// make the pieces exactly the captures a history-keeping engine would give.
//
// The identifiers and the path are possessive: a word has one way to be a path, so a long word that is no
// field fails at once instead of trying every split of it. (*SKIP) resumes the search after a failed path,
// since every later start inside it would end at the same place and fail the same way.

#include <cstddef>
#include <string>
#include <vector>

namespace Zentrok::ExcelToJson {

struct ConverterPatterns {
    // "#Sample = data.groups*": model id, destination path, and "*" for the keyed form.
    static constexpr const char* SheetHeader =
        R"((?<id>#[^\s]+) *= *(?<path>(?:[_a-zA-Z][_a-zA-Z0-9]*+\.?)++)(?<star>\*)?)";
    static constexpr const char* ModelId = R"((?<id>\#[^\s]+))";
    // "name = 0", "stats.hp : 3", "skill = 4-6", "tags = 7-*", "tags = 7?".
    static constexpr const char* Definition =
        R"((?<path>(?:[_a-zA-Z][_a-zA-Z0-9]*+\.?)++)(*SKIP) *[=:] *(?<start>[0-9]+)(?: *- *)?(?<end>[\?|\*]|[0-9]+)?)";

    // The most identifiers a dotted path may have. Far beyond any real table, and it keeps the document's
    // nesting (and its indentation, which grows with it) small.
    static constexpr std::size_t MaxPathLevels = 64;

    // "data.groups." -> {"data", "groups"}.
    static std::vector<std::string> SplitPath(const std::string& path);
    // A path for a message: whole when short, else its start and "...".
    static std::string Abridged(const std::string& path);
};

} // namespace Zentrok::ExcelToJson
