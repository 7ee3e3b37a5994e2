#pragma once
// IDataRepository: objects kept in memory under text keys, each with a CacheTag that decides whether a
// scene switch drops it, and objects saved to a file of their own and loaded back.
//   repo.AddData("deck", std::make_shared<Deck>(deck), CacheTag::CacheUntilCleanUp);
//   auto deck = repo.GetData<std::shared_ptr<Deck>>("deck", true); // read once, then gone
//
// Entries hold any value (std::any); GetData<T> gives it back only as the exact type stored. An entry made
// from an empty std::any (or nullptr) is null: it reads back as a null pointer, a null shared_ptr or an
// empty optional. Files are written with the JSON form of a JSON_FIELDS record, under the data folder.

#include "framework/services/CacheTag.h"
#include "framework/services/IService.h"
#include "platform/store/JsonFields.h"
#include "platform/store/SaveStore.h"

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Zentrok {

class IDataRepository : public IService {
public:
    static constexpr const char* ClassName = "IDataRepository";

    // Stores `data` under `index`, replacing an entry already there.
    virtual void AddData(const std::string& index, std::any data, CacheTag cacheTag) = 0;
    // Throws NullReferenceError "Data dose not exist : " + index when there is no such entry.
    virtual void RemoveData(const std::string& index) = 0;
    virtual bool HasData(const std::string& index) const = 0;

    // The stored object as a T; with `autoRemove` the entry goes once it has been read. A missing key throws
    // as RemoveData does; an object of another type throws InvalidCastError and the entry stays.
    template <typename T> T GetData(const std::string& index, bool autoRemove) {
        T value = Cast<T>(StoredData(index), index);
        if (autoRemove) {
            RemoveData(index);
        }
        return value;
    }

    // Writes the JSON form of `data` to the file at `path` (relative to the data folder, which it may not
    // leave). The previous file stays whole until the new one is complete.
    template <typename T> void SaveFile(const T& data, const std::string& path) {
        WriteText(platform::WriteJson(data).dump(4, ' ', false, platform::OrderedJson::error_handler_t::replace), path);
    }
    // A new T filled from such a file (members the file lacks keep their initial values). A missing or
    // broken file, or a member of the wrong type, throws SaveFileError naming the file.
    template <typename T> T LoadFile(const std::string& path) {
        platform::OrderedJson json = ReadJsonFile(path);
        T value{};
        try {
            platform::ReadJsonInto(json, value);
        } catch (const platform::JsonTypeError& error) {
            throw platform::SaveFileError(platform::SaveStore::FullPath(path).string(), "", error.what(), true);
        }
        return value;
    }

protected:
    // The entry's object; throws as RemoveData does when there is none.
    virtual const std::any& StoredData(const std::string& index) const = 0;
    virtual void WriteText(const std::string& text, const std::string& path) = 0;
    virtual platform::OrderedJson ReadJsonFile(const std::string& path) = 0;

private:
    template <typename T> struct IsNullable : std::is_pointer<T> {};
    template <typename U> struct IsNullable<std::shared_ptr<U>> : std::true_type {};
    template <typename U> struct IsNullable<std::optional<U>> : std::true_type {};
    template <typename F> struct IsNullable<std::function<F>> : std::true_type {};

    template <typename T> static T Cast(const std::any& stored, const std::string& index) {
        if (!stored.has_value()) {
            if constexpr (IsNullable<T>::value) {
                return T{};
            } else {
                FailCast(index, typeid(std::nullptr_t), typeid(T));
            }
        }
        if (const T* value = std::any_cast<T>(&stored)) {
            return *value;
        }
        FailCast(index, stored.type(), typeid(T));
    }
    // Throws InvalidCastError naming the key and both types.
    [[noreturn]] static void FailCast(const std::string& index, const std::type_info& stored,
                                      const std::type_info& wanted);
};

} // namespace Zentrok
