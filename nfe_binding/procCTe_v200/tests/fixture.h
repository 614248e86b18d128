#pragma once
// The processed CT-e documents of the tests, loaded as the import screens load a supplier's
// file: nodes that are read but absent are created empty.
#include <fstream>
#include <sstream>
#include <string>

#include "nfe_binding/procCTe_v200/procCTe_v200.h"

namespace procCTe_v200::testing {

inline std::string FixturePath(const char* name) {
  return std::string(RECV_SOURCE_DIR) + "/nfe_binding/procCTe_v200/tests/fixtures/" + name;
}

inline constexpr const char* kLayout200 = "cte_v200_processado.xml";
inline constexpr const char* kLayout300 = "cte_v300_processado.xml";

inline std::string FixtureText(const char* name) {
  std::ifstream in(FixturePath(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct TLoadedCTe {
  explicit TLoadedCTe(const char* name) {
    doc.SetOptions(doNodeAutoCreate);
    doc.LoadFromFile(FixturePath(name));
    proc = GetCteProc(&doc);
    inf = proc->Get_CTe()->Get_infCte();
  }
  TXMLDocument doc;
  IXMLCteProc* proc;
  IXMLInfCte* inf;
};

// A document of the test's own: the cteProc wrapper in the CT-e namespace around `inf_cte`.
inline std::string Wrapped(const std::string& inf_cte, const char* versao = "2.00") {
  return std::string("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"") + versao + "\"><CTe><infCte>" +
         inf_cte + "</infCte></CTe></cteProc>";
}

}  // namespace procCTe_v200::testing
