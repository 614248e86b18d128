#pragma once
// The processed CT-e of layout 1.04 of the tests, loaded as the first-generation import
// form loads it: nodes that are read but absent are created empty.
#include <string>

#include "nfe_binding/procCTe_v104/procCTe_v104.h"

namespace procCTe_v104::testing {

inline std::string FixturePath() {
  return std::string(RECV_SOURCE_DIR) + "/nfe_binding/procCTe_v104/tests/fixtures/cte_v104_processado.xml";
}

struct TLoadedCTe {
  TLoadedCTe() {
    doc.SetOptions(doNodeAutoCreate);
    doc.LoadFromFile(FixturePath());
    proc = GetCteProc(&doc);
    inf = proc->Get_CTe()->Get_infCte();
  }
  TXMLDocument doc;
  IXMLCteProc* proc;
  IXMLInfCte* inf;
};

// A document of the test's own: the cteProc wrapper in the CT-e namespace around `inf_cte`.
inline std::string Wrapped(const std::string& inf_cte) {
  return "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"1.04\"><CTe><infCte versao=\"1.04\">" +
         inf_cte + "</infCte></CTe></cteProc>";
}

}  // namespace procCTe_v104::testing
