/*
 * Builds the entry note's item form: the constructor borrows the item dataset of the open detail
 * form, gives the queries their text and creates the controls. The controls bound to item columns
 * reach the current item through one data source, DS_Item_Entrada, so a column shown in two places
 * has a single value. User actions go to handlers attached with Bind, and the layout itself
 * calculates nothing. The order of the constructor's steps matters, since later steps are given
 * tab pages that CriaLayout creates.
 */
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/rotinas/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "receipt_items/rotinas/U_RegraImpostoEntrada.h"
#include "receipt_items/rotinas/item_consultas.h"

#include "core/call_registry.h"
#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/nota_entrada_lista.h"
#include "core/rotinas_tela.h"
#include "platform/base/text.h"
#include "platform/ui/declare.h"
#include "platform/ui/declare_bound.h"

TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo(TComponent* AOwner)
    : TF_DetailGrid2(AOwner),
      TPartesItem({kVariacaoDistribuicaoNova, kVariacaoLoteNova, kVariacaoPrevidenciaNova, kVariacaoAdicaoNova,
                   kVariacaoCiapNova, kVariacaoLocalizacaoNova, kVariacaoSeriePlacaNova}) {
  SetName("F_Nota_Entrada_Detalhe_Item_Novo");
  SetCaption("Detalhes Item Entrada");
  // The widest controls, DBMemo1 and PageControl4, start at x = 8 and are 990 wide, so they end at
  // 998 and leave 12 of these 1010 pixels for the border. Their bounds are fixed numbers, so a
  // narrower form needs them changed too.
  SetWidth(1010);
  SetHeight(742);
  // The detail's items, also for the methods it calls while this form is hidden.
  if (::F_Nota_Entrada_Detalhe_Novo) {
    // Takes the address of the detail's own dataset, without a copy: an edit made here changes the
    // detail's current row, and the detail must outlive every use of this pointer. When no detail
    // form exists the step is skipped, yet the controls are still created, only with no dataset
    // attached here. MainTable can therefore be relied on only when the detail was there first.
    MainTable = &::F_Nota_Entrada_Detalhe_Novo->Q_Item_Entrada();
    DS_Item_Entrada.SetDataSet(MainTable);
  }
  CriaDatasets();
  // Has to run before CriaLote and CriaDistribuicao, which are given TabLoteValidade and
  // TabSheet2, and before FirstTabField takes DBEdit1 at the end. The layout is what fills those
  // pointers; an earlier call would pass on a page that does not exist yet.
  CriaLayout();
  CriaPatrimonio();
  CriaLote(this, TabLoteValidade);
  CriaDistribuicao(this, TabSheet2);
  CriaImportacao();
  CriaPrevidencia();
  CriaTributacao();
  // Created after all the parts, so a window move cannot reach AoMoverJanela through it while the
  // form is still half built.
  Sizing = NewComponent<TFormSizing>(static_cast<TComponent*>(this));
  Sizing->OnMove = Bind(this, &TF_Nota_Entrada_Detalhe_Item_Novo::AoMoverJanela);
  OnDestroy = Bind(this, &TF_Nota_Entrada_Detalhe_Item_Novo::FormDestroy);
  FirstTabField = DBEdit1;
}

TF_Nota_Entrada_Detalhe_Item_Novo::~TF_Nota_Entrada_Detalhe_Item_Novo() = default;

void TF_Nota_Entrada_Detalhe_Item_Novo::CriaDatasets() {
  // The braces hold a list of query addresses, here a single one. Q_Total_Custo gets only its
  // database in this method, so its SQL has to be set before it is opened.
  for (TQuery* q : {&Q_Total_Custo}) q->DatabaseName = "Data_Base";
  // Lists only the units that have a conversion for the material; a unit without one cannot be
  // found here. The rows belong to the :MATERIAL given when the query was opened, so a change of
  // product needs the parameter set again and the query reopened. There is no DISTINCT: two
  // conversion rows for the same unit and material would list the unit twice.
  Declara(Q_Unidade,
          {.Sql = "SELECT /*PRG #1757*/ U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO\n"
                  "  FROM NORVA_MAT.UNIDADE_MEDIDA U, NORVA_MAT.CONVERSAO_UNIDADE C\n"
                  " WHERE C.CODIGO_UNIDADE_MEDIDA = U.CODIGO_UNIDADE_MEDIDA AND C.CODIGO_MATERIAL = :MATERIAL\n"
                  " ORDER BY U.CODIGO_UNIDADE_MEDIDA"});
  Declara(Q_Categoria, {.Sql = kSqlCategoriaItem});
  Declara(Q_FormatoICMSSTRetido, {.Sql = kSqlFormatoIcmsStRetido});
  // The notes complementing a note, of the partner, in the company given.
  Declara(Q_NF_Complementar,
          {.Sql = std::string(kSqlNotasComplementares) +
                  " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NE2.CODIGO_EMPRESA = :EMPRESA\n" +
                  kSqlNotasComplementaresParceiro});
  Declara(Q_NF_Origem, {.Sql = kSqlNotaOrigem});
  // The selected columns are written here, while the FROM and the conditions come from the shared
  // constant, which has to define the aliases NE and I. The note's totals end in _NOTA to tell
  // them from the item's own columns, which all come in through I.*. The line break before the
  // constant separates the two pieces of SQL, and the std::string is needed because two plain
  // character pointers cannot be added.
  Declara(Q_NF_Item,
          {.Sql = std::string("SELECT /*PRG #1757*/ NE.CODIGO_INDICE, NE.DATA_EMISSAO, NE.CODIGO_EMPRESA, "
                              "NE.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA,\n"
                              "       NE.DESCONTOS DESCONTOS_NOTA, NE.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, "
                              "NE.FRETE FRETE_NOTA, I.*\n") +
                  kSqlItensDoMaterialNaNota});
  // The goods reception of the same note (company, number, series, supplier) against its
  // stored items in the same warehouse.
  Declara(Q_ValidaNotaAlmoxarifado,
          {.Sql = "SELECT /*PRG #1757*/ R.ALMOXARIFADO_RECEPCAO, A.NOME NOME_ALMOXARIFADO, N.NOTA_ENTRADA, N.SERIE, "
                  "N.DATA_EMISSAO,\n"
                  "       I.CODIGO_MATERIAL\n"
                  "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
                  "  JOIN NORVA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
                  "  JOIN NORVA_VEN.ITEM_RECEPCAO_PRODUTO R ON R.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
                  "       AND R.ALMOXARIFADO_RECEPCAO = I.CODIGO_ALMOXARIFADO\n"
                  "  LEFT JOIN NORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = R.ALMOXARIFADO_RECEPCAO\n"
                  " WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.CODIGO_FORNECEDOR = :ENTIDADE\n"
                  "   AND N.NOTA_ENTRADA = :NOTA_ENTRADA AND N.SERIE = :SERIE\n"
                  " ORDER BY R.ID_ITEM_RECEPCAO_PRODUTO"});
  // Finds the cost objects by note, material and warehouse, not by the item's own key. Two items
  // of one note with the same material and the same warehouse therefore read the same rows. All
  // three parameters must be filled: a null one matches nothing, because an equality with null is
  // not true in SQL.
  Declara(
      Q_Objeto_Custo_Empenho,
      {.Sql = "SELECT /*PRG #1757*/ O.* FROM NORVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O\n"
              " WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND O.CODIGO_MATERIAL = :CODIGO_MATERIAL\n"
              "   AND O.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO"});
  // Reads by the stored item's key, so an item without a key yet finds no lots here.
  Declara(Q_LoteValidade,
          {.Sql = "SELECT /*PRG #1757*/ L.* FROM NORVA_MAT.LOTE_VALIDADE L WHERE L.SEQUENCIAL_ITEM_ENTRADA = "
                  ":SEQUENCIAL_ITEM_ENTRADA"});
  // A sum without GROUP BY returns one row even when the item has no lots, and NVL turns its null
  // into 0. Lots of 10 and 15 give TOTAL 25, and an item without lots gives 0, so the reader needs
  // no test for an empty result.
  Declara(Q_TotalLote, {.Sql = "SELECT /*PRG #1757*/ NVL(SUM(L.QUANTIDADE), 0) TOTAL FROM NORVA_MAT.LOTE_VALIDADE L\n"
                               " WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA"});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CriaLayout() {
  using F = TF_Nota_Entrada_Detalhe_Item_Novo;
  // The controls are tied to the data source and not to the dataset behind it. That is why the
  // layout can be built when the constructor found no detail form, and why attaching a dataset
  // later serves all of them at once.
  TDataSource* ds = &DS_Item_Entrada;
  // Shortens the declarations that repeat the same owner and data source: Campo takes a parent,
  // name, bounds and column, Caixa also a caption, and Botao no column at all. Controls that need
  // settings of their own, such as checked values or initial visibility, are written out with Add.
  const TDeclaracaoLigada declara(this, ds);
  // Creates a page, stores it in the member passed by reference and attaches it to its page
  // control. The reference matters: with a plain pointer parameter the member would stay unset,
  // and the controls placed on the page further down would get no parent.
  const auto Aba = [&](TPageControl* pc, TTabSheet*& aba, const char* nome, const char* titulo) {
    aba = Add<TTabSheet>(this, nome, {.Parent = pc, .Caption = titulo});
    aba->SetPageControl(pc);
  };

  // Holds everything above the lower tabs. Its three alTop children take 98 + 100 + 89 = 287 of
  // the 475 pixels, and GroupBox1, aligned to the rest, keeps 188. PageControl4 ends at 46 + 100 =
  // 146 inside that box, so some 40 pixels are free; a taller row above takes its height from
  // there.
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 475});
  // The note's shares carried by the item, read-only, each after its caption, one under the
  // other beside the application box.
  Add<TLabel>(this, "lblDespesasAcessorias",
              {.Parent = Panel1, .Bounds = {728, 6, 124, 17}, .Caption = "Despesas Acessórias"});
  DBText18 = Add<TDBText>(
      this, "DBText18",
      {.Parent = Panel1, .Bounds = {856, 6, 90, 17}, .DataSource = ds, .DataField = "DESPESAS_ACESSORIAS"});
  Add<TLabel>(this, "lblDescontoNota", {.Parent = Panel1, .Bounds = {728, 26, 124, 17}, .Caption = "Desconto Nota"});
  txtDescontoNota =
      Add<TDBText>(this, "txtDescontoNota",
                   {.Parent = Panel1, .Bounds = {856, 26, 90, 17}, .DataSource = ds, .DataField = "DESCONTO_NOTA"});

  // The upper row of panels is 48 high and the memo runs from 52 to 92, so the two rows just fit
  // in the 98 pixels.
  pnlCodigo = Add<TPanel>(this, "pnlCodigo", {.Parent = Panel1, .Align = alTop, .Height = 98});
  pnlCodigoProduto = Add<TPanel>(this, "pnlCodigoProduto", {.Parent = pnlCodigo, .Bounds = {0, 0, 420, 48}});
  Label1 =
      Add<TLabel>(this, "Label1", {.Parent = pnlCodigoProduto, .Bounds = {8, 4, 90, 16}, .Caption = "Código Produto"});
  // Leaving the field and pressing a key in it have separate handlers, and the search button has a
  // third. DBText1 beside it shows NOME_MATERIAL of the same row, so the name follows the dataset
  // and not the characters being typed.
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Parent = pnlCodigoProduto,
                          .Bounds = {8, 20, 80, 21},
                          .DataSource = ds,
                          .DataField = "CODIGO_MATERIAL",
                          .OnExit = Bind(this, &F::DBEdit1Exit),
                          .OnKeyDown = Bind(this, &F::DBEdit1KeyDown)});
  b_fornecedor = Add<TSpeedButton>(this, "b_fornecedor",
                                   {.Parent = pnlCodigoProduto,
                                    .Bounds = {90, 20, 21, 21},
                                    .Caption = "...",
                                    .OnClick = Bind(this, &F::b_fornecedorClick)});
  DBText1 = Add<TDBText>(
      this, "DBText1",
      {.Parent = pnlCodigoProduto, .Bounds = {116, 22, 300, 17}, .DataSource = ds, .DataField = "NOME_MATERIAL"});
  // Occupies the same place as pnlFabricante, both starting at x = 420 of pnlCodigo, and starts
  // hidden. Code that shows this panel has to hide the other one, or they lie on top of each
  // other.
  pnlNotaSaida =
      Add<TPanel>(this, "pnlNotaSaida", {.Parent = pnlCodigo, .Bounds = {420, 0, 150, 48}, .Visible = false});
  Add<TLabel>(this, "lblNotaRemessa", {.Parent = pnlNotaSaida, .Bounds = {8, 4, 100, 16}, .Caption = "Nota Remessa"});
  edtNotaRemessa = Add<TDBEdit>(this, "edtNotaRemessa",
                                {.Parent = pnlNotaSaida,
                                 .Bounds = {8, 20, 100, 21},
                                 .Hint = "Nota Remessa",
                                 .DataSource = ds,
                                 .DataField = "NOTA_REMESSA",
                                 .OnExit = Bind(this, &F::edtNotaRemessaExit),
                                 .OnKeyDown = Bind(this, &F::edtNotaRemessaKeyDown)});
  btnNotaRemessa = Add<TSpeedButton>(this, "btnNotaRemessa",
                                     {.Parent = pnlNotaSaida,
                                      .Bounds = {110, 20, 21, 21},
                                      .Caption = "...",
                                      .OnClick = Bind(this, &F::btnNotaRemessaClick)});
  pnlFabricante = Add<TPanel>(this, "pnlFabricante", {.Parent = pnlCodigo, .Bounds = {420, 0, 160, 48}});
  Label2 =
      Add<TLabel>(this, "Label2", {.Parent = pnlFabricante, .Bounds = {8, 4, 120, 16}, .Caption = "Código Fabricante"});
  // A plain edit, not bound to the dataset: what is typed here reaches the item only through
  // Edit1Exit, and moving to another item does not refresh or clear it by itself.
  Edit1 = Add<TEdit>(this, "Edit1",
                     {.Parent = pnlFabricante, .Bounds = {8, 20, 140, 21}, .OnExit = Bind(this, &F::Edit1Exit)});
  pnlAplicacaoDireta = Add<TPanel>(this, "pnlAplicacaoDireta", {.Parent = pnlCodigo, .Bounds = {580, 0, 140, 48}});
  cbTipoAplicacao = declara.Caixa(pnlAplicacaoDireta, "cbTipoAplicacao", {8, 22, 125, 17}, "Aplicação Direta",
                                  "APLICACAO_DIRETA", {.OnClick = Bind(this, &F::cbTipoAplicacaoClick)});
  // MaxLength limits what the user can type. It does not shorten a text that code writes straight
  // into DETALHES.
  DBMemo1 = Add<TDBMemo>(this, "DBMemo1",
                         {.Parent = pnlCodigo,
                          .Bounds = {8, 52, 990, 40},
                          .Hint = "Detalhes",
                          .MaxLength = 255,
                          .DataSource = ds,
                          .DataField = "DETALHES"});

  pnlValores = Add<TPanel>(this, "pnlValores", {.Parent = Panel1, .Align = alTop, .Height = 100});
  Label11 = Add<TLabel>(this, "Label11", {.Parent = pnlValores, .Bounds = {8, 4, 90, 16}, .Caption = "Almoxarifado"});
  // The warehouse follows the same pattern as the product: a typed code with exit and key
  // handlers, a search button with its own, and a name read from another column of the row.
  DBEdit11 = Add<TDBEdit>(this, "DBEdit11",
                          {.Parent = pnlValores,
                           .Bounds = {8, 20, 60, 21},
                           .DataSource = ds,
                           .DataField = "CODIGO_ALMOXARIFADO",
                           .OnExit = Bind(this, &F::DBEdit11Exit),
                           .OnKeyDown = Bind(this, &F::DBEdit11KeyDown)});
  b_almoxarifado = Add<TSpeedButton>(this, "b_almoxarifado",
                                     {.Parent = pnlValores,
                                      .Bounds = {70, 20, 21, 21},
                                      .Caption = "...",
                                      .OnClick = Bind(this, &F::b_almoxarifadoClick)});
  DBText3 = Add<TDBText>(
      this, "DBText3",
      {.Parent = pnlValores, .Bounds = {96, 22, 250, 17}, .DataSource = ds, .DataField = "NOME_ALMOXARIFADO"});
  // The caption and DBEdit19 below it both start hidden and have to be shown or hidden together,
  // otherwise a caption stands without its field or the field without its caption.
  Label23 = Add<TLabel>(
      this, "Label23",
      {.Parent = pnlValores, .Bounds = {360, 4, 160, 16}, .Caption = "Quantidade Caixas / Peças", .Visible = false});
  DBEdit19 = Add<TDBEdit>(this, "DBEdit19",
                          {.Parent = pnlValores,
                           .Bounds = {360, 20, 90, 21},
                           .Visible = false,
                           .DataSource = ds,
                           .DataField = "QUANTIDADE_CAIXA",
                           .OnEnter = Bind(this, &F::DBEdit19Enter),
                           .OnExit = Bind(this, &F::DBEdit19Exit)});
  Label13 =
      Add<TLabel>(this, "Label13", {.Parent = pnlValores, .Bounds = {460, 4, 120, 16}, .Caption = "Quantidade Compra"});
  // This is the quantity in the unit chosen beside it, in QUANTIDADE_CONVERSAO. The stock quantity
  // is a separate column, QUANTIDADE_UND, so code that needs one of them must not read the other.
  DBEdit13 = Add<TDBEdit>(this, "DBEdit13",
                          {.Parent = pnlValores,
                           .Bounds = {460, 20, 90, 21},
                           .DataSource = ds,
                           .DataField = "QUANTIDADE_CONVERSAO",
                           .OnEnter = Bind(this, &F::DBEdit13Enter),
                           .OnExit = Bind(this, &F::DBEdit13Exit)});
  // Leaving the unit runs DBEdit13Exit, the same handler as leaving the quantity, because a new
  // unit matters as much to the conversion as a new number. That handler therefore cannot assume
  // that its sender is DBEdit13.
  DBLookupComboBox1 = Add<TDBLookupComboBox>(this, "DBLookupComboBox1",
                                             {.Parent = pnlValores,
                                              .Bounds = {552, 20, 70, 21},
                                              .DataSource = ds,
                                              .DataField = "CODIGO_UNIDADE_MEDIDA",
                                              .OnExit = Bind(this, &F::DBEdit13Exit)});
  DBLookupComboBox1->OnKeyUp = Bind(this, &F::DBLookupComboBox1KeyUp);
  // The list comes from DS_Unidade, while the choice is stored in the item's row. Key and
  // displayed column are both the unit's code, so the text seen is exactly the value kept.
  DBLookupComboBox1->SetListSource(&DS_Unidade);
  DBLookupComboBox1->SetKeyField("CODIGO_UNIDADE_MEDIDA");
  DBLookupComboBox1->SetListField("CODIGO_UNIDADE_MEDIDA");
  Label14 = Add<TLabel>(this, "Label14",
                        {.Parent = pnlValores, .Bounds = {630, 4, 120, 16}, .Caption = "Quantidade Estoque"});
  // Editable, but with no handlers attached here: a stock quantity typed by hand goes straight
  // into the row and starts no step of this layout.
  DBTxtQdtEstoque = Add<TDBEdit>(
      this, "DBTxtQdtEstoque",
      {.Parent = pnlValores, .Bounds = {630, 20, 90, 21}, .DataSource = ds, .DataField = "QUANTIDADE_UND"});
  DBTxtDescUnidadeEntrada = Add<TDBText>(
      this, "DBTxtDescUnidadeEntrada",
      {.Parent = pnlValores, .Bounds = {724, 22, 120, 17}, .DataSource = ds, .DataField = "DESC_UNIDADE_ENTRADA"});
  Label3 = Add<TLabel>(this, "Label3", {.Parent = pnlValores, .Bounds = {8, 52, 100, 16}, .Caption = "Valor Unitário"});
  // Edits VALOR_UNITARIO_ITEM, the item's unit price. DBEdit10 in the stock box shows
  // VALOR_UNITARIO, the average unit cost; the two names are easily confused.
  DBEdit3 = Add<TDBEdit>(this, "DBEdit3",
                         {.Parent = pnlValores,
                          .Bounds = {8, 68, 100, 21},
                          .DataSource = ds,
                          .DataField = "VALOR_UNITARIO_ITEM",
                          .OnEnter = Bind(this, &F::DBEdit3Enter),
                          .OnExit = Bind(this, &F::DBEdit3Exit)});
  Label12 = Add<TLabel>(this, "Label12", {.Parent = pnlValores, .Bounds = {116, 52, 100, 16}, .Caption = "Desconto"});
  // The discount has two entries, the percentage here and the amount in DBEdit17, held in two
  // columns. The binding does not tie them together, so keeping them in agreement is up to their
  // exit handlers; a change to one pair has to be checked against the other.
  DBEdit12 = Add<TDBEdit>(this, "DBEdit12",
                          {.Parent = pnlValores,
                           .Bounds = {116, 68, 60, 21},
                           .DataSource = ds,
                           .DataField = "PERCENTUAL_DESCONTO_ITEM",
                           .OnEnter = Bind(this, &F::DBEdit12Enter),
                           .OnExit = Bind(this, &F::DBEdit12Exit)});
  DBEdit17 = Add<TDBEdit>(this, "DBEdit17",
                          {.Parent = pnlValores,
                           .Bounds = {180, 68, 90, 21},
                           .DataSource = ds,
                           .DataField = "VALOR_DESCONTO_ITEM",
                           .OnEnter = Bind(this, &F::DBEdit17Enter),
                           .OnExit = Bind(this, &F::DBEdit17Exit)});
  Label15 =
      Add<TLabel>(this, "Label15", {.Parent = pnlValores, .Bounds = {280, 52, 100, 16}, .Caption = "Valor Total"});
  // The total can be typed too and has enter and exit handlers like the quantity and the price, so
  // it is not a mere display of their product.
  DBEdit14 = Add<TDBEdit>(this, "DBEdit14",
                          {.Parent = pnlValores,
                           .Bounds = {280, 68, 110, 21},
                           .DataSource = ds,
                           .DataField = "VALOR_MERCADORIA",
                           .OnEnter = Bind(this, &F::DBEdit14Enter),
                           .OnExit = Bind(this, &F::DBEdit14Exit)});
  Label16 = Add<TLabel>(this, "Label16", {.Parent = pnlValores, .Bounds = {400, 52, 90, 16}, .Caption = "Valor IPI"});
  // Holds the IPI amount; its rate is DBEdit5 on the IPI tab. The two are in different parts of
  // the form but belong to the same tax.
  DBEdit15 = Add<TDBEdit>(this, "DBEdit15",
                          {.Parent = pnlValores,
                           .Bounds = {400, 68, 90, 21},
                           .DataSource = ds,
                           .DataField = "VALOR_IPI",
                           .OnEnter = Bind(this, &F::DBEdit15Enter),
                           .OnExit = Bind(this, &F::DBEdit15Exit)});
  Label46 = Add<TLabel>(this, "Label46", {.Parent = pnlValores, .Bounds = {500, 52, 90, 16}, .Caption = "Frete"});
  DBEdit46 = Add<TDBEdit>(this, "DBEdit46",
                          {.Parent = pnlValores,
                           .Bounds = {500, 68, 90, 21},
                           .DataSource = ds,
                           .DataField = "VALOR_FRETE",
                           .OnEnter = Bind(this, &F::DBEdit46Enter),
                           .OnExit = Bind(this, &F::DBEdit46Exit)});

  GroupBox2 = Add<TGroupBox>(this, "GroupBox2", {.Parent = Panel1, .Align = alTop, .Height = 89, .Caption = "Estoque"});
  Label10 = Add<TLabel>(this, "Label10",
                        {.Parent = GroupBox2, .Bounds = {8, 68, 130, 16}, .Caption = "Custo Médio Unitário"});
  // Display only: it is both disabled and read-only and has no handlers, so the value can change
  // only through code that writes VALOR_UNITARIO.
  DBEdit10 = Add<TDBEdit>(this, "DBEdit10",
                          {.Parent = GroupBox2,
                           .Bounds = {140, 64, 100, 21},
                           .Enabled = false,
                           .ReadOnly = true,
                           .DataSource = ds,
                           .DataField = "VALOR_UNITARIO"});
  // The six boxes in this row are bound to columns starting with CREDITA_, yet the captions mark
  // ICMS, IPI, PIS and COFINS with a minus and ICMS ST and DIF with a plus. The column name alone
  // does not tell the direction, so a calculation over these flags cannot treat all six alike.
  cbIcms = declara.Caixa(GroupBox2, "cbIcms", {8, 22, 90, 17}, "ICMS (-)", "CREDITA_ICMS",
                         {.OnClick = Bind(this, &F::cbIcmsClick)});
  cbIpi = declara.Caixa(GroupBox2, "cbIpi", {100, 22, 90, 17}, "IPI (-)", "CREDITA_IPI",
                        {.OnClick = Bind(this, &F::cbIpiClick)});
  cbPis = declara.Caixa(GroupBox2, "cbPis", {190, 22, 90, 17}, "PIS (-)", "CREDITA_PIS",
                        {.OnClick = Bind(this, &F::cbPisClick)});
  cbCofins = declara.Caixa(GroupBox2, "cbCofins", {280, 22, 100, 17}, "COFINS (-)", "CREDITA_COFINS",
                           {.OnClick = Bind(this, &F::cbCofinsClick)});
  CBICMSST = declara.Caixa(GroupBox2, "CBICMSST", {380, 22, 110, 17}, "ICMS ST (+)", "CREDITA_ICMS_ST",
                           {.OnClick = Bind(this, &F::CBICMSSTClick)});
  cbxDifAliquota = declara.Caixa(GroupBox2, "cbxDifAliquota", {490, 22, 90, 17}, "DIF (+)",
                                 "CREDITA_DIFERENCIAL_ALIQUOTA", {.OnClick = Bind(this, &F::cbxDifAliquotaClick)});

  GroupBox1 = Add<TGroupBox>(this, "GroupBox1", {.Parent = Panel1, .Align = alClient, .Caption = "Tributação"});
  DBEdit18 = Add<TDBEdit>(this, "DBEdit18",
                          {.Parent = GroupBox1,
                           .Bounds = {8, 20, 60, 21},
                           .Hint = "CFOP",
                           .DataSource = ds,
                           .DataField = "CODIGO_NATUREZA_OPERACAO",
                           .OnEnter = Bind(this, &F::DBEdit18Enter),
                           .OnExit = Bind(this, &F::DBEdit18Exit),
                           .OnKeyDown = Bind(this, &F::DBEdit18KeyDown)});
  b_cfop = Add<TSpeedButton>(
      this, "b_cfop",
      {.Parent = GroupBox1, .Bounds = {70, 20, 21, 21}, .Caption = "...", .OnClick = Bind(this, &F::b_cfopClick)});
  // Starts hidden; other code has to make it visible before the user can open the tax rules from
  // here.
  btnVisualizaRegrasImpostos = Add<TSpeedButton>(this, "btnVisualizaRegrasImpostos",
                                                 {.Parent = GroupBox1,
                                                  .Bounds = {96, 20, 60, 21},
                                                  .Caption = "Regras",
                                                  .Hint = "Visualizar Regras de Impostos",
                                                  .Visible = false,
                                                  .OnClick = Bind(this, &F::btnVisualizaRegrasImpostosClick)});
  cbNaoConsideraDesconto =
      declara.Caixa(GroupBox1, "cbNaoConsideraDesconto", {170, 22, 200, 17}, "Não Considerar Desconto",
                    "NAO_CONSIDERA_DESCONTO", {.OnClick = Bind(this, &F::cbNaoConsideraDescontoClick)});
  PageControl4 = Add<TPageControl>(
      this, "PageControl4",
      {.Parent = GroupBox1, .Bounds = {8, 46, 990, 100}, .OnChange = Bind(this, &F::PageControl4Change)});
  // The pages are attached in the order in which the tabs are to appear. The edits on the tax tabs
  // have no label beside them, so the hint is what names each one, and an edit added without a
  // hint could not be told apart by the user.
  Aba(PageControl4, TabSheet10, "TabSheet10", "ICMS");
  Aba(PageControl4, TSICMSST, "TSICMSST", "ICMS ST");
  Aba(PageControl4, TabSheet12, "TabSheet12", "IPI");
  Aba(PageControl4, TabSheet13, "TabSheet13", "PIS/COFINS");
  Aba(PageControl4, TabSheet14, "TabSheet14", "ISS");
  Aba(PageControl4, TabIVA, "TabIVA", "IVA");
  Aba(PageControl4, tbDifal, "tbDifal", "DIFAL");
  Aba(PageControl4, tbPrevidencia, "tbPrevidencia", "Previdência");
  // The only edit of this layout with a key press handler. DBEditRubro on the IVA tab writes the
  // same column without one, so whatever DBEdit20KeyPress does to typed characters does not apply
  // there.
  DBEdit20 = declara.Campo(TabSheet10, "DBEdit20", {8, 8, 50, 21}, "CODIGO_SITUACAO_TRIBUTARIA",
                           {.Hint = "CST",
                            .OnEnter = Bind(this, &F::DBEdit20Enter),
                            .OnExit = Bind(this, &F::DBEdit20Exit),
                            .OnKeyPress = Bind(this, &F::DBEdit20KeyPress),
                            .OnKeyDown = Bind(this, &F::DBEdit20KeyDown)});
  b_STributaria =
      declara.Botao(TabSheet10, "b_STributaria", {60, 8, 21, 21}, {.OnClick = Bind(this, &F::b_STributariaClick)});
  DBEdit4 = declara.Campo(
      TabSheet10, "DBEdit4", {90, 8, 70, 21}, "ICMS",
      {.Hint = "Alíquota ICMS", .OnEnter = Bind(this, &F::DBEdit4Enter), .OnExit = Bind(this, &F::DBEdit4Exit)});
  DBEdit16 = declara.Campo(
      TabSheet10, "DBEdit16", {166, 8, 70, 21}, "REDUCAO_ICMS",
      {.Hint = "Redução Base", .OnEnter = Bind(this, &F::DBEdit16Enter), .OnExit = Bind(this, &F::DBEdit16Exit)});
  edtIcmsDiferido = declara.Campo(TabSheet10, "edtIcmsDiferido", {242, 8, 70, 21}, "ICMS_DIFERIDO",
                                  {.Hint = "ICMS Diferido", .OnExit = Bind(this, &F::edtIcmsDiferidoExit)});
  DBEdit43 = declara.Campo(
      TabSheet10, "DBEdit43", {318, 8, 100, 21}, "BASE_CALCULO_ICMS",
      {.Hint = "Base de Cálculo", .OnEnter = Bind(this, &F::DBEdit43Enter), .OnExit = Bind(this, &F::DBEdit43Exit)});
  // Besides enter and exit it has OnChange, which runs while the text is changing and not just
  // once at the end. DBEdit44Change must therefore cope with a half-typed number.
  DBEdit44 = declara.Campo(TabSheet10, "DBEdit44", {424, 8, 100, 21}, "VALOR_ICMS_NFE",
                           {.Hint = "Valor ICMS",
                            .OnEnter = Bind(this, &F::DBEdit44Enter),
                            .OnExit = Bind(this, &F::DBEdit44Exit),
                            .OnChange = Bind(this, &F::DBEdit44Change)});
  // A column of its own beside VALOR_ICMS_NFE: the highlighted ICMS is kept apart, so writing one
  // amount does not update the other.
  Edt_ValorIcmsDestacadoNfe =
      declara.Campo(TabSheet10, "Edt_ValorIcmsDestacadoNfe", {530, 8, 100, 21}, "VALOR_ICMS_DESTACADO_NFE",
                    {.Hint = "ICMS Destacado",
                     .OnEnter = Bind(this, &F::Edt_ValorIcmsDestacadoNfeEnter),
                     .OnExit = Bind(this, &F::Edt_ValorIcmsDestacadoNfeExit)});
  // Hidden and disabled at the start, so it can only report how the base was obtained, once code
  // shows it. It is checked when MODALIDADE_ICMS is 1 and unchecked when it is 0. Its click
  // handler also serves ckbBaseICMSSTPauta and dbCheckImprimeObsLivros, so a change to that
  // handler affects all three boxes.
  ckbBaseICMSPauta = Add<TDBCheckBox>(this, "ckbBaseICMSPauta",
                                      {.Parent = TabSheet10,
                                       .Bounds = {8, 40, 250, 17},
                                       .Caption = "Base ICMS Calculada com Pauta",
                                       .Visible = false,
                                       .Enabled = false,
                                       .DataSource = ds,
                                       .DataField = "MODALIDADE_ICMS",
                                       .ValueChecked = "1",
                                       .ValueUnchecked = "0",
                                       .OnClick = Bind(this, &F::dbCheckImprimeObsLivrosClick)});
  // The IVA tab is a second view of the ICMS columns: tax situation, rate, base and amount are the
  // ones edited on TabSheet10. A rate of 21 stored through DBEditAliquotaIVA lands in ICMS and
  // also shows in DBEdit4. The handlers are separate, though, so a rule that must hold on both
  // tabs has to be reached from both sets.
  DBEditRubro = declara.Campo(TabIVA, "DBEditRubro", {8, 8, 50, 21}, "CODIGO_SITUACAO_TRIBUTARIA",
                              {.Hint = "Rubro",
                               .OnEnter = Bind(this, &F::DBEditRubroEnter),
                               .OnExit = Bind(this, &F::DBEditRubroExit),
                               .OnKeyDown = Bind(this, &F::DBEditRubroKeyDown)});
  B_Rubro = Add<TSpeedButton>(
      this, "B_Rubro",
      {.Parent = TabIVA, .Bounds = {60, 8, 21, 21}, .Caption = "...", .OnClick = Bind(this, &F::B_RubroClick)});
  DBTextRubro = Add<TDBText>(
      this, "DBTextRubro",
      {.Parent = TabIVA, .Bounds = {86, 10, 250, 17}, .DataSource = ds, .DataField = "DESCRICAO_SITUACAO_TRIBUTARIA"});
  DBEditAliquotaIVA = declara.Campo(TabIVA, "DBEditAliquotaIVA", {8, 40, 70, 21}, "ICMS",
                                    {.Hint = "Alíquota",
                                     .OnEnter = Bind(this, &F::DBEditAliquotaIVAEnter),
                                     .OnExit = Bind(this, &F::DBEditAliquotaIVAExit)});
  DBEditBaseIVA = declara.Campo(TabIVA, "DBEditBaseIVA", {84, 40, 100, 21}, "BASE_CALCULO_ICMS",
                                {.Hint = "Base Cálculo",
                                 .OnEnter = Bind(this, &F::DBEditBaseIVAEnter),
                                 .OnExit = Bind(this, &F::DBEditBaseIVAExit)});
  DBEditImpostoIVA = declara.Campo(TabIVA, "DBEditImpostoIVA", {190, 40, 100, 21}, "VALOR_ICMS_NFE",
                                   {.Hint = "Valor Imposto",
                                    .OnEnter = Bind(this, &F::DBEditImpostoIVAEnter),
                                    .OnExit = Bind(this, &F::DBEditImpostoIVAExit)});
  // IVA_INCISO and IVA_CAIXA have no counterpart on the ICMS tab and no handlers: they are stored
  // as typed.
  DBEditInciso = declara.Campo(TabIVA, "DBEditInciso", {296, 40, 70, 21}, "IVA_INCISO", {.Hint = "Inciso"});
  DBEditCasilla = declara.Campo(TabIVA, "DBEditCasilla", {372, 40, 70, 21}, "IVA_CAIXA", {.Hint = "Casilla"});
  // Belongs to the ICMS tab although it is created after the IVA fields; its parent decides where
  // it appears, not its place in this method.
  Edt_AliquotaDesoneracao =
      declara.Campo(TabSheet10, "Edt_AliquotaDesoneracao", {8, 64, 70, 21}, "ALIQUOTA_DESONERACAO",
                    {.Hint = "Alíquota Desoneração",
                     .OnEnter = Bind(this, &F::Edt_AliquotaDesoneracaoEnter),
                     .OnExit = Bind(this, &F::Edt_AliquotaDesoneracaoExit)});
  Edt_ValorDesoneracao = declara.Campo(TabSheet10, "Edt_ValorDesoneracao", {84, 64, 90, 21}, "VALOR_DESONERACAO",
                                       {.Hint = "Valor Desoneração"});
  // Has an empty caption, so the hint set just below is the only text that explains the box: it
  // releases the exemption amount beside it for change. The click goes to chkLiberadoICMSClick,
  // whose name differs from the control's, which matters when searching for its handler.
  chkLiberadaValorDesoneracao =
      declara.Caixa(TabSheet10, "chkLiberadaValorDesoneracao", {180, 66, 80, 17}, "", "LIBERA_VALOR_DESONERACAO",
                    {.OnClick = Bind(this, &F::chkLiberadoICMSClick)});
  chkLiberadaValorDesoneracao->SetHint("Alterar o valor da Desoneração");
  // The group has no caption of its own: the check box placed at its top edge, y = 0, stands where
  // the title would be. The fields under it belong to that choice.
  GPObsIcms = Add<TGroupBox>(this, "GPObsIcms", {.Parent = TabSheet10, .Bounds = {270, 36, 560, 64}});
  dbCheckImprimeObsLivros =
      declara.Caixa(GPObsIcms, "dbCheckImprimeObsLivros", {8, 0, 180, 17}, "Imprime na OBS. dos Livros",
                    "IMPRIME_OBS_LIVROS", {.OnClick = Bind(this, &F::dbCheckImprimeObsLivrosClick)});
  // The observation keeps its own copy of the tax data in the IMPRIME_OBS_ columns, separate from
  // the item's CST, rate, base and amount. Editing these fields leaves the item's ICMS as it is.
  // Only this code has handlers; the four numbers after it are stored as typed.
  DBEditCSTOBS = declara.Campo(GPObsIcms, "DBEditCSTOBS", {8, 30, 40, 21}, "IMPRIME_OBS_CST_ICMS_NOTA",
                               {.Hint = "CST Nota",
                                .OnExit = Bind(this, &F::DBEditCSTOBSExit),
                                .OnKeyDown = Bind(this, &F::DBEditCSTOBSKeyDown)});
  b_cst_obsicms = Add<TSpeedButton>(this, "b_cst_obsicms",
                                    {.Parent = GPObsIcms,
                                     .Bounds = {50, 30, 21, 21},
                                     .Caption = "...",
                                     .OnClick = Bind(this, &F::b_cst_obsicmsClick)});
  DBText20ObsCst = Add<TDBText>(
      this, "DBText20ObsCst",
      {.Parent = GPObsIcms, .Bounds = {76, 32, 120, 17}, .DataSource = ds, .DataField = "DESC_CST_OBS_ICMS"});
  DBEditObsAliq =
      declara.Campo(GPObsIcms, "DBEditObsAliq", {200, 30, 80, 21}, "IMPRIME_OBS_ALIQUOTA_ICMS", {.Hint = "Alíquota"});
  DBEditObsAliqRed = declara.Campo(GPObsIcms, "DBEditObsAliqRed", {284, 30, 80, 21}, "IMPRIME_OBS_ALIQUOTA_REDUCAO",
                                   {.Hint = "Alíquota Redução"});
  DBEditObsBase = declara.Campo(GPObsIcms, "DBEditObsBase", {368, 30, 90, 21}, "IMPRIME_OBS_BASE_CALCULO_ICMS",
                                {.Hint = "Base Cálculo"});
  DBEditObsValor =
      declara.Campo(GPObsIcms, "DBEditObsValor", {462, 30, 90, 21}, "IMPRIME_OBS_VALOR_ICMS", {.Hint = "Valor"});
  DbEdtAliquotaRedAproveitamentoICMSST = declara.Campo(TSICMSST, "DbEdtAliquotaRedAproveitamentoICMSST", {8, 8, 70, 21},
                                                       "ALIQUOTA_REDUCAO_ICMS_ST", {.Hint = "Redução Base ST"});
  DbEdtAliquotaAproveitamentoICMSST = declara.Campo(TSICMSST, "DbEdtAliquotaAproveitamentoICMSST", {84, 8, 70, 21},
                                                    "ALIQUOTA_ICMS_ST", {.Hint = "MVA"});
  // Stores CODIGO and shows DESCRICAO, so the dataset behind the list must supply both columns.
  // The handler is tied to the closing of the list and not to leaving the field, unlike the unit's
  // lookup.
  DBLCBFormatoICMSST = Add<TDBLookupComboBox>(this, "DBLCBFormatoICMSST",
                                              {.Parent = TSICMSST,
                                               .Bounds = {160, 8, 300, 21},
                                               .DataSource = ds,
                                               .DataField = "FORMATO_ICMS_ST_RETIDO",
                                               .OnCloseUp = Bind(this, &F::DBLCBFormatoICMSSTCloseUp)});
  DBLCBFormatoICMSST->SetListSource(&DS_FormatoICMSSTRetido);
  DBLCBFormatoICMSST->SetKeyField("CODIGO");
  DBLCBFormatoICMSST->SetListField("DESCRICAO");
  // The ST counterpart of ckbBaseICMSPauta, on MODALIDADE_ICMS_ST, likewise hidden and disabled
  // until code shows it. The two columns are independent, so one base can come from the price list
  // while the other does not.
  ckbBaseICMSSTPauta = Add<TDBCheckBox>(this, "ckbBaseICMSSTPauta",
                                        {.Parent = TSICMSST,
                                         .Bounds = {8, 40, 250, 17},
                                         .Caption = "Base ICMS ST Calculada com Pauta",
                                         .Visible = false,
                                         .Enabled = false,
                                         .DataSource = ds,
                                         .DataField = "MODALIDADE_ICMS_ST",
                                         .ValueChecked = "1",
                                         .ValueUnchecked = "0",
                                         .OnClick = Bind(this, &F::dbCheckImprimeObsLivrosClick)});
  DBEdit38 = declara.Campo(TabSheet12, "DBEdit38", {8, 8, 50, 21}, "SITUACAO_TRIBUTARIA_IPI",
                           {.Hint = "CST IPI",
                            .OnEnter = Bind(this, &F::DBEdit38Enter),
                            .OnExit = Bind(this, &F::DBEdit38Exit),
                            .OnKeyDown = Bind(this, &F::DBEdit38KeyDown)});
  SpeedButton11 =
      declara.Botao(TabSheet12, "SpeedButton11", {60, 8, 21, 21}, {.OnClick = Bind(this, &F::SpeedButton11Click)});
  DBText13 = Add<TDBText>(
      this, "DBText13",
      {.Parent = TabSheet12, .Bounds = {86, 10, 300, 17}, .DataSource = ds, .DataField = "DESCRICAO_SITUACAO_IPI"});
  // The rate in percent, in the column IPI; the resulting amount is VALOR_IPI, shown outside the
  // tabs in DBEdit15.
  DBEdit5 = declara.Campo(
      TabSheet12, "DBEdit5", {8, 40, 70, 21}, "IPI",
      {.Hint = "Alíquota IPI", .OnEnter = Bind(this, &F::DBEdit5Enter), .OnExit = Bind(this, &F::DBEdit5Exit)});
  // Credit base, credit type and tax situation follow one pattern: a typed code with exit and key
  // handlers and a button for searching. The descriptions of the first two come from the same item
  // row, so they show what the row holds and not a code still being typed.
  DBEdit49 = declara.Campo(TabSheet13, "DBEdit49", {8, 8, 50, 21}, "CODIGO_BASE_CREDITO",
                           {.Hint = "Base de Crédito",
                            .OnExit = Bind(this, &F::DBEdit49Exit),
                            .OnKeyDown = Bind(this, &F::DBEdit49KeyDown)});
  b_base_credito =
      declara.Botao(TabSheet13, "b_base_credito", {60, 8, 21, 21}, {.OnClick = Bind(this, &F::b_base_creditoClick)});
  DBEdit50 = declara.Campo(TabSheet13, "DBEdit50", {90, 8, 50, 21}, "CODIGO_TIPO_CREDITO",
                           {.Hint = "Tipo de Crédito",
                            .OnExit = Bind(this, &F::DBEdit50Exit),
                            .OnKeyDown = Bind(this, &F::DBEdit50KeyDown)});
  b_tipo_credito =
      declara.Botao(TabSheet13, "b_tipo_credito", {142, 8, 21, 21}, {.OnClick = Bind(this, &F::b_tipo_creditoClick)});
  DBText14 = Add<TDBText>(
      this, "DBText14",
      {.Parent = TabSheet13, .Bounds = {250, 8, 200, 17}, .DataSource = ds, .DataField = "DESCRICAO_BASE_CREDITO"});
  DBText15 = Add<TDBText>(
      this, "DBText15",
      {.Parent = TabSheet13, .Bounds = {250, 26, 200, 17}, .DataSource = ds, .DataField = "DESCRICAO_TIPO_CREDITO"});
  // One code serves both taxes on this tab: the column is named after PIS, but the hint says
  // PIS/COFINS, and there is no field for a separate COFINS situation. The rates, by contrast,
  // have one column each.
  DBEdit51 = declara.Campo(TabSheet13, "DBEdit51", {172, 8, 50, 21}, "SITUACAO_TRIBUTARIA_PIS",
                           {.Hint = "CST PIS/COFINS",
                            .OnEnter = Bind(this, &F::DBEdit51Enter),
                            .OnExit = Bind(this, &F::DBEdit51Exit),
                            .OnKeyDown = Bind(this, &F::DBEdit51KeyDown)});
  b_sit_pis_cofins = declara.Botao(TabSheet13, "b_sit_pis_cofins", {224, 8, 21, 21},
                                   {.OnClick = Bind(this, &F::b_sit_pis_cofinsClick)});
  DBEdit53 = declara.Campo(
      TabSheet13, "DBEdit53", {8, 40, 70, 21}, "ALIQUOTA_PERCENTUAL_PIS",
      {.Hint = "Alíquota PIS", .OnEnter = Bind(this, &F::DBEdit53Enter), .OnExit = Bind(this, &F::DBEdit53Exit)});
  DBEdit54 = declara.Campo(
      TabSheet13, "DBEdit54", {84, 40, 70, 21}, "ALIQUOTA_PERCENTUAL_COFINS",
      {.Hint = "Alíquota COFINS", .OnEnter = Bind(this, &F::DBEdit54Enter), .OnExit = Bind(this, &F::DBEdit54Exit)});
  DBEdit55 = declara.Campo(TabSheet13, "DBEdit55", {160, 40, 70, 21}, "CREDITO_PRESUMIDO_PIS_COFINS",
                           {.Hint = "Crédito Presumido"});
  DBEdit59 = declara.Campo(
      TabSheet14, "DBEdit59", {8, 8, 70, 21}, "ALIQUOTA_ISS",
      {.Hint = "Alíquota ISS", .OnEnter = Bind(this, &F::DBEdit59Enter), .OnExit = Bind(this, &F::DBEdit59Exit)});
  // Written out with Add so that its stored values can be read here: 1 when the withholding
  // applies and 0 when it does not.
  chkPossuiContribuicao = Add<TDBCheckBox>(this, "chkPossuiContribuicao",
                                           {.Parent = tbPrevidencia,
                                            .Bounds = {8, 8, 320, 17},
                                            .Caption = "Possui Retenção da Contribuição Previdenciária",
                                            .DataSource = ds,
                                            .DataField = "PREV_POSSUI_CONTRIBUICAO",
                                            .ValueChecked = "1",
                                            .ValueUnchecked = "0",
                                            .OnClick = Bind(this, &F::chkPossuiContribuicaoClick)});
  // The upper row holds the rate differential with the internal and origin state rates, each
  // reacting when the user leaves it. The differential has only an exit handler, while the other
  // two also have one for entering.
  DBEdit45 = declara.Campo(tbDifal, "DBEdit45", {8, 8, 70, 21}, "DIFERENCIAL_ALIQUOTA",
                           {.Hint = "Diferencial de Alíquota", .OnExit = Bind(this, &F::DBEdit45Exit)});
  DBEdit37 = declara.Campo(tbDifal, "DBEdit37", {84, 8, 70, 21}, "ALIQUOTA_ICMS_INTERNO",
                           {.Hint = "Alíquota ICMS Interno",
                            .OnEnter = Bind(this, &F::DBEdit37Enter),
                            .OnExit = Bind(this, &F::DBEdit37Exit)});
  Edt_AliquotaEstadoOrigem =
      declara.Campo(tbDifal, "Edt_AliquotaEstadoOrigem", {160, 8, 70, 21}, "ALIQUOTA_ESTADO_ORIGEM",
                    {.Hint = "Alíquota Estado Origem",
                     .OnEnter = Bind(this, &F::Edt_AliquotaEstadoOrigemEnter),
                     .OnExit = Bind(this, &F::Edt_AliquotaEstadoOrigemExit)});
  // The base and rate of the destination state have no handlers, so typing them starts nothing;
  // the button beside them is what asks for the calculation.
  edtDifaBaseCalcUFTermino = declara.Campo(tbDifal, "edtDifaBaseCalcUFTermino", {8, 48, 70, 21},
                                           "DIFAL_BASE_ICMS_DESTINO", {.Hint = "Base Calc. UF Término"});
  edtDifaAliquotaUFDestino = declara.Campo(tbDifal, "edtDifaAliquotaUFDestino", {84, 48, 70, 21},
                                           "DIFAL_ALIQUOTA_ICMS_DESTINO", {.Hint = "Alíquota UF Término"});
  btnCalculoDifal = Add<TButton>(this, "btnCalculoDifal",
                                 {.Parent = tbDifal,
                                  .Bounds = {160, 48, 70, 22},
                                  .Caption = "Calcular",
                                  .OnClick = Bind(this, &F::btnCalculoDifalClick)});
  // Runs when the page comes into view, not when it is created, so what it prepares can depend on
  // the item current at that moment.
  tbDifal->OnShow = Bind(this, &F::tbDifalShow);

  // Takes the area that Panel1 leaves: of the form's 742 pixels, 742 - 475 = 267 remain before
  // title bar and borders. A higher Panel1 shortens these tabs.
  PageControl1 =
      Add<TPageControl>(this, "PageControl1", {.Align = alClient, .OnChange = Bind(this, &F::PageControl1Change)});
  // This page and the next are created empty here; the constructor afterwards gives them to
  // CriaDistribuicao and CriaLote.
  Aba(PageControl1, TabSheet2, "TabSheet2", "Distribuição Financeira");
  Aba(PageControl1, TabLoteValidade, "TabLoteValidade", "Lote Validade");
  Aba(PageControl1, TabSheet1, "TabSheet1", "Patrimônio");
  Aba(PageControl1, TS_Importacao, "TS_Importacao", "Importação");
  // Nested in TabSheet1, so that page has to exist before this line. Its change handler is
  // separate from that of PageControl1: switching between asset pages does not run
  // PageControl1Change.
  pcPatrimonio = Add<TPageControl>(
      this, "pcPatrimonio", {.Parent = TabSheet1, .Align = alClient, .OnChange = Bind(this, &F::pcPatrimonioChange)});
  Aba(pcPatrimonio, tsSeriePlaca, "tsSeriePlaca", "Série / Placa");
  Aba(pcPatrimonio, TabSheet4, "TabSheet4", "Depreciação");
  Aba(pcPatrimonio, TabSheet5, "TabSheet5", "Localização");
  Aba(pcPatrimonio, tsCiap, "tsCiap", "CIAP");
  Aba(pcPatrimonio, TabSheet6, "TabSheet6", "Complemento");
  Aba(pcPatrimonio, TabSheet7, "TabSheet7", "Agregado");
  // A third level of tabs, inside the location page of the asset tabs. Neither this control nor
  // PageControl2 has a change handler, so code that must react to a switch there needs one
  // attached first.
  PageControl3 = Add<TPageControl>(this, "PageControl3", {.Parent = TabSheet5, .Align = alClient});
  // Attached before TabSheet8 despite the higher number in its name, so the cost object page comes
  // first.
  Aba(PageControl3, TabSheet9, "TabSheet9", "Objeto Custo");
  Aba(PageControl3, TabSheet8, "TabSheet8", "Geral");
  // The import page gets its own inner tabs in the same way, and TS_Importacao has to be created
  // before them. The pages stay empty in this method.
  PageControl2 = Add<TPageControl>(this, "PageControl2", {.Parent = TS_Importacao, .Align = alClient});
  Aba(PageControl2, TS_DeclaracaoImportacao, "TS_DeclaracaoImportacao", "Declaração de Importação");
  Aba(PageControl2, TS_Valores, "TS_Valores", "Valores");
  Aba(PageControl2, TS_Geral, "TS_Geral", "Intermediador");
  Aba(PageControl2, TS_Adicao, "TS_Adicao", "Adição");
}
