// The transport side of the manager: the trips and MDF-e of the load shown on the load page,
// the observations of a trip's CT-e, the load grid's export and the load's commitment term.
#include "edoc/U_eDoc.h"

#include "core/clausula_in.h"
#include "core/grid_export.h"
#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

namespace {

// The trips of the load's trip orders that have a CT-e.
constexpr const char* kSqlVerificaFatNFeCTe =
    "SELECT /*PRG #8209*/ DISTINCT C.ID_CTE_VIAGEM\n"
    "  FROM NORVA_FIS.CTE_VIAGEM_PEDIDO VP\n"
    "  JOIN NORVA_FIS.CTE C ON C.ID_CTE = VP.ID_CTE\n"
    "  JOIN NORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = VP.SEQUENCIAL_PEDIDO\n"
    " WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
    " ORDER BY C.ID_CTE_VIAGEM";

// The MDF-e of the load (its master load when it has one) and those of the trip.
constexpr const char* kSqlVerificaFatViaMDFe =
    "SELECT /*PRG #8209*/ M.ID_MDFE FROM NORVA_FIS.MDFE M\n"
    " WHERE :SEQUENCIAL_ROMANEIO <> 0 AND M.SEQUENCIAL_ROMANEIO =\n"
    "       COALESCE((SELECT R.SEQUENCIAL_ROMANEIO_MESTRE FROM NORVA_VEN.ROMANEIO R\n"
    "                  WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO), :SEQUENCIAL_ROMANEIO)\n"
    "UNION\n"
    "SELECT M.ID_MDFE FROM NORVA_FIS.MDFE M WHERE :ID_CTE_VIAGEM <> 0 AND M.ID_CTE_VIAGEM = :ID_CTE_VIAGEM";

}  // namespace

void TF_eDoc::verificarViagemRomaneio(int sequencial_romaneio) {
  Q_VerificaFat_NFe_CTe.Close();
  // The statement is declared on first use only; later calls just change the parameter, which is
  // why the query is closed first.
  if (Q_VerificaFat_NFe_CTe.SQL.Text().empty()) Declara(Q_VerificaFat_NFe_CTe, {.Sql = kSqlVerificaFatNFeCTe});
  Q_VerificaFat_NFe_CTe.ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(sequencial_romaneio);
  Q_VerificaFat_NFe_CTe.Open();
  // The statement stays open: the send tests whether it holds a row.
  if (Q_VerificaFat_NFe_CTe.IsEmpty()) return;
  // Only the first row is used. The statement orders by ID_CTE_VIAGEM, so a load spread over
  // several trips is represented by the lowest id.
  v_id_viagem_romaneio = Inteiro(Q_VerificaFat_NFe_CTe, "ID_CTE_VIAGEM");
  v_sequencial_romaneio_viagem = sequencial_romaneio;
  habilitaEdoc_Nfe_Cte(sequencial_romaneio);
}

// Zero switches off one half of the statement: with (500, 0) only the MDF-e of load 500, or of its
// master load, are sought, and with (0, 70) only those of trip 70. The page is adjusted when at
// least one is found.
void TF_eDoc::verificarMDFeRomaneioViagem(int sequencial_romaneio, int id_cte_viagem) {
  auto mdfe =
      Consulta(kSqlVerificaFatViaMDFe, {{"SEQUENCIAL_ROMANEIO", Variant(static_cast<double>(sequencial_romaneio))},
                                        {"ID_CTE_VIAGEM", Variant(static_cast<double>(id_cte_viagem))}});
  if (!mdfe->IsEmpty()) habilitaEdocViagem(sequencial_romaneio, id_cte_viagem);
}

// Reacts only when the load really changes. The grid has one row per note, so moving between notes
// of the same load would otherwise repeat both queries at each step.
void TF_eDoc::Q_RomaneioAfterScroll(TDataSet& DataSet) {
  if (DataSet.IsEmpty()) return;
  const int carga = Inteiro(DataSet, "SEQUENCIAL_ROMANEIO");
  if (carga == v_sequencial_romaneio_selecionado) return;
  // Remembered before the checks run, so scrolling that they may cause on the same load returns at
  // the test above.
  v_sequencial_romaneio_selecionado = carga;
  verificarViagemRomaneio(carga);
  verificarMDFeRomaneioViagem(carga, 0);
}

void TF_eDoc::Q_ViagemAfterScroll(TDataSet& DataSet) {
  // While the load page is visible the load's own scroll handler does the checking, and trips are
  // ignored here.
  if (TabSheetRomaneio->TabVisible() || DataSet.IsEmpty()) return;
  const int viagem = Inteiro(DataSet, "ID_CTE_VIAGEM");
  if (viagem == v_sequencial_viagem_selecionada) return;
  v_sequencial_viagem_selecionada = viagem;
  verificarMDFeRomaneioViagem(0, viagem);
}

// Every marked CT-e must be in typing, situation "D"; one exception refuses the whole selection.
// With situations D, A, D the flag turns true at the second row and stays so.
void TF_eDoc::validarSelecaoObservacaoCTe(TQuery& selecao) {
  RecusaSe(selecao.IsEmpty(), "Selecione um conhecimento para prosseguir!", {.Tipo = mtWarning});
  bool foraDeDigitacao = false;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) foraDeDigitacao |= Texto(selecao, "SITUACAO") != "D";
  // Back to the first row before a possible refusal, so the caller never finds the query at its
  // end.
  selecao.First();
  RecusaSe(foraDeDigitacao, "Somente é permitido alterar observações de conhecimento de transporte em digitaçao!",
           {.Tipo = mtWarning});
}

// The check covers all marked CT-e, but the observations are opened for the first one only. They
// are loaded before the modal form is called.
void TF_eDoc::btnObservacoesViagemClick(TObject*) {
  validarSelecaoObservacaoCTe(*selecionarCTe());
  TQuery* selecao = selecionarCTe();
  selecao->First();
  abrirObservacoes(0, Num(*selecao, "ID_CTE"), 0);
  ChamaEntrada("TF_eDocObservacao", {.Owner = this, .Empresa = static_cast<int>(empresaAtual()), .Modal = true});
}

void TF_eDoc::btnObservacoesRomaneioClick(TObject*) { observacoes(); }

void TF_eDoc::btnExportaRomaneioExcelClick(TObject*) {
  // Active is tested first, so a closed query is never asked whether it is empty. Without rows the
  // click does nothing.
  if (Q_Romaneio.Active() && !Q_Romaneio.IsEmpty()) ExportaGridExcel(DBTVRomaneio);
}

// The loads in step 4 are derived from the note ids under key 1 of CLAUSULA_IN, so the selection
// in step 3 has to come before that query. The missing parameter is refused earlier, before any
// selection is made.
void TF_eDoc::btnTermoCompromissoClick(TObject*) {
  // 1.
  if (!Q_ParametrosVendas.Active()) abrirParametrosVendas(empresaAtual());
  // 2.
  RecusaSe(Q_ParametrosVendas.FieldByName("ID_DOCUMENTO_TERMO_COMPROMISSO").IsNull(),
           "É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais aba "
           "Faturamento. Verifique!",
           {.Tipo = mtWarning});
  // 3.
  selecionarNFe();
  // 4.
  auto cargas = Consulta(
      "SELECT /*PRG #8209*/ DISTINCT NS.SEQUENCIAL_ROMANEIO SEQUENCIAL_ROMANEIO FROM NORVA_MAT.NOTA_SAIDA NS\n"
      " WHERE NS.ID_NOTA_FISCAL IN (SELECT I.NUMERO FROM NORVA.CLAUSULA_IN I WHERE I.CHAVE = 1)");
  // The distinct loads go one per line, with no break at the end: loads 1200 and 1201 give "1200",
  // a CR LF and "1201". If the selected notes lead to no load the text stays empty and the form is
  // not opened.
  std::string texto;
  for (cargas->First(); !cargas->Eof(); cargas->Next())
    texto += (texto.empty() ? "" : "\r\n") + Texto(*cargas, "SEQUENCIAL_ROMANEIO");
  // 5. The document model's printer, with the loads as its SEQUENCIAL_ROMANEIO parameter.
  if (texto.empty()) return;
  ChamaEntrada("TF_ImprimeDocumento", {.Owner = this,
                                       .Empresa = static_cast<int>(empresaAtual()),
                                       .ChaveNota = Texto(Q_ParametrosVendas, "ID_DOCUMENTO_TERMO_COMPROMISSO"),
                                       .Tipo = "SEQUENCIAL_ROMANEIO",
                                       .Documento = texto,
                                       .Modal = true});
}
