#pragma once
// The processed NF-e 2.00 of the tests, loaded as the older import loads a supplier's file.
#include <fstream>
#include <sstream>
#include <string>

#include "nfe_binding/procNFe_v200/procNFe_v200.h"

namespace procNFe_v200::testing {

// Reading never adds to the document; only writes do.
inline constexpr TXMLDocOptions kImportOptions = doNodeAutoCreate | doNodeCreateOnWrite;

inline std::string FixturePath() {
  return std::string(RECV_SOURCE_DIR) + "/nfe_binding/procNFe_v200/tests/fixtures/nfe_200_processada.xml";
}

inline std::string FixtureText() {
  std::ifstream in(FixturePath(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct TLoadedNFe {
  explicit TLoadedNFe(TXMLDocOptions options = kImportOptions) {
    doc.SetOptions(options);
    doc.LoadFromFile(FixturePath());
    proc = GetNfeProc(&doc);
    inf = proc->Get_NFe()->Get_infNFe();
  }
  TXMLDocument doc;
  IXMLTNfeProc* proc;
  IXMLInfNFe* inf;
};

// A document of the test's own: `inf_nfe` inside infNFe, inside the NF-e namespace's nfeProc.
struct TDoc {
  explicit TDoc(const std::string& inf_nfe) {
    doc.SetOptions(kImportOptions);
    doc.LoadFromXML(R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="2.00"><NFe><infNFe versao="2.00">)" +
                    inf_nfe + "</infNFe></NFe></nfeProc>");
    inf = GetNfeProc(&doc)->Get_NFe()->Get_infNFe();
  }
  TXMLDocument doc;
  IXMLInfNFe* inf;
};

}  // namespace procNFe_v200::testing
