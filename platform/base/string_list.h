#pragma once
// A list of text lines, as SQL texts, "NAME=value" parameter lists and memo contents are kept.
// Name lookups (IndexOf, IndexOfName, Values) ignore case, as the original lists do.
// An owner that must hear about changes (a query re-reads its parameters when its SQL
// changes) sets OnChange; copying a list copies its lines, never the owner's hook.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TStringList {
public:
  TStringList() = default;
  TStringList(std::initializer_list<std::string> lines) : lines_(lines) {}
  TStringList(const TStringList& other) : lines_(other.lines_) {}
  TStringList& operator=(const TStringList& other) {
    Assign(other);
    return *this;
  }

  int Count() const { return static_cast<int>(lines_.size()); }
  bool Empty() const { return lines_.empty(); }
  const std::string& operator[](int index) const { return lines_.at(index); }
  auto begin() const { return lines_.begin(); }
  auto end() const { return lines_.end(); }

  void Add(std::string line);
  void Set(int index, std::string line);
  void Insert(int index, std::string line);
  void Delete(int index);
  void Clear();
  void Assign(const TStringList& other);

  // Every line followed by "\n"; SetText splits on "\r\n", "\n" or "\r".
  std::string Text() const;
  void SetText(std::string_view text);

  int IndexOf(std::string_view line) const;  // -1 if absent
  // "NAME=value" lines.
  int IndexOfName(std::string_view name) const;
  std::string Names(int index) const;
  std::string ValueFromIndex(int index) const;
  std::string Values(std::string_view name) const;  // "" if absent
  // Replaces the first line of that name, appends one, or removes it when value is "".
  void SetValue(std::string_view name, std::string_view value);

  friend bool operator==(const TStringList& a, const TStringList& b) { return a.lines_ == b.lines_; }

  // Runs after every change.
  std::function<void()> OnChange;

private:
  void Changed() {
    if (OnChange) OnChange();
  }
  std::vector<std::string> lines_;
};
