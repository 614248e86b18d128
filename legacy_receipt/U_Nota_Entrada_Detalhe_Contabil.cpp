// The ledger destination of a note ("Contábil"): the commitment, or the ledger account with
// the unified chart, and the cost object; each must be active where it is named.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/config_routines.h"
#include "core/module_query.h"
#include "platform/base/exceptions.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

// Builds the two pairs of code field and lookup button. Each TDBText shows a DESCRICAO field that
// the exit handler of its code field fills in.
void TF_Nota_Entrada_Detalhe::CriaContabil(TDataSource* DS) {
  using F = TF_Nota_Entrada_Detalhe;
  LabelEmpenho =
      Add<TLabel>(this, "LabelEmpenho", {.Parent = tbsContabil, .Bounds = {8, 8, 120, 16}, .Caption = "Empenho"});
  DBEdit23 = Add<TDBEdit>(this, "DBEdit23",
                          {.Parent = tbsContabil,
                           .Bounds = {8, 24, 90, 22},
                           .DataSource = DS,
                           .DataField = "CODIGO_EMPENHO",
                           .OnExit = Bind(this, &F::DBEdit23Exit),
                           .OnKeyDown = Bind(this, &F::DBEdit23KeyDown)});
  b_empenho = Add<TSpeedButton>(this, "b_empenho",
                                {.Parent = tbsContabil,
                                 .Bounds = {100, 24, 24, 22},
                                 .Caption = "...",
                                 .OnClick = Bind(this, &F::b_empenhoClick)});
  DBTextEmpenho = Add<TDBText>(
      this, "DBTextEmpenho",
      {.Parent = tbsContabil, .Bounds = {130, 26, 400, 18}, .DataSource = DS, .DataField = "DESCRICAO_EMPENHO"});
  LabelObjetoCusto = Add<TLabel>(this, "LabelObjetoCusto",
                                 {.Parent = tbsContabil, .Bounds = {8, 52, 120, 16}, .Caption = "Objeto de Custo"});
  DBEdit24 = Add<TDBEdit>(this, "DBEdit24",
                          {.Parent = tbsContabil,
                           .Bounds = {8, 68, 90, 22},
                           .DataSource = DS,
                           .DataField = "CODIGO_OBJETO_CUSTO",
                           .OnExit = Bind(this, &F::DBEdit24Exit),
                           .OnKeyDown = Bind(this, &F::DBEdit24KeyDown)});
  b_objeto_custo = Add<TSpeedButton>(this, "b_objeto_custo",
                                     {.Parent = tbsContabil,
                                      .Bounds = {100, 68, 24, 22},
                                      .Caption = "...",
                                      .OnClick = Bind(this, &F::b_objeto_custoClick)});
  DBTextObjetoCusto = Add<TDBText>(
      this, "DBTextObjetoCusto",
      {.Parent = tbsContabil, .Bounds = {130, 70, 400, 18}, .DataSource = DS, .DataField = "DESCRICAO_OBJETO_CUSTO"});
}

// Refreshes the description first and checks the code afterwards, so a refused commitment still
// shows its name beside the warning. Outside edit mode it does nothing, which keeps plain tabbing
// through a note from writing to it.
void TF_Nota_Entrada_Detalhe::DBEdit23Exit(TObject*) {
  if (!Editando()) return;
  TQuery& nota = *MainTable;
  const bool unificado = plano_contas_unificado == 1;
  // 1.
  nota.FieldByName("DESCRICAO_EMPENHO")
      .SetValue(nota.FieldByName("CODIGO_EMPENHO").IsNull()
                    ? Variant::Null()
                    : BuscaCampo("NORVA_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", "",
                                 nota.FieldByName("CODIGO_EMPENHO").Value()));
  // 2.
  const std::string texto = DBEdit23->Text();
  // A cleared field ends here: its description has just been set to null and there is no code to
  // check.
  if (texto.empty()) return;
  if (unificado) verifica_conta_contabil();
  auto q = NovaConsulta(
      "Select /*PRG #1754*/ ativo, tipo_empenho_financeiro from norva_ger.empenho \n"
      "  Where codigo_empenho = :codigo_empenho");
  q->ParamByName("codigo_empenho").SetAsString(texto);
  q->Open();
  // A code with no EMPENHO row passes without a warning here, unlike the cost object check in
  // DBEdit24Exit.
  if (q->IsEmpty()) return;
  std::string aviso;
  // The first failing test decides the message: with ativo = 0 and tipo_empenho_financeiro = 0 the
  // user reads just that the entry is deactivated. The unified chart changes the wording, not the
  // rule.
  if (q->FieldByName("ativo").AsFloat() == 0)
    aviso = unificado ? "Conta Contábil Desativada!!" : "Empenho Desativado!!";
  else if (q->FieldByName("tipo_empenho_financeiro").AsFloat() == 0)
    aviso = unificado ? "Conta Contábil não ativada para Financeiro!!" : "Empenho não ativado para Financeiro!!";
  if (aviso.empty()) return;
  MessageDlg(aviso, mtWarning, {mbOK});
  // Focus has to move before Abort, which raises and never returns. CanFocus guards against
  // SetFocus raising on a hidden or disabled control.
  if (DBEdit23->CanFocus()) DBEdit23->SetFocus();
  // Abort raises the silent exception, so the action that made the field lose focus stops without
  // a second message.
  Abort();
}

// Works like DBEdit23Exit, with the description written before the check, but a single test covers
// both failures and the chart mode plays no part.
void TF_Nota_Entrada_Detalhe::DBEdit24Exit(TObject*) {
  if (!Editando()) return;
  TQuery& nota = *MainTable;
  // 1.
  nota.FieldByName("DESCRICAO_OBJETO_CUSTO")
      .SetValue(nota.FieldByName("CODIGO_OBJETO_CUSTO").IsNull()
                    ? Variant::Null()
                    : BuscaCampo("NORVA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "",
                                 nota.FieldByName("CODIGO_OBJETO_CUSTO").Value()));
  // 2. An unknown cost object counts as inactive.
  const std::string texto = DBEdit24->Text();
  if (texto.empty()) return;
  auto q = NovaConsulta("SELECT ativo from NORVA_ger.objeto_custo\nwhere codigo_objeto_custo = :codigo_objeto_custo ");
  q->ParamByName("codigo_objeto_custo").SetAsString(texto);
  q->Open();
  // The one way to pass is a row that exists with a nonzero Ativo. IsEmpty is tested first, so the
  // field is read just when there is a row.
  if (!q->IsEmpty() && q->FieldByName("Ativo").AsFloat() != 0) return;
  MessageDlg("Objeto de Custo não esta Ativo!!", mtWarning, {mbOK});
  if (DBEdit24->CanFocus()) DBEdit24->SetFocus();
  Abort();
}

// F3 acts as the lookup button and respects its Enabled state, so disabling the button also turns
// the shortcut off.
void TF_Nota_Entrada_Detalhe::DBEdit23KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_empenho->Enabled()) b_empenho->Click();
}

void TF_Nota_Entrada_Detalhe::DBEdit24KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_objeto_custo->Enabled()) b_objeto_custo->Click();
}
