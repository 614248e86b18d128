/*
 * Builds and runs the edit form for one item of an entry note, from quantities and values to
 * taxes, cost distribution and validity lots. The constructor declares the queries and creates the
 * controls, most of them bound to the item data source it receives, and ties their events to
 * handlers. Each showing then reads the item row, the note header, the note's category and the
 * configuration to decide which tabs and edits are available, and copies the row's values as the
 * starting point for later comparisons. Saving runs the total and unit value calculations before
 * the inherited save. Closing is refused while the validity lots do not add up to the item's stock
 * quantity.
 */
#include "sister_receipt/U_NotasEntradaDetalheItem.h"

#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"
#include "sister_receipt/U_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/declare_bound.h"
#include "platform/ui/dialogs.h"
#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

namespace {
using F = TF_NotasEntradaDetalheItem;
}

// Parents are created before their children, because each declaration copies the parent pointer at
// the moment of the call. Moving a control above its panel, group or tab would hand it a pointer
// that is not yet set. Itens reaches the bound edits through declara, and the lookup combos
// through ds.
TF_NotasEntradaDetalheItem::TF_NotasEntradaDetalheItem(TComponent* AOwner, TDataSource* Itens)
    : TF_DetailGrid2(AOwner) {
  SetName("F_NotasEntradaDetalheItem");
  SetCaption("Detalhes Item Entrada - Suprimentos");
  SetBounds(0, 0, 1040, 700);
  // The button and the menu entry for a new record are hidden together, so neither way of starting
  // one remains on this form.
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  // FormDestroy gives back the cost object form that FormCreate makes, so this binding has to stay
  // for as long as that form is created there.
  OnDestroy = Bind(this, &F::FormDestroy);

  // Lists the units that have a conversion row for the material, sorted by unit code. The join
  // drops everything else, so a material without conversions gives an empty list.
  Declara(Q_Unidade,
          {.Sql = "SELECT /*PRG# 6775*/ U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO FROM NORVA_MAT.UNIDADE_MEDIDA U,\n"
                  "       NORVA_MAT.CONVERSAO_UNIDADE C\n"
                  " WHERE C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA AND C.CODIGO_MATERIAL = :MATERIAL\n"
                  " ORDER BY 1"});
  // Joins the units equivalent to the material with those it converts to. Both halves filter on
  // the same :MATERIAL, and the final ORDER BY sorts the whole union, so the two kinds come mixed
  // by unit code and not one after the other.
  Declara(Q_UndEquivalente,
          {.Sql = "SELECT /*PRG# 6775*/ U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO FROM NORVA_MAT.UNIDADE_MEDIDA U,\n"
                  "       NORVA_MAT.UNIDADE_EQUIVALENTE E\n"
                  " WHERE E.CODIGO_UNIDADE_MEDIDA = U.CODIGO_UNIDADE_MEDIDA AND E.CODIGO_MATERIAL = :MATERIAL\n"
                  "UNION ALL\n"
                  "SELECT U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO FROM NORVA_MAT.UNIDADE_MEDIDA U, "
                  "NORVA_MAT.CONVERSAO_UNIDADE C\n"
                  " WHERE C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA AND C.CODIGO_MATERIAL = :MATERIAL\n"
                  " ORDER BY 1"});
  // Reads the items of one note that carry a given material, together with figures of the note
  // header. The header's totals get names ending in _NOTA because IE.* brings in all item columns,
  // and the suffix keeps the two sets apart. A material entered twice on the note gives two rows.
  Declara(
      Q_NF_Item,
      {.Sql =
           "SELECT /*PRG# 6775*/ NE.CODIGO_INDICE, NE.DATA_EMISSAO, NE.CODIGO_EMPRESA, NE.TOTAL_PRODUTOS "
           "TOTAL_PRODUTOS_NOTA,\n"
           "       NE.DESCONTOS DESCONTOS_NOTA, NE.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, NE.FRETE FRETE_NOTA, "
           "IE.*\n"
           "  FROM NORVA_MAT.NOTA_ENTRADA NE, NORVA_MAT.ITEM_ENTRADA IE\n"
           " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA\n"
           "   AND NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND IE.CODIGO_MATERIAL = :CODIGO_MATERIAL"});
  // Finds the notes that complement a given note: NE is the note at hand, NE2 the complement that
  // quotes its number and series. Number and series alone can repeat between issuers, so :CLI_FOR
  // must match too. With :DEVOLUCAO 0 it is compared with the supplier code, with 1 with the
  // customer code. A category whose DEVOLUCAO is null counts as 0 through NVL.
  Declara(Q_NF_Complementar,
          {.Sql = "SELECT /*PRG# 6775*/ NE2.SEQUENCIAL_NOTA_ENTRADA, NE2.CODIGO_EMPRESA, NE2.NOTA_ENTRADA, NE2.SERIE,\n"
                  "       NE2.CODIGO_FORNECEDOR, NE2.CODIGO_CLIENTE,\n"
                  "       DECODE(NVL(C.DEVOLUCAO, 0), 0, NE2.CODIGO_FORNECEDOR, NE2.CODIGO_CLIENTE) COD_CLI_FOR,\n"
                  "       NVL(C.DEVOLUCAO, 0) DEVOLUCAO\n"
                  "  FROM NORVA_MAT.NOTA_ENTRADA NE, NORVA_MAT.NOTA_ENTRADA NE2, NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
                  " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NE.CODIGO_EMPRESA = :EMPRESA\n"
                  "   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = NE2.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                  "   AND NE2.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA AND NE2.SERIE_COMPLEMENTO = NE.SERIE\n"
                  "   AND :CLI_FOR = DECODE(:DEVOLUCAO, 0, NE2.CODIGO_FORNECEDOR, NE2.CODIGO_CLIENTE)"});
  // The opposite direction of Q_NF_Complementar: here NE2 is the note at hand and NE the one it
  // complements. The category and the supplier or customer therefore come from NE. A change to the
  // matching rule has to be made in both queries, or a pair of notes would be found from one side
  // only.
  Declara(Q_NF_Origem,
          {.Sql = "SELECT /*PRG# 6775*/ NE.SEQUENCIAL_NOTA_ENTRADA, NE.CODIGO_EMPRESA, NE.NOTA_ENTRADA, NE.SERIE,\n"
                  "       DECODE(NVL(C.DEVOLUCAO, 0), 0, NE.CODIGO_FORNECEDOR, NE.CODIGO_CLIENTE) COD_CLI_FOR,\n"
                  "       NVL(C.DEVOLUCAO, 0) DEVOLUCAO\n"
                  "  FROM NORVA_MAT.NOTA_ENTRADA NE, NORVA_MAT.NOTA_ENTRADA NE2, NORVA_MAT.CATEGORIA_NOTA_ENTRADA C\n"
                  " WHERE NE2.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NE2.CODIGO_EMPRESA = :EMPRESA\n"
                  "   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                  "   AND NE2.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA AND NE2.SERIE_COMPLEMENTO = NE.SERIE\n"
                  "   AND :CLI_FOR = DECODE(:DEVOLUCAO, 0, NE.CODIGO_FORNECEDOR, NE.CODIGO_CLIENTE)"});
  // A fixed list of two rows taken from DUAL, with no table behind it. The ids are text, '1' and
  // '2', and the combo on the ICMS ST tab uses them as its key.
  Declara(Q_FormatoICMSSTRetido,
          {.Sql = "SELECT /*PRG #6775*/ '1' ID, '1 - Retido Anteriormente' DESCRICAO FROM DUAL\n"
                  "UNION ALL SELECT '2', '2 - Apurado no Momento da Entrada no Estabelecimento' FROM DUAL"});

  TDataSource* ds = Itens;
  // One key handler serves all the code edits. It learns which edit has the focus from Sender, so
  // an edit given this handler also needs its pair in CampoKeyDown.
  const auto f3 = Bind(this, &F::CampoKeyDown);
  const TDeclaracaoLigada declara(this, ds);
  // Creates a tab and attaches it to its page control. The tab pointer is taken by reference,
  // since the lambda fills the member itself, and ev by value, so that it can be completed and
  // moved without touching the caller's copy. The last argument lets a tab bring its own events,
  // as DIFAL does with OnShow.
  const auto Aba = [&](TPageControl* pc, TTabSheet*& aba, const char* nome, const char* titulo, TControlInit ev = {}) {
    ev.Parent = pc;
    ev.Caption = titulo;
    aba = Add<TTabSheet>(this, nome, std::move(ev));
    aba->SetPageControl(pc);
  };

  // Warehouse and material.
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 104});
  Label11 = declara.Rotulo(Panel1, "Label11", {8, 4, 90, 16}, "Almoxarifado");
  DBEdit11 = declara.Campo(Panel1, "DBEdit11", {8, 20, 60, 23}, "CODIGO_ALMOXARIFADO",
                           {.OnExit = Bind(this, &F::DBEdit11Exit), .OnKeyDown = f3});
  b_almoxarifado =
      declara.Botao(Panel1, "b_almoxarifado", {70, 20, 23, 23}, {.OnClick = Bind(this, &F::b_almoxarifadoClick)});
  DBText11 = declara.Texto(Panel1, "DBText11", {98, 24, 330, 17}, "NOME_ALMOXARIFADO");
  GroupBox3 = Add<TGroupBox>(this, "GroupBox3", {.Parent = Panel1, .Bounds = {4, 46, 1016, 54}, .Caption = "Material"});
  DBEdit1 = declara.Campo(GroupBox3, "DBEdit1", {8, 20, 70, 23}, "CODIGO_MATERIAL",
                          {.OnExit = Bind(this, &F::DBEdit1Exit), .OnKeyDown = f3});
  b_fornecedor =
      declara.Botao(GroupBox3, "b_fornecedor", {80, 20, 23, 23}, {.OnClick = Bind(this, &F::b_fornecedorClick)});
  DBText1 = declara.Texto(GroupBox3, "DBText1", {108, 24, 300, 17}, "NOME_MATERIAL");
  LabelCodigoFornecedor = declara.Rotulo(GroupBox3, "LabelCodigoFornecedor", {414, 24, 100, 16}, "Cód. Fornecedor");
  // A plain edit without data source or field. Nothing fills it when the row changes, so FormShow
  // writes the supplier's material code into it.
  Edit1 = Add<TEdit>(this, "Edit1",
                     {.Parent = GroupBox3, .Bounds = {516, 20, 110, 23}, .OnExit = Bind(this, &F::Edit1Exit)});
  // The label, edit and button of the remittance note sit on a panel of their own, so they can be
  // placed or hidden as one. FormShow leaves that to PosicionaPainelNotaRemessa.
  pnlNotaRemessa = Add<TPanel>(this, "pnlNotaRemessa", {.Parent = GroupBox3, .Bounds = {632, 16, 230, 30}});
  LabelNotaRemessa = declara.Rotulo(pnlNotaRemessa, "LabelNotaRemessa", {4, 8, 84, 16}, "Nota Remessa");
  edtNotaRemessa = declara.Campo(pnlNotaRemessa, "edtNotaRemessa", {90, 4, 100, 23}, "NOTA_REMESSA",
                                 {.OnExit = Bind(this, &F::edtNotaRemessaExit), .OnKeyDown = f3});
  btnNotaRemessa = declara.Botao(pnlNotaRemessa, "btnNotaRemessa", {192, 4, 23, 23},
                                 {.OnClick = Bind(this, &F::btnNotaRemessaClick)});
  // This box is not bound to the row either. FormShow sets it from APLICACAO_DIRETA, and its click
  // handler only shows or hides the distribution tab, without writing the field.
  CheckBox1 = Add<TCheckBox>(this, "CheckBox1",
                             {.Parent = GroupBox3,
                              .Bounds = {872, 24, 130, 17},
                              .Caption = "Aplicação Direta",
                              .OnClick = Bind(this, &F::CheckBox1Click)});

  PageControl1 =
      Add<TPageControl>(this, "PageControl1", {.Align = alClient, .OnChange = Bind(this, &F::PageControl1Change)});
  // The three main tabs exist before DeclaraCusto and DeclaraLote run. TabSheet2 and TabSheet3
  // start out plain here, and FormShow decides on each showing whether they are visible.
  Aba(PageControl1, TabSheet1, "TabSheet1", "Entrada");
  Aba(PageControl1, TabSheet2, "TabSheet2", "Distribuição Financeira");
  Aba(PageControl1, TabSheet3, "TabSheet3", "Lote Validade");
  DeclaraCusto();
  DeclaraLote(ds);

  // Quantities and values.
  Panel5 = Add<TPanel>(this, "Panel5", {.Parent = TabSheet1, .Align = alTop, .Height = 96});
  Label19 = declara.Rotulo(Panel5, "Label19", {8, 4, 160, 16}, "Quantidade Caixas / Peças");
  DBEdit19 = declara.Campo(Panel5, "DBEdit19", {8, 20, 100, 23}, "QUANTIDADE_CAIXA",
                           {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit19Exit)});
  Label13 = declara.Rotulo(Panel5, "Label13", {180, 4, 120, 16}, "Quantidade Compra");
  DBEdit13 = declara.Campo(Panel5, "DBEdit13", {180, 20, 110, 23}, "QUANTIDADE_CONVERSAO",
                           {.OnExit = Bind(this, &F::DBEdit13Exit)});
  // The purchase unit shares its exit handler with the purchase quantity next to it, so leaving
  // either one runs the same step. The quantity means nothing without its unit, and a change of
  // unit alone must not go unnoticed.
  DBLookupComboBox1 = Add<TDBLookupComboBox>(this, "DBLookupComboBox1",
                                             {.Parent = Panel5,
                                              .Bounds = {292, 20, 60, 23},
                                              .DataSource = ds,
                                              .DataField = "CODIGO_UNIDADE_MEDIDA",
                                              .OnExit = Bind(this, &F::DBEdit13Exit)});
  // The combo stores the unit code and also displays the code, not the description, which would
  // not fit in its 60 pixels.
  DBLookupComboBox1->SetListSource(&DS_Unidade);
  DBLookupComboBox1->SetKeyField("CODIGO_UNIDADE_MEDIDA");
  DBLookupComboBox1->SetListField("CODIGO_UNIDADE_MEDIDA");
  Label2 = declara.Rotulo(Panel5, "Label2", {364, 4, 120, 16}, "Quantidade Estoque");
  DBEdit2 =
      declara.Campo(Panel5, "DBEdit2", {364, 20, 110, 23}, "QUANTIDADE_UND", {.OnExit = Bind(this, &F::DBEdit2Exit)});
  // The stock unit, in UNIDADE_ENTRADA, is a different field from the purchase unit in
  // CODIGO_UNIDADE_MEDIDA. It has an exit handler of its own, unlike the purchase unit, which
  // reuses the quantity's.
  DBLookupComboBox2 = Add<TDBLookupComboBox>(this, "DBLookupComboBox2",
                                             {.Parent = Panel5,
                                              .Bounds = {476, 20, 60, 23},
                                              .DataSource = ds,
                                              .DataField = "UNIDADE_ENTRADA",
                                              .OnExit = Bind(this, &F::DBLookupComboBox2Exit)});
  DBLookupComboBox2->SetListSource(&DS_UndEquivalente);
  DBLookupComboBox2->SetKeyField("CODIGO_UNIDADE_MEDIDA");
  DBLookupComboBox2->SetListField("CODIGO_UNIDADE_MEDIDA");
  Label3 = declara.Rotulo(Panel5, "Label3", {548, 4, 100, 16}, "Valor Unitário");
  DBEdit3 = declara.Campo(Panel5, "DBEdit3", {548, 20, 120, 23}, "VALOR_UNITARIO_ITEM",
                          {.OnExit = Bind(this, &F::DBEdit3Exit)});
  Label12 = declara.Rotulo(Panel5, "Label12", {680, 4, 80, 16}, "% Desconto");
  DBEdit12 = declara.Campo(Panel5, "DBEdit12", {680, 20, 80, 23}, "PERCENTUAL_DESCONTO_ITEM",
                           {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit12Exit)});
  Label17 = declara.Rotulo(Panel5, "Label17", {772, 4, 100, 16}, "Valor Desconto");
  // The discount amount runs the exit handler of the unit value, while the discount percentage
  // above has its own. A change to DBEdit3Exit therefore affects both the price and the discount
  // amount.
  DBEdit17 = declara.Campo(Panel5, "DBEdit17", {772, 20, 100, 23}, "VALOR_DESCONTO_ITEM",
                           {.OnExit = Bind(this, &F::DBEdit3Exit)});
  Label14 = declara.Rotulo(Panel5, "Label14", {8, 48, 110, 16}, "Valor Mercadoria");
  DBEdit14 = declara.Campo(Panel5, "DBEdit14", {8, 64, 120, 23}, "VALOR_MERCADORIA",
                           {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit14Exit)});
  Label15 = declara.Rotulo(Panel5, "Label15", {180, 48, 80, 16}, "Valor IPI");
  DBEdit15 =
      declara.Campo(Panel5, "DBEdit15", {180, 64, 110, 23}, "VALOR_IPI", {.OnExit = Bind(this, &F::DBEdit15Exit)});
  Label16 = declara.Rotulo(Panel5, "Label16", {364, 48, 80, 16}, "Valor Frete");
  // Freight reuses the exit handler of the IPI value, so DBEdit15Exit must not assume that IPI is
  // the field that was left.
  DBEdit16 =
      declara.Campo(Panel5, "DBEdit16", {364, 64, 110, 23}, "VALOR_FRETE", {.OnExit = Bind(this, &F::DBEdit15Exit)});
  Label10 = declara.Rotulo(Panel5, "Label10", {548, 48, 80, 16}, "Valor Total");
  DBEdit10 = declara.Campo(Panel5, "DBEdit10", {548, 64, 120, 23}, "VALOR_TOTAL");

  // Stock: what the average cost credits and adds.
  GroupBox1 =
      Add<TGroupBox>(this, "GroupBox1", {.Parent = TabSheet1, .Bounds = {4, 100, 1016, 96}, .Caption = "Estoque"});
  // The sign in each caption tells how the tax enters the average cost: (-) takes it off, (+) adds
  // it. The six boxes share one click handler, so a change to cbIcmsClick reaches all of them.
  cbIcms = declara.Caixa(GroupBox1, "cbIcms", {8, 20, 80, 17}, "ICMS(-)", "CREDITA_ICMS",
                         {.OnClick = Bind(this, &F::cbIcmsClick)});
  cbIpi = declara.Caixa(GroupBox1, "cbIpi", {96, 20, 80, 17}, "IPI(+)", "CREDITA_IPI",
                        {.OnClick = Bind(this, &F::cbIcmsClick)});
  cbPis = declara.Caixa(GroupBox1, "cbPis", {184, 20, 80, 17}, "PIS(-)", "CREDITA_PIS",
                        {.OnClick = Bind(this, &F::cbIcmsClick)});
  cbCofins = declara.Caixa(GroupBox1, "cbCofins", {272, 20, 90, 17}, "COFINS(-)", "CREDITA_COFINS",
                           {.OnClick = Bind(this, &F::cbIcmsClick)});
  CBICMSST = declara.Caixa(GroupBox1, "CBICMSST", {370, 20, 100, 17}, "ICMS ST(+)", "CREDITA_ICMS_ST",
                           {.OnClick = Bind(this, &F::cbIcmsClick)});
  cbxDifAliquota = declara.Caixa(GroupBox1, "cbxDifAliquota", {478, 20, 80, 17}, "DIF(+)",
                                 "CREDITA_DIFERENCIAL_ALIQUOTA", {.OnClick = Bind(this, &F::cbIcmsClick)});
  Label6 = declara.Rotulo(GroupBox1, "Label6", {8, 44, 80, 16}, "% Desconto");
  // The percentages and amounts of stock discount and surcharge, four edits in all, share
  // DBEdit6Exit. The IVA value edit further down uses it as well.
  DBEdit6 = declara.Campo(GroupBox1, "DBEdit6", {8, 60, 80, 23}, "PERCENTUAL_DESCONTO",
                          {.OnExit = Bind(this, &F::DBEdit6Exit)});
  Label7 = declara.Rotulo(GroupBox1, "Label7", {96, 44, 100, 16}, "Valor Desconto");
  DBEdit7 =
      declara.Campo(GroupBox1, "DBEdit7", {96, 60, 100, 23}, "VALOR_DESCONTO", {.OnExit = Bind(this, &F::DBEdit6Exit)});
  Label8 = declara.Rotulo(GroupBox1, "Label8", {204, 44, 80, 16}, "% Acréscimo");
  DBEdit8 = declara.Campo(GroupBox1, "DBEdit8", {204, 60, 80, 23}, "PERCENTUAL_ACRESCIMO",
                          {.OnExit = Bind(this, &F::DBEdit6Exit)});
  Label9 = declara.Rotulo(GroupBox1, "Label9", {292, 44, 100, 16}, "Valor Acréscimo");
  DBEdit9 = declara.Campo(GroupBox1, "DBEdit9", {292, 60, 100, 23}, "VALOR_ACRESCIMO",
                          {.OnExit = Bind(this, &F::DBEdit6Exit)});
  // The tops of this label and its edit, 44 and 60, and the group's height of 96 are repeated in
  // FormShow, which changes them for the Paraguayan layout. Moving the pair here without changing
  // them there has no lasting effect, because each showing sets the positions again.
  Label26 = declara.Rotulo(GroupBox1, "Label26", {600, 44, 140, 16}, "Custo Médio Unitário");
  DBEditCustoMedio = declara.Campo(GroupBox1, "DBEditCustoMedio", {600, 60, 130, 23}, "VALOR_UNITARIO");

  // Taxation.
  GroupBox2 =
      Add<TGroupBox>(this, "GroupBox2", {.Parent = TabSheet1, .Bounds = {4, 200, 1016, 292}, .Caption = "Tributação"});
  Label22 = declara.Rotulo(GroupBox2, "Label22", {8, 18, 40, 16}, "CFOP");
  DBEdit22 =
      declara.Campo(GroupBox2, "DBEdit22", {8, 34, 60, 23}, "CODIGO_NATUREZA_OPERACAO",
                    {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit22Exit), .OnKeyDown = f3});
  b_cfop = declara.Botao(GroupBox2, "b_cfop", {70, 34, 23, 23}, {.OnClick = Bind(this, &F::b_cfopClick)});
  DBText22 = declara.Texto(GroupBox2, "DBText22", {98, 38, 380, 17}, "DESCRICAO_NATUREZA_OPERACAO");
  Label24 = declara.Rotulo(GroupBox2, "Label24", {490, 18, 40, 16}, "NCM");
  // NCM and CFOP share the exit handler DBEdit22Exit, and F3 in either edit clicks the CFOP search
  // button.
  DBEdit24 =
      declara.Campo(GroupBox2, "DBEdit24", {490, 34, 100, 23}, "NCM_ITEM",
                    {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit22Exit), .OnKeyDown = f3});
  PageControl2 = Add<TPageControl>(this, "PageControl2", {.Parent = GroupBox2, .Bounds = {8, 62, 1000, 224}});
  // The tabs are declared in the order they are to appear, not in the order of their numbers:
  // TabSheet5, ICMS, comes before TabSheet4, ICMS ST.
  Aba(PageControl2, TabSheet5, "TabSheet5", "ICMS");
  Aba(PageControl2, TabSheet4, "TabSheet4", "ICMS ST");
  Aba(PageControl2, TabSheet6, "TabSheet6", "IPI");
  Aba(PageControl2, TabSheet7, "TabSheet7", "PIS/COFINS");
  Aba(PageControl2, TabSheet8, "TabSheet8", "ISS");
  Aba(PageControl2, TabSheet9, "TabSheet9", "IVA");
  Aba(PageControl2, TabSheet10, "TabSheet10", "DIFAL", {.OnShow = Bind(this, &F::tbDifalShow)});

  Label23 = declara.Rotulo(TabSheet5, "Label23", {8, 4, 60, 16}, "CST");
  DBEdit23 =
      declara.Campo(TabSheet5, "DBEdit23", {8, 20, 50, 23}, "CODIGO_SITUACAO_TRIBUTARIA",
                    {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit23Exit), .OnKeyDown = f3});
  b_STributaria =
      declara.Botao(TabSheet5, "b_STributaria", {60, 20, 23, 23}, {.OnClick = Bind(this, &F::b_STributariaClick)});
  Label4 = declara.Rotulo(TabSheet5, "Label4", {96, 4, 100, 16}, "Base Cálculo");
  DBEdit4 = declara.Campo(TabSheet5, "DBEdit4", {96, 20, 110, 23}, "BASE_CALCULO_ICMS",
                          {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit4Exit)});
  Label20 = declara.Rotulo(TabSheet5, "Label20", {214, 4, 80, 16}, "% Redução");
  DBEdit20 = declara.Campo(TabSheet5, "DBEdit20", {214, 20, 80, 23}, "REDUCAO_ICMS",
                           {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit20Exit)});
  Label18 = declara.Rotulo(TabSheet5, "Label18", {302, 4, 70, 16}, "Alíquota");
  DBEdit18 = declara.Campo(TabSheet5, "DBEdit18", {302, 20, 70, 23}, "ICMS",
                           {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit18Exit)});
  Label5 = declara.Rotulo(TabSheet5, "Label5", {380, 4, 80, 16}, "Valor ICMS");
  // Besides the exit handler this edit has an OnChange, so the form reacts while the ICMS value
  // changes and not only when the focus leaves it.
  DBEdit5 = declara.Campo(TabSheet5, "DBEdit5", {380, 20, 110, 23}, "VALOR_ICMS_NFE",
                          {.OnExit = Bind(this, &F::DBEdit5Exit), .OnChange = Bind(this, &F::DBEdit5Change)});
  LabelDiferido = declara.Rotulo(TabSheet5, "LabelDiferido", {498, 4, 90, 16}, "% Diferido");
  edtIcmsDiferido = declara.Campo(TabSheet5, "edtIcmsDiferido", {498, 20, 80, 23}, "ICMS_DIFERIDO",
                                  {.OnExit = Bind(this, &F::edtIcmsDiferidoExit)});
  Label25 = declara.Rotulo(TabSheet5, "Label25", {586, 4, 110, 16}, "% Desoneração");
  DBEdit25 = declara.Campo(TabSheet5, "DBEdit25", {586, 20, 80, 23}, "ALIQUOTA_DESONERACAO",
                           {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit25Exit)});
  LabelValorDesoneracao = declara.Rotulo(TabSheet5, "LabelValorDesoneracao", {674, 4, 120, 16}, "Valor Desoneração");
  DBEdit26 = declara.Campo(TabSheet5, "DBEdit26", {674, 20, 110, 23}, "VALOR_DESONERACAO");
  LabelIcmsDestacado = declara.Rotulo(TabSheet5, "LabelIcmsDestacado", {8, 50, 150, 16}, "ICMS Destacado NF-e");
  Edt_ValorIcmsDestacadoNfe =
      declara.Campo(TabSheet5, "Edt_ValorIcmsDestacadoNfe", {8, 66, 110, 23}, "VALOR_ICMS_DESTACADO_NFE",
                    {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::Edt_ValorIcmsDestacadoNfeExit)});
  // The boxes that release a value for manual entry share chkLiberadoICMSClick, which can tell
  // them apart only by Sender. This one releases the ICMS base and is stored in
  // TRIBUTACAO_ALTERADA_MANUAL, a field whose name does not mention the base.
  chkLiberadaBaseICMS = declara.Caixa(TabSheet5, "chkLiberadaBaseICMS", {130, 70, 140, 17}, "Liberar Base ICMS",
                                      "TRIBUTACAO_ALTERADA_MANUAL", {.OnClick = Bind(this, &F::chkLiberadoICMSClick)});
  chkLiberadoICMS = declara.Caixa(TabSheet5, "chkLiberadoICMS", {280, 70, 140, 17}, "Liberar Valor ICMS",
                                  "LIBERADO_VALOR_ICMS_NFE", {.OnClick = Bind(this, &F::chkLiberadoICMSClick)});
  chkLiberadaValorDesoneracao =
      declara.Caixa(TabSheet5, "chkLiberadaValorDesoneracao", {430, 70, 190, 17}, "Liberar Valor Desoneração",
                    "LIBERA_VALOR_DESONERACAO", {.OnClick = Bind(this, &F::chkLiberadoICMSClick)});

  GroupBoxAproveitamento =
      Add<TGroupBox>(this, "GroupBoxAproveitamento",
                     {.Parent = TabSheet4, .Bounds = {4, 2, 542, 70}, .Caption = "Aproveitamento de Crédito"});
  // The local names com and sem only shorten the two groups below: ICMS ST with use of the credit,
  // and without it. Each group has its own base, rate, reduction and value fields, so the figures
  // of one are not written over those of the other.
  TGroupBox* com = GroupBoxAproveitamento;
  LabelBaseST = declara.Rotulo(com, "LabelBaseST", {8, 18, 110, 16}, "Base Cálculo ST");
  DbEdtBaseCalculoAproveitamentoICMSST =
      declara.Campo(com, "DbEdtBaseCalculoAproveitamentoICMSST", {8, 34, 110, 23}, "BASE_CALCULO_ICMS_ST");
  LabelAliquotaST = declara.Rotulo(com, "LabelAliquotaST", {126, 18, 80, 16}, "Alíquota ST");
  DbEdtAliquotaAproveitamentoICMSST =
      declara.Campo(com, "DbEdtAliquotaAproveitamentoICMSST", {126, 34, 80, 23}, "ALIQUOTA_ICMS_ST");
  LabelReducaoST = declara.Rotulo(com, "LabelReducaoST", {214, 18, 90, 16}, "% Redução ST");
  DbEdtReducaoAproveitamentoICMSST =
      declara.Campo(com, "DbEdtReducaoAproveitamentoICMSST", {214, 34, 90, 23}, "ALIQUOTA_REDUCAO_ICMS_ST");
  LabelValorST = declara.Rotulo(com, "LabelValorST", {312, 18, 80, 16}, "Valor ST");
  DbEdtValorAproveitamentoICMSST =
      declara.Campo(com, "DbEdtValorAproveitamentoICMSST", {312, 34, 110, 23}, "VALOR_ICMS_ST",
                    {.OnExit = Bind(this, &F::DbEdtValorAproveitamentoICMSSTExit)});
  LabelAnulacaoST = declara.Rotulo(com, "LabelAnulacaoST", {430, 18, 110, 16}, "% Anulação Prop.");
  DbEdtAnulacaoAproveitamentoICMSST =
      declara.Campo(com, "DbEdtAnulacaoAproveitamentoICMSST", {430, 34, 100, 23}, "ANULACAO_PROPORCIONAL");
  GroupBoxSemAproveitamento =
      Add<TGroupBox>(this, "GroupBoxSemAproveitamento",
                     {.Parent = TabSheet4, .Bounds = {550, 2, 440, 118}, .Caption = "Sem Aproveitamento de Crédito"});
  TGroupBox* sem = GroupBoxSemAproveitamento;
  LabelFormatoST = declara.Rotulo(sem, "LabelFormatoST", {8, 18, 120, 16}, "Formato ST Retido");
  // This combo reacts to the closing of its list through OnCloseUp, not to losing the focus, so a
  // new format takes effect as soon as it is picked.
  DBLCBFormatoICMSST = Add<TDBLookupComboBox>(this, "DBLCBFormatoICMSST",
                                              {.Parent = sem,
                                               .Bounds = {8, 34, 414, 23},
                                               .DataSource = ds,
                                               .DataField = "FORMATO_ICMS_ST_RETIDO",
                                               .OnCloseUp = Bind(this, &F::DBLCBFormatoICMSSTCloseUp)});
  DBLCBFormatoICMSST->SetListSource(&DS_FormatoICMSSTRetido);
  DBLCBFormatoICMSST->SetKeyField("ID");
  DBLCBFormatoICMSST->SetListField("DESCRICAO");
  LabelBaseSTRetido = declara.Rotulo(sem, "LabelBaseSTRetido", {8, 62, 100, 16}, "Base ST Retido");
  DbEdtBaseSAproveitamentoICMSST =
      declara.Campo(sem, "DbEdtBaseSAproveitamentoICMSST", {8, 78, 100, 23}, "BASE_CALCULO_ICMS_ST_RETIDO");
  LabelAliquotaSTRetido = declara.Rotulo(sem, "LabelAliquotaSTRetido", {114, 62, 90, 16}, "Alíquota Retido");
  DbEdtAliquotaSAproveitamentoICMSST =
      declara.Campo(sem, "DbEdtAliquotaSAproveitamentoICMSST", {114, 78, 80, 23}, "ALIQUOTA_ICMS_ST_RETIDO");
  LabelReducaoSTRetido = declara.Rotulo(sem, "LabelReducaoSTRetido", {208, 62, 110, 16}, "% Redução Retido");
  DbEdtReducaoSAproveitamentoICMSST =
      declara.Campo(sem, "DbEdtReducaoSAproveitamentoICMSST", {208, 78, 90, 23}, "ALIQUOTA_RED_ICMS_ST_RETIDO");
  LabelValorSTRetido = declara.Rotulo(sem, "LabelValorSTRetido", {322, 62, 100, 16}, "Valor ST Retido");
  // The retained ST value uses the same exit handler as the ST value in the group beside it. That
  // handler has to work for both VALOR_ICMS_ST and VALOR_ICMS_ST_RETIDO.
  DbEdtValorSAproveitamentoICMSST =
      declara.Campo(sem, "DbEdtValorSAproveitamentoICMSST", {322, 78, 100, 23}, "VALOR_ICMS_ST_RETIDO",
                    {.OnExit = Bind(this, &F::DbEdtValorAproveitamentoICMSSTExit)});
  LabelOperacaoDief = declara.Rotulo(TabSheet4, "LabelOperacaoDief", {8, 80, 120, 16}, "Operação DIEF");
  DBLCBOperacaoDief = Add<TDBLookupComboBox>(
      this, "DBLCBOperacaoDief",
      {.Parent = TabSheet4, .Bounds = {8, 96, 414, 23}, .DataSource = ds, .DataField = "OPERACAO_ST_DIEF"});
  DBLCBOperacaoDief->SetListSource(&dsDief);
  DBLCBOperacaoDief->SetKeyField("CODIGO");
  DBLCBOperacaoDief->SetListField("DESCRICAO");

  Label38 = declara.Rotulo(TabSheet6, "Label38", {8, 4, 60, 16}, "CST");
  DBEdit38 =
      declara.Campo(TabSheet6, "DBEdit38", {8, 20, 50, 23}, "SITUACAO_TRIBUTARIA_IPI",
                    {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit38Exit), .OnKeyDown = f3});
  SpeedButton11 =
      declara.Botao(TabSheet6, "SpeedButton11", {60, 20, 23, 23}, {.OnClick = Bind(this, &F::SpeedButton11Click)});
  Label47 = declara.Rotulo(TabSheet6, "Label47", {96, 4, 100, 16}, "Base Cálculo");
  DBEdit47 = declara.Campo(TabSheet6, "DBEdit47", {96, 20, 110, 23}, "BASE_CALCULO_IPI",
                           {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit47Exit)});
  Label21 = declara.Rotulo(TabSheet6, "Label21", {214, 4, 70, 16}, "Alíquota");
  DBEdit21 = declara.Campo(TabSheet6, "DBEdit21", {214, 20, 70, 23}, "IPI",
                           {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit21Exit)});
  LabelValorIpiNfe = declara.Rotulo(TabSheet6, "LabelValorIpiNfe", {292, 4, 80, 16}, "Valor IPI");
  DBEditValorIpiNfe = declara.Campo(TabSheet6, "DBEditValorIpiNfe", {292, 20, 110, 23}, "VALOR_IPI_NFE");
  chkLiberadoIPI = declara.Caixa(TabSheet6, "chkLiberadoIPI", {410, 24, 140, 17}, "Liberar Valor IPI",
                                 "LIBERADO_VALOR_IPI_NFE", {.OnClick = Bind(this, &F::chkLiberadoICMSClick)});

  Label51 = declara.Rotulo(TabSheet7, "Label51", {8, 4, 60, 16}, "CST");
  // The tab has a single situation edit for PIS and COFINS, bound to the PIS field. Bases, rates,
  // values and release boxes are separate for the two taxes.
  DBEdit51 =
      declara.Campo(TabSheet7, "DBEdit51", {8, 20, 50, 23}, "SITUACAO_TRIBUTARIA_PIS",
                    {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit51Exit), .OnKeyDown = f3});
  b_sit_pis_cofins = declara.Botao(TabSheet7, "b_sit_pis_cofins", {60, 20, 23, 23},
                                   {.OnClick = Bind(this, &F::b_sit_pis_cofinsClick)});
  Label49 = declara.Rotulo(TabSheet7, "Label49", {96, 4, 100, 16}, "Base Crédito");
  DBEdit49 = declara.Campo(TabSheet7, "DBEdit49", {96, 20, 50, 23}, "CODIGO_BASE_CREDITO",
                           {.OnExit = Bind(this, &F::DBEdit49Exit), .OnKeyDown = f3});
  b_base_credito =
      declara.Botao(TabSheet7, "b_base_credito", {148, 20, 23, 23}, {.OnClick = Bind(this, &F::b_base_creditoClick)});
  DBText14 = declara.Texto(TabSheet7, "DBText14", {176, 24, 300, 17}, "DESCRICAO_BASE_CREDITO");
  Label50 = declara.Rotulo(TabSheet7, "Label50", {484, 4, 100, 16}, "Tipo Crédito");
  DBEdit50 = declara.Campo(TabSheet7, "DBEdit50", {484, 20, 50, 23}, "CODIGO_TIPO_CREDITO",
                           {.OnExit = Bind(this, &F::DBEdit50Exit), .OnKeyDown = f3});
  b_tipo_credito =
      declara.Botao(TabSheet7, "b_tipo_credito", {536, 20, 23, 23}, {.OnClick = Bind(this, &F::b_tipo_creditoClick)});
  DBText15 = declara.Texto(TabSheet7, "DBText15", {564, 24, 300, 17}, "DESCRICAO_TIPO_CREDITO");
  Label52 = declara.Rotulo(TabSheet7, "Label52", {8, 50, 90, 16}, "Base PIS");
  DBEdit52 = declara.Campo(TabSheet7, "DBEdit52", {8, 66, 110, 23}, "BASE_CALCULO_PIS",
                           {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit52Exit)});
  Label53 = declara.Rotulo(TabSheet7, "Label53", {126, 50, 70, 16}, "% PIS");
  DBEdit53 = declara.Campo(TabSheet7, "DBEdit53", {126, 66, 70, 23}, "ALIQUOTA_PERCENTUAL_PIS",
                           {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit53Exit)});
  LabelValorPis = declara.Rotulo(TabSheet7, "LabelValorPis", {204, 50, 80, 16}, "Valor PIS");
  DBEditValorPis = declara.Campo(TabSheet7, "DBEditValorPis", {204, 66, 100, 23}, "VALOR_PIS_NFE");
  LabelBaseCofins = declara.Rotulo(TabSheet7, "LabelBaseCofins", {320, 50, 90, 16}, "Base COFINS");
  Edt_BaseCalculoCofins =
      declara.Campo(TabSheet7, "Edt_BaseCalculoCofins", {320, 66, 110, 23}, "BASE_CALCULO_COFINS",
                    {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::Edt_BaseCalculoCofinsExit)});
  Label54 = declara.Rotulo(TabSheet7, "Label54", {438, 50, 80, 16}, "% COFINS");
  DBEdit54 = declara.Campo(TabSheet7, "DBEdit54", {438, 66, 70, 23}, "ALIQUOTA_PERCENTUAL_COFINS",
                           {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit54Exit)});
  LabelValorCofins = declara.Rotulo(TabSheet7, "LabelValorCofins", {516, 50, 90, 16}, "Valor COFINS");
  DBEditValorCofins = declara.Campo(TabSheet7, "DBEditValorCofins", {516, 66, 100, 23}, "VALOR_COFINS_NFE");
  chkLiberadoPIS = declara.Caixa(TabSheet7, "chkLiberadoPIS", {624, 60, 150, 17}, "Liberar Valor PIS",
                                 "LIBERADO_VALOR_PIS_NFE", {.OnClick = Bind(this, &F::chkLiberadoICMSClick)});
  chkLiberadoCOFINS = declara.Caixa(TabSheet7, "chkLiberadoCOFINS", {624, 80, 150, 17}, "Liberar Valor COFINS",
                                    "LIBERADO_VALOR_COFINS_NFE", {.OnClick = Bind(this, &F::chkLiberadoICMSClick)});

  Label58 = declara.Rotulo(TabSheet8, "Label58", {8, 4, 90, 16}, "Base ISS");
  DBEdit58 = declara.Campo(TabSheet8, "DBEdit58", {8, 20, 110, 23}, "BASE_CALCULO_ISS",
                           {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit58Exit)});
  Label59 = declara.Rotulo(TabSheet8, "Label59", {126, 4, 70, 16}, "% ISS");
  DBEdit59 = declara.Campo(TabSheet8, "DBEdit59", {126, 20, 70, 23}, "ALIQUOTA_ISS",
                           {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEdit59Exit)});
  LabelValorIss = declara.Rotulo(TabSheet8, "LabelValorIss", {204, 4, 80, 16}, "Valor ISS");
  DBEditValorIss = declara.Campo(TabSheet8, "DBEditValorIss", {204, 20, 100, 23}, "VALOR_ISS");
  chkLiberadoISS = declara.Caixa(TabSheet8, "chkLiberadoISS", {312, 24, 140, 17}, "Liberar Valor ISS",
                                 "LIBERADO_VALOR_ISS", {.OnClick = Bind(this, &F::chkLiberadoICMSClick)});

  LabelRubro = declara.Rotulo(TabSheet9, "LabelRubro", {8, 4, 60, 16}, "Rubro");
  // The IVA tab has no columns of its own. Rubro, base, rate and value are bound to the ICMS
  // fields CODIGO_SITUACAO_TRIBUTARIA, BASE_CALCULO_ICMS, ICMS and VALOR_ICMS_NFE, which the ICMS
  // tab edits too. This works because FormShow shows only one of the two tabs, by country. Code
  // that reads these fields gets IVA figures for a Paraguayan company and ICMS figures otherwise.
  DBEditRubro = declara.Campo(
      TabSheet9, "DBEditRubro", {8, 20, 50, 23}, "CODIGO_SITUACAO_TRIBUTARIA",
      {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEditRubroExit), .OnKeyDown = f3});
  B_Rubro = declara.Botao(TabSheet9, "B_Rubro", {60, 20, 23, 23}, {.OnClick = Bind(this, &F::B_RubroClick)});
  LabelBaseIVA = declara.Rotulo(TabSheet9, "LabelBaseIVA", {96, 4, 90, 16}, "Base IVA");
  DBEditBaseIVA = declara.Campo(TabSheet9, "DBEditBaseIVA", {96, 20, 110, 23}, "BASE_CALCULO_ICMS",
                                {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEditBaseIVAExit)});
  LabelAliquotaIVA = declara.Rotulo(TabSheet9, "LabelAliquotaIVA", {214, 4, 70, 16}, "% IVA");
  DBEditAliquotaIVA =
      declara.Campo(TabSheet9, "DBEditAliquotaIVA", {214, 20, 70, 23}, "ICMS",
                    {.OnEnter = Bind(this, &F::CampoEnter), .OnExit = Bind(this, &F::DBEditAliquotaIVAExit)});
  LabelImpostoIVA = declara.Rotulo(TabSheet9, "LabelImpostoIVA", {292, 4, 80, 16}, "Valor IVA");
  // The IVA value is left through the stock discount handler, not through DBEdit5Exit, although it
  // writes the same field as the ICMS value edit.
  DBEditImpostoIVA = declara.Campo(TabSheet9, "DBEditImpostoIVA", {292, 20, 110, 23}, "VALOR_ICMS_NFE",
                                   {.OnExit = Bind(this, &F::DBEdit6Exit)});

  DeclaraDifal(ds);

  // The tax edits' entries, exits and the release and credit boxes.

  FirstTabField = DBEdit13;
}

TF_NotasEntradaDetalheItem::~TF_NotasEntradaDetalheItem() = default;

// The item row is the inherited MainTable, which must be set before the first call because it is
// dereferenced here. The reference is to the live table, so changes made through it, even from a
// const method, land in the row being edited.
TQuery& TF_NotasEntradaDetalheItem::Item() const { return *MainTable; }

// The inherited creation runs first. The cost object form is then made once per item form, and not
// once per showing.
void TF_NotasEntradaDetalheItem::FormCreate(TObject* Sender) {
  TF_DetailGrid2::FormCreate(Sender);
  F_ObjetoCusto = NewComponent<TF_NotasEntradaDetalheItemObjetoCustoDetalhe>(this, this);
}

// The check covers a destruction without a created child form, and clearing the pointer keeps a
// second call from releasing the same form again.
void TF_NotasEntradaDetalheItem::FormDestroy(TObject*) {
  if (F_ObjetoCusto) F_ObjetoCusto->Release();
  F_ObjetoCusto = nullptr;
}

// Prepares the form for the current item row. The order matters: the row's values are copied
// before any handler runs, the inherited showing comes before the detail queries open, and the
// country's layout is set before the click and exit handlers are called by hand to bring the edits
// into line. The numbers in the short comments below mark these steps.
void TF_NotasEntradaDetalheItem::FormShow(TObject* Sender) {
  abrindo_ = true;
  // Ends the opening phase in a destructor. The struct holds a reference to abrindo_, so the flag
  // is cleared on every way out, including an exception halfway through. A plain assignment at the
  // end would be skipped then and leave the form marked as still opening.
  struct TFimAbertura {
    bool& abrindo;
    ~TFimAbertura() { abrindo = false; }
  } fimAbertura{abrindo_};
  TQuery& item = Item();
  TQuery& nota = *F_NotasEntrada->MainTable;
  // 1-2.
  TabSheet1->SetEnabled(true);
  PageControl1->SetActivePage(TabSheet1);
  configurarDief(Texto(item, "OPERACAO"), Texto(item, "TIPO_NATUREZA"), Num(item, "VALOR_ICMS_ST"));
  // Closed and reopened on every showing, so the combo's list is ready before the row's format is
  // displayed.
  Q_FormatoICMSSTRetido.Close();
  Q_FormatoICMSSTRetido.Open();
  // 3-4.
  DBEdit1->SetEnabled(true);
  // The warehouse can be chosen only while the item is being inserted. On an existing item the
  // edit and its button are locked, and the menu colour shows that the edit does not accept input.
  if (item.State() != dsInsert) {
    DBEdit11->SetEnabled(false);
    DBEdit11->SetColor(clMenu);
    b_almoxarifado->SetEnabled(false);
  }
  const bool grade = RetornaConfig("COMPRA_GRADE").AsFloat() == 1;
  // Without the grid purchase setting the material stays open, even on an existing item. With it,
  // the material of an existing item is locked. A new item under that setting enters neither
  // branch.
  if (!grade) {
    DBEdit1->SetEnabled(true);
    DBEdit1->SetColor(clWindow);
    b_fornecedor->SetEnabled(true);
    FirstTabField = DBEdit19->Visible() ? static_cast<TWinControl*>(DBEdit19) : DBEdit13;
  } else if (item.State() != dsInsert) {
    DBEdit1->SetEnabled(false);
    DBEdit1->SetColor(clMenu);
    b_fornecedor->SetEnabled(false);
    FirstTabField = DBEdit11;
  }
  // 5.
  if (Vazio(item, "ALIQUOTA_ESTADO_ORIGEM") && Num(item, "ALIQUOTAESTADOORIGEM") > 0)
    item.FieldByName("ALIQUOTA_ESTADO_ORIGEM").SetAsFloat(Num(item, "ALIQUOTAESTADOORIGEM"));
  // 6-7.
  valor_total_Old = valor_total_New = Num(item, "VALOR_MERCADORIA");
  // Each Old and New pair starts with the same value, so a comparison right after opening finds no
  // change. A row with a discount of 5 starts with 5 in both; only a later edit makes them differ.
  // A new field that is watched this way must be set here too, or it would carry over the value of
  // the item shown before.
  desconto_Old = desconto_New = Num(item, "PERCENTUAL_DESCONTO_ITEM");
  qtde_caixas_Old = qtde_caixas_New = Num(item, "QUANTIDADE_CAIXA");
  base_Old = base_New = Num(item, "BASE_CALCULO_ICMS");
  aliq_Old = aliq_New = Num(item, "ICMS");
  aliq_red_Old = aliq_red_New = Num(item, "REDUCAO_ICMS");
  aliq_IPI_Old = aliq_IPI_New = Num(item, "IPI");
  aliq_Desoneracao_Old = aliq_Desoneracao_New = Num(item, "ALIQUOTA_DESONERACAO");
  aliq_estado_origem_old = aliq_estado_origem_new = Num(item, "ALIQUOTA_ESTADO_ORIGEM");
  aliq_icms_interno_old = aliq_icms_interno_new = Num(item, "ALIQUOTA_ICMS_INTERNO");
  // The tax situations are kept as text, not as numbers. That way 00 remains a real code and is
  // not mistaken for an empty situation, which the next lines test with empty().
  sit_trib_Old = sit_trib_New = Texto(item, "CODIGO_SITUACAO_TRIBUTARIA");
  sitTribIPIOld = sitTribIPINew = Texto(item, "SITUACAO_TRIBUTARIA_IPI");
  sit_trib_pis_cofins_old = sit_trib_pis_cofins_new = Texto(item, "SITUACAO_TRIBUTARIA_PIS");
  // -1 means that the item has no ICMS situation. The tax type is read from the row only when a
  // situation is filled in, so an item without one cannot be taken for a type 0.
  V_CodigoTipoTributacao = sit_trib_Old.empty() ? -1 : static_cast<int>(Inteiro(item, "CODIGO_TIPO_TRIBUTACAO"));
  HabilitaIcmsDestacado();
  // 8: field enabling only.
  if (item.State() == dsEdit)
    verifica_situacao(sit_trib_Old, sitTribIPIOld, sit_trib_pis_cofins_old, false, false, false, false, false, false,
                      false, false, false, false, false);
  // 9-11.
  TF_DetailGrid2::FormShow(Sender);
  // Only an empty UTILIZACAO receives the default C; a value already in the row is kept.
  if (Vazio(item, "UTILIZACAO")) item.FieldByName("UTILIZACAO").SetAsString("C");
  AbreUnidades();
  // The starting quantity is held to 4 decimals, so 2.00004 becomes 2. A quantity compared with it
  // has to be brought to 4 decimals as well, or an untouched value could look changed.
  Qtde_Old = Redonda(Num(item, "QUANTIDADE_CONVERSAO"), 4);
  AbreObjetoCusto();
  AbreTotalCusto();
  // These two are cleared on each showing, so nothing from the item shown before carries over.
  ValorAntigo = 0;
  LoteValidadeCompra = 0;
  // 13-16.
  const Variant categoria = nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
  // Tells whether the note's category requires a cost distribution for its items. NVL turns a
  // missing setting into 0, so a category without it requires none.
  const bool objetoCusto = BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0)",
                                      "SEQUENCIAL_CATEGORIA_ENTRADA", "", categoria)
                               .AsFloat() != 0;
  // The box must be set before the next line, which reads it to decide on the distribution tab. If
  // setting it triggers CheckBox1Click, that handler looks at the box alone. The next line then
  // has the last word and adds the category: with the box off and the category requiring
  // distribution, the tab is shown.
  CheckBox1->SetChecked(Num(item, "APLICACAO_DIRETA") == 1);
  TabSheet2->SetTabVisible(objetoCusto || CheckBox1->Checked());
  const std::string situacao = Texto(nota, "SITUACAO");
  // Lots apply only to a material that uses them, on a note that is not a transfer and whose
  // situation is neither C nor R. FormClose repeats this test to decide whether to check the lots.
  // The two must stay equal, or the form could demand lots on a tab the user cannot see.
  TabSheet3->SetTabVisible(Texto(item, "UTILIZA_LOTE_VALIDADE") == "S" && Num(nota, "TRANSFERENCIA") == 0 &&
                           situacao != "C" && situacao != "R");
  // The lot queries are opened only when the tab is visible. Later code therefore asks
  // Q_LoteValidade whether it is active before using it.
  if (TabSheet3->TabVisible()) {
    AbreLoteValidade();
    AbreTotalLote();
  }
  ClickAdiciona = false;
  const bool caixas = BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "UTILIZA_QUANTIDADE_CAIXA",
                                 "SEQUENCIAL_CATEGORIA_ENTRADA", "", categoria)
                          .AsFloat() == 1;
  // The label and the edit for boxes are shown or hidden together, by the category's setting.
  Label19->SetVisible(caixas);
  DBEdit19->SetVisible(caixas);
  // 17-18.
  const bool digitada = Texto(nota, "ORIGEM") != "R";
  // On a note that came from the reception, the header panel, the entry tab and the distribution
  // tab are locked as a whole. The lot tab is left out of this, because the validity date may
  // still change there.
  Panel1->SetEnabled(digitada);
  TabSheet1->SetEnabled(digitada);
  TabSheet2->SetEnabled(digitada);
  // Active is tested before IsEmpty, because the lot query stays closed when the lot tab is
  // hidden.
  b_ModificaLote->SetEnabled(digitada && Q_LoteValidade.Active() && !Q_LoteValidade.IsEmpty());
  plano_contas_unificado = static_cast<int>(RetornaConfig("PLANO_CONTAS_UNIFICADO").AsFloat());
  DBGrid1->Columns(2)->SetTitleCaption(plano_contas_unificado == 1 ? "Conta Contábil" : "Empenho");
  // 19: a note from the reception lets only the validity date change.
  Upd_LoteValidade.ModifySQL.SetText(
      digitada
          ? "UPDATE NORVA_MAT.LOTE_VALIDADE SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE,\n"
            "  DATA_VALIDADE = :DATA_VALIDADE, NUMERO_LOTE_FABRICA = :NUMERO_LOTE_FABRICA, DOCUMENTO = :DOCUMENTO,\n"
            "  REFERENCIA = :REFERENCIA\n WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE"
          : "UPDATE NORVA_MAT.LOTE_VALIDADE SET DATA_VALIDADE = :DATA_VALIDADE\n"
            " WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE");
  // 20-21, 25: the tax tabs by the company's country.
  const bool paraguai = RetornaConfig("CODIGO_PAIS_EMPRESA").AsFloat() == 5860;
  // The credit boxes and the stock discount and surcharge edits belong to the Brazilian layout and
  // are hidden for a Paraguayan company. Only the average cost remains in the group.
  for (TDBCheckBox* c : {cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota}) c->SetVisible(!paraguai);
  for (TControl* c :
       std::initializer_list<TControl*>{Label6, DBEdit6, Label7, DBEdit7, Label8, DBEdit8, Label9, DBEdit9})
    c->SetVisible(!paraguai);
  // With the row of boxes gone, the average cost moves up by 25 pixels, from 44 to 19 for the
  // label and from 60 to 35 for the edit. The edit is 23 high and then ends at 58, inside the
  // group's reduced height of 70. In the full layout it ends at 83 of 96.
  Label26->SetTop(paraguai ? 19 : 44);
  DBEditCustoMedio->SetTop(paraguai ? 35 : 60);
  GroupBox1->SetHeight(paraguai ? 70 : 96);
  // The Brazilian tax tabs and the IVA tab exclude each other, which lets both sides use the same
  // ICMS fields. DIFAL is not in this list; HabilitaAbaDifal deals with it further down.
  for (TTabSheet* t : {TabSheet5, TabSheet4, TabSheet6, TabSheet7, TabSheet8}) t->SetTabVisible(!paraguai);
  TabSheet9->SetTabVisible(paraguai);
  // The active page is set after the visibility, so the form opens on a tab that has just been
  // shown and not on a hidden one.
  PageControl2->SetActivePage(paraguai ? TabSheet9 : TabSheet5);
  HabilitaControles(Panel1, false);
  HabilitaControles(GroupBox3, false);
  HabilitaControles(Panel5, false);
  HabilitaCamposDesoneracao();
  // Runs the click handler for each release box by hand, so that the edits follow the row's stored
  // choices without waiting for a click. Each box is passed as Sender because the shared handler
  // needs to know which one it serves. The box for the exemption value is not in this list and is
  // handled separately after the loop.
  for (TDBCheckBox* c :
       {chkLiberadaBaseICMS, chkLiberadoICMS, chkLiberadoIPI, chkLiberadoPIS, chkLiberadoCOFINS, chkLiberadoISS})
    chkLiberadoICMSClick(c);
  chkliberadifaliqClick(nullptr);
  chkLiberadoICMSClick(chkLiberadaValorDesoneracao);
  // 24: a situation exit that refuses ends only its own step, so that the country's layout
  // below is laid out whatever the situations hold.
  for (void (TF_NotasEntradaDetalheItem::*saida)(TObject*) : {&F::DBEdit23Exit, &F::DBEdit38Exit, &F::DBEdit51Exit}) {
    // The catch sits inside the loop, so an abort from the ICMS situation still lets those of IPI
    // and PIS/COFINS run. Only EAbort is absorbed: any other exception leaves FormShow, and
    // fimAbertura clears the opening flag on the way out.
    try {
      (this->*saida)(nullptr);
    } catch (const EAbort&) {}
  }
  HabilitaAbaDifal();
  CopiaIcmsDestacado();
  PosicionaPainelNotaRemessa();
  // 28.
  HabilitaCampoPorCheck(DBEdit26, chkLiberadaValorDesoneracao);
  // Copied by hand on each showing because Edit1 is not bound. Without this line it would keep the
  // supplier code of the item shown before.
  Edit1->SetText(Texto(item, "CODIGO_MATERIAL_FORNECEDOR"));
}

// Both calculations run before the inherited handler, so whatever they set in the row is part of
// what gets saved. Calling them afterwards would leave their results out of the record.
void TF_NotasEntradaDetalheItem::B_GravaClick(TObject* Sender) {
  Valor_Total(Sender);
  Valor_Unitario(Sender);
  TF_DetailGrid2::B_GravaClick(Sender);
}

// The distribution and the batches must match the item before it closes; batches left at 0 go.
void TF_NotasEntradaDetalheItem::FormClose(TObject* Sender, TCloseAction& Action) {
  TQuery& item = Item();
  TQuery& nota = *F_NotasEntrada->MainTable;
  // The category's setting is read again here instead of being kept from FormShow.
  const bool objetoCusto =
      BuscaCampo("NORVA_MAT.CATEGORIA_NOTA_ENTRADA", "NVL(OBJETO_CUSTO_ITEM_NOTA_ENTRADA, 0)",
                 "SEQUENCIAL_CATEGORIA_ENTRADA", "", nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value())
          .AsFloat() == 1;
  // The distribution is checked only for an item that must have one, through its category or
  // through the direct application box. Other items close without it.
  if (objetoCusto || CheckBox1->Checked()) Verifica_Rateio();
  const std::string situacao = Texto(nota, "SITUACAO");
  // The same conditions under which FormShow makes the lot tab visible.
  if (Texto(item, "UTILIZA_LOTE_VALIDADE") == "S" && Num(nota, "TRANSFERENCIA") == 0 && situacao != "C" &&
      situacao != "R") {
    // The lot total is read again at this point, because lots may have been added or changed since
    // the form opened.
    AbreTotalLote();
    // The lots must add up to the stock quantity, not to the purchase quantity. If 2 boxes of 12
    // are bought and 24 units go into stock, lots of 10 and 14 pass, while 10 and 12 give 22 and
    // are refused.
    if (Num(Q_TotalLote, "QUANTIDADE") != Num(item, "QUANTIDADE_UND")) {
      // The item goes back into edit mode before the refusal, so the quantity can be corrected
      // straight away. The check avoids calling Edit on a row that is already being edited or
      // inserted.
      if (!Editando(item)) item.Edit();
      Recusa("Quantidade da Nota divergente da Quantidade do Lote!");
    }
    // A lot still being edited is posted before the delete, so no open edit is left on the lot
    // list when rows are removed beneath it.
    if (Q_LoteValidade.Active() && Editando(Q_LoteValidade)) Q_LoteValidade.Post();
    // Removes only the lots of this item. Rows with quantity 0 add nothing to the total, so
    // deleting them cannot upset the match just checked. A null quantity does not satisfy
    // QUANTIDADE = 0 and is kept.
    Executa(
        "DELETE /*PRG# 6775*/ FROM NORVA_MAT.LOTE_VALIDADE \n"
        " WHERE QUANTIDADE = 0 AND SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA",
        {{"SEQUENCIAL_ITEM_ENTRADA", item.FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value()}});
  }
  TF_DetailGrid2::FormClose(Sender, Action);
}

// The tab follows the box at once, because FormClose checks the distribution of an item whose box
// is ticked and the user needs the tab to fill it in.
void TF_NotasEntradaDetalheItem::CheckBox1Click(TObject*) { TabSheet2->SetTabVisible(CheckBox1->Checked()); }

// F3 in a code edit clicks its search button when that button can be clicked.
void TF_NotasEntradaDetalheItem::CampoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  // The table is built on each call from the current control pointers. Making it static would
  // freeze the controls of the first form created, and a later form would find no match. Each edit
  // appears once, so one key press clicks at most one button, while a button may serve two edits,
  // as b_cfop does.
  const std::pair<TWinControl*, TSpeedButton*> pares[] = {
      {DBEdit1, b_fornecedor},    {DBEdit11, b_almoxarifado},      {DBEdit22, b_cfop},
      {DBEdit24, b_cfop},         {DBEdit23, b_STributaria},       {DBEdit38, SpeedButton11},
      {DBEdit49, b_base_credito}, {DBEdit50, b_tipo_credito},      {DBEdit51, b_sit_pis_cofins},
      {DBEditRubro, B_Rubro},     {edtNotaRemessa, btnNotaRemessa}};
  // A disabled button is not clicked, so F3 cannot get around a locked field such as the warehouse
  // of an existing item. The remittance note is the exception: its button is clicked even when
  // disabled. An edit missing from the table simply ignores the key.
  for (const auto& [edit, botao] : pares)
    if (Sender == edit && (botao->Enabled() || edit == edtNotaRemessa)) botao->Click();
}
