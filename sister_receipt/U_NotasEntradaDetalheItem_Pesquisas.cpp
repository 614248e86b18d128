// The item's material, supplier code, warehouse and shipment-note lookups and their checks.
// The item form opens with these controls locked; each handler acts while its control is
// enabled.
#include "sister_receipt/U_NotasEntradaDetalheItem.h"

#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"

#include "core/config_routines.h"
#include "core/record_changes.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/field_values.h"
#include "platform/ui/dialogs.h"

namespace {

// The outgoing notes an item of this material may return: issued, of a storage-shipment
// order category, to the supplier's own entity.
constexpr const char* kNotasRemessa =
    "  FROM NORVA_MAT.NOTA_SAIDA NS, NORVA_VEN.CATEGORIA_PEDIDO CP, NORVA_FIN.CLIENTE CL, NORVA_MAT.FORNECEDOR FR,\n"
    "       NORVA_VEN.ITEM_SAIDA_PRODUTO I, NORVA_VEN.PRODUTO PR\n"
    " WHERE NS.SITUACAO = 'I' AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND CP.REMESSA_ARMAZENAGEM = 1 AND CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
    "   AND FR.ID_ENTIDADE = CL.ID_ENTIDADE AND FR.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
    "   AND I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "   AND PR.CODIGO_MATERIAL = :CODIGO_MATERIAL";

// A Null counts as 0 and the "0" mask leaves out decimals and separators, so the text can stand as
// a bare number inside a SQL statement: 1234 gives 1234, Null gives 0.
std::string Numero(const Variant& v) { return FormatFloat("0", v.IsNull() ? 0.0 : v.AsFloat()); }

}  // namespace

// The purchase unit of the material on this note; a failure leaves the unit as it was.
void TF_NotasEntradaDetalheItem::UnidadeCompra() {
  TQuery& item = Item();
  try {
    auto q = Consulta(
        "SELECT /*PRG# 6775*/ NORVA_MAT.F_UNIDADE_COMPRA(:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL) UNIDADE"
        " FROM DUAL",
        {{"SEQUENCIAL_NOTA_ENTRADA", F_NotasEntrada->MainTable->FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()},
         {"CODIGO_MATERIAL", item.FieldByName("CODIGO_MATERIAL").Value()}});
    // A Null answer is copied to the row like any other. The old unit stays only when no row comes
    // back or the database raises an error; other exceptions still reach the caller.
    if (!q->IsEmpty()) item.FieldByName("CODIGO_UNIDADE_MEDIDA").SetValue(q->FieldByName("UNIDADE").Value());
  } catch (const EDatabaseError&) {}
}

// Both unit lists are filtered by the material on the row, so call this after CODIGO_MATERIAL has
// its new value; it reads the field, not the edit.
void TF_NotasEntradaDetalheItem::AbreUnidades() {
  const Variant material = Item().FieldByName("CODIGO_MATERIAL").Value();
  for (TQuery* q : {&Q_Unidade, &Q_UndEquivalente}) {
    // An open query keeps the rows of its previous parameter, so each list is closed before the
    // new material is set.
    q->Close();
    q->ParamByName("MATERIAL").SetValue(material);
    q->Open();
  }
}

// The box count edit takes the focus when it is shown, otherwise DBEdit13 does. CanFocus guards
// against a control that is hidden or disabled at that moment.
void TF_NotasEntradaDetalheItem::FocaQuantidade() {
  TWinControl* alvo = DBEdit19->Visible() ? static_cast<TWinControl*>(DBEdit19) : DBEdit13;
  if (alvo->CanFocus()) alvo->SetFocus();
}

// Lets the clerk pick a material by name, puts its code on the row and then runs the code edit's
// exit by hand, so a picked code gets the same name, units and fiscal class as a typed one.
void TF_NotasEntradaDetalheItem::b_fornecedorClick(TObject*) {
  if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  const Variant fornecedor = F_NotasEntrada->MainTable->FieldByName("CODIGO_FORNECEDOR").Value();
  std::string sql;
  // Without the supplier-material setting, or before the note has a supplier, there is nothing to
  // filter by and the whole material table is offered.
  if (RetornaConfig("UTILIZA_MATERIAL_FORNECEDOR").AsFloat() != 1 || fornecedor.IsNull()) {
    sql = "SELECT /*PRG# 6775*/ M.NOME \"Nome\", M.CODIGO_MATERIAL \"Código\" FROM NORVA_MAT.MATERIAL M";
  } else {
    const std::string s = Numero(fornecedor);
    // The outer join keeps materials that have no supplier link, and NVL turns their Null supplier
    // into the note's own. With supplier 57, a material linked to 57 passes, one with no link
    // passes, and one linked only to 60 drops out.
    sql =
        "SELECT /*PRG# 6775*/ M.NOME \"Nome\", M.CODIGO_MATERIAL \"Código\",\n"
        "       MF.CODIGO_MATERIAL_FORNECEDOR \"Código Fornecedor\"\n"
        "  FROM NORVA_MAT.MATERIAL M\n"
        "  LEFT JOIN NORVA_MAT.MATERIAL_FORNECEDOR MF ON MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        " WHERE NVL(MF.CODIGO_FORNECEDOR, " +
        s + ") = " + s;
  }
  // The search form is shared, so the colouring handler is attached just for this search. It has
  // to come off on both ways out, or a later search by another caller would still call into this
  // form.
  F_PesquisaGlobal2->DBGrid1->OnDrawColumnCell = Bind(this, &TF_NotasEntradaDetalheItem::CorGridPesquisa);
  Variant codigo;
  try {
    // Both statements keep the code as their second column, which lets one call serve either of
    // them; a new column must go after it.
    codigo = F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
  } catch (...) {
    F_PesquisaGlobal2->DBGrid1->OnDrawColumnCell = nullptr;
    throw;
  }
  F_PesquisaGlobal2->DBGrid1->OnDrawColumnCell = nullptr;
  // Null means nothing was chosen. With a read-only code field the search still works for looking
  // things up, but the row stays untouched.
  if (codigo.IsNull() || Item().FieldByName("CODIGO_MATERIAL").ReadOnly) return;
  Item().FieldByName("CODIGO_MATERIAL").SetValue(codigo);
  DBEdit1Exit(DBEdit1);
}

// Blocked materials in red; the selected cell of the focused grid in white.
void TF_NotasEntradaDetalheItem::CorGridPesquisa(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                                                 TGridDrawState State) {
  auto* grade = dynamic_cast<TDBGrid*>(Sender);
  if (!grade) return;
  // The selected cell gets white text and skips the block query, so a blocked material is not red
  // while its cell is selected in the focused grid.
  if (State.Contains(gdSelected) && grade->Focused()) {
    grade->Canvas()->Font()->SetColor(clWhite);
  } else if (TField* codigo = grade->DataSet() ? grade->DataSet()->FindField("Código") : nullptr) {
    // The material is taken from the dataset's current record, which is the row being painted. A
    // dataset without the code column keeps the default colour.
    auto q = Consulta("SELECT /*PRG# 6775*/ NORVA.VERIFICA_BLOQUEIO(:CODIGO_MATERIAL, 'M') BLOQUEADO FROM DUAL",
                      {{"CODIGO_MATERIAL", codigo->Value()}});
    if (!q->IsEmpty() && Texto(*q, "BLOQUEADO") == "B") grade->Canvas()->Font()->SetColor(clRed);
  }
  // This call does the painting with the font colour chosen above, so it must come last.
  grade->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

// Fills what depends on the material. It stops when the code is empty or the record is unaltered,
// so tabbing through an untouched item does not overwrite its units.
void TF_NotasEntradaDetalheItem::DBEdit1Exit(TObject*) {
  TQuery& item = Item();
  if (Vazio(item, "CODIGO_MATERIAL") || !RegistroAlterado(&item)) return;
  const Variant material = item.FieldByName("CODIGO_MATERIAL").Value();
  item.FieldByName("NOME_MATERIAL").SetValue(BuscaCampo("NORVA_MAT.Material", "Nome", "Codigo_Material", "", material));
  item.FieldByName("UNIDADE_ENTRADA")
      .SetValue(BuscaCampo("NORVA_MAT.Material", "Codigo_Unidade_Medida", "Codigo_Material", "", material));
  item.FieldByName("ID_CLASSIFICACAO_FISCAL")
      .SetValue(BuscaCampo("NORVA_MAT.Material", "ID_CLASSIFICACAO_FISCAL", "Codigo_Material", "", material));
  UnidadeCompra();
  AbreUnidades();
  // The focus moves on only while TabSheet1 is the page in view, so a clerk working on another
  // page is not pulled away.
  if (PageControl1->ActivePage() == TabSheet1) FocaQuantidade();
}

// An unknown supplier code is told and the clerk goes on.
void TF_NotasEntradaDetalheItem::Edit1Exit(TObject*) {
  const std::string texto = Edit1->Text();
  if (texto.empty()) return;
  TQuery& item = Item();
  // The row goes into edit before the lookup, so the writes further down work whether or not the
  // code is found.
  if (!Editando(item)) item.Edit();
  auto q = Consulta(
      "SELECT /*PRG# 6775*/ M.NOME, M.CODIGO_MATERIAL FROM NORVA_MAT.MATERIAL M, NORVA_MAT.MATERIAL_FORNECEDOR MF\n"
      " WHERE MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR\n"
      "   AND MF.CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR",
      {{"CODIGO_FORNECEDOR", F_NotasEntrada->MainTable->FieldByName("CODIGO_FORNECEDOR").Value()},
       {"CODIGO_MATERIAL_FORNECEDOR", Variant(texto)}});
  if (!q->IsEmpty()) {
    // A read-only material code keeps the item's material, yet the supplier's code is still
    // recorded below.
    if (!item.FieldByName("CODIGO_MATERIAL").ReadOnly) {
      item.FieldByName("NOME_MATERIAL").SetValue(q->FieldByName("NOME").Value());
      item.FieldByName("CODIGO_MATERIAL").SetValue(q->FieldByName("CODIGO_MATERIAL").Value());
    }
    item.FieldByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(texto);
    FocaQuantidade();
  } else {
    MessageDlg("Código Material Fornecedor não Cadastrado !", mtError, {mbOK});
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
  }
  // From here on both outcomes meet. After an unknown code the row still has its earlier material,
  // whose unit is read again, and the typed text is kept as the supplier code.
  item.FieldByName("UNIDADE_ENTRADA")
      .SetValue(BuscaCampo("NORVA_MAT.Material", "Codigo_Unidade_Medida", "Codigo_Material", "",
                           item.FieldByName("CODIGO_MATERIAL").Value()));
  item.FieldByName("CODIGO_MATERIAL_FORNECEDOR").SetAsString(texto);
  UnidadeCompra();
  AbreUnidades();
}

// Offers the warehouses of the note's company. The chosen code goes through DBEdit11Exit, which
// checks it and fetches the name, as if it had been typed.
void TF_NotasEntradaDetalheItem::b_almoxarifadoClick(TObject*) {
  if (DBEdit11->CanFocus()) DBEdit11->SetFocus();
  const Variant codigo =
      Pesquisa(*F_PesquisaGlobal,
               "SELECT /*PRG# 6775*/ nome \"Nome\", Codigo_Almoxarifado \"Código\" FROM NORVA_MAT.v_Almoxarifado\n"
               " WHERE Codigo_Empresa = :empresa",
               {.ResultField = 2,
                .WordSearch = false,
                .Parametros = {{"empresa", F_NotasEntrada->MainTable->FieldByName("CODIGO_EMPRESA").Value()}}});
  if (codigo.IsNull()) return;
  if (!Editando(Item())) Item().Edit();
  Item().FieldByName("CODIGO_ALMOXARIFADO").SetValue(codigo);
  DBEdit11Exit(DBEdit11);
}

// A code that reads 0 is not checked and the name is left alone. Any other code must be found in
// the warehouse view.
void TF_NotasEntradaDetalheItem::DBEdit11Exit(TObject*) {
  TQuery& item = Item();
  if (Num(item, "CODIGO_ALMOXARIFADO") == 0) return;
  const Variant nome = BuscaCampo("NORVA_MAT.v_Almoxarifado", "Nome", "Codigo_Almoxarifado", "",
                                  item.FieldByName("CODIGO_ALMOXARIFADO").Value());
  if (nome.IsNull()) {
    // The code is cleared before the refusal is shown, so the rejected value does not stay on the
    // row.
    item.FieldByName("CODIGO_ALMOXARIFADO").Clear();
    Recusa("Almoxarifado não cadastrado ou inativo no Sistema !", {.Foco = DBEdit11});
  }
  item.FieldByName("NOME_ALMOXARIFADO").SetValue(nome);
}

// The supplier label and edit share the line with the shipment-note panel and move right when it
// shows. With a panel 200 wide the label lands at 414 + 200 + 8 = 622 and the edit at 724; without
// it they stand at 414 and 516.
void TF_NotasEntradaDetalheItem::PosicionaPainelNotaRemessa() {
  const bool remessa = F_NotasEntradaDetalhe->vRealizaApontamentoRetornoNotaRemessa == 1;
  pnlNotaRemessa->SetVisible(remessa);
  pnlNotaRemessa->SetLeft(414);
  const int fornecedor = remessa ? 414 + pnlNotaRemessa->Width() + 8 : 414;
  LabelCodigoFornecedor->SetLeft(fornecedor);
  Edit1->SetLeft(fornecedor + 102);
}

void TF_NotasEntradaDetalheItem::btnNotaRemessaClick(TObject*) {
  if (!btnNotaRemessa->Enabled()) return;
  if (edtNotaRemessa->CanFocus()) edtNotaRemessa->SetFocus();
  TQuery& item = Item();
  const std::string filtro = std::string(kNotasRemessa);
  // DISTINCT is needed because the join to the note's items returns a note once for each matching
  // item line. The loop below swaps every placeholder for digits, and a Null supplier or material
  // becomes 0, so the statement stays valid.
  std::string sql =
      "SELECT DISTINCT NS.NOTA_SAIDA \"Nota Saída\", NS.DATA_SAIDA \"Data Saída\"\n" + filtro + "\n ORDER BY 2";
  // The search dialog takes a statement without parameters: the two numbers go in as numbers.
  for (const auto& [nome, valor] :
       {std::pair<std::string, Variant>{":CODIGO_FORNECEDOR",
                                        F_NotasEntrada->MainTable->FieldByName("CODIGO_FORNECEDOR").Value()},
        std::pair<std::string, Variant>{":CODIGO_MATERIAL", item.FieldByName("CODIGO_MATERIAL").Value()}})
    for (std::size_t p; (p = sql.find(nome)) != std::string::npos;) sql.replace(p, nome.size(), Numero(valor));
  const Variant nota = F_PesquisaGlobal5->Open(sql, 1, 1, 1, pgWordSearch, "");
  if (nota.IsNull()) return;
  if (!Editando(item)) item.Edit();
  item.FieldByName("NOTA_REMESSA").SetValue(nota);
  // The dialog returns only the note number; the exit handler finds the key that goes with it.
  // Both use kNotasRemessa, so they accept the same notes.
  edtNotaRemessaExit(edtNotaRemessa);
}

// Keeps SEQUENCIAL_NOTA_SAIDA in step with the typed NOTA_REMESSA: an empty number or one that is
// not found clears the key, so an old key never stays beside a new number.
void TF_NotasEntradaDetalheItem::edtNotaRemessaExit(TObject*) {
  TQuery& item = Item();
  if (Vazio(item, "NOTA_REMESSA")) {
    item.FieldByName("SEQUENCIAL_NOTA_SAIDA").Clear();
    return;
  }
  // The extra condition can be appended because kNotasRemessa ends inside its WHERE clause. If
  // several rows match, the first one is used.
  auto q = Consulta(std::string("SELECT /*PRG# 6775*/ NS.SEQUENCIAL_NOTA_SAIDA\n") + kNotasRemessa +
                        "\n   AND NS.NOTA_SAIDA = :NOTA_SAIDA",
                    {{"CODIGO_FORNECEDOR", F_NotasEntrada->MainTable->FieldByName("CODIGO_FORNECEDOR").Value()},
                     {"CODIGO_MATERIAL", item.FieldByName("CODIGO_MATERIAL").Value()},
                     {"NOTA_SAIDA", item.FieldByName("NOTA_REMESSA").Value()}});
  if (q->IsEmpty()) {
    item.FieldByName("SEQUENCIAL_NOTA_SAIDA").Clear();
    Recusa("Atenção! Nota Remessa não localizada. Por favor verifique.",
           {.Tipo = mtInformation, .Foco = edtNotaRemessa});
  }
  item.FieldByName("SEQUENCIAL_NOTA_SAIDA").SetValue(q->FieldByName("SEQUENCIAL_NOTA_SAIDA").Value());
}
