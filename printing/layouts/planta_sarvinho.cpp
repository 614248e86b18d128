/*
 * Prints a note from the tables in TPlantaSarvinho: header fields, titles in their slots, items
 * followed by observation lines, the footer and, where the plan has one, a second run of the
 * items. The note is marked printed last, once the job has been closed.
 */
#include "printing/layouts/planta_sarvinho.h"

#include "platform/db/query.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

// Linha is 0 because the slot's own line is passed as the offset.
constexpr TCampoLayout TituloEsquerda[] = {
    {0, 12, "NUMERO_TITULO"},
    {0, 38, "DATA_VENCIMENTO"},
    {0, 57, "VALOR", Direita, MascaraValor, 10},
};
constexpr TCampoLayout TituloDireita[] = {
    {0, 79, "NUMERO_TITULO"},
    {0, 104, "DATA_VENCIMENTO"},
    {0, 123, "VALOR", Direita, MascaraValor, 10},
};

constexpr int LimiteLinhas = 20;
constexpr int TamanhoFatia = 122;

}  // namespace

void ImprimeNotaPlantaSarvinho(const TPlantaSarvinho& Planta, TRDprint& Impressora, double Nota) {
  const auto cabecalho =
      AbreConsultaNota(SqlCabecalhoNota({.Tag = Planta.Tag, .PelaParteCliente = true, .HoraEntrada = true}), Nota);
  const auto titulos = AbreConsultaNota(SqlTitulosNota(Planta.TagNosTitulos ? Planta.Tag : ""), Nota);
  DefineGeometria(Impressora, {96, 150, Oito, S20cpp});
  Impressora.Abrir();

  bool impressa = false;
  while (!cabecalho->Eof()) {
    ImprimeCampos(Impressora, Planta.Cabecalho, *cabecalho);

    // Titles into their slots, in the order read; the ones past the last slot are skipped.
    for (std::size_t vaga = 0; !titulos->Eof(); titulos->Next(), ++vaga)
      if (vaga < Planta.Titulos.size())
        ImprimeCampos(Impressora, Planta.Titulos[vaga].Direita ? std::span(TituloDireita) : std::span(TituloEsquerda),
                      *titulos, Planta.Titulos[vaga].Linha);
    titulos->Close();

    const auto itens = AbreConsultaNota(SqlItensNota(Planta.Tag), Nota);
    // Holds the line above the first item, as the counter moves before printing: 30 puts the first
    // item on 31.
    int linha = Planta.LinhaAntesDosItens;
    int linhasUsadas = 0;
    for (; !itens->Eof(); itens->Next()) {
      ++linha;
      ImprimeCampos(Impressora, Planta.Item, *itens, linha);
      ++linhasUsadas;
    }
    for (const std::string& fatia : FatiasObservacao(cabecalho->FieldByName("OBSERVACOES").AsString(), TamanhoFatia, 3))
      if (!fatia.empty()) {
        ++linha;
        Impressora.Imp(linha, 16, fatia);
        ++linhasUsadas;
      }
    // Items and observation lines share the limit: 18 items with two slices fit, 19 do not. Abort
    // leaves before the job is closed or the note marked.
    RecusaAcimaDoLimite(linhasUsadas, LimiteLinhas);

    ImprimeCampos(Impressora, Planta.Rodape, *cabecalho);

    if (!Planta.ItemRepetido.empty()) {
      linha = Planta.LinhaAntesDaRepeticao;
      // Rewinds the same open query, so the repeated rows keep the order of the first run.
      for (itens->First(); !itens->Eof(); itens->Next())
        ImprimeCampos(Impressora, Planta.ItemRepetido, *itens, ++linha);
    }
    impressa = true;
    cabecalho->Next();
  }

  Impressora.Novapagina();
  EscolheImpressoraEFecha(Impressora);
  // Stays false when the header query found no row, and the note is then left unmarked.
  if (impressa) MarcaNotaImpressa(Planta.Tag, Nota);
}
