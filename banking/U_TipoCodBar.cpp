/*
 * Edits one bar-code type together with its field map, shown as a grid of kinds with the map rows
 * beneath them. The type's row belongs to the caller and arrives through DS_TipoCodBar; the form
 * opens two queries of its own on that type's id, one for the groups and one for the rows.
 * AbreConfiguracao reloads both and runs on show and after each change. The buttons and the grid's
 * double click share ChamaCadastroConfigBoleto, which hands the work to F_Config_Boleto, while the
 * events of Q_Config_Boleto number new rows and check the field name before a post.
 */
#include "banking/U_TipoCodBar.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

// The data source is kept as a bare pointer and used without a null check, so it must have a data
// set with ID_TIPO_CODBAR and outlive the form.
TF_TipoCodBar::TF_TipoCodBar(TComponent* AOwner, TDataSource* DS_TipoCodBar)
    : TF_DetailGrid2(AOwner), DS_TipoCodBar(DS_TipoCodBar) {
  using F = TF_TipoCodBar;
  SetName("F_TipoCodBar");
  SetCaption("Tipo de CodBar");
  SetBounds(0, 0, 600, 420);
  // Rows are read from a view, so changes are held as cached updates and written to the table
  // CONFIG_BOLETO by the statements of Upd_Config_Boleto. DESCRICAO_TIPO comes from the view alone
  // and is in none of them.
  Declara(
      Q_Config_Boleto,
      {.Sql =
           "SELECT ID_CONFIG_BOLETO, CODIGO_BANCO, ID_TIPO_CODBAR, TIPO, DESCRICAO_TIPO, ORDEM, NOME_CAMPO, DESCRICAO,"
           " POSICAO, TAMANHO\n"
           "  FROM NORVA_FIN.V_CONFIG_BOLETO\n"
           " WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR\n"
           " ORDER BY TIPO, ORDEM",
       .CachedUpdates = true,
       .Update = &Upd_Config_Boleto});
  Upd_Config_Boleto.InsertSQL.SetText(
      "INSERT INTO NORVA_FIN.CONFIG_BOLETO (CODIGO_BANCO, ID_CONFIG_BOLETO, ID_TIPO_CODBAR, ORDEM, DESCRICAO,"
      " NOME_CAMPO, POSICAO, TAMANHO, TIPO) VALUES (:CODIGO_BANCO, :ID_CONFIG_BOLETO, :ID_TIPO_CODBAR, :ORDEM,"
      " :DESCRICAO, :NOME_CAMPO, :POSICAO, :TAMANHO, :TIPO)");
  // The OLD_ parameter carries the key as it was read, so the row is still found if
  // ID_CONFIG_BOLETO itself was changed.
  Upd_Config_Boleto.ModifySQL.SetText(
      "UPDATE NORVA_FIN.CONFIG_BOLETO SET CODIGO_BANCO = :CODIGO_BANCO, ID_CONFIG_BOLETO = :ID_CONFIG_BOLETO,"
      " ID_TIPO_CODBAR = :ID_TIPO_CODBAR, ORDEM = :ORDEM, DESCRICAO = :DESCRICAO, NOME_CAMPO = :NOME_CAMPO,"
      " POSICAO = :POSICAO, TAMANHO = :TAMANHO, TIPO = :TIPO WHERE ID_CONFIG_BOLETO = :OLD_ID_CONFIG_BOLETO");
  Upd_Config_Boleto.DeleteSQL.SetText(
      "DELETE FROM NORVA_FIN.CONFIG_BOLETO WHERE ID_CONFIG_BOLETO = :OLD_ID_CONFIG_BOLETO");
  Q_Config_Boleto.AfterInsert = Bind(this, &F::Q_Config_BoletoAfterInsert);
  Q_Config_Boleto.BeforePost = Bind(this, &F::Q_Config_BoletoBeforePost);
  // One row per kind. The null columns bear the names the group grid shows, leaving those cells
  // blank on a group row; being constant, they do not disturb the DISTINCT.
  Declara(
      Q_TipoConfig,
      {.Sql =
           "SELECT DISTINCT TIPO, DESCRICAO_TIPO, CAST(NULL AS VARCHAR(1)) CAMPO, CAST(NULL AS VARCHAR(1)) DESCRICAO,"
           " CAST(NULL AS VARCHAR(1)) POSICAO, CAST(NULL AS VARCHAR(1)) TAMANHO"
           "  FROM NORVA_FIN.V_CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"
           " ORDER BY TIPO"});

  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 64});
  Add<TLabel>(this, "Label1", {.Parent = Panel1, .Bounds = {8, 10, 70, 16}, .Caption = "Código"});
  edtCodigo = Add<TDBEdit>(this, "edtCodigo",
                           {.Parent = Panel1,
                            .Bounds = {80, 6, 70, 22},
                            .Color = clBtnFace,
                            .ReadOnly = true,
                            .DataSource = DS_TipoCodBar,
                            .DataField = "ID_TIPO_CODBAR"});
  chkPadrao = Add<TDBCheckBox>(this, "chkPadrao",
                               {.Parent = Panel1,
                                .Bounds = {170, 8, 100, 20},
                                .Caption = "Padrão",
                                .DataSource = DS_TipoCodBar,
                                .DataField = "CODIGO_BARRA_PADRAO",
                                .ValueChecked = "1",
                                .ValueUnchecked = "0"});
  Add<TLabel>(this, "Label2", {.Parent = Panel1, .Bounds = {8, 38, 70, 16}, .Caption = "Descrição"});
  edtDescricao = Add<TDBEdit>(
      this, "edtDescricao",
      {.Parent = Panel1, .Bounds = {80, 34, 400, 22}, .DataSource = DS_TipoCodBar, .DataField = "DESCRICAO"});
  Panel2 = Add<TPanel>(this, "Panel2", {.Align = alBottom, .Height = 36});
  B_Adiciona = Add<TButton>(this, "B_Adiciona",
                            {.Parent = Panel2,
                             .Bounds = {8, 6, 90, 24},
                             .Caption = "Adiciona",
                             .OnClick = Bind(this, &F::ChamaCadastroConfigBoleto)});
  B_Modifica = Add<TButton>(this, "B_Modifica",
                            {.Parent = Panel2,
                             .Bounds = {104, 6, 90, 24},
                             .Caption = "Modifica",
                             .OnClick = Bind(this, &F::ChamaCadastroConfigBoleto)});
  B_Exclui = Add<TButton>(this, "B_Exclui",
                          {.Parent = Panel2,
                           .Bounds = {200, 6, 90, 24},
                           .Caption = "Exclui",
                           .OnClick = Bind(this, &F::ChamaCadastroConfigBoleto)});
  // The map grouped by kind: a row per kind with the kind's text, its map rows under it in
  // the same columns.
  GridConfig = Add<TDBGrid>(this, "GridConfig", {.Align = alClient, .ReadOnly = true, .DataSource = &DS_TipoConfig});
  SetColumns(GridConfig, {{.FieldName = "DESCRICAO_TIPO", .Title = "Ordem", .Width = 100},
                          {.FieldName = "CAMPO", .Title = "Campo", .Width = 150},
                          {.FieldName = "DESCRICAO", .Title = "Descrição Campo", .Width = 180},
                          {.FieldName = "POSICAO", .Title = "Posição", .Width = 60},
                          {.FieldName = "TAMANHO", .Title = "Tamanho", .Width = 60}});
  // Map rows hang under the group with the same TIPO, so both queries must select that column. The
  // widths of the two column sets are equal to keep them aligned.
  GridConfigDet = GridConfig->AddDetailLevel("GridConfigDet", &DS_Config_Boleto, "TIPO", "TIPO");
  GridConfigDet->SetReadOnly(true);
  GridConfigDet->OnDblClick = Bind(this, &F::ChamaCadastroConfigBoleto);
  SetColumns(GridConfigDet, {{.FieldName = "ORDEM", .Title = "Ordem", .Width = 100},
                             {.FieldName = "NOME_CAMPO", .Title = "Campo", .Width = 150},
                             {.FieldName = "DESCRICAO", .Title = "Descrição Campo", .Width = 180},
                             {.FieldName = "POSICAO", .Title = "Posição", .Width = 60},
                             {.FieldName = "TAMANHO", .Title = "Tamanho", .Width = 60}});
  // The dialog works on the same data source as the detail grid, hence on the row that is current
  // there.
  F_Config_Boleto = NewComponent<TF_Config_Boleto>(this, &DS_Config_Boleto);
  FirstTabField = edtDescricao;
}

void TF_TipoCodBar::FormShow(TObject* Sender) {
  FirstTabField = edtDescricao;
  TF_DetailGrid2::FormShow(Sender);
  // Opened after the inherited show, with the type the caller's data set stands on at that moment.
  AbreConfiguracao();
}

void TF_TipoCodBar::AbreConfiguracao() {
  const TField& tipo = DS_TipoCodBar->DataSet()->FieldByName("ID_TIPO_CODBAR");
  for (TQuery* q : {&Q_Config_Boleto, &Q_TipoConfig}) {
    q->Close();
    // A type without an id yet gets a null parameter; in SQL nothing equals null, so both queries
    // open empty instead of showing the map of another type.
    if (tipo.IsNull())
      q->ParamByName("ID_TIPO_CODBAR").Clear();
    else
      q->ParamByName("ID_TIPO_CODBAR").SetAsFloat(tipo.AsFloat());
    q->Open();
  }
  if (!Q_Config_Boleto.IsEmpty()) GridConfig->ExpandAll();
}

// The three buttons: a map row is added or changed once its type is stored; deleting one
// leaves the type in edit.
void TF_TipoCodBar::ChamaCadastroConfigBoleto(TObject* Sender) {
  TDataSet& tipo = *DS_TipoCodBar->DataSet();
  // The sender decides the action: B_Exclui deletes, B_Adiciona adds, and anything else, such as
  // the double click on GridConfigDet, changes the current row. Deleting or changing with an empty
  // map does nothing.
  if (Sender == B_Exclui) {
    if (Q_Config_Boleto.IsEmpty()) return;
    F_Config_Boleto->ExcluiRegistro(Q_Config_Boleto);
    // A type that was only being browsed is put in edit after the deletion.
    if (tipo.State() == dsBrowse) tipo.Edit();
    AbreConfiguracao();
    return;
  }
  const bool novo = Sender == B_Adiciona;
  if (!novo && Q_Config_Boleto.IsEmpty()) return;
  // The type's pending changes are saved before the dialog opens, so that the map row refers to a
  // stored type; the type then returns to edit. If Grava throws, no map row is touched.
  if (tipo.State() == dsEdit || tipo.State() == dsInsert) {
    Grava();
    tipo.Edit();
  }
  // Reopening the queries loses the grid's position, so the current key is remembered and located
  // again. After an addition this goes back to the row that was current before, not to the new
  // one; with an empty map there is nothing to locate.
  const Variant atual = Q_Config_Boleto.IsEmpty() ? Variant() : Q_Config_Boleto.FieldByName("ID_CONFIG_BOLETO").Value();
  if (novo)
    F_Config_Boleto->NovoRegistro(Q_Config_Boleto);
  else
    F_Config_Boleto->AlteraRegistro(Q_Config_Boleto);
  AbreConfiguracao();
  if (!atual.IsNull()) Q_Config_Boleto.Locate("ID_CONFIG_BOLETO", atual);
}

// A new map row: its key, the type, the bar code, and the order after the bar code's last.
void TF_TipoCodBar::Q_Config_BoletoAfterInsert(TDataSet& DataSet) {
  const double tipo = DS_TipoCodBar->DataSet()->FieldByName("ID_TIPO_CODBAR").AsFloat();
  // One select brings the sequence's next key and the next order among the type's stored rows of
  // TIPO 0. Orders 1, 2 and 5 give 6, and no rows give 0 + 1 = 1.
  auto q = NovaConsulta(
      "SELECT NORVA_FIN.SQ_CONFIG_BOLETO.NEXTVAL ID,"
      " (SELECT NVL(MAX(ORDEM), 0) + 1 FROM NORVA_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND TIPO = "
      "0)"
      " ORDEM FROM DUAL");
  q->ParamByName("ID_TIPO_CODBAR").SetAsFloat(tipo);
  q->Open();
  DataSet.FieldByName("ID_CONFIG_BOLETO").SetAsFloat(q->FieldByName("ID").AsFloat());
  DataSet.FieldByName("ID_TIPO_CODBAR").SetAsFloat(tipo);
  // Must agree with the TIPO = 0 of the query above, otherwise the order would be counted in
  // another group.
  DataSet.FieldByName("TIPO").SetAsFloat(0);
  DataSet.FieldByName("ORDEM").SetAsFloat(q->FieldByName("ORDEM").AsFloat());
}

// Abort raises a silent exception that stops the post, so the row stays in edit with what the user
// typed and the message is the only one shown.
void TF_TipoCodBar::Q_Config_BoletoBeforePost(TDataSet& DataSet) {
  if (!F_Config_Boleto->NomeCampoValido(DataSet.FieldByName("NOME_CAMPO").AsString())) {
    MessageDlg("Nome de Campo Inválido!", mtError, {mbOK});
    Abort();
  }
}
