#include "platform/store/SaveStore.h"

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/UniqueFd.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <stdexcept>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

// A file's text as last read or written here, and what it parses to.
struct ParsedFile {
    std::string text;
    OrderedJson document;
};

struct StoreState {
    fs::path dataFolder; // empty: the default
    // Folders with a file replaced since their last sync.
    std::set<fs::path> unsynced;
    // The file is still read every time and compared byte for byte: only the parse of unchanged bytes is
    // saved (a large record each 15 seconds).
    std::map<fs::path, ParsedFile> parsed;
};
StoreState& S() {
    static StoreState state;
    return state;
}

StaticReset storeReset("SaveStore", [] { SaveStore::Reset(); });

std::string Message(const std::string& file, const std::string& key, const std::string& detail) {
    std::string text = "save file '" + file + "'";
    if (!key.empty()) {
        text += ", key '" + key + "'";
    }
    return text + ": " + detail;
}

[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

// What stands at a save path instead of a regular file: a FIFO, a device, a socket.
class NotARegularFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a regular file";
}

// nullopt when the file does not exist. Opened without blocking and looked at once open: a FIFO would
// otherwise wait for a writer forever, and a check before the open could be raced.
std::optional<std::string> ReadWholeFile(const fs::path& file) {
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        if (errno == ENXIO) {
            throw NotARegularFile("a socket");
        }
        ThrowErrno("cannot open for reading");
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        ThrowErrno("cannot look at the open file");
    }
    if (S_ISDIR(info.st_mode)) {
        throw std::system_error(EISDIR, std::generic_category(), "it is a folder");
    }
    if (!S_ISREG(info.st_mode)) {
        throw NotARegularFile(KindOf(info.st_mode));
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowErrno("cannot read");
        }
        if (n == 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The code unit of a backslash-u escape (six characters) starting at `at`, or -1.
int EscapedUnit(const std::string& text, std::size_t at) {
    if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') {
        return -1;
    }
    int unit = 0;
    for (std::size_t i = at + 2; i < at + 6; ++i) {
        const int digit = HexValue(text[i]);
        if (digit < 0) {
            return -1;
        }
        unit = unit * 16 + digit;
    }
    return unit;
}

bool IsHigh(int unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLow(int unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The parser refuses a surrogate escape without its other half; a name typed on another system may hold one.
// Each becomes the escape of U+FFFD; returns how many there were.
int ReplaceLoneSurrogates(std::string& text) {
    int replaced = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!inString) {
            inString = c == '"';
            continue;
        }
        if (c == '"') {
            inString = false;
            continue;
        }
        if (c != '\\') {
            continue;
        }
        const int unit = EscapedUnit(text, i);
        if (IsHigh(unit) && IsLow(EscapedUnit(text, i + 6))) {
            i += 11;
            continue;
        }
        if (IsHigh(unit) || IsLow(unit)) {
            text.replace(i, 6, "\\ufffd");
            ++replaced;
            i += 5;
            continue;
        }
        ++i; // the escaped character, whatever it is
    }
    return replaced;
}

// Whether a regular file (not a link, which a save replaces) already holds exactly `text`.
bool SameBytesOnDisk(const fs::path& file, const std::string& text) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::size_t>(info.st_size) != text.size()) {
        return false;
    }
    try {
        const std::optional<std::string> stored = ReadWholeFile(file);
        return stored && *stored == text;
    } catch (const std::exception&) {
        return false;
    }
}

// Whether the document's text parses back to the document itself: a NaN or an infinity is written as null.
bool ReadsBackTheSame(const OrderedJson& value) {
    if (value.is_number_float()) {
        return std::isfinite(value.get<double>());
    }
    if (value.is_structured()) {
        for (const auto& item : value) {
            if (!ReadsBackTheSame(item)) {
                return false;
            }
        }
    }
    return true;
}

fs::path DefaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / "brakmoor";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / "brakmoor";
    }
    throw SaveFileError("", "", "no data folder: neither XDG_DATA_HOME nor HOME is set");
}

} // namespace

SaveFileError::SaveFileError(std::string file, std::string key, const std::string& detail, bool damaged)
    : DataError(Message(file, key, detail)), file_(std::move(file)), key_(std::move(key)), damaged_(damaged) {}

void SaveStore::SetDataFolder(const fs::path& folder) {
    S().dataFolder = folder.empty() ? fs::path() : fs::absolute(folder).lexically_normal();
}

fs::path SaveStore::DataFolder() {
    if (!S().dataFolder.empty()) {
        return S().dataFolder;
    }
    return DefaultDataFolder();
}

fs::path SaveStore::FullPath(const std::string& path) {
    fs::path relative(path);
    if (path.empty()) {
        throw ArgumentError("SaveStore: empty path");
    }
    if (relative.has_root_path()) {
        throw ArgumentError("SaveStore: path '" + path + "' is absolute; save files stay in the data folder");
    }
    for (const fs::path& part : relative) {
        if (part == "..") {
            throw ArgumentError("SaveStore: path '" + path + "' leaves the data folder");
        }
    }
    if (!relative.has_filename() || relative.filename() == ".") {
        throw ArgumentError("SaveStore: path '" + path + "' names a folder, not a file");
    }
    return DataFolder() / relative;
}

bool SaveStore::Exists(const std::string& path) {
    const fs::path file = FullPath(path);
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    if (fs::is_regular_file(status)) {
        return true;
    }
    if (fs::exists(status) && !fs::is_directory(status)) {
        SetAsideNonRegular(path, fs::is_fifo(status) ? "a FIFO" : fs::is_socket(status) ? "a socket" : "a device");
    }
    return false;
}

void SaveStore::SetAsideNonRegular(const std::string& path, const std::string& kind) {
    const std::string file = FullPath(path).string();
    try {
        MoveAside(path, DamagedSuffix);
        Log::Warning(Message(file, "",
                             "it is " + kind + ", not a regular file: moved aside as " + file + DamagedSuffix +
                                 " and read as missing"));
    } catch (const SaveFileError& error) {
        Log::Warning(Message(file, "", "it is " + kind + ", not a regular file: read as missing") + "; " +
                     error.what());
    }
}

int SaveStore::RemoveStaleTemporaries(const fs::path& root, const std::vector<std::string>& otherEndings) {
    std::vector<std::string> endings = {Extension};
    endings.insert(endings.end(), otherEndings.begin(), otherEndings.end());
    std::vector<fs::path> stale;
    std::error_code ec;
    // Links to folders are followed (the save folder may be one), to a bounded depth so a loop ends.
    constexpr int MaxDepth = 8;
    const auto walkOptions =
        fs::directory_options::follow_directory_symlink | fs::directory_options::skip_permission_denied;
    for (fs::recursive_directory_iterator it(root, walkOptions, ec), end; !ec && it != end; it.increment(ec)) {
        if (it.depth() >= MaxDepth) {
            it.disable_recursion_pending();
        }
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) {
            continue;
        }
        const std::string name = it->path().filename().string();
        for (const std::string& ending : endings) {
            if (IsTemporaryFor(name, ending)) {
                stale.push_back(it->path());
                break;
            }
        }
    }
    int removed = 0;
    for (const fs::path& file : stale) {
        if (::unlink(file.c_str()) == 0) {
            ++removed;
        }
    }
    if (removed > 0) {
        Log::Info("SaveStore: removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                  " left by an interrupted write");
    }
    return removed;
}

bool SaveStore::KeyExists(const std::string& key, const std::string& path) {
    return FindValue(ReadDocument(path, key), key) != nullptr;
}

std::vector<std::string> SaveStore::Keys(const std::string& path) {
    std::vector<std::string> keys;
    if (auto document = ReadDocument(path, "")) {
        for (const auto& [key, value] : document->items()) {
            keys.push_back(key);
        }
    }
    return keys;
}

bool SaveStore::DeleteKey(const std::string& key, const std::string& path) {
    std::optional<OrderedJson> document = ReadDocument(path, key);
    if (FindValue(document, key) == nullptr) {
        return false;
    }
    document->erase(key);
    WriteDocument(path, key, std::move(*document));
    return true;
}

std::optional<OrderedJson> SaveStore::LoadDocument(const std::string& path) {
    return ReadDocument(path, "");
}

void SaveStore::SaveDocument(const std::string& path, const OrderedJson& document) {
    if (!document.is_object()) {
        throw ArgumentError("SaveStore: a save file holds an object, not " + std::string(document.type_name()));
    }
    WriteDocument(path, "", document);
}

DateTime SaveStore::FileTime(const std::string& path) {
    fs::path file = FullPath(path);
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        throw SaveFileError(file.string(), "", std::system_error(errno, std::generic_category(), "cannot stat").what());
    }
    return DateTime::FromMicros(static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000 + info.st_mtim.tv_nsec / 1000);
}

bool SaveStore::Delete(const std::string& path) {
    fs::path file = FullPath(path);
    if (::unlink(file.c_str()) != 0) {
        if (errno == ENOENT) {
            return false;
        }
        throw SaveFileError(file.string(), "",
                            std::system_error(errno, std::generic_category(), "cannot delete").what());
    }
    return true;
}

bool SaveStore::MoveAside(const std::string& path, const std::string& suffix) {
    if (suffix.empty() || suffix.find('/') != std::string::npos) {
        throw ArgumentError("SaveStore: '" + suffix + "' is not a file name suffix");
    }
    fs::path file = FullPath(path);
    fs::path aside = file;
    aside += suffix;
    try {
        if (::rename(file.c_str(), aside.c_str()) != 0) {
            if (errno == ENOENT) {
                return false;
            }
            ThrowErrno("cannot rename to '" + aside.string() + "'");
        }
        SyncFolder(file.parent_path());
    } catch (const std::system_error& error) {
        throw SaveFileError(file.string(), "", error.what());
    }
    return true;
}

bool SaveStore::SyncWrittenFolders() {
    bool synced = true;
    for (const fs::path& folder : std::exchange(S().unsynced, {})) {
        try {
            SyncFolder(folder);
        } catch (const std::system_error& error) {
            // Gone since (a deleted save folder) or unsyncable: the files themselves were whole when renamed.
            Log::Warning("SaveStore: " + std::string(error.what()) + " '" + folder.string() + "'");
            synced = false;
        }
    }
    return synced;
}

void SaveStore::Reset() {
    // Whatever is left is synced quietly: a test's folder may be gone by now.
    for (const fs::path& folder : S().unsynced) {
        try {
            SyncFolder(folder);
        } catch (const std::system_error&) {
        }
    }
    S() = StoreState{};
}

std::optional<OrderedJson> SaveStore::ReadDocument(const std::string& path, const std::string& key, bool take) {
    fs::path file = FullPath(path);
    auto remembered = S().parsed.find(file);
    std::optional<ParsedFile> last;
    if (remembered != S().parsed.end()) {
        last = std::move(remembered->second);
        S().parsed.erase(remembered);
    }
    std::optional<std::string> text;
    try {
        text = ReadWholeFile(file);
    } catch (const NotARegularFile& error) {
        SetAsideNonRegular(path, error.what());
        return std::nullopt;
    } catch (const std::system_error& error) {
        throw SaveFileError(file.string(), key, error.what());
    }
    if (!text) {
        return std::nullopt;
    }
    if (text->empty()) {
        throw SaveFileError(file.string(), key, "the file is empty", true);
    }
    if (const int replaced = ReplaceLoneSurrogates(*text); replaced > 0) {
        Log::Warning(Message(file.string(), key,
                             std::to_string(replaced) + " lone surrogate escape" + (replaced == 1 ? "" : "s") +
                                 " read as U+FFFD"));
    }
    if (last && last->text == *text) {
        if (take) {
            return std::move(last->document);
        }
        OrderedJson document = last->document;
        S().parsed.emplace(std::move(file), std::move(*last));
        return document;
    }
    OrderedJson document;
    try {
        document = OrderedJson::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        throw SaveFileError(file.string(), key, std::string("not valid JSON: ") + error.what(), true);
    }
    if (!document.is_object()) {
        throw SaveFileError(file.string(), key,
                            "the top level is " + std::string(document.type_name()) + ", not an object", true);
    }
    if (!take) {
        S().parsed.emplace(std::move(file), ParsedFile{std::move(*text), document});
    }
    return document;
}

void SaveStore::WriteDocument(const std::string& path, const std::string& key, OrderedJson document) {
    fs::path file = FullPath(path);
    // Invalid UTF-8 in a string becomes U+FFFD rather than making the file unsaveable; the document then
    // differs from what the file holds, so it is not remembered as the file's parse.
    std::string text;
    bool asWritten = true;
    try {
        text = document.dump(4, ' ', false, OrderedJson::error_handler_t::strict) + "\n";
    } catch (const nlohmann::json::type_error&) {
        text = document.dump(4, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
        asWritten = false;
    }
    const auto remember = [&] {
        if (asWritten && ReadsBackTheSame(document)) {
            S().parsed.insert_or_assign(file, ParsedFile{std::move(text), std::move(document)});
        }
    };
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(file, ec))) {
        Log::Warning(Message(file.string(), key,
                             "it is a link to '" + fs::read_symlink(file, ec).string() +
                                 "': the link is replaced by the file, its target left as it was"));
    }
    try {
        if (SameBytesOnDisk(file, text)) {
            // Nothing to make durable: the file keeps its bytes, and only its write time moves on, as a
            // rewrite would have moved it (the game reads it as the time of the last save).
            SetFileTimes(file, Clock::UtcNow());
            remember();
            return;
        }
        AtomicWriteOptions options;
        options.modified = Clock::UtcNow();
        // A save never writes through a link: it could point out of the data folder.
        options.followLinks = false;
        options.deferFolderSync = true;
        WriteFileAtomically(file, text, options);
        S().unsynced.insert(file.parent_path());
        remember();
    } catch (const std::system_error& error) {
        throw SaveFileError(file.string(), key, error.what());
    }
}

void SaveStore::SaveValue(const std::string& key, OrderedJson value, const std::string& path) {
    // Reading first also refuses to write over a damaged file: its other keys would be lost.
    OrderedJson document = ReadDocument(path, key, true).value_or(OrderedJson::object());
    document[key] = std::move(value);
    WriteDocument(path, key, std::move(document));
}

const OrderedJson* SaveStore::FindValue(const std::optional<OrderedJson>& document, const std::string& key) {
    if (!document) {
        return nullptr;
    }
    auto it = document->find(key);
    return it == document->end() ? nullptr : &*it;
}

void SaveStore::ThrowValueError(const std::string& path, const std::string& key, const JsonTypeError& error) {
    throw SaveFileError(FullPath(path).string(), key, error.what(), true);
}

} // namespace platform
