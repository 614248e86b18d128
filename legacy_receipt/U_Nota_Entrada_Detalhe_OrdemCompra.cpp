// The purchase orders a note delivers: the link rows, their checks before they are stored,
// and the buttons that add (through the order dialog) and remove them.
#include "legacy_receipt/U_Nota_Entrada.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Ordem.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_rows.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

namespace {

// Shown by two checks of the same rule: before the dialog opens, in b_add_ordemClick, and before a
// row is stored, in Q_Ordem_Compra_EntregueBeforePost.
constexpr const char* MensagemUmaOrdem =
    "Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra "
    "para a mesma nota fiscal. Por favor verifique.";

}  // namespace

// The payment term a row shows: the condition the order's supplier quoted in its purchase
// process.
const char* const TF_Nota_Entrada_Detalhe_Ordem::PrazoPagamentoSql =
    "(SELECT SUBSTR(MAX(CP.DESCRICAO), 1, 40)\n"
    "   FROM NORVA_MAT.COTACAO_COMPRA CC\n"
    "   JOIN NORVA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA\n"
    "   JOIN NORVA_MAT.CONDICAO_PAGAMENTO_COMPRA CP ON CP.ID_CONDICAO_PAGAMENTO_COMPRA = "
    "CF.ID_CONDICAO_PAGAMENTO_COMPRA\n"
    "  WHERE CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO AND CC.ANO_PROCESSO = O.ANO_PROCESSO\n"
    "    AND (O.CODIGO_FORNECEDOR IS NULL OR CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR))";

// Suppliers of one family: the CNPJ itself, its head office, and the branches of either.
const char* const TF_Nota_Entrada_Detalhe_Ordem::FamiliaFornecedorSql =
    "O.CODIGO_FORNECEDOR IN (SELECT F.CODIGO_FORNECEDOR FROM NORVA_MAT.FORNECEDOR F\n"
    "  WHERE F.CGC = :FORNECEDOR OR F.CGC_MATRIZ = :FORNECEDOR\n"
    "     OR F.CGC_MATRIZ IN (SELECT M.CGC_MATRIZ FROM NORVA_MAT.FORNECEDOR M WHERE M.CGC = :FORNECEDOR)\n"
    "     OR F.CGC IN (SELECT M.CGC_MATRIZ FROM NORVA_MAT.FORNECEDOR M WHERE M.CGC = :FORNECEDOR))";

// Sets up the link rows, their write statements, the popup menu and the grid. The query joins the
// order for display, so an update object supplies the SQL that writes to the link table alone.
// With cached updates a post stays in memory until ApplyOrdensCompra sends it, which the AfterPost
// and AfterDelete handlers do at once.
void TF_Nota_Entrada_Detalhe::CriaOrdensCompra() {
  using F = TF_Nota_Entrada_Detalhe;
  Declara(Q_Ordem_Compra_Entregue,
          {.Sql = std::string(
                      "SELECT /*PRG #1754*/ OE.SEQUENCIAL_NOTA_ENTRADA, OE.NUMERO_ORDEM_COMPRA, OE.ANO_ORDEM_COMPRA,\n"
                      "       O.NUMERO_ORDEM, O.DATA_EMISSAO, O.CODIGO_EMPENHO, O.VALOR_TOTAL,\n"
                      "       ") +
                  TF_Nota_Entrada_Detalhe_Ordem::PrazoPagamentoSql +
                  " PRAZO_PAGAMENTO\n"
                  "  FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE OE\n"
                  "  JOIN NORVA_MAT.ORDEM_COMPRA O ON O.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA\n"
                  "                               AND O.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA\n"
                  " WHERE OE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                  " ORDER BY OE.ANO_ORDEM_COMPRA, OE.NUMERO_ORDEM_COMPRA",
           .CachedUpdates = true,
           .Update = &Upd_Ordem_Compra_Entregue,
           .AfterOpen = Bind(this, &F::Q_Ordem_Compra_EntregueAfterOpen),
           .AfterInsert = Bind(this, &F::Q_Ordem_Compra_EntregueAfterInsert),
           .BeforePost = Bind(this, &F::Q_Ordem_Compra_EntregueBeforePost),
           .AfterPost = Bind(this, &F::Q_Ordem_Compra_EntregueAfterPost),
           .AfterDelete = Bind(this, &F::Q_Ordem_Compra_EntregueAfterDelete)});
  // Only the three key columns are stored; the other fields of a row come from the order and are
  // read again when the query reopens.
  Upd_Ordem_Compra_Entregue.InsertSQL.SetText(
      "INSERT /*PRG #1754*/ INTO NORVA_MAT.ORDEM_COMPRA_ENTREGUE (SEQUENCIAL_NOTA_ENTRADA, ANO_ORDEM_COMPRA,\n"
      "  NUMERO_ORDEM_COMPRA) VALUES (:SEQUENCIAL_NOTA_ENTRADA, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA)");
  // The OLD_ parameters hold the key as it was loaded, so the row is still found when its key
  // changes: moving a link from order 10 to order 15 searches for 10 and writes 15.
  Upd_Ordem_Compra_Entregue.ModifySQL.SetText(
      "UPDATE /*PRG #1754*/ NORVA_MAT.ORDEM_COMPRA_ENTREGUE SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,\n"
      "       ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA\n"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA\n"
      "   AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA");
  Upd_Ordem_Compra_Entregue.DeleteSQL.SetText(
      "DELETE /*PRG #1754*/ FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE\n"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ANO_ORDEM_COMPRA = :OLD_ANO_ORDEM_COMPRA\n"
      "   AND NUMERO_ORDEM_COMPRA = :OLD_NUMERO_ORDEM_COMPRA");
  // The 40 characters of PRAZO_PAGAMENTO match the SUBSTR in PrazoPagamentoSql; change both
  // together.
  AddFields(Q_Ordem_Compra_Entregue, {{.Name = "SEQUENCIAL_NOTA_ENTRADA", .Type = ftFloat},
                                      {.Name = "NUMERO_ORDEM_COMPRA", .Type = ftFloat},
                                      {.Name = "ANO_ORDEM_COMPRA", .Type = ftFloat},
                                      {.Name = "NUMERO_ORDEM", .Type = ftString, .Size = 15},
                                      {.Name = "DATA_EMISSAO", .Type = ftDateTime},
                                      {.Name = "CODIGO_EMPENHO", .Type = ftFloat},
                                      {.Name = "VALOR_TOTAL", .Type = ftFloat},
                                      {.Name = "PRAZO_PAGAMENTO", .Type = ftString, .Size = 40}});

  PopupMenu2 = Add<TPopupMenu>(this, "PopupMenu2");
  // The menu items click the buttons instead of calling the handlers, so a button whose handler is
  // detached makes its menu item do nothing as well.
  AddMenuItems(this, PopupMenu2->Items(),
               {{&Adiciona1, "Adiciona1", "Adiciona", "Ins", [this](TObject*) { b_add_ordem->Click(); }},
                {&Modifica1, "Modifica1", "Modifica", "", nullptr},
                {&Exclui1, "Exclui1", "Exclui", "Ctrl+Del", [this](TObject*) { b_exclui_ordem->Click(); }}});
  Modifica1->SetVisible(false);
  Modifica1->SetEnabled(false);
  // The grid is read-only because rows are added and removed through the order dialog, where the
  // number is looked up.
  DBGridOrdemCompra = Add<TDBGrid>(this, "DBGridOrdemCompra",
                                   {.Parent = GroupBox1,
                                    .Align = alClient,
                                    .ReadOnly = true,
                                    .DataSource = &DS_Ordem_Compra_Entregue,
                                    .PopupMenu = PopupMenu2});
  SetColumns(DBGridOrdemCompra,
             {{.FieldName = "NUMERO_ORDEM", .Title = "Ordem Compra", .Width = 90},
              {.FieldName = "DATA_EMISSAO", .Title = "Emissão", .Width = 80},
              {.FieldName = "VALOR_TOTAL", .Title = "Valor", .Width = 90, .Alignment = taRightJustify},
              {.FieldName = "PRAZO_PAGAMENTO", .Title = "Prazo Pagamento", .Width = 200}});
}

// Attaches the order buttons and loads the links of the current note. The order dialog also calls
// it between two orders, so pending edits must be saved beforehand.
void TF_Nota_Entrada_Detalhe::AbreOrdensCompra() {
  // An imported note detaches the order buttons when the form locks it; each note shown
  // starts with them attached again, or one imported note would leave them dead for the rest.
  using F = TF_Nota_Entrada_Detalhe;
  b_add_ordem->OnClick = Bind(this, &F::b_add_ordemClick);
  b_exclui_ordem->OnClick = Bind(this, &F::b_exclui_ordemClick);
  b_add_ordem_animal->OnClick = Bind(this, &F::btnAdicionaOcClick);
  b_exclui_ordem_animal->OnClick = Bind(this, &F::btnExcluiOcClick);
  // The parameter takes effect only when the query runs again, hence the close and open around it.
  Q_Ordem_Compra_Entregue.Close();
  Q_Ordem_Compra_Entregue.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_Ordem_Compra_Entregue.Open();
}

// Creates the dialog on first use and returns the same instance afterwards. It gets no owner
// component, and this form is passed as the detail it works on. The cast relies on
// F_Nota_Entrada_Detalhe_Ordem never holding another class.
TF_Nota_Entrada_Detalhe_Ordem* TF_Nota_Entrada_Detalhe::OrdemDialogo() {
  if (!F_Nota_Entrada_Detalhe_Ordem)
    F_Nota_Entrada_Detalhe_Ordem = NewComponent<TF_Nota_Entrada_Detalhe_Ordem>(static_cast<TComponent*>(nullptr), this);
  return static_cast<TF_Nota_Entrada_Detalhe_Ordem*>(F_Nota_Entrada_Detalhe_Ordem);
}

void TF_Nota_Entrada_Detalhe::Q_Ordem_Compra_EntregueAfterOpen(TDataSet& DataSet) {
  DataSet.FieldByName("VALOR_TOTAL").DisplayFormat = "###,###,##0.00";
}

// Ties every new row to the current note, so the dialog only has to supply the order.
void TF_Nota_Entrada_Detalhe::Q_Ordem_Compra_EntregueAfterInsert(TDataSet& DataSet) {
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
}

// Gives the value for :FORNECEDOR in FamiliaFornecedorSql: the head office's CNPJ when the note
// has one, else the supplier's own. A head office field holding only blanks counts as missing.
std::string TF_Nota_Entrada_Detalhe::CnpjFamiliaFornecedor() const {
  const std::string matriz = Trim(MainTable->FieldByName("CGC_MATRIZ").AsString());
  return matriz.empty() ? MainTable->FieldByName("CGC_FORNECEDOR").AsString() : matriz;
}

// Several orders are allowed by default: a company with no parameter row, or with a null value,
// gets true. Only a stored 0 forbids them.
bool TF_Nota_Entrada_Detalhe::PermiteVariasOrdens() const {
  auto parametro = NovaConsulta(
      "SELECT /*PRG #1754*/ PERMITE_VARIAS_ORDENS_COMPRA FROM NORVA_MAT.NOTA_ENTRADA_PARAMETROS\n"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  parametro->ParamByName("CODIGO_EMPRESA").SetAsFloat(MainTable->FieldByName("CODIGO_EMPRESA").AsFloat());
  parametro->Open();
  return parametro->IsEmpty() || parametro->FieldByName("PERMITE_VARIAS_ORDENS_COMPRA").IsNull() ||
         parametro->FieldByName("PERMITE_VARIAS_ORDENS_COMPRA").AsInteger() != 0;
}

// The default here is the reverse of PermiteVariasOrdens: the date check is off unless the note's
// category has exactly 1, so a missing category turns it off.
bool TF_Nota_Entrada_Detalhe::validar_emissao_compra() {
  auto categoria = NovaConsulta(
      "SELECT /*PRG #1754*/ VALIDAR_EMISSAO_ORDEM_COMPRA FROM NORVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
      " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA");
  categoria->ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA")
      .SetAsFloat(MainTable->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat());
  categoria->Open();
  return !categoria->IsEmpty() && categoria->FieldByName("VALIDAR_EMISSAO_ORDEM_COMPRA").AsInteger() == 1;
}

// Last gate before a link row is stored. It checks the one-order rule, the presence of a number,
// the order's existence within the supplier family and, if the category asks for it, the dates.
// Each refusal ends in Abort, which raises a silent exception and so cancels the post without a
// second message.
void TF_Nota_Entrada_Detalhe::Q_Ordem_Compra_EntregueBeforePost(TDataSet& DataSet) {
  TField& numero = DataSet.FieldByName("NUMERO_ORDEM");
  if (!PermiteVariasOrdens() && !numero.IsNull()) {
    // Counts links in the database rather than in the dataset, so the row being inserted, which
    // has not been applied yet, does not count against itself.
    auto existentes = NovaConsulta(
        "SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.ORDEM_COMPRA_ENTREGUE OE\n"
        "  JOIN NORVA_MAT.ORDEM_COMPRA O ON O.NUMERO_ORDEM_COMPRA = OE.NUMERO_ORDEM_COMPRA\n"
        "                               AND O.ANO_ORDEM_COMPRA = OE.ANO_ORDEM_COMPRA\n"
        " WHERE OE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
    existentes->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
    existentes->Open();
    if (!existentes->IsEmpty()) {
      MessageDlg(MensagemUmaOrdem, mtError, {mbOK});
      Abort();
    }
  }
  // An empty row is dropped without a message.
  if (numero.IsNull()) Abort();
  // Tests existence and supplier family only; the condition that the order is still open belongs
  // to the dialog's own lookup.
  auto ordem =
      NovaConsulta(std::string("SELECT /*PRG #1754*/ O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA, O.CODIGO_EMPENHO,\n"
                               "       O.DATA_EMISSAO, ") +
                   TF_Nota_Entrada_Detalhe_Ordem::PrazoPagamentoSql +
                   " PRAZO_PAGAMENTO\n"
                   "  FROM NORVA_MAT.ORDEM_COMPRA O\n"
                   " WHERE " +
                   TF_Nota_Entrada_Detalhe_Ordem::FamiliaFornecedorSql +
                   "\n"
                   "   AND TRIM(O.NUMERO_ORDEM) = TRIM(:NUMERO_ORDEM)");
  ordem->ParamByName("FORNECEDOR").SetAsString(CnpjFamiliaFornecedor());
  ordem->ParamByName("NUMERO_ORDEM").SetAsString(numero.AsString());
  ordem->Open();
  if (ordem->IsEmpty()) {
    MessageDlg("Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !", mtError, {mbOK});
    Abort();
  }
  // The order keys are taken from this lookup, whatever the row held before, so they agree with
  // the document number being stored. The commitment code and payment term are display values.
  for (const char* campo : {"NUMERO_ORDEM_COMPRA", "ANO_ORDEM_COMPRA", "CODIGO_EMPENHO", "PRAZO_PAGAMENTO"})
    DataSet.FieldByName(campo).SetValue(ordem->FieldByName(campo).Value());
  const TField& emissaoNota = MainTable->FieldByName("DATA_EMISSAO");
  const TField& emissaoOrdem = ordem->FieldByName("DATA_EMISSAO");
  // Rejects an order issued after the note: order on the 12th with note on the 10th fails, while
  // equal dates pass. If either date is missing, the comparison is skipped.
  if (validar_emissao_compra() && !emissaoNota.IsNull() && !emissaoOrdem.IsNull() &&
      emissaoNota.AsDateTime() < emissaoOrdem.AsDateTime()) {
    MessageDlg("A emissão da ordem compra (" + emissaoOrdem.AsString() +
                   ") não pode ser maior que a emissão da nota (" + emissaoNota.AsString() + ") !",
               mtError, {mbOK});
    Abort();
  }
}

// Sends the cached changes to the database inside a transaction. CommitUpdates then empties the
// cache and must come last: if NaTransacao throws, it is not reached and the changes remain
// pending.
void TF_Nota_Entrada_Detalhe::ApplyOrdensCompra() {
  NaTransacao(Q_Ordem_Compra_Entregue.Database(), [&] { Q_Ordem_Compra_Entregue.ApplyUpdates(); });
  Q_Ordem_Compra_Entregue.CommitUpdates();
}

// Applying on each post puts the link in the database before GeraItemEntrada calls the server
// procedure.
void TF_Nota_Entrada_Detalhe::Q_Ordem_Compra_EntregueAfterPost(TDataSet&) { ApplyOrdensCompra(); }

void TF_Nota_Entrada_Detalhe::Q_Ordem_Compra_EntregueAfterDelete(TDataSet&) { ApplyOrdensCompra(); }

// Runs the whole addition of an order: confirm, save the note, check the one-order rule, open the
// dialog, then recalculate and save the note again.
void TF_Nota_Entrada_Detalhe::b_add_ordemClick(TObject*) {
  if (!b_add_ordem->Enabled()) return;
  auto itens = NovaConsulta(
      "SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
  itens->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  itens->Open();
  // The question appears only if the note already has items; any answer but Yes, including closing
  // the box, cancels the operation.
  if (!itens->IsEmpty() && MessageDlg("Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?",
                                      mtConfirmation, {mbYes, mbNo}) != mrYes)
    Abort();
  GravaEEdita();
  // The links are reloaded so that the emptiness test below sees what is stored now, not what the
  // grid last showed.
  AbreOrdensCompra();
  // Checked before the dialog opens, so the user does not enter an order that BeforePost would
  // then refuse.
  if (!PermiteVariasOrdens() && !Q_Ordem_Compra_Entregue.IsEmpty()) {
    MessageDlg(MensagemUmaOrdem, mtError, {mbOK});
    Abort();
  }
  OrdemDialogo()->NovoRegistro(Q_Ordem_Compra_Entregue);
  // The dialog may have changed the note's totals through atualizaDados, so these steps follow it,
  // and the final GravaEEdita saves the totals along with their results.
  PesoNota();
  DBEdit7Exit(DBEdit7);
  DBEdit29Exit(DBEdit29);
  GravaEEdita();
}

// Does nothing when the button is disabled or there is no row to remove. The deletion goes through
// the dialog's ExcluiRegistro, and the AfterDelete handler applies it to the database.
void TF_Nota_Entrada_Detalhe::b_exclui_ordemClick(TObject*) {
  if (!b_exclui_ordem->Enabled() || !Q_Ordem_Compra_Entregue.Active() || Q_Ordem_Compra_Entregue.IsEmpty()) return;
  OrdemDialogo()->ExcluiRegistro(Q_Ordem_Compra_Entregue);
}
