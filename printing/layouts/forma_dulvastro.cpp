/*
 * Prints a one-page note from a form's tables, once company 3 has been dispatched to its own
 * layout. Items and observation slices share one line count, which is checked before the totals
 * are printed; the mark follows the job's close.
 */
#include "printing/layouts/forma_dulvastro.h"

#include "platform/db/query.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Empresa_3.h"

namespace {

constexpr TDespachoEmpresa Empresa3[] = {{3, &imprime_nota_entrada_empresa_3}};
constexpr int LimiteLinhas = 20;

}  // namespace

void ImprimeNotaFormaDulvastro(const TFormaDulvastro& Forma, TComponent* Owner, TRDprint& Impressora, double Nota) {
  DespachaPorEmpresa(Empresa3, {}, Owner, &Impressora, Nota);
  const auto cabecalho = AbreConsultaNota(SqlCabecalhoNota({.Tag = "PRG#7873"}), Nota);
  DefineGeometria(Impressora, {Forma.Linhas, 160, Oito, S20cpp});
  Impressora.Abrir();

  bool impressa = false;
  while (!cabecalho->Eof()) {
    ImprimeCampos(Impressora, Forma.Cabecalho, *cabecalho);
    const auto itens = AbreConsultaNota(SqlItensNota("PRG#7783"), Nota);
    int linha = Forma.LinhaAntesDosItens;
    int linhasUsadas = 0;
    for (; !itens->Eof(); itens->Next()) {
      ImprimeCampos(Impressora, Forma.Item, *itens, ++linha);
      ++linhasUsadas;
    }
    linha += 2;
    for (const std::string& fatia : FatiasObservacao(cabecalho->FieldByName("OBSERVACOES").AsString(), 133, 3))
      if (!fatia.empty()) {
        Impressora.Imp(linha++, 22, fatia);
        // Empty slices take no line, and the blank line is not counted towards the limit.
        ++linhasUsadas;
      }
    RecusaAcimaDoLimite(linhasUsadas, LimiteLinhas);

    ImprimeCampos(Impressora, Forma.Rodape, *cabecalho);
    impressa = true;
    cabecalho->Next();
  }

  Impressora.Novapagina();
  EscolheImpressoraEFecha(Impressora);
  if (impressa) MarcaNotaImpressa("PRG#7873", Nota);
}
