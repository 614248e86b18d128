// Arbitrary bytes as a supplier's XML file, bound and walked as the import would: nothing
// may crash; the platform's errors are the only acceptable failures.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "nfe_binding/procNFe_v400/tests/walk.h"

namespace {

void Walk(std::string_view text, TXMLDocOptions options, bool enter_absent) {
  TXMLDocument doc;
  doc.SetOptions(options);
  try {
    doc.LoadFromXML(text);
    procNFe_v400::walk::TWalk w;
    w.enter_absent = enter_absent;
    procNFe_v400::walk::Walk(procNFe_v400::GetNfeProc(&doc), w);
    (void)doc.SaveToXML();
  } catch (const Exception&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Walk(text, doNodeAutoCreate | doNodeCreateOnWrite, false);
  if (size < 4096) Walk(text, doNodeAutoCreate, true);  // builds the whole tree: small inputs only
  Walk(text, 0, false);
  return 0;
}
