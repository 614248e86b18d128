#pragma once
// Qualified names: "prefix:local" or "local".
#include <cstring>
#include <string_view>

namespace xml_names {

inline std::string_view Prefix(const char* name) {
  const char* colon = std::strchr(name, ':');
  return colon != nullptr ? std::string_view(name, colon - name) : std::string_view();
}

inline std::string_view Local(const char* name) {
  const char* colon = std::strchr(name, ':');
  return colon != nullptr ? std::string_view(colon + 1) : std::string_view(name);
}

// A node is found by its name or by its local name.
inline bool Matches(const char* name, std::string_view tag) {
  if (name[0] == tag[0] && name == tag) return true;
  const char* colon = std::strchr(name, ':');
  return colon != nullptr && std::string_view(colon + 1) == tag;
}

}  // namespace xml_names
