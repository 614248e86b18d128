/*
 * Builds and drives the dialog that enters one occurrence of a payable title. It has no dataset of
 * its own: its data-bound controls and handlers work on the detail form's Q_HistoricoOcorrencia,
 * and that form's handlers fill in the new row and check it before it is posted. Leaving the type
 * field, or picking a type in the search, looks the type up, and the result decides how the
 * complement edit behaves. That edit is not data-bound, so its change handler carries the text to
 * COMPLEMENTO.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/detalhe_comum.h"

#include "core/module_query.h"
#include "core/rotinas_tela.h"
#include "core/session_routines.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

using namespace titulo_detalhe;

// Shared by the type lookup here and by the detail form's check before post, so both refusals read
// the same.
std::string MensagemPermissaoOcorrencia(const std::string& Usuario, const std::string& Descricao) {
  return "Operação não permitida! Usuário: \"" + Usuario + "\", não tem permissão na oocorrencia a pagar: \"" +
         Descricao + "\".  Por favor, verifique!";
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(TComponent* AOwner,
                                                                       TF_Titulo_Pagar_Detalhe* Detalhe)
    : TF_DetailGrid2(AOwner), detalhe_(Detalhe) {
  using F = TF_Titulo_Pagar_Detalhe_Ocorrencia;
  SetName("F_Titulo_Pagar_Detalhe_Ocorrencia");
  SetCaption("Detalhes Ocorrências");
  SetWidth(560);
  SetHeight(330);
  // Points into the detail form, which is not owned here: Detalhe must be non-null and must
  // outlive the dialog.
  TDataSource* ds = &detalhe_->DS_HistoricoOcorrencia;
  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {8, 48, 60, 16}, .Caption = "Data"});
  AdrockDBDateTimeEdit1 =
      Add<TDBDateEdit>(this, "AdrockDBDateTimeEdit1",
                       {.Bounds = {8, 64, 100, 22}, .Enabled = false, .DataSource = ds, .DataField = "DATA"});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {8, 92, 80, 16}, .Caption = "Ocorrência"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Bounds = {8, 108, 70, 22},
                          .DataSource = ds,
                          .DataField = "ID_OCORRENCIA_PAGAR",
                          .OnExit = Bind(this, &F::DBEdit1Exit),
                          .OnKeyDown = Bind(this, &F::DBEdit1KeyDown)});
  b_ocorrencia =
      Add<TSpeedButton>(this, "b_ocorrencia",
                        {.Bounds = {79, 108, 22, 22}, .Caption = "...", .OnClick = Bind(this, &F::b_ocorrenciaClick)});
  DBText3 = Add<TDBText>(this, "DBText3",
                         {.Bounds = {106, 112, 430, 16}, .DataSource = ds, .DataField = "DESCRICAO_OCORRENCIA"});
  Label3 = Add<TLabel>(this, "Label3", {.Bounds = {8, 136, 90, 16}, .Caption = "Complemento"});
  AdrockMaskEdit1 = Add<TMaskEdit>(this, "AdrockMaskEdit1",
                                   {.Bounds = {8, 152, 200, 22}, .OnChange = Bind(this, &F::AdrockMaskEdit1Change)});
  Label4 = Add<TLabel>(this, "Label4", {.Bounds = {8, 180, 90, 16}, .Caption = "Observação"});
  DBMemo1 = Add<TDBMemo>(this, "DBMemo1",
                         {.Bounds = {8, 196, 530, 90}, .MaxLength = 1024, .DataSource = ds, .DataField = "OBSERVACAO"});
  FirstTabField = AdrockDBDateTimeEdit1;
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow(TObject* Sender) {
  FirstTabField = AdrockDBDateTimeEdit1;
  TF_DetailGrid2::FormShow(Sender);
  AdrockDBDateTimeEdit1->SetEnabled(false);
  // Clears what an earlier showing may have left. The mask goes first, so the empty text is not
  // laid out by an old date mask.
  AdrockMaskEdit1->SetEditMask("");
  AdrockMaskEdit1->SetText("");
  // The first tab field is the disabled date edit, so focus is sent to the type code instead.
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick(TObject* Sender) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_ocorrencia->Enabled()) b_ocorrencia->Click();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick(TObject*) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  TF_PesquisaGlobal& p = *F_PesquisaGlobal;
  // The search matches the description, but ResultField = 2 returns the second column, the code.
  // The WHERE clause leaves out types the user may not use; a typed code gets that test in
  // DBEdit1Exit.
  const Variant v = Pesquisa(p,
                             "SELECT /*PRG #4044*/ O.DESCRICAO \"Descrição\", O.ID_OCORRENCIA_PAGAR \"Código\"\n"
                             "  FROM NORVA_FIN.OCORRENCIA_PAGAR O\n"
                             " WHERE UPPER(O.DESCRICAO) LIKE UPPER(:wordsearch)\n"
                             "   AND NORVA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(O.ID_OCORRENCIA_PAGAR) = 1\n"
                             " ORDER BY O.DESCRICAO",
                             {.ResultField = 2, .WordSearch = true});
  if (v.IsNull()) return;
  TDataSet& o = detalhe_->Q_HistoricoOcorrencia;
  if (!Editando(o)) o.Edit();
  o.FieldByName("ID_OCORRENCIA_PAGAR").SetValue(v);
  // Writing the field in code does not leave the edit, so the lookup is run by hand.
  DBEdit1Exit(DBEdit1);
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit(TObject*) {
  TDataSet& o = detalhe_->Q_HistoricoOcorrencia;
  if (!Editando(o)) return;
  auto q = NovaConsulta(
      "SELECT /*PRG #4044*/ O.DESCRICAO, NVL(O.COMPLEMENTO, 0) COMPLEMENTO, O.TIPO_COMPLEMENTO, O.CAMPO_MODIFICACAO,\n"
      "       NORVA_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(O.ID_OCORRENCIA_PAGAR) PERMISSAO\n"
      "  FROM NORVA_FIN.OCORRENCIA_PAGAR O WHERE O.ID_OCORRENCIA_PAGAR = :ID");
  q->ParamByName("ID").SetValue(o.FieldValues("ID_OCORRENCIA_PAGAR"));
  q->Open();
  if (!q->IsEmpty()) {
    o.FieldByName("COMPLEMENTO").EditMask.clear();
    if (Num(q->FieldByName("PERMISSAO")) == 0) {
      MessageDlg(MensagemPermissaoOcorrencia(UsuarioBanco(), q->FieldByName("DESCRICAO").AsString()), mtError, {mbOK});
      if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
      // Abort ends the handler, so a refused type never sets up the complement below.
      Abort();
    }
    TDataSet& t = detalhe_->Titulo();
    if (Num(q->FieldByName("COMPLEMENTO")) == 1) {
      Habilita(AdrockMaskEdit1, true);
      const std::string tipo = q->FieldByName("TIPO_COMPLEMENTO").AsString();
      // In Delphi mask syntax the 0 in the second part keeps the slashes out of the text:
      // 31/12/2024 reaches COMPLEMENTO as 31122024.
      if (tipo == "D") {
        AdrockMaskEdit1->SetEditMask("!99/99/0000;0;");
      } else if (tipo == "C") {
        AdrockMaskEdit1->SetEditMask("");
        const std::string campo = q->FieldByName("CAMPO_MODIFICACAO").AsString();
        if (campo == "U") {
          // Offers the title's current number as a starting text the user can change: title 123
          // puts "123" in the edit.
          AdrockMaskEdit1->SetText(t.FieldByName("NUMERO_TITULO").AsString());
        } else if (campo == "R") {
          AdrockMaskEdit1->SetText(t.FieldByName("NUMERO_TITULO_BANCO").AsString());
        } else if (campo == "G") {
          // Nothing to type for G. The "." passes the check for an empty complement before post,
          // and the change handler is what takes it to the field.
          AdrockMaskEdit1->SetText(".");
          Habilita(AdrockMaskEdit1, false);
        }
      } else if (tipo == "V") {
        // V needs no typing either, but here the "." goes straight to the field and the edit keeps
        // its text.
        o.FieldByName("COMPLEMENTO").SetAsString(".");
        AdrockMaskEdit1->SetEnabled(false);
      } else if (tipo == "N") {
        AdrockMaskEdit1->SetEditMask("");  // an amount, read as a number when saved
      }
    } else {
      // A type without a complement, null counting as 0, still gets ".", because the post refuses
      // an empty COMPLEMENTO.
      o.FieldByName("COMPLEMENTO").SetAsString(".");
      Habilita(AdrockMaskEdit1, false, clMenu);
    }
  }
  // An unknown code sets the description to null, so no earlier type's name stays beside it.
  o.FieldByName("DESCRICAO_OCORRENCIA").SetValue(q->IsEmpty() ? Variant() : q->FieldValues("DESCRICAO"));
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change(TObject*) {
  TDataSet& o = detalhe_->Q_HistoricoOcorrencia;
  // FormShow also resets the edit when no row is being edited; the test keeps such changes away
  // from the dataset.
  if (Editando(o)) o.FieldByName("COMPLEMENTO").SetAsString(AdrockMaskEdit1->Text());
}
