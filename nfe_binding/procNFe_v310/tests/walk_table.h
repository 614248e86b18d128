#pragma once
// A walk over a bound document of an older layout that reads every member through the
// typed getters, made from the layout's class table (LAYOUT_CLASSES(NFE_WALK_DECLARE), then
// LAYOUT_CLASSES(NFE_WALK_DEFINE), inside the layout's namespace). The tests, the benchmark
// and the fuzz target use it.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/xml/binding.h"

namespace nfe_walk {

struct TWalk {
  // Enter every group, held by the document or not; otherwise only the groups it holds.
  bool enter_absent = false;
  std::size_t leaves = 0;
  std::size_t bytes = 0;
  void Leaf(const std::string& text) {
    ++leaves;
    bytes += text.size();
  }
};

// Whether the element holds a child of that tag in that namespace, asked without creating it.
inline bool Holds(IXMLNode* element, std::string_view tag, std::string_view namespace_uri) {
  IXMLNodeList* children = element->ChildNodes();
  for (int i = 0, n = children->Count(); i < n; ++i) {
    IXMLNode* child = children->Get(i);
    if (child->NodeType() == ntElement && child->LocalName() == tag && child->NamespaceURI() == namespace_uri)
      return true;
  }
  return false;
}

}  // namespace nfe_walk

#define NFE_WALK_MEMBER(kind, ...) NFE_WALK_MEMBER_##kind(__VA_ARGS__)
#define NFE_WALK_MEMBER_ATTR(tag) w.Leaf(x->Get_##tag());
#define NFE_WALK_MEMBER_LEAF(tag) w.Leaf(x->Get_##tag());
#define NFE_WALK_MEMBER_GROUP(tag, Stem) \
  if (w.enter_absent || x->ChildNodes()->FindNode(#tag) != nullptr) Walk(x->Get_##tag(), w);
#define NFE_WALK_MEMBER_GROUP_NS(tag, Stem, uri) \
  if (w.enter_absent || nfe_walk::Holds(x, #tag, uri)) Walk(x->Get_##tag(), w);
#define NFE_WALK_MEMBER_LIST(tag, ListStem, Stem)                          \
  {                                                                        \
    IXML##ListStem* l = x->Get_##tag();                                    \
    for (int i = 0, n = l->Count(); i < n; ++i) Walk(l->Get_Item(i), w);  \
  }
#define NFE_WALK_MEMBER_TEXT_LIST(tag, ListStem)                           \
  {                                                                        \
    IXML##ListStem* l = x->Get_##tag();                                    \
    for (int i = 0, n = l->Count(); i < n; ++i) w.Leaf(l->Get_Item(i));    \
  }

#define NFE_WALK_DECLARE(kind, ...) NFE_WALK_DECLARE_##kind(__VA_ARGS__)
#define NFE_WALK_DECLARE_ELEMENT(Stem, ...) inline void Walk(IXML##Stem* x, TWalk& w);
#define NFE_WALK_DECLARE_LIST(...)
#define NFE_WALK_DECLARE_TEXT_LIST(...)
#define NFE_WALK_DECLARE_COLLECTION(Stem, ...) inline void Walk(IXML##Stem* x, TWalk& w);
#define NFE_WALK_DECLARE_TEXT_COLLECTION(Stem, ...) inline void Walk(IXML##Stem* x, TWalk& w);

#define NFE_WALK_DEFINE(kind, ...) NFE_WALK_DEFINE_##kind(__VA_ARGS__)
#define NFE_WALK_DEFINE_ELEMENT(Stem, MEMBERS) \
  inline void Walk(IXML##Stem* x, TWalk& w) { MEMBERS(NFE_WALK_MEMBER) }
#define NFE_WALK_DEFINE_LIST(...)
#define NFE_WALK_DEFINE_TEXT_LIST(...)
#define NFE_WALK_DEFINE_COLLECTION(Stem, item, ItemStem, MEMBERS)            \
  inline void Walk(IXML##Stem* x, TWalk& w) {                                \
    MEMBERS(NFE_WALK_MEMBER)                                                 \
    for (int i = 0, n = x->Count(); i < n; ++i) Walk(x->Get_##item(i), w);   \
  }
#define NFE_WALK_DEFINE_TEXT_COLLECTION(Stem, item, MEMBERS)                 \
  inline void Walk(IXML##Stem* x, TWalk& w) {                                \
    MEMBERS(NFE_WALK_MEMBER)                                                 \
    for (int i = 0, n = x->Count(); i < n; ++i) w.Leaf(x->Get_##item(i));    \
  }
