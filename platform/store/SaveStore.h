#pragma once
// SaveStore: the key-value save-file library. Each file under the data folder is one JSON object of keys to
// values; values are written field by field (JSON_FIELDS) in declaration order.
//
// Index: SaveFileError, SaveStore (data folder, reading keys, writing keys, whole files, file operations).
//
// Paths are relative to the data folder and used as given, extension included ("Brakmoor/Player.sav");
// subfolders are created as needed. An absolute path or one with ".." is an ArgumentError: files never leave
// the data folder. A write never loses the previous file: it goes to a temporary file beside the target,
// is flushed to disk and renamed over it. The file's modification time is set from Clock::UtcNow. A save file
// that is a symbolic link is replaced by the file itself: writes never follow a link out of the folder.

#include "platform/core/Clock.h"
#include "platform/core/Errors.h"
#include "platform/store/JsonFields.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A save file that cannot be read or written: not JSON, not an object, a value of the wrong type, or an I/O
// failure (with the system's error text). The file on disk is left as it was.
class SaveFileError : public DataError {
public:
    SaveFileError(std::string file, std::string key, const std::string& detail, bool damaged = false);
    // The full path of the file.
    const std::string& File() const { return file_; }
    // The key being read or written; empty when the whole file is meant.
    const std::string& Key() const { return key_; }
    // The file was read and its contents are bad (empty, not JSON, not an object, a value of the wrong
    // type), as opposed to a file the system could not read or write.
    bool Damaged() const { return damaged_; }

private:
    std::string file_;
    std::string key_;
    bool damaged_;
};

class SaveStore {
public:
    static constexpr const char* Extension = ".sav";
    static constexpr const char* DamagedSuffix = ".damaged";

    // The folder every path is relative to. An empty path goes back to the default:
    // $XDG_DATA_HOME/brakmoor, else $HOME/.local/share/brakmoor.
    static void SetDataFolder(const std::filesystem::path& folder);
    static std::filesystem::path DataFolder();
    // Where `path` lives; throws ArgumentError for a path that would leave the data folder.
    static std::filesystem::path FullPath(const std::string& path);

    // Whether the file exists. A FIFO, device or socket in its place is moved aside (".damaged") with a
    // warning and does not count; reads treat it the same way, and never block on it.
    static bool Exists(const std::string& path);
    // Whether the file exists and has the key (a damaged file throws SaveFileError).
    static bool KeyExists(const std::string& key, const std::string& path);

    // The stored value, or `defaultValue` when the file or the key is missing. Members missing from the stored
    // value keep the default's values.
    template <class T> static T Load(const std::string& key, const std::string& path, const T& defaultValue);
    // Fills `obj` from the stored value: only members present replace fields. False (and `obj` unchanged) when
    // the file or the key is missing. On SaveFileError `obj` is unchanged too.
    template <class T> static bool LoadInto(const std::string& key, const std::string& path, T& obj);
    // Replaces the key, keeping the file's other keys. A damaged file is not overwritten: SaveFileError.
    template <class T> static void Save(const std::string& key, const T& value, const std::string& path);

    // The keys of the file in file order; empty when the file is missing.
    static std::vector<std::string> Keys(const std::string& path);
    // Removes the key and rewrites the file; false when the file or the key was not there.
    static bool DeleteKey(const std::string& key, const std::string& path);

    // The whole file as one JSON object; nullopt when missing.
    static std::optional<OrderedJson> LoadDocument(const std::string& path);
    // Writes the whole file (an object) the safe way.
    static void SaveDocument(const std::string& path, const OrderedJson& document);

    // The file's last write time (from the injectable clock when we wrote it).
    static DateTime FileTime(const std::string& path);
    // Removes the file; false when it was not there.
    static bool Delete(const std::string& path);
    // Renames the file to path + suffix (".damaged"), replacing an older one; false when it was not there.
    static bool MoveAside(const std::string& path, const std::string& suffix);

    // Removes the temporary files interrupted writes left anywhere under `folder` (a data folder), for save
    // files and for files with the other endings given ("prefs.json"); the number removed. Call it only while
    // no other process can be writing there (the folder's lock held).
    static int RemoveStaleTemporaries(const std::filesystem::path& folder,
                                      const std::vector<std::string>& otherEndings = {});

    // Saves sync their folder in batches: each write makes its file's bytes durable before it replaces the
    // old file, and this makes the replacements durable, one sync a folder. The host calls it at the end of
    // every frame and at teardown; false when a folder could not be synced (logged).
    static bool SyncWrittenFolders();

    // Back to the default data folder.
    static void Reset();

private:
    // A FIFO, device or socket where a save should be: moved aside with a warning, then read as missing.
    static void SetAsideNonRegular(const std::string& path, const std::string& kind);
    // take: the caller is about to change and write the document, so the remembered parse is handed over
    // instead of copied.
    static std::optional<OrderedJson> ReadDocument(const std::string& path, const std::string& key, bool take = false);
    static void WriteDocument(const std::string& path, const std::string& key, OrderedJson document);
    static void SaveValue(const std::string& key, OrderedJson value, const std::string& path);
    static const OrderedJson* FindValue(const std::optional<OrderedJson>& document, const std::string& key);
    [[noreturn]] static void ThrowValueError(const std::string& path, const std::string& key,
                                             const JsonTypeError& error);
};

template <class T> T SaveStore::Load(const std::string& key, const std::string& path, const T& defaultValue) {
    T value = defaultValue;
    std::optional<OrderedJson> document = ReadDocument(path, key);
    if (const OrderedJson* stored = FindValue(document, key)) {
        try {
            ReadJsonInto(*stored, value);
        } catch (const JsonTypeError& error) {
            ThrowValueError(path, key, error);
        }
    }
    return value;
}

template <class T> bool SaveStore::LoadInto(const std::string& key, const std::string& path, T& obj) {
    std::optional<OrderedJson> document = ReadDocument(path, key);
    const OrderedJson* stored = FindValue(document, key);
    if (stored == nullptr) {
        return false;
    }
    // Filled on a copy: a bad member halfway must not leave a half-loaded object behind.
    T filled = obj;
    try {
        ReadJsonInto(*stored, filled);
    } catch (const JsonTypeError& error) {
        ThrowValueError(path, key, error);
    }
    obj = std::move(filled);
    return true;
}

template <class T> void SaveStore::Save(const std::string& key, const T& value, const std::string& path) {
    SaveValue(key, WriteJson(value), path);
}

} // namespace platform
