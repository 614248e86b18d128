/*
 * Turns a supplier code and a note number into the key of the goods-receipt note that a freight
 * row points to. The supplier is typed or searched, and DBEdit1Exit then fills its name and opens
 * the note search. The number is resolved only when the user saves or starts a new row: both
 * buttons run buscaNotaEntrada before the base class acts. Note lookups combine the supplier of
 * the row in MainTable with the company of the parent note reached through Nota(), so these two
 * datasets must not be confused.
 */
#include "legacy_receipt/U_Nota_Entrada_Frete.h"

#include "framework/C_PesquisaGlobal2.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/keys.h"
#include "platform/ui/message_box.h"

// The detail form is kept as a plain pointer and not owned; it and its MainTable must stay alive
// as long as this dialog is used.
TF_Nota_Entrada_Frete::TF_Nota_Entrada_Frete(TComponent* AOwner, TDataSource* DS, TF_DetailGrid2* Detalhe)
    : TF_DetailGrid2(AOwner), detalhe_(Detalhe) {
  using F = TF_Nota_Entrada_Frete;
  SetName("F_Nota_Entrada_Frete");
  SetCaption("Rateio de Frete");
  Label1 = Add<TLabel>(this, "Label1", {.Caption = "Fornecedor"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.DataSource = DS,
                          .DataField = "CODIGO_FORNECEDOR",
                          .OnExit = Bind(this, &F::DBEdit1Exit),
                          .OnKeyDown = Bind(this, &F::DBEdit1KeyDown)});
  b_fornecedor =
      Add<TSpeedButton>(this, "b_fornecedor", {.Caption = "...", .OnClick = Bind(this, &F::b_fornecedorClick)});
  DBEdit3 = Add<TDBEdit>(this, "DBEdit3", {.ReadOnly = true, .DataSource = DS, .DataField = "RAZAO_SOCIAL"});
  Label2 = Add<TLabel>(this, "Label2", {.Caption = "Nota Entrada"});
  DBEdit2 = Add<TDBEdit>(this, "DBEdit2",
                         {.DataSource = DS, .DataField = "NOTA_ENTRADA", .OnKeyDown = Bind(this, &F::DBEdit2KeyDown)});
  // Starts disabled because the note search filters by supplier and has nothing to filter on until
  // one is given.
  b_Nota =
      Add<TSpeedButton>(this, "b_Nota", {.Caption = "...", .Enabled = false, .OnClick = Bind(this, &F::b_NotaClick)});
  FirstTabField = DBEdit1;
}

void TF_Nota_Entrada_Frete::FormShow(TObject* Sender) {
  FirstTabField = DBEdit1;
  // Each showing disables the note search again, even for a row that already has a supplier;
  // leaving the supplier box enables it.
  b_Nota->SetEnabled(false);
  TF_DetailGrid2::FormShow(Sender);
}

void TF_Nota_Entrada_Frete::b_fornecedorClick(TObject*) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  const Variant escolhido = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1754*/ F.RAZAO_SOCIAL \"Razão Social\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CGC\",\n"
      "       E.NOME \"Fantasia\"\n"
      "  FROM NORVA_MAT.FORNECEDOR F LEFT JOIN NORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE",
      2, 1, 1, pgWordSearch);
  // A cancelled search returns null and leaves the row untouched, without entering edit.
  if (escolhido.IsNull()) return;
  if (!Editando(*MainTable)) MainTable->Edit();
  MainTable->FieldByName("CODIGO_FORNECEDOR").SetValue(escolhido);
  // Writing the field from code does not fire the box's exit event, so the handler is called
  // directly to refresh the name and the note button.
  DBEdit1Exit(DBEdit1);
}

// An unknown or empty code is not refused: the name is just blanked, so a former supplier's name
// cannot remain. The note button follows the typed text, not the success of the lookup. Leaving
// the box puts the row into edit even if nothing was changed.
void TF_Nota_Entrada_Frete::DBEdit1Exit(TObject*) {
  TField& codigo = MainTable->FieldByName("CODIGO_FORNECEDOR");
  const Variant nome =
      codigo.IsNull() ? Variant::Null()
                      : BuscaCampo("NORVA_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR", "", codigo.Value());
  if (!Editando(*MainTable)) MainTable->Edit();
  MainTable->FieldByName("RAZAO_SOCIAL").SetAsString(nome.IsNull() ? std::string() : nome.AsString());
  b_Nota->SetEnabled(!Trim(DBEdit1->Text()).empty());
}

void TF_Nota_Entrada_Frete::b_NotaClick(TObject*) {
  if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
  // Both values are numbers read from fields, written as numeric literals.
  const std::string sql =
      "SELECT /*PRG #1754*/ NOTA_ENTRADA \"Nota Entrada\", SERIE \"Série\", ESPECIE \"Espécie\",\n"
      "       DATA_ENTRADA \"Data Entrada\"\n"
      "  FROM NORVA_MAT.NOTA_ENTRADA\n"
      " WHERE CODIGO_FORNECEDOR = " +
      FormatFloat("0", MainTable->FieldByName("CODIGO_FORNECEDOR").AsFloat()) +
      "\n"
      "   AND CODIGO_EMPRESA = " +
      FormatFloat("0", Nota().FieldByName("CODIGO_EMPRESA").AsFloat()) +
      "\n"
      " ORDER BY DATA_EMISSAO DESC";
  const Variant escolhida = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
  if (escolhida.IsNull()) return;
  if (!Editando(*MainTable)) MainTable->Edit();
  // Only the number is stored, although notes of different series may share it; buscaNotaEntrada
  // settles which one is meant when saving.
  MainTable->FieldByName("NOTA_ENTRADA").SetValue(escolhida);
}

void TF_Nota_Entrada_Frete::DBEdit1KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3) b_fornecedor->Click();
}

void TF_Nota_Entrada_Frete::DBEdit2KeyDown(TObject*, Word& Key, TShiftState) {
  // Pressing a key must not get round the disabled button, so its state is tested first.
  if (Key == VK_F3 && b_Nota->Enabled()) b_Nota->Click();
}

// Resolves the typed number to one note: no match stops the caller, a single match is linked at
// once, and several open a search among them.
void TF_Nota_Entrada_Frete::buscaNotaEntrada() {
  // A row that is only being browsed has nothing to resolve, so save and new go straight on to the
  // base class.
  if (!Editando(*MainTable)) return;
  // A text that is no integer fails here and reaches the error window: nothing is stored.
  const std::int64_t numero = StrToInt(Trim(MainTable->FieldByName("NOTA_ENTRADA").AsString()));
  auto notas = NovaConsulta(
      "SELECT /*PRG #1754*/ SEQUENCIAL_NOTA_ENTRADA FROM NORVA_MAT.NOTA_ENTRADA\n"
      " WHERE NOTA_ENTRADA = :NOTA_ENTRADA AND CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
      "   AND CODIGO_EMPRESA = :CODIGO_EMPRESA");
  notas->ParamByName("NOTA_ENTRADA").SetAsFloat(static_cast<double>(numero));
  notas->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(MainTable->FieldByName("CODIGO_FORNECEDOR").AsFloat());
  notas->ParamByName("CODIGO_EMPRESA").SetAsFloat(Nota().FieldByName("CODIGO_EMPRESA").AsFloat());
  notas->Open();
  if (notas->IsEmpty()) {
    // Without the linked note the row would be stored pointing nowhere.
    MessageDlg("Nota de Entrada não encontrada para este Fornecedor!", mtWarning, {mbOK});
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    // The exception leaves the button handlers before their base call, so the row is neither saved
    // nor replaced by a new one.
    Abort();
  }
  if (notas->RecordCount() == 1) {
    MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(notas->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value());
    return;
  }
  const std::string numeroTexto = std::to_string(numero);
  Application->MessageBox("Existe  mais de uma Nota de Entrada com o Número " + numeroTexto +
                              " cadastrada para este Fornecedor\nPor favor clique em OK e selecione a Nota desejada",
                          "Atenção", MB_ICONWARNING | MB_OK);
  // The list holds only the notes that share the number, supplier and company; series, kind and
  // dates help to tell them apart, and the value stored is the chosen note's key.
  const Variant escolhida = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1754*/ NOTA_ENTRADA \"Nota Entrada\", SERIE \"Série\", ESPECIE \"Espécie\",\n"
      "       DATA_ENTRADA \"Data Entrada\", DATA_EMISSAO \"Data Emissão\", SEQUENCIAL_NOTA_ENTRADA \"Sequencial\"\n"
      "  FROM NORVA_MAT.NOTA_ENTRADA\n"
      " WHERE NOTA_ENTRADA = " +
          numeroTexto +
          "\n"
          "   AND CODIGO_FORNECEDOR = " +
          FormatFloat("0", MainTable->FieldByName("CODIGO_FORNECEDOR").AsFloat()) +
          "\n"
          "   AND CODIGO_EMPRESA = " +
          FormatFloat("0", Nota().FieldByName("CODIGO_EMPRESA").AsFloat()) +
          "\n"
          " ORDER BY DATA_EMISSAO DESC",
      6, 2, 1, pgWordSearch);
  if (!escolhida.IsNull()) MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetValue(escolhida);
}

void TF_Nota_Entrada_Frete::B_GravaClick(TObject* Sender) {
  // Must come before the base call, so that the linked key is in the row when it is saved.
  buscaNotaEntrada();
  TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Entrada_Frete::B_NovoClick(TObject* Sender) {
  // The row being left is resolved before the base class starts another.
  buscaNotaEntrada();
  TF_DetailGrid2::B_NovoClick(Sender);
}
