#pragma once
// FreedSlotMap: a small dictionary whose order is its slots'. A removed key frees its slot and the next
// key added takes the most recently freed slot, so an effect that comes back after another went keeps
// the icon order players have seen (A, B, C; remove B; add D gives A, D, C).

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

template <class K, class V> class FreedSlotMap {
public:
    std::size_t size() const { return count_; }
    bool contains(const K& key) const { return Slot(key) >= 0; }

    V* find(const K& key) {
        const int slot = Slot(key);
        return slot < 0 ? nullptr : &slots_[static_cast<std::size_t>(slot)]->second;
    }

    // Adds the key (into the latest freed slot when there is one) or replaces its value.
    V& insert_or_assign(const K& key, V value) {
        if (V* existing = find(key)) {
            *existing = std::move(value);
            return *existing;
        }
        ++count_;
        if (!freed_.empty()) {
            const std::size_t slot = freed_.back();
            freed_.pop_back();
            slots_[slot].emplace(key, std::move(value));
            return slots_[slot]->second;
        }
        slots_.emplace_back(std::in_place, key, std::move(value));
        return slots_.back()->second;
    }

    bool erase(const K& key) {
        const int slot = Slot(key);
        if (slot < 0) {
            return false;
        }
        slots_[static_cast<std::size_t>(slot)].reset();
        freed_.push_back(static_cast<std::size_t>(slot));
        --count_;
        return true;
    }

    // The entries in slot order.
    std::vector<std::pair<K, V>> entries() const {
        std::vector<std::pair<K, V>> out;
        for (const auto& slot : slots_) {
            if (slot) {
                out.push_back(*slot);
            }
        }
        return out;
    }

private:
    int Slot(const K& key) const {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i] && slots_[i]->first == key) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    std::vector<std::optional<std::pair<K, V>>> slots_;
    std::vector<std::size_t> freed_;
    std::size_t count_ = 0;
};
