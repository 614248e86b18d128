// The ICMS asset credit (CIAP) of an asset item: the credit per unit, the instalment count
// and the original credit, the instalments the server generates, and the checks that the
// instalments match before the item is stored.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "receipt_items/execucao_imediata.h"

#include "receipt/U_Nota_Entrada_Detalhe_Novo.h"

#include "core/nota_entrada_lista.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

// Builds the page once its sheet tsCiap exists. The bound controls write straight to the item
// through DS_Item_Entrada, while the grid shows the separate instalment list behind DS_CiapBem.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaCiap() {
  using F = TF_Nota_Entrada_Detalhe_Item_Novo;
  TDataSource* ds = &DS_Item_Entrada;
  tsCiap->OnShow = Bind(this, &F::tsCiapShow);
  PnlPatrimonioCiap = Add<TPanel>(this, "PnlPatrimonioCiap", {.Parent = tsCiap, .Align = alTop, .Height = 52});
  // Stores 1 or 0 in the item. Its click handler also lays out the whole panel, and the box's Tag
  // tells it whether the clerk clicked.
  cbGerarCIAP = Add<TDBCheckBox>(this, "cbGerarCIAP",
                                 {.Parent = PnlPatrimonioCiap,
                                  .Bounds = {8, 22, 90, 17},
                                  .Caption = "Gerar CIAP",
                                  .DataSource = ds,
                                  .DataField = "GERAR_CIAP_BEM",
                                  .ValueChecked = "1",
                                  .ValueUnchecked = "0",
                                  .OnClick = Bind(this, &F::cbGerarCIAPClick)});
  lblValorCredito =
      Add<TLabel>(this, "lblValorCredito",
                  {.Parent = PnlPatrimonioCiap, .Bounds = {104, 4, 120, 16}, .Caption = "Valor ICMS Unitário"});
  DBValorCredito = Add<TDBEdit>(this, "DBValorCredito",
                                {.Parent = PnlPatrimonioCiap,
                                 .Bounds = {104, 20, 100, 21},
                                 .DataSource = ds,
                                 .DataField = "VALOR_BASE_CIAP_BEM",
                                 .OnEnter = Bind(this, &F::DBValorCreditoEnter),
                                 .OnExit = Bind(this, &F::DBValorCreditoExit)});
  lblNumeroParcela = Add<TLabel>(this, "lblNumeroParcela",
                                 {.Parent = PnlPatrimonioCiap, .Bounds = {212, 4, 70, 16}, .Caption = "Parcelas"});
  // The blank entry comes first so that an item without a count has something to show. It also
  // makes each position equal its count: entry 12 is "12", and the last is 48.
  TStringList parcelas;
  parcelas.Add("");
  for (int i = 1; i <= 48; ++i) parcelas.Add(std::to_string(i));
  cbNumeroParcela = Add<TDBComboBox>(this, "cbNumeroParcela",
                                     {.Parent = PnlPatrimonioCiap,
                                      .Bounds = {212, 20, 60, 21},
                                      .DataSource = ds,
                                      .DataField = "NUMERO_PARCELA_CIAP_BEM",
                                      .Style = csDropDownList,
                                      .OnExit = Bind(this, &F::cbNumeroParcelaExit),
                                      .OnChange = Bind(this, &F::cbNumeroParcelaChange)});
  cbNumeroParcela->SetItems(parcelas);
  lblValorParcela = Add<TLabel>(this, "lblValorParcela",
                                {.Parent = PnlPatrimonioCiap, .Bounds = {280, 4, 90, 16}, .Caption = "Valor Parcela"});
  // Not bound to any column: cbNumeroParcelaChange fills it from the credit and the count, and it
  // has to be zeroed by hand when the block is hidden.
  edtValorParcela = Add<TNumEdit>(this, "edtValorParcela", {.Parent = PnlPatrimonioCiap, .Bounds = {280, 20, 100, 21}});
  // Three decimals, matching the format of the instalment list and its total.
  edtValorParcela->SetDecimals(3);
  edtValorParcela->SetShowSeparator(true);
  lblValorOriginalCiap =
      Add<TLabel>(this, "lblValorOriginalCiap",
                  {.Parent = PnlPatrimonioCiap, .Bounds = {388, 4, 120, 16}, .Caption = "Valor Original CIAP"});
  dbeValorOriginalCiap = Add<TDBEdit>(this, "dbeValorOriginalCiap",
                                      {.Parent = PnlPatrimonioCiap,
                                       .Bounds = {388, 20, 100, 21},
                                       .DataSource = ds,
                                       .DataField = "VALOR_ORIGINAL_CIAP_BEM"});
  bGerarParcelas = Add<TButton>(this, "bGerarParcelas",
                                {.Parent = PnlPatrimonioCiap,
                                 .Bounds = {496, 18, 110, 25},
                                 .Caption = "Gerar Parcelas",
                                 .OnClick = Bind(this, &F::bGerarParcelasClick)});
  cxgCiap = Add<TDBGrid>(this, "cxgCiap", {.Parent = tsCiap, .Align = alClient});
  cxgCiap->SetDataSource(&DS_CiapBem);
  // The order matters: cbGerarCIAPClick and tsCiapShow reach VALOR as Columns(3), counting from 0.
  // A column inserted before it would make them unlock the wrong one. VALOR is the only column not
  // fixed as read-only here.
  SetColumns(cxgCiap, {{.FieldName = "NUMERO_PARCELA", .Title = "Parcela", .Width = 60, .ReadOnly = true},
                       {.FieldName = "ANO", .Title = "Ano", .Width = 50, .ReadOnly = true},
                       {.FieldName = "MES", .Title = "Mês", .Width = 40, .ReadOnly = true},
                       {.FieldName = "VALOR",
                        .Title = "Valor",
                        .Width = 110,
                        .FooterSum = true,
                        .FooterFormat = "R$ ,0.000;-R$ ,0.000"}});
  // Stays blank until Q_CiapBemAfterOpen writes the total.
  lblTotalCiap = Add<TLabel>(this, "lblTotalCiap", {.Parent = tsCiap, .Align = alBottom, .Caption = ""});
}

// Month and year come from the row's rank, not from NUMERO_PARCELA, so a gap in the numbering
// skips no month: for an entry in November, the first row is month 11 and the third is month 01 of
// the next year. The windowed SUM repeats the grand total on every row, so any row can supply it,
// but an empty list supplies none. The delete removes all of an item's instalments at once.
const TVariacaoCiap kVariacaoCiapNova{
    // The k-th instalment falls k - 1 months after the note's entry.
    .SqlParcelas =
        "SELECT /*PRG #1757*/ C.ID_ITEM_ENTRADA_BEM_CIAP, C.SEQUENCIAL_ITEM_ENTRADA, C.NUMERO_PARCELA, C.VALOR,\n"
        "       TO_CHAR(ADD_MONTHS(CAST(:DATA_AQUISICAO AS DATE), CAST(ROW_NUMBER() OVER (ORDER BY C.NUMERO_PARCELA) - "
        "1 AS INTEGER)),\n"
        "               'YYYY') ANO,\n"
        "       TO_CHAR(ADD_MONTHS(CAST(:DATA_AQUISICAO AS DATE), CAST(ROW_NUMBER() OVER (ORDER BY C.NUMERO_PARCELA) - "
        "1 AS INTEGER)),\n"
        "               'MM') MES,\n"
        "       SUM(C.VALOR) OVER () TOTAL_PARCELAS\n"
        "  FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP C\n"
        " WHERE C.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA\n"
        " ORDER BY C.NUMERO_PARCELA",
    .SqlExcluiParcelas =
        "BEGIN DELETE /*PRG #1757*/ FROM NORVA_MAT.ITEM_ENTRADA_BEM_CIAP"
        " WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA; END;",
    .DataComoValor = false,
    .CreditoZeroConferido = true,
    .GravaNaPropriaTransacao = true,
};

TQuery& TF_Nota_Entrada_Detalhe_Item_Novo::ItemCiap() { return *MainTable; }

// Runs at each opening, so format and caption follow the current list. An empty list has no row to
// read TOTAL_PARCELAS from, hence the explicit zero.
void TF_Nota_Entrada_Detalhe_Item_Novo::Q_CiapBemAfterOpen(TDataSet& d) {
  d.FieldByName("VALOR").DisplayFormat = "R$ ,0.000;-R$ ,0.000";
  lblTotalCiap->SetCaption(d.IsEmpty()
                               ? FormatFloat("R$ ,0.000;-R$ ,0.000", 0)
                               : FormatFloat("R$ ,0.000;-R$ ,0.000", d.FieldByName("TOTAL_PARCELAS").AsFloat()));
}

// The count and sum of the list opened again.
void TF_Nota_Entrada_Detalhe_Item_Novo::ContaParcelasCiap(double& Parcelas, double& Total) {
  // Reopened first so that the figures come from the rows as the database now returns them, not
  // from an earlier opening.
  AbreCiapBem();
  Parcelas = Q_CiapBem.IsEmpty() ? 0 : Q_CiapBem.RecordCount();
  // Every row carries the same total, so the current row is enough. An empty list yields 0 for
  // both results.
  Total = Q_CiapBem.IsEmpty() ? 0 : Q_CiapBem.FieldByName("TOTAL_PARCELAS").AsFloat();
}

// Zero means no count was given, which is also what unticking the box writes.
bool TF_Nota_Entrada_Detalhe_Item_Novo::ParcelasInformadas() { return Num(*MainTable, "NUMERO_PARCELA_CIAP_BEM") != 0; }

// The count's box is bound to the item.
void TF_Nota_Entrada_Detalhe_Item_Novo::MostraParcelas(int) {}

double TF_Nota_Entrada_Detalhe_Item_Novo::ValorParcelaMostrado() { return edtValorParcela->Value(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::MostraValorParcela(double Valor) { edtValorParcela->SetValue(Valor); }

bool TF_Nota_Entrada_Detalhe_Item_Novo::ValorParcelaVisivel() { return edtValorParcela->Visible(); }

// Runs the detail screen's own preparation for storing the item; without a current instance of
// that screen nothing happens.
void TF_Nota_Entrada_Detalhe_Item_Novo::PreparaItemCiap() {
  if (TF_Nota_Entrada_Detalhe_Novo* detalhe = TF_Nota_Entrada_Detalhe_Novo::InstanciaAtual())
    detalhe->BeforePostItemEntrada();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ExecutaBlocoCiap(const std::string& Sql, const TParametros& Parametros) {
  std::vector<std::pair<const char*, Variant>> valores;
  // The binding must stay a reference: the list keeps only the c_str() pointers, which remain
  // valid because they point into Parametros. A copied name would die at the end of each turn and
  // leave them dangling.
  for (const auto& [nome, valor] : Parametros) valores.emplace_back(nome.c_str(), valor);
  ExecutaImediato(Sql, valores);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::validaSomaParcelaCIAPBem() { return ConfereParcelasCiap(); }

void TF_Nota_Entrada_Detalhe_Item_Novo::excluirCiapItem(double SequencialItem) { ExcluiParcelasCiap(SequencialItem); }

// Tag 0 lays the block out as the form is shown; tag 1 is the clerk's click, which also
// clears the credit and its instalments when the box is unticked.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbGerarCIAPClick(TObject*) {
  TDataSet& item = *MainTable;
  const bool transferencia = vOperacaoControlePatrimonial == "T";
  // A ticked box is not enough: an item outside edit takes the other branch, which hides the block
  // and closes the list but leaves the stored values alone.
  if (cbGerarCIAP->Checked() && Editando(item)) {
    for (TControl* c : std::initializer_list<TControl*>{lblValorCredito, DBValorCredito, lblValorOriginalCiap,
                                                        dbeValorOriginalCiap, bGerarParcelas})
      c->SetVisible(true);
    cxgCiap->SetEnabled(true);
    // Only a transfer lets the clerk choose the count, so otherwise these controls stay hidden.
    for (TControl* c :
         std::initializer_list<TControl*>{lblNumeroParcela, cbNumeroParcela, lblValorParcela, edtValorParcela})
      c->SetVisible(transferencia);
    // Outside a transfer the count is fixed at 48. The original credit, shown by the loop above,
    // is hidden again, so this must come after that loop.
    if (!transferencia) {
      lblValorOriginalCiap->SetVisible(false);
      dbeValorOriginalCiap->SetVisible(false);
      item.FieldByName("NUMERO_PARCELA_CIAP_BEM").SetAsFloat(48);
    } else {
      // Leaves the count blank so that a transfer requires a choice.
      item.FieldByName("NUMERO_PARCELA_CIAP_BEM").Clear();
    }
    // Index 3 is VALOR, the one column that can be typed in, and only for a transfer.
    cxgCiap->Columns(3)->SetReadOnly(!transferencia);
    AbreCiapBem();
  } else {
    for (TControl* c : std::initializer_list<TControl*>{lblValorCredito, DBValorCredito, lblValorOriginalCiap,
                                                        dbeValorOriginalCiap, lblNumeroParcela, cbNumeroParcela,
                                                        lblValorParcela, edtValorParcela, bGerarParcelas})
      c->SetVisible(false);
    // Hiding the control does not reset it, and no column would do so either.
    edtValorParcela->SetValue(0);
    // Only the clerk's own unticking of an item in edit discards data. With Tag 0 the same branch
    // merely hides the controls.
    if (cbGerarCIAP->Tag() == 1 && Editando(item)) {
      item.FieldByName("GERAR_CIAP_BEM").SetAsInteger(0);
      // Taken before the loop below zeroes the column; afterwards the previous credit could no
      // longer be read from the row.
      valorBaseCiapOld = Num(item, "VALOR_BASE_CIAP_BEM");
      for (const char* campo : {"VALOR_BASE_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "NUMERO_PARCELA_CIAP_BEM"})
        item.FieldByName(campo).SetAsFloat(0);
      valorBaseCiapNew = 0;
      // Comes after the zeroing, so the item goes to GravaItemCiap without credit or count, and
      // before its instalments are deleted.
      GravaItemCiap();
      excluirCiapItem(Num(item, "SEQUENCIAL_ITEM_ENTRADA"));
    }
    // Closed after the deletion, so the grid does not go on showing instalments that are gone.
    Q_CiapBem.Close();
    cxgCiap->SetEnabled(false);
  }
  // Last in both branches, so the depreciation base is worked out after the credit has been
  // settled.
  if (Editando(item)) Base_Depreciacao_Bem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaChange(TObject*) {
  const double parcelas = Num(*MainTable, "NUMERO_PARCELA_CIAP_BEM");
  // The test avoids a division by zero when no count is chosen. A credit of 4800 in 48 instalments
  // shows 100; 1000 in 3 shows 333.333, so the shown value times the count can differ slightly
  // from the credit.
  edtValorParcela->SetValue(parcelas > 0 ? Num(*MainTable, "VALOR_BASE_CIAP_BEM") / parcelas : 0);
}

// With all 48 instalments the original credit is the credit itself; with fewer the clerk
// types it.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbNumeroParcelaExit(TObject*) {
  TDataSet& item = *MainTable;
  const bool todas = Num(item, "NUMERO_PARCELA_CIAP_BEM") == 48;
  dbeValorOriginalCiap->SetEnabled(!todas);
  dbeValorOriginalCiap->SetColor(todas ? clMenu : clWindow);
  // The box is enabled and coloured even while browsing, but the row is written only in edit.
  if (!Editando(item)) return;
  // With a credit of 960, choosing 48 sets the original credit to 960. Going down to 24 finds the
  // two equal and clears it to 0, ready for typing; an original credit of 1200 would differ and be
  // kept. One typed equal to the credit is cleared too.
  if (todas)
    item.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(Num(item, "VALOR_BASE_CIAP_BEM"));
  else if (Num(item, "VALOR_ORIGINAL_CIAP_BEM") == Num(item, "VALOR_BASE_CIAP_BEM"))
    item.FieldByName("VALOR_ORIGINAL_CIAP_BEM").SetAsFloat(0);
}

// The instalment value is typed only for a transfer of an open note.
void TF_Nota_Entrada_Detalhe_Item_Novo::tsCiapShow(TObject*) {
  // Only the first letter of SITUACAO counts, and Copy numbers characters from 1, so any status
  // beginning with F locks the column.
  const bool editavel =
      vOperacaoControlePatrimonial == "T" && Copy(Nota().FieldByName("SITUACAO").AsString(), 1, 1) != "F";
  // Set again at each showing of the page, since both the operation and the note's status may
  // differ from the last time.
  cxgCiap->Columns(3)->SetReadOnly(!editavel);
}
