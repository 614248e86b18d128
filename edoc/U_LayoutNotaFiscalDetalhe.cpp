/*
 * Edits one layout's description and opens a report designer on its template. Opening the designer
 * builds a new report, refills the data queries, creates the pipelines and loads the stored
 * template; closing it writes the changed template back. The description, not the id, links these
 * steps: it finds the stored row, names the report and finds the row again on saving. The
 * description must therefore be saved before the designer starts.
 */
#include "edoc/U_LayoutNotaFiscalDetalhe.h"

#include "edoc/impressao_nota_sql.h"

#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_rows.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"
#include "platform/ui/report_designer.h"

namespace {

// The match is on the exact description, so a description still being typed in the list's dataset
// would not be found.
constexpr const char* kSqlReports =
    "SELECT /*PRG #8112*/ LAYOUT, ID_LAYOUT_NOTA_FISCAL, DESCRICAO\n"
    "  FROM NORVA_FIS.LAYOUT_NOTA_FISCAL\n"
    " WHERE DESCRICAO = :NOME";

// These are inner joins: a receipt whose company has no withholding parameters, or whose supplier
// or index is absent, yields no row.
constexpr const char* kSqlComprovanteRetencao =
    "SELECT /*PRG #8112*/ CR.ID_RELACIONAMENTO_RETENCAO_IVA, CR.NUMERO_COMPROVANTE_RETENCAO, "
    "CR.DATA_PAGAMENTO_FATURA,\n"
    "       F.RAZAO_SOCIAL, F.CGC, TRUNC(CR.DATA_CRIACAO) DATA_COMPROVANTE,\n"
    "       NORVA_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE(CR.ID_RELACIONAMENTO_RETENCAO_IVA) "
    "NUMERO_TITULOS,\n"
    "       CR.VALOR_TRANSACAO, CR.IVA_INCLUIDO, CR.VALOR_TOTAL_TRANSACAO, CR.VALOR_RETENCAO5, CR.VALOR_RETENCAO10,\n"
    "       CR.VALOR_TOTAL_RETENCAO, NORVA.EXTENSO_ESPANHOL(CR.VALOR_TOTAL_RETENCAO, CR.CODIGO_INDICE) "
    "VALOR_TOTAL_EXTENSO,\n"
    "       PRI.ID_LAYOUT_COMPROVANTE_RETENCAO, PRI.RETENCAO_ALIQUOTA_5, PRI.RETENCAO_ALIQUOTA_10, I.CIFRA\n"
    "  FROM NORVA_FIS.COMPROVANTE_RETENCAO_IVA CR\n"
    "  JOIN NORVA_FIS.PARAMETRO_RETENCAO_IVA PRI ON PRI.CODIGO_EMPRESA = CR.CODIGO_EMPRESA\n"
    "  JOIN NORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = CR.CODIGO_FORNECEDOR\n"
    "  JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = CR.CODIGO_INDICE\n"
    " WHERE CR.ID_RELACIONAMENTO_RETENCAO_IVA = :ID_RELACIONAMENTO_RETENCAO_IVA";

// The manager's statement and its parameters' names and types, index by index.
void CopiaConsulta(TQuery& destino, const char* sql, const std::vector<TParametroImpressao>& parametros) {
  // The parameters are renamed and typed by position, so the list has to follow the order in which
  // they occur in the statement. The loop stops at the shorter side: with three entries and two
  // statement parameters, the third entry is ignored.
  destino.Close();
  destino.SQL.Clear();
  destino.SQL.SetText(sql);
  for (int i = 0; i < static_cast<int>(parametros.size()) && i < destino.Params().Count(); ++i) {
    destino.Params()[i].Name = parametros[static_cast<std::size_t>(i)].Nome;
    destino.Params()[i].DataType = parametros[static_cast<std::size_t>(i)].Tipo;
  }
}

}  // namespace

TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(TComponent* AOwner, TDataSource* DS_Layout)
    : TF_DetailGrid5(AOwner), dsLayout_(DS_Layout) {
  using F = TF_LayoutNotaFiscalDetalhe;
  SetName("F_LayoutNotaFiscalDetalhe");
  SetCaption("Detalhes Layout Nota Fiscal");
  SetWidth(520);
  SetHeight(230);
  // Cached updates are not requested here and no ApplyUpdates follows, so saving a template rests
  // on Post alone, with the commit done in the AfterPost handler.
  Declara(ppQ_Reports,
          {.Sql = kSqlReports, .Update = &ppUpd_Reports, .AfterPost = Bind(this, &F::ppQ_ReportsAfterPost)});
  // Writes nothing but the template, so saving from the designer cannot overwrite the description
  // or the key.
  ppUpd_Reports.ModifySQL.SetText(
      "UPDATE NORVA_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = :LAYOUT WHERE ID_LAYOUT_NOTA_FISCAL = "
      ":OLD_ID_LAYOUT_NOTA_FISCAL");
  AddFields(ppQ_Reports, {{.Name = "LAYOUT", .Type = ftBlob},
                          {.Name = "ID_LAYOUT_NOTA_FISCAL", .Type = ftFloat},
                          {.Name = "DESCRICAO", .Type = ftString, .Size = 40}});
  ppQ_Reports.ParamByName("NOME").DataType = ftString;
  // Both queries are declared without a statement; AtualizaQuerysReport supplies it each time a
  // report is loaded.
  Declara(Q_NotaFiscal, {});
  Declara(Q_ItemNota, {});
  Declara(Q_Imprime_Comprovante_Retencao, {.Sql = kSqlComprovanteRetencao});
  Q_Imprime_Comprovante_Retencao.ParamByName("ID_RELACIONAMENTO_RETENCAO_IVA").DataType = ftFloat;

  lblCodigo = Add<TLabel>(this, "lblCodigo", {.Bounds = {12, 52, 60, 16}, .Caption = "Código"});
  DBEditCodigo = Add<TDBEdit>(
      this, "DBEditCodigo",
      {.Bounds = {12, 70, 80, 22}, .ReadOnly = true, .DataSource = DS_Layout, .DataField = "ID_LAYOUT_NOTA_FISCAL"});
  lblDescricao = Add<TLabel>(this, "lblDescricao", {.Bounds = {104, 52, 100, 16}, .Caption = "Descrição"});
  DBEditDescricao =
      Add<TDBEdit>(this, "DBEditDescricao",
                   {.Bounds = {104, 70, 390, 22}, .MaxLength = 40, .DataSource = DS_Layout, .DataField = "DESCRICAO"});
  DBEditDescricao->SetCharCase(ecUpperCase);
  gbLayout = Add<TGroupBox>(this, "gbLayout", {.Bounds = {12, 104, 482, 70}, .Caption = "Layout"});
  B_AbrirArquivo = Add<TButton>(this, "B_AbrirArquivo",
                                {.Parent = gbLayout,
                                 .Bounds = {16, 26, 140, 28},
                                 .Caption = "A&brir Arquivo",
                                 .OnClick = Bind(this, &F::B_AbrirArquivoClick)});
  SetActiveControl(DBEditDescricao);
}

void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick(TObject*) {
  TDataSet* layout = dsLayout_->DataSet();
  // Pending edits are saved first because the designer looks the layout up in the table. Edit then
  // puts the row back into editing, so the user can carry on typing in this form.
  if (Editando(layout)) {
    Grava();
    layout->Edit();
  }
  // Spaces alone count as empty. Without a description there would be no usable name to find the
  // row by when loading or saving the template.
  if (Trim(Texto(*layout, "DESCRICAO")).empty()) {
    MessageDlg("É necessário preencher o campo Descrição! Por favor, verifique!", mtError, {mbOK});
    return;
  }
  DesignReport();
}

void TF_LayoutNotaFiscalDetalhe::DesignReport() {
  LoadReport();
  TDatabase* base = TDatabase::FindDatabase(ppQ_Reports.DatabaseName);
  RB_Designer = NewComponent<TReportDesigner>(this);
  RB_Designer->SetCaption("Gerador de Relatórios");
  RB_Designer->SetPosition(poScreenCenter);
  RB_Designer->AllowSaveToFile = true;
  RB_Designer->SetWindowState(wsMaximized);
  RB_Designer->OnClose = Bind(this, &TF_LayoutNotaFiscalDetalhe::DesignerClose);
  // The designer is given plain pointers while this form keeps ownership. Neither the report nor
  // the pipelines may be rebuilt until the designer has been freed.
  RB_Designer->SetReport(CurrentReport.get(), Pipelines.get());
  // Shared ending for the normal and the exception path: commit what is still open, then free the
  // designer. The transaction is tested again because saving a template commits it earlier,
  // through ppQ_ReportsAfterPost.
  const auto fim = [&] {
    if (base && base->InTransaction()) base->Commit();
    RB_Designer->Free();
    RB_Designer = nullptr;
  };
  try {
    // A transaction that is already running is joined rather than started twice, and the ending
    // above commits it too.
    if (base && !base->InTransaction()) base->StartTransaction();
    RB_Designer->ShowModal();
  } catch (...) {
    fim();
    throw;
  }
  fim();
}

void TF_LayoutNotaFiscalDetalhe::NewReport() {
  CurrentReport = std::make_unique<TppReport>();
  // The template's own printer is the user's default (the engine's dot-matrix default has no
  // counterpart here).
  CurrentReport->PrinterSetup.PrinterName.clear();
}

void TF_LayoutNotaFiscalDetalhe::DestroiFonteDados() { Pipelines.reset(); }

// Gives the data queries the statements used for printing, then builds the pipelines over their
// datasets. The queries are not opened here.
void TF_LayoutNotaFiscalDetalhe::AtualizaQuerysReport() {
  CopiaConsulta(Q_NotaFiscal, kSqlNotaFiscalImpressao, ParametrosNotaFiscalImpressao());
  CopiaConsulta(Q_ItemNota, kSqlItemNotaImpressao, ParametrosItemNotaImpressao());
  // The templates name their data by these pipelines (name and user name alike).
  Pipelines = std::make_unique<TppPipelines>();
  Pipelines->Add(TppPipelines::PipelineName("NotaFiscal"), DS_NotaFiscal.DataSet());
  Pipelines->Add(TppPipelines::PipelineName("ItemNota"), DS_ItemNota.DataSet());
  Pipelines->Add(TppPipelines::PipelineName("Imprime_Comprovante_Retencao"), DS_Imprime_Comprovante_Retencao.DataSet());
}

// The old pipelines are dropped before the queries beneath them are closed and given new text, and
// the new ones exist before the template is loaded, since loading needs them.
void TF_LayoutNotaFiscalDetalhe::LoadReport() {
  NewReport();
  DestroiFonteDados();
  AtualizaQuerysReport();
  const std::string descricao = Texto(*dsLayout_->DataSet(), "DESCRICAO");
  ppQ_Reports.Close();
  ppQ_Reports.ParamByName("NOME").SetAsString(descricao);
  ppQ_Reports.Open();
  CurrentReport->Name = descricao;
  // A layout with no stored template, such as one just added, leaves the new report blank and the
  // designer starts from that.
  if (!ppQ_Reports.IsEmpty() && !ppQ_Reports.FieldByName("LAYOUT").IsNull())
    LoadReportTemplate(*CurrentReport, ppQ_Reports.FieldByName("LAYOUT").AsString(), *Pipelines);
  // Set again because loading may have replaced the name with one held in the template.
  // DesignerClose searches by this name, so it has to equal the description.
  CurrentReport->Name = descricao;
}

// An unmodified report closes without a question. Otherwise Cancel keeps the designer open through
// caNone, No closes it and leaves the stored template as it was, and Yes saves before closing.
void TF_LayoutNotaFiscalDetalhe::DesignerClose(TObject*, TCloseAction& Action) {
  if (!RB_Designer || !RB_Designer->Modified()) return;
  if (CurrentReport->Name.empty()) CurrentReport->Name = Texto(*dsLayout_->DataSet(), "DESCRICAO");
  const int resposta = MessageDlg("Deseja salvar as alterações?", mtConfirmation, {mbYes, mbNo, mbCancel});
  if (resposta == mrCancel) {
    Action = caNone;
    return;
  }
  if (resposta != mrYes) return;
  const std::string texto = SaveReportTemplate(*CurrentReport, *Pipelines);
  ppQ_Reports.Close();
  ppQ_Reports.ParamByName("NOME").SetAsString(CurrentReport->Name);
  ppQ_Reports.Open();
  // The template can only update an existing row, so a missing one is reported by name instead of
  // being added.
  if (ppQ_Reports.IsEmpty()) throw Exception("Layout \"" + CurrentReport->Name + "\" não encontrado");
  ppQ_Reports.Edit();
  ppQ_Reports.FieldByName("LAYOUT").SetAsString(texto);
  ppQ_Reports.Post();
  // Comes after Post so that a save that throws leaves the report marked as modified.
  RB_Designer->SetModified(false);
}

void TF_LayoutNotaFiscalDetalhe::ppQ_ReportsAfterPost(TDataSet&) {
  TDatabase* base = TDatabase::FindDatabase(ppQ_Reports.DatabaseName);
  // Commits the template as soon as it is posted, while the designer is still closing. The ending
  // in DesignReport then finds no open transaction and skips its own commit.
  if (base && base->InTransaction()) base->Commit();
}

void TF_LayoutNotaFiscalDetalhe::FormClose(TObject* Sender, TCloseAction& Action) {
  TF_DetailGrid5::FormClose(Sender, Action);
}
