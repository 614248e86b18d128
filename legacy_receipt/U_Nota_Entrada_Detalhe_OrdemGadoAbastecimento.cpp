// Livestock purchase orders and fuel supply orders a note delivers. Both are picked in a
// search and stored at once, each change a single statement; the note is saved first so a
// link never points at an unsaved note.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "framework/C_PesquisaGlobal5.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/database.h"
#include "platform/db/field_rows.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

// Sets up both order lists: the cattle query with its write statements, menu and grid, then the
// read-only fuel query with its own. The two groups and PopupAbastecimento are used here without
// being created, so they must exist before this runs. A cattle order is tied to a note by a row of
// a link table, so one order can appear on several notes. A fuel order carries the note's key in
// its own row, so it belongs to one note at most.
void TF_Nota_Entrada_Detalhe::CriaOrdensAnimaisAbastecimento() {
  using F = TF_Nota_Entrada_Detalhe;
  Declara(qryOrdCompAnimais,
          {.Sql = "SELECT /*PRG #1754*/ NO.ID_NOTA_ENTRADA_ORD_COMP_GADO, NO.SEQUENCIAL_NOTA_ENTRADA, "
                  "NO.ID_ORDEM_COMPRA_GADO,\n"
                  "       O.VALOR_TOTAL, P.DESCRICAO PROPRIEDADE, E.NOME PECUARISTA\n"
                  "  FROM NORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO NO\n"
                  "  LEFT JOIN NORVA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = NO.ID_ORDEM_COMPRA_GADO\n"
                  "  LEFT JOIN NORVA_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL\n"
                  "  LEFT JOIN NORVA_PEC.PECUARISTA PC ON PC.CODIGO_PECUARISTA = P.CODIGO_PECUARISTA\n"
                  "  LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PC.ID_ENTIDADE\n"
                  " WHERE NO.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                  " ORDER BY NO.ID_NOTA_ENTRADA_ORD_COMP_GADO",
           .CachedUpdates = true,
           .Update = &updOrdCompAnimais,
           .AfterOpen = Bind(this, &F::qryOrdCompAnimaisAfterOpen),
           .AfterInsert = Bind(this, &F::qryOrdCompAnimaisAfterInsert)});
  // Only the three columns of the link table are written. VALOR_TOTAL, PROPRIEDADE and PECUARISTA
  // come from the joins and stay blank on a fresh insert until the query is reopened.
  updOrdCompAnimais.InsertSQL.SetText(
      "INSERT /*PRG #1754*/ INTO NORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO (ID_NOTA_ENTRADA_ORD_COMP_GADO,\n"
      "  SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO)\n"
      "VALUES (:ID_NOTA_ENTRADA_ORD_COMP_GADO, :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO)");
  // The OLD_ parameter carries the key as it was read, so the row is still found if the key field
  // was changed in the cache.
  updOrdCompAnimais.ModifySQL.SetText(
      "UPDATE /*PRG #1754*/ NORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO SET SEQUENCIAL_NOTA_ENTRADA = "
      ":SEQUENCIAL_NOTA_ENTRADA,\n"
      "       ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO\n"
      " WHERE ID_NOTA_ENTRADA_ORD_COMP_GADO = :OLD_ID_NOTA_ENTRADA_ORD_COMP_GADO");
  updOrdCompAnimais.DeleteSQL.SetText(
      "DELETE /*PRG #1754*/ FROM NORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO\n"
      " WHERE ID_NOTA_ENTRADA_ORD_COMP_GADO = :OLD_ID_NOTA_ENTRADA_ORD_COMP_GADO");
  AddFields(qryOrdCompAnimais, {{.Name = "ID_NOTA_ENTRADA_ORD_COMP_GADO", .Type = ftFloat},
                                {.Name = "SEQUENCIAL_NOTA_ENTRADA", .Type = ftFloat},
                                {.Name = "ID_ORDEM_COMPRA_GADO", .Type = ftFloat},
                                {.Name = "VALOR_TOTAL", .Type = ftFloat},
                                {.Name = "PROPRIEDADE", .Type = ftString, .Size = 100},
                                {.Name = "PECUARISTA", .Type = ftString, .Size = 100}});
  PopupMenu15 = Add<TPopupMenu>(this, "PopupMenu15");
  // The menu items call the button handlers directly, and those handlers test the button's Enabled
  // state themselves. That keeps the Ins and Ctrl+Del shortcuts under the same rule as the
  // buttons.
  AddMenuItems(this, PopupMenu15->Items(),
               {{&MenuAdicionaAnimais, "MenuAdicionaAnimais", "Adiciona", "Ins",
                 [this](TObject*) { btnAdicionaOcClick(b_add_ordem_animal); }},
                {&MenuModificaAnimais, "MenuModificaAnimais", "Modifica", "", nullptr},
                {&MenuExcluiAnimais, "MenuExcluiAnimais", "Exclui", "Ctrl+Del",
                 [this](TObject*) { btnExcluiOcClick(b_exclui_ordem_animal); }}});
  // A link is added or removed, not edited, so this item has no handler and stays hidden and
  // disabled.
  MenuModificaAnimais->SetVisible(false);
  MenuModificaAnimais->SetEnabled(false);
  grdOrdCompAnimais = Add<TDBGrid>(this, "grdOrdCompAnimais",
                                   {.Parent = groupOrdemCompraAnimais,
                                    .Align = alClient,
                                    .ReadOnly = true,
                                    .DataSource = &dsOrdCompAnimais,
                                    .PopupMenu = PopupMenu15});
  SetColumns(grdOrdCompAnimais,
             {{.FieldName = "ID_ORDEM_COMPRA_GADO", .Title = "Número", .Width = 70},
              {.FieldName = "VALOR_TOTAL", .Title = "Valor", .Width = 90, .Alignment = taRightJustify},
              {.FieldName = "PECUARISTA", .Title = "Pecuarista", .Width = 200},
              {.FieldName = "PROPRIEDADE", .Title = "Propriedade", .Width = 200}});

  // A.* also brings ID_CTE_VIAGEM_ABASTECIMENTO, which the grid doesn't show but
  // btnExcluiOrdemAbastecimentoClick reads to know which row to release. There is no update
  // object: links are changed by separate UPDATE statements and the list is then reopened.
  Declara(Q_OrdemAbastecimento, {.Sql = "SELECT /*PRG #1754*/ A.*, V.ID_CTE_VIAGEM VIAGEM, V.DATA_EMISSAO\n"
                                        "  FROM NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO A\n"
                                        "  LEFT JOIN NORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM\n"
                                        " WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                                        " ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO",
                                 .AfterOpen = Bind(this, &F::Q_OrdemAbastecimentoAfterOpen)});
  AddMenuItems(this, PopupAbastecimento->Items(),
               {{&MenuAdicionaAbastecimento, "MenuAdicionaAbastecimento", "Adiciona", "Ins",
                 [this](TObject*) { btnAdicionaOrdemAbastecimentoClick(b_add_abastecimento); }}});
  gridOrdemAbastecimento = Add<TDBGrid>(this, "gridOrdemAbastecimento",
                                        {.Parent = gbOrdemAbastecimento,
                                         .Align = alClient,
                                         .ReadOnly = true,
                                         .DataSource = &DS_OrdemAbastecimento,
                                         .PopupMenu = PopupAbastecimento});
  SetColumns(gridOrdemAbastecimento,
             {{.FieldName = "CODIGO_ORDEM_ABASTECIMENTO", .Title = "Abastecimento", .Width = 90},
              {.FieldName = "ID_CTE_VIAGEM", .Title = "Viagem", .Width = 80},
              {.FieldName = "DATA_EMISSAO", .Title = "Data Emissão", .Width = 90}});
}

// A new parameter value takes effect only when the query is opened again, hence the close first.
// Closing also drops cached changes that were not applied, which btnAdicionaOcClick relies on
// after a failure.
void TF_Nota_Entrada_Detalhe::AbreOrdensAnimais() {
  qryOrdCompAnimais.Close();
  qryOrdCompAnimais.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  qryOrdCompAnimais.Open();
}

void TF_Nota_Entrada_Detalhe::AbreOrdensAbastecimento() {
  Q_OrdemAbastecimento.Close();
  Q_OrdemAbastecimento.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_OrdemAbastecimento.Open();
}

// Runs on the Insert in btnAdicionaOcClick and fills the row's own key and the note's key, so the
// caller has only the order's number to set before Post.
void TF_Nota_Entrada_Detalhe::qryOrdCompAnimaisAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("ID_NOTA_ENTRADA_ORD_COMP_GADO")
      .SetAsFloat(ProximaSequencia("NORVA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO"));
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
}

void TF_Nota_Entrada_Detalhe::qryOrdCompAnimaisAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("VALOR_TOTAL").DisplayFormat = "###,###,##0.00";
}

// FindField gives null for a missing column, so the format is skipped instead of raising an error.
// The format pads to five digits: 42 shows as 00042, while 123456 shows in full.
void TF_Nota_Entrada_Detalhe::Q_OrdemAbastecimentoAfterOpen(TDataSet& DataSet) {
  if (TField* f = DataSet.FindField("CODIGO_ORDEM_ABASTECIMENTO")) f->DisplayFormat = "#00000";
}

// Sends the cached inserts and deletes to the database in one transaction. CommitUpdates empties
// the cache, so it must come after the write; called earlier, it would discard changes that had
// not been stored.
void TF_Nota_Entrada_Detalhe::ApplyOrdensAnimais() {
  NaTransacao(qryOrdCompAnimais.Database(), [&] { qryOrdCompAnimais.ApplyUpdates(); });
  qryOrdCompAnimais.CommitUpdates();
}

// Saves the note, lets the clerk pick an order and stores the link at once. The search offers
// orders with a value above zero (an empty value is left out too) that are not yet on this note;
// an order linked to another note is still offered. The note's key goes into the SQL text through
// FormatFloat with "0", which gives plain digits, such as 1234567, with no separators or exponent.
void TF_Nota_Entrada_Detalhe::btnAdicionaOcClick(TObject*) {
  if (!b_add_ordem_animal->Enabled()) return;
  // A livestock category's note is saved before its first order is linked.
  valida_ordem_compra_animais = false;
  // The flag is false only during this Edit and Grava. Both the failing and the normal path set it
  // back to true; otherwise it would stay off for later saves.
  try {
    if (!Editando()) MainTable->Edit();
    Grava();
  } catch (...) {
    valida_ordem_compra_animais = true;
    throw;
  }
  valida_ordem_compra_animais = true;
  // The clerk goes on working on the note after the save, so the record is put back into edit
  // before the search opens.
  MainTable->Edit();
  if (grdOrdCompAnimais->CanFocus()) grdOrdCompAnimais->SetFocus();
  // The note's key is a number read from the row.
  const Variant escolhida = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #1754*/ O.ID_ORDEM_COMPRA_GADO \"Número\", TO_CHAR(O.VALOR_TOTAL, 'FM999G999G999D90') \"Valor\",\n"
      "       PC.CODIGO_PECUARISTA \"Código\", E.NOME \"Pecuarista\", P.DESCRICAO \"Propriedade\"\n"
      "  FROM NORVA_PEC.ORDEM_COMPRA_GADO O\n"
      "  LEFT JOIN NORVA_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL\n"
      "  LEFT JOIN NORVA_PEC.PECUARISTA PC ON PC.CODIGO_PECUARISTA = P.CODIGO_PECUARISTA\n"
      "  LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = PC.ID_ENTIDADE\n"
      " WHERE O.VALOR_TOTAL > 0\n"
      "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO NO\n"
      "                    WHERE NO.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO\n"
      "                      AND NO.SEQUENCIAL_NOTA_ENTRADA = " +
          FormatFloat("0", ChaveNota()) +
          ")\n"
          " ORDER BY O.DATA_EMISSAO DESC",
      1, 4, 1, pgWordSearch, "");
  // A null choice means nothing was picked and no link is made. If the insert or its write fails,
  // reopening the list removes the pending row from the cache before the error goes on to the
  // caller, so a later apply can't send it again.
  try {
    if (!escolhida.IsNull()) {
      qryOrdCompAnimais.Insert();
      qryOrdCompAnimais.FieldByName("ID_ORDEM_COMPRA_GADO").SetValue(escolhida);
      qryOrdCompAnimais.Post();
      ApplyOrdensAnimais();
    }
  } catch (...) {
    AbreOrdensAnimais();
    throw;
  }
  // Reopening fills in the value, rancher and property of the new row, which the insert itself
  // doesn't supply.
  AbreOrdensAnimais();
}

// Removes only the link row; the purchase order itself stays and can be picked again. Active is
// tested before IsEmpty so that a closed query is never asked for its rows.
void TF_Nota_Entrada_Detalhe::btnExcluiOcClick(TObject*) {
  if (!b_exclui_ordem_animal->Enabled() || !qryOrdCompAnimais.Active() || qryOrdCompAnimais.IsEmpty()) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  qryOrdCompAnimais.Delete();
  ApplyOrdensAnimais();
}

// Saves the note, then lets the clerk pick a fuel order and writes the note's key into it. The
// search offers orders that are not cancelled, not yet on any note and of the note's supplier, so
// the supplier should be filled in before this is used.
void TF_Nota_Entrada_Detalhe::btnAdicionaOrdemAbastecimentoClick(TObject*) {
  if (!b_add_abastecimento->Enabled()) return;
  if (gridOrdemAbastecimento->CanFocus()) gridOrdemAbastecimento->SetFocus();
  GravaEEdita();
  // The supplier's code is a number read from the row.
  const Variant escolhida = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #1754*/ A.CODIGO_ORDEM_ABASTECIMENTO \"Abastecimento\", A.ID_CTE_VIAGEM \"Viagem\",\n"
      "       V.DATA_EMISSAO \"Data Emissão\"\n"
      "  FROM NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO A\n"
      "  LEFT JOIN NORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM\n"
      " WHERE A.DATA_CANCELAMENTO IS NULL AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL\n"
      "   AND A.CODIGO_FORNECEDOR = " +
          FormatFloat("0", MainTable->FieldByName("CODIGO_FORNECEDOR").AsFloat()),
      1, 1, 1, pgWordSearch, "");
  if (escolhida.IsNull()) return;
  // The link is a column of the fuel order, so linking is an update of an existing row, not an
  // insert.
  auto liga = NovaConsulta(
      "UPDATE /*PRG #1754*/ NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      " WHERE CODIGO_ORDEM_ABASTECIMENTO = :CODIGO_ORDEM_ABASTECIMENTO");
  liga->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  liga->ParamByName("CODIGO_ORDEM_ABASTECIMENTO").SetValue(escolhida);
  liga->ExecSQL();
  AbreOrdensAbastecimento();
}

// Clears the note's key in the selected fuel order. The order itself is kept, and as its
// SEQUENCIAL_NOTA_ENTRADA is null again, the search in btnAdicionaOrdemAbastecimentoClick can
// offer it once more.
void TF_Nota_Entrada_Detalhe::btnExcluiOrdemAbastecimentoClick(TObject*) {
  if (MessageDlg("Deseja remover a Ordem de Abastecimento selecionada?", mtConfirmation, {mbYes, mbNo}) != mrYes)
    return;
  // With the list closed or empty there is no current row to read, so the key becomes 0 instead of
  // a field value.
  const double chave = Q_OrdemAbastecimento.Active() && !Q_OrdemAbastecimento.IsEmpty()
                           ? Q_OrdemAbastecimento.FieldByName("ID_CTE_VIAGEM_ABASTECIMENTO").AsFloat()
                           : 0;
  auto solta = NovaConsulta(
      "UPDATE /*PRG #1754*/ NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO SET SEQUENCIAL_NOTA_ENTRADA = NULL\n"
      " WHERE ID_CTE_VIAGEM_ABASTECIMENTO = :ID_CTE_VIAGEM_ABASTECIMENTO");
  solta->ParamByName("ID_CTE_VIAGEM_ABASTECIMENTO").SetAsFloat(chave);
  solta->ExecSQL();
  AbreOrdensAbastecimento();
}
