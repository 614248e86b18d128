/*
 * Resolves a typed or searched document number to an open order of the note's supplier family and
 * puts its keys in the current link row. DBEdit1Exit is the common point: the search button, the
 * Enter shortcut and B_NovoClick all go through it, and it clears NUMERO_ORDEM when no order
 * matches, which the later steps test. GeraItemEntrada then saves the row, has the server create
 * the items and calls atualizaDados, which rewrites the note's totals from the linked orders. The
 * dialog shares its datasets with the detail form, so edits made here show there too.
 */
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Ordem.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "framework/C_PesquisaGlobal.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

namespace {

// The order's value in the note's currency: its total times its index at the note's date
// (0 or no index value: 1).
constexpr const char* ValorComoMostrado =
    "O.VALOR_TOTAL * COALESCE(NULLIF(NORVA_FIN.VALOR_INDICE(I.CODIGO_INDICE, :DATA_EMISSAO), 0), 1)";

// An order still to be delivered: sent, approved, not closed by hand, with an approved item
// not yet fully received.
constexpr const char* OrdemAberta =
    "   AND O.ENVIADA = 1 AND O.DATA_BAIXA IS NULL AND O.APROVADO = 'S'\n"
    "   AND EXISTS (SELECT 1 FROM NORVA_MAT.ITEM_COMPRA IC\n"
    "                 JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL\n"
    "                 JOIN NORVA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = "
    "M.CODIGO_GRUPO\n"
    "                WHERE IC.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA AND IC.ANO_ORDEM_COMPRA = "
    "O.ANO_ORDEM_COMPRA\n"
    "                  AND COALESCE(IC.QUANTIDADE_RECEBIDA, 0) < IC.QUANTIDADE AND IC.APROVADO = 1)\n";

}  // namespace

// The edit is bound to the detail form's data source, so typing changes the link row itself.
// Detalhe is kept as a plain pointer and must outlive the dialog's use.
TF_Nota_Entrada_Detalhe_Ordem::TF_Nota_Entrada_Detalhe_Ordem(TComponent* AOwner, TF_Nota_Entrada_Detalhe* Detalhe)
    : TF_DetailGrid2(AOwner), detalhe_(Detalhe) {
  using F = TF_Nota_Entrada_Detalhe_Ordem;
  TDataSource* DS = &Detalhe->DS_Ordem_Compra_Entregue;
  SetName("F_Nota_Entrada_Detalhe_Ordem");
  SetCaption("Detalhes Ordem Compra");
  SetBounds(0, 0, 420, 200);
  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {8, 8, 100, 16}, .Caption = "Ordem Compra"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Bounds = {8, 24, 120, 22},
                          .DataSource = DS,
                          .DataField = "NUMERO_ORDEM",
                          .OnExit = Bind(this, &F::DBEdit1Exit),
                          .OnKeyDown = Bind(this, &F::DBEdit1KeyDown)});
  auto* popup = Add<TPopupMenu>(this, "PopupMenuOrdem");
  AddMenuItems(this, popup->Items(),
               {{&Enter1, "Enter1", "Enter", "Enter", [this](TObject*) { DBEdit1Exit(DBEdit1); }}});
  // The hidden item exists to carry the Enter shortcut, which runs the same lookup as leaving the
  // field.
  Enter1->SetVisible(false);
  DBEdit1->SetPopupMenu(popup);
  b_pesquisa = Add<TSpeedButton>(
      this, "b_pesquisa", {.Bounds = {130, 24, 24, 22}, .Caption = "...", .OnClick = Bind(this, &F::b_pesquisaClick)});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {8, 56, 60, 16}, .Caption = "Data"});
  Edit1 = Add<TLabel>(this, "Edit1", {.Bounds = {8, 72, 90, 16}});
  Label3 = Add<TLabel>(this, "Label3", {.Bounds = {110, 56, 120, 16}, .Caption = "Processo Compra"});
  Edit2 = Add<TLabel>(this, "Edit2", {.Bounds = {110, 72, 120, 16}});
  Label4 = Add<TLabel>(this, "Label4", {.Bounds = {240, 56, 120, 16}, .Caption = "Valor"});
  Edit4 = Add<TLabel>(this, "Edit4", {.Bounds = {240, 72, 120, 16}});
  FirstTabField = DBEdit1;
}

void TF_Nota_Entrada_Detalhe_Ordem::LimpaRotulos() {
  for (TLabel* rotulo : {Edit1, Edit2, Edit4}) rotulo->SetCaption("");
}

// The detail form keeps one dialog and shows it again for later orders, so the labels are emptied
// here; otherwise they would still describe the previous order.
void TF_Nota_Entrada_Detalhe_Ordem::FormShow(TObject* Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  LimpaRotulos();
}

void TF_Nota_Entrada_Detalhe_Ordem::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) b_pesquisaClick(b_pesquisa);
}

void TF_Nota_Entrada_Detalhe_Ordem::b_pesquisaClick(TObject*) {
  // SetFocus raises an error on a control that cannot take focus, hence the test.
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  TQuery& nota = *detalhe_->MainTable;
  // Lists the open orders of the note's company that are not linked to a note whose SITUACAO
  // differs from 'F'. "Atraso" is the days past the expected delivery, never below 0: due in 3
  // days gives -3 and shows 0, as does a missing date. "Vr.Pendente" prices what is still to be
  // received: 10 ordered, 4 received at 5.00 gives 30.00, and an index value of 2 makes it 60.00.
  const std::string sql =
      std::string(
          "SELECT /*PRG #1754*/ SUBSTR(O.ANO_ORDEM_COMPRA || '/' || O.NUMERO_ORDEM_COMPRA, 1, 12) \"Ordem Compra\",\n"
          "       O.NUMERO_ORDEM \"Documento\", O.DATA_EMISSAO \"Data\", O.ID_INTEGRACAO \"ID_INTEGRACAO\",\n"
          "       CASE WHEN O.NUMERO_PROCESSO IS NULL THEN ''\n"
          "            ELSE SUBSTR(O.ANO_PROCESSO || '/' || O.NUMERO_PROCESSO, 1, 12) END \"Processo Compra\",\n"
          "       O.PREVISAO_ENTREGA \"Previsão Entrega\",\n"
          "       GREATEST(COALESCE(CURRENT_DATE - O.PREVISAO_ENTREGA::date, 0), 0) \"Atraso\",\n"
          "       TO_CHAR(") +
      ValorComoMostrado +
      ", '999G999G999G999D99') \"Valor\",\n"
      "       TO_CHAR((SELECT SUM((IC.QUANTIDADE - COALESCE(IC.QUANTIDADE_RECEBIDA, 0)) * IC.VALOR_UNITARIO)\n"
      "                  FROM NORVA_MAT.ITEM_COMPRA IC WHERE IC.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
      "                   AND IC.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA)\n"
      "               * COALESCE(NULLIF(NORVA_FIN.VALOR_INDICE(I.CODIGO_INDICE, :DATA_EMISSAO), 0), 1),\n"
      "               '999G999G999G999D99') \"Vr.Pendente\",\n"
      "       I.DESCRICAO \"Índice\", TO_CHAR(O.VALOR_TOTAL, '999G999G999G999D99') \"Valor Índice\",\n"
      "       " +
      PrazoPagamentoSql +
      " \"Prazo Pagamento\"\n"
      "  FROM NORVA_MAT.ORDEM_COMPRA O\n"
      "  LEFT JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = O.CODIGO_INDICE\n"
      " WHERE O.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
      "   AND " +
      FamiliaFornecedorSql + "\n" + OrdemAberta +
      "   AND NOT EXISTS (SELECT 1 FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE OE\n"
      "                     JOIN NORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = OE.SEQUENCIAL_NOTA_ENTRADA\n"
      "                    WHERE OE.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA\n"
      "                      AND OE.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA AND N.SITUACAO <> 'F')\n"
      "/* Filter */\n"
      " ORDER BY O.DATA_EMISSAO DESC";
  F_PesquisaGlobal->SetWidth(750);
  const Variant escolhida =
      Pesquisa(*F_PesquisaGlobal, sql,
               {.ResultField = 2,
                .Parametros = {{"FORNECEDOR", Variant(detalhe_->CnpjFamiliaFornecedor())},
                               {"DATA_EMISSAO", Variant::FromDateTime(nota.FieldByName("DATA_EMISSAO").AsDateTime())},
                               {"CODIGO_EMPRESA", Variant(nota.FieldByName("CODIGO_EMPRESA").AsFloat())}}});
  // A null result means nothing was chosen, and the row stays as it was.
  if (escolhida.IsNull()) return;
  TQuery& linha = *MainTable;
  if (!Editando(linha)) linha.Edit();
  linha.FieldByName("NUMERO_ORDEM").SetValue(escolhida);
  // The bound edit follows the field, so this call reads the number just chosen and fills the
  // labels and order keys as if it had been typed.
  DBEdit1Exit(DBEdit1);
}

// Looks up the order by its document number and completes the row. An empty edit returns at once
// without a message, so the user can leave the field or close the dialog without choosing an
// order.
void TF_Nota_Entrada_Detalhe_Ordem::DBEdit1Exit(TObject*) {
  const std::string texto = DBEdit1->Text();
  if (texto.empty()) return;
  TQuery& linha = *MainTable;
  if (!Editando(linha)) linha.Edit();
  linha.FieldByName("NUMERO_ORDEM").SetAsString(texto);
  TQuery& nota = *detalhe_->MainTable;
  // Applies the same open-order and supplier conditions as the search. Both sides are trimmed, so
  // blanks around the typed or stored number do not prevent a match. The index value is taken at
  // the note's issue date, not the order's: a total of 1000 at index value 5 shows as 5000.
  auto ordem =
      NovaConsulta(std::string("SELECT /*PRG #1754*/ TO_CHAR(O.DATA_EMISSAO, 'DD/MM/YYYY') DATA,\n"
                               "       CASE WHEN O.NUMERO_PROCESSO IS NULL THEN ''\n"
                               "            ELSE O.ANO_PROCESSO || '/' || O.NUMERO_PROCESSO END PROCESSO,\n"
                               "       TO_CHAR(") +
                   ValorComoMostrado +
                   ", '999G999G999G999D99') VALOR,\n"
                   "       O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA\n"
                   "  FROM NORVA_MAT.ORDEM_COMPRA O\n"
                   "  LEFT JOIN NORVA_FIN.INDICE I ON I.CODIGO_INDICE = O.CODIGO_INDICE\n"
                   " WHERE " +
                   FamiliaFornecedorSql + "\n" + OrdemAberta + "   AND TRIM(O.NUMERO_ORDEM) = TRIM(:NUMERO_ORDEM)");
  ordem->ParamByName("FORNECEDOR").SetAsString(detalhe_->CnpjFamiliaFornecedor());
  ordem->ParamByName("DATA_EMISSAO").SetAsDateTime(nota.FieldByName("DATA_EMISSAO").AsDateTime());
  ordem->ParamByName("NUMERO_ORDEM").SetAsString(texto);
  ordem->Open();
  if (ordem->IsEmpty()) {
    MessageDlg("Ordem de Compra não cadastrada ou já baixada!", mtWarning, {mbOK});
    // The cleared field is the failure signal: B_GravaClick and B_NovoClick test NUMERO_ORDEM for
    // null to learn whether the lookup succeeded.
    linha.FieldByName("NUMERO_ORDEM").Clear();
    return;
  }
  Edit1->SetCaption(ordem->FieldByName("DATA").AsString());
  Edit2->SetCaption(ordem->FieldByName("PROCESSO").AsString());
  // TO_CHAR pads the number with leading blanks to the width of its mask, so they are trimmed for
  // the label.
  Edit4->SetCaption(Trim(ordem->FieldByName("VALOR").AsString()));
  // GeraItemEntrada sends this year and number to the server, and the link table stores them; the
  // document number serves only to find the order.
  linha.FieldByName("ANO_ORDEM_COMPRA").SetValue(ordem->FieldByName("ANO_ORDEM_COMPRA").Value());
  linha.FieldByName("NUMERO_ORDEM_COMPRA").SetValue(ordem->FieldByName("NUMERO_ORDEM_COMPRA").Value());
}

// Refuses a row without an order number and leaves the dialog open; otherwise it generates the
// items, where that is enabled, and closes.
void TF_Nota_Entrada_Detalhe_Ordem::B_GravaClick(TObject* Sender) {
  LimpaRotulos();
  if (MainTable->FieldByName("NUMERO_ORDEM").IsNull()) {
    MessageDlg("Ordem de Compra inválida!", mtInformation, {mbOK});
    return;
  }
  GeraItemEntrada();
  (void)Sender;
  Close();
}

// Finishes the current order and starts another without closing the dialog. The typed number is
// looked up again first, and items are generated only if it survives that lookup.
void TF_Nota_Entrada_Detalhe_Ordem::B_NovoClick(TObject* Sender) {
  TQuery& linha = *MainTable;
  if (!DBEdit1->Text().empty()) {
    DBEdit1Exit(DBEdit1);
    if (!linha.FieldByName("NUMERO_ORDEM").IsNull()) GeraItemEntrada();
  }
  // A typed order is stored before the query is reopened, generation on or off.
  if (Editando(linha) && !linha.FieldByName("NUMERO_ORDEM").IsNull()) Grava();
  LimpaRotulos();
  // Reopening reloads the link rows from the database, so it has to come after the save above; the
  // new row is then inserted into the fresh result.
  detalhe_->AbreOrdensCompra();
  linha.Insert();
  TF_DetailGrid2::B_NovoClick(Sender);
}

// Does nothing unless generation is switched on and the items tab is visible. Otherwise it runs in
// a fixed order: save the link row, call the server procedure, reload the items, recompute the
// note's totals.
void TF_Nota_Entrada_Detalhe_Ordem::GeraItemEntrada() {
  if (detalhe_->GERAR_ITEM_ENTRADA != 1 || !detalhe_->TabSheetItens->TabVisible()) return;
  TQuery& linha = *MainTable;
  if (Editando(linha)) {
    try {
      Grava();
    } catch (const Exception&) {
      // The row checks have shown their messages.
    }
    linha.Edit();
  }
  TDatabase& db = linha.Database();
  if (!db.InTransaction()) db.StartTransaction();
  try {
    // The block commits on the server itself, so no commit follows here. It receives only the
    // note's key and the order's year and number.
    auto bloco = NovaConsulta(
        "BEGIN\n"
        "  norva_mat.pkg_item_entrada.gera_item_entrada(:sequencial_nota, :ano, :ordem);\n"
        "  COMMIT;\n"
        "END;");
    bloco->ParamByName("sequencial_nota").SetAsFloat(linha.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
    bloco->ParamByName("ano").SetAsFloat(linha.FieldByName("ANO_ORDEM_COMPRA").AsFloat());
    bloco->ParamByName("ordem").SetAsFloat(linha.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat());
    bloco->ExecSQL();
  } catch (...) {
    // The rollback is skipped if the transaction has already ended. The error is raised again, so
    // neither the item reload nor the totals run after a failed generation.
    if (db.InTransaction()) db.Rollback();
    throw;
  }
  // The items were created on the server, so the open query cannot know them until it is closed
  // and run again.
  detalhe_->Q_Item_Entrada.Close();
  detalhe_->Q_Item_Entrada.ParamByName("SEQUENCIAL_NOTA_ENTRADA")
      .SetAsFloat(linha.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
  detalhe_->Q_Item_Entrada.Open();
  atualizaDados();
}

// Recomputes the note's totals from all its linked orders, not just the latest one, so running it
// again does not add an order twice.
void TF_Nota_Entrada_Detalhe_Ordem::atualizaDados() {
  TQuery& ordens = detalhe_->Q_Ordem_Compra_Entregue;
  // Items of material type 'S' count as services and all others, including those with no type, as
  // products. The discount counts only when the company's parameter is 1; a company without a
  // parameter row gives 0. An order with 100 in goods and 50 in services yields PRODUTOS 100 and
  // SERVICOS 50.
  auto valores = NovaConsulta(
      "SELECT /*PRG #1754*/ CASE WHEN P.CONSIDERA_DESC_OC_NE = 1 THEN COALESCE(O.VALOR_DESCONTOS, 0) ELSE 0 END "
      "DESCONTO,\n"
      "       COALESCE(O.IPI, 0) IPI, COALESCE(O.VALOR_ACRESCIMOS, 0) ACRESCIMOS,\n"
      "       COALESCE((SELECT SUM(IC.VALOR_TOTAL) FROM NORVA_MAT.ITEM_COMPRA IC\n"
      "                   JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL\n"
      "                  WHERE IC.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA AND IC.ANO_ORDEM_COMPRA = "
      "O.ANO_ORDEM_COMPRA\n"
      "                    AND COALESCE(M.TIPO_MATERIAL, ' ') <> 'S'), 0) PRODUTOS,\n"
      "       COALESCE((SELECT SUM(IC.VALOR_TOTAL) FROM NORVA_MAT.ITEM_COMPRA IC\n"
      "                   JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = IC.CODIGO_MATERIAL\n"
      "                  WHERE IC.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA AND IC.ANO_ORDEM_COMPRA = "
      "O.ANO_ORDEM_COMPRA\n"
      "                    AND M.TIPO_MATERIAL = 'S'), 0) SERVICOS\n"
      "  FROM NORVA_MAT.ORDEM_COMPRA O\n"
      "  LEFT JOIN NORVA_MAT.PARAMETRO_MATERIAIS P ON P.CODIGO_EMPRESA = O.CODIGO_EMPRESA\n"
      " WHERE O.NUMERO_ORDEM_COMPRA = :NUMERO AND O.ANO_ORDEM_COMPRA = :ANO");
  double desconto = 0, ipi = 0, acrescimos = 0, produtos = 0, servicos = 0;
  // Bound controls are held still while the loop walks the rows. They are enabled again on both
  // the normal and the error path, or the grid would stay frozen.
  ordens.DisableControls();
  try {
    for (ordens.First(); !ordens.Eof(); ordens.Next()) {
      valores->Close();
      valores->ParamByName("NUMERO").SetAsFloat(ordens.FieldByName("NUMERO_ORDEM_COMPRA").AsFloat());
      valores->ParamByName("ANO").SetAsFloat(ordens.FieldByName("ANO_ORDEM_COMPRA").AsFloat());
      valores->Open();
      if (valores->IsEmpty()) continue;
      desconto += valores->FieldByName("DESCONTO").AsFloat();
      ipi += valores->FieldByName("IPI").AsFloat();
      acrescimos += valores->FieldByName("ACRESCIMOS").AsFloat();
      produtos += valores->FieldByName("PRODUTOS").AsFloat();
      servicos += valores->FieldByName("SERVICOS").AsFloat();
    }
  } catch (...) {
    ordens.EnableControls();
    throw;
  }
  ordens.EnableControls();
  TQuery& nota = *detalhe_->MainTable;
  // The new totals are only set in the note's edit buffer here; b_add_ordemClick saves the note
  // after the dialog returns.
  if (!Editando(nota)) nota.Edit();
  nota.FieldByName("TOTAL_PRODUTOS").SetAsFloat(produtos);
  nota.FieldByName("VALOR_SERVICO").SetAsFloat(servicos);
  nota.FieldByName("VALOR_IPI").SetAsFloat(ipi);
  // The discount is written when it and the products are both positive, or when there are
  // services. Discount 10 with products 100 writes 10; discount 0 with services 50 writes 0 over
  // the old value; discount 0 with products alone leaves the field as it was. Setting a field from
  // code does not fire the edit's exit event, so the handler is called directly.
  if ((desconto > 0 && produtos > 0) || servicos > 0) {
    nota.FieldByName("DESCONTOS").SetAsFloat(desconto);
    detalhe_->DBEdit8Exit(detalhe_->DBEdit8);
  }
  // Same rule as for the discount, applied to the surcharges of the orders.
  if ((acrescimos > 0 && produtos > 0) || servicos > 0) {
    nota.FieldByName("DESPESAS_ACESSORIAS").SetAsFloat(acrescimos);
    detalhe_->DBEdit9Exit(detalhe_->DBEdit9);
  }
}
