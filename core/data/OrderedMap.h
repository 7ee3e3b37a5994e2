#pragma once
// OrderedMap: a dictionary that iterates in insertion order, as the saved records' dictionaries did.
// Saved files keep their member order, so a round trip writes entries back in the order they were read.
//
// Keys are unique; assigning to an existing key keeps its place; erasing closes the gap. Lookups go
// through an index, so finds stay logarithmic; erase is linear (the record's dictionaries are small).

#include "platform/core/Errors.h"
#include "platform/store/JsonFields.h"

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

template <class K, class V> class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries) {
            insert_or_assign(entry.first, entry.second);
        }
    }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    bool contains(const K& key) const { return index_.contains(key); }

    // Null when absent.
    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    // Throws KeyNotFoundError naming the key.
    V& at(const K& key) { return const_cast<V&>(static_cast<const OrderedMap&>(*this).at(key)); }
    const V& at(const K& key) const {
        if (const V* value = find(key)) {
            return *value;
        }
        throw platform::KeyNotFoundError("The given key '" + KeyText(key) + "' was not present in the dictionary.");
    }

    // The value of the key, appending a default one when absent.
    V& operator[](const K& key) {
        if (V* value = find(key)) {
            return *value;
        }
        return Append(key, V{});
    }

    // Replaces the value in place, or appends the key.
    V& insert_or_assign(const K& key, V value) {
        if (V* existing = find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        return Append(key, std::move(value));
    }

    // False when absent; the other entries keep their order.
    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            return false;
        }
        std::size_t position = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [k, i] : index_) {
            if (i > position) {
                --i;
            }
        }
        return true;
    }

    void clear() {
        entries_.clear();
        index_.clear();
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    static std::string KeyText(const K& key) {
        if constexpr (std::is_same_v<K, std::string>) {
            return key;
        } else {
            return std::to_string(key);
        }
    }

    V& Append(const K& key, V value) {
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return entries_.back().second;
    }

    std::vector<value_type> entries_;
    std::map<K, std::size_t> index_;
};

// Saved as a JSON object like std::map (integer keys as text), members in insertion order.
namespace platform::jsonfields {
template <class K, class V> struct IsMap<OrderedMap<K, V>> : std::true_type {};
} // namespace platform::jsonfields
