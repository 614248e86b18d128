#pragma once
// Bands: horizontal strips of a report page that print their elements together.
#include "platform/report/elements.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using TReportEvent = std::function<void()>;

enum class TppBandType { Title, Header, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary, Footer };

class TppBand {
public:
  explicit TppBand(TppBandType type) : type_(type) {}
  TppBand(const TppBand&) = delete;
  TppBand& operator=(const TppBand&) = delete;

  TppBandType BandType() const { return type_; }
  std::string Name;
  double Height = 0;  // mm; a band of height 0 prints nothing
  bool Visible = true;
  // Runs each time the band is about to print; it may hide the band, resize it or change
  // its elements.
  TReportEvent BeforePrint;

  template <class T>
  T* Add(std::string name = {}) {
    auto element = std::make_unique<T>();
    element->Name = std::move(name);
    T* added = element.get();
    elements_.push_back(std::move(element));
    return added;
  }
  // An element placed on the band, in mm from the band's top left corner.
  template <class T>
  T* Add(std::string name, double left, double top, double width, double height) {
    T* added = Add<T>(std::move(name));
    added->Left = left;
    added->Top = top;
    added->Width = width;
    added->Height = height;
    return added;
  }
  const std::vector<std::unique_ptr<TppElement>>& Elements() const { return elements_; }
  // Takes every element off the band (a template loaded in its place).
  void ClearElements() { elements_.clear(); }
  // Takes one element off the band; false when it is not there.
  bool RemoveElement(const TppElement* element);

private:
  TppBandType type_;
  std::vector<std::unique_ptr<TppElement>> elements_;
};

// Rows with the same display text of BreakField print between one header and one footer.
// The footer prints with the group's last row current.
class TppGroup {
public:
  explicit TppGroup(std::string breakField) : BreakField(std::move(breakField)) {}
  std::string BreakField;
  bool NewPage = false;  // each group after the first starts a page
  TppBand& HeaderBand() { return header_; }
  TppBand& FooterBand() { return footer_; }

private:
  TppBand header_{TppBandType::GroupHeader};
  TppBand footer_{TppBandType::GroupFooter};
};
