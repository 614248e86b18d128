#pragma once
// The CFOP kind an entry note's states call for: "DE" when the company and the partner are in
// the same state, "EI" for a partner abroad ("EX"), "FE" otherwise (the list's UF_EMPRESA and
// UF_CLIENTE_FORNECEDOR of the note).
#include <string>

#include "platform/db/dataset.h"
#include "platform/db/field_values.h"

inline std::string TipoNaturezaNota(const TDataSet& nota) {
  const std::string empresa = Texto(nota, "UF_EMPRESA"), parceiro = Texto(nota, "UF_CLIENTE_FORNECEDOR");
  if (empresa == parceiro) return "DE";
  return parceiro == "EX" ? "EI" : "FE";
}
