#pragma once
// The XML document: source text, parsed tree (pugixml, whitespace preserved), options,
// root bindings and the node objects made for it.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "platform/xml/arena.h"
#include "platform/xml/child_index.h"
#include "platform/xml/handles.h"
#include "platform/xml/load_checks.h"
#include "platform/xml/node.h"
#include "platform/xml/pointer_table.h"

// Options of a document.
enum TXMLDocOption : unsigned {
  // An absent element or attribute looked up by name is created empty and used; without
  // it the lookup fails with "Node "x" not found".
  doNodeAutoCreate = 1u << 0,
  // With doNodeAutoCreate: a lookup that only reads never adds to the document. It hands
  // out an object whose members read as empty; the element (and every absent element
  // above it) is created when something is written through it.
  doNodeCreateOnWrite = 1u << 1,
};
using TXMLDocOptions = unsigned;

class IXMLDocument {
public:
  virtual ~IXMLDocument() = default;
  virtual TXMLDocOptions Options() const = 0;
  virtual void SetOptions(TXMLDocOptions options) = 0;
  // Source text taken as it is and parsed when the document is activated.
  virtual void SetXML(std::string_view xml) = 0;
  virtual bool Active() const = 0;
  virtual void SetActive(bool active) = 0;
  virtual void LoadFromXML(std::string_view xml) = 0;
  virtual void LoadFromFile(const std::string& file_name) = 0;
  virtual std::string SaveToXML() = 0;
  virtual IXMLNode* DocumentElement() = 0;
  // Binds the class to a document element of that tag in that namespace, activates the
  // document, creates the document element when there is none, and answers it.
  virtual IXMLNode* GetDocBinding(std::string_view tag, TXMLNodeClass root_class, std::string_view namespace_uri) = 0;
};

class TXMLDocument final : public IXMLDocument {
public:
  TXMLDocument();
  ~TXMLDocument() override;
  TXMLDocument(const TXMLDocument&) = delete;
  TXMLDocument& operator=(const TXMLDocument&) = delete;

  TXMLDocOptions Options() const override { return options_; }
  void SetOptions(TXMLDocOptions options) override { options_ = options; }
  void SetXML(std::string_view xml) override;
  bool Active() const override { return active_; }
  void SetActive(bool active) override;
  void LoadFromXML(std::string_view xml) override;
  void LoadFromFile(const std::string& file_name) override;
  std::string SaveToXML() override;
  IXMLNode* DocumentElement() override;
  IXMLNode* GetDocBinding(std::string_view tag, TXMLNodeClass root_class, std::string_view namespace_uri) override;

  // Node objects: made in the document's arena, destroyed with it. Classes that hold
  // nothing outside the arena (plain nodes and the binding's element classes, which say so
  // with `using TArenaOnly = <the class>`) need no destructor run.
  template <class T>
  T* Construct(const TXMLNodeInit& init) {
    void* place = arena_.allocate(sizeof(T), alignof(T));
    T* object = new (place) T(init);
    if constexpr (requires(const T* t) { XMLReadsAddNothing(t); })
      object->reads_add_nothing_ = XMLReadsAddNothing(object);
    objects_.push_back(object);
    if constexpr (!ArenaOnly<T>()) owners_.push_back(object);
    return object;
  }

private:
  friend class TXMLNode;
  friend class IXMLNodeList;
  friend class TXMLNodeCollection;

  template <class T>
  static constexpr bool ArenaOnly() {
    if constexpr (std::is_same_v<T, TXMLNode>)
      return true;
    else if constexpr (requires { typename T::TArenaOnly; })
      return std::is_same_v<typename T::TArenaOnly, T>;
    else
      return false;
  }

  struct TRootBinding {
    std::string tag;
    int namespace_key;
    TXMLNodeClass root_class;
  };

  void Activate();
  // The UTF-8 text parsed: the source, or its conversion from ISO-8859-1.
  std::string_view Parsed() const { return converted_.empty() ? std::string_view(source_) : converted_; }
  // A change made through the model, kept so that saving rewrites only what changed.
  void Edited(pugi::xml_node node, unsigned char what) {
    modified_ = true;
    unsigned char& edits = edits_[xml_handles::Raw(node)];
    edits = static_cast<unsigned char>(edits | what);
  }
  void DropObjects();
  void DetachObjects();
  TXMLNode* ObjectOf(pugi::xml_node node);
  TXMLNode* ObjectOf(pugi::xml_attribute attribute, TXMLNode* owner);
  TXMLNode* Known(const void* dom_node) {
    if (!remembered_later_.empty() && reinterpret_cast<std::uintptr_t>(dom_node) - later_low_ <= later_span_)
      EnterRemembered();
    TXMLNode* const* found = by_dom_node_.Find(dom_node);
    return found != nullptr ? *found : nullptr;
  }
  // Noted in order and entered into the node table only when a lookup could need them: a
  // read through the binding makes thousands of objects, most never looked up by node.
  void Remember(const void* dom_node, TXMLNode* object) {
    const auto at = reinterpret_cast<std::uintptr_t>(dom_node);
    if (remembered_later_.empty()) {
      later_low_ = at;
      later_span_ = 0;
    } else if (at < later_low_) {
      later_span_ += later_low_ - at;
      later_low_ = at;
    } else if (at - later_low_ > later_span_) {
      later_span_ = at - later_low_;
    }
    remembered_later_.push_back({dom_node, object});
  }
  void EnterRemembered();
  void ForgetNode(const void* dom_node) {
    EnterRemembered();
    by_dom_node_.Erase(dom_node);
  }
  // Namespaces are compared without regard to case: each gets a key, 0 for none.
  int NamespaceKey(std::string_view uri);
  // The key of a namespace a binding names: text that lives as long as the program, so it
  // is known by its address after the first lookup.
  int BindingNamespaceKey(const char* uri) {
    if (const int* known = binding_namespaces_.Find(uri)) return *known;
    return binding_namespaces_[uri] = NamespaceKey(uri);
  }
  int ResolvePrefix(pugi::xml_node element, std::string_view prefix);
  // The namespace declared for the prefix in scope of the element, or null.
  const char* NamespaceUri(pugi::xml_node element, std::string_view prefix);
  // A node about to leave the document: its objects, and those beneath it, let go of it.
  void Forget(pugi::xml_node subtree);
  void Forget(pugi::xml_attribute attribute);
  // A structural change invalidates the cached views (child index, lists) of the children
  // or attributes of the element it happened in, and only those; a reload all of them.
  void Changed(pugi::xml_node element) {
    ++generation_;
    element_generations_[xml_handles::Raw(element)] = generation_;
  }
  void ChangedAll() {
    ++generation_;
    element_generations_.Clear();
    reset_generation_ = generation_;
  }
  unsigned GenerationOf(const void* element) {
    const unsigned* found = element_generations_.Find(element);
    return found != nullptr ? *found : reset_generation_;
  }
  // Whether a view taken with the stamp still holds for the element's children.
  bool Current(TXMLChangeStamp& stamp, pugi::xml_node element) {
    if (stamp.seen == 0 || stamp.element != xml_handles::Raw(element)) return false;
    if (stamp.seen == generation_) return true;
    if (stamp.own != GenerationOf(stamp.element)) return false;
    stamp.seen = generation_;
    return true;
  }
  void Stamp(TXMLChangeStamp& stamp, pugi::xml_node element) {
    stamp.element = xml_handles::Raw(element);
    stamp.seen = generation_;
    stamp.own = GenerationOf(stamp.element);
  }
  // Storage and text that live as long as the document (indexes, lists, deferred tags).
  void* Allocate(std::size_t size, std::size_t alignment) { return arena_.allocate(size, alignment); }
  std::string_view ArenaCopy(std::string_view text) {
    if (text.empty()) return {};
    char* copy = static_cast<char*>(arena_.allocate(text.size(), 1));
    std::memcpy(copy, text.data(), text.size());
    return {copy, text.size()};
  }

  TXMLDocOptions options_ = doNodeAutoCreate;
  std::string source_;
  bool active_ = false;
  std::string converted_;
  xml_load::TEncoding encoding_ = xml_load::TEncoding::Utf8;
  pugi::xml_encoding parsed_encoding_ = pugi::encoding_utf8;
  pugi::xml_document dom_;
  bool modified_ = false;               // since loading
  TPointerTable<unsigned char> edits_;  // xml_save::TEdit of the nodes changed
  std::vector<TRootBinding> root_bindings_;
  static constexpr std::size_t kFewNamespaces = 8;
  std::vector<std::string> namespaces_;                  // folded, while there are few
  std::unordered_map<std::string, int> namespace_keys_;  // folded URI: key, once there are many
  std::string folded_uri_;
  TPointerTable<int> binding_namespaces_;
  TXMLArena arena_;
  std::vector<xml_index::TSlot> index_scratch_;  // for building child indexes
  std::vector<TXMLNode*> objects_;
  std::vector<TXMLNode*> owners_;     // objects whose destructor is to run
  std::vector<IXMLNodeList*> lists_;  // child and attribute lists holding storage

  TPointerTable<TXMLNode*> by_dom_node_;  // with remembered_later_ entered
  struct TRemembered {
    const void* dom_node;
    TXMLNode* object;
  };
  std::vector<TRemembered> remembered_later_;
  std::uintptr_t later_low_ = 0;  // the addresses noted lie in [low, low + span]
  std::uintptr_t later_span_ = 0;
  TPointerTable<unsigned> element_generations_;
  unsigned generation_ = 1;
  unsigned reset_generation_ = 1;
  unsigned namespace_generation_ = 1;
  // Bumped when objects are let go while some exist; objects of an earlier epoch making
  // children set stale_parents_, after which every child lookup asks the node table.
  unsigned object_epoch_ = 0;
  bool stale_parents_ = false;
};

// The factory of an element class, for registrations and root bindings.
template <class T>
TXMLNode* NewXMLNode(const TXMLNodeInit& init) {
  return init.document->Construct<T>(init);
}
