#pragma once
// A walk over a bound document that reads every member through the typed getters, made
// from the layout's class table (nfe_binding/class_table.h): inside the layout's namespace,
// LAYOUT_CLASSES(BINDING_WALK_DECLARE) then LAYOUT_CLASSES(BINDING_WALK_DEFINE). The tests,
// the benchmarks and the fuzz targets use it.
#include <cstddef>
#include <map>
#include <string>

#include "platform/xml/binding.h"

namespace binding_walk {

struct TWalk {
  // Enter every group, held by the document or not (with doNodeAutoCreate alone, in a
  // layout whose reads create, this builds the whole tree); otherwise only the groups the
  // document holds.
  bool enter_absent = false;
  std::size_t leaves = 0;
  std::size_t bytes = 0;
  // When set, every leaf read is kept under its path from the root: "CTe/infCte/@Id",
  // "CTe/infCte/vPrest/Comp[1]/vComp".
  std::map<std::string, std::string>* values = nullptr;
  std::string path;

  void Leaf(const char* tag, const std::string& text, int index = -1) {
    ++leaves;
    bytes += text.size();
    if (values != nullptr) [[unlikely]]
      Keep(tag, text, index);
  }
  [[gnu::noinline]] void Keep(const char* tag, const std::string& text, int index) {
    (*values)[path + tag + (index >= 0 ? "[" + std::to_string(index) + "]" : std::string())] = text;
  }

  // The path of a group or list item, while the scope lives.
  struct TScope {
    TWalk& walk;
    std::size_t size;
    ~TScope() { walk.path.resize(size); }
  };
  TScope Enter(const char* tag, int index = -1) {
    const std::size_t before = path.size();
    if (values != nullptr) [[unlikely]]
      Descend(tag, index);
    return TScope{*this, before};
  }
  [[gnu::noinline]] void Descend(const char* tag, int index) {
    path += tag;
    if (index >= 0) path += "[" + std::to_string(index) + "]";
    path += '/';
  }
};

// Whether the node stands in the document (and was not merely read, doNodeCreateOnWrite).
inline bool InDocument(IXMLNode* node) {
  return static_cast<bool>(static_cast<TXMLNode*>(node->QueryInterface(&IID_TXMLNode))->Element());
}

}  // namespace binding_walk

#define BINDING_WALK_MEMBER(kind, ...) BINDING_WALK_MEMBER_##kind(__VA_ARGS__)
#define BINDING_WALK_MEMBER_ATTR(tag) w.Leaf("@" #tag, x->Get_##tag());
#define BINDING_WALK_MEMBER_LEAF(tag) w.Leaf(#tag, x->Get_##tag());
#define BINDING_WALK_MEMBER_GROUP(tag, Stem)                          \
  if (w.enter_absent || x->ChildNodes()->FindNode(#tag) != nullptr) { \
    auto scope = w.Enter(#tag);                                       \
    Walk(x->Get_##tag(), w);                                          \
  }
// A group of another namespace is asked for, and entered when the document holds it.
#define BINDING_WALK_MEMBER_GROUP_NS(tag, Stem, uri)                                   \
  if (IXML##Stem* g = x->Get_##tag(); w.enter_absent || binding_walk::InDocument(g)) { \
    auto scope = w.Enter(#tag);                                                        \
    Walk(g, w);                                                                        \
  }
#define BINDING_WALK_MEMBER_LIST(tag, ListStem, Stem) \
  {                                                   \
    IXML##ListStem* l = x->Get_##tag();               \
    for (int i = 0, n = l->Count(); i < n; ++i) {     \
      auto scope = w.Enter(#tag, i);                  \
      Walk(l->Get_Item(i), w);                        \
    }                                                 \
  }
#define BINDING_WALK_MEMBER_TEXT_LIST(tag, ListStem)                             \
  {                                                                              \
    IXML##ListStem* l = x->Get_##tag();                                          \
    for (int i = 0, n = l->Count(); i < n; ++i) w.Leaf(#tag, l->Get_Item(i), i); \
  }

#define BINDING_WALK_DECLARE(kind, ...) BINDING_WALK_DECLARE_##kind(__VA_ARGS__)
#define BINDING_WALK_DECLARE_ELEMENT(Stem, ...) inline void Walk(IXML##Stem* x, TWalk& w);
#define BINDING_WALK_DECLARE_LIST(...)
#define BINDING_WALK_DECLARE_TEXT_LIST(...)
#define BINDING_WALK_DECLARE_COLLECTION(Stem, ...) inline void Walk(IXML##Stem* x, TWalk& w);
#define BINDING_WALK_DECLARE_TEXT_COLLECTION(Stem, ...) inline void Walk(IXML##Stem* x, TWalk& w);

#define BINDING_WALK_DEFINE(kind, ...) BINDING_WALK_DEFINE_##kind(__VA_ARGS__)
#define BINDING_WALK_DEFINE_ELEMENT(Stem, MEMBERS) \
  inline void Walk(IXML##Stem* x, TWalk& w) { MEMBERS(BINDING_WALK_MEMBER) }
#define BINDING_WALK_DEFINE_LIST(...)
#define BINDING_WALK_DEFINE_TEXT_LIST(...)
#define BINDING_WALK_DEFINE_COLLECTION(Stem, item, ItemStem, MEMBERS) \
  inline void Walk(IXML##Stem* x, TWalk& w) {                         \
    MEMBERS(BINDING_WALK_MEMBER)                                      \
    for (int i = 0, n = x->Count(); i < n; ++i) {                     \
      auto scope = w.Enter(#item, i);                                 \
      Walk(x->Get_##item(i), w);                                      \
    }                                                                 \
  }
#define BINDING_WALK_DEFINE_TEXT_COLLECTION(Stem, item, MEMBERS)                    \
  inline void Walk(IXML##Stem* x, TWalk& w) {                                       \
    MEMBERS(BINDING_WALK_MEMBER)                                                    \
    for (int i = 0, n = x->Count(); i < n; ++i) w.Leaf(#item, x->Get_##item(i), i); \
  }
