#pragma once
// pugixml's node handle is one pointer wide and its accessors are not inline: testing a
// handle or making one from a stored pointer directly saves a call into the library on
// the lookup paths, where such calls are most of the work.
#include <bit>
#include <type_traits>

#include <pugixml.hpp>

namespace xml_handles {

static_assert(sizeof(pugi::xml_node) == sizeof(pugi::xml_node_struct*) && std::is_trivially_copyable_v<pugi::xml_node>);

inline pugi::xml_node_struct* Raw(pugi::xml_node node) { return std::bit_cast<pugi::xml_node_struct*>(node); }
inline pugi::xml_node Node(pugi::xml_node_struct* raw) { return std::bit_cast<pugi::xml_node>(raw); }

static_assert(sizeof(pugi::xml_attribute) == sizeof(pugi::xml_attribute_struct*) &&
              std::is_trivially_copyable_v<pugi::xml_attribute>);

inline bool Any(pugi::xml_attribute attribute) {
  return std::bit_cast<pugi::xml_attribute_struct*>(attribute) != nullptr;
}

}  // namespace xml_handles
