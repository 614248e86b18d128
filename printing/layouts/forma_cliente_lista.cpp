/*
 * Prints a note for the client of the calling list: header table, items, observations and footer
 * table for each header row, then one page end and the job's close. The form gives positions and
 * limits, and the note is marked last, if a row was printed.
 */
#include "printing/layouts/forma_cliente_lista.h"

#include "platform/base/string_list.h"
#include "platform/db/query.h"
#include "printing/layouts/nota_cliente_lista.h"

void ImprimeNotaFormaClienteLista(const TFormaClienteLista& Forma, TComponent* Owner, TRDprint& Impressora,
                                  double Nota) {
  const auto nota = AbreNotaClienteLista(Owner, Nota);
  DefineGeometria(Impressora, Forma.Geometria);
  Impressora.OpcoesPreview.Preview = true;
  Impressora.Abrir();

  bool impressa = false;
  while (!nota->Eof()) {
    ImprimeCampos(Impressora, Forma.Cabecalho, *nota);
    const auto itens = AbreConsultaNota(SqlItensClienteLista(), Nota);
    int impressos = 0;
    for (; !itens->Eof(); itens->Next())
      ImprimeCampos(Impressora, Forma.Item, *itens, Forma.PrimeiraLinha + impressos++);
    RecusaAcimaDoLimite(impressos, Forma.LimiteItens);

    TStringList observacao;
    observacao.SetText(nota->FieldByName("observacoes_corpo").AsString());
    for (int k = 0; k < observacao.Count(); ++k)
      Impressora.Imp(Forma.PrimeiraLinha + impressos + k, Forma.ColunaObservacao, observacao[k]);
    ImprimeCampos(Impressora, Forma.Rodape, *nota);
    impressa = true;
    nota->Next();
  }

  Impressora.Novapagina();
  EscolheImpressoraEFecha(Impressora);
  if (impressa) MarcaNotaImpressa("PRG #7653", Nota);
}
