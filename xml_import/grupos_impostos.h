#pragma once
// The tax groups of a supplier document's item, as the import forms' readers take them: which
// group is tried in which order, and which leaf of it feeds which value. One table per reader,
// shared by every generation of the import forms (unified and older).
#include "xml_import/documento_xml.h"

#include <cstddef>
#include <string>
#include <string_view>

// Which leaf of an ICMS group feeds which out value (nullptr: left empty).
struct GrupoIcmsNFe {
  const char* Grupo;
  bool Simples;  // CSOSN instead of orig + CST
  const char *Aliquota, *Base, *Valor, *Reducao, *AliquotaST, *BaseST, *ValorST, *ReducaoST;
};
// The ICMS groups of an NF-e item, tried in this order. The second generation (NF-e 3.10)
// reads the same columns but for Reducao and ReducaoST, which only the third gives (its
// VariacaoImportacaoXml row's ReducaoDoDocumento).
inline constexpr GrupoIcmsNFe kGruposIcmsNFe[] = {
    {"ICMS00", false, "pICMS", "vBC", "vICMS", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"ICMS10", false, "pICMS", "vBC", "vICMS", nullptr, "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {"ICMS20", false, "pICMS", "vBC", "vICMS", "pRedBC", nullptr, nullptr, nullptr, nullptr},
    {"ICMS30", false, nullptr, nullptr, nullptr, nullptr, "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {"ICMS40", false, nullptr, nullptr, "vICMSDeson", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"ICMS51", false, "pICMS", "vBC", "vICMS", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"ICMS60", false, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"ICMS70", false, "pICMS", "vBC", "vICMS", "pRedBC", "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {"ICMS90", false, "pICMS", "vBC", "vICMS", nullptr, "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
    {"ICMSSN101", true, "pCredSN", nullptr, "vCredICMSSN", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"ICMSSN102", true, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"ICMSSN201", true, "pCredSN", nullptr, "vCredICMSSN", nullptr, nullptr, nullptr, nullptr, nullptr},
    {"ICMSSN202", true, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"ICMSSN500", true, nullptr, "vBCSTRet", nullptr, nullptr, nullptr, "vICMSSTRet", nullptr, nullptr},
    // Read whatever it holds when no group before it has a code.
    {"ICMSSN900", true, "pICMS", "vBC", "vICMS", nullptr, "pICMSST", "vBCST", "vICMSST", "pRedBCST"},
};

struct GrupoIcmsCTe {
  const char* Grupo;
  const char *Aliquota, *Base, *Valor, *AliquotaST, *BaseST, *ValorST;
};
// "=0" stands for the literal "0".
inline constexpr GrupoIcmsCTe kGruposIcmsCTe[] = {
    {"ICMS00", "pICMS", "vBC", "vICMS", nullptr, nullptr, nullptr},
    {"ICMS20", "pICMS", "vBC", "vICMS", nullptr, nullptr, nullptr},
    {"ICMS45", "=0", "=0", "=0", nullptr, nullptr, nullptr},
    {"ICMS60", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"ICMS90", "pICMS", "vBC", "vICMS", "pRedBC", "vBC", "vCred"},
};

// Where the first generation (NF-e 2.00, CT-e 1.04) reads a group otherwise: an exempt item's
// value is its vICMS, and a CT-e's ICMS45 gives nothing but its code.
inline constexpr GrupoIcmsNFe kGruposIcmsNFePrimeiraGeracao[] = {
    {"ICMS40", false, nullptr, nullptr, "vICMS", nullptr, nullptr, nullptr, nullptr, nullptr},
};
inline constexpr GrupoIcmsCTe kGruposIcmsCTePrimeiraGeracao[] = {
    {"ICMS45", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// The row a generation reads for a group: its own where it has one, else the shared one.
template <typename Grupo, std::size_t N>
const Grupo& LinhaDaGeracao(const Grupo& comum, const Grupo (&proprias)[N], bool primeira) {
  if (primeira)
    for (const Grupo& g : proprias)
      if (std::string_view(g.Grupo) == comum.Grupo) return g;
  return comum;
}

inline std::string FolhaGrupo(IXMLNode* grupo, const char* nome) {
  if (!nome) return {};
  if (nome[0] == '=') return nome + 1;
  return TextoFilho(grupo, nome);
}

// PIS and COFINS: the first sub-group with a CST wins, in this order.
struct GrupoContribuicao {
  const char* Sufixo;
  bool Completo;  // rate, base and value
  bool SoValor;   // value only
};
inline constexpr GrupoContribuicao kGruposContribuicao[] = {
    {"Aliq", true, false}, {"NT", false, false}, {"Outr", true, false}, {"Qtde", false, true}};
