/*
 * Lets the user list, add, change and delete the suspension processes tied to one receipt item,
 * saving row by row. Opening the window runs the query for the item, kind and company handed to
 * the constructor. Edits go first into the dataset's cache, and the post and delete events then
 * call Grava, which sends them to the database in a transaction. The search button fills the
 * process columns of the current row, while the user types the value. The total label is
 * recomputed after opening and after each save by walking the same dataset the grid shows, so the
 * code has to restore the cursor.
 */
#include "receipt_items/rotinas/U_Nota_Entrada_Detalhe_Item_Processos.h"

#include "framework/C_PesquisaGlobal.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

// Builds the window and wires its events but reads no data; the query waits for FormShow. The
// three values stored here choose the rows shown, and the item number and kind are also stamped on
// new ones.
TF_Nota_Entrada_Detalhe_Item_Processos::TF_Nota_Entrada_Detalhe_Item_Processos(TComponent* AOwner,
                                                                               double pSequencialItemEntrada,
                                                                               const std::string& pTipo,
                                                                               double pCodigoEmpresa)
    : TF_Single_Form5(AOwner),
      SequencialItemEntrada(pSequencialItemEntrada),
      Tipo(pTipo),
      CodigoEmpresa(pCodigoEmpresa) {
  using F = TF_Nota_Entrada_Detalhe_Item_Processos;
  SetName("F_Nota_Entrada_Detalhe_Item_Processos");
  SetCaption("Valores não retidos por Processos Administrativos/Judiciais");
  SetWidth(900);
  SetHeight(360);
  // The company filter in this query works because MAX returns one row even when no branch
  // matches, with NULL in it, and NVL then falls back to the item's own company. For instance, if
  // company 12 is a branch headed by 3 and not an associate, the processes of 3 are taken; with
  // COLIGADA = 1 the subquery gives NULL and those of 12 are taken.
  Q_Processos.DatabaseName = "Data_Base";
  // The item's rows of the kind, of processes of the company that heads the item's company
  // (a branch that is not an associate), or of the company itself.
  Q_Processos.SQL.SetText(
      "SELECT /*PRG #1757*/ IP.ID_ITEM_ENTRADA_PROCESSO, IP.SEQUENCIAL_ITEM_ENTRADA, IP.TIPO,\n"
      "       IP.ID_REINF_PROCESSO_SUSPENSAO, IP.VALOR, P.NUMERO_PROCESSO, TP.DESCRICAO DESCRICAO_TIPO_PROCESSO,\n"
      "       S.CODIGO_SUSPENSAO, IND.DESCRICAO DESCRICAO_INDICATIVO_SUSPENSAO, S.DATA_DECISAO\n"
      "  FROM NORVA_MAT.ITEM_ENTRADA_PROCESSO IP\n"
      "  JOIN NORVA_FIS.REINF_PROCESSO_SUSPENSAO S ON S.ID_REINF_PROCESSO_SUSPENSAO = IP.ID_REINF_PROCESSO_SUSPENSAO\n"
      "  JOIN NORVA_FIS.REINF_PROCESSO P ON P.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO\n"
      "  LEFT JOIN NORVA_FIS.V_REINF_INDICATIVO_SUSPENSAO IND ON IND.CODIGO = S.CODIGO_INDICATIVO_SUSPENSAO\n"
      "  LEFT JOIN NORVA_FIS.V_REINF_TIPO_PROCESSO TP ON TP.CODIGO = P.CODIGO_TIPO_PROCESSO\n"
      " WHERE IP.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA AND IP.TIPO = :TIPO\n"
      "   AND P.CODIGO_EMPRESA = NVL((SELECT MAX(FI.CODIGO_EMPRESA) FROM NORVA_FIS.FILIAL FI\n"
      "                                WHERE FI.CODIGO_FILIAL = :CODIGO_EMPRESA AND NVL(FI.COLIGADA, 0) = 0),\n"
      "                              :CODIGO_EMPRESA)\n"
      " ORDER BY IP.ID_ITEM_ENTRADA_PROCESSO");
  // Only the table's own columns are written. The process number, descriptions and decision date
  // come from joins and are in the dataset for display.
  UpdProcessos.InsertSQL.SetText(
      "INSERT /*PRG #1757*/ INTO NORVA_MAT.ITEM_ENTRADA_PROCESSO (ID_ITEM_ENTRADA_PROCESSO, SEQUENCIAL_ITEM_ENTRADA, "
      "TIPO,\n"
      "       ID_REINF_PROCESSO_SUSPENSAO, VALOR)\n"
      "VALUES (:ID_ITEM_ENTRADA_PROCESSO, :SEQUENCIAL_ITEM_ENTRADA, :TIPO, :ID_REINF_PROCESSO_SUSPENSAO, :VALOR)");
  // The OLD_ prefix binds the key as it was when the row was read. Item and kind are not updated,
  // so an edit cannot move a row to another item.
  UpdProcessos.ModifySQL.SetText(
      "UPDATE /*PRG #1757*/ NORVA_MAT.ITEM_ENTRADA_PROCESSO SET ID_REINF_PROCESSO_SUSPENSAO = "
      ":ID_REINF_PROCESSO_SUSPENSAO,\n"
      "       VALOR = :VALOR\n"
      " WHERE ID_ITEM_ENTRADA_PROCESSO = :OLD_ID_ITEM_ENTRADA_PROCESSO");
  UpdProcessos.DeleteSQL.SetText(
      "DELETE /*PRG #1757*/ FROM NORVA_MAT.ITEM_ENTRADA_PROCESSO WHERE ID_ITEM_ENTRADA_PROCESSO = "
      ":OLD_ID_ITEM_ENTRADA_PROCESSO");
  // With cached updates a Post or Delete changes only memory until Grava applies it. The query
  // joins several tables, so the update object supplies the statements that write to the one table
  // behind it.
  Q_Processos.CachedUpdates = true;
  Q_Processos.UpdateObject = &UpdProcessos;
  Q_Processos.OnNewRecord = Bind(this, &F::Q_ProcessosNewRecord);
  Q_Processos.BeforePost = Bind(this, &F::Q_ProcessosBeforePost);
  Q_Processos.AfterPost = Bind(this, &F::Q_ProcessosAfterPost);
  Q_Processos.AfterDelete = Bind(this, &F::Q_ProcessosAfterDelete);
  Q_Processos.AfterOpen = Bind(this, &F::Q_ProcessosAfterOpen);

  pnlBotoes = Add<TPanel>(this, "pnlBotoes", {.Align = alTop, .Height = 34});
  btnAdiciona = Add<TButton>(this, "btnAdiciona",
                             {.Parent = pnlBotoes,
                              .Bounds = {4, 4, 80, 25},
                              .Caption = "Adiciona",
                              .OnClick = Bind(this, &F::btnAdicionaClick)});
  btnExclui = Add<TButton>(this, "btnExclui",
                           {.Parent = pnlBotoes,
                            .Bounds = {88, 4, 80, 25},
                            .Caption = "Exclui   ",
                            .OnClick = Bind(this, &F::btnExcluiClick)});
  btnProcesso = Add<TButton>(this, "btnProcesso",
                             {.Parent = pnlBotoes,
                              .Bounds = {172, 4, 80, 25},
                              .Caption = "Processo...",
                              .OnClick = Bind(this, &F::btnProcessoClick)});
  lblTotal = Add<TLabel>(this, "lblTotal", {.Align = alBottom, .Caption = ""});
  grdProcessos = Add<TDBGrid>(this, "grdProcessos", {.Align = alClient});
  grdProcessos->SetDataSource(&DS_Processos);
  // Only the process number and the value can be edited. The number's button opens the same search
  // as the toolbar button, and the read-only columns are filled from the suspension chosen there.
  SetColumns(grdProcessos,
             {{.FieldName = "NUMERO_PROCESSO",
               .Title = "Processo",
               .Width = 170,
               .Editor = ceLookupButton,
               .OnButtonClick = [this](TColumn*, int) { btnProcessoClick(grdProcessos); }},
              {.FieldName = "DESCRICAO_TIPO_PROCESSO", .Title = "Tipo", .Width = 100, .ReadOnly = true},
              {.FieldName = "CODIGO_SUSPENSAO", .Title = "Código Indicativo", .Width = 100, .ReadOnly = true},
              {.FieldName = "DESCRICAO_INDICATIVO_SUSPENSAO",
               .Title = "Indicativo de Suspensão",
               .Width = 220,
               .ReadOnly = true},
              {.FieldName = "DATA_DECISAO", .Title = "Data Decisão", .Width = 80, .ReadOnly = true},
              {.FieldName = "VALOR",
               .Title = "Valor Retido",
               .Width = 100,
               .Highlighted = true,
               .FooterSum = true,
               .FooterFormat = "R$ ,0.00"}});
  OnShow = Bind(this, &F::FormShow);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::FormShow(TObject* Sender) {
  TF_Single_Form5::FormShow(Sender);
  // Closing first makes each showing run the query again with the current parameters instead of
  // keeping rows from an earlier one.
  Q_Processos.Close();
  Q_Processos.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(SequencialItemEntrada);
  Q_Processos.ParamByName("TIPO").SetAsString(Tipo);
  Q_Processos.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  Q_Processos.Open();
}

void TF_Nota_Entrada_Detalhe_Item_Processos::Q_ProcessosAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("VALOR").DisplayFormat = "R$ ,0.00";
  // The mask splits 20 digits into groups of 7, 2, 4, 1, 2 and 4, so 12345671220238260100 shows as
  // 1234567.12.2023.8.26.0100. The 0 after the first semicolon keeps the dots out of the stored
  // text.
  DataSet.FieldByName("NUMERO_PROCESSO").EditMask = "9999999\\.99\\.9999\\.9\\.99\\.9999;0;_";
  lblTotal->SetCaption(FormatFloat("R$ ,0.00", valorTotalDosProcessos()));
  // Computing the total leaves the cursor at the end, so the grid is brought back to its first
  // row.
  DataSet.First();
}

// Moves the dataset's cursor to the end and does not put it back; callers restore the position
// themselves. Gives 0 when the query is closed or has no rows.
double TF_Nota_Entrada_Detalhe_Item_Processos::valorTotalDosProcessos() {
  double total = 0;
  if (!Q_Processos.Active()) return total;
  for (Q_Processos.First(); !Q_Processos.Eof(); Q_Processos.Next()) total += Q_Processos.FieldByName("VALOR").AsFloat();
  return total;
}

void TF_Nota_Entrada_Detalhe_Item_Processos::Q_ProcessosNewRecord(TDataSet& DataSet) {
  // The key is drawn from the sequence as soon as the row is appended, so a row that is later
  // cancelled leaves a gap in the numbering.
  DataSet.FieldByName("ID_ITEM_ENTRADA_PROCESSO").SetAsFloat(ProximaSequencia("NORVA_MAT.SQ_ITEM_ENTRADA_PROCESSO"));
  DataSet.FieldByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(SequencialItemEntrada);
  DataSet.FieldByName("TIPO").SetAsString(Tipo);
}

// Stops a row that has a suspension but no value above 0; an empty value reads as 0 and is refused
// too.
void TF_Nota_Entrada_Detalhe_Item_Processos::Q_ProcessosBeforePost(TDataSet& DataSet) {
  if (!DataSet.FieldByName("ID_REINF_PROCESSO_SUSPENSAO").IsNull() && !(DataSet.FieldByName("VALOR").AsFloat() > 0)) {
    MessageDlg("O valor retido não foi informado", mtError, {mbOK});
    // Abort raises a silent exception, so the post is cancelled without a second message and the
    // row stays in edit with what was typed.
    Abort();
  }
}

// Sends the cached change to the database, then refreshes the total. It runs after the dataset has
// left edit mode, so walking the rows here does not disturb an open edit.
void TF_Nota_Entrada_Detalhe_Item_Processos::Grava() {
  NaTransacao(Q_Processos.Database(), [&] { Q_Processos.ApplyUpdates(); });
  // The cache is cleared only once the transaction has succeeded. If ApplyUpdates raises, this
  // line is not reached and the change remains pending in memory.
  Q_Processos.CommitUpdates();
  // The total walks all the rows, so the bookmark brings the user back to the row just saved or to
  // the one current after a delete.
  const TBookmark marca = Q_Processos.GetBookmark();
  lblTotal->SetCaption(FormatFloat("R$ ,0.00", valorTotalDosProcessos()));
  Q_Processos.GotoBookmark(marca);
}

void TF_Nota_Entrada_Detalhe_Item_Processos::Q_ProcessosAfterPost(TDataSet&) { Grava(); }
void TF_Nota_Entrada_Detalhe_Item_Processos::Q_ProcessosAfterDelete(TDataSet&) { Grava(); }

void TF_Nota_Entrada_Detalhe_Item_Processos::btnAdicionaClick(TObject* Sender) {
  // A row still being edited is posted first, which also saves it. If BeforePost refuses it, the
  // exception ends the method here and no new row is appended.
  if (Q_Processos.State() == dsEdit || Q_Processos.State() == dsInsert) Q_Processos.Post();
  Q_Processos.Append();
  // The search opens at once on the new row. Leaving it without a choice cancels the append, so no
  // blank row stays behind.
  btnProcessoClick(Sender);
}

// Deletes the current row without asking; AfterDelete then stores the deletion through Grava.
void TF_Nota_Entrada_Detalhe_Item_Processos::btnExcluiClick(TObject*) {
  if (!Q_Processos.Active() || Q_Processos.IsEmpty()) return;
  Q_Processos.Delete();
  if (grdProcessos->CanFocus()) grdProcessos->SetFocus();
}

// Runs the search, reads the chosen suspension in full and copies it into the current row. The row
// is left in edit, since the value still has to be typed before it is posted.
void TF_Nota_Entrada_Detalhe_Item_Processos::btnProcessoClick(TObject*) {
  const Variant id = Pesquisa(
      *F_PesquisaGlobal,
      "SELECT /*PRG #1757*/ S.ID_REINF_PROCESSO_SUSPENSAO \"ID\", P.NUMERO_PROCESSO \"Numero Processo\",\n"
      "       IND.DESCRICAO \"Indicativo Suspensão\",\n"
      "       CASE P.CODIGO_TIPO_PROCESSO WHEN 1 THEN 'Administrativo' WHEN 2 THEN 'Judicial' END \"Tipo Processo\",\n"
      "       P.INICIO_VALIDADE \"Inicio Validade\", P.FIM_VALIDADE \"Fim Validade\"\n"
      "  FROM NORVA_FIS.REINF_PROCESSO_SUSPENSAO S\n"
      "  JOIN NORVA_FIS.REINF_PROCESSO P ON P.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO\n"
      "  LEFT JOIN NORVA_FIS.V_REINF_INDICATIVO_SUSPENSAO IND ON IND.CODIGO = S.CODIGO_INDICATIVO_SUSPENSAO\n"
      " WHERE UPPER(P.NUMERO_PROCESSO) LIKE :WordSearch\n"
      " ORDER BY P.NUMERO_PROCESSO",
      {.ResultField = 1, .WordSearch = true});
  TQuery& q = Q_Processos;
  // With no choice, a row in insert disappears and a row in edit loses all its unsaved changes, a
  // typed value included. In browse state there is nothing to undo.
  if (id.IsNull()) {
    if (q.State() == dsEdit || q.State() == dsInsert) q.Cancel();
    return;
  }
  TQuery s("Q_Suspensao");
  s.DatabaseName = "Data_Base";
  s.SQL.SetText(
      "SELECT /*PRG #1757*/ P.NUMERO_PROCESSO, TP.DESCRICAO DESCRICAO_TIPO_PROCESSO, S.CODIGO_SUSPENSAO,\n"
      "       IND.DESCRICAO DESCRICAO_INDICATIVO_SUSPENSAO, S.DATA_DECISAO\n"
      "  FROM NORVA_FIS.REINF_PROCESSO_SUSPENSAO S\n"
      "  JOIN NORVA_FIS.REINF_PROCESSO P ON P.ID_REINF_PROCESSO = S.ID_REINF_PROCESSO\n"
      "  LEFT JOIN NORVA_FIS.V_REINF_INDICATIVO_SUSPENSAO IND ON IND.CODIGO = S.CODIGO_INDICATIVO_SUSPENSAO\n"
      "  LEFT JOIN NORVA_FIS.V_REINF_TIPO_PROCESSO TP ON TP.CODIGO = P.CODIGO_TIPO_PROCESSO\n"
      " WHERE S.ID_REINF_PROCESSO_SUSPENSAO = :ID");
  // The details are read before the row is touched, so a database error here leaves the row as it
  // was.
  s.ParamByName("ID").SetAsFloat(id.AsFloat());
  s.Open();
  // A row just appended stays in insert state and is later written by the INSERT; a row being
  // browsed goes into edit and is written by the UPDATE.
  if (q.State() != dsEdit && q.State() != dsInsert) q.Edit();
  q.FieldByName("ID_REINF_PROCESSO_SUSPENSAO").SetAsFloat(id.AsFloat());
  // The joined columns are not read again after a save, so they are copied by hand to show the new
  // process at once. Each name must exist in both queries.
  for (const char* campo : {"NUMERO_PROCESSO", "DESCRICAO_TIPO_PROCESSO", "CODIGO_SUSPENSAO",
                            "DESCRICAO_INDICATIVO_SUSPENSAO", "DATA_DECISAO"})
    q.FieldByName(campo).SetValue(s.FieldByName(campo).Value());
}

void TF_Nota_Entrada_Detalhe_Item_Processos::B_SairClick(TObject*) {
  // Posting here keeps a half-finished row from being lost on exit. If BeforePost refuses it, the
  // exception skips Close and the window stays open for the value to be corrected.
  if (Q_Processos.State() == dsEdit || Q_Processos.State() == dsInsert) Q_Processos.Post();
  Close();
}
