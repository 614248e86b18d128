/*
 * Takes an item's tax element and, for each of ICMS, IPI, PIS and COFINS, hands First a list of
 * tag and getter pairs; First returns the winning tag with its code, and TTaxes gathers the four
 * results. No group pointer is checked for null on the way, so the getters have to return an
 * object even for an absent group, whose code then reads as empty.
 */
#pragma once
// How the import finds which alternative group an item's taxes carry: it reads each
// alternative's situation code in turn and takes the first that is not empty. Both older
// layouts name these accessors alike, so one template serves both.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace nfe_probe {

struct TFound {
  std::string group;  // empty when no alternative has a code
  std::string code;
  bool operator==(const TFound&) const = default;
};

using TAlternatives = std::initializer_list<std::pair<const char*, std::function<std::string()>>>;

// The getters run lazily, in list order. If PISNT holds code 07, PISAliq reads empty, the result
// is PISNT with 07, and PISOutr and PISQtde are not read. The result holds its own strings, so it
// outlives the lambdas.
inline TFound First(TAlternatives alternatives) {
  for (const auto& [group, code] : alternatives)
    if (std::string found = code(); !found.empty()) return {group, found};
  return {};
}

struct TTaxes {
  TFound icms, ipi, pis, cofins;
};

// #g makes the tag text and ## the getter's name from one argument, so the two cannot drift apart.
// The lambda captures a local by reference, which must be called icms where the macro is used.
#define NFE_PROBE_CST(g)                           \
  {                                                \
#g, [&] { return icms->Get_##g()->Get_CST(); } \
  }
// The ICMSSN groups carry their code in CSOSN instead of CST.
#define NFE_PROBE_CSOSN(g)                           \
  {                                                  \
#g, [&] { return icms->Get_##g()->Get_CSOSN(); } \
  }

template <class IImposto>
TTaxes Probe(IImposto* tax) {
  TTaxes found;
  auto* icms = tax->Get_ICMS();
  found.icms = First({NFE_PROBE_CST(ICMS00), NFE_PROBE_CST(ICMS10), NFE_PROBE_CST(ICMS20), NFE_PROBE_CST(ICMS30),
                      NFE_PROBE_CST(ICMS40), NFE_PROBE_CST(ICMS51), NFE_PROBE_CST(ICMS60), NFE_PROBE_CST(ICMS70),
                      NFE_PROBE_CST(ICMS90), NFE_PROBE_CST(ICMSPart), NFE_PROBE_CST(ICMSST), NFE_PROBE_CSOSN(ICMSSN101),
                      NFE_PROBE_CSOSN(ICMSSN102), NFE_PROBE_CSOSN(ICMSSN201), NFE_PROBE_CSOSN(ICMSSN202),
                      NFE_PROBE_CSOSN(ICMSSN500), NFE_PROBE_CSOSN(ICMSSN900)});
  auto* ipi = tax->Get_IPI();
  found.ipi = First({{"IPINT", [&] { return ipi->Get_IPINT()->Get_CST(); }},
                     {"IPITrib", [&] { return ipi->Get_IPITrib()->Get_CST(); }}});
  auto* pis = tax->Get_PIS();
  found.pis = First({{"PISAliq", [&] { return pis->Get_PISAliq()->Get_CST(); }},
                     {"PISNT", [&] { return pis->Get_PISNT()->Get_CST(); }},
                     {"PISOutr", [&] { return pis->Get_PISOutr()->Get_CST(); }},
                     {"PISQtde", [&] { return pis->Get_PISQtde()->Get_CST(); }}});
  auto* cofins = tax->Get_COFINS();
  found.cofins = First({{"COFINSAliq", [&] { return cofins->Get_COFINSAliq()->Get_CST(); }},
                        {"COFINSNT", [&] { return cofins->Get_COFINSNT()->Get_CST(); }},
                        {"COFINSOutr", [&] { return cofins->Get_COFINSOutr()->Get_CST(); }},
                        {"COFINSQtde", [&] { return cofins->Get_COFINSQtde()->Get_CST(); }}});
  return found;
}

#undef NFE_PROBE_CST
#undef NFE_PROBE_CSOSN

}  // namespace nfe_probe
