#include "platform/xml/document.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "platform/xml/names.h"
#include "platform/xml/save.h"

namespace {

// Whitespace is kept as the document holds it; comments, processing instructions, the
// declaration and a document type are kept so that saving gives the text back. pugixml
// neither loads external entities nor processes a DTD.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi |
                                   pugi::parse_declaration | pugi::parse_doctype;

constexpr const char* kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

}  // namespace

TXMLDocument::TXMLDocument() = default;

TXMLDocument::~TXMLDocument() {
  for (auto it = owners_.rbegin(); it != owners_.rend(); ++it) (*it)->~TXMLNode();
  for (IXMLNodeList* list : lists_) list->~IXMLNodeList();
}

void TXMLDocument::SetXML(std::string_view xml) {
  SetActive(false);
  source_.assign(xml);
}

void TXMLDocument::SetActive(bool active) {
  if (active == active_) return;
  if (active) {
    Activate();
    return;
  }
  DetachObjects();
  dom_.reset();
  active_ = false;
  ChangedAll();
}

void TXMLDocument::Activate() {
  DetachObjects();
  dom_.reset();
  ChangedAll();
  converted_.clear();
  modified_ = false;
  edits_.Clear();
  encoding_ = xml_load::EncodingOf(source_);
  if (!source_.empty()) {
    try {
      parsed_encoding_ = xml_load::Load(dom_, source_, kParseOptions, converted_);
    } catch (...) {
      dom_.reset();
      converted_.clear();
      throw;
    }
  }
  active_ = true;
}

void TXMLDocument::LoadFromXML(std::string_view xml) {
  SetXML(xml);
  Activate();
}

void TXMLDocument::LoadFromFile(const std::string& file_name) {
  std::error_code error;
  if (std::filesystem::is_directory(file_name, error))
    throw EXMLDocError("\"" + file_name + "\" é uma pasta, não um arquivo XML");
  std::ifstream in(file_name, std::ios::binary);
  if (!in) throw EXMLDocError("Não foi possível abrir o arquivo \"" + file_name + "\"");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw EXMLDocError("Não foi possível ler o arquivo \"" + file_name + "\"");
  // An empty file is no document: loaded, it would read as a document without a root.
  const std::string conteudo = text.str();
  if (conteudo.find_first_not_of(" \t\r\n") == std::string::npos)
    throw EXMLDocError("O arquivo \"" + file_name + "\" está vazio");
  LoadFromXML(conteudo);
}

// Unchanged, the document saves as it was loaded, byte for byte; changed, in its declared
// encoding, with only what changed written anew (xml_save).
std::string TXMLDocument::SaveToXML() {
  if (!active_ || !modified_) return source_;
  std::string out;
  if (encoding_ == xml_load::TEncoding::Other || !xml_save::Write(dom_, Parsed(), edits_, out)) {
    std::ostringstream text;
    dom_.save(text, "", pugi::format_raw | pugi::format_no_declaration,
              encoding_ == xml_load::TEncoding::Other ? parsed_encoding_ : pugi::encoding_utf8);
    out = text.str();
  }
  if (encoding_ == xml_load::TEncoding::Latin1) return xml_load::Utf8ToLatin1(out);
  return out;
}

IXMLNode* TXMLDocument::DocumentElement() {
  if (!active_) Activate();
  return ObjectOf(dom_.document_element());
}

IXMLNode* TXMLDocument::GetDocBinding(std::string_view tag, TXMLNodeClass root_class, std::string_view namespace_uri) {
  const int key = NamespaceKey(namespace_uri);
  auto same = std::find_if(root_bindings_.begin(), root_bindings_.end(),
                           [&](const TRootBinding& b) { return b.tag == tag && b.namespace_key == key; });
  if (same != root_bindings_.end())
    same->root_class = root_class;
  else
    root_bindings_.push_back({std::string(tag), key, root_class});

  if (!active_)
    Activate();
  else
    DropObjects();
  pugi::xml_node root = dom_.document_element();
  if (!root) {
    root = dom_.append_child(std::string(tag).c_str());
    if (!namespace_uri.empty()) root.append_attribute("xmlns").set_value(std::string(namespace_uri).c_str());
    Edited(dom_, xml_save::kChildrenEdited);
    ChangedAll();
  }
  return ObjectOf(root);
}

// ---- node objects -------------------------------------------------------------------

void TXMLDocument::DropObjects() {
  by_dom_node_.Clear();
  remembered_later_.clear();
  if (!objects_.empty()) ++object_epoch_;
}

// The tree is about to go: objects made for it stay in the arena, so that interfaces still
// held are valid memory, but no longer wrap anything and fail when used.
void TXMLDocument::DetachObjects() {
  DropObjects();
  for (TXMLNode* object : objects_) {
    object->node_ = pugi::xml_node();
    object->attribute_ = pugi::xml_attribute();
    object->deferred_ = true;
    object->deferred_attribute_ = false;
    object->detached_ = true;
  }
  objects_.clear();
}

void TXMLDocument::EnterRemembered() {
  for (const TRemembered& r : remembered_later_) by_dom_node_[r.dom_node] = r.object;
  remembered_later_.clear();
}

// The object of any node: made top-down from the nearest ancestor that has one, so that
// each gets the class its parent registers.
TXMLNode* TXMLDocument::ObjectOf(pugi::xml_node node) {
  if (!node || node.type() == pugi::node_document) return nullptr;
  if (TXMLNode* known = Known(node.internal_object())) return known;
  std::vector<pugi::xml_node> path{node};
  TXMLNode* ancestor = nullptr;
  for (pugi::xml_node up = node.parent(); up && up.type() != pugi::node_document; up = up.parent()) {
    if ((ancestor = Known(up.internal_object())) != nullptr) break;
    path.push_back(up);
  }
  if (ancestor == nullptr) {
    pugi::xml_node top = path.back();
    path.pop_back();
    TXMLNodeInit init;
    init.document = this;
    init.node = top;
    TXMLNodeClass root_class = nullptr;
    if (top.type() == pugi::node_element) {
      const int key = ResolvePrefix(top, xml_names::Prefix(top.name()));
      for (const TRootBinding& b : root_bindings_)
        if (xml_names::Matches(top.name(), b.tag) && key == b.namespace_key) {
          root_class = b.root_class;
          break;
        }
    }
    ancestor = root_class != nullptr ? root_class(init) : Construct<TXMLNode>(init);
    Remember(top.internal_object(), ancestor);
  }
  while (!path.empty()) {
    ancestor = ancestor->ObjectOfChild(path.back());
    path.pop_back();
  }
  return ancestor;
}

TXMLNode* TXMLDocument::ObjectOf(pugi::xml_attribute attribute, TXMLNode* owner) {
  if (!attribute) return nullptr;
  if (TXMLNode* known = Known(attribute.internal_object())) return known;
  TXMLNodeInit init;
  init.document = this;
  init.parent = owner;
  init.attribute = attribute;
  TXMLNode* object = Construct<TXMLNode>(init);
  Remember(attribute.internal_object(), object);
  return object;
}

void TXMLDocument::Forget(pugi::xml_node subtree) {
  std::unordered_set<const void*> leaving;
  for (pugi::xml_node n = subtree; n;) {
    leaving.insert(n.internal_object());
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) leaving.insert(a.internal_object());
    if (n.first_child()) {
      n = n.first_child();
      continue;
    }
    while (n && n != subtree && !n.next_sibling()) n = n.parent();
    n = (n && n != subtree) ? n.next_sibling() : pugi::xml_node();
  }
  for (TXMLNode* object : objects_) {
    if (leaving.count(object->node_.internal_object()) != 0) object->node_ = pugi::xml_node();
    if (leaving.count(object->attribute_.internal_object()) != 0) object->attribute_ = pugi::xml_attribute();
  }
  for (const void* key : leaving) {
    ForgetNode(key);
    edits_.Erase(key);
    // The address may come back for a new node: no view taken of the old one may hold.
    element_generations_[key] = ++generation_;
  }
}

void TXMLDocument::Forget(pugi::xml_attribute attribute) {
  for (TXMLNode* object : objects_)
    if (object->attribute_ == attribute) object->attribute_ = pugi::xml_attribute();
  ForgetNode(attribute.internal_object());
}

// ---- namespaces ---------------------------------------------------------------------

// A few namespaces are compared one by one; past that a hash of the folded URIs answers, as
// supplier files may declare thousands.
int TXMLDocument::NamespaceKey(std::string_view uri) {
  if (uri.empty()) return 0;
  const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (namespace_keys_.empty()) {
    for (std::size_t i = 0; i < namespaces_.size(); ++i) {
      const std::string& known = namespaces_[i];
      if (known.size() == uri.size() &&
          std::equal(known.begin(), known.end(), uri.begin(), [&](char k, char u) { return k == fold(u); }))
        return static_cast<int>(i) + 1;
    }
  }
  folded_uri_.assign(uri);
  for (char& c : folded_uri_) c = fold(c);
  if (namespace_keys_.empty()) {
    namespaces_.push_back(folded_uri_);
    if (namespaces_.size() < kFewNamespaces) return static_cast<int>(namespaces_.size());
    for (std::size_t i = 0; i < namespaces_.size(); ++i)
      namespace_keys_.emplace(std::move(namespaces_[i]), static_cast<int>(i) + 1);
    namespaces_.clear();
    return static_cast<int>(namespace_keys_.size());
  }
  return namespace_keys_.try_emplace(folded_uri_, static_cast<int>(namespace_keys_.size()) + 1).first->second;
}

const char* TXMLDocument::NamespaceUri(pugi::xml_node element, std::string_view prefix) {
  if (prefix == "xml") return kXmlNamespace;
  for (pugi::xml_node e = element; e && e.type() == pugi::node_element; e = e.parent()) {
    for (pugi::xml_attribute a = e.first_attribute(); a; a = a.next_attribute()) {
      const char* name = a.name();
      if (std::strncmp(name, "xmlns", 5) != 0) continue;
      if (prefix.empty() ? name[5] == '\0' : (name[5] == ':' && prefix == name + 6)) return a.value();
    }
  }
  return nullptr;
}

int TXMLDocument::ResolvePrefix(pugi::xml_node element, std::string_view prefix) {
  const char* uri = NamespaceUri(element, prefix);
  return uri != nullptr ? NamespaceKey(uri) : 0;
}
