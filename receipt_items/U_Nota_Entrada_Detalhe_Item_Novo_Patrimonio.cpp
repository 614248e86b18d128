// The "Patrimônio" page: the item's asset data, the assets generated from it in the asset
// register, their serial and plate rows and the spread of the item over cost objects, which
// the close hands over to the assets.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/execucao_imediata.h"
#include "receipt_items/rotinas/bem_item.h"

#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"

#include "framework/C_PesquisaGlobal.h"

#include "core/config_routines.h"
#include "core/nota_entrada_lista.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/declare_bound.h"
#include "platform/ui/message_box.h"

namespace {

// Builds the asset pages, fills descriptions from typed codes, and generates, updates and spreads
// the assets of the current item. Most handlers work on MainTable: a lookup button writes a code
// into the item and then calls the exit handler of its edit, which resolves the description.
// CriaPatrimonio must run first, since the other methods use its controls and queries.
// LayoutPatrimonio then picks the controls to show from vOperacaoControlePatrimonial, and some
// later choices read that state back, such as the location search and the cost-object handover.
// codBemNew carries the asset code from the edit's events to GerarBem.
void Liga(TControl* c, bool ligado) {
  c->SetEnabled(ligado);
  c->SetColor(ligado ? clWindow : clMenu);
}

}  // namespace

// The spread is summed from the stored rows and shown in its label; a typed cost object always
// brings its description; a row of quantity 0 or less takes all the assets that remain.
// The grid fills the page; only the serial and plate are written.
const TVariacaoSeriePlaca kVariacaoSeriePlacaNova{
    .GravaBem = false,
    .GradeNaPagina = true,
    .Grade = {},
    .LarguraSeriePlaca = 200,
};

// FormatoRodape is the same mask that GuardaSomaLocalizacao uses for lblTotalObjeto, so change
// both together or the two totals will read differently.
const TVariacaoLocalizacao kVariacaoLocalizacaoNova{
    .EsquerdaBotoes = 8,
    .Grade = {8, 32, 600, 150},
    .LarguraDescricao = 300,
    .FormatoRodape = "#,##0.####",
    .ChavesNoNovoRegistro = true,
    .DescricaoSoEditando = false,
    .SomaGravada = true,
    .QuantidadeZeroTomaResto = true,
};

// Creates the queries first, then the controls page by page. The tab sheets serve as parents here,
// so they must exist before the call.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaPatrimonio() {
  using F = TF_Nota_Entrada_Detalhe_Item_Novo;
  Q_CiapBem.DatabaseName = "Data_Base";  // its statement is the shared CIAP rules'
  // The outer joins keep an asset in the result even when it has no category, brand, model, cost
  // object or location; the matching description is then null.
  Declara(Q_Bem,
          {.Sql = "SELECT /*PRG #1757*/ B.*, C.DESCRICAO DESC_CATEGORIA, MB.CODIGO CODIGO_MARCA_BEM, MB.DESCRICAO "
                  "DESC_MARCA_BEM,\n"
                  "       MO.CODIGO CODIGO_MODELO_BEM, MO.DESCRICAO DESC_MODELO_BEM, O.DESCRICAO DESC_OBJETO_CUSTO,\n"
                  "       L.DESCRICAO DESC_LOCAL\n"
                  "  FROM NORVA_FIS.BEM B\n"
                  "  LEFT JOIN NORVA_FIS.CATEGORIA C ON C.ID_CATEGORIA = B.ID_CATEGORIA\n"
                  "  LEFT JOIN NORVA_FIS.MARCA_BEM MB ON MB.ID_MARCA_BEM = B.ID_MARCA_BEM\n"
                  "  LEFT JOIN NORVA_FIS.MODELO_BEM MO ON MO.ID_MODELO_BEM = B.ID_MODELO_BEM\n"
                  "  LEFT JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = B.CODIGO_OBJETO_CUSTO\n"
                  "  LEFT JOIN NORVA_FIS.LOCAL L ON L.ID_LOCAL = B.ID_LOCAL\n"
                  " WHERE B.CODIGO_BEM = :CODIGO_BEM\n"
                  " ORDER BY B.ID_BEM"});
  // Lists the assets that came from one item. RepassaObjetoCustoBens passes this query on when the
  // spread is handed over.
  Declara(Q_Bens, {.Sql = "SELECT /*PRG #1757*/ B.ID_BEM, B.CODIGO_BEM FROM NORVA_FIS.BEM B\n"
                          " WHERE B.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA ORDER BY B.ID_BEM"});

  CriaParcelasCiap();

  // The page's controls.
  TDataSource* ds = &DS_Item_Entrada;
  // An edit of the item's field; its events in `init`.
  const TDeclaracaoLigada declara(this, ds);
  // Takes init by value, so the hint can be added to the copy before it is moved into the
  // declaration.
  const auto Edit = [&](TWinControl* parent, const char* nome, TBounds bounds, const char* dica, const char* campo,
                        TControlInit init = {}) {
    init.Hint = dica;
    return declara.Campo(parent, nome, bounds, campo, std::move(init));
  };
  // PatrimonioKeyDown runs the OnClick set here, so the key and the mouse go through the same
  // handler.
  const auto Botao = [&](TWinControl* parent, const char* nome, TBounds bounds, auto clique) {
    return Add<TSpeedButton>(this, nome,
                             {.Parent = parent, .Bounds = bounds, .Caption = "...", .OnClick = Bind(this, clique)});
  };
  // Inside this method the name hides the Texto(item, field) function that the exit handlers below
  // call.
  const auto Texto = [&](TWinControl* parent, const char* nome, TBounds bounds, const char* campo) {
    return Add<TDBText>(this, nome, {.Parent = parent, .Bounds = bounds, .DataSource = ds, .DataField = campo});
  };
  // One handler serves all the code edits. An edit given this handler must also be paired with its
  // button in PatrimonioKeyDown, or the key does nothing there.
  const auto F3 = Bind(this, &F::PatrimonioKeyDown);
  TabSheet1->OnShow = Bind(this, &F::TabSheet1Show);
  TabSheet9->SetTabVisible(false);  // shown for the operations that generate assets

  PnlPatrimonioGeral = Add<TPanel>(this, "PnlPatrimonioGeral", {.Parent = TabSheet1, .Align = alTop, .Height = 92});
  Label34 =
      Add<TLabel>(this, "Label34", {.Parent = PnlPatrimonioGeral, .Bounds = {8, 4, 90, 16}, .Caption = "Código Bem"});
  // Lies at the same place as DBEdit29 below. LayoutPatrimonio shows this one for operations A and
  // T and the other one for R, so the two must not be visible together.
  DBEdit34 = Edit(PnlPatrimonioGeral, "DBEdit34", {8, 20, 80, 21}, "Código Bem Inicial", "CODIGO_BEM_INICIAL",
                  {.OnEnter = Bind(this, &F::DBEdit34Enter), .OnExit = Bind(this, &F::DBEdit34Exit)});
  Label36 =
      Add<TLabel>(this, "Label36",
                  {.Parent = PnlPatrimonioGeral, .Bounds = {8, 4, 90, 16}, .Caption = "Código Bem", .Visible = false});
  DBEdit29 = Edit(PnlPatrimonioGeral, "DBEdit29", {8, 20, 80, 21}, "Código Bem", "CODIGO_BEM",
                  {.OnExit = Bind(this, &F::DBEdit29Exit), .OnKeyDown = F3});
  // Starts hidden together with its label and button; LayoutPatrimonio shows the three for
  // operation R.
  DBEdit29->SetVisible(false);
  SpeedButton8 = Botao(PnlPatrimonioGeral, "SpeedButton8", {90, 20, 21, 21}, &F::SpeedButton8Click);
  SpeedButton8->SetVisible(false);
  Label21 =
      Add<TLabel>(this, "Label21", {.Parent = PnlPatrimonioGeral, .Bounds = {120, 4, 90, 16}, .Caption = "Descrição"});
  DBEdit21 = Edit(PnlPatrimonioGeral, "DBEdit21", {120, 20, 360, 21}, "Descrição", "DESCRICAO_BEM");
  DBEdit22 = Edit(PnlPatrimonioGeral, "DBEdit22", {8, 62, 60, 21}, "Categoria", "ID_CATEGORIA_BEM",
                  {.OnExit = Bind(this, &F::DBEdit22Exit), .OnKeyDown = F3});
  SpeedButton3 = Botao(PnlPatrimonioGeral, "SpeedButton3", {70, 62, 21, 21}, &F::SpeedButton3Click);
  DBTextCategoria = Texto(PnlPatrimonioGeral, "DBTextCategoria", {96, 64, 150, 17}, "DESC_CATEGORIA");
  // The brand has to be resolved before the model, because its exit sets the ID_MARCA_BEM by which
  // models are searched.
  DBEdit25 = Edit(PnlPatrimonioGeral, "DBEdit25", {250, 62, 60, 21}, "Marca", "CODIGO_MARCA_BEM",
                  {.OnExit = Bind(this, &F::DBEdit25Exit), .OnKeyDown = F3});
  B_Marca = Botao(PnlPatrimonioGeral, "B_Marca", {312, 62, 21, 21}, &F::B_MarcaClick);
  DBTextMarca = Texto(PnlPatrimonioGeral, "DBTextMarca", {338, 64, 130, 17}, "DESC_MARCA_BEM");
  DBEdit24 = Edit(PnlPatrimonioGeral, "DBEdit24", {470, 62, 60, 21}, "Modelo", "CODIGO_MODELO_BEM",
                  {.OnExit = Bind(this, &F::DBEdit24Exit), .OnKeyDown = F3});
  SpeedButton4 = Botao(PnlPatrimonioGeral, "SpeedButton4", {532, 62, 21, 21}, &F::SpeedButton4Click);
  DBTextModelo = Texto(PnlPatrimonioGeral, "DBTextModelo", {558, 64, 150, 17}, "DESC_MODELO_BEM");

  PnlPatrimonioDepreciacao = Add<TPanel>(this, "PnlPatrimonioDepreciacao", {.Parent = TabSheet4, .Align = alClient});
  DBEdit30 =
      Edit(PnlPatrimonioDepreciacao, "DBEdit30", {8, 20, 100, 21}, "Base Depreciação", "VALOR_BASE_DEPRECIACAO_BEM");
  DBEdit27 = Edit(PnlPatrimonioDepreciacao, "DBEdit27", {116, 20, 60, 21}, "Vida Útil (anos)", "VIDA_UTIL_BEM");
  // Leaving the rate recalculates the useful life in DBEdit27, so a life typed earlier is
  // replaced.
  DBEdit31 = Edit(PnlPatrimonioDepreciacao, "DBEdit31", {184, 20, 70, 21}, "Taxa Depreciação (%)",
                  "TAXA_DEPRECIACAO_BEM", {.OnExit = Bind(this, &F::DBEdit31Exit)});
  Label43 = Add<TLabel>(
      this, "Label43",
      {.Parent = PnlPatrimonioDepreciacao, .Bounds = {262, 4, 150, 16}, .Caption = "Depreciação Acumulada"});
  DBEdit32 = Edit(PnlPatrimonioDepreciacao, "DBEdit32", {262, 20, 100, 21}, "Depreciação Acumulada",
                  "VALOR_DEPRECIACAO_ACUMULADA");

  PnlLocalizacaoObjetoGeral =
      Add<TPanel>(this, "PnlLocalizacaoObjetoGeral", {.Parent = TabSheet8, .Align = alTop, .Height = 96});
  // Sits on the panel that is hidden for operations A and T, where the cost objects come from the
  // spread on TabSheet9 instead.
  DBEdit23 = Edit(PnlLocalizacaoObjetoGeral, "DBEdit23", {8, 20, 60, 21}, "Objeto Custo", "CODIGO_OBJETO_CUSTO_BEM",
                  {.OnExit = Bind(this, &F::DBEdit23Exit), .OnKeyDown = F3});
  SpeedButton7 = Botao(PnlLocalizacaoObjetoGeral, "SpeedButton7", {70, 20, 21, 21}, &F::SpeedButton7Click);
  DBTextObjetoCusto = Texto(PnlLocalizacaoObjetoGeral, "DBTextObjetoCusto", {96, 22, 200, 17}, "DESC_OBJETO_CUSTO");
  // The location controls hang on the tab sheet and not on the panel above, so they stay in view
  // when LayoutPatrimonio hides that panel. Their top of 110 clears the panel's height of 96.
  DBEdit28 = Edit(TabSheet8, "DBEdit28", {8, 110, 60, 21}, "Local", "ID_LOCAL_BEM",
                  {.OnExit = Bind(this, &F::DBEdit28Exit), .OnKeyDown = F3});
  SpeedButton5 = Botao(TabSheet8, "SpeedButton5", {70, 110, 21, 21}, &F::SpeedButton5Click);
  DBTextLocal = Texto(TabSheet8, "DBTextLocal", {96, 112, 200, 17}, "DESC_LOCAL");
  // Has no exit handler, because the field holds the name itself and there is no description to
  // look up.
  DBEdit33 = Edit(TabSheet8, "DBEdit33", {310, 110, 200, 21}, "Responsável", "RESPONSAVEL_BEM", {.OnKeyDown = F3});
  SpeedButton6 = Botao(TabSheet8, "SpeedButton6", {512, 110, 21, 21}, &F::SpeedButton6Click);
  DBMemoObservacaoLocal = Add<TDBMemo>(this, "DBMemoObservacaoLocal",
                                       {.Parent = TabSheet8,
                                        .Bounds = {8, 140, 520, 40},
                                        .Hint = "Observação",
                                        .DataSource = ds,
                                        .DataField = "OBSERVACAO_LOCAL_BEM"});
  DBMemoComplemento = Add<TDBMemo>(this, "DBMemoComplemento",
                                   {.Parent = TabSheet6,
                                    .Align = alClient,
                                    .Hint = "Complemento",
                                    .DataSource = ds,
                                    .DataField = "COMPLEMENTO_BEM"});
  DBEdit35 = Edit(TabSheet7, "DBEdit35", {8, 20, 80, 21}, "Bem Agregado", "CODIGO_AGREGADO",
                  {.OnExit = Bind(this, &F::DBEdit35Exit), .OnKeyDown = F3});
  SpeedButton9 = Botao(TabSheet7, "SpeedButton9", {90, 20, 21, 21}, &F::SpeedButton9Click);
  DBTextAgregado = Texto(TabSheet7, "DBTextAgregado", {116, 22, 300, 17}, "DESC_AGREGADO");

  CriaSeriePlaca(this, tsSeriePlaca);

  // Must be created before CriaLocalizacao, which receives it as an argument.
  PopupMenu3 = Add<TPopupMenu>(this, "PopupMenu3");
  AddMenuItems(this, PopupMenu3->Items(),
               {{&MenuItem1, "MenuItem1", "Adiciona", "Ins", Bind(this, &F::b_AdicionaHistoricoClick)},
                {&MenuItem2, "MenuItem2", "Exclui", "Ctrl+Del", Bind(this, &F::b_ExcluiHistoricoClick)}});
  CriaLocalizacao(this, TabSheet9, PopupMenu3);
  // GuardaSomaLocalizacao writes the total into this label, so no sum may be reported before this
  // point.
  lblTotalObjeto =
      Add<TLabel>(this, "lblTotalObjeto", {.Parent = TabSheet9, .Bounds = {520, 186, 90, 16}, .Caption = "0"});

  CriaCiap();
}

// F3 in a code edit clicks its lookup button when that button is enabled.
void TF_Nota_Entrada_Detalhe_Item_Novo::PatrimonioKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  const std::pair<TObject*, TSpeedButton*> pares[] = {
      {DBEdit29, SpeedButton8}, {DBEdit22, SpeedButton3}, {DBEdit25, B_Marca},      {DBEdit24, SpeedButton4},
      {DBEdit23, SpeedButton7}, {DBEdit28, SpeedButton5}, {DBEdit33, SpeedButton6}, {DBEdit35, SpeedButton9}};
  for (const auto& [edit, botao] : pares)
    if (edit == Sender && botao->Enabled() && botao->OnClick) botao->OnClick(botao);
}

// Takes the highest code over all companies plus one: 41 gives 42, and an empty table gives 1.
// Gaps are not filled. Reading the code does not reserve it, so another session may be given the
// same one until an asset is stored with it; GerarBem tests the code again.
double TF_Nota_Entrada_Detalhe_Item_Novo::ProximoCodigoBem() {
  std::unique_ptr<TQuery> q;
  AbreConsulta(q, "SELECT /*PRG #1757*/ NVL(MAX(CODIGO_BEM), 0) + 1 CODIGO FROM NORVA_FIS.BEM");
  return q->FieldByName("CODIGO").AsFloat();
}

double TF_Nota_Entrada_Detalhe_Item_Novo::buscaIdBem(double CodigoEmpresa, double CodigoBem) {
  TQuery q("Q_BuscaIdBem");
  q.DatabaseName = "Data_Base";
  q.SQL.SetText(
      "SELECT /*PRG #1757*/ ID_BEM FROM NORVA_FIS.BEM WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"
      " AND CODIGO_BEM = :CODIGO_BEM ORDER BY ID_BEM");
  q.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
  q.ParamByName("CODIGO_BEM").SetAsFloat(CodigoBem);
  q.Open();
  // Zero stands for no such asset. When several rows share the company and code, the ordering
  // makes the lowest ID_BEM the answer.
  return q.IsEmpty() ? 0 : q.FieldByName("ID_BEM").AsFloat();
}

// Runs the database routines for the stored item, then settles a clash of the initial code, and
// last reloads the serial and plate rows. The item needs its SEQUENCIAL_ITEM_ENTRADA by then, as
// each step is keyed by it.
void TF_Nota_Entrada_Detalhe_Item_Novo::GerarBem() {
  TDataSet& item = *MainTable;
  const std::string operacao = vOperacaoControlePatrimonial;
  if (controle_patrimonial != 1 || (operacao != "A" && operacao != "T")) return;
  // Nothing is generated while description, category, brand and model are all blank and the CIAP
  // box is clear. One of them is enough to go on; the initial asset code alone is not.
  if (Trim(DBEdit21->Text()).empty() && Trim(DBEdit22->Text()).empty() && Trim(DBEdit25->Text()).empty() &&
      Trim(DBEdit24->Text()).empty() && !cbGerarCIAP->Checked())
    return;
  const double sequencial = Num(item, "SEQUENCIAL_ITEM_ENTRADA");
  // The quantity passed is QUANTIDADE_UND, not QUANTIDADE_CONVERSAO, which LayoutPatrimonio tests.
  ExecutaImediato(
      "BEGIN NORVA_MAT.PKG_ITEM_ENTRADA.GERA_ITEM_ENTRADA_BEM(:SEQUENCIAL_ITEM_ENTRADA, :QUANTIDADE_NEW); END;",
      {{"SEQUENCIAL_ITEM_ENTRADA", sequencial}, {"QUANTIDADE_NEW", Num(item, "QUANTIDADE_UND")}});
  ExecutaImediato("BEGIN NORVA_MAT.PKG_ITEM_ENTRADA.EXCLUIR_BEM(:SEQUENCIAL_ITEM_ENTRADA); END;",
                  {{"SEQUENCIAL_ITEM_ENTRADA", sequencial}});

  // A code held by another asset, in any company, is replaced by the next free one; the
  // asset routine takes a null text as "".
  if (CodigoBemOcupado(codBemNew, sequencial)) {
    // codBemNew is changed before the parameters are built, so the asset and the item both receive
    // the new code.
    codBemNew = ProximoCodigoBem();
    ExecutaBlocoCiap(kSqlIncluirBem,
                     ParametrosIncluirBem(item, Num(Nota(), "SEQUENCIAL_NOTA_ENTRADA"), codBemNew, true));
    // The item is written only while it is open for editing, since setting a field of a browsing
    // dataset raises an error. Otherwise the new code stays in codBemNew alone.
    if (Editando(item)) item.FieldByName("CODIGO_BEM_INICIAL").SetAsFloat(codBemNew);
  }
  // Comes last so that the rows are read after the routines above have changed the assets.
  AbreSeriePlaca();
}

// Carries the item's asset data to one asset, the one found by the item's company and initial
// code. Other assets generated from the same item are not touched by this call.
void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaDadosBemPatrimonio() {
  TDataSet& item = *MainTable;
  const double idBem = buscaIdBem(Num(item, "CODIGO_EMPRESA"), Num(item, "CODIGO_BEM_INICIAL"));
  TParametros valores = ParametrosAtualizaBem(item);
  // The name must match the :ID_BEM placeholder in the condition passed to SqlAtualizaBem. If no
  // asset was found, the value bound is 0.
  valores.emplace_back("ID_BEM", Variant(idBem));
  ExecutaBlocoCiap(SqlAtualizaBem("ID_BEM = :ID_BEM"), valores);
}

// The depreciation base follows the unit cost less the CIAP credit, unless it is set and
// nothing it depends on changed.
void TF_Nota_Entrada_Detalhe_Item_Novo::Base_Depreciacao_Bem() {
  if (controle_patrimonial != 1) return;
  TDataSet& item = *MainTable;
  const TField& base = item.FieldByName("VALOR_BASE_DEPRECIACAO_BEM");
  // A base that is already set survives only if unit cost, quantity, CIAP base and average cost
  // all equal their old values. One difference is enough to have it worked out again, which
  // replaces a base typed by hand.
  if (!base.IsNull() && base.AsFloat() != 0 && valor_unitario_Old == valor_unitario_new &&
      quantidade_Old == quantidade_new && valorBaseCiapOld == valorBaseCiapNew &&
      Custo_medio_unit_old == Custo_medio_unit_new)
    return;
  if (!Editando(item)) return;
  // With a unit cost of 1000 and a CIAP base of 120, the depreciation base becomes 880.
  item.FieldByName("VALOR_BASE_DEPRECIACAO_BEM")
      .SetAsFloat(Num(item, "VALOR_UNITARIO") - Num(item, "VALOR_BASE_CIAP_BEM"));
}

// Proposes the next free code when the edit is entered blank. A code already there is kept, and
// codBemNew is taken from the edit in both cases.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Enter(TObject*) {
  TDataSet& item = *MainTable;
  if (Trim(DBEdit34->Text()).empty() && Editando(item))
    item.FieldByName("CODIGO_BEM_INICIAL").SetAsFloat(ProximoCodigoBem());
  codBemNew = StrToFloatDef(Trim(DBEdit34->Text()), 0);
}

// Refuses a code that another item's asset already uses in the note's company, and stores a
// changed code at once when the item is in edit state. The test here stays within one company,
// while the one in GerarBem covers all of them.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Exit(TObject*) {
  TDataSet& item = *MainTable;
  // Blank or unreadable text counts as code 0.
  codBemNew = StrToFloatDef(Trim(DBEdit34->Text()), 0);
  TQuery q("Q_CodigoBem");
  q.DatabaseName = "Data_Base";
  // An asset without a source item has a null sequence, and comparing null would drop it from the
  // count. NVL turns it into -1, so it counts as taken by someone else; the item's own assets do
  // not.
  q.SQL.SetText(
      "SELECT /*PRG #1757*/ COUNT(*) QTDE FROM NORVA_FIS.BEM WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"
      " AND CODIGO_BEM = :CODIGO_BEM AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA");
  q.ParamByName("CODIGO_EMPRESA").SetAsFloat(Num(Nota(), "CODIGO_EMPRESA"));
  q.ParamByName("CODIGO_BEM").SetAsFloat(codBemNew);
  q.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(item, "SEQUENCIAL_ITEM_ENTRADA"));
  q.Open();
  if (q.FieldByName("QTDE").AsInteger() > 0) {
    MessageDlg("O Código do Bem informado já existe! Por favor verifique", mtInformation, {mbOK});
    if (DBEdit34->CanFocus()) DBEdit34->SetFocus();
    // Abort raises a silent exception, so the refused code does not reach the save below.
    Abort();
  }
  // An item still being inserted is left alone here; only an existing one is saved and has its
  // serial and plate rows reopened.
  if (codBemOld != codBemNew && item.State() == dsEdit) {
    GravaItemCiap();
    AbreSeriePlaca();
  }
}

// An existing asset (return from repair) is copied into the item.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit29Exit(TObject*) {
  TDataSet& item = *MainTable;
  if (item.FieldByName("CODIGO_BEM").IsNull()) return;
  // The query is closed first so that it runs again with the new code.
  Q_Bem.Close();
  Q_Bem.ParamByName("CODIGO_BEM").SetAsFloat(Num(item, "CODIGO_BEM"));
  Q_Bem.Open();
  // An unknown code leaves the item's asset data as it was.
  if (Q_Bem.IsEmpty() || !Editando(item)) return;
  CopiaBemNoItem(Q_Bem, item);
}

// The asset category proposes its depreciation rate and life, locked while it has one.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit22Exit(TObject*) {
  TDataSet& item = *MainTable;
  if (!Editando(item)) return;
  // The result is empty when the category does not exist, so each use below tests cat first.
  auto cat = BuscaCampos("NORVA_FIS.CATEGORIA", "CALCULAR_DEPRECIACAO, TAXA_DEPRECIACAO, VIDA_UTIL, DESCRICAO",
                         "ID_CATEGORIA", "", item.FieldByName("ID_CATEGORIA_BEM").Value());
  // An unknown category clears the description and the flag, so those of the previous category do
  // not linger.
  item.FieldByName("DESC_CATEGORIA").SetValue(cat ? cat->ParamByName("DESCRICAO").Value() : Variant());
  item.FieldByName("CALCULAR_DEPRECIACAO").SetValue(cat ? cat->ParamByName("CALCULAR_DEPRECIACAO").Value() : Variant());
  // Without depreciation only the page is hidden. The return comes before the rate and life are
  // set, so their values in the item stay.
  if (!cat || cat->ParamByName("CALCULAR_DEPRECIACAO").AsFloat() != 1) {
    TabSheet4->SetTabVisible(false);
    return;
  }
  TabSheet4->SetTabVisible(true);
  const double taxa = cat->ParamByName("TAXA_DEPRECIACAO").AsFloat();
  // A category with rate 0 proposes nothing: the rate and life in the item are kept and both edits
  // are opened for typing below.
  if (taxa != 0) {
    item.FieldByName("TAXA_DEPRECIACAO_BEM").SetAsFloat(taxa);
    // The life in years is what the yearly rate needs to reach 100 percent: a rate of 20 gives 5
    // years. The test above also keeps this from dividing by zero.
    item.FieldByName("VIDA_UTIL_BEM").SetAsFloat(100 / taxa);
  }
  Liga(DBEdit27, taxa == 0);
  Liga(DBEdit31, taxa == 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit25Exit(TObject*) {
  TDataSet& item = *MainTable;
  if (item.FieldByName("CODIGO_MARCA_BEM").IsNull() || Trim(item.FieldByName("CODIGO_MARCA_BEM").AsString()).empty())
    return;
  const Variant codigo = item.FieldByName("CODIGO_MARCA_BEM").Value();
  // This id, not the typed code, is what DBEdit24Exit and SpeedButton4Click use to narrow the
  // models to the brand.
  item.FieldByName("ID_MARCA_BEM").SetValue(BuscaCampo("NORVA_FIS.MARCA_BEM", "ID_MARCA_BEM", "CODIGO", "", codigo));
  item.FieldByName("DESC_MARCA_BEM").SetValue(BuscaCampo("NORVA_FIS.MARCA_BEM", "DESCRICAO", "CODIGO", "", codigo));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit24Exit(TObject*) {
  TDataSet& item = *MainTable;
  // A model code is only looked up within a brand, so without a resolved ID_MARCA_BEM nothing
  // happens.
  if (Trim(Texto(item, "CODIGO_MODELO_BEM")).empty() || item.FieldByName("ID_MARCA_BEM").IsNull()) return;
  TQuery q("Q_Modelo");
  q.DatabaseName = "Data_Base";
  q.SQL.SetText(
      "SELECT /*PRG #1757*/ ID_MODELO_BEM, DESCRICAO FROM NORVA_FIS.MODELO_BEM"
      " WHERE CODIGO = :CODIGO AND ID_MARCA_BEM = :ID_MARCA_BEM");
  q.ParamByName("CODIGO").SetAsString(Texto(item, "CODIGO_MODELO_BEM"));
  q.ParamByName("ID_MARCA_BEM").SetAsFloat(Num(item, "ID_MARCA_BEM"));
  q.Open();
  // A code that the brand does not have clears both id and description, so the item does not keep
  // the previous model's id under a new code.
  item.FieldByName("ID_MODELO_BEM").SetValue(q.IsEmpty() ? Variant() : q.FieldByName("ID_MODELO_BEM").Value());
  item.FieldByName("DESC_MODELO_BEM").SetValue(q.IsEmpty() ? Variant() : q.FieldByName("DESCRICAO").Value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit31Exit(TObject*) {
  TDataSet& item = *MainTable;
  if (!Editando(item)) return;
  const double taxa = Num(item, "TAXA_DEPRECIACAO_BEM");
  // The same rule as in DBEdit22Exit: 25 percent gives 4 years. Rate 0 gives life 0 instead of a
  // division by zero.
  item.FieldByName("VIDA_UTIL_BEM").SetAsFloat(taxa == 0 ? 0 : 100 / taxa);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit23Exit(TObject*) {
  TDataSet& item = *MainTable;
  if (item.FieldByName("CODIGO_OBJETO_CUSTO_BEM").IsNull()) return;
  MostraObjetoCustoBem(item);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit28Exit(TObject*) {
  TDataSet& item = *MainTable;
  if (item.FieldByName("ID_LOCAL_BEM").IsNull()) return;
  item.FieldByName("DESC_LOCAL")
      .SetValue(BuscaCampo("NORVA_FIS.LOCAL", "DESCRICAO", "ID_LOCAL", "", item.FieldByName("ID_LOCAL_BEM").Value()));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit35Exit(TObject*) {
  TDataSet& item = *MainTable;
  if (item.FieldByName("CODIGO_AGREGADO").IsNull() || Trim(Texto(item, "CODIGO_AGREGADO")).empty()) {
    // Emptying the code also drops the stored id and the description; otherwise the item would
    // stay tied to an asset no longer shown.
    if (Editando(item)) {
      item.FieldByName("DESC_AGREGADO").SetAsString("");
      item.FieldByName("ID_AGREGADO").Clear();
    }
    return;
  }
  // Q_Bem is also the dataset DBEdit29Exit loads, so do not count on it still holding that asset
  // after this call.
  MostraAgregado(Q_Bem, item);
}

namespace {

// Shared by the two asset searches. Assets with a DATA_BAIXA are left out. The code is the second
// column, so callers ask for ResultField 2; keep both in step when columns are moved.
constexpr const char* SqlBens =
    "SELECT /*PRG #1757*/ DESCRICAO \"Descrição\", CODIGO_BEM \"Código\" FROM NORVA_FIS.BEM WHERE DATA_BAIXA IS NULL"
    " AND UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO";

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton8Click(TObject*) {
  const Variant codigo = Pesquisa(*F_PesquisaGlobal, SqlBens, {.ResultField = 2, .WordSearch = true});
  // A search closed without a choice, or an item not open for editing, leaves everything
  // unchanged. The other lookup buttons below follow the same rule.
  if (codigo.IsNull() || !Editando(*MainTable)) return;
  MainTable->FieldByName("CODIGO_BEM").SetValue(codigo);
  // Setting the field from code does not raise the edit's exit, so the copy of the asset is
  // started by hand. The other buttons do likewise for their own edits.
  DBEdit29Exit(DBEdit29);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton9Click(TObject*) {
  const Variant codigo = Pesquisa(*F_PesquisaGlobal, SqlBens, {.ResultField = 2, .WordSearch = true});
  if (codigo.IsNull() || !Editando(*MainTable)) return;
  MainTable->FieldByName("CODIGO_AGREGADO").SetValue(codigo);
  DBEdit35Exit(DBEdit35);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton3Click(TObject*) {
  const Variant id = Pesquisa(*F_PesquisaGlobal,
                              "SELECT /*PRG #1757*/ ID_CATEGORIA \"Categoria\", DESCRICAO \"Descrição\""
                              " FROM NORVA_FIS.CATEGORIA WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO",
                              {.ResultField = 1, .WordSearch = true});
  if (id.IsNull() || !Editando(*MainTable)) return;
  MainTable->FieldByName("ID_CATEGORIA_BEM").SetValue(id);
  DBEdit22Exit(DBEdit22);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_MarcaClick(TObject*) {
  const Variant codigo = Pesquisa(*F_PesquisaGlobal,
                                  "SELECT /*PRG #1757*/ CODIGO \"Código\", DESCRICAO \"Marca\" FROM NORVA_FIS.MARCA_BEM"
                                  " WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO",
                                  {.ResultField = 1, .WordSearch = true});
  if (codigo.IsNull() || !Editando(*MainTable)) return;
  MainTable->FieldByName("CODIGO_MARCA_BEM").SetValue(codigo);
  DBEdit25Exit(DBEdit25);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton4Click(TObject*) {
  // The list is limited to the brand in the item. While ID_MARCA_BEM is null it is empty, because
  // in SQL a comparison with null is not true.
  const Variant codigo =
      Pesquisa(*F_PesquisaGlobal,
               "SELECT /*PRG #1757*/ CODIGO \"Código\", DESCRICAO \"Modelo\" FROM NORVA_FIS.MODELO_BEM"
               " WHERE ID_MARCA_BEM = :ID_MARCA_BEM AND UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO",
               {.ResultField = 1,
                .WordSearch = true,
                .Parametros = {{"ID_MARCA_BEM", MainTable->FieldByName("ID_MARCA_BEM").Value()}}});
  if (codigo.IsNull() || !Editando(*MainTable)) return;
  MainTable->FieldByName("CODIGO_MODELO_BEM").SetValue(codigo);
  DBEdit24Exit(DBEdit24);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton7Click(TObject*) {
  // Cost objects that are not active are left out of the choice, though a code typed directly is
  // not tested for this here.
  const Variant codigo =
      Pesquisa(*F_PesquisaGlobal,
               "SELECT /*PRG #1757*/ DESCRICAO \"Objeto Custo\", CODIGO_OBJETO_CUSTO \"Código\""
               " FROM NORVA_GER.OBJETO_CUSTO WHERE ATIVO = 1 AND UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO",
               {.ResultField = 2, .WordSearch = true});
  if (codigo.IsNull() || !Editando(*MainTable)) return;
  MainTable->FieldByName("CODIGO_OBJETO_CUSTO_BEM").SetValue(codigo);
  DBEdit23Exit(DBEdit23);
}

// Locations of the asset's own cost object (return from repair) or of the item's spread;
// those without a cost object always.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton5Click(TObject*) {
  Variant id;
  // The edit's enabled state works as the switch. LayoutPatrimonio enables it for operation R,
  // where the asset has a cost object of its own, and disables it for A and T, where the stored
  // spread rows decide.
  if (DBEdit23->Enabled())
    id = Pesquisa(*F_PesquisaGlobal,
                  "SELECT /*PRG #1757*/ DESCRICAO \"Local\", ID_LOCAL \"Código\" FROM NORVA_FIS.LOCAL"
                  " WHERE (CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO OR CODIGO_OBJETO_CUSTO IS NULL)"
                  " AND UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO",
                  {.ResultField = 2,
                   .WordSearch = true,
                   .Parametros = {{"CODIGO_OBJETO_CUSTO", MainTable->FieldByName("CODIGO_OBJETO_CUSTO_BEM").Value()}}});
  else
    id = Pesquisa(
        *F_PesquisaGlobal,
        "SELECT /*PRG #1757*/ DESCRICAO \"Local\", ID_LOCAL \"Código\" FROM NORVA_FIS.LOCAL L"
        " WHERE (L.CODIGO_OBJETO_CUSTO IS NULL OR L.CODIGO_OBJETO_CUSTO IN (SELECT LB.CODIGO_OBJETO_CUSTO"
        " FROM NORVA_FIS.LOCALIZACAO_BEM LB WHERE LB.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA))"
        " AND UPPER(L.DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO",
        {.ResultField = 2,
         .WordSearch = true,
         .Parametros = {{"SEQUENCIAL_ITEM_ENTRADA", MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA").Value()}}});
  if (id.IsNull() || !Editando(*MainTable)) return;
  MainTable->FieldByName("ID_LOCAL_BEM").SetValue(id);
  DBEdit28Exit(DBEdit28);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton6Click(TObject*) {
  // Returns the second column, the name, because RESPONSAVEL_BEM keeps the name as text and not
  // the employee's code.
  const Variant nome = Pesquisa(*F_PesquisaGlobal,
                                "SELECT /*PRG #1757*/ CODIGO_FUNCIONARIO \"Código\", NOME \"Nome\""
                                " FROM NORVA_RH.FUNCIONARIO WHERE UPPER(NOME) LIKE :WordSearch ORDER BY NOME",
                                {.ResultField = 2, .WordSearch = true});
  if (nome.IsNull() || !Editando(*MainTable)) return;
  MainTable->FieldByName("RESPONSAVEL_BEM").SetAsString(nome.AsString());
}

// A new item without any asset data is stored before its assets are typed.
void TF_Nota_Entrada_Detalhe_Item_Novo::TabSheet1Show(TObject*) {
  TDataSet& item = *MainTable;
  if (item.State() != dsInsert) return;
  // One filled identification field is enough to skip the save, so an item whose asset data has
  // been started is not stored from here.
  for (const char* campo : kCamposIdentificacaoBem)
    if (!item.FieldByName(campo).IsNull()) return;
  // Generated assets and spread rows refer to the item by SEQUENCIAL_ITEM_ENTRADA, so it has to
  // exist in the database before they do.
  Grava();
  // The item is put back into edit state after the save, so that the user can go on typing and the
  // handlers that test for editing still act.
  item.Edit();
}

// Only these two pages load their data when they are opened; the others show the item's fields
// directly or are filled elsewhere.
void TF_Nota_Entrada_Detalhe_Item_Novo::pcPatrimonioChange(TObject*) {
  if (pcPatrimonio->ActivePage() == tsSeriePlaca) {
    MostraSeriePlaca();
  } else if (pcPatrimonio->ActivePage() == tsCiap) {
    tsCiapShow(tsCiap);
  }
}

TDataSet& TF_Nota_Entrada_Detalhe_Item_Novo::ItemSeriePlaca() { return *MainTable; }
// The serial and plate part saves the item through the CIAP save, whereas the spread part uses
// Grava in GravaItemLocalizado. A change to one does not reach the other.
void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemSeriePlaca() { GravaItemCiap(); }

// Keeps the total of the spread for the form's other steps and shows it. The mask drops needless
// decimals, so 3 appears without a fraction.
void TF_Nota_Entrada_Detalhe_Item_Novo::GuardaSomaLocalizacao(double Soma) {
  qtde_objeto = Variant(Soma);
  lblTotalObjeto->SetCaption(FormatFloat("#,##0.####", Soma));
}

TDataSet& TF_Nota_Entrada_Detalhe_Item_Novo::ItemLocalizado() { return *MainTable; }
void TF_Nota_Entrada_Detalhe_Item_Novo::GravaItemLocalizado() { Grava(); }

// The cost-object column's button: the active cost objects.
Variant TF_Nota_Entrada_Detalhe_Item_Novo::PesquisaObjetoCustoLocalizacao() {
  // The same choice as SpeedButton7Click, but the code is returned to the caller and nothing is
  // written to the item here.
  return Pesquisa(
      *F_PesquisaGlobal,
      "SELECT /*PRG #1757*/ DESCRICAO \"Objeto Custo\", CODIGO_OBJETO_CUSTO \"Código\""
      " FROM NORVA_GER.OBJETO_CUSTO WHERE ATIVO = 1 AND UPPER(DESCRICAO) LIKE :WordSearch ORDER BY DESCRICAO",
      {.ResultField = 2, .WordSearch = true});
}

// Sends the handover's statements through the same call that GerarBem and
// atualizaDadosBemPatrimonio use for their asset blocks.
void TF_Nota_Entrada_Detalhe_Item_Novo::ExecutaRepasse(const std::string& Sql, const TParametros& Parametros) {
  ExecutaBlocoCiap(Sql, Parametros);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::RepassaObjetoCustoBens() {
  // With either page hidden, as LayoutPatrimonio leaves TabSheet9 for operation R, there is no
  // spread to hand over, and the answer is true without touching the database.
  if (!TabSheet1->TabVisible() || !TabSheet9->TabVisible()) return true;
  return RepassaObjetoCusto(Q_Bens);
}

// FormShow's asset layout, by the category's operation: acquisition, transfer, or return
// from repair (an existing asset).
void TF_Nota_Entrada_Detalhe_Item_Novo::LayoutPatrimonio() {
  TDataSet& item = *MainTable;
  const std::string op = vOperacaoControlePatrimonial;
  if (op == "A" || op == "T") {
    DBEdit34->SetVisible(true);
    Label34->SetVisible(true);
    // The initial code can be typed only while the item has none; once set it is locked.
    Liga(DBEdit34, item.FieldByName("CODIGO_BEM_INICIAL").IsNull());
    for (TControl* c : std::initializer_list<TControl*>{Label36, DBEdit29, SpeedButton8}) c->SetVisible(false);
    DBEdit21->SetReadOnly(false);
    DBEdit21->SetColor(clWindow);
    PnlPatrimonioGeral->SetVisible(true);
    TabSheet4->SetTabVisible(true);
    PnlPatrimonioDepreciacao->SetVisible(true);
    Label43->SetVisible(op == "T");
    DBEdit32->SetVisible(op == "T");
    pcPatrimonio->SetActivePageIndex(0);
    // Attaching to another asset is offered for an acquisition with a converted quantity of
    // exactly 1. A transfer, or a quantity of 2, hides the page.
    TabSheet7->SetTabVisible(op == "A" && Num(item, "QUANTIDADE_CONVERSAO") == 1);
    TabSheet9->SetTabVisible(true);
    PnlLocalizacaoObjetoGeral->SetVisible(false);
    // Besides locking the edit, this makes SpeedButton5Click search locations by the item's
    // spread.
    Liga(DBEdit23, false);
    SpeedButton7->SetEnabled(false);
    for (TTabSheet* aba : {tsSeriePlaca, tsCiap}) aba->SetTabVisible(true);
    PnlPatrimonioCiap->SetVisible(true);
  } else if (op == "R") {
    DBEdit34->SetVisible(false);
    Label34->SetVisible(false);
    for (TControl* c : std::initializer_list<TControl*>{Label36, DBEdit29, SpeedButton8}) c->SetVisible(true);
    // As with the initial code above, the existing asset can be chosen only while the item has
    // none.
    Liga(DBEdit29, item.FieldByName("CODIGO_BEM").IsNull());
    SpeedButton8->SetEnabled(item.FieldByName("CODIGO_BEM").IsNull());
    // The description belongs to the existing asset, so it is shown but not typed over.
    DBEdit21->SetReadOnly(true);
    DBEdit21->SetColor(clMenu);
    PnlPatrimonioGeral->SetVisible(false);
    TabSheet4->SetTabVisible(false);
    PnlPatrimonioDepreciacao->SetVisible(false);
    Label43->SetVisible(true);
    DBEdit32->SetVisible(true);
    pcPatrimonio->SetActivePageIndex(3);
    TabSheet7->SetTabVisible(false);
    TabSheet9->SetTabVisible(false);
    PnlLocalizacaoObjetoGeral->SetVisible(true);
    // Enabling the edit also makes SpeedButton5Click search by the asset's own cost object.
    Liga(DBEdit23, true);
    SpeedButton7->SetEnabled(true);
    for (TTabSheet* aba : {tsSeriePlaca, tsCiap}) aba->SetTabVisible(false);
    PnlPatrimonioCiap->SetVisible(false);
  } else {
    // Any other operation leaves the controls as they were and skips the CIAP step at the end too.
    return;
  }
  // Refines the page shown above for A and T: the category may still hide depreciation or lock its
  // rate and life.
  if (PnlPatrimonioGeral->Visible()) {
    if (Num(item, "CALCULAR_DEPRECIACAO") == 1) {
      TabSheet4->SetTabVisible(true);
      // NVL makes a category without a rate count as 0, which leaves both edits open.
      const double taxa = BuscaCampo("NORVA_FIS.CATEGORIA", "NVL(TAXA_DEPRECIACAO, 0)", "ID_CATEGORIA", "",
                                     item.FieldByName("ID_CATEGORIA_BEM").Value())
                              .AsFloat();
      // The same locking as in DBEdit22Exit, but the rate and life stored in the item are not
      // replaced when the form is merely shown.
      Liga(DBEdit27, taxa == 0);
      Liga(DBEdit31, taxa == 0);
    } else {
      TabSheet4->SetTabVisible(false);
      PnlPatrimonioDepreciacao->SetVisible(false);
    }
  }
  // The tag is 0 while the handler is run from here and 1 afterwards, which lets it tell this call
  // from a click by the user. Keep the three lines in this order.
  cbGerarCIAP->SetTag(0);
  cbGerarCIAPClick(cbGerarCIAP);
  cbGerarCIAP->SetTag(1);
}
