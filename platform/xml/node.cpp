/*
 * Wraps pugixml elements, attributes and text in node objects, and serves the child and attribute
 * lists over them. A lookup by tag goes through a per-element index to a pugixml child, then to
 * the object the document remembers for it, made on first need. When the child is absent, the
 * document's options choose between an error, a new element and a placeholder that enters the tree
 * on its first write. Writers edit the tree first and then report to the document: Changed when
 * nodes or attributes come or go, Edited for what saving must write again. Indexes, namespace keys
 * and list entries are caches checked against the document's generation counters, so an edit that
 * is not reported leaves them stale.
 */
#include "platform/xml/node.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "platform/xml/child_index.h"
#include "platform/xml/document.h"
#include "platform/xml/handles.h"
#include "platform/xml/names.h"
#include "platform/xml/save.h"

namespace {

using xml_handles::Node;
using xml_handles::Raw;

bool IsText(pugi::xml_node node) {
  const pugi::xml_node_type type = node.type();
  return type == pugi::node_pcdata || type == pugi::node_cdata;
}

// An element without children reads as an empty string. A comment beside the text already makes
// two children, so such an element throws rather than answering part of its content.
std::string ElementText(pugi::xml_node element) {
  pugi::xml_node only = element.first_child();
  if (Raw(only) == nullptr) return {};
  if (Raw(only.next_sibling()) != nullptr || !IsText(only)) throw xml_errors::NotSingleTextNode(element.name());
  return only.value();
}

// Answers the text node written (none when the text was already the value), and whether
// it was added.
pugi::xml_node SetElementText(pugi::xml_node element, std::string_view value, bool& added) {
  // The shape is checked before anything is written, so an element that is refused keeps its
  // content unchanged.
  pugi::xml_node only = element.first_child();
  if (only && (only.next_sibling() || !IsText(only))) throw xml_errors::NotSingleTextNode(element.name());
  added = !only;
  // An empty element gets a text node even when the value is empty, and counts as added. The
  // comparison with the old value applies only where a text node already stood.
  if (added)
    only = element.append_child(pugi::node_pcdata);
  else if (value == only.value())
    return pugi::xml_node();
  // The copy supplies the terminating zero that set_value needs and a string_view does not
  // promise. A zero byte inside the value would end the text there.
  only.set_value(std::string(value).c_str());
  return only;
}

// Accepts "xmlns" and "xmlns:p" but not "xmlnsfoo". Reading index 5 stays within the string,
// because five equal characters mean that at least the terminator follows.
bool DeclaresNamespace(const char* attribute_name) {
  return std::strncmp(attribute_name, "xmlns", 5) == 0 && (attribute_name[5] == '\0' || attribute_name[5] == ':');
}

}  // namespace

// The tag of a placeholder is copied into the arena, since the init holds only a view of the
// caller's text. The namespace is kept as a bare pointer, so its text has to outlive the object.
TXMLNode::TXMLNode(const TXMLNodeInit& init, const TXMLChildClass* child_classes, const TXMLListClass* list_classes)
    : document_(init.document),
      parent_(init.parent),
      host_(init.host),
      node_(init.node),
      attribute_(init.attribute),
      child_classes_(child_classes),
      list_classes_(list_classes),
      epoch_(init.document->object_epoch_),
      deferred_(init.deferred),
      deferred_attribute_(init.deferred_attribute),
      deferred_tag_(init.deferred ? init.document->ArenaCopy(init.deferred_tag) : std::string_view()),
      deferred_namespace_(init.deferred_namespace) {}

// The child and attribute lists live in the arena and are destroyed by the document.
TXMLNode::~TXMLNode() = default;

// The cast matters: IXMLNode is a virtual base, so its address may differ from that of the object.
// The second identity answers with the TXMLNode itself, which IXMLNodeList::IndexOf relies on when
// it casts the pointer back.
void* TXMLNode::QueryInterface(TInterfaceId iid) {
  if (iid == &IID_IXMLNode) return static_cast<IXMLNode*>(this);
  if (iid == &IID_TXMLNode) return this;
  return nullptr;
}

// ---- the wrapped node ---------------------------------------------------------------

pugi::xml_node TXMLNode::HostOrDeferredElement() {
  CheckAttached();
  // A list object owns no element; it asks its host each time, and so follows a host whose element
  // is created later.
  if (host_ != nullptr) return host_->Element();
  // A placeholder for an attribute never adopts an element and falls through to the empty node_.
  if (deferred_ && !deferred_attribute_) {
    // The element may have been written through another object meanwhile.
    if (pugi::xml_node found = parent_->FindChild(deferred_tag_, deferred_namespace_)) {
      node_ = found;
      deferred_ = false;
      // Another object may already stand for this element, and then it stays the registered one.
      // Otherwise this object is registered, and the parent is marked as having loose children
      // because no index slot points to it.
      if (document_->Known(found.internal_object()) == nullptr) {
        document_->Remember(found.internal_object(), this);
        parent_->loose_children_ = true;
      }
    }
  }
  return node_;
}

// Absent ancestors are created from the top down: AppendElement calls EnsureElement on the parent
// first. With a in the document and b and c only read so far, writing to c appends b to a, then c
// to b.
pugi::xml_node TXMLNode::EnsureElement() {
  if (host_ != nullptr) return host_->EnsureElement();
  pugi::xml_node element = Element();
  if (element || !deferred_ || deferred_attribute_) return element;
  pugi::xml_node created = parent_->AppendElement(deferred_tag_, deferred_namespace_);
  if (!created) return created;
  node_ = created;
  deferred_ = false;
  document_->Remember(created.internal_object(), this);
  // The parent's index may hold a slot for the new element with no object in it. Without this mark
  // ObjectOfChild would take that as proof that none exists and make a second one.
  parent_->loose_children_ = true;
  return node_;
}

// ---- namespaces ---------------------------------------------------------------------

int TXMLNode::NamespaceKey() {
  // The cached key holds until the document's namespace generation moves; -1 means it was never
  // resolved.
  if (namespace_key_ >= 0 && namespace_generation_ == document_->namespace_generation_) [[likely]]
    return namespace_key_;
  return ResolveNamespaceKey();
}

int TXMLNode::ResolveNamespaceKey() {
  pugi::xml_node element = Element();
  if (!element) {
    // An element not yet in the tree answers with the namespace it would be created in. Nothing is
    // cached here, since the answer may change once the element exists.
    if (deferred_namespace_ != nullptr) return document_->BindingNamespaceKey(deferred_namespace_);
    return parent_ != nullptr ? parent_->NamespaceKey() : 0;
  }
  namespace_key_ = document_->ResolvePrefix(element, xml_names::Prefix(element.name()));
  default_namespace_key_ = document_->ResolvePrefix(element, {});
  namespace_generation_ = document_->namespace_generation_;
  return namespace_key_;
}

int TXMLNode::DefaultNamespaceKey() {
  if (Raw(Element()) == nullptr) {
    if (deferred_namespace_ != nullptr) return document_->BindingNamespaceKey(deferred_namespace_);
    return parent_ != nullptr ? parent_->DefaultNamespaceKey() : 0;
  }
  // Called for its side effect: when the cache is out of date it resolves both keys together, so
  // the default key returned next is current.
  NamespaceKey();
  return default_namespace_key_;
}

// The child's own declarations come first, then what is in scope at this element. `declares` is
// set by any declaration met before the search ends, even one for another prefix, so it does not
// mean that the child's own prefix was declared.
int TXMLNode::ChildNamespaceKey(pugi::xml_node child, bool* declares) {
  const std::string_view prefix = xml_names::Prefix(child.name());
  int key = -1;
  for (pugi::xml_attribute a = child.first_attribute(); xml_handles::Any(a); a = a.next_attribute()) {
    const char* name = a.name();
    if (!DeclaresNamespace(name)) continue;
    if (declares != nullptr) *declares = true;
    // Skips the six characters of "xmlns:", so "xmlns:p" declares "p". A plain "xmlns" gives the
    // empty prefix, which matches an unprefixed child.
    const std::string_view declared = name[5] == ':' ? std::string_view(name + 6) : std::string_view();
    if (declared == prefix) {
      key = document_->NamespaceKey(a.value());
      break;
    }
  }
  if (key >= 0) return key;
  if (prefix.empty()) return DefaultNamespaceKey();
  return document_->ResolvePrefix(Element(), prefix);
}

// An unprefixed child that declares nothing is in this element's default namespace.
int TXMLNode::SlotNamespaceKey(xml_index::TSlot& slot) {
  // The slot stores the key plus one, so that zero can mean not worked out yet: key 0, no
  // namespace, is stored as 1, and key 4 as 5.
  if (slot.known_namespace == 0) [[unlikely]] {
    const pugi::xml_node child = Node(slot.first);
    // Any attribute at all makes the child not plain, since it could be a declaration. Only
    // ChildNamespaceKey reads the attributes to find out.
    slot.plain = !slot.prefixed && !xml_handles::Any(child.first_attribute());
    // The default key is worked out once per index and shared by its plain slots.
    if (slot.plain && index_->default_key < 0) index_->default_key = DefaultNamespaceKey();
    slot.known_namespace = 1 + (slot.plain ? index_->default_key : ChildNamespaceKey(child));
  }
  return slot.known_namespace - 1;
}

// A child lies in the namespace wanted; an element without a namespace takes any child.
bool TXMLNode::InNamespace(pugi::xml_node child, int wanted_key) {
  return wanted_key == 0 || ChildNamespaceKey(child) == wanted_key;
}

int TXMLNode::WantedKey(const char* namespace_uri) {
  return namespace_uri == nullptr ? NamespaceKey() : document_->BindingNamespaceKey(namespace_uri);
}

// ---- lookup -------------------------------------------------------------------------

xml_index::TChildIndex* TXMLNode::Index(pugi::xml_node element) {
  // The generation test is stricter than necessary: it fails after a change anywhere in the
  // document. RebuildIndex then asks whether this element itself changed before doing any work.
  if (index_ != nullptr && index_->stamp.seen == document_->generation_ && index_->stamp.element == Raw(element) &&
      index_->namespaces == document_->namespace_generation_) [[likely]]
    return index_;
  return RebuildIndex(element);
}

xml_index::TChildIndex* TXMLNode::RebuildIndex(pugi::xml_node element) {
  if (index_ != nullptr) loose_children_ = true;  // objects the old slots held are known by node only
  if (index_ == nullptr) {
    index_ = new (document_->Allocate(sizeof(xml_index::TChildIndex), alignof(xml_index::TChildIndex)))
        xml_index::TChildIndex();
  } else if (document_->Current(index_->stamp, element) && index_->namespaces == document_->namespace_generation_) {
    // The change was elsewhere in the document, so the slots and the objects they hold are kept.
    return index_;
  }
  index_->Build(element, document_->arena_, document_->index_scratch_, DefaultNamespaceKey());
  // The stamp ties the index to this element and to the state just read. The namespace generation
  // is kept beside it, because a new declaration higher up can change the children's namespaces
  // without touching this element.
  document_->Stamp(index_->stamp, element);
  index_->namespaces = document_->namespace_generation_;
  return index_;
}

// With the index, the first child of that local name answers unless it lies in another
// namespace; then the scan goes on after it.
pugi::xml_node TXMLNode::FindChild(std::string_view tag, const char* namespace_uri) {
  return FindChild(XMLTagOf(tag), namespace_uri);
}

// Takes the index for plain names and falls back to a scan where the index cannot decide. An empty
// tag or an absent element finds nothing.
pugi::xml_node TXMLNode::FindChild(const TXMLTag& key, const char* namespace_uri, xml_index::TSlot** found) {
  pugi::xml_node element = Element();
  if (key.length == 0 || Raw(element) == nullptr) return Node(nullptr);
  // The index goes by local name, so a "prefix:local" tag has to be compared child by child. The
  // -1 leaves the wanted namespace to be worked out at the first name that matches.
  if (key.prefixed) return ScanChildren(element.first_child(), key, namespace_uri, -1);
  // Every leaf read comes this way: the usual cases of Index, WantedKey and
  // SlotNamespaceKey are tested here, without a call each.
  xml_index::TChildIndex* index = index_;
  if (index == nullptr || index->stamp.seen != document_->generation_ || index->stamp.element != Raw(element) ||
      index->namespaces != document_->namespace_generation_) [[unlikely]]
    index = RebuildIndex(element);
  xml_index::TSlot* slot = index->Find(key);
  if (slot == nullptr) return Node(nullptr);
  const int wanted =
      namespace_uri == nullptr && namespace_key_ >= 0 && namespace_generation_ == document_->namespace_generation_
          ? namespace_key_
          : WantedKey(namespace_uri);
  // A wanted key of 0 accepts the child without resolving its namespace. Otherwise the slot's key
  // is used, less the one it is stored with, and is resolved only the first time it is needed.
  if (wanted == 0 || (slot->known_namespace != 0 ? slot->known_namespace - 1 : SlotNamespaceKey(*slot)) == wanted) {
    // The slot is handed out only when its own first child is the answer. A child found by the
    // scan below leaves it null, so that its object is not stored in a slot that belongs to
    // another child.
    if (found != nullptr) *found = slot;
    return Node(slot->first);
  }
  // The first child of this name was just refused for its namespace, so the scan starts at its
  // next sibling and reuses the wanted key.
  return ScanChildren(Node(slot->first).next_sibling(), key, namespace_uri, wanted);
}

pugi::xml_node TXMLNode::ScanChildren(pugi::xml_node start, const TXMLTag& key, const char* namespace_uri, int wanted) {
  const std::string_view tag(key.name, key.length);
  for (pugi::xml_node child = start; Raw(child) != nullptr; child = child.next_sibling()) {
    if (child.type() != pugi::node_element || !xml_names::Matches(child.name(), tag)) continue;
    // The key is resolved at most once per scan, and not at all when no child has the name.
    if (wanted < 0) wanted = WantedKey(namespace_uri);
    if (InNamespace(child, wanted)) return child;
  }
  return Node(nullptr);
}

pugi::xml_attribute TXMLNode::FindAttribute(std::string_view name) {
  pugi::xml_node element = Element();
  if (!element || name.empty()) return {};
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
    if (xml_names::Matches(a.name(), name)) return a;
  return {};
}

// Objects whose reads add nothing turn automatic creation into creation on write. Where automatic
// creation is off the options pass unchanged, so an absent node is still an error.
unsigned TXMLNode::LookupOptions() const {
  const TXMLDocOptions options = document_->Options();
  return reads_add_nothing_ && (options & doNodeAutoCreate) != 0 ? options | doNodeCreateOnWrite : options;
}

pugi::xml_node TXMLNode::AbsentChild(std::string_view tag, const char* namespace_uri) {
  const TXMLDocOptions options = LookupOptions();
  if ((options & doNodeAutoCreate) == 0) throw xml_errors::NodeNotFound(tag);
  // The empty node is a signal to the caller: ChildLookup answers it with a placeholder, ChildText
  // with an empty string.
  if ((options & doNodeCreateOnWrite) != 0) return Node(nullptr);
  return AppendElement(tag, namespace_uri);
}

pugi::xml_node TXMLNode::AppendElement(std::string_view tag, const char* namespace_uri, int index) {
  pugi::xml_node element = EnsureElement();
  if (!element) return {};
  if (index < -1) throw xml_errors::ArgumentOutOfRange();
  pugi::xml_node before;
  if (index >= 0) {
    int position = 0;
    // Stops at the child now holding the position, or at the end. With three children, index 3
    // leaves `before` empty and appends, while index 4 stops at position 3 and throws.
    for (before = element.first_child(); before && position < index; before = before.next_sibling()) ++position;
    if (position < index) throw xml_errors::ArgumentOutOfRange();
  }
  // A new element takes the parent's namespace and prefix, or declares the one registered.
  std::string name;
  bool declare = false;
  const int wanted = WantedKey(namespace_uri);
  // A different namespace is written without a prefix, and declared only when the default in scope
  // is not already that namespace.
  if (namespace_uri != nullptr && wanted != NamespaceKey()) {
    name = tag;
    declare = wanted != DefaultNamespaceKey();
  } else {
    // In the parent's own namespace the parent's prefix is repeated: under "p:a" the tag "b"
    // becomes "p:b".
    const std::string_view prefix = xml_names::Prefix(element.name());
    if (!prefix.empty()) name.append(prefix).append(":");
    name.append(tag);
  }
  pugi::xml_node created =
      before ? element.insert_child_before(name.c_str(), before) : element.append_child(name.c_str());
  // The new element has no descendants yet, so this declaration changes no namespace key already
  // resolved, and the namespace generation stays as it is.
  if (declare) created.append_attribute("xmlns").set_value(namespace_uri);
  // An element appended last keeps the index: it is first of its name or changes nothing.
  const bool indexed = index_ != nullptr && document_->Current(index_->stamp, element);
  // Reporting the change puts the index stamp out of date, which is why its validity was tested
  // just before.
  document_->Changed(element);
  document_->Edited(element, xml_save::kChildrenEdited);
  if (indexed && !before) {
    // The index takes in the new child and is stamped again, so a run of appends does not rebuild
    // it each time. An insertion before another child skips this, since it could come ahead of the
    // first child of the same name.
    index_->Add(created, document_->arena_);
    document_->Stamp(index_->stamp, element);
  }
  return created;
}

// The first entry in table order that fits both tag and namespace wins, so the order of entries
// sharing a tag matters. An entry whose tag fits but whose namespace does not is passed over and
// the search goes on.
const TXMLChildClass* TXMLNode::RegistrationOf(pugi::xml_node child, int child_key, const xml_index::TSlot* slot) {
  if (child_classes_ == nullptr) return nullptr;
  const char* name = nullptr;
  const char* local = nullptr;
  for (const TXMLChildClass* r = child_classes_; r->tag != nullptr; ++r) {
    if (slot != nullptr && r->key.length != 0 && !r->key.prefixed) {
      // The slot's local name against the tag worked out when the binding compiled.
      if (r->key.length != slot->length || r->key.head != slot->head ||
          (slot->length > 8 && std::memcmp(slot->local + 8, r->tag + 8, slot->length - 8) != 0))
        continue;
    } else {
      // The child's name is read at the first entry that needs it and then kept for the rest of
      // the table.
      if (name == nullptr) {
        name = child.name();
        local = xml_names::Local(name).data();
      }
      // An entry may give the local name or the full prefixed one. When the child has no prefix
      // both are the same pointer, and the second comparison is skipped.
      if (!xml_names::Equals(local, r->tag) && (local == name || !xml_names::Equals(name, r->tag))) continue;
    }
    const int wanted = WantedKey(r->namespace_uri);
    if (wanted == 0 || child_key == wanted) return r;
  }
  return nullptr;
}

// Serves placeholders, which have no element whose namespace could be checked, so the tag alone
// picks the class.
const TXMLChildClass* TXMLNode::RegistrationByTag(std::string_view tag) {
  if (child_classes_ == nullptr) return nullptr;
  for (const TXMLChildClass* r = child_classes_; r->tag != nullptr; ++r)
    if (xml_names::Equals(r->tag, tag)) return r;
  return nullptr;
}

// The packed keys the binding tables carry compare without walking the tag text.
const TXMLChildClass* TXMLNode::RegistrationByKey(const TXMLTag& tag) {
  if (child_classes_ == nullptr) return nullptr;
  for (const TXMLChildClass* r = child_classes_; r->tag != nullptr; ++r) {
    // An entry without a packed key falls back to comparing the text.
    if (r->key.length == 0) {
      if (xml_names::Equals(r->tag, std::string_view(tag.name, tag.length))) return r;
    } else if (r->key.head == tag.head && r->key.length == tag.length &&
               (tag.length <= 8 || std::memcmp(r->tag + 8, tag.name + 8, tag.length - 8) == 0)) {
      return r;
    }
  }
  return nullptr;
}

// A child met through its index slot, with no object in the slot, has none yet unless
// something other than a slot lookup of this object could have made one.
TXMLNode* TXMLNode::ObjectOfChild(pugi::xml_node child, const xml_index::TSlot* slot,
                                  const TXMLChildClass* registration) {
  // Asking the document is skipped only when every condition holds; one doubt is enough to ask,
  // because making a second object for the same node would split its state.
  const bool only_slots = slot != nullptr && !loose_children_ && host_ == nullptr &&
                          epoch_ == document_->object_epoch_ && !document_->stale_parents_;
  if (!only_slots)
    if (TXMLNode* known = document_->Known(Raw(child))) return known;
  // Made without a slot, this object is unknown to the index. The mark makes later slot lookups
  // ask the document, so a child first reached through ChildNodes and then by tag gives the same
  // object.
  if (slot == nullptr) loose_children_ = true;
  // A parent from an earlier epoch marks the whole document, and from then on slot lookups of all
  // its objects ask the document too.
  if (epoch_ != document_->object_epoch_) document_->stale_parents_ = true;
  TXMLNodeInit init;
  init.document = document_;
  init.parent = this;
  init.node = child;
  const bool element = slot != nullptr || child.type() == pugi::node_element;
  bool declares = false;
  int child_key = 0;
  // A plain slot already holds the namespace key, so the child's attributes need not be read
  // again.
  if (slot != nullptr && slot->plain)
    child_key = slot->known_namespace - 1;
  else if (element)
    child_key = ChildNamespaceKey(child, &declares);
  if (registration == nullptr && element) registration = RegistrationOf(child, child_key, slot);
  TXMLNode* object = registration != nullptr ? registration->create(init) : document_->Construct<TXMLNode>(init);
  // Registered with the document at once, so that later lookups by another route can find it.
  document_->Remember(Raw(child), object);
  // A child without declarations of its own takes its namespaces from this element.
  if (element && !declares) {
    // Passing the keys down spares the child its own resolution. A child with declarations is left
    // out, since its default namespace may differ from this element's.
    object->namespace_key_ = child_key;
    object->default_namespace_key_ = DefaultNamespaceKey();
    object->namespace_generation_ = document_->namespace_generation_;
  }
  return object;
}

// Gives one placeholder per tag, kind and namespace, so that reading the same absent member twice
// answers the same object. The namespaces are compared by address, not by text.
TXMLNode* TXMLNode::DeferredChild(std::string_view tag, const char* namespace_uri, bool attribute) {
  for (TXMLNode* known = first_deferred_; known != nullptr; known = known->next_deferred_)
    if (known->deferred_attribute_ == attribute && known->deferred_tag_ == tag &&
        known->deferred_namespace_ == namespace_uri)
      return known;
  TXMLNodeInit init;
  init.document = document_;
  init.parent = this;
  init.deferred = true;
  init.deferred_attribute = attribute;
  init.deferred_tag = tag;
  init.deferred_namespace = namespace_uri;
  const TXMLChildClass* registration = attribute ? nullptr : RegistrationByTag(tag);
  TXMLNode* object = registration != nullptr ? registration->create(init) : document_->Construct<TXMLNode>(init);
  // The chain runs through the placeholders themselves, newest first, and needs no storage of its
  // own.
  object->next_deferred_ = first_deferred_;
  first_deferred_ = object;
  return object;
}

// An existing child comes first, then whatever the options allow for an absent one. An element
// just created is passed on without a slot, because the search that failed had none to give.
TXMLNode* TXMLNode::ChildLookup(const TXMLTag& key, const char* namespace_uri, const TXMLChildClass* registration) {
  xml_index::TSlot* slot = nullptr;
  pugi::xml_node child = FindChild(key, namespace_uri, &slot);
  if (Raw(child) != nullptr) return ObjectOfFound(child, slot, registration);
  const std::string_view tag(key.name, key.length);
  child = AbsentChild(tag, namespace_uri);
  if (!child) return DeferredChild(tag, namespace_uri, false);
  return ObjectOfChild(child, nullptr, registration);
}

TXMLNode* TXMLNode::ObjectOfFound(pugi::xml_node child, xml_index::TSlot* slot, const TXMLChildClass* registration) {
  if (slot == nullptr) return ObjectOfChild(child, nullptr, registration);
  // Once the object is in the slot, later lookups of this tag take it from there without asking
  // the document.
  if (slot->object == nullptr) slot->object = ObjectOfChild(child, slot, registration);
  return slot->object;
}

// Follows the same choice as ChildLookup for an absent name: an error, a placeholder, or a new
// empty attribute at once. The edit is reported on the element, because attributes are written as
// part of its tag.
TXMLNode* TXMLNode::AttributeLookup(std::string_view name) {
  if (pugi::xml_attribute found = FindAttribute(name)) return document_->ObjectOf(found, this);
  const TXMLDocOptions options = LookupOptions();
  if ((options & doNodeAutoCreate) == 0) throw xml_errors::NodeNotFound(name);
  if ((options & doNodeCreateOnWrite) != 0) return DeferredChild(name, nullptr, true);
  pugi::xml_node element = EnsureElement();
  pugi::xml_attribute created = element.append_attribute(std::string(name).c_str());
  document_->Changed(element);
  document_->Edited(element, xml_save::kTagEdited);
  return document_->ObjectOf(created, this);
}

// ---- accessors of the bound classes -------------------------------------------------

std::string TXMLNode::ChildText(const char* tag) { return ChildText(XMLTagOf(tag)); }

std::string TXMLNode::ChildText(const TXMLTag& tag) {
  pugi::xml_node child = FindChild(tag, nullptr);
  // With automatic creation alone, reading an absent child appends it and then reads it as empty.
  // With creation on write the answer is the same empty string and the document stays as it was.
  if (Raw(child) == nullptr && Raw(child = AbsentChild(std::string_view(tag.name, tag.length), nullptr)) == nullptr)
    return {};
  return ElementText(child);
}

void TXMLNode::SetChildText(const char* tag, std::string_view value) {
  pugi::xml_node child = FindChild(tag, nullptr);
  if (!child) {
    // Asks the document's options directly rather than LookupOptions: this is a write, so the
    // child is created even where reads add nothing.
    if ((document_->Options() & doNodeAutoCreate) == 0) throw xml_errors::NodeNotFound(tag);
    child = AppendElement(tag, nullptr);
  }
  WriteElementText(child, value);
}

void TXMLNode::WriteElementText(pugi::xml_node element, std::string_view value) {
  bool added = false;
  pugi::xml_node text = SetElementText(element, value, added);
  // A new text node changes the element's child list as well as a value, so both are reported.
  // When the value was already the same, the text node comes back empty and nothing is reported.
  if (added) {
    document_->Changed(element);
    document_->Edited(element, xml_save::kChildrenEdited);
  }
  if (text) document_->Edited(text, xml_save::kValueEdited);
}

std::string TXMLNode::AttributeText(const char* name) {
  if (pugi::xml_attribute found = FindAttribute(name)) return found.value();
  const TXMLDocOptions options = LookupOptions();
  if ((options & doNodeAutoCreate) == 0) throw xml_errors::NodeNotFound(name);
  // The result is an empty string either way; the option only decides whether the read leaves an
  // empty attribute behind.
  if ((options & doNodeCreateOnWrite) == 0) {
    pugi::xml_node element = EnsureElement();
    element.append_attribute(name);
    document_->Changed(element);
    document_->Edited(element, xml_save::kTagEdited);
  }
  return {};
}

void TXMLNode::SetAttributeText(const char* name, std::string_view value) { SetAttribute(name, value); }

void* TXMLNode::ChildObject(const char* tag, TInterfaceId iid) { return ChildObject(XMLTagOf(tag), iid); }

void* TXMLNode::ChildObject(const TXMLTag& tag, TInterfaceId iid) {
  // The registration found by tag also supplies the namespace to search in; without one the child
  // is looked for in this element's own namespace. Passing it on saves a second walk of the table.
  const TXMLChildClass* registration = RegistrationByKey(tag);
  TXMLNode* child = ChildLookup(tag, registration != nullptr ? registration->namespace_uri : nullptr, registration);
  void* found = child->QueryInterface(iid);
  // An object made earlier keeps its class, so this also catches a child whose existing object
  // does not implement the interface asked for.
  if (found == nullptr) throw EIntfCastError();
  return found;
}

void* TXMLNode::ListObject(const char* item_tag, TInterfaceId iid) {
  std::size_t index = 0;
  std::size_t count = 0;
  // The macros pass the table's own literal, so pointers match first; text is the fallback.
  bool same_pointer = false;
  // The loop runs through the whole table even after a match, because the final count sizes the
  // array of lists below.
  for (const TXMLListClass* l = list_classes_; l != nullptr && l->item_tag != nullptr; ++l, ++count)
    if (l->item_tag == item_tag) {
      index = count;
      same_pointer = true;
    }
  if (!same_pointer)
    for (std::size_t n = 0; n < count; ++n)
      if (std::strcmp(list_classes_[n].item_tag, item_tag) == 0) index = n;
  if (lists_ == nullptr) {
    lists_ = static_cast<TXMLNode**>(document_->Allocate(count * sizeof(TXMLNode*), alignof(TXMLNode*)));
    // Null marks a list not made yet; arena memory has to be cleared before that test can be
    // relied on.
    std::fill_n(lists_, count, nullptr);
  }
  if (lists_[index] == nullptr) {
    const TXMLListClass& list = list_classes_[index];
    TXMLNodeInit init;
    init.document = document_;
    init.parent = this;
    init.node = node_;
    // With a host set, the list object reaches its element through this one, so it can be made
    // while the element is still a placeholder.
    init.host = this;
    init.item_tag = list.item_tag;
    init.item_interface = list.item_interface;
    lists_[index] = list.create(init);
  }
  void* found = lists_[index]->QueryInterface(iid);
  if (found == nullptr) throw EIntfCastError();
  return found;
}

// ---- IXMLNode -----------------------------------------------------------------------

std::string TXMLNode::NodeName() {
  // Has to come first: a detached object is also marked deferred and would otherwise answer with
  // its deferred tag instead of failing.
  CheckAttached();
  if (deferred_) return std::string(deferred_tag_);
  if (attribute_) return attribute_.name();
  // pugixml gives text and comment nodes no name, so these answer with the fixed names of the DOM.
  switch (node_.type()) {
    case pugi::node_pcdata: return "#text";
    case pugi::node_cdata: return "#cdata-section";
    case pugi::node_comment: return "#comment";
    default: return node_.name();
  }
}

std::string TXMLNode::LocalName() {
  // The name is held in a local because the part taken from it is only a view; the copy returned
  // is made before the local goes away.
  const std::string name = NodeName();
  return std::string(xml_names::Local(name.c_str()));
}

std::string TXMLNode::Prefix() {
  const std::string name = NodeName();
  return std::string(xml_names::Prefix(name.c_str()));
}

std::string TXMLNode::NamespaceURI() {
  if (attribute_ || deferred_attribute_) {
    const std::string prefix = Prefix();
    // An attribute without a prefix is in no namespace: the default namespace applies to elements
    // only.
    if (prefix.empty() || parent_ == nullptr) return {};
    const char* uri = document_->NamespaceUri(parent_->Element(), prefix);
    return uri != nullptr ? uri : "";
  }
  pugi::xml_node element = Element();
  if (!element) {
    if (deferred_namespace_ != nullptr) return deferred_namespace_;
    return parent_ != nullptr ? parent_->NamespaceURI() : "";
  }
  if (element.type() != pugi::node_element) return {};
  const char* uri = document_->NamespaceUri(element, xml_names::Prefix(element.name()));
  return uri != nullptr ? uri : "";
}

TNodeType TXMLNode::NodeType() {
  CheckAttached();
  // Tested ahead of deferred_, because a placeholder for an attribute has both flags set and would
  // otherwise pass for an element.
  if (attribute_ || deferred_attribute_) return ntAttribute;
  if (deferred_) return ntElement;
  switch (node_.type()) {
    case pugi::node_pcdata: return ntText;
    case pugi::node_cdata: return ntCData;
    case pugi::node_comment: return ntComment;
    case pugi::node_pi:
    case pugi::node_declaration: return ntProcessingInstr;
    case pugi::node_doctype: return ntDocType;
    default: return ntElement;
  }
}

std::string TXMLNode::Text() {
  if (deferred_attribute_ && !attribute_) {
    // The parent is asked on every read, so a value written meanwhile by another route is seen
    // even though this object stays a placeholder.
    pugi::xml_attribute found = parent_->FindAttribute(deferred_tag_);
    return found ? found.value() : "";
  }
  if (attribute_) return attribute_.value();
  pugi::xml_node element = Element();
  if (!element) return {};
  if (element.type() != pugi::node_element) return element.value();
  return ElementText(element);
}

void TXMLNode::SetText(std::string_view value) {
  if (deferred_attribute_ && !attribute_) {
    // The parent writes the attribute, creating its own element if necessary. This object then
    // takes the attribute's handle and drops both flags, and from here on behaves like one made
    // for an existing attribute.
    parent_->SetAttribute(deferred_tag_, value);
    attribute_ = parent_->FindAttribute(deferred_tag_);
    deferred_ = deferred_attribute_ = false;
    return;
  }
  if (attribute_) {
    // An unchanged value returns before the edit is reported, so saving has nothing new to write.
    if (value == attribute_.value()) return;
    attribute_.set_value(std::string(value).c_str());
    if (parent_ != nullptr) document_->Edited(parent_->Element(), xml_save::kTagEdited);
    return;
  }
  pugi::xml_node element = EnsureElement();
  if (!element) return;
  // Text, comments and the like carry their value themselves, while an element's text lies in a
  // child node.
  if (element.type() != pugi::node_element) {
    element.set_value(std::string(value).c_str());
    document_->Edited(element, xml_save::kValueEdited);
    return;
  }
  WriteElementText(element, value);
}

bool TXMLNode::HasChildNodes() {
  pugi::xml_node element = Element();
  return element && !attribute_ && element.first_child();
}

// The list is made once and kept, so repeated calls give the same pointer. It stays empty until
// Entries first fills it.
IXMLNodeList* TXMLNode::ChildNodes() {
  if (child_nodes_ == nullptr)
    child_nodes_ = new (document_->Allocate(sizeof(IXMLNodeList), alignof(IXMLNodeList)))
        IXMLNodeList(this, IXMLNodeList::TKind::Children);
  return child_nodes_;
}

IXMLNodeList* TXMLNode::AttributeNodes() {
  if (attribute_nodes_ == nullptr)
    attribute_nodes_ = new (document_->Allocate(sizeof(IXMLNodeList), alignof(IXMLNodeList)))
        IXMLNodeList(this, IXMLNodeList::TKind::Attributes);
  return attribute_nodes_;
}

// An absent attribute and an empty one look the same here; HasAttribute tells them apart.
std::string TXMLNode::GetAttribute(std::string_view name) {
  pugi::xml_attribute found = FindAttribute(name);
  return found ? found.value() : "";
}

bool TXMLNode::HasAttribute(std::string_view name) { return static_cast<bool>(FindAttribute(name)); }

void TXMLNode::SetAttribute(std::string_view name, std::string_view value) {
  pugi::xml_node element = EnsureElement();
  if (!element) return;
  pugi::xml_attribute found = FindAttribute(name);
  // Only a new attribute alters the attribute list and is reported as a change; a new value on an
  // existing one is just an edit.
  if (!found) {
    found = element.append_attribute(std::string(name).c_str());
    document_->Changed(element);
  } else if (value == found.value()) {
    return;
  }
  found.set_value(std::string(value).c_str());
  document_->Edited(element, xml_save::kTagEdited);
  // A declaration may change the namespace of everything beneath the element. Moving the
  // generation makes every cached key and index that compares against it resolve again.
  if (DeclaresNamespace(found.name())) ++document_->namespace_generation_;
}

IXMLNode* TXMLNode::ParentNode() {
  CheckAttached();
  // Attributes and placeholders are not child nodes in the tree, so only the recorded parent can
  // answer for them.
  if (attribute_ || deferred_) return parent_;
  pugi::xml_node parent = Element().parent();
  // The root element lies beneath pugixml's document node, which is not handed out: the root has
  // no parent here.
  if (!parent || parent.type() == pugi::node_document) return nullptr;
  return document_->ObjectOf(parent);
}

IXMLNode* TXMLNode::NextSibling() {
  CheckAttached();
  if (attribute_) {
    pugi::xml_attribute next = attribute_.next_attribute();
    return next ? document_->ObjectOf(next, parent_) : nullptr;
  }
  // A placeholder has no position among the children yet, so it has no neighbours either.
  if (deferred_) return nullptr;
  return document_->ObjectOf(Element().next_sibling());
}

IXMLNode* TXMLNode::PreviousSibling() {
  CheckAttached();
  if (attribute_) {
    pugi::xml_attribute previous = attribute_.previous_attribute();
    return previous ? document_->ObjectOf(previous, parent_) : nullptr;
  }
  if (deferred_) return nullptr;
  return document_->ObjectOf(Element().previous_sibling());
}

IXMLNode* TXMLNode::AddChild(std::string_view tag, int index) {
  pugi::xml_node created = AppendElement(tag, nullptr, index);
  return created ? ObjectOfChild(created) : nullptr;
}

IXMLDocument* TXMLNode::OwnerDocument() { return document_; }

std::string TXMLNode::XML() {
  // An attribute gives only its value, without name or quotes. A placeholder not yet in the tree
  // gives an empty string.
  if (attribute_) return attribute_.value();
  pugi::xml_node element = Element();
  if (!element) return {};
  std::ostringstream out;
  element.print(out, "", pugi::format_raw);
  return out.str();
}

// ---- IXMLNodeList -------------------------------------------------------------------

const std::vector<const void*>& IXMLNodeList::Entries() {
  TXMLDocument* document = owner_->document_;
  const pugi::xml_node element = owner_->Element();
  // The entries are raw pugixml pointers, valid only while the element is unchanged. Callers go
  // through here each time rather than keep positions or pointers across an edit.
  if (document->Current(stamp_, element)) return entries_;
  // Lists live in arena memory, which runs no destructors, so the document has to destroy the
  // vector. The flag keeps the list from being registered, and so destroyed, twice.
  if (!registered_) {  // from now on the list holds storage of its own
    document->lists_.push_back(this);
    registered_ = true;
  }
  entries_.clear();
  if (element) {
    if (kind_ == TKind::Children) {
      for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling())
        entries_.push_back(child.internal_object());
    } else {
      for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
        entries_.push_back(a.internal_object());
    }
  }
  document->Stamp(stamp_, element);
  return entries_;
}

// The position is not checked here; Get does that. Objects are made only for the entries asked
// for, so counting or searching a long list makes none.
IXMLNode* IXMLNodeList::ObjectAt(std::size_t position) {
  const void* entry = Entries()[position];
  if (kind_ == TKind::Children)
    return owner_->ObjectOfChild(pugi::xml_node(static_cast<pugi::xml_node_struct*>(const_cast<void*>(entry))));
  return owner_->document_->ObjectOf(
      pugi::xml_attribute(static_cast<pugi::xml_attribute_struct*>(const_cast<void*>(entry))), owner_);
}

int IXMLNodeList::Count() { return static_cast<int>(Entries().size()); }

IXMLNode* IXMLNodeList::Get(int index) {
  // Count refreshes the entries first, so the bound reflects the tree as it is now.
  if (index < 0 || index >= Count()) throw EListError(index);
  return ObjectAt(static_cast<std::size_t>(index));
}

IXMLNode* IXMLNodeList::Nodes(std::string_view name) {
  if (kind_ == TKind::Attributes) return owner_->AttributeLookup(name);
  return owner_->ChildLookup(XMLTagOf(name), nullptr);
}

IXMLNode* IXMLNodeList::FindNode(std::string_view name) {
  if (kind_ == TKind::Attributes) {
    pugi::xml_attribute found = owner_->FindAttribute(name);
    return found ? owner_->document_->ObjectOf(found, owner_) : nullptr;
  }
  // The slot lets the object be kept in the index, where lookups by tag through the bound classes
  // find it as well.
  xml_index::TSlot* slot = nullptr;
  pugi::xml_node found = owner_->FindChild(XMLTagOf(name), nullptr, &slot);
  return Raw(found) != nullptr ? owner_->ObjectOfFound(found, slot) : nullptr;
}

IXMLNode* IXMLNodeList::First() { return Count() > 0 ? Get(0) : nullptr; }

IXMLNode* IXMLNodeList::Last() { return Count() > 0 ? Get(Count() - 1) : nullptr; }

int IXMLNodeList::IndexOf(IXMLNode* node) {
  if (node == nullptr) return -1;
  // C++ allows no static_cast from a virtual base down to the derived class, so the object is
  // reached through its identity instead.
  auto* object = static_cast<TXMLNode*>(node->QueryInterface(&IID_TXMLNode));
  const void* wanted = kind_ == TKind::Children ? static_cast<const void*>(object->node_.internal_object())
                                                : static_cast<const void*>(object->attribute_.internal_object());
  // A placeholder, or a node of the other kind than this list holds, has no pointer to look for
  // and is not in the list.
  if (wanted == nullptr) return -1;
  const auto& entries = Entries();
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i] == wanted) return static_cast<int>(i);
  return -1;
}

void IXMLNodeList::Delete(int index) {
  if (index < 0 || index >= Count()) throw EListError(index);
  const void* entry = Entries()[static_cast<std::size_t>(index)];
  pugi::xml_node element = owner_->Element();
  TXMLDocument* document = owner_->document_;
  if (kind_ == TKind::Children) {
    pugi::xml_node child(static_cast<pugi::xml_node_struct*>(const_cast<void*>(entry)));
    // The document has to forget the child while the node still exists, because remove_child frees
    // it along with everything beneath it.
    document->Forget(child);
    element.remove_child(child);
    document->Edited(element, xml_save::kChildrenEdited);
  } else {
    pugi::xml_attribute a(static_cast<pugi::xml_attribute_struct*>(const_cast<void*>(entry)));
    document->Forget(a);
    element.remove_attribute(a);
    document->Edited(element, xml_save::kTagEdited);
  }
  // Puts this list's own stamp out of date, so the next access reads the entries again without the
  // removed one.
  document->Changed(element);
}

int IXMLNodeList::Remove(IXMLNode* node) {
  const int index = IndexOf(node);
  if (index >= 0) Delete(index);
  return index;
}

// Deletes from the end, asking for the count afresh each time because every Delete makes the
// entries stale.
void IXMLNodeList::Clear() {
  while (Count() > 0) Delete(Count() - 1);
}
