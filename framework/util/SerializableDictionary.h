/*
 * Keeps the live entries in one vector of pairs and finds keys by a linear scan with ==, so keys
 * need neither a hash nor an ordering. Add and Set search before appending, which keeps keys
 * unique. The public lists are only the stored form: OnBeforeSerialize fills them from the entries
 * and OnAfterDeserialize rebuilds the entries from them, so a change on one side stays unseen by
 * the other until the matching hook runs.
 */
#pragma once
// SerializableDictionary: a dictionary that mirrors itself into two parallel lists before it is
// stored and rebuilds itself from them after it is loaded.

#include "framework/services/TypeNames.h"
#include "platform/core/Errors.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Zentrok {

template <typename TKey, typename TValue> class SerializableDictionary {
public:
    using Pair = std::pair<TKey, TValue>;
    virtual ~SerializableDictionary() = default;

    std::vector<TKey> keys;
    std::vector<TValue> values;

    // The indexer: reading an absent key throws KeyNotFoundError; assigning adds it or replaces its value.
    class Slot {
    public:
        // Goes through Set rather than Get, so assigning to an absent key does not throw.
        Slot& operator=(TValue value) {
            owner_.Set(key_, std::move(value));
            return *this;
        }
        // Copies the value instead of rebinding the slot: d[a] = d[b] stores b's value under a,
        // and throws when b is absent.
        Slot& operator=(const Slot& other) { return *this = static_cast<const TValue&>(other); }
        // The reference points into the entry vector, so adding or removing entries can invalidate
        // it.
        operator TValue&() const { return owner_.Get(key_); }
        TValue& Get() const { return owner_.Get(key_); }

    private:
        friend class SerializableDictionary;
        Slot(SerializableDictionary& owner, const TKey& key) : owner_(owner), key_(key) {}
        SerializableDictionary& owner_;
        // Held by copy so a slot made from a temporary key stays usable; the dictionary itself is
        // only referenced and must outlive the slot.
        TKey key_;
    };

    Slot operator[](const TKey& key) { return Slot(*this, key); }
    const TValue& operator[](const TKey& key) const { return const_cast<SerializableDictionary*>(this)->Get(key); }
    // Replacing a value keeps the entry's place in the order; a new key goes to the end.
    void Set(const TKey& key, TValue value) {
        if (auto* p = FindPair(key)) {
            p->second = std::move(value);
        } else {
            instance_.emplace_back(key, std::move(value));
        }
    }
    std::vector<TKey> Keys() const {
        std::vector<TKey> out;
        for (const auto& p : instance_) {
            out.push_back(p.first);
        }
        return out;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        for (const auto& p : instance_) {
            out.push_back(p.second);
        }
        return out;
    }
    bool ContainsKey(const TKey& key) const { return FindPair(key) != nullptr; }
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) {
            throw platform::ArgumentError("An item with the same key has already been added. Key: " + KeyText(key));
        }
        instance_.emplace_back(key, std::move(value));
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }
    bool Remove(const TKey& key) {
        auto it = std::find_if(instance_.begin(), instance_.end(), [&](const Pair& p) { return p.first == key; });
        if (it == instance_.end()) {
            return false;
        }
        instance_.erase(it);
        return true;
    }
    // Removes the entry only when its value matches too; a key with another value stays and gives
    // false.
    bool Remove(const Pair& pair) {
        auto* p = FindPair(pair.first);
        return p != nullptr && p->second == pair.second && Remove(pair.first);
    }
    // On a missing key `out` keeps whatever the caller had in it.
    bool TryGetValue(const TKey& key, TValue& out) const {
        if (auto* p = FindPair(key)) {
            out = p->second;
            return true;
        }
        return false;
    }
    int Count() const { return static_cast<int>(instance_.size()); }
    bool IsReadOnly() const { return false; }
    void Clear() { instance_.clear(); }
    bool Contains(const Pair& pair) const {
        auto* p = FindPair(pair.first);
        return p != nullptr && p->second == pair.second;
    }
    void CopyTo(std::vector<Pair>& array, int index) const {
        // The target is overwritten, not grown: 3 entries copied to index 2 need a size of at
        // least 5.
        if (index < 0 || static_cast<std::size_t>(index) + instance_.size() > array.size()) {
            throw platform::ArgumentError(
                "Destination array is not long enough to copy all the items in the collection.");
        }
        std::copy(instance_.begin(), instance_.end(), array.begin() + index);
    }
    auto begin() const { return instance_.begin(); }
    auto end() const { return instance_.end(); }
    auto begin() { return instance_.begin(); }
    auto end() { return instance_.end(); }

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [k, v] : instance_) {
            keys.push_back(k);
            values.push_back(v);
        }
    }

    void OnAfterDeserialize() {
        // Cleared before the size check, so lists of unequal length leave the dictionary empty
        // when this throws.
        instance_.clear();
        if (keys.size() != values.size()) {
            throw platform::Error("there are " + std::to_string(keys.size()) + " keys and " +
                                  std::to_string(values.size()) +
                                  " values after deserialization. Make sure that both key and value types are "
                                  "serializable.");
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Add rather than Set, so a duplicate stored key throws instead of silently replacing
            // the earlier value; the entries before it remain.
            Add(keys[i], values[i]);
        }
    }

protected:
    SerializableDictionary() = default;

private:
    TValue& Get(const TKey& key) {
        if (auto* p = FindPair(key)) {
            return p->second;
        }
        throw platform::KeyNotFoundError("The given key '" + KeyText(key) + "' was not present in the dictionary.");
    }
    Pair* FindPair(const TKey& key) {
        for (auto& p : instance_) {
            if (p.first == key) {
                return &p;
            }
        }
        return nullptr;
    }
    const Pair* FindPair(const TKey& key) const { return const_cast<SerializableDictionary*>(this)->FindPair(key); }

    // Insertion order, as the engine's dictionary enumerates.
    std::vector<Pair> instance_;
};

} // namespace Zentrok
