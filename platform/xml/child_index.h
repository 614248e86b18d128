#pragma once
// The first child element of each local name of one element, made in one pass over the
// children: a dense array of slots and a small open-addressing table of slot numbers.
// Slots also keep what later lookups of that child would work out again: its namespace and
// its node object. Storage lives in the document's arena; a rebuild reuses it when it
// suffices.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/xml/arena.h"
#include "platform/xml/handles.h"
#include "platform/xml/node.h"

namespace xml_index {

struct TSlot {
  const char* local;  // the child's name after its prefix
  std::uint32_t length;
  std::uint32_t hash;
  std::uint64_t head;  // XMLTagHead of local
  pugi::xml_node_struct* first;
  TXMLNode* object;     // object of `first`, once asked for
  int known_namespace;  // namespace key of `first` + 1; 0 until asked
  bool prefixed;
  bool plain;  // with the namespace known: unprefixed and without attributes
};

// Local name, its length, head and hash (XMLTagHead, XMLTagHash) of a qualified name: one
// pass to measure it, the rest from at most two loads of its first eight characters.
inline TSlot SlotOf(const char* name, pugi::xml_node_struct* node) {
  const std::size_t size = std::strlen(name);
  TXMLTag tag = XMLTagOf(std::string_view(name, size));
  const char* local = name;
  if (tag.prefixed) [[unlikely]] {  // the prefix ends at the first colon
    local = static_cast<const char*>(std::memchr(name, ':', size)) + 1;
    tag = XMLTagOf(std::string_view(local, size - static_cast<std::size_t>(local - name)));
  }
  return TSlot{local, tag.length, tag.hash, tag.head, node, nullptr, 0, local != name, false};
}

class TChildIndex {
public:
  // The owner's default namespace key while the index holds (-1: not worked out yet).
  int default_key = -1;
  // Kept here rather than in every node object: most objects never index their children.
  unsigned namespaces = 0;  // namespace generation the index was built at
  TXMLChangeStamp stamp;

  // One pass over the children; `scratch` is the document's, reused from build to build.
  // Nearly every child is looked up once: an unprefixed child without attributes lies in the
  // owner's default namespace `owner_default`, settled here while the child is at hand.
  void Build(pugi::xml_node element, TXMLArena& arena, std::vector<TSlot>& scratch, int owner_default) {
    scratch.clear();
    default_key = owner_default;
    for (pugi::xml_node c = element.first_child(); xml_handles::Raw(c) != nullptr; c = c.next_sibling()) {
      if (c.type() != pugi::node_element) continue;
      TSlot& s = scratch.emplace_back(SlotOf(c.name(), xml_handles::Raw(c)));
      if (!s.prefixed && !xml_handles::Any(c.first_attribute())) {
        s.plain = true;
        s.known_namespace = 1 + owner_default;
      }
    }
    // The first child of each name goes to the slots, numbered in document order.
    used_ = 0;
    if (scratch.size() > capacity_) {
      slots_ = static_cast<TSlot*>(arena.allocate(scratch.size() * sizeof(TSlot), alignof(TSlot)));
      capacity_ = scratch.size();
    }
    Rehash(BucketCountFor(scratch.size()), arena);
    for (const TSlot& s : scratch) {
      std::uint32_t i = s.hash & mask_;
      for (; buckets_[i] != 0; i = (i + 1) & mask_)
        if (Same(slots_[buckets_[i] - 1], s.local, s.length, s.head)) break;
      if (buckets_[i] == 0) {
        slots_[used_] = s;
        buckets_[i] = ++used_;
      }
    }
  }

  // A child appended last: the first of its name, or a name the index holds already.
  void Add(pugi::xml_node child, TXMLArena& arena) { Insert(SlotOf(child.name(), xml_handles::Raw(child)), arena); }

  TSlot* Find(const TXMLTag& tag) const {
    for (std::uint32_t i = tag.hash & mask_;; i = (i + 1) & mask_) {
      const std::uint32_t b = buckets_[i];
      if (b == 0) return nullptr;
      TSlot& s = slots_[b - 1];
      if (Same(s, tag.name, tag.length, tag.head)) return &s;
    }
  }

private:
  // Names of up to eight characters compare as one number.
  static bool Same(const TSlot& s, const char* local, std::uint32_t length, std::uint64_t head) {
    if (s.head != head || s.length != length) return false;
    for (std::uint32_t k = 8; k < length; ++k)
      if (s.local[k] != local[k]) return false;
    return true;
  }

  static std::uint32_t BucketCountFor(std::size_t slots) {
    std::uint32_t n = 8;
    while (n < slots * 2) n *= 2;
    return n;
  }

  void Insert(const TSlot& slot, TXMLArena& arena) {
    for (std::uint32_t i = slot.hash & mask_;; i = (i + 1) & mask_) {
      const std::uint32_t b = buckets_[i];
      if (b == 0) {
        if (used_ == capacity_) Reserve(capacity_ * 2, arena);
        slots_[used_] = slot;
        buckets_[i] = static_cast<std::uint32_t>(++used_);
        if (used_ * 2 > mask_ + 1) Rehash((mask_ + 1) * 2, arena);
        return;
      }
      if (Same(slots_[b - 1], slot.local, slot.length, slot.head)) return;  // an earlier child keeps the name
    }
  }

  void Reserve(std::size_t size, TXMLArena& arena) {
    if (size < 4) size = 4;
    auto* grown = static_cast<TSlot*>(arena.allocate(size * sizeof(TSlot), alignof(TSlot)));
    if (used_ > 0) std::memcpy(static_cast<void*>(grown), slots_, used_ * sizeof(TSlot));
    slots_ = grown;
    capacity_ = size;
  }

  void Rehash(std::uint32_t size, TXMLArena& arena) {
    if (size > bucket_capacity_) {
      buckets_ = static_cast<std::uint32_t*>(arena.allocate(size * sizeof(std::uint32_t), alignof(std::uint32_t)));
      bucket_capacity_ = size;
    }
    std::memset(buckets_, 0, size * sizeof(std::uint32_t));
    mask_ = size - 1;
    for (std::uint32_t n = 0; n < used_; ++n) {
      std::uint32_t i = slots_[n].hash & mask_;
      while (buckets_[i] != 0) i = (i + 1) & mask_;
      buckets_[i] = n + 1;
    }
  }

  TSlot* slots_ = nullptr;
  std::uint32_t* buckets_ = nullptr;
  std::size_t capacity_ = 0;
  std::uint32_t used_ = 0;
  std::uint32_t mask_ = 0;
  std::uint32_t bucket_capacity_ = 0;
};

}  // namespace xml_index
