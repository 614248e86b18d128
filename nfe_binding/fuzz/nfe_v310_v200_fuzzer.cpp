// Arbitrary bytes as a supplier's XML file, bound through the NF-e 3.10 and 2.00 layouts and
// walked member by member: nothing may crash, the platform's errors are the only acceptable
// failures, and reading with doNodeCreateOnWrite must leave the document's text unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "nfe_binding/procNFe_v200/tests/walk.h"
#include "nfe_binding/procNFe_v310/tests/walk.h"

namespace {

// Binding may give a document without a root its nfeProc; what follows only reads.
template <class Layout>
void Walk(std::string_view text, TXMLDocOptions options, bool enter_absent) {
  TXMLDocument doc;
  doc.SetOptions(options);
  std::string bound;
  try {
    doc.LoadFromXML(text);
    auto* root = Layout::GetNfeProc(&doc);
    bound = doc.SaveToXML();
    binding_walk::TWalk w;
    w.enter_absent = enter_absent;
    Layout::Walk(root, w);
  } catch (const Exception&) {}
  const std::string saved = doc.SaveToXML();
  if ((options & doNodeCreateOnWrite) != 0 && !bound.empty() && saved != bound) std::abort();
}

struct T310 {
  static auto* GetNfeProc(IXMLDocument* doc) { return procNFe_v310::GetNfeProc(doc); }
  static void Walk(procNFe_v310::IXMLTNfeProc* root, binding_walk::TWalk& w) { procNFe_v310::walk::Walk(root, w); }
};
struct T200 {
  static auto* GetNfeProc(IXMLDocument* doc) { return procNFe_v200::GetNfeProc(doc); }
  static void Walk(procNFe_v200::IXMLTNfeProc* root, binding_walk::TWalk& w) { procNFe_v200::walk::Walk(root, w); }
};

template <class Layout>
void WalkAll(std::string_view text) {
  Walk<Layout>(text, doNodeAutoCreate | doNodeCreateOnWrite, false);
  Walk<Layout>(text, doNodeAutoCreate | doNodeCreateOnWrite, true);
  if (text.size() < 4096) Walk<Layout>(text, doNodeAutoCreate, true);  // builds the whole tree: small inputs only
  Walk<Layout>(text, 0, false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  WalkAll<T310>(text);
  WalkAll<T200>(text);
  return 0;
}
