#pragma once
// The processed NF-e 3.10 of the tests, loaded as the import loads a supplier's file.
#include <fstream>
#include <sstream>
#include <string>

#include "nfe_binding/procNFe_v310/procNFe_v310.h"

namespace procNFe_v310::testing {

// Reading never adds to the document; only writes do.
inline constexpr TXMLDocOptions kImportOptions = doNodeAutoCreate | doNodeCreateOnWrite;

inline std::string FixturePath() {
  return std::string(RECV_SOURCE_DIR) + "/nfe_binding/procNFe_v310/tests/fixtures/nfe_310_processada.xml";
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
  explicit TDoc(const std::string& inf_nfe, TXMLDocOptions options = kImportOptions) {
    doc.SetOptions(options);
    doc.LoadFromXML(Text(inf_nfe));
    inf = GetNfeProc(&doc)->Get_NFe()->Get_infNFe();
  }
  static std::string Text(const std::string& inf_nfe) {
    return R"(<nfeProc xmlns="http://www.portalfiscal.inf.br/nfe" versao="3.10"><NFe><infNFe versao="3.10">)" +
           inf_nfe + "</infNFe></NFe></nfeProc>";
  }
  TXMLDocument doc;
  IXMLInfNFe* inf;
};

}  // namespace procNFe_v310::testing
