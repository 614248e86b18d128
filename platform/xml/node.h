#pragma once
// Nodes of the XML document model: the node interface every bound element extends, the
// node object that implements it over a pugixml node, and the child and attribute lists.
//
// Node objects belong to their document and live as long as it does: interfaces are handed
// out as plain pointers and stay valid until the document is destroyed.
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <pugixml.hpp>

#include "platform/xml/errors.h"

class IXMLDocument;
class IXMLNodeList;
class TXMLDocument;
class TXMLNode;
namespace xml_index {
class TChildIndex;
struct TSlot;
}  // namespace xml_index

// When a cached view of one element's children was taken; the document tells whether that
// element changed since (TXMLDocument::Current).
struct TXMLChangeStamp {
  const void* element = nullptr;
  unsigned seen = 0;  // document generation; 0: never taken
  unsigned own = 0;   // the element's generation
};

// A member's tag as the binding macros pass it, with its hash for the child index worked
// out when the binding compiles (XMLTag("cProd")).
struct TXMLTag {
  const char* name;
  std::uint32_t length;
  std::uint32_t hash;
  bool prefixed;       // "prefix:local": looked up without the index
  std::uint64_t head;  // the first eight characters, packed (XMLTagHead)
};

// A name's first eight characters packed into one number: names that short compare as
// one number, and the hash needs no second pass over the name.
constexpr std::uint64_t XMLTagHead(const char* name, std::size_t length) {
  std::uint64_t head = 0;
  if (length > 8) length = 8;
  if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
    // The same packing in at most two loads, overlapping where the name is shorter.
    if (length == 8) {
      std::memcpy(&head, name, 8);
    } else if (length >= 4) {
      std::uint32_t low = 0, high = 0;
      std::memcpy(&low, name, 4);
      std::memcpy(&high, name + length - 4, 4);
      head = low | (std::uint64_t{high} << (8 * (length - 4)));
    } else if (length > 0) {
      const auto byte = [&](std::size_t i) { return std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i); };
      head = byte(0) | byte(length / 2) | byte(length - 1);
    }
    return head;
  }
  for (std::size_t i = 0; i < length; ++i) head |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
  return head;
}

constexpr std::uint32_t XMLTagHashOf(std::uint64_t head, std::size_t length, char last) {
  const std::uint64_t mixed = head ^ (std::uint64_t{static_cast<unsigned char>(last)} << 3) ^ (length << 11);
  return static_cast<std::uint32_t>((mixed * 0x9E3779B97F4A7C15ull) >> 32);
}

constexpr std::uint32_t XMLTagHash(std::string_view name) {
  return XMLTagHashOf(XMLTagHead(name.data(), name.size()), name.size(), name.empty() ? '\0' : name.back());
}

// Names made at run time are looked up too (IXMLNodeList::FindNode): the head is built
// once and searched for a colon a word at a time.
constexpr TXMLTag XMLTagOf(std::string_view name) {
  const std::size_t size = name.size();
  const std::uint64_t head = XMLTagHead(name.data(), size);
  constexpr std::uint64_t kOnes = 0x0101010101010101ull;
  const std::uint64_t colons = head ^ (kOnes * ':');  // a zero byte where head holds ':'
  const bool prefixed =
      ((colons - kOnes) & ~colons & (kOnes * 0x80)) != 0 || (size > 8 && name.find(':', 8) != std::string_view::npos);
  return TXMLTag{name.data(), static_cast<std::uint32_t>(size),
                 XMLTagHashOf(head, size, size == 0 ? '\0' : name.back()), prefixed, head};
}

consteval TXMLTag XMLTag(const char* name) { return XMLTagOf(name); }

// Identity of an interface, checked by the typed conversion: the address of one tag object
// declared per interface.
struct TInterfaceTag {
  char unused = 0;
};
using TInterfaceId = const TInterfaceTag*;

inline constexpr TInterfaceTag IID_IXMLNode{};
inline constexpr TInterfaceTag IID_TXMLNode{};  // answers with the implementing node object

enum TNodeType { ntElement, ntAttribute, ntText, ntCData, ntComment, ntProcessingInstr, ntDocType };

class IXMLNode {
public:
  static constexpr TInterfaceId IID = &IID_IXMLNode;
  virtual ~IXMLNode() = default;

  // The object seen as the interface `iid`, or null when its class does not implement it.
  virtual void* QueryInterface(TInterfaceId iid) = 0;

  virtual std::string NodeName() = 0;
  virtual std::string LocalName() = 0;
  virtual std::string Prefix() = 0;
  virtual std::string NamespaceURI() = 0;
  virtual TNodeType NodeType() = 0;

  // Text of an element with no child or a single text child; value of an attribute or
  // text node. Other elements fail with "Element "x" does not contain a single text node".
  virtual std::string Text() = 0;
  virtual void SetText(std::string_view value) = 0;

  virtual bool HasChildNodes() = 0;
  virtual IXMLNodeList* ChildNodes() = 0;
  virtual IXMLNodeList* AttributeNodes() = 0;
  // Attribute value by name, empty when absent; never creates.
  virtual std::string GetAttribute(std::string_view name) = 0;
  virtual bool HasAttribute(std::string_view name) = 0;
  virtual void SetAttribute(std::string_view name, std::string_view value) = 0;

  virtual IXMLNode* ParentNode() = 0;
  virtual IXMLNode* NextSibling() = 0;
  virtual IXMLNode* PreviousSibling() = 0;
  // A new element with the tag, in this element's namespace and with its prefix, at that
  // child position (-1: last).
  virtual IXMLNode* AddChild(std::string_view tag, int index = -1) = 0;
  virtual IXMLDocument* OwnerDocument() = 0;
  // The node and everything beneath it as text.
  virtual std::string XML() = 0;
};

// Typed conversion: nothing for nothing, the interface when the node's class implements it,
// else EIntfCastError.
template <class I>
I* XMLIntfCast(IXMLNode* node) {
  if (node == nullptr) return nullptr;
  void* found = node->QueryInterface(I::IID);
  if (found == nullptr) throw EIntfCastError();
  return static_cast<I*>(found);
}

// How an element class is made: one factory per class (NewXMLNode<T>, document.h).
struct TXMLNodeInit;
using TXMLNodeClass = TXMLNode* (*)(const TXMLNodeInit&);

// A child class registration: children of that tag become objects of that class. Without a
// namespace the registration holds for children in the parent element's namespace.
// Tables end with an empty entry.
struct TXMLChildClass {
  const char* tag = nullptr;
  TXMLNodeClass create = nullptr;
  const char* namespace_uri = nullptr;
  TXMLTag key{};  // XMLTag(tag) when the table gives it: compared without reading the tag
};

// A list member: the list class made for it, hosted by the element, over the children of
// the item tag that implement the item interface. Tables end with an empty entry.
struct TXMLListClass {
  const char* item_tag = nullptr;
  TXMLNodeClass create = nullptr;
  TInterfaceId item_interface = nullptr;
};

struct TXMLNodeInit {
  TXMLDocument* document = nullptr;
  TXMLNode* parent = nullptr;  // the object of the parent element, when known
  pugi::xml_node node;         // the element or other node wrapped
  pugi::xml_attribute attribute;
  // A node read but not yet in the document (option doNodeCreateOnWrite).
  bool deferred = false;
  bool deferred_attribute = false;
  std::string_view deferred_tag;
  const char* deferred_namespace = nullptr;
  // A list object: the element object whose children are its items.
  TXMLNode* host = nullptr;
  const char* item_tag = nullptr;
  TInterfaceId item_interface = nullptr;
};

class TXMLNode : public virtual IXMLNode {
public:
  explicit TXMLNode(const TXMLNodeInit& init, const TXMLChildClass* child_classes = nullptr,
                    const TXMLListClass* list_classes = nullptr);
  ~TXMLNode() override;
  TXMLNode(const TXMLNode&) = delete;
  TXMLNode& operator=(const TXMLNode&) = delete;

  void* QueryInterface(TInterfaceId iid) override;
  std::string NodeName() override;
  std::string LocalName() override;
  std::string Prefix() override;
  std::string NamespaceURI() override;
  TNodeType NodeType() override;
  std::string Text() override;
  void SetText(std::string_view value) override;
  bool HasChildNodes() override;
  IXMLNodeList* ChildNodes() override;
  IXMLNodeList* AttributeNodes() override;
  std::string GetAttribute(std::string_view name) override;
  bool HasAttribute(std::string_view name) override;
  void SetAttribute(std::string_view name, std::string_view value) override;
  IXMLNode* ParentNode() override;
  IXMLNode* NextSibling() override;
  IXMLNode* PreviousSibling() override;
  IXMLNode* AddChild(std::string_view tag, int index = -1) override;
  IXMLDocument* OwnerDocument() override;
  std::string XML() override;

  // The element wrapped; empty while a deferred node is not in the document.
  pugi::xml_node Element() { return host_ == nullptr && !deferred_ ? node_ : HostOrDeferredElement(); }
  // The object of `child`, a child node of Element(), as ChildNodes() gives it: a reader that
  // walks the parsed tree takes the objects of the few children it wants without the list.
  TXMLNode* ObjectOfChildNode(pugi::xml_node child) { return ObjectOfChild(child); }

protected:
  // Accessors of the bound classes: a leaf's text, an attribute's text, a group child as
  // the interface `iid`, a list member's list object as the interface `iid`.
  std::string ChildText(const char* tag);
  std::string ChildText(const TXMLTag& tag);
  void SetChildText(const char* tag, std::string_view value);
  std::string AttributeText(const char* name);
  void SetAttributeText(const char* name, std::string_view value);
  void* ChildObject(const char* tag, TInterfaceId iid);
  void* ChildObject(const TXMLTag& tag, TInterfaceId iid);
  void* ListObject(const char* item_tag, TInterfaceId iid);

  pugi::xml_node HostOrDeferredElement();
  // The element, created with its absent ancestors when it was only read so far.
  pugi::xml_node EnsureElement();
  TXMLNode* Host() { return host_ != nullptr ? host_ : this; }
  // Fails when the document was reloaded since the object was made.
  void CheckAttached() const {
    if (detached_) [[unlikely]]
      throw xml_errors::Detached();
  }
  TXMLDocument* Document() const { return document_; }

private:
  friend class IXMLNodeList;
  friend class TXMLDocument;
  friend class TXMLNodeCollection;

  // Lookup of a child element by tag among the children in the namespace given (null:
  // this element's own): first match in document order, never creating. `slot` tells
  // the index slot of the child found, when it is the first of its name.
  pugi::xml_node FindChild(std::string_view tag, const char* namespace_uri);
  pugi::xml_node FindChild(const TXMLTag& tag, const char* namespace_uri, xml_index::TSlot** slot = nullptr);
  // The first child from `start` on of that tag in the namespace (wanted: its key, -1
  // while not worked out).
  pugi::xml_node ScanChildren(pugi::xml_node start, const TXMLTag& tag, const char* namespace_uri, int wanted);
  pugi::xml_attribute FindAttribute(std::string_view name);
  // The document's options as this object's lookups follow them.
  unsigned LookupOptions() const;  // TXMLDocOptions
  // What an absent child's lookup gives: a new element (doNodeAutoCreate), nothing
  // (doNodeCreateOnWrite), or the error "Node "x" not found" (no automatic creation).
  pugi::xml_node AbsentChild(std::string_view tag, const char* namespace_uri);
  pugi::xml_node AppendElement(std::string_view tag, const char* namespace_uri, int index = -1);
  // The element's only text set, the change kept for saving.
  void WriteElementText(pugi::xml_node element, std::string_view value);
  // The object of a child lookup by tag, following the automatic creation option.
  // `registration`: the child class, when the caller knows it already.
  TXMLNode* ChildLookup(const TXMLTag& tag, const char* namespace_uri, const TXMLChildClass* registration = nullptr);
  // The object of a child found, kept in its index slot when it has one.
  TXMLNode* ObjectOfFound(pugi::xml_node child, xml_index::TSlot* slot, const TXMLChildClass* registration = nullptr);
  TXMLNode* AttributeLookup(std::string_view name);
  TXMLNode* DeferredChild(std::string_view tag, const char* namespace_uri, bool attribute);
  // The object of one of this element's child nodes, made by the first matching registration.
  TXMLNode* ObjectOfChild(pugi::xml_node child, const xml_index::TSlot* slot = nullptr,
                          const TXMLChildClass* registration = nullptr);
  const TXMLChildClass* RegistrationOf(pugi::xml_node child, int child_key, const xml_index::TSlot* slot = nullptr);
  const TXMLChildClass* RegistrationByTag(std::string_view tag);
  const TXMLChildClass* RegistrationByKey(const TXMLTag& tag);

  // First child element by local name, built on the first lookup and kept while the
  // element's children stay as they are.
  xml_index::TChildIndex* Index(pugi::xml_node element);
  xml_index::TChildIndex* RebuildIndex(pugi::xml_node element);

  int NamespaceKey();  // of this element (0: none)
  int ResolveNamespaceKey();
  int DefaultNamespaceKey();  // in scope for unprefixed children
  // `declares` is set when the child declares a namespace of its own.
  int ChildNamespaceKey(pugi::xml_node child, bool* declares = nullptr);
  int SlotNamespaceKey(xml_index::TSlot& slot);
  bool InNamespace(pugi::xml_node child, int wanted_key);
  int WantedKey(const char* namespace_uri);

  TXMLDocument* document_;
  TXMLNode* parent_;
  TXMLNode* host_;
  pugi::xml_node node_;
  pugi::xml_attribute attribute_;
  const TXMLChildClass* child_classes_;
  const TXMLListClass* list_classes_;
  int namespace_key_ = -1;
  int default_namespace_key_ = -1;
  unsigned namespace_generation_ = 0;
  unsigned epoch_;  // the document's object epoch when made
  bool deferred_;
  bool deferred_attribute_;
  // Its document was reloaded: the tree it wrapped is gone. Such an object is also marked
  // deferred, so that every way to its element passes through HostOrDeferredElement, which
  // fails.
  bool detached_ = false;
  // Lookups never add to the document, whatever its options: with doNodeAutoCreate they
  // answer as with doNodeCreateOnWrite as well. A binding asks for it for all its classes by
  // declaring in its namespace
  //   constexpr bool XMLReadsAddNothing(const TXMLNode*) { return true; }
  bool reads_add_nothing_ = false;
  // Objects of children made other than through this object's current index slots; while
  // there are none, a slot without an object means the child has none.
  bool loose_children_ = false;
  // Everything below lives in the document's arena.
  std::string_view deferred_tag_;
  const char* deferred_namespace_;
  IXMLNodeList* child_nodes_ = nullptr;
  IXMLNodeList* attribute_nodes_ = nullptr;
  TXMLNode* first_deferred_ = nullptr;  // deferred children, chained through next_deferred_
  TXMLNode* next_deferred_ = nullptr;
  TXMLNode** lists_ = nullptr;               // one per list member, made on first use
  xml_index::TChildIndex* index_ = nullptr;  // holds its own change stamp
};

// The child list or the attribute list of a node (kept under the interface name the
// screens use). Positions count every child node, text and comments included.
class IXMLNodeList {
public:
  enum class TKind { Children, Attributes };
  IXMLNodeList(TXMLNode* owner, TKind kind) : owner_(owner), kind_(kind) {}

  int Count();
  // Node at a position; "List index out of bounds (n)" outside 0..Count-1.
  IXMLNode* Get(int index);
  // Lookup by name, following the document's automatic creation option.
  IXMLNode* Nodes(std::string_view name);
  // Lookup by name that never creates: null when absent.
  IXMLNode* FindNode(std::string_view name);
  IXMLNode* First();
  IXMLNode* Last();
  int IndexOf(IXMLNode* node);
  void Delete(int index);
  // Removes the node and answers the position it had (-1: not in the list).
  int Remove(IXMLNode* node);
  void Clear();

  IXMLNode* operator[](int index) { return Get(index); }
  IXMLNode* operator[](std::string_view name) { return Nodes(name); }

private:
  const std::vector<const void*>& Entries();
  IXMLNode* ObjectAt(std::size_t position);

  TXMLNode* owner_;
  TKind kind_;
  std::vector<const void*> entries_;
  TXMLChangeStamp stamp_;
  bool registered_ = false;  // with the document, which destroys it
};
