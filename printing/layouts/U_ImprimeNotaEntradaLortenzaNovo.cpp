#include "printing/layouts/U_ImprimeNotaEntradaLortenzaNovo.h"

#include "core/text_routines.h"
#include "platform/base/format.h"
#include "platform/db/dataset.h"
#include "printing/layouts/forma_lortenza.h"
#include "printing/layouts/layouts_comum.h"

namespace {

using enum TFormatoCampo;

// In this order: the quantity (89 to 98) comes before the unit value (from 96), which covers
// its last cells, as the IPI rate (127 to 129) before the IPI value (from 129).
constexpr TCampoLayout Item[] = {
    {0, 24, "CODIGO_MATERIAL", Direita, "######", 7},
    {0, 33, "NOME", Texto, {}, 34},
    {0, 80, "CODIGO_SITUACAO_TRIBUTARIA"},
    {0, 88, "UNIDADE_ENTRADA"},
    {0, 89, "QUANTIDADE_UND", Direita, "##0.000#", 10},
    {0, 96, "VALOR_UNITARIO", Direita, MascaraValor, 10},
    {0, 111, "VALOR_TOTAL", Direita, MascaraValor, 11},
};

// A rate: "0%" (a zero rate prints "0%"), a null one "###%" of zero, a lone "%".
std::string Aliquota(const TField& Campo) {
  return CompletaEsquerda(Campo.IsNull() ? FormatFloat("###%", 0) : FormatFloat("0%", Campo.AsFloat()), 3);
}

void ImprimeItem(TRDprint& Impressora, const TDataSet& Itens, int Linha) {
  ImprimeCampos(Impressora, Item, Itens, Linha);
  Impressora.Imp(Linha, 123, Aliquota(Itens.FieldByName("ALIQUOTA_ICMS")));
  Impressora.Imp(Linha, 127, Aliquota(Itens.FieldByName("ALIQUOTA_IPI")));
  Impressora.Imp(Linha, 129, CompletaEsquerda(FormatFloat("###,##0.00", Itens.FieldByName("VALOR_IPI").AsFloat()), 9));
}

}  // namespace

void ImprimeNotaEntradaLortenzaNovo(TComponent* Owner, TRDprint* Impressora, double Nota) {
  ImprimeNotaFormaLortenza({ImprimeItem}, Owner, Impressora, Nota);
}
