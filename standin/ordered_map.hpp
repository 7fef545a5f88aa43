#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

// Finds values by name in constant time and keeps them in the order in which they were added.
// Adding a name may move the values.
template <typename Value>
class OrderedMap {
public:
    struct Entry {
        std::string name;
        Value value{};
    };

    const std::vector<Entry>& entries() const { return entries_; }

    const Value* find(std::string_view name) const {
        const Slot& slot = slots_[slotOf(name, hashOf(name))];
        return slot.entry == kFree ? nullptr : &entries_[slot.entry].value;
    }

    // Adds the name if it is new.
    Value& operator[](std::string_view name) {
        if (2 * entries_.size() >= slots_.size()) grow();
        const uint32_t hash = hashOf(name);
        Slot& slot = slots_[slotOf(name, hash)];
        if (slot.entry == kFree) {
            slot = {hash, static_cast<uint32_t>(entries_.size())};
            entries_.emplace_back().name = name;
        }
        return entries_[slot.entry].value;
    }

private:
    static constexpr uint32_t kFree = UINT32_MAX;

    struct Slot {
        uint32_t hash = 0;
        uint32_t entry = kFree;
    };

    static uint32_t hashOf(std::string_view name) { return std::hash<std::string_view>{}(name); }

    template <typename Predicate>
    size_t probe(uint32_t hash, Predicate isWanted) const {
        const size_t mask = slots_.size() - 1;
        size_t at = hash & mask;
        while (slots_[at].entry != kFree && !isWanted(slots_[at])) at = (at + 1) & mask;
        return at;
    }

    // The name's slot, or the free one where it belongs.
    size_t slotOf(std::string_view name, uint32_t hash) const {
        return probe(hash, [&](const Slot& slot) {
            return slot.hash == hash && entries_[slot.entry].name == name;
        });
    }

    void grow() {
        std::vector<Slot> old(4 * slots_.size());
        old.swap(slots_);
        entries_.reserve(slots_.size() / 2);
        for (const Slot& slot : old) {
            if (slot.entry == kFree) continue;
            slots_[probe(slot.hash, [](const Slot&) { return false; })] = slot;
        }
    }

    std::vector<Entry> entries_;
    std::vector<Slot> slots_ = std::vector<Slot>(8);  // a power of two, at most half of them used
};

}  // namespace standin
