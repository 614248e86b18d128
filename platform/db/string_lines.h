#pragma once
// A list of text lines as the data layer's properties hold them: a query's SQL, a database's
// "NAME=value" parameters, an update object's statements.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TStringLines {
public:
  void Clear();
  void Add(std::string line);
  int Count() const { return static_cast<int>(lines_.size()); }
  const std::string& operator[](int index) const { return lines_.at(static_cast<std::size_t>(index)); }
  void Set(int index, std::string line);
  void Delete(int index);
  void Insert(int index, std::string line);
  // Lines joined, each ended by a line break; setting splits at line breaks.
  std::string Text() const;
  void SetText(std::string_view text);
  void Assign(const TStringLines& other) { lines_ = other.lines_; Changed(); }

  // "NAME=value" access; names compare ignoring case. Setting "" removes the line.
  std::string Values(std::string_view name) const;
  void SetValue(std::string_view name, std::string value);
  int IndexOfName(std::string_view name) const;

  // Runs after every change (a query closes and re-reads its parameters).
  std::function<void()> OnChange;

private:
  void Changed() { if (OnChange) OnChange(); }
  std::vector<std::string> lines_;
};
