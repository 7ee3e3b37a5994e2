#include "platform/store/SaveStore.h"

#include "platform/core/Statics.h"
#include "platform/store/AtomicFile.h"
#include "platform/store/UniqueFd.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

struct StoreState {
    fs::path dataFolder; // empty: the default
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

// nullopt when the file does not exist.
std::optional<std::string> ReadWholeFile(const fs::path& file) {
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        ThrowErrno("cannot open for reading");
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
    std::error_code ec;
    return fs::is_regular_file(FullPath(path), ec);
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
    WriteDocument(path, key, *document);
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

void SaveStore::Reset() {
    S() = StoreState{};
}

std::optional<OrderedJson> SaveStore::ReadDocument(const std::string& path, const std::string& key) {
    fs::path file = FullPath(path);
    std::optional<std::string> text;
    try {
        text = ReadWholeFile(file);
    } catch (const std::system_error& error) {
        throw SaveFileError(file.string(), key, error.what());
    }
    if (!text) {
        return std::nullopt;
    }
    if (text->empty()) {
        throw SaveFileError(file.string(), key, "the file is empty", true);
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
    return document;
}

void SaveStore::WriteDocument(const std::string& path, const std::string& key, const OrderedJson& document) {
    fs::path file = FullPath(path);
    // Invalid UTF-8 in a string becomes U+FFFD rather than making the file unsaveable.
    std::string text = document.dump(4, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
    try {
        AtomicWriteOptions options;
        options.modified = Clock::UtcNow();
        WriteFileAtomically(file, text, options);
    } catch (const std::system_error& error) {
        throw SaveFileError(file.string(), key, error.what());
    }
}

void SaveStore::SaveValue(const std::string& key, OrderedJson value, const std::string& path) {
    // Reading first also refuses to write over a damaged file: its other keys would be lost.
    OrderedJson document = ReadDocument(path, key).value_or(OrderedJson::object());
    document[key] = std::move(value);
    WriteDocument(path, key, document);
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
