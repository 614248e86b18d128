// The "Patrimônio" tab's asset data: description, brand and model, place, person in charge,
// the asset the item is added to, the serial and plate rows, and the layout by the category's
// asset operation — acquisition (A), transfer (T) or an asset back from repair (R).
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "receipt_items/rotinas/bem_item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "framework/C_PesquisaGlobal2.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/declare_bound.h"
#include "platform/ui/keys.h"

namespace {

// Sets the enabled state and the colour together, so a locked edit also looks locked: clWindow
// while it takes typing, clMenu while it does not. The search buttons beside these edits get a
// plain SetEnabled instead.
void Liga(TWinControl* c, bool ligado) {
  c->SetEnabled(ligado);
  c->SetColor(ligado ? clWindow : clMenu);
}

// F3 in a code edit clicks its search button while the button is enabled.
void TeclaPesquisa(Word Key, TSpeedButton* botao) {
  // The handler is called directly with the button as sender, so F3 does what a mouse click does.
  // The Enabled test keeps the key from getting past a lock set by LayoutPatrimonio, and the
  // OnClick test avoids calling an empty handler.
  if (Key == VK_F3 && botao->Enabled() && botao->OnClick) botao->OnClick(botao);
}

// A number pasted into a search statement: the value of a numeric field, 0 when empty.
std::string Numero(const TDataSet& d, const char* campo) { return FloatToStr(Num(d, campo)); }

// Assets without a write-off date, offered both for the asset back from repair and for the asset
// the item is added to. The code is the second column, which is why the callers pass 2 to
// Pesquisa2; a change of column order has to change those calls too.
constexpr const char* SqlBens =
    "SELECT /*PRG# 1757*/ B.DESCRICAO \"Descrição\", B.CODIGO_BEM \"Código\" FROM NORVA_FIS.BEM B WHERE B.DATA_BAIXA "
    "IS NULL";
// Active cost objects, with the code again in column 2. SpeedButton7Click and
// PesquisaObjetoCustoLocalizacao both use it, so a change here reaches the asset's own cost object
// and the location history alike.
constexpr const char* SqlObjetosCusto =
    "SELECT /*PRG# 1757*/ O.DESCRICAO \"Objeto Custo\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM NORVA_GER.OBJETO_CUSTO O"
    " WHERE O.ATIVO = 1";

}  // namespace

// The grid at its place; the unit's asset is written back with its serial and plate.
const TVariacaoSeriePlaca kVariacaoSeriePlacaAntiga{
    .GravaBem = true,
    .GradeNaPagina = false,
    .Grade = {4, 30, 620, 120},
    .LarguraSeriePlaca = 220,
};

// Builds the asset controls, bound to the detail form's item data source, so they show and edit
// its current row. CriaCiap has to run first, because DBTextCategoria is created there and moved
// here. LayoutPatrimonio later decides which of the controls show for the item's operation.
void TF_Nota_Entrada_Detalhe_Item::CriaBem() {
  using F = TF_Nota_Entrada_Detalhe_Item;
  TDataSource* ds = &Detalhe->DS_Item_Entrada;
  const TDeclaracaoLigada declara(this, ds);
  // Description (and the depreciation already accumulated) over the tab's pages.
  PnlBem = Add<TPanel>(this, "PnlBem", {.Parent = TabSheet1, .Align = alTop, .Height = 46});
  LabelDescricaoBem = declara.Rotulo(PnlBem, "LabelDescricaoBem", {8, 4, 90, 16}, "Descrição");
  DBEdit21 = declara.Campo(PnlBem, "DBEdit21", {8, 20, 360, 21}, "DESCRICAO_BEM");
  DBEdit21->SetCharCase(ecUpperCase);
  LabelAcumulada = declara.Rotulo(PnlBem, "LabelAcumulada", {380, 4, 100, 16}, "Acumulada");
  DBEdit32 = declara.Campo(PnlBem, "DBEdit32", {380, 20, 100, 21}, "VALOR_DEPRECIACAO_ACUMULADA");

  // Brand and model share one panel so that LayoutPatrimonio can hide them with a single call when
  // the asset comes back from repair.
  PnlPatrimonioGeral = Add<TPanel>(this, "PnlPatrimonioGeral", {.Parent = PnlBem, .Bounds = {490, 0, 520, 46}});
  declara.Rotulo(PnlPatrimonioGeral, "LabelMarca", {8, 4, 60, 16}, "Marca");
  DBEdit25 = declara.Campo(PnlPatrimonioGeral, "DBEdit25", {8, 20, 60, 21}, "CODIGO_MARCA_BEM",
                           {.OnExit = Bind(this, &F::DBEdit25Exit), .OnKeyDown = Bind(this, &F::DBEdit25KeyDown)});
  B_Marca = declara.Botao(PnlPatrimonioGeral, "B_Marca", {70, 20, 21, 21}, {.OnClick = Bind(this, &F::B_MarcaClick)});
  DBTextMarca = declara.Texto(PnlPatrimonioGeral, "DBTextMarca", {96, 22, 150, 16}, "DESC_MARCA_BEM");
  declara.Rotulo(PnlPatrimonioGeral, "LabelModelo", {260, 4, 60, 16}, "Modelo");
  DBEdit24 = declara.Campo(PnlPatrimonioGeral, "DBEdit24", {260, 20, 60, 21}, "CODIGO_MODELO_BEM",
                           {.OnExit = Bind(this, &F::DBEdit24Exit), .OnKeyDown = Bind(this, &F::DBEdit24KeyDown)});
  SpeedButton4 = declara.Botao(PnlPatrimonioGeral, "SpeedButton4", {322, 20, 21, 21},
                               {.OnClick = Bind(this, &F::SpeedButton4Click)});
  DBTextModelo = declara.Texto(PnlPatrimonioGeral, "DBTextModelo", {348, 22, 160, 16}, "DESC_MODELO_BEM");

  // The category's search beside its code on the "Depreciação" page.
  SpeedButton3 =
      declara.Botao(TabSheet4, "SpeedButton3", {142, 4, 21, 21}, {.OnClick = Bind(this, &F::SpeedButton3Click)});
  // CriaCiap puts this text at 146, under the new button, which covers 142 to 163. Moving it to
  // 168 leaves five pixels between them.
  DBTextCategoria->SetLeft(168);

  // "Localização" → "Geral": the asset back from repair, its one cost object, the place, the
  // person in charge and remarks.
  PnlLocalizacaoObjetoGeral =
      Add<TPanel>(this, "PnlLocalizacaoObjetoGeral", {.Parent = TabSheet8, .Bounds = {0, 46, 600, 46}});
  declara.Rotulo(PnlLocalizacaoObjetoGeral, "LabelObjetoCustoBem", {8, 4, 90, 16}, "Objeto Custo");
  DBEdit23 = declara.Campo(PnlLocalizacaoObjetoGeral, "DBEdit23", {8, 20, 60, 21}, "CODIGO_OBJETO_CUSTO_BEM",
                           {.OnExit = Bind(this, &F::DBEdit23Exit), .OnKeyDown = Bind(this, &F::DBEdit23KeyDown)});
  SpeedButton7 = declara.Botao(PnlLocalizacaoObjetoGeral, "SpeedButton7", {70, 20, 21, 21},
                               {.OnClick = Bind(this, &F::SpeedButton7Click)});
  DBTextObjetoCusto =
      declara.Texto(PnlLocalizacaoObjetoGeral, "DBTextObjetoCusto", {96, 22, 300, 16}, "DESC_OBJETO_CUSTO");
  declara.Rotulo(TabSheet8, "LabelLocal", {8, 96, 60, 16}, "Local");
  DBEdit28 = declara.Campo(TabSheet8, "DBEdit28", {8, 112, 60, 21}, "ID_LOCAL_BEM",
                           {.OnExit = Bind(this, &F::DBEdit28Exit), .OnKeyDown = Bind(this, &F::DBEdit28KeyDown)});
  SpeedButton5 =
      declara.Botao(TabSheet8, "SpeedButton5", {70, 112, 21, 21}, {.OnClick = Bind(this, &F::SpeedButton5Click)});
  DBTextLocal = declara.Texto(TabSheet8, "DBTextLocal", {96, 114, 200, 16}, "DESC_LOCAL");
  declara.Rotulo(TabSheet8, "LabelResponsavel", {310, 96, 90, 16}, "Responsável");
  DBEdit33 = declara.Campo(TabSheet8, "DBEdit33", {310, 112, 240, 21}, "RESPONSAVEL_BEM",
                           {.OnKeyDown = Bind(this, &F::DBEdit33KeyDown)});
  SpeedButton6 =
      declara.Botao(TabSheet8, "SpeedButton6", {552, 112, 21, 21}, {.OnClick = Bind(this, &F::SpeedButton6Click)});
  declara.Rotulo(TabSheet8, "LabelObservacaoLocal", {8, 140, 90, 16}, "Observação");
  DBMemoObservacaoLocal = Add<TDBMemo>(
      this, "DBMemoObservacaoLocal",
      {.Parent = TabSheet8, .Bounds = {8, 156, 565, 40}, .DataSource = ds, .DataField = "OBSERVACAO_LOCAL_BEM"});
  DBMemoComplemento =
      Add<TDBMemo>(this, "DBMemoComplemento",
                   {.Parent = TabSheet6, .Align = alClient, .DataSource = ds, .DataField = "COMPLEMENTO_BEM"});

  // "Agregado": the asset the item is added to.
  declara.Rotulo(TabSheet7, "LabelAgregado", {8, 4, 150, 16}, "Bem a ser Agregado");
  DBEdit35 = declara.Campo(TabSheet7, "DBEdit35", {8, 20, 80, 21}, "CODIGO_AGREGADO",
                           {.OnExit = Bind(this, &F::DBEdit35Exit), .OnKeyDown = Bind(this, &F::DBEdit35KeyDown)});
  SpeedButton9 =
      declara.Botao(TabSheet7, "SpeedButton9", {90, 20, 21, 21}, {.OnClick = Bind(this, &F::SpeedButton9Click)});
  DBTextAgregado = declara.Texto(TabSheet7, "DBTextAgregado", {116, 22, 400, 16}, "DESC_AGREGADO");

  // "Série e Placa (Registro)": one row per unit, made by the server.
  CriaSeriePlaca(this, tsSeriePlaca);
}

// Layout --------------------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item::LayoutPatrimonio() {
  TQuery& item = Item();
  // Without asset control these three tabs are hidden and the rest of the layout is left alone,
  // since the user cannot reach it.
  if (controle_patrimonial != 1) {
    for (TTabSheet* aba : {TabSheet1, TabSheet7, TabSheet9}) aba->SetTabVisible(false);
    return;
  }
  const std::string op = vOperacaoControlePatrimonial;
  // An operation other than A, T or R, the empty one included, leaves the layout of the previous
  // item in place.
  if (op != "A" && op != "T" && op != "R") return;
  const bool reparo = op == "R";
  LabelCodigoBem->SetVisible(!reparo);
  DBEdit34->SetVisible(!reparo);
  // The first asset code can be typed only while the item holds none; once it has one, the edit is
  // locked.
  if (!reparo) Liga(DBEdit34, item.FieldByName("CODIGO_BEM_INICIAL").IsNull());
  // An asset back from repair is named by its existing code instead. Edit and search button are
  // locked together once the code is set, so F3 stops working there as well.
  const bool semBem = item.FieldByName("CODIGO_BEM").IsNull();
  for (TControl* c : std::initializer_list<TControl*>{LabelBem, DBEdit29, SpeedButton8}) c->SetVisible(reparo);
  if (reparo) {
    Liga(DBEdit29, semBem);
    SpeedButton8->SetEnabled(semBem);
  }
  // For a repair the description belongs to the registered asset that DBEdit29Exit looks up, so it
  // is shown but not typed.
  DBEdit21->SetReadOnly(reparo);
  DBEdit21->SetColor(reparo ? clMenu : clWindow);
  PnlPatrimonioGeral->SetVisible(!reparo);
  TabSheet4->SetTabVisible(!reparo);
  LabelAcumulada->SetVisible(op != "A");
  DBEdit32->SetVisible(op != "A");
  // Adding to another asset is offered for an acquisition of exactly one unit. With
  // QUANTIDADE_CONVERSAO 3, or empty and so read as 0, the tab stays hidden.
  TabSheet7->SetTabVisible(op == "A" && Num(item, "QUANTIDADE_CONVERSAO") == 1);
  TabSheet9->SetTabVisible(!reparo);
  PnlLocalizacaoObjetoGeral->SetVisible(reparo);
  // SpeedButton5Click reads the enabled state of this edit to choose its list of places, so the
  // state must keep following the repair case even though the panel is already hidden or shown
  // above.
  Liga(DBEdit23, reparo);
  SpeedButton7->SetEnabled(reparo);
  for (TTabSheet* aba : {tsSeriePlaca, tsCiap}) aba->SetTabVisible(!reparo);
  if (!reparo) pcPatrimonio->SetActivePage(tsSeriePlaca);
  // For a repair the location page is what remains to fill in. The method ends here, so the
  // depreciation tab hidden above is not shown again by the category test below.
  if (reparo) {
    PageControl3->SetActivePage(TabSheet8);
    return;
  }
  // The category decides whether depreciation is typed, and locks life and rate when it has a rate.
  if (Num(item, "CALCULAR_DEPRECIACAO") == 1) {
    TabSheet4->SetTabVisible(true);
    // The rate is read from the category and not from the item, because the category's rate
    // decides the lock. A rate of 20 locks life and rate; a rate of 0 opens both. DBEdit22Exit
    // applies the same rule when the category changes, and there it also writes the values.
    const double taxa = BuscaCampo("NORVA_FIS.CATEGORIA", "TAXA_DEPRECIACAO", "ID_CATEGORIA", "",
                                   item.FieldByName("ID_CATEGORIA_BEM").Value())
                            .AsFloat();
    Liga(DBEdit30, taxa == 0);
    Liga(DBEdit31, taxa == 0);
  } else {
    TabSheet4->SetTabVisible(false);
  }
}

// A new item still without asset data is stored when the tab is entered, so its steps work
// on a stored item.
void TF_Nota_Entrada_Detalhe_Item::TabSheet1Enter(TObject*) {
  TQuery& item = Item();
  // Rows already stored, or merely displayed, need no early store. After this method has put the
  // row in edit, entering the tab again ends at this test.
  if (item.State() != dsInsert) return;
  // One filled identification field is enough to leave the row as it is. FindField is used so that
  // a name absent from the query is passed over without an error.
  for (const char* campo : kCamposIdentificacaoBem)
    if (TField* f = item.FindField(campo); f && !Vazio(*f)) return;
  Grava();
  // Puts the stored row back in edit, so the clerk can go on typing in the tab.
  item.Edit();
}

void TF_Nota_Entrada_Detalhe_Item::pcPatrimonioChange(TObject*) {
  if (pcPatrimonio->ActivePage() == tsSeriePlaca) {
    MostraSeriePlaca();
  } else if (pcPatrimonio->ActivePage() == tsCiap) {
    // Copy counts from 1, so this takes the first letter of the situation; any text beginning with
    // F counts as closed.
    const bool fechada = Copy(::Texto(Nota(), "SITUACAO"), 1, 1) == "F";
    // Instalment values can be typed for a transfer while the note is open. cbGerarCIAPClick looks
    // at the operation alone, so entering the page is where the note's situation is taken into
    // account.
    if (TColumn* valor = grdCiap->ColumnByFieldName("VALOR"))
      valor->SetReadOnly(!(vOperacaoControlePatrimonial == "T" && !fechada));
  }
}

// Series and plates ------------------------------------------------------------------------------

// The item is stored as the CIAP page stores it.
TDataSet& TF_Nota_Entrada_Detalhe_Item::ItemSeriePlaca() { return Item(); }
void TF_Nota_Entrada_Detalhe_Item::GravaItemSeriePlaca() { GravaItemCiap(); }

// Searches ----------------------------------------------------------------------------------------

namespace {

// The search's answer stored in the item field (the row put in edit); false when nothing came back.
bool Aponta(TQuery& item, const char* campo, const Variant& valor) {
  // A null answer leaves the row as it was and does not even put it in edit, so a search given up
  // does not make the item look changed.
  if (valor.IsNull()) return false;
  // A row already being edited or inserted is not touched by Edit, so values typed before the
  // search stay.
  if (!Editando(item)) item.Edit();
  item.FieldByName(campo).SetValue(valor);
  return true;
}

// Moves the focus to the edit the answer belongs to, which also runs the exit handler of the
// control being left. CanFocus is asked first because SetFocus on a hidden or disabled control
// raises an error. The argument coluna is the column of the statement whose value comes back,
// counted from 1.
Variant Pesquisa2(TWinControl* edit, const std::string& sql, int coluna) {
  if (edit->CanFocus()) edit->SetFocus();
  return F_PesquisaGlobal2->Open(sql, coluna, 1, 1, pgWordSearch);
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item::SpeedButton8Click(TObject*) {
  // Setting the field fires no exit event, so the exit handler is called by hand to load the
  // asset's data. The other searches with a lookup follow the same pattern.
  if (Aponta(Item(), "CODIGO_BEM", Pesquisa2(DBEdit29, SqlBens, 2))) DBEdit29Exit(DBEdit29);
}

void TF_Nota_Entrada_Detalhe_Item::SpeedButton9Click(TObject*) {
  if (Aponta(Item(), "CODIGO_AGREGADO", Pesquisa2(DBEdit35, SqlBens, 2))) DBEdit35Exit(DBEdit35);
}

void TF_Nota_Entrada_Detalhe_Item::SpeedButton7Click(TObject*) {
  if (Aponta(Item(), "CODIGO_OBJETO_CUSTO_BEM", Pesquisa2(DBEdit23, SqlObjetosCusto, 2))) DBEdit23Exit(DBEdit23);
}

// The places of the asset's own cost object (back from repair) or of the item's location
// history; places without a cost object always.
void TF_Nota_Entrada_Detalhe_Item::SpeedButton5Click(TObject*) {
  TQuery& item = Item();
  std::string sql = "SELECT /*PRG# 1757*/ L.DESCRICAO \"Local\", L.ID_LOCAL \"Código\" FROM NORVA_FIS.LOCAL L";
  // The edit is enabled just for an asset back from repair, as LayoutPatrimonio sets it. With cost
  // object 12 the list has the places of 12 and those without a cost object; an empty one is
  // pasted as 0. In the other case the cost objects come from the stored location rows of the
  // item.
  if (DBEdit23->Enabled())
    sql += " WHERE ((L.CODIGO_OBJETO_CUSTO = " + Numero(item, "CODIGO_OBJETO_CUSTO_BEM") +
           ") OR (L.CODIGO_OBJETO_CUSTO IS NULL)) ";
  else
    sql += " WHERE ((exists (select 1 from norva_fis.localizacao_bem lb where lb.sequencial_item_entrada = " +
           Numero(item, "SEQUENCIAL_ITEM_ENTRADA") +
           " and lb.codigo_objeto_custo = l.codigo_objeto_custo) ) or (L.CODIGO_OBJETO_CUSTO IS NULL)) ";
  if (Aponta(item, "ID_LOCAL_BEM", Pesquisa2(DBEdit28, sql, 2))) DBEdit28Exit(DBEdit28);
}

void TF_Nota_Entrada_Detalhe_Item::SpeedButton6Click(TObject*) {
  // Column 2 is the employee's name, and it is the name, not the code, that the item keeps.
  const Variant nome = Pesquisa2(
      DBEdit33, "SELECT /*PRG# 1757*/ F.CODIGO_FUNCIONARIO \"Código\", F.NOME \"Nome\" FROM NORVA_RH.FUNCIONARIO F ",
      2);
  // Null is passed on as null so that Aponta refuses it; converted to a string first, it would
  // overwrite the person already entered. No exit handler follows, since this field has no
  // description to look up.
  Aponta(Item(), "RESPONSAVEL_BEM", nome.IsNull() ? nome : Variant(nome.AsString()));
}

void TF_Nota_Entrada_Detalhe_Item::SpeedButton3Click(TObject*) {
  // Here the key is the first column, hence the 1. The exit handler then fetches the description
  // and applies the category's rate.
  const Variant id = Pesquisa2(
      DBEdit22,
      "SELECT /*PRG# 1757*/ C.ID_CATEGORIA \"Categoria\", C.DESCRICAO \"Descrição\" FROM NORVA_FIS.CATEGORIA C", 1);
  if (Aponta(Item(), "ID_CATEGORIA_BEM", id)) DBEdit22Exit(DBEdit22);
}

void TF_Nota_Entrada_Detalhe_Item::B_MarcaClick(TObject*) {
  const Variant codigo = Pesquisa2(
      DBEdit25, "SELECT /*PRG# 1757*/ C.CODIGO \"Código\", C.DESCRICAO \"Marca\" FROM NORVA_FIS.MARCA_BEM C ", 1);
  // The search returns the brand's code. DBEdit25Exit turns it into ID_MARCA_BEM, the key that the
  // model search and DBEdit24Exit depend on.
  if (Aponta(Item(), "CODIGO_MARCA_BEM", codigo)) DBEdit25Exit(DBEdit25);
}

// The models of the item's brand.
void TF_Nota_Entrada_Detalhe_Item::SpeedButton4Click(TObject*) {
  // The list is filtered by the brand's key, not its code. Without a brand the key is pasted as 0.
  const Variant codigo = Pesquisa2(DBEdit24,
                                   "SELECT /*PRG# 1757*/ C.CODIGO \"Código\", C.DESCRICAO \"Modelo\""
                                   " FROM NORVA_FIS.MODELO_BEM C WHERE c.Id_Marca_Bem = " +
                                       Numero(Item(), "ID_MARCA_BEM"),
                                   1);
  if (Aponta(Item(), "CODIGO_MODELO_BEM", codigo)) DBEdit24Exit(DBEdit24);
}

// Each key handler pairs an edit with its own search button, so locking the button also turns F3
// off in the edit. The pairs must match those of the click handlers, which put the focus back in
// the same edit.
void TF_Nota_Entrada_Detalhe_Item::DBEdit29KeyDown(TObject*, Word& Key, TShiftState) {
  TeclaPesquisa(Key, SpeedButton8);
}
void TF_Nota_Entrada_Detalhe_Item::DBEdit23KeyDown(TObject*, Word& Key, TShiftState) {
  TeclaPesquisa(Key, SpeedButton7);
}
void TF_Nota_Entrada_Detalhe_Item::DBEdit28KeyDown(TObject*, Word& Key, TShiftState) {
  TeclaPesquisa(Key, SpeedButton5);
}
void TF_Nota_Entrada_Detalhe_Item::DBEdit33KeyDown(TObject*, Word& Key, TShiftState) {
  TeclaPesquisa(Key, SpeedButton6);
}
void TF_Nota_Entrada_Detalhe_Item::DBEdit22KeyDown(TObject*, Word& Key, TShiftState) {
  TeclaPesquisa(Key, SpeedButton3);
}
void TF_Nota_Entrada_Detalhe_Item::DBEdit25KeyDown(TObject*, Word& Key, TShiftState) { TeclaPesquisa(Key, B_Marca); }
void TF_Nota_Entrada_Detalhe_Item::DBEdit24KeyDown(TObject*, Word& Key, TShiftState) {
  TeclaPesquisa(Key, SpeedButton4);
}
void TF_Nota_Entrada_Detalhe_Item::DBEdit35KeyDown(TObject*, Word& Key, TShiftState) {
  TeclaPesquisa(Key, SpeedButton9);
}

// Description exits: nothing found leaves the description empty, without a message.

void TF_Nota_Entrada_Detalhe_Item::DBEdit23Exit(TObject*) {
  TQuery& item = Item();
  // Merely passing through the control must not write: assigning a field of a row that is not
  // being edited raises an error.
  if (Vazio(item, "CODIGO_OBJETO_CUSTO_BEM") || !Editando(item)) return;
  MostraObjetoCustoBem(item);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit28Exit(TObject*) {
  TQuery& item = Item();
  if (Vazio(item, "ID_LOCAL_BEM") || !Editando(item)) return;
  item.FieldByName("DESC_LOCAL")
      .SetValue(BuscaCampo("NORVA_FIS.LOCAL", "DESCRICAO", "ID_LOCAL", "", item.FieldByName("ID_LOCAL_BEM").Value()));
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit25Exit(TObject*) {
  TQuery& item = Item();
  if (Vazio(item, "CODIGO_MARCA_BEM") || !Editando(item)) return;
  auto marca = BuscaCampos("NORVA_FIS.MARCA_BEM", "ID_MARCA_BEM, DESCRICAO", "CODIGO", "",
                           item.FieldByName("CODIGO_MARCA_BEM").Value());
  // Key and description are set from the same answer and become null together when the code is
  // unknown, so an old brand key cannot stay behind a new code.
  item.FieldByName("ID_MARCA_BEM").SetValue(marca ? marca->ParamByName("ID_MARCA_BEM").Value() : Variant());
  item.FieldByName("DESC_MARCA_BEM").SetValue(marca ? marca->ParamByName("DESCRICAO").Value() : Variant());
}

// A model of the item's brand only.
void TF_Nota_Entrada_Detalhe_Item::DBEdit24Exit(TObject*) {
  TQuery& item = Item();
  // Without a brand there is nothing to narrow the model by, so no lookup is made.
  if (Vazio(item, "CODIGO_MODELO_BEM") || Vazio(item, "ID_MARCA_BEM") || !Editando(item)) return;
  // The brand condition keeps a model with the same code under another brand from being taken.
  // When none matches, key and description are both emptied below.
  auto modelo =
      BuscaCampos("NORVA_FIS.MODELO_BEM", "ID_MODELO_BEM, DESCRICAO", "CODIGO",
                  "ID_MARCA_BEM = " + Numero(item, "ID_MARCA_BEM"), item.FieldByName("CODIGO_MODELO_BEM").Value());
  item.FieldByName("ID_MODELO_BEM").SetValue(modelo ? modelo->ParamByName("ID_MODELO_BEM").Value() : Variant());
  item.FieldByName("DESC_MODELO_BEM").SetValue(modelo ? modelo->ParamByName("DESCRICAO").Value() : Variant());
}

// The asset the item is added to: found, its description and key; an empty code clears both;
// a code not found changes nothing.
void TF_Nota_Entrada_Detalhe_Item::DBEdit35Exit(TObject*) {
  TQuery& item = Item();
  if (Vazio(item, "CODIGO_AGREGADO")) {
    if (Editando(item)) {
      item.FieldByName("DESC_AGREGADO").Clear();
      item.FieldByName("ID_AGREGADO").Clear();
    }
    return;
  }
  // Q_Bem is the query DBEdit29Exit also uses, so its current row should not be relied on across
  // the two handlers.
  MostraAgregado(Q_Bem, item);
}

// Location history's cost object -------------------------------------------------------------------

Variant TF_Nota_Entrada_Detalhe_Item::PesquisaObjetoCustoLocalizacao() {
  // Returns the chosen code, or null, to the caller instead of storing it. No edit of this form
  // belongs to the search, so unlike Pesquisa2 it moves no focus.
  return F_PesquisaGlobal2->Open(SqlObjetosCusto, 2, 1, 1, pgWordSearch);
}
