#include "platform/xml/collection.h"

#include "platform/xml/document.h"
#include "platform/xml/names.h"
#include "platform/xml/save.h"

TXMLNodeCollection::TXMLNodeCollection(const TXMLNodeInit& init)
    : TXMLNode(init, init.host != nullptr ? init.host->child_classes_ : nullptr, nullptr),
      item_tag_(init.item_tag),
      item_interface_(init.item_interface) {}

TXMLNodeCollection::TXMLNodeCollection(const TXMLNodeInit& init, const TXMLChildClass* child_classes,
                                       const TXMLListClass* list_classes, const char* item_tag,
                                       TInterfaceId item_interface)
    : TXMLNode(init, child_classes, list_classes), item_tag_(item_tag), item_interface_(item_interface) {}

void* TXMLNodeCollection::QueryInterface(TInterfaceId iid) {
  if (iid == &IID_IXMLNodeCollection) return static_cast<IXMLNodeCollection*>(this);
  return TXMLNode::QueryInterface(iid);
}

const std::vector<pugi::xml_node>& TXMLNodeCollection::Items() {
  TXMLDocument* document = Document();
  TXMLNode* host = Host();
  const pugi::xml_node element = host->Element();
  if (document->Current(items_stamp_, element)) return items_;
  items_.clear();
  if (element) {
    // The host's child index finds the first item, or that there is none, without a scan.
    int wanted = -1;
    for (pugi::xml_node child = host->FindChild(item_tag_, nullptr); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element || !xml_names::Matches(child.name(), item_tag_)) continue;
      if (wanted < 0) wanted = host->NamespaceKey();
      if (host->InNamespace(child, wanted)) items_.push_back(child);
    }
  }
  document->Stamp(items_stamp_, element);
  return items_;
}

int TXMLNodeCollection::Count() { return static_cast<int>(Items().size()); }

IXMLNode* TXMLNodeCollection::Nodes(int index) {
  const auto& items = Items();
  if (index < 0 || index >= static_cast<int>(items.size())) throw EListError(index);
  return Host()->ObjectOfChild(items[static_cast<std::size_t>(index)]);
}

void TXMLNodeCollection::Clear() {
  while (Count() > 0) Delete(Count() - 1);
}

void TXMLNodeCollection::Delete(int index) {
  const auto& items = Items();
  if (index < 0 || index >= static_cast<int>(items.size())) throw EListError(index);
  pugi::xml_node item = items[static_cast<std::size_t>(index)];
  pugi::xml_node host = Host()->Element();
  Document()->Forget(item);
  host.remove_child(item);
  Document()->Changed(host);
  Document()->Edited(host, xml_save::kChildrenEdited);
}

int TXMLNodeCollection::Remove(IXMLNode* node) {
  if (node == nullptr) return -1;
  auto* object = static_cast<TXMLNode*>(node->QueryInterface(&IID_TXMLNode));
  const pugi::xml_node wanted = object->Element();
  const auto& items = Items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] == wanted) {
      Delete(static_cast<int>(i));
      return static_cast<int>(i);
    }
  return -1;
}

TXMLNode* TXMLNodeCollection::AddItem(int position) {
  TXMLNode* host = Host();
  pugi::xml_node created = host->AppendElement(item_tag_, nullptr, position);
  if (!created) throw xml_errors::NodeNotFound(host->NodeName());  // host left the document
  return host->ObjectOfChild(created);
}

void* TXMLNodeCollection::AddItemAs(int position, TInterfaceId iid) {
  void* found = AddItem(position)->QueryInterface(iid);
  if (found == nullptr) throw EIntfCastError();
  return found;
}

void* TXMLNodeCollection::ItemAs(int index, TInterfaceId iid) {
  void* found = Nodes(index)->QueryInterface(iid);
  if (found == nullptr) throw EIntfCastError();
  return found;
}

IXMLNode* TXMLNodeCollection::AddText(int position, std::string_view text) {
  TXMLNode* item = AddItem(position);
  item->SetText(text);
  return item;
}

std::string TXMLNodeCollection::ItemText(int index) { return Nodes(index)->Text(); }
