// The NF-e preview and its print helpers: the notes the document server holds fetched as PDFs,
// merged and opened; the notes never authorised shown as the document for checking, with
// their items and instalments; the server's taxed-unit print option for the selection and
// whether a note's sales-order category makes documents without fiscal validity.
#include "edoc/U_eDoc.h"

#include "core/caminhos_edoc.h"
#include "core/clausula_in.h"
#include "core/pdf_routines.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "core/shell_files.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/string_list.h"
#include "platform/db/field_values.h"
#include "platform/report/subreport.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

namespace {

// Whether an item of the notes under key 1 is sold in a unit other than the one it is taxed in.
constexpr const char* kSqlUnidadeTributadaDiferente =
    "SELECT /*PRG #8215*/ COUNT(*) QUANTIDADE\n"
    "  FROM NORVA.CLAUSULA_IN CI\n"
    "  JOIN NORVA_NFE.ITEM_NOTA I ON I.ID_NOTA_FISCAL = CI.NUMERO\n"
    " WHERE CI.CHAVE = 1 AND I.UNIDADE_TRIBUTAVEL IS NOT NULL\n"
    "   AND COALESCE(I.UNIDADE_MEDIDA, ' ') <> I.UNIDADE_TRIBUTAVEL";

// MAX without grouping returns one row even when the note has no sales category, and COALESCE
// turns its null into 0. Categories holding 0 and 1 give 1.
constexpr const char* kSqlNotaSemValidadeFiscal =
    "SELECT /*PRG #8215*/ COALESCE(MAX(CP.GERA_DOC_SEM_VALIDADE_FISCAL), 0) GERA_DOC_SEM_VALIDADE_FISCAL\n"
    "  FROM NORVA_MAT.NOTA_SAIDA NS\n"
    "  JOIN NORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    " WHERE NS.ID_NOTA_FISCAL = :ID_NOTA";

// Q_DanfeConferenciaItem: the items of one note, the commercial unit and quantity when the
// item has them, no quantity for a value-only return item; the quantity decimals of the
// company's sales parameters (4 when empty).
constexpr const char* kSqlDanfeConferenciaItem =
    "SELECT /*PRG #8214*/ V.NUMERO_ITEM, V.CODIGO_PRODUTO, V.DESCRICAO, V.NCM, V.CFOP,\n"
    "       COALESCE(I.UNIDADE_COMERCIAL, V.UNIDADE_MEDIDA) UNIDADE,\n"
    "       ROUND(CASE WHEN I.TIPO_DEVOLUCAO = 'V' THEN 0 ELSE COALESCE(I.QUANTIDADE_COMERCIAL, V.QUANTIDADE) END,\n"
    "             CAST(COALESCE(P.CASA_DECIMAL_QUANTIDADE_NFE, 4) AS INTEGER)) QUANTIDADE,\n"
    "       V.VALOR_UNITARIO, V.TOTAL_ITEM\n"
    "  FROM NORVA_NFE.VW_ITEM_NFE2 V\n"
    "  JOIN NORVA_NFE.ITEM_NOTA I ON I.ID_ITEM_NOTA = V.ID_ITEM_NOTA\n"
    "  JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = V.ID_NOTA\n"
    "  LEFT JOIN NORVA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = NF.CODIGO_EMPRESA\n"
    " WHERE V.ID_NOTA = :ID_NOTA\n"
    " ORDER BY V.NUMERO_ITEM, V.ID_ITEM_NOTA";

// Q_DanfeConferenciaFatura: the note's instalments with a value.
constexpr const char* kSqlDanfeConferenciaFatura =
    "SELECT /*PRG #8214*/ NDUP, DVENC, VDUP FROM NORVA_NFE.VW_FATURA2\n"
    " WHERE ID_NOTA = :ID_NOTA AND VDUP > 0 ORDER BY DVENC, NDUP";

// Closes before setting the parameter so that the rows are read again for the master's current
// note. Without a master row the id becomes 0, and the query is still opened for the sub-report
// that reads it.
void Reabre(TQuery& q, TQuery& mestre) {
  q.Close();
  q.ParamByName("ID_NOTA").SetValue(mestre.Active() && !mestre.IsEmpty() ? mestre.FieldByName("ID_NOTA_FISCAL").Value()
                                                                         : Variant(0.0));
  q.Open();
}

// A sub-report of rows with a title line and one text per column.
struct TColunaSubRelatorio {
  // Titulo is the heading text and Campo the column of the query; an empty Formato sets no display
  // mask.
  const char* Titulo;
  const char* Campo;
  double Esquerda, Largura;
  const char* Formato;
};

// The title takes the first 5 units of the title band and the headings the next 5, which makes its
// height of 10. Each detail row is 5 high, and its texts share the left edge and width of their
// headings.
void ColunasSubRelatorio(TppSubReport& sub, const char* titulo, std::initializer_list<TColunaSubRelatorio> colunas) {
  sub.TitleBand().Height = 10;
  TppLabel* l = sub.TitleBand().Add<TppLabel>("", 0, 0, 190, 5);
  l->Caption = titulo;
  l->Font.Bold = true;
  sub.DetailBand().Height = 5;
  for (const TColunaSubRelatorio& c : colunas) {
    TppLabel* cabecalho = sub.TitleBand().Add<TppLabel>("", c.Esquerda, 5, c.Largura, 5);
    cabecalho->Caption = c.Titulo;
    cabecalho->Font.Size = 7;
    TppDBText* t = sub.DetailBand().Add<TppDBText>(c.Campo, c.Esquerda, 0, c.Largura, 5);
    t->DataField = c.Campo;
    t->DisplayFormat = c.Formato;
    t->Font.Size = 7;
  }
}

}  // namespace

// Adds the group and the two sub-reports to the report on each call, so a second call would add
// them again.
void TF_eDoc::declaraRelatorioConferencia() {
  Declara(Q_DanfeConferenciaItem, {.Sql = kSqlDanfeConferenciaItem});
  Declara(Q_DanfeConferenciaFatura, {.Sql = kSqlDanfeConferenciaFatura});
  // One group per note: its instalments in the group header, its items below its data.
  TppGroup& nota = Relatorio.AddGroup("ID_NOTA_FISCAL");
  // Starts each note on a new page.
  nota.NewPage = true;
  nota.HeaderBand().Height = 1;
  // The group header prints before the detail band, so the instalments of the current note are
  // already open when the sub-report in the detail reads them.
  nota.HeaderBand().BeforePrint = [this] { Reabre(Q_DanfeConferenciaFatura, Q_DanfeConferencia); };
  auto* faturas = Relatorio.DetailBand().Add<TppSubReport>("ppSubReportFatura", 0, 104, 190, 1);
  faturas->DataPipeline = &Q_DanfeConferenciaFatura;
  ColunasSubRelatorio(*faturas, "Faturas",
                      {{"Número", "NDUP", 0, 40, ""},
                       {"Vencimento", "DVENC", 45, 30, "dd/mm/yyyy"},
                       {"Valor", "VDUP", 80, 30, "#,##0.00"}});
  // The instalments sit at 104 and the items at 106, each 1 high, so both fit the detail height of
  // 108 set below.
  auto* itens = Relatorio.DetailBand().Add<TppSubReport>("ppSubReportItens", 0, 106, 190, 1);
  itens->DataPipeline = &Q_DanfeConferenciaItem;
  ColunasSubRelatorio(*itens, "Dados dos Produtos / Serviços",
                      {{"Código", "CODIGO_PRODUTO", 0, 18, ""},
                       {"Descrição", "DESCRICAO", 19, 62, ""},
                       {"NCM", "NCM", 82, 16, ""},
                       {"CFOP", "CFOP", 99, 10, ""},
                       {"Un.", "UNIDADE", 110, 10, ""},
                       {"Quantidade", "QUANTIDADE", 121, 20, "#,##0.####"},
                       {"Valor Unit.", "VALOR_UNITARIO", 142, 22, "#,##0.00##"},
                       {"Valor Total", "TOTAL_ITEM", 165, 25, "#,##0.00"}});
  Relatorio.DetailBand().Height = 108;
  // Reopened for each detail row, because the item query knows its note only through the parameter
  // and would otherwise keep the previous note's rows.
  Relatorio.DetailBand().BeforePrint = [this] { Reabre(Q_DanfeConferenciaItem, Q_DanfeConferencia); };
}

// Splits the selection between key 5 and the download. Key 5 is only added to here, so the caller
// empties it first, as previewNFe does. The files are merged after the loop, so an error on one
// download opens none of them.
void TF_eDoc::baixarDocumentosPreview(TQuery& selecao, bool nfse, bool registra) {
  // 3.
  TStringList pdfs;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    const std::string numero = Texto(selecao, "NUMERO_DOCUMENTO");
    const std::string chave = Texto(selecao, "CHAVE_ACESSO");
    // Both conditions are needed. Status "D" with emission form 1 goes under key 5; "D" with form
    // 2 is downloaded, and so is "A" with any form. A cancelled note with form 1 also lands under
    // key 5.
    if (Texto(selecao, "SITUACAO") != "A" && Inteiro(selecao, "FORMA_EMISSAO") == 1) {
      InsereClausulaIn(5, selecao.FieldByName("ID_NOTA_FISCAL").Value());
    } else if (!nfse) {
      if (registra) exibirLog("Realizando download da NF-e " + numero + " ...", clBlack);
      // Two steps: the text the server answers to the print request is passed to BaixaPdf with the
      // file name, and the resulting path joins the list.
      pdfs.Add(servidorEDoc.BaixaPdf(Get(CaminhoEDoc("nfe/imprime/pdf", {{"chave", chave}})).Texto(), chave + ".pdf")
                   .string());
    } else {
      if (registra) exibirLog("Realizando download da NFS-e " + numero + " ...", clBlack);
      // The service note is requested by city, number, series and key. The city comes from
      // Q_Parametros, not from the selection, so that query must be open.
      pdfs.Add(servidorEDoc
                   .BaixaPdf(Get(CaminhoEDoc("nfse/imprime/pdf", {{"cidade", Texto(Q_Parametros, "CIDADE")},
                                                                  {"numero", numero},
                                                                  {"serie", Texto(selecao, "SERIE")},
                                                                  {"chave", chave}}))
                                 .Texto(),
                             numero + ".pdf")
                   .string());
    }
    // Lets the window repaint the log between downloads. Pending clicks are handled here too,
    // which is why previewNFe keeps the buttons disabled meanwhile.
    if (registra) Application->ProcessMessages();
  }
  // 4.
  if (pdfs.Count() > 0) {
    if (registra) exibirLog("Donwload realizado com sucesso, abrindo arquivo ...", clBlack);
    // The name carries the time to the second, so a later preview does not reuse it; in this
    // format "nn" stands for minutes, as "mm" is the month.
    AbreArquivo(MesclaPDF(pdfs, "Danfe" + FormatDateTime("ddmmyyyyhhnnss", Now()) + ".pdf"));
  }
}

// The buttons are given back on both paths, since an error while printing would otherwise leave
// them disabled.
void TF_eDoc::mostrarConferencia(TppReport& relatorio) {
  relatorio.DeviceType = TppDeviceType::Screen;
  habilitarBotoes(false, false);
  try {
    relatorio.Print();
  } catch (...) {
    habilitarBotoes(true, false);
    throw;
  }
  habilitarBotoes(true, false);
}

// Runs in two parts: first the download, then the checking report. An ordinary error in the first
// part is logged and the second still runs, while an abort ends both.
void TF_eDoc::previewNFe() {
  TQuery* selecao = nullptr;
  try {
    // 1.
    LimpaClausulaIn(5);
    habilitarBotoes(false, false);
    selecao = selecionarNFe();
    if (selecao->IsEmpty()) {
      // The refusal leaves the normal path, so the buttons are given back before it.
      habilitarBotoes(true, false);
      Recusa("Nenhum Documento Selecionado para ser Impresso!", {.Tipo = mtWarning});
    }
    // 2.
    definirImpressaoUnidadeTributada(selecao);
    exibirLog("Buscando documentos eletrônicos...", clBlack);
    baixarDocumentosPreview(*selecao, paginaNFSeAtiva(), true);
  } catch (const EAbort&) {
    habilitarBotoes(true, false);
    throw;
  } catch (const std::exception& e) {
    // 5. A failed download or merge ends the fetching without a box; the log says why.
    exibirLog(e.what(), clRed);
  }
  habilitarBotoes(true, false);
  // Closed and reopened here so that it reads the data as the download step left it, key 5
  // included.
  Q_DanfeConferencia.Close();
  Q_DanfeConferencia.Open();
  // The selection can still be null or closed at this point, when the error logged above came from
  // selecting the notes.
  if (Q_DanfeConferencia.IsEmpty() || !selecao || !selecao->Active() || selecao->IsEmpty()) return;
  // The last row alone decides the banner and the refusal for the whole report. If the last of
  // three notes is cancelled, its status counts for all three.
  selecao->Last();
  const bool cancelada = Texto(*selecao, "SITUACAO") == "C";
  // A cancelled note is refused when NFE_TARJA_CANCELADA is 0; with another value it is shown
  // under the cancelled banner.
  if (Inteiro(*selecao, "NFE_TARJA_CANCELADA") == 0 && cancelada) {
    MessageDlg("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!", mtWarning, {mbOK});
    return;
  }
  ppLabelTarja1->Caption = "Documento";
  // The three labels read "Documento para Conferência" or, with a blank in the middle, "Documento
  // Cancelado".
  ppLabelTarja2->Caption = cancelada ? " " : "para";
  ppLabelTarja3->Caption = cancelada ? "Cancelado" : "Conferência";
  mostrarConferencia(Relatorio);
}

// Works from key 1 and ignores its parameter, so the key must hold the selection. One item with a
// differing unit switches the option on for the whole selection.
void TF_eDoc::definirImpressaoUnidadeTributada(TQuery*) {
  const bool diferente = Inteiro(*Consulta(kSqlUnidadeTributadaDiferente), "QUANTIDADE") > 0;
  // The "or" binds before the "?", so either condition gives "1". "0" is sent as well, which
  // clears a "1" left by an earlier selection.
  const std::string valor = diferente || NomeInstalacao() == "DROSTELBEEF" ? "1" : "0";
  validaException(Get(CaminhoEDoc("nfe/modo/unidadetributada", {{"valor", valor}})));
}

// A note without a sales category yields 0 and so counts as having fiscal validity.
bool TF_eDoc::notaSemValidadeFiscal(double id_nota) {
  return Inteiro(*Consulta(kSqlNotaSemValidadeFiscal, {{"ID_NOTA", Variant(id_nota)}}),
                 "GERA_DOC_SEM_VALIDADE_FISCAL") == 1;
}
