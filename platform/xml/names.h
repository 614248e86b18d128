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

// Whether a terminated name is the text, without measuring the name first.
inline bool Equals(const char* name, std::string_view text) {
  for (char c : text) {
    if (*name != c || c == '\0') return false;
    ++name;
  }
  return *name == '\0';
}

inline bool Equals(const char* name, const char* text) { return name[0] == text[0] && std::strcmp(name, text) == 0; }

// A node is found by its name or by its local name.
inline bool Matches(const char* name, std::string_view tag) {
  if (Equals(name, tag)) return true;
  const char* colon = std::strchr(name, ':');
  return colon != nullptr && Equals(colon + 1, tag);
}

}  // namespace xml_names
