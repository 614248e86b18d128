// The "Patrimônio" tab's asset code, category and rate, and its "CIAP" page: the ICMS credit
// of the asset taken in instalments, generated on the server and checked by the item save.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "core/config_routines.h"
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

// The next free asset code of the register, all companies together.
constexpr const char* SqlProximoBem =
    "SELECT /*PRG #1757*/ DECODE(COUNT(CODIGO_BEM), 0, 1, MAX(CODIGO_BEM) + 1) PROXIMO FROM NORVA_FIS.BEM";

// Enables or locks an edit and colours it to match, with the locked colour chosen by the caller.
// It lives in this file's unnamed namespace, so it does not clash with helpers of other files.
void Habilita(TWinControl* c, bool habilita, TColor desabilitada) {
  c->SetEnabled(habilita);
  c->SetColor(habilita ? clWindow : desabilitada);
}

}  // namespace

// The history is summed over the grid's rows; a typed cost object brings its description
// only while the row is edited; a row of quantity 0 or less gives its cost object to none.
const TVariacaoLocalizacao kVariacaoLocalizacaoAntiga{
    .EsquerdaBotoes = 4,
    .Grade = {4, 32, 520, 200},
    .LarguraDescricao = 280,
    .FormatoRodape = ",0.##",
    .ChavesNoNovoRegistro = false,
    .DescricaoSoEditando = true,
    .SomaGravada = false,
    .QuantidadeZeroTomaResto = false,
};

// Builds the asset code, the depreciation page, the CIAP page and the location history. It has to
// run before CriaBem, which moves a control made here. The CIAP panel and grid start hidden, and
// cbGerarCIAPClick shows them when the box is ticked on a row being edited.
void TF_Nota_Entrada_Detalhe_Item::CriaCiap() {
  using F = TF_Nota_Entrada_Detalhe_Item;
  TDataSource* ds = &Detalhe->DS_Item_Entrada;
  const TDeclaracaoLigada declara(this, ds);

  // The first asset's code and the depreciation data.
  LabelCodigoBem = declara.Rotulo(tsSeriePlaca, "LabelCodigoBem", {8, 8, 120, 16}, "Código Bem Inicial");
  // Entering the edit proposes a free code and leaving it checks the code, so the two handlers
  // belong together.
  DBEdit34 = declara.Campo(tsSeriePlaca, "DBEdit34", {130, 4, 90, 21}, "CODIGO_BEM_INICIAL",
                           {.OnEnter = Bind(this, &F::DBEdit34Enter), .OnExit = Bind(this, &F::DBEdit34Exit)});
  LabelCategoria = declara.Rotulo(TabSheet4, "LabelCategoria", {8, 8, 70, 16}, "Categoria");
  DBEdit22 = declara.Campo(TabSheet4, "DBEdit22", {80, 4, 60, 21}, "ID_CATEGORIA_BEM",
                           {.OnExit = Bind(this, &F::DBEdit22Exit), .OnKeyDown = Bind(this, &F::DBEdit22KeyDown)});
  DBTextCategoria = declara.Texto(TabSheet4, "DBTextCategoria", {146, 8, 300, 16}, "DESC_CATEGORIA");
  declara.Rotulo(TabSheet4, "LabelVidaUtil", {8, 36, 70, 16}, "Vida Útil");
  DBEdit30 = declara.Campo(TabSheet4, "DBEdit30", {80, 32, 60, 21}, "VIDA_UTIL_BEM");
  declara.Rotulo(TabSheet4, "LabelTaxa", {150, 36, 60, 16}, "Taxa %");
  DBEdit31 = declara.Campo(TabSheet4, "DBEdit31", {212, 32, 60, 21}, "TAXA_DEPRECIACAO_BEM",
                           {.OnExit = Bind(this, &F::DBEdit31Exit)});
  declara.Rotulo(TabSheet4, "LabelBaseDepreciacao", {8, 64, 120, 16}, "Base Depreciação");
  DBEditBaseDepreciacao =
      declara.Campo(TabSheet4, "DBEditBaseDepreciacao", {130, 60, 100, 21}, "VALOR_BASE_DEPRECIACAO_BEM");

  // CIAP: the credit, the count, the instalment value and the original credit.
  pnlCiap = Add<TPanel>(this, "pnlCiap", {.Parent = tsCiap, .Bounds = {0, 30, 900, 56}});
  lblValorCredito = declara.Rotulo(pnlCiap, "lblValorCredito", {8, 4, 130, 16}, "Valor ICMS Unitário");
  DBValorCredito =
      declara.Campo(pnlCiap, "DBValorCredito", {8, 22, 100, 21}, "VALOR_BASE_CIAP_BEM",
                    {.OnEnter = Bind(this, &F::DBValorCreditoEnter), .OnExit = Bind(this, &F::DBValorCreditoExit)});
  lblNumeroParcela = declara.Rotulo(pnlCiap, "lblNumeroParcela", {140, 4, 100, 16}, "Nº Parcelas");
  TStringList parcelas;
  // The blank first entry makes the index equal to the count: index 0 is no count and index 48 is
  // 48 instalments. The handlers below use ItemIndex as the number itself, so removing or sorting
  // entries would break them.
  parcelas.Add("");
  for (int i = 1; i <= 48; ++i) parcelas.Add(std::to_string(i));
  cbNumeroParcela = Add<TComboBox>(this, "cbNumeroParcela",
                                   {.Parent = pnlCiap,
                                    .Bounds = {140, 22, 70, 21},
                                    .Style = csDropDownList,
                                    .OnExit = Bind(this, &F::cbNumeroParcelaExit),
                                    .OnChange = Bind(this, &F::cbNumeroParcelaChange)});
  cbNumeroParcela->SetItems(parcelas);
  lblValorParcela = declara.Rotulo(pnlCiap, "lblValorParcela", {230, 4, 100, 16}, "Valor Parcela");
  edtValorParcela = Add<TEdit>(this, "edtValorParcela", {.Parent = pnlCiap, .Bounds = {230, 22, 100, 21}});
  lblValorOriginal = declara.Rotulo(pnlCiap, "lblValorOriginal", {350, 4, 120, 16}, "Valor Original CIAP");
  DBValorOriginal = declara.Campo(pnlCiap, "DBValorOriginal", {350, 22, 100, 21}, "VALOR_ORIGINAL_CIAP_BEM");
  bGerarParcelas = Add<TButton>(this, "bGerarParcelas",
                                {.Parent = pnlCiap,
                                 .Bounds = {470, 20, 110, 25},
                                 .Caption = "Gerar Parcelas",
                                 .OnClick = Bind(this, &F::bGerarParcelasClick)});

  CriaParcelasCiap();
  grdCiap = Add<TDBGrid>(this, "grdCiap", {.Parent = tsCiap, .Bounds = {0, 90, 560, 300}});
  grdCiap->SetDataSource(&DS_CiapBem);
  // Every column starts read-only. The value column alone is opened later, for a transfer, by
  // cbGerarCIAPClick and pcPatrimonioChange.
  SetColumns(grdCiap, {{.FieldName = "NUMERO_PARCELA", .Title = "Parcela", .Width = 70, .ReadOnly = true},
                       {.FieldName = "ANO", .Title = "Ano", .Width = 60, .ReadOnly = true},
                       {.FieldName = "MES", .Title = "Mês", .Width = 50, .ReadOnly = true},
                       {.FieldName = "VALOR",
                        .Title = "Valor",
                        .Width = 120,
                        .ReadOnly = true,
                        .FooterSum = true,
                        .FooterFormat = "R$ ,0.000;-R$ ,0.000"}});
  for (TControl* c : std::initializer_list<TControl*>{pnlCiap, grdCiap}) c->SetVisible(false);

  // The location history of the units.
  Declara(Q_Bens, {.Sql = "SELECT /*PRG #1757*/ ID_BEM FROM NORVA_FIS.BEM WHERE SEQUENCIAL_ITEM_ENTRADA = "
                          ":SEQUENCIAL_ITEM_ENTRADA ORDER BY ID_BEM"});
  CriaLocalizacao(this, TabSheet9, PopupMenuLocalizacao);
}

void TF_Nota_Entrada_Detalhe_Item::Q_CiapBemAfterOpen(TDataSet& DataSet) {
  // The formats are set after opening, when the query's fields exist. They affect the display
  // only; the values keep their own decimals.
  DataSet.FieldByName("VALOR").DisplayFormat = "R$ ,0.000;-R$ ,0.000";
  DataSet.FieldByName("TOTAL_PARCELAS").DisplayFormat = "R$ ,0.000;-R$ ,0.000";
}

// Finds an asset by company and code together, and answers 0 when there is none, so callers must
// treat 0 as not found and not as a key.
double TF_Nota_Entrada_Detalhe_Item::RetornaIdBem(double CodigoEmpresa, double CodigoBem) {
  auto q = Consulta(
      "SELECT /*PRG #1757*/ ID_BEM FROM NORVA_FIS.BEM WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"
      " AND CODIGO_BEM = :CODIGO_BEM",
      {{"CODIGO_EMPRESA", CodigoEmpresa}, {"CODIGO_BEM", CodigoBem}});
  return q->IsEmpty() ? 0 : Num(*q, "ID_BEM");
}

void TF_Nota_Entrada_Detalhe_Item::GravaItemPatrimonio() { GravaItemCiap(); }

// The depreciation base typed stays while none of the values it comes from changed.
void TF_Nota_Entrada_Detalhe_Item::Base_Depreciacao_Bem() {
  // Without asset control the item has no depreciation base to keep.
  if (controle_patrimonial != 1) return;
  TQuery& item = Item();
  const double base = Num(item, "VALOR_BASE_DEPRECIACAO_BEM");
  // A base of 0 is always worked out anew; another base is kept while unit value, quantity, credit
  // and average cost all equal their old copies. The handlers that change one of these must
  // therefore keep its old and new copies up to date.
  if (base != 0 && valor_unitario_Old == valor_unitario_new && quantidade_Old == quantidade_new &&
      valorBaseCiapOld == valorBaseCiapNew && Custo_medio_unit_old == Custo_medio_unit_new)
    return;
  if (!Editando(item)) return;
  // The base is the unit value less the ICMS credit: with 1000 and a credit of 120 it becomes 880.
  item.FieldByName("VALOR_BASE_DEPRECIACAO_BEM")
      .SetAsFloat(Num(item, "VALOR_UNITARIO") - Num(item, "VALOR_BASE_CIAP_BEM"));
}

void TF_Nota_Entrada_Detalhe_Item::MostraPatrimonio() {
  TQuery& item = Item();
  // Old and new copies start equal for the displayed item, so nothing counts as changed until the
  // clerk edits it. DBEdit34Exit compares the codes, Base_Depreciacao_Bem the credits.
  codBemOld = codBemNew = Num(item, "CODIGO_BEM_INICIAL");
  valorBaseCiapOld = valorBaseCiapNew = Num(item, "VALOR_BASE_CIAP_BEM");
  // The layout comes before the test because it is what hides the tabs when there is no asset
  // control.
  LayoutPatrimonio();
  if (controle_patrimonial != 1) return;
  AbreLocalizacaoBem();
  const double parcelas = Num(item, "NUMERO_PARCELA_CIAP_BEM");
  // A count outside 1 to 48, or an empty one, selects the blank entry, so the index stays within
  // the list.
  cbNumeroParcela->SetItemIndex(parcelas >= 1 && parcelas <= 48 ? static_cast<int>(parcelas) : 0);
  // Tag 0 marks the call as a display and not a click by the clerk. With Tag 1, showing an
  // unticked row that is in edit and still has a credit would clear its fields and delete its
  // instalments. The tag goes back to 1 for real clicks.
  cbGerarCIAP->SetTag(0);
  cbGerarCIAPClick(cbGerarCIAP);
  cbGerarCIAP->SetTag(1);
}

// Asset code ------------------------------------------------------------------------------------

// An asset back from repair: its data come from the register; an unknown code changes nothing.
void TF_Nota_Entrada_Detalhe_Item::DBEdit29Exit(TObject*) {
  TQuery& item = Item();
  if (Vazio(item, "CODIGO_BEM")) return;
  // The query is closed before its parameter changes, because Open on a query already open would
  // keep the old asset.
  Q_Bem.Close();
  Q_Bem.ParamByName("CODIGO_BEM").SetAsFloat(Num(item, "CODIGO_BEM"));
  Q_Bem.Open();
  if (Q_Bem.IsEmpty() || !Editando(item)) return;
  CopiaBemNoItem(Q_Bem, item);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit34Enter(TObject*) {
  TQuery& item = Item();
  // A code is proposed only for an empty edit on a row being edited, so an existing code is not
  // replaced.
  if (Trim(DBEdit34->Text()).empty() && Editando(item)) {
    auto q = Consulta(SqlProximoBem);
    // The highest code plus one, or 1 for an empty register: codes 3 and 7 give 8, and the gap at
    // 4 is not reused. Nothing is reserved; DBEdit34Exit checks the code for the company.
    item.FieldByName("CODIGO_BEM_INICIAL").SetAsFloat(Num(*q, "PROXIMO"));
  }
  codBemNew = Num(item, "CODIGO_BEM_INICIAL");
}

// A code another item's asset of the company holds is refused.
void TF_Nota_Entrada_Detalhe_Item::DBEdit34Exit(TObject*) {
  TQuery& item = Item();
  codBemNew = Num(item, "CODIGO_BEM_INICIAL");
  if (!Vazio(item, "CODIGO_BEM_INICIAL")) {
    // Assets made from this same item are left out, so keeping the item's own code is allowed. NVL
    // turns a missing item key into -1; compared as NULL, such an asset would drop out of the
    // result and its code would seem free.
    auto outro = Consulta(
        "SELECT /*PRG #1757*/ 1 FROM NORVA_FIS.BEM WHERE CODIGO_BEM = :CODIGO_BEM"
        " AND CODIGO_EMPRESA = :CODIGO_EMPRESA"
        " AND NVL(SEQUENCIAL_ITEM_ENTRADA, -1) <> :SEQUENCIAL_ITEM_ENTRADA",
        {{"CODIGO_BEM", codBemNew},
         {"CODIGO_EMPRESA", Num(item, "CODIGO_EMPRESA")},
         {"SEQUENCIAL_ITEM_ENTRADA", Num(item, "SEQUENCIAL_ITEM_ENTRADA")}});
    if (!outro->IsEmpty()) {
      MessageDlg("O Código do Bem informado já existe! Por favor verifique", mtInformation, {mbOK});
      if (DBEdit34->CanFocus()) DBEdit34->SetFocus();
      // Abort ends the event without a further message, so the store below does not run with a
      // refused code.
      Abort();
    }
  }
  // A changed code on a row already in the database is stored at once, and the series rows are
  // then read again from the server. A row still being inserted is not stored here.
  if (codBemOld != codBemNew && item.State() == dsEdit) {
    GravaItemCiap();
    Q_SeriePlaca.Close();
    Q_SeriePlaca.ParamByName("SEQUENCIAL_ITEM_ENTRADA").SetAsFloat(Num(item, "SEQUENCIAL_ITEM_ENTRADA"));
    Q_SeriePlaca.Open();
  }
}

// The category's rate fixes the life (100 / rate) and locks both; a zero rate leaves them open.
void TF_Nota_Entrada_Detalhe_Item::DBEdit22Exit(TObject*) {
  TQuery& item = Item();
  if (!Editando(item)) return;
  auto categoria = Consulta(
      "SELECT /*PRG #1757*/ CALCULAR_DEPRECIACAO, TAXA_DEPRECIACAO, VIDA_UTIL, DESCRICAO"
      " FROM NORVA_FIS.CATEGORIA WHERE ID_CATEGORIA = :ID_CATEGORIA",
      {{"ID_CATEGORIA", Num(item, "ID_CATEGORIA_BEM")}});
  const bool achou = !categoria->IsEmpty();
  // The description is optional in the query, hence FindField with a null test. An unknown
  // category empties it.
  if (TField* d = item.FindField("DESC_CATEGORIA")) {
    if (achou)
      d->SetValue(categoria->FieldByName("DESCRICAO").Value());
    else
      d->Clear();
  }
  const bool calcula = achou && Num(*categoria, "CALCULAR_DEPRECIACAO") == 1;
  if (achou) item.FieldByName("CALCULAR_DEPRECIACAO").SetValue(categoria->FieldByName("CALCULAR_DEPRECIACAO").Value());
  TabSheet4->SetTabVisible(calcula);
  // A category that is unknown or has no depreciation ends here, with the item's rate and life
  // left as they were.
  if (!calcula) return;
  const double taxa = Num(*categoria, "TAXA_DEPRECIACAO");
  // A rate of 20 gives a life of 100 / 20 = 5. A zero rate writes nothing, which avoids the
  // division and keeps what was typed.
  if (taxa != 0) {
    item.FieldByName("TAXA_DEPRECIACAO_BEM").SetAsFloat(taxa);
    item.FieldByName("VIDA_UTIL_BEM").SetAsFloat(100 / taxa);
  }
  for (TDBEdit* e : {DBEdit30, DBEdit31}) Habilita(e, taxa == 0, clMenu);
}

void TF_Nota_Entrada_Detalhe_Item::DBEdit31Exit(TObject*) {
  TQuery& item = Item();
  if (!Editando(item)) return;
  const double taxa = Num(item, "TAXA_DEPRECIACAO_BEM");
  // The same rule for a typed rate: 4 gives 25, while an empty or zero rate gives a life of 0
  // instead of a division by zero.
  item.FieldByName("VIDA_UTIL_BEM").SetAsFloat(taxa != 0 ? 100 / taxa : 0);
}

// CIAP ------------------------------------------------------------------------------------------

// The box also clicks when another row is displayed: only the clerk's own untick of a row
// being edited (Tag 1, the form shown, a credit or count still set) clears and deletes.
void TF_Nota_Entrada_Detalhe_Item::cbGerarCIAPClick(TObject*) {
  TQuery& item = Item();
  if (!item.Active()) return;  // the box clicks also when the item list closes
  const bool editando = Editando(item);
  const bool transferencia = vOperacaoControlePatrimonial == "T";
  // A ticked box on a row that is only displayed goes to the other branch, so the panel and grid
  // show only while the row is edited.
  if (cbGerarCIAP->Checked() && editando) {
    for (TControl* c :
         std::initializer_list<TControl*>{pnlCiap, grdCiap, lblValorCredito, DBValorCredito, bGerarParcelas}) {
      c->SetVisible(true);
      // Enabling is needed besides showing, because the other branch disables the grid.
      c->SetEnabled(true);
    }
    // The count, instalment value and original credit are typed for a transfer only; otherwise the
    // count is fixed at 48 below.
    for (TControl* c : std::initializer_list<TControl*>{lblNumeroParcela, cbNumeroParcela, lblValorParcela,
                                                        edtValorParcela, lblValorOriginal, DBValorOriginal})
      c->SetVisible(transferencia);
    grdCiap->ColumnByFieldName("VALOR")->SetReadOnly(!transferencia);
    if (transferencia) {
      item.FieldByName("NUMERO_PARCELA_CIAP_BEM").Clear();
      cbNumeroParcela->SetItemIndex(0);
    } else {
      item.FieldByName("NUMERO_PARCELA_CIAP_BEM").SetAsFloat(48);
      cbNumeroParcela->SetItemIndex(48);
    }
    // Closing first makes Open read the instalments again for the current item.
    Q_CiapBem.Close();
    Q_CiapBem.Open();
  } else {
    for (TControl* c : std::initializer_list<TControl*>{pnlCiap, grdCiap}) c->SetVisible(false);
    edtValorParcela->SetText(FormatFloat("0.000", 0));
    // Read before the fields are zeroed below, since afterwards nothing would be left to tell that
    // there was a credit or a count.
    const bool resta = Num(item, "VALOR_BASE_CIAP_BEM") != 0 || Num(item, "NUMERO_PARCELA_CIAP_BEM") != 0;
    if (cbGerarCIAP->Tag() == 1 && editando && Visible() && resta) {
      item.FieldByName("GERAR_CIAP_BEM").SetAsFloat(0);
      // The old credit is kept before it is zeroed, so Base_Depreciacao_Bem can see the change.
      // With a unit value of 1000 and a credit of 120, the base goes from 880 to 1000 if the row
      // is still in edit at the end.
      valorBaseCiapOld = Num(item, "VALOR_BASE_CIAP_BEM");
      item.FieldByName("VALOR_BASE_CIAP_BEM").SetAsFloat(0);
      valorBaseCiapNew = 0;
      item.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(0);
      item.FieldByName("NUMERO_PARCELA_CIAP_BEM").SetAsFloat(0);
      // The item is stored without its credit first, and then its instalments are deleted by the
      // item's key.
      GravaItemCiap();
      excluirCiapItem(Num(item, "SEQUENCIAL_ITEM_ENTRADA"));
    }
    Q_CiapBem.Close();
    grdCiap->SetEnabled(false);
  }
  // The state is asked again instead of using editando, because the store above may have changed
  // it.
  if (Editando(item)) Base_Depreciacao_Bem();
}

// The instalment value is kept as shown, at three decimals.
void TF_Nota_Entrada_Detalhe_Item::cbNumeroParcelaChange(TObject*) {
  TQuery& item = Item();
  const int parcelas = cbNumeroParcela->ItemIndex();
  if (Editando(item)) {
    if (parcelas > 0)
      item.FieldByName("NUMERO_PARCELA_CIAP_BEM").SetAsFloat(parcelas);
    else
      item.FieldByName("NUMERO_PARCELA_CIAP_BEM").Clear();
  }
  // A credit of 1200 in 48 instalments shows 25.000, and 100 shows 2.083. The blank entry shows
  // 0.000 and skips the division.
  edtValorParcela->SetText(FormatFloat("0.000", parcelas > 0 ? Num(item, "VALOR_BASE_CIAP_BEM") / parcelas : 0));
}

void TF_Nota_Entrada_Detalhe_Item::cbNumeroParcelaExit(TObject*) {
  TQuery& item = Item();
  // With all 48 instalments the original credit is the credit itself, so it is copied and its edit
  // locked.
  const bool todas = cbNumeroParcela->ItemIndex() == 48;
  Habilita(DBValorOriginal, !todas, clMenu);
  if (!Editando(item)) return;
  const double credito = Num(item, "VALOR_BASE_CIAP_BEM");
  // With fewer than 48, an original equal to the credit is taken for that copy and cleared for the
  // clerk to type. With a credit of 480, going from 48 to 36 clears an original of 480, but one of
  // 640 stays.
  if (todas)
    item.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(credito);
  else if (Num(item, "VALOR_ORIGINAL_CIAP_BEM") == credito)
    item.FieldByName("VALOR_ORIGINAL_CIAP_BEM").Clear();
}

// Year and month are derived, not stored: the first row falls in the month of acquisition and each
// next row one month later, so a date in November 2023 puts the third row in January 2024. The
// row's position counts, not NUMERO_PARCELA, so a gap in the numbers leaves no gap in the months.
// TOTAL_PARCELAS repeats the item's sum on each row. The delete block commits by itself, so a
// later rollback does not bring the instalments back.
const TVariacaoCiap kVariacaoCiapAntiga{
    .SqlParcelas =
        "SELECT /*PRG #1757*/ C.ID_ITEM_ENTRADA_BEM_CIAP, C.SEQUENCIAL_ITEM_ENTRADA, C.NUMERO_PARCELA, C.VALOR,\n"
        "       TO_CHAR(CAST(:DATA_AQUISICAO AS DATE) + (ROW_NUMBER() OVER (ORDER BY C.NUMERO_PARCELA) - 1)\n"
        "               * INTERVAL '1 month', 'YYYY') ANO,\n"
        "       TO_CHAR(CAST(:DATA_AQUISICAO AS DATE) + (ROW_NUMBER() OVER (ORDER BY C.NUMERO_PARCELA) - 1)\n"
        "               * INTERVAL '1 month', 'MM') MES,\n"
        "       SUM(C.VALOR) OVER () TOTAL_PARCELAS\n"
        "  FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP C\n"
        " WHERE C.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
        " ORDER BY C.NUMERO_PARCELA",
    .SqlExcluiParcelas =
        "BEGIN\n  DELETE /*PRG #1757*/ FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP"
        " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA;\n  COMMIT;\nEND;",
    .DataComoValor = true,
    .CreditoZeroConferido = false,
    .GravaNaPropriaTransacao = false,
};

TQuery& TF_Nota_Entrada_Detalhe_Item::ItemCiap() { return Item(); }

// The count and sum as the database holds them.
void TF_Nota_Entrada_Detalhe_Item::ContaParcelasCiap(double& Parcelas, double& Total) {
  // Asks the database instead of the grid, so instalments typed but not yet stored do not count.
  // The aggregate gives one row even without instalments, so no test for an empty result is
  // needed, and NVL makes the sum 0.
  auto ciap = Consulta(
      "SELECT /*PRG #1757*/ COUNT(*) PARCELAS, NVL(SUM(VALOR), 0) TOTAL_PARCELAS\n"
      "  FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA",
      {{"SEQUENCIAL_ITEM_ENTRADA", Num(Item(), "SEQUENCIAL_ITEM_ENTRADA")}});
  Parcelas = ciap->FieldByName("PARCELAS").AsFloat();
  Total = ciap->FieldByName("TOTAL_PARCELAS").AsFloat();
}

// The box's count counts even before it reaches the item.
bool TF_Nota_Entrada_Detalhe_Item::ParcelasInformadas() {
  return cbNumeroParcela->ItemIndex() > 0 || Num(Item(), "NUMERO_PARCELA_CIAP_BEM") != 0;
}

void TF_Nota_Entrada_Detalhe_Item::MostraParcelas(int Indice) { cbNumeroParcela->SetItemIndex(Indice); }

double TF_Nota_Entrada_Detalhe_Item::ValorParcelaMostrado() {
  double valor = 0;
  // The outcome of the conversion is ignored on purpose of showing no message here; valor starts
  // at 0 for a text that is no number.
  TryStrToFloat(Trim(edtValorParcela->Text()), valor);
  return valor;
}

// At three decimals.
void TF_Nota_Entrada_Detalhe_Item::MostraValorParcela(double Valor) {
  edtValorParcela->SetText(FormatFloat("0.000", Valor));
}

// Answers from the edit's own flag, which cbGerarCIAPClick turns on for a transfer and off for
// other operations when it opens the panel.
bool TF_Nota_Entrada_Detalhe_Item::ValorParcelaVisivel() { return edtValorParcela->Visible(); }

void TF_Nota_Entrada_Detalhe_Item::PreparaItemCiap() { Detalhe->BeforePostItemEntrada(); }

// Location history ----------------------------------------------------------------------------

TDataSet& TF_Nota_Entrada_Detalhe_Item::ItemLocalizado() { return Item(); }
void TF_Nota_Entrada_Detalhe_Item::GravaItemLocalizado() { Grava(); }
// Keeps the sum of the location quantities in qtde_objeto for the form.
void TF_Nota_Entrada_Detalhe_Item::GuardaSomaLocalizacao(double Soma) { qtde_objeto = Soma; }

bool TF_Nota_Entrada_Detalhe_Item::FechaPatrimonio() {
  // The instalment check comes first, whatever the operation, and a failure ends the closing
  // before the location history is handled.
  if (!validaSomaParcelaCIAPBem()) return false;
  // The history page shows for an acquisition or a transfer only.
  const std::string op = vOperacaoControlePatrimonial;
  if (controle_patrimonial != 1 || (op != "A" && op != "T")) return true;
  // Q_Bens lists the assets made from the item, and the cost objects are handed to them here. The
  // result decides whether the tab may close.
  return RepassaObjetoCusto(Q_Bens);
}
