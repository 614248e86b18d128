// The tab "Histórico do Bem": remarks about the assets the note's items distribute cost to.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Historico_Equipamento.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

// Builds the asset-remarks tab in code and runs its add, change and delete commands over one
// cached query, Q_HistoricoEquip. Upd_HistoricoEquip carries the statements that write its rows,
// and the grid and the dialog both work through DS_HistoricoEquip. The click handlers pass the
// query to the dialog, which does the insert, edit or delete. AfterInsert fills the keys of a new
// row, and BeforePost refuses an asset that has no cost entry in the note.
// AbreHistoricoEquipamento binds the note's key, so it has to run before the commands find any
// rows.
void TF_Nota_Entrada_Detalhe::CriaEquipamento() {
  using F = TF_Nota_Entrada_Detalhe;
  Declara(
      Q_HistoricoEquip,
      {.Sql =
           "SELECT /*PRG #1754*/ B.DESCRICAO, H.ID_HISTORICO_NOTA_EQUIPAMENTO, H.ID_BEM, H.SEQUENCIAL_NOTA_ENTRADA,\n"
           "       H.OBSERVACOES, B.CODIGO_BEM, RPAD(H.OBSERVACOES, 50) OBSERVACAO\n"
           "  FROM NORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO H\n"
           "  LEFT JOIN NORVA_FIS.BEM B ON B.ID_BEM = H.ID_BEM\n"
           " WHERE H.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
           " ORDER BY H.ID_HISTORICO_NOTA_EQUIPAMENTO",
       .CachedUpdates = true,
       .Update = &Upd_HistoricoEquip,
       .AfterInsert = Bind(this, &F::Q_HistoricoEquipAfterInsert),
       .BeforePost = Bind(this, &F::Q_HistoricoEquipBeforePost)});
  Upd_HistoricoEquip.InsertSQL.SetText(
      "INSERT /*PRG #1754*/ INTO NORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO (ID_HISTORICO_NOTA_EQUIPAMENTO, ID_BEM,\n"
      "  SEQUENCIAL_NOTA_ENTRADA, OBSERVACOES)\n"
      "VALUES (:ID_HISTORICO_NOTA_EQUIPAMENTO, :ID_BEM, :SEQUENCIAL_NOTA_ENTRADA, :OBSERVACOES)");
  // SEQUENCIAL_NOTA_ENTRADA is left out of the update, so a remark cannot move to another note.
  // The OLD_ parameter finds the row by the key it was read with. CODIGO_BEM, DESCRICAO and
  // OBSERVACAO exist only for display and appear in none of the three statements.
  Upd_HistoricoEquip.ModifySQL.SetText(
      "UPDATE /*PRG #1754*/ NORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO SET ID_BEM = :ID_BEM, OBSERVACOES = :OBSERVACOES\n"
      " WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO");
  Upd_HistoricoEquip.DeleteSQL.SetText(
      "DELETE /*PRG #1754*/ FROM NORVA_MAT.HISTORICO_NOTA_EQUIPAMENTO\n"
      " WHERE ID_HISTORICO_NOTA_EQUIPAMENTO = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO");
  PanelEquipamento =
      Add<TPanel>(this, "PanelEquipamento", {.Parent = TabSheetEquipamento, .Align = alTop, .Height = 44});
  b_AdicionaHistorico = Add<TSpeedButton>(
      this, "b_AdicionaHistorico",
      {.Parent = PanelEquipamento, .Caption = "Adiciona", .OnClick = Bind(this, &F::b_AdicionaHistoricoClick)});
  b_ModificaHist = Add<TSpeedButton>(
      this, "b_ModificaHist",
      {.Parent = PanelEquipamento, .Caption = "Modifica", .OnClick = Bind(this, &F::b_ModificaHistClick)});
  b_ExcluiHistorico = Add<TSpeedButton>(
      this, "b_ExcluiHistorico",
      {.Parent = PanelEquipamento, .Caption = "Exclui   ", .OnClick = Bind(this, &F::b_ExcluiHistoricoClick)});
  PopupEquipamento = Add<TPopupMenu>(this, "PopupEquipamento");
  AddMenuItems(this, PopupEquipamento->Items(),
               {{&Adiciona9, "Adiciona9", "Adiciona", "Ins", Bind(this, &F::b_AdicionaHistoricoClick)},
                {&Modifica9, "Modifica9", "Modifica", "Enter", Bind(this, &F::b_ModificaHistClick)},
                {&Exclui9, "Exclui9", "Exclui", "Ctrl+Del", Bind(this, &F::b_ExcluiHistoricoClick)}});
  DBGrid9 = Add<TDBGrid>(this, "DBGrid9",
                         {.Parent = TabSheetEquipamento,
                          .Align = alClient,
                          .ReadOnly = true,
                          .DataSource = &DS_HistoricoEquip,
                          .PopupMenu = PopupEquipamento,
                          .OnDblClick = [this](TObject* Sender) {
                            if (b_ModificaHist->Enabled()) b_ModificaHistClick(Sender);
                          }});
  SetColumns(DBGrid9, {
                          {.FieldName = "CODIGO_BEM", .Title = "Bem", .Width = 70},
                          {.FieldName = "DESCRICAO", .Title = "Descrição", .Width = 250},
                          {.FieldName = "OBSERVACAO", .Title = "Observação", .Width = 300},
                      });
}

void TF_Nota_Entrada_Detalhe::CriaDialogoEquipamento() {
  auto* dialogo = MakeComponent<TF_Nota_Entrada_Detalhe_Historico_Equipamento>(nullptr, &DS_HistoricoEquip).release();
  // The dialog gets a callback instead of a number, so it asks for the key at the moment of use
  // and follows the form when the note changes.
  dialogo->ChaveNota = [this] { return ChaveNota(); };
  F_Nota_Entrada_Detalhe_Historico_Equipamento = dialogo;
}

void TF_Nota_Entrada_Detalhe::AbreHistoricoEquipamento() {
  // The key is bound while the query is closed, because the rows are selected at Open.
  Q_HistoricoEquip.Close();
  Q_HistoricoEquip.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_HistoricoEquip.Open();
}

void TF_Nota_Entrada_Detalhe::b_AdicionaHistoricoClick(TObject*) {
  if (!b_AdicionaHistorico->Enabled()) return;
  // The note is saved before its remark is added, since the new row refers to it by key. The query
  // is then opened only if it is closed, which keeps rows already loaded.
  GravaEEdita();
  if (!Q_HistoricoEquip.Active()) AbreHistoricoEquipamento();
  // With no dialog created yet, or one that is not a TF_DetailGrid2, the cast gives null and the
  // click ends without an insert.
  if (auto* dialogo = dynamic_cast<TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Historico_Equipamento))
    dialogo->NovoRegistro(Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe::b_ModificaHistClick(TObject*) {
  if (!b_ModificaHist->Enabled() || !Q_HistoricoEquip.Active() || Q_HistoricoEquip.IsEmpty()) return;
  if (auto* dialogo = dynamic_cast<TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Historico_Equipamento))
    dialogo->AlteraRegistro(Q_HistoricoEquip);
  // Reading the rows again brings the joined code and description in line with the asset chosen in
  // the dialog; BeforePost refreshes only the short remark.
  AbreHistoricoEquipamento();
}

void TF_Nota_Entrada_Detalhe::b_ExcluiHistoricoClick(TObject*) {
  if (!b_ExcluiHistorico->Enabled() || !Q_HistoricoEquip.Active() || Q_HistoricoEquip.IsEmpty()) return;
  if (auto* dialogo = dynamic_cast<TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Historico_Equipamento))
    dialogo->ExcluiRegistro(Q_HistoricoEquip);
}

void TF_Nota_Entrada_Detalhe::Q_HistoricoEquipAfterInsert(TDataSet& d) {
  // The key and the sequence number are set as soon as the insert starts, so both are in place
  // when the row is posted. An insert that is cancelled still uses up its number.
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  d.FieldByName("ID_HISTORICO_NOTA_EQUIPAMENTO")
      .SetAsFloat(ProximaSequencia("NORVA_MAT.SQ_HISTORICO_NOTA_EQUIPAMENTO"));
}

void TF_Nota_Entrada_Detalhe::Q_HistoricoEquipBeforePost(TDataSet& d) {
  // The asset must occur in the note's own cost distribution. An asset that exists in BEM but
  // received no cost from this note yields no row here and is refused.
  auto q = NovaConsulta(
      "SELECT /*PRG #1754*/ O.ID_BEM FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
      " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND O.ID_BEM = :ID_BEM");
  q->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  q->ParamByName("ID_BEM").SetAsFloat(d.FieldByName("ID_BEM").AsFloat());
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg("Bem Inválido! Não existe lançamentos para o mesmo nesta nota !", mtInformation, {mbOK});
    if (auto* dialogo =
            dynamic_cast<TF_Nota_Entrada_Detalhe_Historico_Equipamento*>(F_Nota_Entrada_Detalhe_Historico_Equipamento);
        dialogo && dialogo->DBEdit4->CanFocus())
      dialogo->DBEdit4->SetFocus();
    // Abort raises a silent exception that stops the post, so the message and the move of focus
    // have to come before it and the line that fills OBSERVACAO is not reached.
    Abort();
  }
  // The grid shows OBSERVACAO, which the database computes only on reading, so it is filled by
  // hand for the posted row. A remark of 60 characters shows its first 40 here and its first 50
  // once the query is reopened.
  d.FieldByName("OBSERVACAO").SetAsString(d.FieldByName("OBSERVACOES").AsString().substr(0, 40));
}
