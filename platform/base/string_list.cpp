/*
 * Keeps lines in a vector and calls Changed after a modification, so the owner's hook sees the
 * list in its new state. Name lookups split a line at its first "=" and compare without case, and
 * SetValue is built on IndexOfName, Set, Add and Delete, which do the notifying for it.
 */
#include "platform/base/string_list.h"

#include "platform/base/text.h"

#include <stdexcept>

void TStringList::Add(std::string line) {
  lines_.push_back(std::move(line));
  Changed();
}

void TStringList::Set(int index, std::string line) {
  // at() throws std::out_of_range for a bad index, a negative one included, so the hook does not
  // run then.
  lines_.at(index) = std::move(line);
  Changed();
}

void TStringList::Insert(int index, std::string line) {
  // An index equal to Count() is allowed and appends; the check is needed because vector::insert
  // makes none.
  if (index < 0 || index > Count()) throw std::out_of_range("TStringList::Insert");
  lines_.insert(lines_.begin() + index, std::move(line));
  Changed();
}

void TStringList::Delete(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("TStringList::Delete");
  lines_.erase(lines_.begin() + index);
  Changed();
}

void TStringList::Clear() {
  lines_.clear();
  Changed();
}

void TStringList::Assign(const TStringList& other) {
  if (this != &other) lines_ = other.lines_;
  Changed();
}

std::string TStringList::Text() const {
  std::string text;
  for (const std::string& line : lines_) text.append(line).push_back('\n');
  return text;
}

// The text must not point into this list's own lines, since they are cleared before it is read.
// The hook runs once for the whole text, not once per line.
void TStringList::SetText(std::string_view text) {
  lines_.clear();
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines_.emplace_back(text.substr(start, i - start));
    // Skips the second half of "\r\n", which would otherwise yield an extra empty line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Only a last line without a terminator is left here: "a\n" gives one line, "a\n\n" gives "a"
  // and "".
  if (start < text.size()) lines_.emplace_back(text.substr(start));
  Changed();
}

int TStringList::IndexOf(std::string_view line) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(lines_[i], line)) return i;
  return -1;
}

std::string TStringList::Names(int index) const {
  const std::string& line = lines_.at(index);
  const std::size_t eq = line.find('=');
  return eq == std::string::npos ? std::string() : line.substr(0, eq);
}

std::string TStringList::ValueFromIndex(int index) const {
  const std::string& line = lines_.at(index);
  const std::size_t eq = line.find('=');
  return eq == std::string::npos ? std::string() : line.substr(eq + 1);
}

int TStringList::IndexOfName(std::string_view name) const {
  for (int i = 0; i < Count(); ++i) {
    const std::size_t eq = lines_[i].find('=');
    // A line without "=" has no name and is passed over, even if its whole text equals the name.
    if (eq != std::string::npos && SameText(std::string_view(lines_[i]).substr(0, eq), name)) return i;
  }
  return -1;
}

std::string TStringList::Values(std::string_view name) const {
  const int index = IndexOfName(name);
  return index < 0 ? std::string() : ValueFromIndex(index);
}

void TStringList::SetValue(std::string_view name, std::string_view value) {
  const int index = IndexOfName(name);
  if (value.empty()) {
    if (index >= 0) Delete(index);
    // Removing a name that is absent changes nothing, so the hook stays silent.
    return;
  }
  std::string line = std::string(name) + "=" + std::string(value);
  if (index >= 0)
    Set(index, std::move(line));
  else
    Add(std::move(line));
}
