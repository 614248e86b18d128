// The printing panel's "Imprime" of a company without NF-e: each selected typed note printed on
// pre-printed paper through the layout its category names (a report template kept in the
// database, read through the pipelines "RBpp_NotaFiscal" and "RBpp_ItemNota" over the layout
// screens' shared statements), after the clerk confirmed the first note's number; a printed note
// becomes "A". Also the printer row of a document text.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocValidaNumeroNota.h"
#include "edoc/formularios_papel.h"
#include "edoc/impressao_nota_sql.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/message_box.h"

namespace {

// ppQ_Reports: the layout row a category names.
constexpr const char* kSqlLayoutNota =
    "SELECT /*PRG #8214*/ ID_LAYOUT_NOTA_FISCAL, DESCRICAO FROM NORVA_FIS.LAYOUT_NOTA_FISCAL\n"
    " WHERE ID_LAYOUT_NOTA_FISCAL = :ID_LAYOUT_NOTA_FISCAL";
// The template stored under a layout's description (the report's name field).
constexpr const char* kSqlModeloLayout =
    "SELECT /*PRG #8214*/ LAYOUT FROM NORVA_FIS.LAYOUT_NOTA_FISCAL WHERE DESCRICAO = :DESCRICAO";

// The shared statement with its parameters named and typed index by index (the header's id
// stands once per branch).
void DeclaraConsultaNota(TQuery& q, const char* sql, const std::vector<TParametroImpressao>& parametros) {
  // The statement goes in first, because the loop below names the parameters the query has after
  // it.
  Declara(q, {.Sql = sql});
  // Parameters are matched by position, so the order of the list must follow the order in the SQL.
  // The loop stops at the shorter of the two.
  for (int i = 0; i < static_cast<int>(parametros.size()) && i < q.Params().Count(); ++i) {
    q.Params()[i].Name = parametros[static_cast<std::size_t>(i)].Nome;
    q.Params()[i].DataType = parametros[static_cast<std::size_t>(i)].Tipo;
  }
}

// Walks by index and fills every parameter of that name, since the statement may repeat the id in
// several branches.
void DefineIdNota(TQuery& q, double id_nota) {
  for (int i = 0; i < q.Params().Count(); ++i)
    if (UpperCase(q.Params()[i].Name) == "ID_NOTA_FISCAL") q.Params()[i].SetAsFloat(id_nota);
}

}  // namespace

// Has to run before a note is prepared: it names the id parameters that DefineIdNota looks for and
// ties the item query to the header's scroll.
void TF_eDoc::declaraImpressaoConvencional() {
  DeclaraConsultaNota(Q_NotaFiscal, kSqlNotaFiscalImpressao, ParametrosNotaFiscalImpressao());
  Q_NotaFiscal.AfterScroll = Bind(this, &TF_eDoc::Q_NotaFiscalAfterScroll);
  DeclaraConsultaNota(Q_ItemNota, kSqlItemNotaImpressao, ParametrosItemNotaImpressao());
  Declara(ppQ_Reports, {.Sql = kSqlLayoutNota});
  ppQ_Reports.ParamByName("ID_LAYOUT_NOTA_FISCAL").DataType = ftFloat;
}

// The selection stays null when selecionarNFe itself throws, hence the test in the handler before
// the marks are restored. The exception then goes on to the caller.
void TF_eDoc::btnImprimeNotaClick(TObject*) {
  TQuery* selecao = nullptr;
  try {
    selecao = selecionarNFe();
    imprimeNotaConvencional(*selecao);
  } catch (...) {
    // 5. The selection marks come back whatever ended the run.
    if (selecao) atualizarSelecao(selecao);
    throw;
  }
  atualizarSelecao(selecao);
}

// Each note is a full cycle of its own: new report, fresh data, layout, print, status. An error
// stops the loop, with the notes before it already printed and marked.
void TF_eDoc::imprimeNotaConvencional(TQuery& selecao) {
  // 1.
  if (!validaSelecaoImpressao()) return;
  // 2.
  AtribuiPropriedadesImpressora();
  // 3.
  selecao.First();
  // A refusal leaves before anything is printed. The loop starts from this same row, so nothing in
  // between may move the cursor.
  if (!ConfirmaNumeroNota(this, Num(selecao, "NUMERO_DOCUMENTO"))) return;
  // 4.
  for (; !selecao.Eof(); selecao.Next()) {
    const double id_nota = Num(selecao, "ID_NOTA_FISCAL");
    CriaNovoReport();
    removeFontesDadosNota();
    prepararDadosLayoutNota(id_nota);
    // A category without a layout gives 0, which the test below treats like a layout row that was
    // not found.
    const double id_layout =
        Q_NotaFiscal.FieldByName("ID_LAYOUT_NOTA_FISCAL").IsNull() ? 0 : Num(Q_NotaFiscal, "ID_LAYOUT_NOTA_FISCAL");
    ppQ_Reports.Close();
    ppQ_Reports.ParamByName("ID_LAYOUT_NOTA_FISCAL").SetAsFloat(id_layout);
    ppQ_Reports.Open();
    if (id_layout <= 0 || ppQ_Reports.IsEmpty()) {
      MessageDlg("Layout não cadastrado na Categoria " + Texto(Q_NotaFiscal, "DESCRICAO_CATEGORIA") +
                     "! Por favor, verifique!",
                 mtError, {mbOK});
      // Ends the whole run, not just this note. If the third of five notes has no layout, the
      // first two are already "A" and the last three stay as they were.
      Abort();
    }
    const std::string descricao = Texto(ppQ_Reports, "DESCRICAO");
    // The template is found by the description and not by the id, so the description links the
    // layout row to its template.
    auto modelo = Consulta(kSqlModeloLayout, {{"DESCRICAO", Variant(descricao)}});
    // The template brings its own page setup; the user's preferred printer stays.
    const std::string impressora = reportNota_->PrinterSetup.PrinterName;
    reportNota_->Name = descricao;
    if (!modelo->IsEmpty() && !modelo->Fields(0).IsNull())
      LoadReportTemplate(*reportNota_, modelo->Fields(0).AsString(), *pipelinesNota_);
    // Set again so that the description stands whatever name the loaded template carries.
    reportNota_->Name = descricao;
    // Put back after the load. With no preferred printer the name is left as the template set it.
    if (!impressora.empty()) reportNota_->PrinterSetup.PrinterName = impressora;
    reportNota_->DeviceType = TppDeviceType::Printer;
    reportNota_->Print();
    // Comes after Print returns, so a note whose printing throws keeps its status and can be
    // selected again.
    setarSituacaoNotaImpressa(id_nota);
  }
}

// Counts the notes under key 1 rather than the rows of the dataset, so the key must be filled
// before the call. A null status counts as outside "D".
bool TF_eDoc::validaSelecaoImpressao() {
  auto contagem = Consulta(
      "SELECT /*PRG #8214*/ COUNT(*) TOTAL, COUNT(CASE WHEN COALESCE(NF.SITUACAO, ' ') <> 'D' THEN 1 END) FORA\n"
      "  FROM NORVA.CLAUSULA_IN CI JOIN NORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = CI.NUMERO\n"
      " WHERE CI.CHAVE = 1");
  const double total = Num(*contagem, "TOTAL");
  if (total == 0) {
    MessageDlg("Atenção! Selecione uma nota para prosseguir! ", mtWarning, {mbOK});
    return false;
  }
  // Fifty notes pass and 51 are refused.
  if (total > 50) {
    MessageDlg("Atenção! Envio não permitido, selecione no máximo 50 Notas", mtWarning, {mbOK});
    return false;
  }
  if (Num(*contagem, "FORA") > 0) {
    MessageDlg("Atenção! Somente é permitido imprimir Notas em Digitação!", mtWarning, {mbOK});
    return false;
  }
  return true;
}

void TF_eDoc::AtribuiPropriedadesImpressora() { DefineFormularioImpressoraAtual("Custom", 18, 18); }

// A new report per note keeps the previous template's bands and settings out of the next one. The
// printer name stays empty unless the user's preferences are open and hold one.
void TF_eDoc::CriaNovoReport() {
  reportNota_ = std::make_unique<TppReport>();
  reportNota_->PrinterSetup.PrinterName.clear();
  if (Q_UsuarioPreferencias.Active() && !Q_UsuarioPreferencias.IsEmpty()) {
    const std::string impressora = Trim(Texto(Q_UsuarioPreferencias, "IMPRESSORA"));
    if (!impressora.empty()) reportNota_->PrinterSetup.PrinterName = impressora;
  }
}

// The pipelines go first because they were given the addresses of these two queries.
void TF_eDoc::removeFontesDadosNota() {
  pipelinesNota_.reset();
  Q_ItemNota.Close();
  Q_NotaFiscal.Close();
}

// Expects both queries closed, as removeFontesDadosNota leaves them, so that opening reads the new
// id.
void TF_eDoc::prepararDadosLayoutNota(double id_nota) {
  DefineIdNota(Q_NotaFiscal, id_nota);
  Q_NotaFiscal.Open();  // its after-scroll opens the items
  // Covers the case where opening the header did not leave the items open.
  if (!Q_ItemNota.Active()) Q_NotaFiscalAfterScroll(Q_NotaFiscal);
  pipelinesNota_ = std::make_unique<TppPipelines>();
  pipelinesNota_->Add(TppPipelines::PipelineName("NotaFiscal"), &Q_NotaFiscal);
  pipelinesNota_->Add(TppPipelines::PipelineName("ItemNota"), &Q_ItemNota);
}

// Closes the items before testing the header, so a header without rows never keeps the previous
// note's items.
void TF_eDoc::Q_NotaFiscalAfterScroll(TDataSet&) {
  Q_ItemNota.Close();
  if (!Q_NotaFiscal.Active() || Q_NotaFiscal.IsEmpty()) return;
  DefineIdNota(Q_ItemNota, Num(Q_NotaFiscal, "ID_NOTA_FISCAL"));
  Q_ItemNota.Open();
}

void TF_eDoc::setarSituacaoNotaImpressa(double id_nota) {
  TDatabase& base = BaseModulo();
  try {
    const auto grava = [&] {
      Executa("UPDATE /*PRG #8214*/ NORVA_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :ID",
              {{"ID", Variant(id_nota)}});
    };
    // An open transaction is used and committed, along with whatever else it holds; otherwise the
    // update gets its own.
    if (base.InTransaction()) {
      grava();
      base.Commit();
    } else {
      NaTransacao(base, grava);
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(std::string("Problemas ao setar a situação da Nota para Impressa! ") + "\n" + e.what());
  }
}

// The combo box decides only whether the line is written; the name comes from the preferences.
// With the option at 1, the first entry writes nothing and another entry writes the preferred
// printer. Values other than 0 and 1 ignore the box.
void TF_eDoc::adicionaImpressoraTX2(TNFe& rNFe) {
  if (!Q_UsuarioPreferencias.Active() || Q_UsuarioPreferencias.IsEmpty()) return;
  const int utiliza = Inteiro(Q_UsuarioPreferencias, "UTILIZA_IMPRESSAO_EDOC");
  if (utiliza == 0) return;
  if (utiliza == 1 && ComboBoxImpressoras->ItemIndex() == 0) return;
  const std::string impressora = Texto(Q_UsuarioPreferencias, "IMPRESSORA");
  if (Trim(impressora).empty()) return;
  rNFe.NFe.Add("IMPRESSORA=" + impressora);
}
