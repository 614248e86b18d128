// Import data of a note: the note's expenses split over export invoices of the sales module,
// one row per invoice. The rows are written as soon as each is posted or deleted.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "framework/C_PesquisaGlobal5.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/db/field_rows.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

// Declares the invoice rows, the lookup of a single invoice and the tab's controls. Posting and
// deleting share one after-event, so both are written at once although the dataset caches its
// updates.
void TF_Nota_Entrada_Detalhe::CriaInvoices() {
  using F = TF_Nota_Entrada_Detalhe;
  Declara(
      Q_NotaEntradaInvoice,
      {.Sql = "SELECT /*PRG #1754*/ NI.ID_NOTA_ENTRADA_INVOICE, NI.SEQUENCIAL_NOTA_ENTRADA, NI.ID_INVOICE, NI.VALOR,\n"
              "       I.NUMERO_INVOICE, OV.ID_ORDEM_VENDA, OV.DESCRICAO, OV.CODIGO_EMPRESA\n"
              "  FROM NORVA_MAT.NOTA_ENTRADA_INVOICE NI\n"
              "  JOIN NORVA_VEN.INVOICE I ON I.ID_INVOICE = NI.ID_INVOICE\n"
              "  JOIN NORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
              " WHERE NI.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
              " ORDER BY NI.ID_NOTA_ENTRADA_INVOICE",
       .CachedUpdates = true,
       .Update = &Upd_NotaEntradaInvoice,
       .OnNewRecord = Bind(this, &F::Q_NotaEntradaInvoiceNewRecord),
       .BeforePost = Bind(this, &F::Q_NotaEntradaInvoiceBeforePost),
       .AfterPost = Bind(this, &F::Q_NotaEntradaInvoiceAfterPost),
       .AfterDelete = Bind(this, &F::Q_NotaEntradaInvoiceAfterPost)});
  // Only the link and its value are stored. The invoice number, sales order, description and
  // company belong to the joined tables and are shown, never written.
  Upd_NotaEntradaInvoice.InsertSQL.SetText(
      "INSERT INTO NORVA_MAT.NOTA_ENTRADA_INVOICE (ID_NOTA_ENTRADA_INVOICE, SEQUENCIAL_NOTA_ENTRADA, ID_INVOICE, "
      "VALOR)\n"
      "VALUES (:ID_NOTA_ENTRADA_INVOICE, :SEQUENCIAL_NOTA_ENTRADA, :ID_INVOICE, :VALOR)");
  // The note's key is left out, so an edit can change the invoice or the value but cannot move the
  // row to another note.
  Upd_NotaEntradaInvoice.ModifySQL.SetText(
      "UPDATE NORVA_MAT.NOTA_ENTRADA_INVOICE SET ID_INVOICE = :ID_INVOICE, VALOR = :VALOR\n"
      " WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE");
  Upd_NotaEntradaInvoice.DeleteSQL.SetText(
      "DELETE FROM NORVA_MAT.NOTA_ENTRADA_INVOICE WHERE ID_NOTA_ENTRADA_INVOICE = :OLD_ID_NOTA_ENTRADA_INVOICE");
  AddFields(Q_NotaEntradaInvoice, {{.Name = "ID_NOTA_ENTRADA_INVOICE", .Type = ftFloat},
                                   {.Name = "SEQUENCIAL_NOTA_ENTRADA", .Type = ftFloat},
                                   {.Name = "ID_INVOICE", .Type = ftFloat},
                                   {.Name = "VALOR", .Type = ftFloat, .DisplayFormat = "###,###,##0.00"},
                                   {.Name = "NUMERO_INVOICE", .Type = ftString, .Size = 30},
                                   {.Name = "ID_ORDEM_VENDA", .Type = ftFloat},
                                   {.Name = "DESCRICAO", .Type = ftString, .Size = 100},
                                   {.Name = "CODIGO_EMPRESA", .Type = ftFloat}});
  // Reads one invoice with the same display columns as the main query. NUMERO_INVOICEButtonClick
  // uses it to fill a row that has not been read back from the database.
  Declara(
      Q_Invoice,
      {.Sql =
           "SELECT /*PRG #1754*/ I.ID_INVOICE, I.NUMERO_INVOICE, OV.ID_ORDEM_VENDA, OV.DESCRICAO, OV.CODIGO_EMPRESA\n"
           "  FROM NORVA_VEN.INVOICE I JOIN NORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA\n"
           " WHERE I.ID_INVOICE = :ID_INVOICE"});

  PanelInvoice = Add<TPanel>(this, "PanelInvoice", {.Parent = TabInvoice, .Align = alTop, .Height = 44});
  SpeedButton4 =
      Add<TSpeedButton>(this, "SpeedButton4",
                        {.Parent = PanelInvoice, .Caption = "Adiciona", .OnClick = Bind(this, &F::SpeedButton4Click)});
  SpeedButton6 =
      Add<TSpeedButton>(this, "SpeedButton6",
                        {.Parent = PanelInvoice, .Caption = "Exclui", .OnClick = Bind(this, &F::SpeedButton6Click)});
  PopupInvoice = Add<TPopupMenu>(this, "PopupInvoice");
  AddMenuItems(this, PopupInvoice->Items(),
               {{&MenuItem12, "MenuItem12", "Adiciona", "Ins", Bind(this, &F::SpeedButton4Click)},
                {&MenuItem14, "MenuItem14", "Exclui", "Ctrl+Del", Bind(this, &F::SpeedButton6Click)}});
  cxGrid1 = Add<TDBGrid>(this, "cxGrid1",
                         {.Parent = TabInvoice,
                          .Align = alClient,
                          .DataSource = &DS_NotaEntradaInvoice,
                          .PopupMenu = PopupInvoice,
                          .OnGetFooterText = Bind(this, &F::cxGrid1GetFooterText)});
  // Only VALOR can be typed. The invoice number is read-only text with a button, also reached with
  // F3, so an invoice can enter the row only through the search.
  SetColumns(cxGrid1, {{.FieldName = "CODIGO_EMPRESA", .Title = "Empresa", .Width = 60, .ReadOnly = true},
                       {.FieldName = "NUMERO_INVOICE",
                        .Title = "Número Invoice",
                        .Width = 120,
                        .ReadOnly = true,
                        .Editor = ceButton,
                        .ButtonOnF3 = true,
                        .OnButtonClick = Bind(this, &F::NUMERO_INVOICEButtonClick)},
                       {.FieldName = "ID_ORDEM_VENDA", .Title = "Ordem de Venda", .Width = 90, .ReadOnly = true},
                       {.FieldName = "DESCRICAO", .Title = "Descrição", .Width = 260, .ReadOnly = true},
                       {.FieldName = "VALOR",
                        .Title = "Valor Despesa",
                        .Width = 100,
                        .Alignment = taRightJustify,
                        .FooterFormat = "0.00"}});
}

// Forgets the last footer sum before loading, so valor_total_invoice does not return a sum left
// over from another note.
void TF_Nota_Entrada_Detalhe::AbreInvoices() {
  vValorTotalInvoice = Variant::Null();
  Q_NotaEntradaInvoice.Close();
  Q_NotaEntradaInvoice.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_NotaEntradaInvoice.Open();
}

// The sum the footer last showed; before the footer is first drawn, the note's own total.
double TF_Nota_Entrada_Detalhe::valor_total_invoice() {
  // For a note of 1000.00 this gives 1000.00 until the footer is drawn, and then, for example,
  // 500.00 for rows of 300.00 and 200.00. Without a note it gives 0.
  if (vValorTotalInvoice.IsNull()) return MainTable ? MainTable->FieldByName("VALOR_TOTAL").AsFloat() : 0;
  return vValorTotalInvoice.AsFloat();
}

void TF_Nota_Entrada_Detalhe::SpeedButton4Click(TObject*) {
  if (!SpeedButton4->Enabled()) return;
  // GravaEEdita runs before the insert, because Q_NotaEntradaInvoiceNewRecord copies the note's
  // key into the row.
  GravaEEdita();
  if (!Q_NotaEntradaInvoice.Active()) AbreInvoices();
  if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
  Q_NotaEntradaInvoice.Insert();
}

void TF_Nota_Entrada_Detalhe::SpeedButton6Click(TObject*) {
  if (!SpeedButton6->Enabled()) return;
  GravaEEdita();
  if (!Q_NotaEntradaInvoice.Active() || Q_NotaEntradaInvoice.IsEmpty()) return;
  // After a yes, Delete runs the shared after-event, which writes the deletion immediately. It
  // does not wait for the note to be saved.
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, {mbYes, mbNo}) == mrYes) Q_NotaEntradaInvoice.Delete();
}

// Fills the keys as soon as the row is created. The duplicate check needs the row's own key:
// compared with a null key, its "<>" condition would match nothing.
void TF_Nota_Entrada_Detalhe::Q_NotaEntradaInvoiceNewRecord(TDataSet& DataSet) {
  DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  DataSet.FieldByName("ID_NOTA_ENTRADA_INVOICE").SetAsFloat(ProximaSequencia("norva_mat.sq_nota_entrada_invoice"));
}

void TF_Nota_Entrada_Detalhe::NUMERO_INVOICEButtonClick(TColumn*, int) {
  const Variant escolhida = F_PesquisaGlobal5->Open(
      "SELECT /*PRG #1754*/ OV.CODIGO_EMPRESA \"Empresa\", I.ID_INVOICE \"Código\", I.NUMERO_INVOICE \"Número "
      "Invoice\",\n"
      "       OV.ID_ORDEM_VENDA \"Ordem de Venda\", OV.DESCRICAO \"Descrição\"\n"
      "  FROM NORVA_VEN.INVOICE I JOIN NORVA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA",
      2, 3, 3, pgWordSearch, "");
  // A search closed without a choice leaves the row and its state untouched.
  if (escolhida.IsNull()) return;
  TQuery& linha = Q_NotaEntradaInvoice;
  // A row being inserted must stay in that state, so Edit is called only when the row is not
  // already open for change.
  if (!::Editando(linha)) linha.Edit();
  linha.FieldByName("ID_INVOICE").SetValue(escolhida);
  // The joined columns do not follow ID_INVOICE by themselves, so the invoice is read and its
  // columns copied, which lets the grid show the choice before the row is posted.
  Q_Invoice.Close();
  Q_Invoice.ParamByName("ID_INVOICE").SetValue(escolhida);
  Q_Invoice.Open();
  for (const char* campo : {"NUMERO_INVOICE", "ID_ORDEM_VENDA", "DESCRICAO", "CODIGO_EMPRESA"})
    linha.FieldByName(campo).SetValue(Q_Invoice.FieldByName(campo).Value());
}

// Refuses an invoice already linked to this note. It compares against the stored rows, which works
// because each earlier post has already been written.
void TF_Nota_Entrada_Detalhe::Q_NotaEntradaInvoiceBeforePost(TDataSet& DataSet) {
  // With the invoice tab hidden the check is skipped and the post goes on.
  if (!TabInvoice->TabVisible()) return;
  auto outra = NovaConsulta(
      "SELECT /*PRG #1754*/ 1 FROM NORVA_MAT.NOTA_ENTRADA_INVOICE\n"
      " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND ID_INVOICE = :ID_INVOICE\n"
      "   AND ID_NOTA_ENTRADA_INVOICE <> :ID_NOTA_ENTRADA_INVOICE");
  outra->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(DataSet.FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat());
  outra->ParamByName("ID_INVOICE").SetAsFloat(DataSet.FieldByName("ID_INVOICE").AsFloat());
  // Leaves the row itself out of the search. Changing the value of row 10 for invoice 7 is
  // accepted, while another row 11 with invoice 7 blocks the post.
  outra->ParamByName("ID_NOTA_ENTRADA_INVOICE").SetAsFloat(DataSet.FieldByName("ID_NOTA_ENTRADA_INVOICE").AsFloat());
  outra->Open();
  if (outra->IsEmpty()) return;
  MessageDlg("OPeração não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !",
             mtWarning, {mbOK});
  // A new row is discarded; a stored row keeps what it had.
  DataSet.Cancel();
  // The silent exception ends the post that Cancel has just undone, so the after-event writes
  // nothing.
  Abort();
}

void TF_Nota_Entrada_Detalhe::Q_NotaEntradaInvoiceAfterPost(TDataSet&) {
  // The cache is cleared only after the transaction. If applying raises an exception,
  // CommitUpdates is not reached and the change stays pending.
  NaTransacao(Q_NotaEntradaInvoice.Database(), [&] { Q_NotaEntradaInvoice.ApplyUpdates(); });
  Q_NotaEntradaInvoice.CommitUpdates();
}

void TF_Nota_Entrada_Detalhe::cxGrid1GetFooterText(TColumn* Column, std::string&) {
  // The footer event comes for other columns too, and only the value column's sum is of interest.
  // The text parameter is left alone, so the footer keeps its normal text.
  if (Column->FieldName() != "VALOR") return;
  const double soma = Column->FooterValue();
  vValorTotalInvoice = Variant(soma);
  // Half a cent of tolerance absorbs floating-point noise. For a note of 1000.00, a sum of
  // 1000.004 passes and 1000.01 brings the message.
  if (soma > 0 && soma - MainTable->FieldByName("VALOR_TOTAL").AsFloat() >= 0.005) {
    MessageDlg("A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! ", mtError, {mbOK});
    if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
  }
}
