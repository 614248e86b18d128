/*
 * Derives the CFOP kind from the states of company and partner, and tests a given kind against the
 * same pair.
 */
#include "receipt_items/rotinas/natureza_item.h"

#include "platform/db/field_values.h"

std::string TipoNaturezaNota(const TDataSet& Nota) {
  if (Num(Nota, "EH_FRETE") == 1) return {};
  const std::string empresa = Texto(Nota, "UF_EMPRESA"), parte = Texto(Nota, "UF_CLIENTE_FORNECEDOR");
  // SP with SP gives "DE", SP with EX gives "EI" and SP with RJ gives "FE".
  return empresa == parte ? "DE" : parte == "EX" ? "EI" : "FE";
}

const char* TipoNaturezaRecusado(const TDataSet& Nota, const std::string& Tipo) {
  // EH_FRETE is not read here, so an empty kind is refused for any pair of states.
  const std::string empresa = Texto(Nota, "UF_EMPRESA"), parte = Texto(Nota, "UF_CLIENTE_FORNECEDOR");
  if (empresa == parte && Tipo != "DE") return "Não pode utilizar este CFOP, pois não é de Dentro do Estado!";
  if (parte == "EX" && Tipo != "EI") return "Não pode utilizar esta CFOP, pois não é Exportação/Importação !";
  if (empresa != parte && parte != "EX" && Tipo != "FE")
    return "Não pode utilizar este CFOP, pois não é Fora do Estado!";
  return nullptr;
}
