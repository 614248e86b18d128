#pragma once
// The first child element of each local name of one element, for elements looked up more
// than once. Slots live in the document's arena; a rebuild reuses them when they suffice.
#include <cstdint>
#include <cstring>
#include <memory_resource>
#include <string_view>

#include <pugixml.hpp>

#include "platform/xml/node.h"

namespace xml_index {

struct TSlot {
  const char* name;   // null: free
  const char* local;  // within name, after the prefix
  std::uint32_t length;
  std::uint32_t hash;
  pugi::xml_node_struct* first;
  int known_namespace;  // namespace key of `first` + 1; 0 until asked
};

class TChildIndex {
public:
  // One pass over the children; an element with more of them than the slots take starts
  // over with twice the slots.
  void Build(pugi::xml_node element, std::pmr::memory_resource& arena) {
    if (capacity_ == 0) Reserve(16, arena);
    for (;;) {
      std::memset(static_cast<void*>(slots_), 0, capacity_ * sizeof(TSlot));
      used_ = 0;
      bool fits = true;
      for (pugi::xml_node c = element.first_child(); c && fits; c = c.next_sibling())
        if (c.type() == pugi::node_element) fits = Add(c);
      if (fits) return;
      Reserve(capacity_ * 2, arena);
    }
  }

  // Keeps the first child of each local name; answers false when the index is too full to
  // take one more (the caller rebuilds it).
  bool Add(pugi::xml_node child) {
    if ((used_ + 1) * 2 > capacity_) return false;
    const char* name = child.name();
    const char* colon = std::strchr(name, ':');
    const char* local = colon != nullptr ? colon + 1 : name;
    const std::string_view view(local);
    const std::uint32_t hash = XMLTagHash(view);
    const std::size_t mask = capacity_ - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      TSlot& s = slots_[i];
      if (s.name == nullptr) {
        s = TSlot{name, local, static_cast<std::uint32_t>(view.size()), hash, child.internal_object(), 0};
        ++used_;
        return true;
      }
      if (Same(s, view, hash)) return true;  // an earlier child keeps the name
    }
  }

  TSlot* Find(std::string_view local, std::uint32_t hash) const {
    const std::size_t mask = capacity_ - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      TSlot& s = slots_[i];
      if (s.name == nullptr) return nullptr;
      if (Same(s, local, hash)) return &s;
    }
  }

private:
  static bool Same(const TSlot& s, std::string_view local, std::uint32_t hash) {
    return s.hash == hash && s.length == local.size() && std::memcmp(s.local, local.data(), local.size()) == 0;
  }

  void Reserve(std::size_t size, std::pmr::memory_resource& arena) {
    slots_ = static_cast<TSlot*>(arena.allocate(size * sizeof(TSlot), alignof(TSlot)));
    capacity_ = size;
  }

  TSlot* slots_ = nullptr;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
};

}  // namespace xml_index
