#pragma once
// The taxes of one customer-return item recomputed by the sales-side rules: public-body
// sales, promotional and granted discounts, insurance, the customer's SUFRAMA registration,
// the minimum-price list of meat-packing and soap companies, IPI added to the ICMS base, ICMS
// substitution with its margin, and PIS/COFINS where the CFOP's observations say they apply.
// Working values are never rounded; the switches say which groups of fields are written.
#include <string_view>
#include <vector>

class TDataSet;

struct ChavesImpostosDevolucao {
  bool Icms = false;
  bool IcmsSt = false;
  bool Ipi = false;
  bool Pis = false;
  bool Cofins = false;
};

// `item` is the return-item row in edit state, `nota` the list's current note (SUFRAMA,
// its validity, issue date, PIS/COFINS benefit and ICMS deductions). `tiposPisCofins` are
// the tax types (3 PIS, 4 COFINS) of Q_AliquotaPisCofins in its order; empty leaves PIS and
// COFINS as they are.
void CalculaImpostosDevolucao(TDataSet& item, const TDataSet& nota, std::string_view ramoAtividade,
                              ChavesImpostosDevolucao chaves, const std::vector<int>& tiposPisCofins);
