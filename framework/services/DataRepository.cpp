/*
 * Keeps keyed values of any type in memory and moves JSON text to and from framed save files. The
 * two halves share no state: the pool holds entries with a cache tag that decides whether they
 * survive a clean-up, while the file methods resolve a path, then write a frame atomically or
 * check one before parsing. Failed file access is reported as SaveFileError, and a missing key as
 * NullReferenceError.
 */
#include "framework/services/DataRepository.h"

#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/SaveStore.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

using namespace platform;

namespace Zentrok::GameService {

namespace {
namespace fs = std::filesystem;

constexpr std::size_t MagicSize = 4;
constexpr std::size_t LengthSize = 8;
constexpr std::size_t HeaderSize = MagicSize + LengthSize;

const char* TagName(CacheTag tag) {
    switch (tag) {
    case CacheTag::DontCache:
        return "DontCache";
    case CacheTag::CacheUntilCleanUp:
        return "CacheUntilCleanUp";
    case CacheTag::NeverCleaned:
        return "NeverCleaned";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

[[noreturn]] void Missing(const std::string& index) {
    throw NullReferenceError(Format("Data dose not exist : {0}", index));
}

std::string Frame(const std::string& text) {
    std::string bytes(DataRepository::FileMagic, MagicSize);
    std::uint64_t length = text.size();
    // Lowest byte first: a text of 300 bytes gives 2C 01 and then six zero bytes, whatever the
    // machine's byte order.
    for (std::size_t i = 0; i < LengthSize; ++i) {
        bytes.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
    }
    return bytes + text;
}

// The framed text, or nullopt (with the reason) when the bytes are not one whole frame.
std::optional<std::string> Unframe(const std::string& bytes, std::string& reason) {
    // The size check comes first, so the reads of the header and the subtraction below cannot run
    // past the data or wrap round.
    if (bytes.size() < HeaderSize || bytes.compare(0, MagicSize, DataRepository::FileMagic) != 0) {
        reason = "not a data repository file";
        return std::nullopt;
    }
    std::uint64_t length = 0;
    for (std::size_t i = 0; i < LengthSize; ++i) {
        // The cast to unsigned char stops a byte of 0x80 or more from being sign-extended and
        // setting the higher bits too.
        length |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[MagicSize + i])) << (8 * i);
    }
    // With 110 bytes in the file 98 are text, so a header that says 100 marks a truncated file.
    if (length != bytes.size() - HeaderSize) {
        reason = "the text is " + std::to_string(bytes.size() - HeaderSize) + " bytes long, its header says " +
                 std::to_string(length);
        return std::nullopt;
    }
    return bytes.substr(HeaderSize);
}
} // namespace

nlohmann::ordered_json DataRepository::DumpState() const {
    nlohmann::ordered_json entries = nlohmann::ordered_json::object();
    for (const auto& [index, unit] : dataPool) {
        entries[index] = TagName(unit.CacheTag());
    }
    return entries;
}

void DataRepository::AddData(const std::string& index, std::any data, CacheTag cacheTag) {
    // A stored nullptr becomes an empty value, while the key still counts as present for HasData.
    if (data.type() == typeid(std::nullptr_t)) {
        data.reset();
    }
    // An existing key gets both the new value and the new tag.
    dataPool.insert_or_assign(index, PoolUnit<std::any>(std::move(data), cacheTag));
}

void DataRepository::RemoveData(const std::string& index) {
    if (dataPool.erase(index) == 0) {
        Missing(index);
    }
}

bool DataRepository::HasData(const std::string& index) const {
    return dataPool.contains(index);
}

const std::any& DataRepository::StoredData(const std::string& index) const {
    auto it = dataPool.find(index);
    if (it == dataPool.end()) {
        // Missing does not return, so the iterator is valid below.
        Missing(index);
    }
    return it->second.Storage();
}

void DataRepository::CleanUp() {
    std::erase_if(dataPool, [](const auto& entry) { return entry.second.CacheTag() != CacheTag::NeverCleaned; });
}

void DataRepository::WriteText(const std::string& text, const std::string& path) {
    const fs::path file = SaveStore::FullPath(path);
    try {
        AtomicWriteOptions options;
        options.modified = Clock::UtcNow();
        // Like every save: never through a link, which could point out of the data folder.
        options.followLinks = false;
        WriteFileAtomically(file, Frame(text), options);
    } catch (const std::system_error& error) {
        throw SaveFileError(file.string(), "", error.what());
    }
}

OrderedJson DataRepository::ReadJsonFile(const std::string& path) {
    const fs::path file = SaveStore::FullPath(path);
    // With an error code the query does not throw; a failed check is also reported as no such
    // file.
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        throw SaveFileError(file.string(), "", "no such file");
    }
    if (!fs::is_regular_file(file, ec)) {
        throw SaveFileError(file.string(), "", "not a regular file");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        throw SaveFileError(file.string(), "", "cannot be opened for reading");
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        throw SaveFileError(file.string(), "", "cannot be read");
    }
    std::string reason;
    std::optional<std::string> text = Unframe(bytes, reason);
    if (!text) {
        // The extra true marks files that were read but hold bad content; the access failures
        // above leave it out.
        throw SaveFileError(file.string(), "", reason, true);
    }
    try {
        return OrderedJson::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        throw SaveFileError(file.string(), "", std::string("not valid JSON: ") + error.what(), true);
    }
}

} // namespace Zentrok::GameService
