#pragma once
// A flat hash table keyed by address (open addressing, linear probing), for the document's
// per-node bookkeeping: one probe in one array instead of a node allocation per entry.
#include <cstddef>
#include <cstdint>
#include <vector>

template <class V>
class TPointerTable {
public:
  const V* Find(const void* key) const {
    if (used_ == 0) return nullptr;
    for (std::size_t i = Slot(key);; i = (i + 1) & mask_) {
      if (entries_[i].key == key) return &entries_[i].value;
      if (entries_[i].key == nullptr) return nullptr;
    }
  }

  V& operator[](const void* key) {
    if ((used_ + 1) * 2 > entries_.size()) Grow(entries_.size() * 2);
    std::size_t i = Slot(key);
    for (; entries_[i].key != nullptr; i = (i + 1) & mask_)
      if (entries_[i].key == key) return entries_[i].value;
    ++used_;
    entries_[i].key = key;
    entries_[i].value = V{};
    return entries_[i].value;
  }

  // Removal shifts later entries of the probe run back, so lookups need no tombstones.
  void Erase(const void* key) {
    if (used_ == 0) return;
    std::size_t hole = Slot(key);
    while (entries_[hole].key != key) {
      if (entries_[hole].key == nullptr) return;
      hole = (hole + 1) & mask_;
    }
    for (std::size_t i = (hole + 1) & mask_; entries_[i].key != nullptr; i = (i + 1) & mask_) {
      const std::size_t home = Slot(entries_[i].key);
      // The entry may move into the hole when its home does not lie in (hole, i].
      if (((i - home) & mask_) >= ((i - hole) & mask_)) {
        entries_[hole] = entries_[i];
        hole = i;
      }
    }
    entries_[hole] = TEntry{};
    --used_;
  }

  void Clear() {
    if (used_ == 0) return;
    entries_.assign(entries_.size(), TEntry{});
    used_ = 0;
  }

  template <class F>
  void ForEach(F f) const {
    if (used_ == 0) return;
    for (const TEntry& e : entries_)
      if (e.key != nullptr) f(e.key, e.value);
  }

  void Reserve(std::size_t count) {
    std::size_t size = 16;
    while (size < count * 2) size *= 2;
    if (size > entries_.size()) Grow(size);
  }

private:
  struct TEntry {
    const void* key = nullptr;
    V value{};
  };

  // Keys are addresses of nodes made one after another: neighbouring keys keep to
  // neighbouring entries, so that lookups in document order stay within a few cache lines.
  // The high bits fold in so that separate blocks of nodes do not pile onto the same entries.
  std::size_t Slot(const void* key) const {
    const auto bits = reinterpret_cast<std::uintptr_t>(key);
    return static_cast<std::size_t>((bits >> 5) ^ (bits >> 17) * 0x9E3779B1u) & mask_;
  }

  void Grow(std::size_t size) {
    if (size < 16) size = 16;
    std::vector<TEntry> old(size);
    old.swap(entries_);
    mask_ = size - 1;
    for (const TEntry& e : old) {
      if (e.key == nullptr) continue;
      std::size_t i = Slot(e.key);
      while (entries_[i].key != nullptr) i = (i + 1) & mask_;
      entries_[i] = e;
    }
  }

  std::vector<TEntry> entries_;
  std::size_t mask_ = 0;
  std::size_t used_ = 0;
};
