// Arbitrary bytes as a carrier's CT-e file, bound and walked through both layouts' trees as
// the import screens would: nothing may crash; the platform's errors are the only
// acceptable failures.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "nfe_binding/procCTe_v104/tests/walk.h"
#include "nfe_binding/procCTe_v200/tests/walk.h"

namespace {

// The version is read through the 2.00 tree, then the same document is bound to 1.04's.
void Walk(std::string_view text, TXMLDocOptions options, bool enter_absent) {
  TXMLDocument doc;
  doc.SetOptions(options);
  try {
    doc.LoadFromXML(text);
    binding_walk::TWalk w;
    w.enter_absent = enter_absent;
    procCTe_v200::walk::Walk(procCTe_v200::GetCteProc(&doc), w);
    procCTe_v104::walk::Walk(procCTe_v104::GetCteProc(&doc), w);
    (void)doc.SaveToXML();
  } catch (const Exception&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Walk(text, doNodeAutoCreate, false);
  Walk(text, doNodeAutoCreate | doNodeCreateOnWrite, false);
  if (size < 4096) Walk(text, doNodeAutoCreate, true);  // builds the whole tree: small inputs only
  Walk(text, 0, false);
  return 0;
}
