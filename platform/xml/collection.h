#pragma once
// Node collections: a view of the children of one item tag of a host element, in document
// order. A list member's collection is hosted by the element object that holds it; an
// element that holds nothing but one repeating child is itself its items' host.
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/node.h"

inline constexpr TInterfaceTag IID_IXMLNodeCollection{};

class IXMLNodeCollection : public virtual IXMLNode {
public:
  static constexpr TInterfaceId IID = &IID_IXMLNodeCollection;
  virtual int Count() = 0;
  // Item at an index counted from 0; "List index out of bounds (n)" outside the list.
  virtual IXMLNode* Nodes(int index) = 0;
  virtual void Clear() = 0;
  virtual void Delete(int index) = 0;
  // Removes the item and answers the index it had (-1: not an item).
  virtual int Remove(IXMLNode* node) = 0;
};

class TXMLNodeCollection : public TXMLNode, public virtual IXMLNodeCollection {
public:
  // A list member: item tag and item interface come with the hosted init.
  explicit TXMLNodeCollection(const TXMLNodeInit& init);
  // An element that is its own items' host.
  TXMLNodeCollection(const TXMLNodeInit& init, const TXMLChildClass* child_classes, const TXMLListClass* list_classes,
                     const char* item_tag, TInterfaceId item_interface);

  void* QueryInterface(TInterfaceId iid) override;
  int Count() override;
  IXMLNode* Nodes(int index) override;
  void Clear() override;
  void Delete(int index) override;
  int Remove(IXMLNode* node) override;

  const char* ItemTag() const { return item_tag_; }
  TInterfaceId ItemInterface() const { return item_interface_; }

protected:
  // A new item element, in the host's namespace, at that child position of the host
  // (-1: last; positions count every child node); "Argument out of range" outside.
  TXMLNode* AddItem(int position);
  void* AddItemAs(int position, TInterfaceId iid);
  void* ItemAs(int index, TInterfaceId iid);
  IXMLNode* AddText(int position, std::string_view text);
  std::string ItemText(int index);

private:
  const std::vector<pugi::xml_node>& Items();

  const char* item_tag_;
  TInterfaceId item_interface_;
  std::vector<pugi::xml_node> items_;
  TXMLChangeStamp items_stamp_;
};
