// The checks of a divergence write-off and its approval workflow: a company writes warnings
// off directly, or through a request that others decide; while the request is pending or
// visaed the note is locked.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "receipt/U_Consulta_Divergencia_Baixar.h"

#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

namespace {

// Only existence matters, hence the constant 1 in the select. Tipo goes into the SQL text as it
// is, so callers pass fixed letters, here "O" and "A"; q keeps the query alive until the result
// has been tested.
bool TemDivergencia(double Nota, const char* Tipo) {
  std::unique_ptr<TQuery> q;
  return !AbreConsulta(q, std::string("SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE TIPO = '") +
                              Tipo + "' AND SEQUENCIAL_NOTA_ENTRADA = " + FormatFloat("0", Nota))
              ->IsEmpty();
}

}  // namespace

// Builds two panels at the bottom of the same tab: Panel14 shows the write-off columns of the note
// itself, pnlWorkflow the request read through dsWorkflow. verificaWorkflow later shows one and
// hides the other.
void TF_Nota_Entrada_Detalhe::CriaWorkflow(TDataSource* DS) {
  Panel14 = Add<TPanel>(this, "Panel14", {.Parent = TabSheetConferencia, .Align = alBottom, .Height = 60});
  Add<TLabel>(this, "Label_DataBaixa", {.Parent = Panel14, .Bounds = {8, 4, 100, 16}, .Caption = "Data da Baixa"});
  DBTextDataBaixa = Add<TDBText>(
      this, "DBTextDataBaixa",
      {.Parent = Panel14, .Bounds = {8, 20, 100, 16}, .DataSource = DS, .DataField = "DATA_BAIXA_DIVERGENCIA"});
  Add<TLabel>(this, "Label_UsuarioBaixa", {.Parent = Panel14, .Bounds = {116, 4, 100, 16}, .Caption = "Usuário"});
  DBTextUsuarioBaixa = Add<TDBText>(
      this, "DBTextUsuarioBaixa",
      {.Parent = Panel14, .Bounds = {116, 20, 100, 16}, .DataSource = DS, .DataField = "USUARIO_BAIXA_DIVERGENCIA"});
  Add<TLabel>(this, "Label_Justificativa",
              {.Parent = Panel14, .Bounds = {224, 4, 100, 16}, .Caption = "Justificativa"});
  // Read only because the text comes from the dialog in verificaAdvertencia, which writes it to
  // this field.
  DBMemoJustificativa = Add<TDBMemo>(this, "DBMemoJustificativa",
                                     {.Parent = Panel14,
                                      .Bounds = {224, 20, 500, 36},
                                      .ReadOnly = true,
                                      .DataSource = DS,
                                      .DataField = "JUSTIFICATIVA_BAIXA_DIVERGEN"});
  // Hidden until verificaWorkflow has read how the company writes divergences off.
  pnlWorkflow = Add<TPanel>(this, "pnlWorkflow",
                            {.Parent = TabSheetConferencia, .Align = alBottom, .Height = 60, .Visible = false});
  Add<TLabel>(this, "Label_WorkflowData", {.Parent = pnlWorkflow, .Bounds = {8, 4, 100, 16}, .Caption = "Data"});
  DBTextWorkflowData =
      Add<TDBText>(this, "DBTextWorkflowData",
                   {.Parent = pnlWorkflow, .Bounds = {8, 20, 100, 16}, .DataSource = &dsWorkflow, .DataField = "DATA"});
  Add<TLabel>(this, "Label_WorkflowUsuario",
              {.Parent = pnlWorkflow, .Bounds = {116, 4, 100, 16}, .Caption = "Usuário"});
  DBTextWorkflowUsuario = Add<TDBText>(
      this, "DBTextWorkflowUsuario",
      {.Parent = pnlWorkflow, .Bounds = {116, 20, 100, 16}, .DataSource = &dsWorkflow, .DataField = "USUARIO"});
  Add<TLabel>(this, "Label_WorkflowSituacao",
              {.Parent = pnlWorkflow, .Bounds = {224, 4, 100, 16}, .Caption = "Situação"});
  DBTextWorkflowSituacao = Add<TDBText>(
      this, "DBTextWorkflowSituacao",
      {.Parent = pnlWorkflow, .Bounds = {224, 20, 100, 16}, .DataSource = &dsWorkflow, .DataField = "SITUACAO"});
  Add<TLabel>(this, "Label_WorkflowJustificativa",
              {.Parent = pnlWorkflow, .Bounds = {332, 4, 100, 16}, .Caption = "Justificativa"});
  DBMemoWorkflowJustificativa = Add<TDBMemo>(this, "DBMemoWorkflowJustificativa",
                                             {.Parent = pnlWorkflow,
                                              .Bounds = {332, 20, 400, 36},
                                              .ReadOnly = true,
                                              .DataSource = &dsWorkflow,
                                              .DataField = "JUSTIFICATIVA"});
  // The latest request decides.
  Declara(qryWorkflow, {.Sql = "SELECT /*PRG #1754*/ W.DATA, W.USUARIO,\n"
                               "       CASE W.SITUACAO WHEN 'R' THEN 'Reprovado' WHEN 'A' THEN 'Aprovado'\n"
                               "                       WHEN 'V' THEN 'Vistado' ELSE 'Pendente' END SITUACAO,\n"
                               "       W.JUSTIFICATIVA\n"
                               "  FROM NORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW W\n"
                               " WHERE W.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                               " ORDER BY W.DATA DESC, W.ID_APROVACAO_DIVERG_WORKFLOW DESC"});
}

// The server validation runs before the query, so the test sees whatever divergences it leaves.
// Abort raises a silent exception after the message, so the caller's next steps do not run.
void TF_Nota_Entrada_Detalhe::verificaAdvertenciaObrigatoria() {
  ExecutaBlocoNota("BEGIN\n NORVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(:SEQUENCIAL_NOTA);\nEND;");
  if (TemDivergencia(ChaveNota(), "O")) {
    MessageDlg("É necessário resolver todas as divergências do tipo \"Obrigatório!\"", mtInformation, {mbOK});
    Abort();
  }
}

// Has three outcomes: an "O" divergence aborts, no "A" divergence or a cancelled dialog returns
// normally with nothing written, and a confirmed dialog stores a new request. A normal return
// therefore does not prove that a request was made.
void TF_Nota_Entrada_Detalhe::verificaAdvertencia() {
  ExecutaBlocoNota("BEGIN\n NORVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(:SEQUENCIAL_NOTA);\nEND;");
  if (TemDivergencia(ChaveNota(), "O")) {
    MessageDlg(
        "Para baixar divergências pelo workflow é necessário resolver todas as divergências do tipo "
        "\"Obrigatório!\"",
        mtInformation, {mbOK});
    Abort();
  }
  if (!TemDivergencia(ChaveNota(), "A")) return;
  std::unique_ptr<TF_Consulta_Divergencia_Baixar> dialogo(NewComponent<TF_Consulta_Divergencia_Baixar>(Application));
  if (dialogo->ShowModal() != mrOk) return;
  // The text is copied out first, because the reset below destroys the dialog together with its
  // memo.
  const std::string justificativa = dialogo->Memo1->Text();
  dialogo.reset();
  TQuery& nota = *MainTable;
  if (!Editando()) nota.Edit();
  nota.FieldByName("JUSTIFICATIVA_BAIXA_DIVERGEN").SetAsString(justificativa);
  // The request and the note's justification are stored together.
  TDatabase& db = nota.Database();
  // A transaction already open is joined rather than nested; in that case the rollback below also
  // undoes the work done in it earlier.
  if (!db.InTransaction()) db.StartTransaction();
  try {
    // The request starts as 'P', which qryWorkflow shows as Pendente and verificaWorkflow treats
    // as a lock. The justification is not part of this row; it goes to the note.
    std::unique_ptr<TQuery> pedido = NovaConsulta(
        "INSERT /*PRG #1754*/ INTO NORVA_MAT.APROVACAO_DIVERGENCIA_WORKFLOW\n"
        " (ID_APROVACAO_DIVERG_WORKFLOW, SEQUENCIAL_NOTA_ENTRADA, DATA, USUARIO, SITUACAO)\n"
        "VALUES (:ID, :SEQUENCIAL_NOTA_ENTRADA, SYSDATE, USER, 'P')");
    pedido->ParamByName("ID").SetAsFloat(ProximaSequencia("norva_mat.sq_aprovacao_diverg_workflow"));
    pedido->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
    pedido->ExecSQL();
    // Saving the note inside the try means that a refusal by its own save rules also undoes the
    // request just inserted.
    Grava();
    nota.Edit();
  } catch (...) {
    // The transaction may already have ended by the time the error arrives, hence the test. The
    // rethrow lets the caller learn that nothing was requested.
    if (db.InTransaction()) db.Rollback();
    throw;
  }
}

// Chooses the panel from the company's setting, reloads the latest request and then opens or locks
// the form's controls by its status. It can be called again whenever the note or its request
// changes, since it closes and reopens the query itself.
void TF_Nota_Entrada_Detalhe::verificaWorkflow() {
  if (!MainTable) return;
  // 1. and 2. The direct write-off has no request to decide.
  const Variant forma = BuscaCampo("NORVA_MAT.NOTA_ENTRADA_PARAMETROS", "FORMA_BAIXAR_DIVERGENCIA", "CODIGO_EMPRESA",
                                   "", MainTable->FieldByName("CODIGO_EMPRESA").Value());
  // No parameter and 0 both mean the direct write-off; other values lead to the workflow.
  if (forma.IsNull() || forma.AsFloat() == 0) {
    b_reabrir->SetEnabled(false);
    b_reabrir->SetVisible(false);
    // With b_reabrir hidden the protocol button moves 136 pixels left, from 646 to 510; the
    // workflow branch puts it back.
    btnProtocolo->SetLeft(510);
    ReabrirDivergncias1->SetEnabled(false);
    Panel14->SetVisible(true);
    pnlWorkflow->SetVisible(false);
    return;
  }
  // 3.
  btnProtocolo->SetLeft(646);
  b_reabrir->SetVisible(true);
  Panel14->SetVisible(false);
  pnlWorkflow->SetVisible(true);
  // The query is closed first so that it runs again with this note's key and does not keep the
  // rows of an earlier one.
  qryWorkflow.Close();
  qryWorkflow.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  qryWorkflow.Open();
  // 4.
  if (b_conferir_nota->Caption() != "&Fechar Nota" || Fechada()) {
    // The panel has been filled by now, so a closed note still shows its request, but none of the
    // controls below are touched.
    b_reabrir->SetEnabled(false);
    return;
  }
  // 5.
  const std::string situacao = qryWorkflow.IsEmpty() ? "" : Trim(qryWorkflow.FieldByName("SITUACAO").AsString());
  // An approved request leaves the controls as they stand, neither locked nor reopened.
  if (situacao == "Aprovado") return;
  // These texts are the ones the CASE in qryWorkflow yields, so both must change together. No
  // request and Reprovado both give false, which makes the note editable again.
  const bool trava = situacao == "Pendente" || situacao == "Vistado";
  FecharNota1->SetEnabled(!trava);
  BaixarDivergncias1->SetEnabled(!trava);
  ReabrirDivergncias1->SetEnabled(trava);
  const bool inserindo = MainTable->State() == dsInsert;
  // Edits in this list keep the state set elsewhere when the note is unlocked; a lock still
  // disables them.
  static const char* const preservados[] = {"DBEdit5",         "DBEdit28", "DBEdit6", "DBEdit31",
                                            "DBEdtCNPJPessoa", "DBEdit1",  "DBEdit26"};
  // These edits stay disabled even when unlocked, but in the window colour rather than the grey of
  // a lock.
  static const char* const fechados[] = {"DBEdit4", "DBEdit25", "DBEdit30", "DBEdit32", "DBEdit2", "DBEdit3"};
  auto nomeEm = [](const std::string& nome, const auto& lista) {
    for (const char* n : lista)
      if (nome == n) return true;
    return false;
  };
  for (int i = 0; i < ComponentCount(); ++i) {
    TComponent* comp = Components(i);
    const std::string& nome = comp->Name();
    // The specific classes are tested before the general TCustomEdit below; otherwise a descendant
    // of it would be caught there and lose its own rule.
    if (auto* data = dynamic_cast<TDBDateEdit*>(comp)) {
      // 6. and 7. Dates: the entry and issue dates are open only while inserting.
      if (trava) {
        data->SetEnabled(false);
        data->SetColor(clMenu);
      } else if (data == DBDateEdit1 || data == DBDateEdit2) {
        // Other date boxes are left alone when the note is unlocked; a lock disables them all.
        data->SetEnabled(inserindo);
        data->SetColor(inserindo ? clWindow : clMenu);
      }
    } else if (auto* edit = dynamic_cast<TDBEdit*>(comp)) {
      if (trava) {
        edit->SetEnabled(false);
        edit->SetColor(clMenu);
      } else if (nomeEm(nome, fechados)) {
        edit->SetEnabled(false);
        edit->SetColor(clWindow);
      } else if (!nomeEm(nome, preservados)) {
        edit->SetEnabled(true);
        edit->SetColor(clWindow);
      }
    } else if (dynamic_cast<TDBLookupComboBox*>(comp) || dynamic_cast<TCustomEdit*>(comp) ||
               dynamic_cast<TComboBox*>(comp)) {
      // The classes accepted above are handled through TControl, the base that gives them
      // SetEnabled and SetColor in common.
      auto* controle = static_cast<TControl*>(dynamic_cast<TControl*>(comp));
      controle->SetEnabled(!trava);
      controle->SetColor(trava ? clMenu : clWindow);
    } else if (auto* radio = dynamic_cast<TDBRadioGroup*>(comp)) {
      radio->SetEnabled(!trava);
    } else if (auto* botao = dynamic_cast<TSpeedButton*>(comp)) {
      // A locked note leaves new, save, exit and reopen usable. An unlocked one enables the other
      // speed buttons and closes b_reabrir, because no request holds the note.
      if (trava)
        botao->SetEnabled(nome == "B_Novo" || nome == "B_Grava" || nome == "B_Sair" || nome == "b_reabrir");
      else
        botao->SetEnabled(nome != "b_reabrir");
    }
  }
  if (!trava) {
    if (inserindo) {
      // Both edits are in preservados, so the loop skipped them; the partner can be chosen only
      // while the note is being inserted.
      for (TDBEdit* e : {DBEdtCNPJPessoa, DBEdit1}) {
        e->SetEnabled(true);
        e->SetColor(clWindow);
      }
    }
    const std::string s = Situacao();
    // Set after the loop, which may have enabled it along with the speed buttons. Status "D"
    // allows the write-off at once, "V" only for a note that is already stored.
    b_baixar->SetEnabled(s == "D" || (!inserindo && s == "V"));
    ExibeChaveAcesso();
  }
}

// Writes nothing to the request itself: the server validation runs and the screen is then rebuilt
// from what it left.
void TF_Nota_Entrada_Detalhe::b_reabrirClick(TObject*) {
  ExecutaBlocoNota("BEGIN\n NORVA_MAT.PKG_NOTA_ENTRADA.VALIDAR_NOTA(:SEQUENCIAL_NOTA);\nEND;");
  verificaWorkflow();
}
