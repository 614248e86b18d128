// The NFS-e preview and its checking document: the ticked NFS-e the document server holds are
// fetched as PDFs, merged and opened; the ones never authorised are shown as the document for
// checking, a page per note with its services, the taxes the taker retains, the ISS and the
// approximate taxes.
#include "edoc/U_eDoc.h"
#include "edoc/selecao_pagina.h"

#include "core/clausula_in.h"
#include "core/lookup_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

#include <tuple>

namespace {

// Q_NFSeSelecionada: the NFS-e under key 1, with the company's stamp parameter.
constexpr const char* kSqlNFSeSelecionada =
    "SELECT /*PRG #8214*/ NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.CHAVE_ACESSO, NF.SITUACAO,\n"
    "       NF.FORMA_EMISSAO, NF.CODIGO_EMPRESA, NVL(V.NFE_TARJA_CANCELADA, 0) NFE_TARJA_CANCELADA\n"
    "  FROM NORVA_NFE.NOTA_FISCAL NF\n"
    "  LEFT JOIN NORVA_VEN.PARAMETROS V ON V.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 1)\n"
    " ORDER BY NF.DATA_CRIACAO, NF.SERIE, NF.ESPECIE, NF.NUMERO_DOCUMENTO";

// Q_DanfeConferenciaNFSe: one row per service of each note of key 5 (items of the same
// description and unit value together); the note's retained taxes, each its items' totals
// times their rate over 100, its ISS and the approximate taxes of 17.59 % of its total.
constexpr const char* kSqlDanfeConferenciaNFSe =
    "SELECT /*PRG #8214*/ NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.SITUACAO,\n"
    "       TO_CHAR(COALESCE(NF.DATA_EMISSAO, CAST(NF.DATA_CRIACAO AS DATE)), 'DD/MM/YYYY') DATA_EMISSAO,\n"
    "       E.RAZAO_SOCIAL RAZAO_SOCIAL_PRESTADOR, E.CGC CNPJ_PRESTADOR, E.INSCRICAO_MUNICIPAL,\n"
    "       COALESCE(NF.NOME_DEST, NF.RAZAO_SOCIAL) NOME_TOMADOR,\n"
    "       CASE WHEN LENGTH(REGEXP_REPLACE(NF.CNPJ_CPF_DEST, '[^0-9]', '', 'g')) <= 11\n"
    "            THEN NORVA.FORMATA_CPF(NF.CNPJ_CPF_DEST) ELSE NORVA.FORMATA_CNPJ(NF.CNPJ_CPF_DEST) END "
    "CNPJ_CPF_TOMADOR,\n"
    "       TRIM(COALESCE(NF.LOGRADOURO_DEST, '') || ', ' || COALESCE(NF.NUMERO_DEST, '') || ' - ' ||\n"
    "            COALESCE(NF.BAIRRO_DEST, '') || ' - ' || COALESCE(NF.MUNICIPIO_DEST, '') || '/' ||\n"
    "            COALESCE(NF.UF_DEST, '')) ENDERECO_TOMADOR,\n"
    "       I.DESCRICAO, SUM(I.QUANTIDADE) QUANTIDADE, I.VALOR_UNITARIO, SUM(I.VALOR_TOTAL) VALOR_SERVICO,\n"
    "       T.VALOR_INSS, T.VALOR_IRRF, T.VALOR_PIS, T.VALOR_COFINS, T.VALOR_CSLL, T.ALIQUOTA_ISS, T.VALOR_ISS,\n"
    "       T.VALOR_SERVICOS, NF.VALOR_TOTAL,\n"
    "       TRANSLATE(TO_CHAR(ROUND(COALESCE(NF.VALOR_TOTAL, 0) * 17.59 / 100, 2), 'FM999,999,999,990.00'), ',.', "
    "'.,')\n"
    "         || ' (17,59%) Fonte IBPT' TRIBUTOS_APROXIMADOS,\n"
    "       NS.OBSERVACOES_CORPO\n"
    "  FROM NORVA_NFE.NOTA_FISCAL NF\n"
    "  JOIN NORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL\n"
    "  JOIN NORVA_MAT.ITEM_NOTA_SERVICO I ON I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN LATERAL (SELECT ROUND(SUM(S.VALOR_TOTAL * NVL(S.ALIQUOTA_PERCENTUAL_INSS, 0) / 100), 2) VALOR_INSS,\n"
    "                       ROUND(SUM(S.VALOR_TOTAL * NVL(S.ALIQUOTA_PERCENTUAL_IRRF, 0) / 100), 2) VALOR_IRRF,\n"
    "                       ROUND(SUM(S.VALOR_TOTAL * NVL(S.ALIQUOTA_PERCENTUAL_PIS, 0) / 100), 2) VALOR_PIS,\n"
    "                       ROUND(SUM(S.VALOR_TOTAL * NVL(S.ALIQUOTA_PERCENTUAL_COFINS, 0) / 100), 2) VALOR_COFINS,\n"
    "                       ROUND(SUM(S.VALOR_TOTAL * NVL(S.ALIQUOTA_PERCENTUAL_CSLL, 0) / 100), 2) VALOR_CSLL,\n"
    "                       MAX(NVL(S.ALIQUOTA_PERCENTUAL_ISS, 0)) ALIQUOTA_ISS,\n"
    "                       ROUND(SUM(S.VALOR_TOTAL * NVL(S.ALIQUOTA_PERCENTUAL_ISS, 0) / 100), 2) VALOR_ISS,\n"
    "                       SUM(S.VALOR_TOTAL) VALOR_SERVICOS\n"
    "                  FROM NORVA_MAT.ITEM_NOTA_SERVICO S\n"
    "                 WHERE S.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) T ON TRUE\n"
    " WHERE NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM NORVA.CLAUSULA_IN WHERE CHAVE = 5)\n"
    " GROUP BY NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.SITUACAO, NF.DATA_EMISSAO, NF.DATA_CRIACAO,\n"
    "          E.RAZAO_SOCIAL, E.CGC, E.INSCRICAO_MUNICIPAL, NF.NOME_DEST, NF.RAZAO_SOCIAL, NF.CNPJ_CPF_DEST,\n"
    "          NF.LOGRADOURO_DEST, NF.NUMERO_DEST, NF.BAIRRO_DEST, NF.MUNICIPIO_DEST, NF.UF_DEST, I.DESCRICAO,\n"
    "          I.VALOR_UNITARIO, T.VALOR_INSS, T.VALOR_IRRF, T.VALOR_PIS, T.VALOR_COFINS, T.VALOR_CSLL,\n"
    "          T.ALIQUOTA_ISS, T.VALOR_ISS, T.VALOR_SERVICOS, NF.VALOR_TOTAL, NS.OBSERVACOES_CORPO\n"
    " ORDER BY NF.NUMERO_DOCUMENTO, NF.ID_NOTA_FISCAL, MIN(I.SEQUENCIAL_ITEM_NOTA_SERVICO)";

// A caption and, beside it, a field of the checking data.
struct TCampoNFSe {
  // Esquerda places the caption, and the value starts at Esquerda + LarguraRotulo. Formato is a
  // number mask for amounts and empty for columns that already arrive as text.
  const char* Rotulo;
  const char* Campo;
  double Esquerda, Topo, LarguraRotulo, LarguraCampo;
  const char* Formato;
};

// Adds two components per entry, a plain caption and a bold value, both 5 high. For "Número RPS:"
// the caption runs from 0 to 22 and the value from 22 to 62, which leaves a gap before "Série:" at
// 70. Neither width is checked against the 197 of the page, so a new entry has to be fitted by
// hand.
void Campos(TppBand& banda, std::initializer_list<TCampoNFSe> campos) {
  for (const TCampoNFSe& c : campos) {
    TppLabel* l = banda.Add<TppLabel>("", c.Esquerda, c.Topo, c.LarguraRotulo, 5);
    l->Caption = c.Rotulo;
    l->Font.Size = 8;
    TppDBText* t = banda.Add<TppDBText>(c.Campo, c.Esquerda + c.LarguraRotulo, c.Topo, c.LarguraCampo, 5);
    t->DataField = c.Campo;
    t->DisplayFormat = c.Formato;
    t->Font.Size = 8;
    t->Font.Bold = true;
  }
}

// A section's title with a rule under it.
void Titulo(TppBand& banda, const char* texto, double topo) {
  TppLabel* l = banda.Add<TppLabel>("", 0, topo, 197, 5);
  l->Caption = texto;
  l->Font.Bold = true;
  l->Font.Size = 9;
  // The rule sits on the top edge of its box, directly under the 5-high title. A section therefore
  // uses topo to topo + 6, and the callers put their first row of fields at topo + 7.
  TppLine* linha = banda.Add<TppLine>("", 0, topo + 5, 197, 1);
  linha->Position = TppLinePosition::Top;
}

}  // namespace

// Registers the two SQL texts and builds the whole layout in code; no query is opened here. It has
// to run before previewNFSe, which opens both queries by their declared SQL and then shows
// RelatorioNFSe.
void TF_eDoc::declaraRelatorioNFSe() {
  Declara(Q_NFSeSelecionada, {.Sql = kSqlNFSeSelecionada});
  Declara(Q_DanfeConferenciaNFSe, {.Sql = kSqlDanfeConferenciaNFSe});
  RelatorioNFSe.Name = "RelatorioNFSe";
  RelatorioNFSe.PrinterSetup.DocumentName = "Documento para Conferência";
  // The report walks the rows of this query: each row prints one detail line, and the note's
  // header and footer take their fields from the same rows.
  RelatorioNFSe.DataPipeline = &Q_DanfeConferenciaNFSe;
  RelatorioNFSe.BeforePrint = [this] { RelatorioNFSeBeforePrint(); };

  TppBand& cabecalho = RelatorioNFSe.HeaderBand();
  cabecalho.Height = 22;
  // Kept in a member because RelatorioNFSeBeforePrint fills it later. Stretch fits a logo of any
  // size into the 30 by 18 box, left of the titles that start at 35.
  ppImage5 = cabecalho.Add<TppImage>("ppImage5", 0, 0, 30, 18);
  ppImage5->Stretch = true;
  TppLabel* titulo = cabecalho.Add<TppLabel>("ppLabelTituloNFSe", 35, 2, 162, 6);
  titulo->Caption = "NFS-e - Nota Fiscal de Serviços Eletrônica";
  titulo->Font.Bold = true;
  titulo->Font.Size = 12;
  TppLabel* conferencia = cabecalho.Add<TppLabel>("ppLabelConferenciaNFSe", 35, 9, 162, 8);
  conferencia->Caption = "Documento para Conferência";
  conferencia->Font.Bold = true;
  conferencia->Font.Size = 14;
  conferencia->Font.Color = 0x0000FF;

  // A group per note: the note, its provider and taker, then the services' headings.
  TppGroup& nota = RelatorioNFSe.AddGroup("ID_NOTA_FISCAL");
  // Each note starts on its own page. The grouping relies on the ORDER BY of the query, which
  // keeps a note's rows together: two notes with the same NUMERO_DOCUMENTO are still separated by
  // ID_NOTA_FISCAL, the second sort column.
  nota.NewPage = true;
  TppBand& dados = nota.HeaderBand();
  // Positions in this band are absolute, with section titles at 0, 14, 34 and 60. Adding a row to
  // one section means moving every later title, its fields, the column headings and the band's
  // height.
  Titulo(dados, "Dados da NFS-e", 0);
  Campos(dados, {{"Número RPS:", "NUMERO_DOCUMENTO", 0, 7, 22, 40, ""},
                 {"Série:", "SERIE", 70, 7, 12, 25, ""},
                 {"Emissão:", "DATA_EMISSAO", 120, 7, 17, 40, ""}});
  Titulo(dados, "Prestador do Serviço", 14);
  Campos(dados, {{"Razão Social:", "RAZAO_SOCIAL_PRESTADOR", 0, 21, 32, 165, ""},
                 {"CNPJ:", "CNPJ_PRESTADOR", 0, 27, 32, 60, ""},
                 {"Inscrição Municipal:", "INSCRICAO_MUNICIPAL", 100, 27, 32, 65, ""}});
  Titulo(dados, "Tomador do Serviço", 34);
  Campos(dados, {{"Nome / Razão Social:", "NOME_TOMADOR", 0, 41, 32, 165, ""},
                 {"CPF / CNPJ:", "CNPJ_CPF_TOMADOR", 0, 47, 32, 60, ""},
                 {"Endereço:", "ENDERECO_TOMADOR", 0, 53, 32, 165, ""}});
  Titulo(dados, "Discriminação dos Serviços", 60);
  // These headings use the same left edges and widths as the detail columns below: 0 to 110, 111
  // to 136, 137 to 167 and 168 to 197. Change both lists together, or the amounts no longer stand
  // under their headings.
  for (const auto& [texto, esquerda, largura, alinhamento] :
       {std::tuple{"Descrição", 0.0, 110.0, TTextAlign::Left}, std::tuple{"Quantidade", 111.0, 25.0, TTextAlign::Right},
        std::tuple{"Valor Unitário", 137.0, 30.0, TTextAlign::Right},
        std::tuple{"Valor Total", 168.0, 29.0, TTextAlign::Right}}) {
    TppLabel* l = dados.Add<TppLabel>("", esquerda, 67, largura, 4);
    l->Caption = texto;
    l->Font.Size = 7;
    l->Alignment = alinhamento;
  }
  // The headings start at 67 and are 4 high, so they end at 71; the first service follows right
  // after the band.
  dados.Height = 72;

  TppBand& servico = RelatorioNFSe.DetailBand();
  servico.Height = 5;
  // The quantity shows decimals only when it has them, up to four, while the unit value shows at
  // least two and up to four. A quantity of 3 prints without decimals and a unit value of 2.5
  // prints with two. VALOR_SERVICO is the sum of the items merged into the row.
  for (const auto& [campo, esquerda, largura, formato] :
       {std::tuple{"DESCRICAO", 0.0, 110.0, ""}, std::tuple{"QUANTIDADE", 111.0, 25.0, "#,##0.####"},
        std::tuple{"VALOR_UNITARIO", 137.0, 30.0, "#,##0.00##"},
        std::tuple{"VALOR_SERVICO", 168.0, 29.0, "#,##0.00"}}) {
    TppDBText* t = servico.Add<TppDBText>(campo, esquerda, 0, largura, 5);
    t->DataField = campo;
    t->DisplayFormat = formato;
    t->Font.Size = 8;
    // The description is the one column at 0 and stays left-aligned; the numeric columns line up
    // on the right, like their headings.
    if (esquerda > 0) t->Alignment = TTextAlign::Right;
  }

  // The note's closing: retained taxes, ISS, totals, approximate taxes and observations.
  TppBand& totais = nota.FooterBand();
  totais.Height = 62;
  Titulo(totais, "Retenções Federais", 2);
  // The footer adds nothing up. These amounts are computed per note in the lateral subquery and
  // repeated on every row of the note, so the current row is enough. A service of 1000.00 with an
  // INSS rate of 11 contributes 110.00, and a missing rate counts as 0.
  Campos(totais, {{"INSS:", "VALOR_INSS", 0, 9, 10, 25, "#,##0.00"},
                  {"IRRF:", "VALOR_IRRF", 40, 9, 10, 25, "#,##0.00"},
                  {"PIS:", "VALOR_PIS", 80, 9, 9, 25, "#,##0.00"},
                  {"COFINS:", "VALOR_COFINS", 118, 9, 14, 25, "#,##0.00"},
                  {"CSLL:", "VALOR_CSLL", 160, 9, 11, 26, "#,##0.00"}});
  Titulo(totais, "ISS e Totais", 18);
  // ALIQUOTA_ISS is the highest rate among the items, whereas VALOR_ISS adds each item at its own
  // rate: 100.00 at 2 and 100.00 at 5 show a rate of 5 and an ISS of 7.00. TRIBUTOS_APROXIMADOS
  // has no mask because the SQL already returns text: a total of 1000.00 gives 175.90, whose
  // separators are swapped to "175,90" before the source is appended.
  Campos(totais, {{"Alíquota ISS (%):", "ALIQUOTA_ISS", 0, 25, 28, 20, "#,##0.00"},
                  {"Valor do ISS:", "VALOR_ISS", 55, 25, 22, 30, "#,##0.00"},
                  {"Valor dos Serviços:", "VALOR_SERVICOS", 115, 25, 32, 35, "#,##0.00"},
                  {"Valor Total da Nota:", "VALOR_TOTAL", 115, 31, 32, 35, "#,##0.00"},
                  {"Valor Aproximado dos Tributos: R$", "TRIBUTOS_APROXIMADOS", 0, 38, 52, 140, ""}});
  Titulo(totais, "Observações", 46);
  // The text wraps and the box grows downwards with it. It is the last component of the band, so
  // nothing below it can be covered; a field added later belongs above it.
  TppDBText* observacoes = totais.Add<TppDBText>("OBSERVACOES_CORPO", 0, 53, 197, 5);
  observacoes->DataField = "OBSERVACOES_CORPO";
  observacoes->Font.Size = 8;
  observacoes->WordWrap = true;
  observacoes->Stretch = true;
}

void TF_eDoc::RelatorioNFSeBeforePrint() {
  // The company's logo, once per report image; a logo that does not load is left out.
  if (!ppImage5 || !ppImage5->Visible || ppImage5->Tag != 0) return;
  // Marked before the attempt, so a logo that fails to load is not tried again each time the
  // report prints.
  ppImage5->Tag = 1;
  try {
    // A null logo leaves the image empty, and an exception is swallowed: the document must print
    // even without its logo.
    if (std::unique_ptr<TBitmap> logo = LogotipoEmpresa()) ppImage5->LoadFromBytes(logo->Data());
  } catch (...) {}
}

// Runs in two stages that share the CLAUSULA_IN table: the ticked notes go under key 1 for the
// download, then the checking query reads key 5. Key 5 is emptied first so that notes from an
// earlier preview do not reappear.
void TF_eDoc::previewNFSe() {
  try {
    // 1. The ticked NFS-e of the page.
    LimpaClausulaIn(5);
    habilitarBotoes(false, false);
    // Cleared even when Q_NFSe is closed. Key 1 is then empty, the selection query returns no row
    // and the preview is refused, instead of repeating the previous selection.
    LimpaClausulaIn(1);
    if (Q_NFSe.Active()) {
      InsereMarcadosNaClausula(Q_NFSe, "ID_NOTA_FISCAL", 1);
    }
    // An open query would keep its old rows; closing it makes Open read the keys just written.
    Q_NFSeSelecionada.Close();
    Q_NFSeSelecionada.Open();
    if (Q_NFSeSelecionada.IsEmpty()) {
      habilitarBotoes(true, false);
      Recusa("Nenhum Documento Selecionado para ser Impresso!", {.Tipo = mtWarning});
    }
    // 3 and 4, without log lines.
    baixarDocumentosPreview(Q_NFSeSelecionada, true, false);
  } catch (const EAbort&) {
    habilitarBotoes(true, false);
    // An abort ends the whole preview, so the checking document is not shown either. Other
    // failures fall through to it.
    throw;
  } catch (const std::exception&) {
    // 5. A failed download or merge ends the fetching without a message.
  }
  // Reached after a completed download and after a swallowed failure alike, which undoes the call
  // made at the start. The abort path leaves earlier and has its own call.
  habilitarBotoes(true, false);
  Q_DanfeConferenciaNFSe.Close();
  Q_DanfeConferenciaNFSe.Open();
  // The selection is tested again because a failure swallowed above may have come from its own
  // Open, leaving it closed.
  if (Q_DanfeConferenciaNFSe.IsEmpty() || !Q_NFSeSelecionada.Active() || Q_NFSeSelecionada.IsEmpty()) return;
  // Two rows decide the refusal below: the stamp parameter comes from the last selected note and
  // the situation from the first note of the checking data.
  Q_NFSeSelecionada.Last();
  Q_DanfeConferenciaNFSe.First();
  // A company without a parameter row counts as 0 through the NVL of the query. With 0 and
  // situation "C" the message replaces the report; with any other value the cancelled note is
  // shown.
  if (Inteiro(Q_NFSeSelecionada, "NFE_TARJA_CANCELADA") == 0 && Texto(Q_DanfeConferenciaNFSe, "SITUACAO") == "C") {
    MessageDlg("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!", mtWarning, {mbOK});
    return;
  }
  mostrarConferencia(RelatorioNFSe);
}
