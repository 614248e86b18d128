/*
 * Supplies the item line of the Lortenza form and leaves the rest of the note to the shared form
 * printer, which receives ImprimeItem as a callback.
 */
#include "printing/layouts/U_Impressao_Nota_Entrada_Lortenza.h"

#include "core/text_routines.h"
#include "platform/base/format.h"
#include "platform/db/dataset.h"
#include "printing/layouts/forma_lortenza.h"
#include "printing/layouts/layouts_comum.h"

namespace {

using enum TFormatoCampo;

// The total takes columns 122 to 132, so the rate that ImprimeItem prints at 133 follows it
// directly; widening the total would run into it.
constexpr TCampoLayout Item[] = {
    {0, 24, "CODIGO_MATERIAL", Direita, "######", 7},
    {0, 33, "NOME", Texto, {}, 34},
    {0, 89, "CODIGO_SITUACAO_TRIBUTARIA"},
    {0, 93, "UNIDADE_ENTRADA"},
    {0, 95, "QUANTIDADE_UND", Direita, "##0.000#", 10},
    {0, 107, "VALOR_UNITARIO", Direita, MascaraValor, 10},
    {0, 122, "VALOR_TOTAL", Direita, MascaraValor, 11},
};

void ImprimeItem(TRDprint& Impressora, const TDataSet& Itens, int Linha) {
  ImprimeCampos(Impressora, Item, Itens, Linha);
  // The ICMS rate: "0%" when the item has one, "###%" of zero (a lone "%") when it has none.
  const double aliquota = Itens.FieldByName("ALIQUOTA_ICMS").AsFloat();
  // Both results are brought to five characters, so the percent signs line up from item to item.
  Impressora.Imp(Linha, 133, CompletaEsquerda(aliquota != 0 ? FormatFloat("0%", aliquota) : FormatFloat("###%", 0), 5));
}

}  // namespace

void imprime_nota_entrada_lortenza(TComponent* Owner, TRDprint* Impressora, double Nota) {
  ImprimeNotaFormaLortenza({ImprimeItem}, Owner, Impressora, Nota);
}
