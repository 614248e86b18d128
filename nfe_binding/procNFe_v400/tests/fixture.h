#pragma once
// The processed NF-e of the tests, loaded as the import screens load a supplier's file.
#include <string>

#include "nfe_binding/procNFe_v400/procNFe_v400.h"

namespace procNFe_v400::testing {

inline std::string FixturePath() {
  return std::string(RECV_SOURCE_DIR) + "/nfe_binding/procNFe_v400/tests/fixtures/nfe_processada.xml";
}

struct TLoadedNFe {
  explicit TLoadedNFe(TXMLDocOptions options = doNodeAutoCreate) {
    doc.SetOptions(options);
    doc.LoadFromFile(FixturePath());
    proc = GetNfeProc(&doc);
    inf = proc->Get_NFe()->Get_infNFe();
  }
  TXMLDocument doc;
  IXMLTNfeProc* proc;
  IXMLInfNFe* inf;
};

// A document of the test's own: the nfeProc wrapper in the NF-e namespace around `inf_nfe`.
inline std::string Wrapped(const std::string& inf_nfe) {
  return "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe><infNFe>" + inf_nfe +
         "</infNFe></NFe></nfeProc>";
}

}  // namespace procNFe_v400::testing
