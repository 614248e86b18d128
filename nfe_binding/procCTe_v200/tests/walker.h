#pragma once
// A walk over a bound CT-e document that reads every leaf through the typed getters. Each
// layout's walk.h expands the walk of its classes from their member lists; the tests, the
// benchmark and the fuzz target use them.
#include <cstddef>
#include <map>
#include <string>

namespace cte_walk {

struct TWalk {
  // Enter every group, held by the document or not (with doNodeAutoCreate alone this builds
  // the whole tree); otherwise only the groups the document holds.
  bool enter_absent = false;
  std::size_t leaves = 0;
  std::size_t bytes = 0;
  // When set, every leaf read is kept under its path from the root: "CTe/infCte/@Id",
  // "CTe/infCte/vPrest/Comp[1]/vComp".
  std::map<std::string, std::string>* values = nullptr;
  std::string path;

  void Leaf(const char* tag, const std::string& text) {
    ++leaves;
    bytes += text.size();
    if (values != nullptr) (*values)[path + tag] = text;
  }

  // The path of a group or list item, while the scope lives.
  struct TScope {
    TWalk& walk;
    std::size_t size;
    ~TScope() { walk.path.resize(size); }
  };
  TScope Enter(const char* tag, int index = -1) {
    const std::size_t before = path.size();
    if (values != nullptr) {
      path += tag;
      if (index >= 0) path += "[" + std::to_string(index) + "]";
      path += '/';
    }
    return TScope{*this, before};
  }
};

}  // namespace cte_walk

#define CTE_WALK(kind, ...) CTE_WALK_##kind(__VA_ARGS__)
#define CTE_WALK_ATTR(tag) w.Leaf("@" #tag, x->Get_##tag());
#define CTE_WALK_LEAF(tag) w.Leaf(#tag, x->Get_##tag());
#define CTE_WALK_GROUP(tag, Stem)                                                 \
  if (w.enter_absent || x->ChildNodes()->FindNode(#tag) != nullptr) {             \
    auto scope = w.Enter(#tag);                                                   \
    Walk(x->Get_##tag(), w);                                                      \
  }
#define CTE_WALK_LIST(tag, ListStem, Stem)                                        \
  {                                                                               \
    IXML##ListStem* list = x->Get_##tag();                                        \
    for (int i = 0, n = list->Count(); i < n; ++i) {                              \
      auto scope = w.Enter(#tag, i);                                              \
      Walk(list->Get_Item(i), w);                                                 \
    }                                                                             \
  }

#define CTE_WALK_DECLARE(Stem, MEMBERS) inline void Walk(IXML##Stem* x, TWalk& w);
#define CTE_WALK_DEFINE(Stem, MEMBERS) \
  inline void Walk(IXML##Stem* x, TWalk& w) { MEMBERS(CTE_WALK) }

// The three elements that are their own lists, alike in both layouts.
#define CTE_WALK_COLLECTIONS                                                      \
  inline void Walk(IXMLDocAnt* x, TWalk& w) {                                     \
    for (int i = 0, n = x->Count(); i < n; ++i) {                                 \
      auto scope = w.Enter("emiDocAnt", i);                                       \
      Walk(x->Get_emiDocAnt(i), w);                                               \
    }                                                                             \
  }                                                                               \
  inline void Walk(IXMLTransformType* x, TWalk& w) {                              \
    w.Leaf("@Algorithm", x->Get_Algorithm());                                     \
    for (int i = 0, n = x->Count(); i < n; ++i)                                   \
      w.Leaf(("XPath[" + std::to_string(i) + "]").c_str(), x->Get_XPath(i));      \
  }                                                                               \
  inline void Walk(IXMLTransformsType* x, TWalk& w) {                             \
    for (int i = 0, n = x->Count(); i < n; ++i) {                                 \
      auto scope = w.Enter("Transform", i);                                       \
      Walk(x->Get_Transform(i), w);                                               \
    }                                                                             \
  }
