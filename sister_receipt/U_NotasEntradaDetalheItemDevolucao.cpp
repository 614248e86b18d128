/*
 * Builds the edit dialog of a customer-return item, with the data-bound controls tied to one data
 * source and so to the same current row. The panel holds the product, quantities and total; the
 * group below it holds the CFOP and NCM, then tabs for ICMS, ICMS ST, IPI and PIS/COFINS. Each
 * table row ties an edit to a column and to its handlers, and that wiring decides what leaving the
 * field sets off: a new total, a validation or a tax recomputation. State that depends on the row
 * is set by FormShow at each opening.
 */
#include "sister_receipt/U_NotasEntradaDetalheItemDevolucao.h"

#include "platform/db/data_source.h"
#include "platform/ui/declare.h"

// `Itens` is kept as a plain pointer and handed to the data controls as well, so it has to outlive
// the dialog. The handlers reach the row through it and read the fields, not the text shown in the
// edits.
TF_NotasEntradaDetalheItemDevolucao::TF_NotasEntradaDetalheItemDevolucao(TComponent* AOwner, TDataSource* Itens)
    : TF_DetailGrid2(AOwner), itens_(Itens) {
  SetName("F_NotasEntradaDetalheItemDevolucao");
  SetCaption("Detalhes Item Entrada - Devolução");
  SetBounds(0, 0, 820, 490);
  // The dialog edits an existing row, so both ways of starting a new one are hidden, and the menu
  // entry is disabled too.
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  Novo1->SetEnabled(false);
  using F = TF_NotasEntradaDetalheItemDevolucao;
  // One handler serves the code edits; it is bound once here and placed in the key slot of each
  // row that has a search.
  const TKeyEvent f3 = Bind(this, &F::CampoKeyDown);
  // The edits that recompute only on a change remember their text on entering.
  const TNotifyEvent lembra = Bind(this, &F::LembraEntrada);
  // Both handlers recompute ICMS, ICMS ST and IPI; the flag adds PIS and COFINS. Freight changed
  // from 10 to 12 ends in Calcula_Impostos(true, true, true, true, true), an IPI rate in (true,
  // true, true, false, false). An edit given either one also needs `lembra` in its enter slot,
  // otherwise the comparison on leaving has no fresh text to work with.
  const TNotifyEvent todos = [this](TObject* s) { RecalculaSeMudou(s, true); };
  const TNotifyEvent impostos = [this](TObject* s) { RecalculaSeMudou(s, false); };

  // The product with its name, then its quantities and the total.
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 104});
  // The slots are positional: edit, name, caption, column, {left, top, width}, search button,
  // exit, key and enter handlers. An empty {} keeps the place of a slot that is not used, so
  // dropping one would shift the handlers after it. Quantity and weight share an exit because
  // either may be the factor of the total. The unit price has no enter handler: its exit just
  // rewrites the total and compares nothing.
  AddCaptionedFields<TDBEdit>(
      this, {.Parent = Panel1, .DataSource = Itens},
      {
          {&DBEdit1,
           "DBEdit1",
           "Produto",
           "CODIGO_PRODUTO",
           {8, 6, 80},
           {"b_produto", &b_produto, Bind(this, &F::b_produtoClick)},
           Bind(this, &F::DBEdit1Exit),
           f3},
          {&DBEdit3, "DBEdit3", "Quantidade", "QUANTIDADE", {8, 54, 110}, {}, Bind(this, &F::DBEdit3Exit), {}, lembra},
          {&DBEdit4, "DBEdit4", "Valor Unitário", "VALOR_UNITARIO", {130, 54, 110}, {}, Bind(this, &F::DBEdit4Exit)},
          {&DBEdit2, "DBEdit2", "Peso", "PESO", {252, 54, 110}, {}, Bind(this, &F::DBEdit3Exit), {}, lembra},
          {&DBEdit7, "DBEdit7", "Unidade", "CODIGO_UNIDADE_MEDIDA", {374, 54, 60}},
      });
  // Starts at 118, 30 pixels past the end of the product edit (8 + 80 = 88).
  DBText2 = Add<TDBText>(
      this, "DBText2",
      {.Parent = Panel1, .Bounds = {118, 26, 680, 17}, .DataSource = Itens, .DataField = "DESCRICAO_PRODUTO"});

  // The unit is for display here, yet it matters to the amount: Valor_Total reads
  // CODIGO_UNIDADE_MEDIDA to choose between weight and quantity.
  DBEdit7->SetEnabled(false);
  Add<TLabel>(this, "lblDBText1", {.Parent = Panel1, .Bounds = {476, 54, 120, 16}, .Caption = "Valor Total"});
  AddCaptionedFields<TDBEdit>(this, {.Parent = Panel1, .DataSource = Itens}, {});
  // Plain text rather than an edit, since the total is derived: Valor_Total writes VALOR_TOTAL and
  // the control follows the row.
  DBText1 =
      Add<TDBText>(this, "DBText1",
                   {.Parent = Panel1, .Bounds = {476, 74, 130, 17}, .DataSource = Itens, .DataField = "VALOR_TOTAL"});

  // The CFOP with its name, the NCM with the insurance and freight, then the tax tabs.
  GroupBoxTributacao = Add<TGroupBox>(this, "GroupBoxTributacao", {.Align = alClient, .Caption = "Tributação"});
  // CFOP and NCM share their enter and exit handlers. Entering either one remembers the row's
  // CFOP, not the text of the edit entered, so passing through the NCM validates the CFOP again
  // but counts as an unchanged CFOP. Insurance and freight ask for all the taxes, PIS and COFINS
  // included.
  AddCaptionedFields<TDBEdit>(
      this, {.Parent = GroupBoxTributacao, .DataSource = Itens},
      {
          {&DBEditCFOP,
           "DBEditCFOP",
           "CFOP",
           "CODIGO_NATUREZA_OPERACAO",
           {8, 18, 70},
           {"btn_cfop", &btn_cfop, Bind(this, &F::btn_cfopClick)},
           Bind(this, &F::DBEditCFOPExit),
           f3,
           Bind(this, &F::DBEditCFOPEnter)},
          {&DBEdit5,
           "DBEdit5",
           "NCM",
           "NCM",
           {8, 66, 120},
           {},
           Bind(this, &F::DBEditCFOPExit),
           f3,
           Bind(this, &F::DBEditCFOPEnter)},
          {&DBEditSeguro, "DBEditSeguro", "Seguro", "VALOR_SEGURO", {140, 66, 110}, {}, todos, {}, lembra},
          {&DBEditFrete, "DBEditFrete", "Frete", "VALOR_FRETE", {262, 66, 110}, {}, todos, {}, lembra},
      });
  // DBEditCFOPExit fills this column from the register once the CFOP has passed its checks, and
  // clears it when the code is refused as invalid for an entry.
  DBText5 = Add<TDBText>(this, "DBText5",
                         {.Parent = GroupBoxTributacao,
                          .Bounds = {108, 38, 700, 17},
                          .DataSource = Itens,
                          .DataField = "DESCRICAO_NATUREZA_OPERACAO"});

  // The form's 490 less the panel's 104 and these 230 leaves at most 156 for the CFOP and NCM rows
  // above, the lower of which starts at 66. A taller page control would cover them.
  PageControl1 =
      Add<TPageControl>(this, "PageControl1", {.Parent = GroupBoxTributacao, .Align = alBottom, .Height = 230});

  tbsIcms = Add<TTabSheet>(this, "tbsIcms", {.Parent = PageControl1, .Caption = "ICMS"});
  // Volta asks the sheet for its page control to bring the tab forward before focusing an edit.
  // When that link is null it skips the activation, and an edit on a hidden tab cannot take the
  // focus.
  tbsIcms->SetPageControl(PageControl1);
  // Three ways of leaving a field meet on this tab. The rate compares numbers through its own
  // enter and exit pair, the reduction compares remembered text, and the deferred percentage
  // recomputes each time it is left. Base and value have no handlers, so typing there sets off no
  // recomputation.
  AddCaptionedFields<TDBEdit>(this, {.Parent = tbsIcms, .DataSource = Itens},
                              {
                                  {&DBEdtSTributariaICMS,
                                   "DBEdtSTributariaICMS",
                                   "Situação Tributária",
                                   "SITUACAO_TRIBUTARIA_ICMS",
                                   {8, 8, 50},
                                   {"btn_STributaria", &btn_STributaria, Bind(this, &F::btn_STributariaClick)},
                                   Bind(this, &F::DBEdtSTributariaICMSExit),
                                   f3,
                                   Bind(this, &F::DBEdtSTributariaICMSEnter)},
                                  {&DBEdtAliquotaICMS,
                                   "DBEdtAliquotaICMS",
                                   "Alíquota",
                                   "ALIQUOTA_ICMS_NFE",
                                   {8, 56, 100},
                                   {},
                                   Bind(this, &F::DBEdtAliquotaICMSExit),
                                   {},
                                   Bind(this, &F::DBEdtAliquotaICMSEnter)},
                                  {&DBEdtReducaoICMS,
                                   "DBEdtReducaoICMS",
                                   "% Redução",
                                   "REDUCAO_BASE_ICMS",
                                   {150, 56, 100},
                                   {},
                                   impostos,
                                   {},
                                   lembra},
                                  {&DBEdtBCICMS, "DBEdtBCICMS", "Base de Cálculo", "BASE_CALCULO_ICMS", {292, 56, 120}},
                                  {&DBEdtValorICMS, "DBEdtValorICMS", "Valor ICMS", "VALOR_ICMS_NFE", {454, 56, 120}},
                                  {&edtIcmsDiferido,
                                   "edtIcmsDiferido",
                                   "% ICMS Diferido",
                                   "ICMS_DIFERIDO",
                                   {616, 56, 100},
                                   {},
                                   Bind(this, &F::edtIcmsDiferidoExit)},
                              });

  tbsIcmsSt = Add<TTabSheet>(this, "tbsIcmsSt", {.Parent = PageControl1, .Caption = "ICMS ST"});
  tbsIcmsSt->SetPageControl(PageControl1);
  // Reduction and rate recompute when changed; base and value have no handlers. The four edits
  // open and close together in Habilita_Impostos, according to the ICMS situation chosen on the
  // previous tab.
  AddCaptionedFields<TDBEdit>(
      this, {.Parent = tbsIcmsSt, .DataSource = Itens},
      {
          {&DBEdtReducaoICMSST,
           "DBEdtReducaoICMSST",
           "% Redução",
           "ALIQUOTA_REDUCAO_ICMS_ST",
           {8, 8, 100},
           {},
           impostos,
           {},
           lembra},
          {&DBEdtBCICMSST, "DBEdtBCICMSST", "Base de Cálculo", "BASE_CALCULO_ICMS_ST", {150, 8, 120}},
          {&DBEdtValorICMSST, "DBEdtValorICMSST", "Valor ICMS ST", "VALOR_ICMS_ST", {312, 8, 120}},
          {&DBEdtAliquotaICMSST,
           "DBEdtAliquotaICMSST",
           "Alíquota",
           "ALIQUOTA_ICMS_ST",
           {474, 8, 100},
           {},
           impostos,
           {},
           lembra},
      });

  tbsIpi = Add<TTabSheet>(this, "tbsIpi", {.Parent = PageControl1, .Caption = "IPI"});
  tbsIpi->SetPageControl(PageControl1);
  // The situation has its own enter and exit because a change there also alters which taxes apply;
  // the rate needs just the remembered-text comparison.
  AddCaptionedFields<TDBEdit>(
      this, {.Parent = tbsIpi, .DataSource = Itens},
      {
          {&DBEditSTributariaIPI,
           "DBEditSTributariaIPI",
           "Situação Tributária",
           "SITUACAO_TRIBUTARIA_IPI",
           {8, 8, 50},
           {"Btn_STributariaIPI", &Btn_STributariaIPI, Bind(this, &F::Btn_STributariaIPIClick)},
           Bind(this, &F::DBEditSTributariaIPIExit),
           f3,
           Bind(this, &F::DBEditSTributariaIPIEnter)},
          {&DBEdtAliquotaIPI,
           "DBEdtAliquotaIPI",
           "Alíquota",
           "ALIQUOTA_IPI_NFE",
           {8, 56, 100},
           {},
           impostos,
           {},
           lembra},
          {&DBEdtBCIPI, "DBEdtBCIPI", "Base de Cálculo", "BASE_CALCULO_IPI", {150, 56, 120}},
          {&DBEdtValorImpostoIPI, "DBEdtValorImpostoIPI", "Valor IPI", "VALOR_IPI_NFE", {312, 56, 120}},
      });

  tbsPisCofins = Add<TTabSheet>(this, "tbsPisCofins", {.Parent = PageControl1, .Caption = "PIS/COFINS"});
  tbsPisCofins->SetPageControl(PageControl1);
  // One situation, held in SITUACAO_TRIBUTARIA_PIS, governs both PIS and COFINS. The two rates
  // share DBEdit53Exit, which works out both values again from the total without comparing, so
  // neither needs an enter handler.
  AddCaptionedFields<TDBEdit>(this, {.Parent = tbsPisCofins, .DataSource = Itens},
                              {
                                  {&DBEdit49,
                                   "DBEdit49",
                                   "Base de Crédito",
                                   "CODIGO_BASE_CREDITO",
                                   {8, 8, 50},
                                   {"b_base_credito", &b_base_credito, Bind(this, &F::b_base_creditoClick)},
                                   Bind(this, &F::DBEdit49Exit),
                                   f3},
                                  {&DBEdit50,
                                   "DBEdit50",
                                   "Tipo de Crédito",
                                   "CODIGO_TIPO_CREDITO",
                                   {8, 54, 50},
                                   {"b_tipo_credito", &b_tipo_credito, Bind(this, &F::b_tipo_creditoClick)},
                                   Bind(this, &F::DBEdit50Exit),
                                   f3},
                                  {&DBEdit51,
                                   "DBEdit51",
                                   "Situação Tributária",
                                   "SITUACAO_TRIBUTARIA_PIS",
                                   {8, 100, 50},
                                   {"b_sit_pis_cofins", &b_sit_pis_cofins, Bind(this, &F::b_sit_pis_cofinsClick)},
                                   Bind(this, &F::DBEdit51Exit),
                                   f3},
                                  {&DBEdit52, "DBEdit52", "Base PIS/COFINS", "BASE_CALCULO_PIS", {8, 150, 110}},
                                  {&DBEdit53,
                                   "DBEdit53",
                                   "Alíquota PIS",
                                   "ALIQUOTA_PERCENTUAL_PIS",
                                   {130, 150, 90},
                                   {},
                                   Bind(this, &F::DBEdit53Exit)},
                                  {&DBEdit56, "DBEdit56", "Valor PIS", "VALOR_PIS_NFE", {260, 150, 110}},
                                  {&DBEdit54,
                                   "DBEdit54",
                                   "Alíquota COFINS",
                                   "ALIQUOTA_PERCENTUAL_COFINS",
                                   {410, 150, 90},
                                   {},
                                   Bind(this, &F::DBEdit53Exit)},
                                  {&DBEdit57, "DBEdit57", "Valor COFINS", "VALOR_COFINS_NFE", {540, 150, 110}},
                              });
  // This text and the credit type's below are also passed to the validations in DBEdit49Exit and
  // DBEdit50Exit, besides showing the row's column.
  DBText14 = Add<TDBText>(this, "DBText14",
                          {.Parent = tbsPisCofins,
                           .Bounds = {88, 28, 600, 17},
                           .DataSource = Itens,
                           .DataField = "DESCRICAO_BASE_CREDITO"});
  DBText15 = Add<TDBText>(this, "DBText15",
                          {.Parent = tbsPisCofins,
                           .Bounds = {88, 74, 600, 17},
                           .DataSource = Itens,
                           .DataField = "DESCRICAO_TIPO_CREDITO"});

  DeclaraImpostos();
  // The ICMS ST edits start closed. FormShow then calls Habilita_Impostos, which opens them if the
  // row's ICMS situation has SUBSTITUICAO_TRIBUTARIA equal to 1.
  for (TDBEdit* e : {DBEdtReducaoICMSST, DBEdtBCICMSST, DBEdtValorICMSST, DBEdtAliquotaICMSST}) FechaCampo(e);
}
