/*
 * Gives floating-point fields that lack a display format the masks of the first fitting row in a
 * fixed table. The walk over the dataset's fields tries the rules in turn and stops at the first
 * hit, so the table's order settles overlapping names. Nothing is kept between calls, and a second
 * run skips the fields the first one filled.
 */
#include "core/formato_campos.h"

#include "platform/db/dataset.h"

#include <initializer_list>
#include <string>

namespace {

struct TRegraFormato {
  const char* Exibicao;
  const char* Edicao;
  std::initializer_list<const char*> Prefixos;
  std::initializer_list<const char*> Nomes;
};

// In order: the first rule a name fits gives its format ("VALOR_UNITARIO" before "VALOR_").
constexpr TRegraFormato kRegras[] = {
    {"###,###,##0.####", "0.####", {"QUANTIDADE_"}, {}},
    {"###,###,##0.00####", "0.00####", {"VALOR_UNITARIO"}, {}},
    {"###,###,##0.00",
     "0.00",
     {"VALOR_", "BASE_"},
     {"DESCONTO_NOTA", "DESPESAS_ACESSORIAS", "DESPESAS_ADUANEIRAS", "IOF", "TAXA_DEPRECIACAO_BEM",
      "DIFERENCIAL_ALIQUOTA", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS", "DIFAL_BASE_ICMS_DESTINO",
      "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_COMBATE_POBREZA"}},
    {"##0.00",
     "0.00",
     {"ALIQUOTA_", "PERCENTUAL_"},
     {"ICMS", "IPI", "REDUCAO_ICMS", "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO",
      "DIFAL_ALIQUOTA_ICMS_DESTINO", "DIFAL_ALIQUOTA_INTERESTADUAL", "DIFAL_ALIQUOTA_REDUCAO_DESTINO",
      "DIFAL_PERCENTUAL_PARTILHA", "DIFAL_PERCENTUAL_POBREZA"}},
    {",0.0000", "0.0000", {}, {"ICMS_DIFERIDO"}},
};

// Prefixes match the start of the name, Nomes the whole of it, case included: ICMS fits the rate
// rule, while ICMS_DIFERIDO passes it by and reaches the deferral rule.
bool Cabe(const TRegraFormato& regra, const std::string& nome) {
  for (const char* p : regra.Prefixos)
    if (nome.starts_with(p)) return true;
  for (const char* n : regra.Nomes)
    if (nome == n) return true;
  return false;
}

}  // namespace

void FormataCamposSemFormato(TDataSet& Dados) {
  for (int i = 0; i < Dados.FieldCount(); ++i) {
    TField& campo = Dados.Fields(i);
    // Only the display format is tested, so a field with just an edit format has that one replaced
    // when a rule fits.
    if (campo.DataType() != ftFloat || !campo.DisplayFormat.empty()) continue;
    for (const TRegraFormato& regra : kRegras)
      if (Cabe(regra, campo.FieldName())) {
        campo.DisplayFormat = regra.Exibicao;
        campo.EditFormat = regra.Edicao;
        break;
      }
  }
}
