// The "Importação" tab's declaration and intermediary pages: the searches of the clearance
// state, the exporter and the intermediary (F3 on their edits), their exits, the thirteen
// transport routes and what the two radio groups show or clear.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "framework/C_PesquisaGlobal2.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/declare_bound.h"
#include "platform/ui/keys.h"

// Completes the import pages and keeps names, keys and visible controls in line with the codes and
// choices made there. Each search writes the picked code into the item row and calls the edit's
// exit handler, which looks the code up again and fills the dependent fields, so typed and picked
// codes end alike. The two radio groups share one layout routine that shows or hides controls and,
// on a row being edited, clears what no longer applies. The edits and groups that are only
// adjusted here must have been created beforehand.
void TF_Nota_Entrada_Detalhe_Item::CriaImportacao() {
  using F = TF_Nota_Entrada_Detalhe_Item;
  TDataSource* ds = &Detalhe->DS_Item_Entrada;
  const TDeclaracaoLigada declara(this, ds);
  TTabSheet* P = TS_DeclaracaoImportacao;
  // Typed states are forced to capitals, the form in which the lookup excludes 'EX'.
  DBEdit66->SetCharCase(ecUpperCase);
  B_UF_Desembaracao =
      declara.Botao(P, "B_UF_Desembaracao", {362, 64, 21, 21}, {.OnClick = Bind(this, &F::B_UF_DesembaracaoClick)});
  DBTextUFDesembaraco = declara.Texto(P, "DBTextUFDesembaraco", {320, 90, 120, 16}, "UF_DESEMBARACO_DESCRICAO");
  Add<TLabel>(this, "LabelDrawback", {.Parent = P, .Bounds = {8, 92, 170, 16}, .Caption = "Ato Concessório Drawback"});
  DBEdit61 = declara.Campo(P, "DBEdit61", {8, 108, 150, 21}, "NUMERO_ACDRAW");
  B_exportador = declara.Botao(P, "B_exportador", {642, 20, 21, 21}, {.OnClick = Bind(this, &F::B_exportadorClick)});
  DBTextExportador = declara.Texto(P, "DBTextExportador", {668, 22, 300, 16}, "RAZAO_FORNECEDOR_EXPORTADOR");
  Add<TLabel>(this, "LabelImpostoImportacao",
              {.Parent = TS_Valores, .Bounds = {490, 4, 150, 16}, .Caption = "Valor Imposto Importação"});
  DBEdit69 = declara.Campo(TS_Valores, "DBEdit69", {490, 20, 100, 21}, "VALOR_IMPOSTO_IMPORTACAO");

  {
    // The two lists run in parallel: position 0, "Marítima", stores "1", and position 12, "Por
    // reboque", stores "13". Inserting or reordering a route changes the meaning of stored values,
    // and LayoutImportacao relies on "Marítima" being first.
    TStringList rotas, valores;
    for (const char* r :
         {"Marítima", "Fluvial", "Lacustre", "Aérea", "Postar", "Ferroviária", "Rodoviária",
          "Conduto / Rede Transmissão", "Meios Próprios", "Entrada / Saída Ficta", "Courier", "Em mãos", "Por reboque"})
      rotas.Add(r);
    for (int v = 1; v <= 13; ++v) valores.Add(std::to_string(v));
    rgViaTransporteIntermediador->SetItems(std::move(rotas));
    rgViaTransporteIntermediador->SetValues(std::move(valores));
    // Three columns give the thirteen routes five rows; the group ends at 8 + 430 = 438, clear of
    // the intermediary group that starts at 450.
    rgViaTransporteIntermediador->SetColumns(3);
    rgViaTransporteIntermediador->SetBounds(8, 4, 430, 130);
  }
  // The handlers are attached after the items are set, so a click raised by the filling cannot
  // reach LayoutImportacao.
  rgViaTransporteIntermediador->OnClick = Bind(this, &F::rgViaTransporteIntermediadorClick);
  rgTipoIntermediador->OnClick = Bind(this, &F::rgTipoIntermediadorClick);
  rgTipoIntermediador->SetBounds(450, 4, 250, 80);
  lblValorAdicionalRenovacao->SetBounds(8, 140, 230, 16);
  edtValorAdicionalRenovacao->SetBounds(8, 156, 100, 21);
}

// Active suppliers by name: the exporter's and the manufacturer's search.
const char* const TF_Nota_Entrada_Detalhe_Item::SqlExportadores =
    "SELECT /*PRG #1754*/ codigo_fornecedor \"Código\", razao_social \"Razão Social\", cgc \"CGC\","
    " fantasia \"Fantasia\"\n"
    "  FROM NORVA_MAT.Fornecedor WHERE SITUACAO = 'A'\n"
    " ORDER BY razao_social";

void TF_Nota_Entrada_Detalhe_Item::B_UF_DesembaracaoClick(TObject*) {
  if (DBEdit66->CanFocus()) DBEdit66->SetFocus();
  const Variant uf = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1757*/ UF \"UF\", DESCRICAO \"Descrição\" FROM NORVA_MAT.ESTADO WHERE UF <> 'EX' ORDER BY UF", 1,
      2, 1, pgWordSearch);
  // A cancelled search returns null and leaves the row's state as it was.
  if (uf.IsNull()) return;
  TQuery& item = *MainTable;
  if (!Editando(item)) item.Edit();
  item.FieldByName("UF_DESEMBARACO").SetValue(uf);
  DBEdit66Exit(DBEdit66);
}

// "EX" is no clearance state: it gives no name (the item's save refuses it).
void TF_Nota_Entrada_Detalhe_Item::DBEdit66Exit(TObject*) {
  TQuery& item = *MainTable;
  if (!Editando(item)) return;
  // Trimmed for the lookup only; the field keeps what was typed. A blank state gives a null
  // description without a query.
  const std::string uf = Trim(item.FieldByName("UF_DESEMBARACO").AsString());
  item.FieldByName("UF_DESEMBARACO_DESCRICAO")
      .SetValue(uf.empty() ? Variant() : BuscaCampo("NORVA_MAT.ESTADO", "DESCRICAO", "UF", "UF <> 'EX'", Variant(uf)));
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit66KeyDown(TObject*, Word& Key, TShiftState) {
  // F3 follows the button's state, so disabling the button closes the keyboard way to the search
  // too.
  if (Key == VK_F3 && B_UF_Desembaracao->Enabled()) B_UF_DesembaracaoClick(B_UF_Desembaracao);
}

void TF_Nota_Entrada_Detalhe_Item::B_exportadorClick(TObject*) {
  if (DBEdtExportador->CanFocus()) DBEdtExportador->SetFocus();
  const Variant codigo = F_PesquisaGlobal2->Open(SqlExportadores, 1, 2, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  TQuery& item = *MainTable;
  if (!Editando(item)) item.Edit();
  item.FieldByName("CODIGO_FORNECEDOR_EXPORTADOR").SetValue(codigo);
  // The exit handler fills the supplier's name and entity key; writing the code alone would leave
  // those of the previous exporter.
  DBEdtExportadorExit(DBEdtExportador);
}

// Only an active supplier is an exporter; another code clears its name and key and stays.
void TF_Nota_Entrada_Detalhe_Item::DBEdtExportadorExit(TObject*) {
  TQuery& item = *MainTable;
  if (!Editando(item)) return;
  // One query brings both name and entity key, so they belong to the same supplier. When nothing
  // matches, the result is null and both fields below are set to null.
  auto fornecedor =
      BuscaCampos("NORVA_MAT.FORNECEDOR", "RAZAO_SOCIAL, ID_ENTIDADE", "CODIGO_FORNECEDOR", "SITUACAO = 'A'",
                  Variant(Trim(item.FieldByName("CODIGO_FORNECEDOR_EXPORTADOR").AsString())));
  item.FieldByName("RAZAO_FORNECEDOR_EXPORTADOR")
      .SetValue(fornecedor ? fornecedor->ParamByName("RAZAO_SOCIAL").Value() : Variant());
  item.FieldByName("ID_ENTIDADE_EXPORTADOR")
      .SetValue(fornecedor ? fornecedor->ParamByName("ID_ENTIDADE").Value() : Variant());
}

void TF_Nota_Entrada_Detalhe_Item::DBEdtExportadorKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && B_exportador->Enabled()) B_exportadorClick(B_exportador);
}

void TF_Nota_Entrada_Detalhe_Item::b_IntermediadorClick(TObject*) {
  if (DBIntermediador->CanFocus()) DBIntermediador->SetFocus();
  const Variant id = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1757*/ id_entidade \"Código\", nome \"Nome\" FROM NORVA_VEN.entidade ORDER BY nome", 1, 2, 1,
      pgWordSearch);
  if (id.IsNull()) return;
  TQuery& item = *MainTable;
  if (!Editando(item)) item.Edit();
  item.FieldByName("IMPORT_ID_ENTIDADE_INTER").SetValue(id);
  DBIntermediadorExit(DBIntermediador);
}

// Unlike the exporter's exit, this one also replaces the code itself: an unknown or malformed
// entry is wiped together with the name.
void TF_Nota_Entrada_Detalhe_Item::DBIntermediadorExit(TObject*) {
  TQuery& item = *MainTable;
  if (!Editando(item)) return;
  const std::string codigo = Trim(item.FieldByName("IMPORT_ID_ENTIDADE_INTER").AsString());
  std::unique_ptr<TParams> entidade;
  // Only plain digits go to std::stod. It would read "12a" as 12 and find the wrong entity, and it
  // would throw on "abc"; here both leave entidade null, as an empty code does.
  if (!codigo.empty() && codigo.find_first_not_of("0123456789") == std::string::npos)
    entidade = BuscaCampos("NORVA_VEN.ENTIDADE", "ID_ENTIDADE, NOME", "ID_ENTIDADE", "", Variant(std::stod(codigo)));
  item.FieldByName("NOME_INTERMEDIADOR").SetValue(entidade ? entidade->ParamByName("NOME").Value() : Variant());
  // The key is written back from the row found, so it is an existing entity's or null.
  item.FieldByName("IMPORT_ID_ENTIDADE_INTER")
      .SetValue(entidade ? entidade->ParamByName("ID_ENTIDADE").Value() : Variant());
}

void TF_Nota_Entrada_Detalhe_Item::DBIntermediadorKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_Intermediador->Enabled()) b_IntermediadorClick(b_Intermediador);
}

// Showing and hiding happens on every call; clearing happens only when Limpa is true and the row
// is being edited. Passing false therefore refreshes the view without touching data.
void TF_Nota_Entrada_Detalhe_Item::LayoutImportacao(bool Limpa) {
  const int tipo = rgTipoIntermediador->ItemIndex();
  // Only the second and third choices involve an intermediary; the first one, or none selected
  // (-1), hides its controls.
  const bool intermediador = tipo == 1 || tipo == 2;
  for (TControl* c :
       std::initializer_list<TControl*>{lblIntermediador, DBIntermediador, b_Intermediador, DBTxtIntermediador})
    c->SetVisible(intermediador);
  // Index 0 is "Marítima", stored as "1"; the index is tested here, not the stored value.
  const bool maritima = rgViaTransporteIntermediador->ItemIndex() == 0;
  lblValorAdicionalRenovacao->SetVisible(maritima);
  edtValorAdicionalRenovacao->SetVisible(maritima);
  // The groups also click when they show another row: only a value still there is cleared,
  // and only on the form's own row.
  if (!Limpa || !MainTable || !Editando(*MainTable)) return;
  TQuery& item = *MainTable;
  if (!intermediador && !item.FieldByName("IMPORT_ID_ENTIDADE_INTER").IsNull()) {
    // The name is cleared along with the key because DBIntermediadorExit does not run when the
    // field is emptied by code.
    item.FieldByName("NOME_INTERMEDIADOR").Clear();
    item.FieldByName("IMPORT_ID_ENTIDADE_INTER").Clear();
  }
  // Moving from "Marítima" with 150 typed to "Rodoviária" (index 6) hides the edit and sets the
  // 150 to 0, so a hidden amount is not saved. An amount already 0 is not written again.
  if (!maritima && item.FieldByName("IMPORT_VALOR_ADICIONAL_RENOV").AsFloat() != 0)
    item.FieldByName("IMPORT_VALOR_ADICIONAL_RENOV").SetAsFloat(0);
}

// Both groups go through the same routine with clearing on, since each call reads both selections
// anew.
void TF_Nota_Entrada_Detalhe_Item::rgTipoIntermediadorClick(TObject*) { LayoutImportacao(true); }

void TF_Nota_Entrada_Detalhe_Item::rgViaTransporteIntermediadorClick(TObject*) { LayoutImportacao(true); }
