/*
 * Turns one member list into C++ code by running it through a different macro for each purpose:
 * interface getters and setters, their overrides, and the rows of the child-class and list-class
 * tables. A pass pastes the member's kind onto its own name to pick the expansion. The generated
 * methods add no state; they pass tags, indexes and interface ids on to TXMLNode or
 * TXMLNodeCollection, whose constructors receive the tables of the classes that have them.
 * RECV_XML_DECLARE comes first, then the class macro, then, for a class with tables, its DEFINE
 * macro in a single source file.
 */
#pragma once
// Declarations of bound element classes. A binding lists each class's members once, in
// the order of its element's children, and the macros below make the interface, the class
// and the class's registrations from that list:
//
//   #define MY_IDE(X) X(LEAF, cUF) X(LEAF, nNF) X(LIST, NFref, NFrefList, NFref)
//   RECV_XML_ELEMENT(Ide, MY_IDE)          // header: IXMLIde and TXMLIde
//   RECV_XML_DEFINE_ELEMENT(Ide, MY_IDE)   // one source file: the registrations
//
// Member kinds, written X(KIND, tag, ...):
//   X(ATTR, tag)                   attribute text: Get_tag, Set_tag
//   X(LEAF, tag)                   child element text: Get_tag, Set_tag
//   X(GROUP, tag, Stem)            child element of class TXMLStem: Get_tag returns IXMLStem
//   X(GROUP_NS, tag, Stem, uri)    the same, for a child of another namespace
//   X(LIST, tag, ListStem, Stem)   repeating child: Get_tag returns the list object
//                                  IXMLListStem over items of class TXMLStem
//   X(TEXT_LIST, tag, ListStem)    repeating child text: Get_tag returns IXMLListStem
// An interface declares the getters of all members in order, then the setters of its
// attributes and leaves in the same order. Every stem is first declared with
// RECV_XML_DECLARE(Stem), so that classes may refer to each other in any order.
#include <string>
#include <string_view>

#include "platform/xml/collection.h"
#include "platform/xml/document.h"
#include "platform/xml/node.h"

// An interface is identified by the address of its tag object, not by a value in it. The tag is
// inline so that the whole program shares one object; a plain constexpr would give each source
// file its own address, and the comparison in QueryInterface would fail between files.
#define RECV_XML_DECLARE(Stem) \
  class IXML##Stem;            \
  class TXML##Stem;            \
  inline constexpr TInterfaceTag IID_IXML##Stem{};

// The member list of a class without members. Its tables still get their closing empty entry, so
// the arrays never have zero length.
#define RECV_XML_NO_MEMBERS(X)

// ---- per-member expansions ------------------------------------------------------------

#define RECV_XML_IGET(kind, ...) RECV_XML_IGET_##kind(__VA_ARGS__)
// X(LEAF, cUF) run through RECV_XML_IGET becomes RECV_XML_IGET_LEAF(cUF) and then "virtual
// std::string Get_cUF() = 0;". The arguments are macro-expanded on the way, so a tag that is also
// the name of an object-like macro would be replaced before it is pasted or quoted.
#define RECV_XML_IGET_ATTR(tag) virtual std::string Get_##tag() = 0;
#define RECV_XML_IGET_LEAF(tag) virtual std::string Get_##tag() = 0;
// Only a pointer to the child's interface is named, so the forward declaration from
// RECV_XML_DECLARE is enough here and two classes can refer to each other.
#define RECV_XML_IGET_GROUP(tag, Stem) virtual IXML##Stem* Get_##tag() = 0;
// The namespace does not show in the interface: uri is dropped here and used by the registration
// alone.
#define RECV_XML_IGET_GROUP_NS(tag, Stem, uri) virtual IXML##Stem* Get_##tag() = 0;
// The getter gives the list object and not an item, so the item's Stem goes unused in this pass;
// the registrations need it.
#define RECV_XML_IGET_LIST(tag, ListStem, Stem) virtual IXML##ListStem* Get_##tag() = 0;
#define RECV_XML_IGET_TEXT_LIST(tag, ListStem) virtual IXML##ListStem* Get_##tag() = 0;

// Setters are a pass of their own because the interface declares them after all the getters. A new
// member kind needs an expansion in this pass and in each of the others, since every list is run
// through all of them.
#define RECV_XML_ISET(kind, ...) RECV_XML_ISET_##kind(__VA_ARGS__)
#define RECV_XML_ISET_ATTR(tag) virtual void Set_##tag(std::string_view Value) = 0;
#define RECV_XML_ISET_LEAF(tag) virtual void Set_##tag(std::string_view Value) = 0;
// Groups and lists have no setter: their content is changed through the object the getter returns.
// The empty expansions must exist all the same, or the pasted name would be left in the class body
// as an unknown word.
#define RECV_XML_ISET_GROUP(...)
#define RECV_XML_ISET_GROUP_NS(...)
#define RECV_XML_ISET_LIST(...)
#define RECV_XML_ISET_TEXT_LIST(...)

#define RECV_XML_CGET(kind, ...) RECV_XML_CGET_##kind(__VA_ARGS__)
// X(ATTR, Id) gives a Get_Id that returns AttributeText("Id"). The tag serves both as part of the
// method name and as the XML name, so it must be spelled exactly as in the document, case
// included, and be valid inside a C++ identifier.
#define RECV_XML_CGET_ATTR(tag) \
  std::string Get_##tag() override { return AttributeText(#tag); }
// Child lookups take the name wrapped in XMLTag, as the child-class table does in its last column,
// whereas attributes, lists and setters pass the plain text.
#define RECV_XML_CGET_LEAF(tag) \
  std::string Get_##tag() override { return ChildText(XMLTag(#tag)); }
// static_cast checks nothing at run time, so the interface id asked for and the type cast to must
// come from the same Stem. Building both from one macro argument keeps them in step; a
// hand-written getter has to do the same.
#define RECV_XML_CGET_GROUP(tag, Stem) \
  IXML##Stem* Get_##tag() override { return static_cast<IXML##Stem*>(ChildObject(XMLTag(#tag), &IID_IXML##Stem)); }
// The getter is the same as for a plain group; the two kinds differ only in the namespace column
// of the child-class table.
#define RECV_XML_CGET_GROUP_NS(tag, Stem, uri) RECV_XML_CGET_GROUP(tag, Stem)
// ListObject gets the same tag text that RECV_XML_LISTREG_LIST writes into the list table, and the
// id of the list's interface, not that of its items.
#define RECV_XML_CGET_LIST(tag, ListStem, Stem) \
  IXML##ListStem* Get_##tag() override { return static_cast<IXML##ListStem*>(ListObject(#tag, &IID_IXML##ListStem)); }
// The empty last argument is deliberate: the LIST expansion takes a Stem but does not use it, and
// a text list has no item class to name.
#define RECV_XML_CGET_TEXT_LIST(tag, ListStem) RECV_XML_CGET_LIST(tag, ListStem, )

#define RECV_XML_CSET(kind, ...) RECV_XML_CSET_##kind(__VA_ARGS__)
// The override must keep the exact signature of the interface's setter; with "override" a change
// made in only one of the two passes stops the build.
#define RECV_XML_CSET_ATTR(tag) \
  void Set_##tag(std::string_view Value) override { SetAttributeText(#tag, Value); }
// Takes the bare tag text where the matching getter takes XMLTag(#tag), so the two calls are not
// interchangeable word for word.
#define RECV_XML_CSET_LEAF(tag) \
  void Set_##tag(std::string_view Value) override { SetChildText(#tag, Value); }
// These stay empty in step with the interface pass: a setter added there for one of these kinds
// would leave the class abstract until it is written here too.
#define RECV_XML_CSET_GROUP(...)
#define RECV_XML_CSET_GROUP_NS(...)
#define RECV_XML_CSET_LIST(...)
#define RECV_XML_CSET_TEXT_LIST(...)

// Registrations: the class of each group child and list item, in member order.
#define RECV_XML_REG(kind, ...) RECV_XML_REG_##kind(__VA_ARGS__)
// Attributes and leaves are read and written as text, so they add no row to the class table.
#define RECV_XML_REG_ATTR(tag)
#define RECV_XML_REG_LEAF(tag)
// X(GROUP, ide, Ide) gives the row {"ide", &NewXMLNode<TXMLIde>, nullptr, XMLTag("ide")}. The
// comma at its end belongs to the row, so that rows can follow one another and the closing entry
// can come right after the last.
#define RECV_XML_REG_GROUP(tag, Stem) {#tag, &NewXMLNode<TXML##Stem>, nullptr, XMLTag(#tag)},
// The third column carries the child's namespace; the other kinds put nullptr there.
#define RECV_XML_REG_GROUP_NS(tag, Stem, uri) {#tag, &NewXMLNode<TXML##Stem>, uri, XMLTag(#tag)},
// Registers the class of the items, while the class of the list object goes into the other table.
// X(LIST, NFref, NFrefList, NFref) thus puts TXMLNFref here and TXMLNFrefList in the list table,
// both under the tag "NFref".
#define RECV_XML_REG_LIST(tag, ListStem, Stem) {#tag, &NewXMLNode<TXML##Stem>, nullptr, XMLTag(#tag)},
// The items of a text list are plain nodes, so there is no class to register for them.
#define RECV_XML_REG_TEXT_LIST(tag, ListStem)

// Lists: one list object per list member, in member order.
#define RECV_XML_LISTREG(kind, ...) RECV_XML_LISTREG_##kind(__VA_ARGS__)
// Only the two list kinds produce rows in this table; the other kinds expand to nothing.
#define RECV_XML_LISTREG_ATTR(tag)
#define RECV_XML_LISTREG_LEAF(tag)
#define RECV_XML_LISTREG_GROUP(...)
#define RECV_XML_LISTREG_GROUP_NS(...)
// The third column is the interface id of the items, not of the list. The list's own id is passed
// by the getter.
#define RECV_XML_LISTREG_LIST(tag, ListStem, Stem) {#tag, &NewXMLNode<TXML##ListStem>, &IID_IXML##Stem},
// Items are asked for as IXMLNode, the interface that Add and Insert of a text list return.
#define RECV_XML_LISTREG_TEXT_LIST(tag, ListStem) {#tag, &NewXMLNode<TXML##ListStem>, &IID_IXMLNode},

// Answers for the class's own interface and leaves any other id to the base class. The cast before
// the return matters: the object has several bases, so its IXMLStem part may lie at another
// address than "this", and the void* returned must point at that part, because the caller casts it
// straight back to IXMLStem*.
#define RECV_XML_QUERY(Stem, Base)                                     \
  void* QueryInterface(TInterfaceId iid) override {                    \
    if (iid == &IID_IXML##Stem) return static_cast<IXML##Stem*>(this); \
    return Base::QueryInterface(iid);                                  \
  }

// Declares the tables without a length, so the constructor can pass on only where they start and
// not how many rows they have. A class that uses this macro needs its DEFINE macro in exactly one
// source file: with none the program does not link, and with two the tables are defined twice.
#define RECV_XML_TABLES                        \
  static const TXMLChildClass kChildClasses[]; \
  static const TXMLListClass kListClasses[];

// ---- element classes ------------------------------------------------------------------

#define RECV_XML_ELEMENT(Stem, MEMBERS)                                                            \
  class IXML##Stem : public virtual IXMLNode {                                                     \
  public:                                                                                          \
    static constexpr TInterfaceId IID = &IID_IXML##Stem;                                           \
    MEMBERS(RECV_XML_IGET)                                                                         \
    MEMBERS(RECV_XML_ISET)                                                                         \
  };                                                                                               \
  class TXML##Stem final : public TXMLNode, public IXML##Stem {                                    \
  public:                                                                                          \
    using TArenaOnly = TXML##Stem; /* nothing to destroy beyond the node's */                      \
    RECV_XML_TABLES                                                                                \
    explicit TXML##Stem(const TXMLNodeInit& init) : TXMLNode(init, kChildClasses, kListClasses) {} \
    RECV_XML_QUERY(Stem, TXMLNode)                                                                 \
    MEMBERS(RECV_XML_CGET)                                                                         \
    MEMBERS(RECV_XML_CSET)                                                                         \
  };

// Must be given the same member list as the class macro; with another list the getters would ask
// for children whose class is not in the table. The {} after the last row closes each table,
// standing in for the length the constructor is not given. MY_IDE above has two leaves and one
// list, so each table holds one row and the closing one. A list of leaves alone leaves just the
// closing row.
#define RECV_XML_DEFINE_ELEMENT(Stem, MEMBERS)                                  \
  const TXMLChildClass TXML##Stem::kChildClasses[] = {MEMBERS(RECV_XML_REG){}}; \
  const TXMLListClass TXML##Stem::kListClasses[] = {MEMBERS(RECV_XML_LISTREG){}};

// ---- list classes ---------------------------------------------------------------------

// A list over items of class TXMLItemStem: Add, Insert, Get_Item.
#define RECV_XML_LIST(ListStem, ItemStem)                                                                       \
  class IXML##ListStem : public virtual IXMLNodeCollection {                                                    \
  public:                                                                                                       \
    static constexpr TInterfaceId IID = &IID_IXML##ListStem;                                                    \
    virtual IXML##ItemStem* Add() = 0;                                                                          \
    virtual IXML##ItemStem* Insert(int Index) = 0;                                                              \
    virtual IXML##ItemStem* Get_Item(int Index) = 0;                                                            \
  };                                                                                                            \
  class TXML##ListStem final : public TXMLNodeCollection, public IXML##ListStem {                               \
  public:                                                                                                       \
    explicit TXML##ListStem(const TXMLNodeInit& init) : TXMLNodeCollection(init) {}                             \
    RECV_XML_QUERY(ListStem, TXMLNodeCollection)                                                                \
    IXML##ItemStem* Add() override { return static_cast<IXML##ItemStem*>(AddItemAs(-1, &IID_IXML##ItemStem)); } \
    IXML##ItemStem* Insert(int Index) override {                                                                \
      return static_cast<IXML##ItemStem*>(AddItemAs(Index, &IID_IXML##ItemStem));                               \
    }                                                                                                           \
    IXML##ItemStem* Get_Item(int Index) override {                                                              \
      return static_cast<IXML##ItemStem*>(ItemAs(Index, &IID_IXML##ItemStem));                                  \
    }                                                                                                           \
  };

// A list of text items held by plain nodes: Add(text), Insert(index, text), Get_Item.
#define RECV_XML_TEXT_LIST(ListStem)                                                               \
  class IXML##ListStem : public virtual IXMLNodeCollection {                                       \
  public:                                                                                          \
    static constexpr TInterfaceId IID = &IID_IXML##ListStem;                                       \
    virtual IXMLNode* Add(std::string_view Value) = 0;                                             \
    virtual IXMLNode* Insert(int Index, std::string_view Value) = 0;                               \
    virtual std::string Get_Item(int Index) = 0;                                                   \
  };                                                                                               \
  class TXML##ListStem final : public TXMLNodeCollection, public IXML##ListStem {                  \
  public:                                                                                          \
    explicit TXML##ListStem(const TXMLNodeInit& init) : TXMLNodeCollection(init) {}                \
    RECV_XML_QUERY(ListStem, TXMLNodeCollection)                                                   \
    IXMLNode* Add(std::string_view Value) override { return AddText(-1, Value); }                  \
    IXMLNode* Insert(int Index, std::string_view Value) override { return AddText(Index, Value); } \
    std::string Get_Item(int Index) override { return ItemText(Index); }                           \
  };

// ---- elements that are collections of their one repeating child ------------------------

// Items of class TXMLItemStem: the members' getters, the item getter Get_item(index), the
// members' setters, then Add and Insert.
#define RECV_XML_COLLECTION(Stem, item, ItemStem, MEMBERS)                                                      \
  class IXML##Stem : public virtual IXMLNodeCollection {                                                        \
  public:                                                                                                       \
    static constexpr TInterfaceId IID = &IID_IXML##Stem;                                                        \
    MEMBERS(RECV_XML_IGET)                                                                                      \
    virtual IXML##ItemStem* Get_##item(int Index) = 0;                                                          \
    MEMBERS(RECV_XML_ISET)                                                                                      \
    virtual IXML##ItemStem* Add() = 0;                                                                          \
    virtual IXML##ItemStem* Insert(int Index) = 0;                                                              \
  };                                                                                                            \
  class TXML##Stem final : public TXMLNodeCollection, public IXML##Stem {                                       \
  public:                                                                                                       \
    RECV_XML_TABLES                                                                                             \
    explicit TXML##Stem(const TXMLNodeInit& init)                                                               \
        : TXMLNodeCollection(init, kChildClasses, kListClasses, #item, &IID_IXML##ItemStem) {}                  \
    RECV_XML_QUERY(Stem, TXMLNodeCollection)                                                                    \
    MEMBERS(RECV_XML_CGET)                                                                                      \
    IXML##ItemStem* Get_##item(int Index) override {                                                            \
      return static_cast<IXML##ItemStem*>(ItemAs(Index, &IID_IXML##ItemStem));                                  \
    }                                                                                                           \
    MEMBERS(RECV_XML_CSET)                                                                                      \
    IXML##ItemStem* Add() override { return static_cast<IXML##ItemStem*>(AddItemAs(-1, &IID_IXML##ItemStem)); } \
    IXML##ItemStem* Insert(int Index) override {                                                                \
      return static_cast<IXML##ItemStem*>(AddItemAs(Index, &IID_IXML##ItemStem));                               \
    }                                                                                                           \
  };

// Puts the repeating item's class first, as the item is named by its own arguments and not in the
// member list. With tag det, stem Det and no members the child table is the row for TXMLDet and
// the closing entry. The item has no row in the list table, because the element itself is the
// collection and no separate list object stands between. The item's tag and stem must match those
// given to RECV_XML_COLLECTION, whose Get, Add and Insert ask for that stem's interface.
#define RECV_XML_DEFINE_COLLECTION(Stem, item, ItemStem, MEMBERS)                                                   \
  const TXMLChildClass TXML##Stem::kChildClasses[] = {{#item, &NewXMLNode<TXML##ItemStem>, nullptr, XMLTag(#item)}, \
                                                      MEMBERS(RECV_XML_REG){}};                                     \
  const TXMLListClass TXML##Stem::kListClasses[] = {MEMBERS(RECV_XML_LISTREG){}};

// Text items held by plain nodes: the members' getters, Get_item(index) giving the item's
// text, the members' setters, then Add(text) and Insert(index, text).
#define RECV_XML_TEXT_COLLECTION(Stem, item, MEMBERS)                                              \
  class IXML##Stem : public virtual IXMLNodeCollection {                                           \
  public:                                                                                          \
    static constexpr TInterfaceId IID = &IID_IXML##Stem;                                           \
    MEMBERS(RECV_XML_IGET)                                                                         \
    virtual std::string Get_##item(int Index) = 0;                                                 \
    MEMBERS(RECV_XML_ISET)                                                                         \
    virtual IXMLNode* Add(std::string_view Value) = 0;                                             \
    virtual IXMLNode* Insert(int Index, std::string_view Value) = 0;                               \
  };                                                                                               \
  class TXML##Stem final : public TXMLNodeCollection, public IXML##Stem {                          \
  public:                                                                                          \
    RECV_XML_TABLES                                                                                \
    explicit TXML##Stem(const TXMLNodeInit& init)                                                  \
        : TXMLNodeCollection(init, kChildClasses, kListClasses, #item, &IID_IXMLNode) {}           \
    RECV_XML_QUERY(Stem, TXMLNodeCollection)                                                       \
    MEMBERS(RECV_XML_CGET)                                                                         \
    std::string Get_##item(int Index) override { return ItemText(Index); }                         \
    MEMBERS(RECV_XML_CSET)                                                                         \
    IXMLNode* Add(std::string_view Value) override { return AddText(-1, Value); }                  \
    IXMLNode* Insert(int Index, std::string_view Value) override { return AddText(Index, Value); } \
  };

// No item argument is needed: the items are plain nodes without a class of their own, and the
// constructor already names their tag and IID_IXMLNode. The tables therefore hold only the other
// members, just as for an ordinary element.
#define RECV_XML_DEFINE_TEXT_COLLECTION(Stem, MEMBERS) RECV_XML_DEFINE_ELEMENT(Stem, MEMBERS)
