/*
 * Keeps an ordered list of lines and calls OnChange once an edit is in place, so the handler sees
 * the new content. Named access works on the same lines, split at their first '='. SetValue finds
 * the line through IndexOfName and edits it through Set, Add or Delete, which do the notifying.
 */
#include "platform/db/string_lines.h"

#include "platform/base/text.h"

void TStringLines::Clear() {
  lines_.clear();
  Changed();
}

void TStringLines::Add(std::string line) {
  lines_.push_back(std::move(line));
  Changed();
}

void TStringLines::Set(int index, std::string line) {
  lines_.at(static_cast<std::size_t>(index)) = std::move(line);
  Changed();
}

void TStringLines::Delete(int index) {
  lines_.erase(lines_.begin() + index);
  Changed();
}

void TStringLines::Insert(int index, std::string line) {
  // An index equal to Count() appends.
  lines_.insert(lines_.begin() + index, std::move(line));
  Changed();
}

std::string TStringLines::Text() const {
  std::string out;
  for (const auto& line : lines_) out += line + "\n";
  return out;
}

// "a\r\nb" and "a\nb\n" both give the lines a and b; an empty text gives none. OnChange runs once,
// after the last line.
void TStringLines::SetText(std::string_view text) {
  lines_.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(std::move(line));
    start = end + 1;
  }
  Changed();
}

// The first match wins, and a line without '=' cannot match.
int TStringLines::IndexOfName(std::string_view name) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto eq = lines_[i].find('=');
    if (eq != std::string::npos && SameText(std::string_view(lines_[i]).substr(0, eq), name))
      return static_cast<int>(i);
  }
  return -1;
}

std::string TStringLines::Values(std::string_view name) const {
  const int i = IndexOfName(name);
  if (i < 0) return {};
  const auto& line = lines_[static_cast<std::size_t>(i)];
  // Later '=' signs belong to the value: "A=b=c" gives "b=c".
  return line.substr(line.find('=') + 1);
}

void TStringLines::SetValue(std::string_view name, std::string value) {
  const int i = IndexOfName(name);
  if (value.empty()) {
    // Removing a name that is not there changes nothing and does not notify.
    if (i >= 0) Delete(i);
    return;
  }
  std::string line = std::string(name) + "=" + value;
  if (i >= 0) Set(i, std::move(line));
  else Add(std::move(line));
}
