// The older item form's declared part: its datasets and controls, top to bottom.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "receipt_items/rotinas/item_consultas.h"

#include "core/rotinas_tela.h"
#include "platform/ui/declare.h"
#include "platform/ui/declare_bound.h"

// Builds the item form in two steps: one method gives the queries their database name or SQL text,
// the other creates the controls and ties them to data and events. SQL parameters such as MATERIAL
// or CODIGO_BEM get no value here, so they must be set before a query is opened. The data-bound
// controls share one data source that belongs to the Detalhe form, so what the user types goes to
// that form's current item, and two controls on the same field edit the same value. Calculations
// and checks sit in the handlers attached through Bind; this code settles which event of which
// control reaches which handler.
void TF_Nota_Entrada_Detalhe_Item::CriaDatasets() {
  // These eleven queries receive a database name and no SQL text at this point, so their statement
  // has to be assigned before they are opened. A query that is neither in this list nor passed to
  // Declara below gets no setup from this method.
  for (TQuery* q :
       {&Q_Objeto_Custo_Empenho, &Q_Total_Custo, &Q_Viagem_Despesa, &Q_VerificaOrdemServicoIndustrial, &Q_LoteValidade,
        &Q_TotalLote, &Q_Localizacao_Bem, &Q_SeriePlaca, &Q_CiapBem, &Q_BaseCreditoCFOP, &Q_Adicao})
    q->DatabaseName = "Data_Base";
  // The statement comes from a named constant, as it does for Q_NF_Origem and
  // Q_FormatoICMSSTRetido, so a change to its columns or parameters is made at the constant and
  // reaches whatever else uses it.
  Declara(Q_Categoria, {.Sql = kSqlCategoriaItem});
  // Offers the units a material can be converted from: the inner join keeps a unit only when a
  // conversion row of that material names it, so a material without conversion rows yields an
  // empty list. There is no DISTINCT, so two conversion rows with the same unit would list it
  // twice. DBLookupComboBox1 names the same two columns as its key and list fields.
  Declara(Q_Unidade, {.Sql = "SELECT /*PRG #1757*/ U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO\n"
                             "  FROM NORVA_MAT.UNIDADE_MEDIDA U JOIN NORVA_MAT.CONVERSAO_UNIDADE C\n"
                             "    ON C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA\n"
                             " WHERE C.CODIGO_MATERIAL = :MATERIAL\n"
                             " ORDER BY U.CODIGO_UNIDADE_MEDIDA"});
  // The notes complementing a note of the company given, of the partner, in the same company.
  Declara(Q_NF_Complementar,
          {.Sql = std::string(kSqlNotasComplementares) +
                  " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND NE.CODIGO_EMPRESA = :EMPRESA\n"
                  "   AND NE2.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n" +
                  kSqlNotasComplementaresParceiro});
  // Unlike the query above, this one takes its whole statement from the constant, with no
  // condition appended here.
  Declara(Q_NF_Origem, {.Sql = kSqlNotaOrigem});
  Declara(Q_NF_Item,
          {.Sql = std::string("SELECT /*PRG #1757*/ I.*, NE.CODIGO_INDICE, NE.DATA_EMISSAO, NE.CODIGO_EMPRESA "
                              "CODIGO_EMPRESA_NOTA,\n"
                              "       NE.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA, NE.DESCONTOS DESCONTOS_NOTA,\n"
                              "       NE.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, NE.FRETE FRETE_NOTA\n") +
                  kSqlItensDoMaterialNaNota});
  // The goods reception of the same note (company, number, series, supplier) against the
  // warehouses of its stored items.
  Declara(
      Q_ValidaNotaAlmoxarifado,
      {.Sql = "SELECT /*PRG #1757*/ R.ID_ITEM_RECEPCAO_PRODUTO, R.ALMOXARIFADO_RECEPCAO, A.NOME NOME_ALMOXARIFADO,\n"
              "       N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.SERIE, N.CODIGO_EMPRESA, N.CODIGO_FORNECEDOR, "
              "N.DATA_EMISSAO,\n"
              "       I.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA_ITEM, I.CODIGO_MATERIAL\n"
              "  FROM NORVA_MAT.NOTA_ENTRADA N\n"
              "  JOIN NORVA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
              "  JOIN NORVA_VEN.ITEM_RECEPCAO_PRODUTO R ON R.ALMOXARIFADO_RECEPCAO = I.CODIGO_ALMOXARIFADO\n"
              "  LEFT JOIN NORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = R.ALMOXARIFADO_RECEPCAO\n"
              " WHERE N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.NOTA_ENTRADA = :NOTA_ENTRADA AND N.SERIE = :SERIE\n"
              "   AND N.CODIGO_FORNECEDOR = :ENTIDADE\n"
              " ORDER BY R.ID_ITEM_RECEPCAO_PRODUTO"});
  // One asset by code with its category, brand, model, cost object and place.
  Declara(Q_Bem,
          {.Sql = "SELECT /*PRG #1757*/ B.ID_BEM, B.DESCRICAO, B.COMPLEMENTO, B.ID_CATEGORIA, B.ID_MARCA_BEM, "
                  "B.ID_MODELO_BEM,\n"
                  "       B.NUMERO_SERIE, B.VALOR_BASE_DEPRECIACAO, B.VIDA_UTIL, B.TAXA_DEPRECIACAO, "
                  "B.VALOR_DEPRECIACAO_ACUMULADA,\n"
                  "       B.CODIGO_OBJETO_CUSTO, B.ID_LOCAL, B.RESPONSAVEL, C.DESCRICAO DESC_CATEGORIA, MA.CODIGO "
                  "CODIGO_MARCA_BEM,\n"
                  "       MA.DESCRICAO DESC_MARCA_BEM, MO.CODIGO CODIGO_MODELO_BEM, MO.DESCRICAO DESC_MODELO_BEM,\n"
                  "       O.DESCRICAO DESC_OBJETO_CUSTO, L.DESCRICAO DESC_LOCAL\n"
                  "  FROM NORVA_FIS.BEM B\n"
                  "  LEFT JOIN NORVA_FIS.CATEGORIA C ON C.ID_CATEGORIA = B.ID_CATEGORIA\n"
                  "  LEFT JOIN NORVA_FIS.MARCA_BEM MA ON MA.ID_MARCA_BEM = B.ID_MARCA_BEM\n"
                  "  LEFT JOIN NORVA_FIS.MODELO_BEM MO ON MO.ID_MODELO_BEM = B.ID_MODELO_BEM\n"
                  "  LEFT JOIN NORVA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = B.CODIGO_OBJETO_CUSTO\n"
                  "  LEFT JOIN NORVA_FIS.LOCAL L ON L.ID_LOCAL = B.ID_LOCAL\n"
                  " WHERE B.CODIGO_BEM = :CODIGO_BEM"});
  // Declares the rows of retained-ST formats. The combo box DBLCBFormatoICMSST, created in
  // CriaLayout, expects the columns CODIGO and DESCRICAO from its list source, so keep those names
  // if the statement behind it changes.
  Declara(Q_FormatoICMSSTRetido, {.Sql = kSqlFormatoIcmsStRetido});
}

// Creates the controls in an order that matters: a container has to be assigned to its member
// before a child names it as Parent, and a page control must exist before Aba adds sheets to it.
// When moving a block, take its container's creation along or keep it above. The alias F merely
// shortens the handler names given to Bind.
void TF_Nota_Entrada_Detalhe_Item::CriaLayout() {
  using F = TF_Nota_Entrada_Detalhe_Item;
  // Detalhe must already point to a live form here, because the address of its data source is
  // taken at once. The bound controls receive that address rather than a source of their own, so
  // the Detalhe form has to outlive their use of it.
  TDataSource* ds = &Detalhe->DS_Item_Entrada;
  // Keeps the owner and data source together, so the short calls below pass just parent, name,
  // bounds, caption or field, and events. Bounds read left, top, width, height: the product code
  // box {8, 18, 80, 21} ends at 88, and its button starts at 90. Controls needing further
  // properties, such as OnKeyPress, OnChange or ReadOnly, are built with Add and must name ds
  // themselves.
  const TDeclaracaoLigada declara(this, ds);
  // Creates a tab sheet and attaches it to its page control. The init argument is taken by value
  // and its Parent and Caption are overwritten, so callers use it for events alone; a parent or
  // caption set there would be lost. The page control must not be null, as it serves both as
  // parent and in SetPageControl.
  const auto Aba = [&](TPageControl* pc, const char* nome, const char* titulo, TControlInit init = {}) {
    init.Parent = pc;
    init.Caption = titulo;
    TTabSheet* aba = Add<TTabSheet>(this, nome, std::move(init));
    aba->SetPageControl(pc);
    return aba;
  };
  // One handler serves six "Libera" boxes: ICMS base, ICMS value, IPI, PIS, COFINS and ISS. A
  // change inside chkLiberadoICMSClick therefore affects each of these taxes, not just the ICMS
  // its name mentions. CKLIBERABASEDIF is the exception and has a handler of its own.
  const TNotifyEvent liberacao = Bind(this, &F::chkLiberadoICMSClick);

  // The height is the sum of the blocks inside: taxes from 22 to 222, the code row from 224 to
  // 320, and the values panel from 322 to 468, which leaves 4 pixels at the bottom. Making one
  // block taller means moving those beneath it and raising 472, or the lowest controls are cut
  // off.
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 472});
  // The note's shares carried by the item.
  Label7 = declara.Rotulo(Panel1, "Label7", {640, 4, 118, 16}, "Despesas Acessórias");
  // Texto shows a field without letting the user edit it, so this share and the note discount
  // beside it can be read here but not changed.
  DBText18 = declara.Texto(Panel1, "DBText18", {760, 4, 80, 16}, "DESPESAS_ACESSORIAS");
  Label8 = declara.Rotulo(Panel1, "Label8", {846, 4, 88, 16}, "Desconto Nota");
  txtDescontoNota = declara.Texto(Panel1, "txtDescontoNota", {936, 4, 70, 16}, "DESCONTO_NOTA");

  // Taxes.
  GroupBox1 =
      Add<TGroupBox>(this, "GroupBox1", {.Parent = Panel1, .Bounds = {4, 22, 1000, 200}, .Caption = "Tributação"});
  Label17 = declara.Rotulo(GroupBox1, "Label17", {8, 18, 70, 16}, "Código NCM");
  DBTextNCM = declara.Texto(GroupBox1, "DBTextNCM", {80, 18, 100, 16}, "CODIGO_NCM");
  Label18 = declara.Rotulo(GroupBox1, "Label18", {190, 18, 36, 16}, "CFOP");
  // The code box has its own enter, exit and key handlers, and the button b_cfop next to it has a
  // separate click handler. A rule that must hold however the CFOP is chosen has to be reached
  // from both routes.
  DBEdit18 = declara.Campo(GroupBox1, "DBEdit18", {228, 14, 60, 21}, "CODIGO_NATUREZA_OPERACAO",
                           {.OnEnter = Bind(this, &F::DBEdit18Enter),
                            .OnExit = Bind(this, &F::DBEdit18Exit),
                            .OnKeyDown = Bind(this, &F::DBEdit18KeyDown)});
  b_cfop = declara.Botao(GroupBox1, "b_cfop", {290, 14, 21, 21}, {.OnClick = Bind(this, &F::b_cfopClick)});
  // The description is a field of the item record itself, not a lookup made by this control. Code
  // that changes CODIGO_NATUREZA_OPERACAO must also bring this field up to date, or the old text
  // stays beside the new code.
  DBText2 = declara.Texto(GroupBox1, "DBText2", {316, 18, 330, 16}, "DESCRICAO_NATUREZA_OPERACAO");
  cbNaoConsideraDesconto =
      declara.Caixa(GroupBox1, "cbNaoConsideraDesconto", {660, 16, 300, 17}, "Não Considerar Desconto nos Impostos",
                    "NAO_CONSIDERA_DESCONTO", {.OnClick = Bind(this, &F::cbNaoConsideraDescontoClick)});
  // Lies inside the tax group: top 40 plus height 154 ends at 194, within the group's 200. The
  // sheets are added to it right below, before any tax field is created, because those fields take
  // the sheets as parents.
  PageControl4 = Add<TPageControl>(
      this, "PageControl4",
      {.Parent = GroupBox1, .Bounds = {6, 40, 988, 154}, .OnChange = Bind(this, &F::PageControl4Change)});
  TabSheet10 = Aba(PageControl4, "TabSheet10", "ICMS");
  TSICMSST = Aba(PageControl4, "TSICMSST", "ICMS ST");
  TabSheet12 = Aba(PageControl4, "TabSheet12", "IPI");
  TabSheet13 = Aba(PageControl4, "TabSheet13", "PIS/COFINS");
  TabSheet14 = Aba(PageControl4, "TabSheet14", "ISS");
  TabIVA = Aba(PageControl4, "TabIVA", "IVA");
  // This sheet and tbPrevidencia carry their own OnShow handler in addition to the page control's
  // OnChange, so switching to either of them can run code in both places. The other six tax sheets
  // rely on OnChange alone.
  tbDifal = Aba(PageControl4, "tbDifal", "DIFAL", {.OnShow = Bind(this, &F::tbDifalShow)});
  tbPrevidencia = Aba(PageControl4, "tbPrevidencia", "Previdência", {.OnShow = Bind(this, &F::tbPrevidenciaShow)});

  // P is a moving parent: each section points it at its sheet or panel before adding controls. A
  // control inserted above the next assignment of P lands on the previous sheet, with no error to
  // show it.
  TWinControl* P = TabSheet10;
  // A caption whose result is dropped has no member pointer, so handlers cannot reach it through
  // the class. If a rule needs to hide or rename one, assign it to a member as is done for Label4.
  declara.Rotulo(P, "Label21", {8, 4, 120, 16}, "Situação Tributária");
  // Built with Add because it also needs OnKeyPress. The field it edits,
  // CODIGO_SITUACAO_TRIBUTARIA, is edited by DBEditRubro on the IVA sheet as well, so a value
  // typed in one appears in the other and a format rule for one tax affects both.
  DBEdit20 = Add<TDBEdit>(this, "DBEdit20",
                          {.Parent = P,
                           .Bounds = {8, 20, 50, 21},
                           .DataSource = ds,
                           .DataField = "CODIGO_SITUACAO_TRIBUTARIA",
                           .OnEnter = Bind(this, &F::DBEdit20Enter),
                           .OnExit = Bind(this, &F::DBEdit20Exit),
                           .OnKeyPress = Bind(this, &F::DBEdit20KeyPress),
                           .OnKeyDown = Bind(this, &F::DBEdit20KeyDown)});
  Label4 = declara.Rotulo(P, "Label4", {124, 4, 60, 16}, "Alíquota");
  // EntraImposto and SaiImposto are shared by eight tax fields, and a field that takes one takes
  // the other. Keep the pair together when adding a field, and keep both handlers free of
  // assumptions about which control called them unless they check the sender.
  DBEdit4 = declara.Campo(P, "DBEdit4", {124, 20, 60, 21}, "ICMS",
                          {.OnEnter = Bind(this, &F::EntraImposto), .OnExit = Bind(this, &F::SaiImposto)});
  declara.Rotulo(P, "Label22", {192, 4, 104, 16}, "Aliquota Redução");
  DBEdit16 = declara.Campo(P, "DBEdit16", {192, 20, 70, 21}, "REDUCAO_ICMS",
                           {.OnEnter = Bind(this, &F::EntraImposto), .OnExit = Bind(this, &F::SaiImposto)});
  declara.Rotulo(P, "Label24", {300, 4, 90, 16}, "Base Cálculo");
  DBEdit43 = declara.Campo(P, "DBEdit43", {300, 20, 90, 21}, "BASE_CALCULO_ICMS",
                           {.OnEnter = Bind(this, &F::EntraImposto), .OnExit = Bind(this, &F::SaiImposto)});
  declara.Rotulo(P, "Label25", {400, 4, 90, 16}, "Valor Imposto");
  // Besides the shared enter and exit pair, this value has an OnChange handler that reacts while
  // the text is changing, before the field is left. That is why it is built with Add and names ds
  // itself.
  DBEdit44 = Add<TDBEdit>(this, "DBEdit44",
                          {.Parent = P,
                           .Bounds = {400, 20, 90, 21},
                           .DataSource = ds,
                           .DataField = "VALOR_ICMS_NFE",
                           .OnEnter = Bind(this, &F::EntraImposto),
                           .OnExit = Bind(this, &F::SaiImposto),
                           .OnChange = Bind(this, &F::DBEdit44Change)});
  declara.Rotulo(P, "Label26", {500, 4, 90, 16}, "ICMS Diferido");
  // Has an exit handler of its own and no enter handler, so edtIcmsDiferidoExit cannot count on
  // anything that EntraImposto prepares for the neighbouring fields.
  edtIcmsDiferido = declara.Campo(P, "edtIcmsDiferido", {500, 20, 70, 21}, "ICMS_DIFERIDO",
                                  {.OnExit = Bind(this, &F::edtIcmsDiferidoExit)});
  declara.Rotulo(P, "Label27", {500, 48, 120, 16}, "ICMS Destacado Nota");
  Edt_ValorIcmsDestacadoNfe =
      declara.Campo(P, "Edt_ValorIcmsDestacadoNfe", {500, 64, 90, 21}, "VALOR_ICMS_DESTACADO_NFE",
                    {.OnEnter = Bind(this, &F::EntraImposto), .OnExit = Bind(this, &F::SaiImposto)});
  // The "Libera" boxes share one caption, so position tells the user what each releases: this one
  // at left 300 sits under the tax base, the next at left 400 under the tax value. Move a box
  // together with its field. Its column, TRIBUTACAO_ALTERADA_MANUAL, does not follow the LIBERADO_
  // naming of the other boxes that share the handler.
  chkLiberadaBaseICMS = declara.Caixa(P, "chkLiberadaBaseICMS", {300, 44, 90, 17}, "Libera",
                                      "TRIBUTACAO_ALTERADA_MANUAL", {.OnClick = liberacao});
  chkLiberadoICMS = declara.Caixa(P, "chkLiberadoICMS", {400, 44, 90, 17}, "Libera", "LIBERADO_VALOR_ICMS_NFE1",
                                  {.OnClick = liberacao});
  ckbBaseICMSPauta =
      declara.Caixa(P, "ckbBaseICMSPauta", {8, 48, 230, 17}, "Base ICMS Calculada com Pauta", "MODALIDADE_ICMS");
  // The box reports how the base was obtained and is not a choice for the user, so it is disabled
  // once created. It still follows MODALIDADE_ICMS through the data source. ckbBaseICMSSTPauta is
  // treated the same way on the ST sheet.
  ckbBaseICMSPauta->SetEnabled(false);
  // Children of this group use coordinates relative to it, so their left positions start again at
  // 8. The group runs from 610 to 976 and so fits the 988 pixels of the page control; widening it
  // by more than a few pixels would cut it off.
  GroupBox5 = Add<TGroupBox>(this, "GroupBox5",
                             {.Parent = P, .Bounds = {610, 0, 366, 110}, .Caption = "Diferencial de Alíquota"});
  declara.Rotulo(GroupBox5, "LabelBaseDiferencial", {8, 16, 80, 16}, "Base Cálculo");
  DBEditBASEDIFERENCIAL =
      declara.Campo(GroupBox5, "DBEditBASEDIFERENCIAL", {8, 32, 90, 21}, "BASE_DIFERENCIAL_ALIQUOTA",
                    {.OnExit = Bind(this, &F::DBEditBASEDIFERENCIALExit)});
  // Has no caption because it stands directly beside the base field, so the hint carries the
  // explanation. The checked and unchecked texts are spelled out: ticking writes "1" to
  // LIBERA_BASE_DIF_ALIQUOTA and clearing writes "0", and code that tests the field has to compare
  // with those values.
  CKLIBERABASEDIF = Add<TDBCheckBox>(this, "CKLIBERABASEDIF",
                                     {.Parent = GroupBox5,
                                      .Bounds = {100, 34, 20, 17},
                                      .Hint = "Alterar o valor da base de cálculo diferencial aliquota",
                                      .DataSource = ds,
                                      .DataField = "LIBERA_BASE_DIF_ALIQUOTA",
                                      .ValueChecked = "1",
                                      .ValueUnchecked = "0",
                                      .OnClick = Bind(this, &F::CKLIBERABASEDIFClick)});
  declara.Rotulo(GroupBox5, "LabelDiferencialAliquota", {130, 16, 115, 16}, "Diferencial Aliquota");
  DBEdit45 = declara.Campo(GroupBox5, "DBEdit45", {130, 32, 70, 21}, "DIFERENCIAL_ALIQUOTA",
                           {.OnExit = Bind(this, &F::DBEdit45Exit)});
  declara.Rotulo(GroupBox5, "Label30", {250, 16, 110, 16}, "Aliq. ICMS Interno");
  DBEdit37 = declara.Campo(GroupBox5, "DBEdit37", {250, 32, 70, 21}, "ALIQUOTA_ICMS_INTERNO",
                           {.OnEnter = Bind(this, &F::EntraImposto), .OnExit = Bind(this, &F::SaiImposto)});
  declara.Rotulo(GroupBox5, "Label31", {8, 60, 90, 16}, "Alíquota Origem");
  Edt_AliquotaEstadoOrigem =
      declara.Campo(GroupBox5, "Edt_AliquotaEstadoOrigem", {8, 76, 70, 21}, "ALIQUOTA_ESTADO_ORIGEM",
                    {.OnEnter = Bind(this, &F::EntraImposto), .OnExit = Bind(this, &F::SaiImposto)});
  declara.Rotulo(GroupBox5, "Label32", {130, 60, 115, 16}, "Valor Dif. Alíquota");
  // Takes no handler, unlike the base and the rates around it: a value typed here goes to its
  // field, and no rule of this form is started by leaving the box.
  Edt_ValorDiferencialAliquota =
      declara.Campo(GroupBox5, "Edt_ValorDiferencialAliquota", {130, 76, 90, 21}, "VALOR_DIFERENCIAL_ALIQUOTA");

  P = TSICMSST;
  // The ST sheet keeps two separate sets of fields: this left group edits the columns ending in
  // ST_RETIDO, the right group those ending in ICMS_ST. The captions inside repeat, so the column
  // name is what tells a left field from its twin on the right.
  GBSemAproveitamentoCreditoICMSST =
      Add<TGroupBox>(this, "GBSemAproveitamentoCreditoICMSST",
                     {.Parent = P, .Bounds = {4, 0, 480, 100}, .Caption = "Sem Aproveitamento de Crédito"});
  // G does for the two groups of this sheet what P does for the sheets. P stays on the sheet
  // itself, because the pauta box further down is placed below both groups.
  TWinControl* G = GBSemAproveitamentoCreditoICMSST;
  declara.Rotulo(G, "Label33", {8, 16, 60, 16}, "Formato");
  // The combo stores a code in the item and displays its description. Its handler runs when the
  // drop-down list closes, not when the control loses focus, so code that assigns
  // FORMATO_ICMS_ST_RETIDO directly does not pass through it.
  DBLCBFormatoICMSST = Add<TDBLookupComboBox>(this, "DBLCBFormatoICMSST",
                                              {.Parent = G,
                                               .Bounds = {8, 32, 200, 21},
                                               .DataSource = ds,
                                               .DataField = "FORMATO_ICMS_ST_RETIDO",
                                               .OnCloseUp = Bind(this, &F::DBLCBFormatoICMSSTCloseUp)});
  // The list source is separate from ds: ds says where the chosen code is written, this one where
  // the choices come from. CODIGO and DESCRICAO must be columns of the dataset behind it, and
  // CODIGO must hold the kind of value that FORMATO_ICMS_ST_RETIDO stores.
  DBLCBFormatoICMSST->SetListSource(&DS_FormatoICMSSTRetido);
  DBLCBFormatoICMSST->SetKeyField("CODIGO");
  DBLCBFormatoICMSST->SetListField("DESCRICAO");
  declara.Rotulo(G, "Label34", {216, 16, 80, 16}, "Base Cálculo");
  DbEdtBaseCalculoSAproveitamentoICMSST =
      declara.Campo(G, "DbEdtBaseCalculoSAproveitamentoICMSST", {216, 32, 80, 21}, "BASE_CALCULO_ICMS_ST_RETIDO");
  declara.Rotulo(G, "Label35", {300, 16, 60, 16}, "Alíquota");
  DbEdtAliquotaSAproveitamentoICMSST =
      declara.Campo(G, "DbEdtAliquotaSAproveitamentoICMSST", {300, 32, 55, 21}, "ALIQUOTA_ICMS_ST_RETIDO");
  declara.Rotulo(G, "Label36", {360, 16, 110, 16}, "Alíquota Redução");
  DbEdtAliquotaRedSAproveitamentoICMSST =
      declara.Campo(G, "DbEdtAliquotaRedSAproveitamentoICMSST", {360, 32, 55, 21}, "ALIQUOTA_RED_ICMS_ST_RETIDO");
  declara.Rotulo(G, "Label37", {8, 56, 60, 16}, "Valor");
  // Either ST value's exit runs the same rule.
  const TNotifyEvent saiValorSt = Bind(this, &F::DbEdtValorSAproveitamentoICMSSTExit);
  DbEdtValorSAproveitamentoICMSST = declara.Campo(G, "DbEdtValorSAproveitamentoICMSST", {8, 72, 80, 21},
                                                  "VALOR_ICMS_ST_RETIDO", {.OnExit = saiValorSt});
  GBAproveitamentoCreditoICMSST =
      Add<TGroupBox>(this, "GBAproveitamentoCreditoICMSST",
                     {.Parent = P, .Bounds = {490, 0, 480, 100}, .Caption = "Aproveitamento de Crédito"});
  G = GBAproveitamentoCreditoICMSST;
  declara.Rotulo(G, "Label38", {8, 16, 80, 16}, "Base Cálculo");
  DbEdtBaseCalculoAproveitamentoICMSST =
      declara.Campo(G, "DbEdtBaseCalculoAproveitamentoICMSST", {8, 32, 80, 21}, "BASE_CALCULO_ICMS_ST");
  declara.Rotulo(G, "Label39", {96, 16, 60, 16}, "Alíquota");
  DbEdtAliquotaAproveitamentoICMSST =
      declara.Campo(G, "DbEdtAliquotaAproveitamentoICMSST", {96, 32, 55, 21}, "ALIQUOTA_ICMS_ST");
  declara.Rotulo(G, "Label40", {160, 16, 110, 16}, "Alíquota Redução");
  DbEdtAliquotaRedAproveitamentoICMSST =
      declara.Campo(G, "DbEdtAliquotaRedAproveitamentoICMSST", {160, 32, 55, 21}, "ALIQUOTA_REDUCAO_ICMS_ST");
  declara.Rotulo(G, "Label41", {280, 16, 60, 16}, "Valor");
  // Leaving this value calls the handler named after the left group's value field, through
  // saiValorSt. Changes to that handler must suit both VALOR_ICMS_ST and VALOR_ICMS_ST_RETIDO.
  DbEdtValorAproveitamentoICMSST =
      declara.Campo(G, "DbEdtValorAproveitamentoICMSST", {280, 32, 80, 21}, "VALOR_ICMS_ST", {.OnExit = saiValorSt});
  ckbBaseICMSSTPauta = declara.Caixa(P, "ckbBaseICMSSTPauta", {8, 104, 250, 17}, "Base ICMS ST Calculada com Pauta",
                                     "MODALIDADE_ICMS_ST");
  ckbBaseICMSSTPauta->SetEnabled(false);

  P = TabSheet12;
  declara.Rotulo(P, "Label42", {8, 4, 120, 16}, "Sit. Tributária");
  DBEdit38 = declara.Campo(P, "DBEdit38", {8, 20, 50, 21}, "SITUACAO_TRIBUTARIA_IPI",
                           {.OnEnter = Bind(this, &F::DBEdit38Enter),
                            .OnExit = Bind(this, &F::DBEdit38Exit),
                            .OnKeyDown = Bind(this, &F::DBEdit38KeyDown)});
  Label5 = declara.Rotulo(P, "Label5", {140, 4, 60, 16}, "Alíquota");
  DBEdit5 = declara.Campo(P, "DBEdit5", {140, 20, 60, 21}, "IPI",
                          {.OnEnter = Bind(this, &F::EntraImposto), .OnExit = Bind(this, &F::SaiImposto)});
  declara.Rotulo(P, "Label43", {210, 4, 90, 16}, "Valor Imposto");
  // Edits VALOR_IPI_NFE, while DBEdit15 in the values panel edits VALOR_IPI. These are two fields
  // of the item, and changing one through its box does not by itself change the other.
  DBEdit48 = declara.Campo(P, "DBEdit48", {210, 20, 90, 21}, "VALOR_IPI_NFE");
  chkLiberadoIPI = declara.Caixa(P, "chkLiberadoIPI", {210, 44, 90, 17}, "Libera", "LIBERADO_VALOR_IPI_NFE1",
                                 {.OnClick = liberacao});

  P = TabSheet13;
  declara.Rotulo(P, "Label44", {8, 4, 120, 16}, "Situação Tributária");
  // This is the sheet's one tax-situation box, and it is bound to the PIS column. Rates, values
  // and release boxes, by contrast, exist separately for PIS and COFINS.
  DBEdit51 = declara.Campo(P, "DBEdit51", {8, 20, 50, 21}, "SITUACAO_TRIBUTARIA_PIS",
                           {.OnEnter = Bind(this, &F::DBEdit51Enter),
                            .OnExit = Bind(this, &F::DBEdit51Exit),
                            .OnKeyDown = Bind(this, &F::DBEdit51KeyDown)});
  Label53 = declara.Rotulo(P, "Label53", {140, 4, 60, 16}, "% PIS");
  // The PIS and COFINS rates and values have no enter or exit handlers, unlike the ICMS and IPI
  // rates. Editing them changes the item's fields without starting SaiImposto, so a rule added to
  // that handler does not cover them.
  DBEdit53 = declara.Campo(P, "DBEdit53", {140, 20, 60, 21}, "ALIQUOTA_PERCENTUAL_PIS");
  declara.Rotulo(P, "Label45", {210, 4, 80, 16}, "Valor PIS");
  DBEdit56 = declara.Campo(P, "DBEdit56", {210, 20, 80, 21}, "VALOR_PIS_NFE");
  declara.Rotulo(P, "Label47", {300, 4, 70, 16}, "% COFINS");
  DBEdit54 = declara.Campo(P, "DBEdit54", {300, 20, 60, 21}, "ALIQUOTA_PERCENTUAL_COFINS");
  declara.Rotulo(P, "Label48", {370, 4, 90, 16}, "Valor COFINS");
  DBEdit57 = declara.Campo(P, "DBEdit57", {370, 20, 80, 21}, "VALOR_COFINS_NFE");
  // PIS and COFINS are released independently, each through its own column, though both clicks
  // reach the same handler. At lefts 210 and 370 the boxes line up with the two value fields, not
  // with the percentages.
  chkLiberadoPIS = declara.Caixa(P, "chkLiberadoPIS", {210, 44, 80, 17}, "Libera", "LIBERADO_VALOR_PIS_NFE1",
                                 {.OnClick = liberacao});
  chkLiberadoCOFINS = declara.Caixa(P, "chkLiberadoCOFINS", {370, 44, 80, 17}, "Libera", "LIBERADO_VALOR_COFINS_NFE1",
                                    {.OnClick = liberacao});
  DBText14 = declara.Texto(P, "DBText14", {8, 70, 400, 16}, "DESCRICAO_BASE_CREDITO");
  DBText15 = declara.Texto(P, "DBText15", {8, 90, 400, 16}, "DESCRICAO_TIPO_CREDITO");

  P = TabSheet14;
  declara.Rotulo(P, "Label49", {8, 4, 80, 16}, "Base Cálculo");
  DBEdit58 = declara.Campo(P, "DBEdit58", {8, 20, 90, 21}, "BASE_CALCULO_ISS");
  declara.Rotulo(P, "Label50", {110, 4, 60, 16}, "Alíquota");
  DBEdit59 = declara.Campo(P, "DBEdit59", {110, 20, 60, 21}, "ALIQUOTA_ISS");
  // On this sheet the release box stands on the same row as the base and the rate, since there is
  // no separate value field to put it under. The column name ends in 1, like the release columns
  // of the other taxes, and must be written that way.
  chkLiberadoISS =
      declara.Caixa(P, "chkLiberadoISS", {180, 22, 80, 17}, "Libera", "LIBERADO_VALOR_ISS1", {.OnClick = liberacao});

  P = TabIVA;
  declara.Rotulo(P, "Label51", {8, 4, 60, 16}, "Rubro");
  // Writes the same column as DBEdit20 on the ICMS sheet but through different enter, exit and key
  // handlers. A check that must hold for CODIGO_SITUACAO_TRIBUTARIA whichever box is used has to
  // be present on both routes.
  DBEditRubro = declara.Campo(P, "DBEditRubro", {8, 20, 60, 21}, "CODIGO_SITUACAO_TRIBUTARIA",
                              {.OnEnter = Bind(this, &F::DBEditRubroEnter),
                               .OnExit = Bind(this, &F::DBEditRubroExit),
                               .OnKeyDown = Bind(this, &F::DBEditRubroKeyDown)});

  P = tbPrevidencia;
  chkPossuiContribuicao =
      declara.Caixa(P, "chkPossuiContribuicao", {8, 8, 320, 17}, "Possui Retenção da Contribuição Previdenciária",
                    "PREV_POSSUI_CONTRIBUICAO", {.OnClick = Bind(this, &F::chkPossuiContribuicaoClick)});

  // The code row: material, storage-shipment note, supplier's code, direct application.
  pnlCodigo = Add<TPanel>(this, "pnlCodigo", {.Parent = Panel1, .Bounds = {4, 224, 1000, 96}});
  // The code row is divided into panels side by side: product from 0 to 440, then supplier's code
  // or shipment note from 440, then direct application from 600. Grouping by panel lets a whole
  // piece be shown or hidden with its label and button.
  pnlCodigoProduto = Add<TPanel>(this, "pnlCodigoProduto", {.Parent = pnlCodigo, .Bounds = {0, 0, 440, 46}});
  Label1 = declara.Rotulo(pnlCodigoProduto, "Label1", {8, 2, 100, 16}, "Código Produto");
  DBEdit1 = declara.Campo(pnlCodigoProduto, "DBEdit1", {8, 18, 80, 21}, "CODIGO_MATERIAL",
                          {.OnExit = Bind(this, &F::DBEdit1Exit), .OnKeyDown = Bind(this, &F::DBEdit1KeyDown)});
  // Despite its name, this button belongs to the product code: it sits in that panel, 2 pixels to
  // the right of the code box, which ends at 88.
  b_fornecedor =
      declara.Botao(pnlCodigoProduto, "b_fornecedor", {90, 18, 21, 21}, {.OnClick = Bind(this, &F::b_fornecedorClick)});
  DBText1 = declara.Texto(pnlCodigoProduto, "DBText1", {116, 21, 320, 16}, "NOME_MATERIAL");
  // Starts hidden because it occupies the same place as pnlFabricante: both begin at left 440 of
  // the row. Code that shows this panel should hide the other, or the two overlap; the 140 and 160
  // pixel widths both end at or before 600, where the next panel starts.
  pnlNotaSaida =
      Add<TPanel>(this, "pnlNotaSaida", {.Parent = pnlCodigo, .Bounds = {440, 0, 140, 46}, .Visible = false});
  LabelNotaRemessa = declara.Rotulo(pnlNotaSaida, "LabelNotaRemessa", {8, 2, 100, 16}, "Nota Remessa");
  edtNotaRemessa =
      declara.Campo(pnlNotaSaida, "edtNotaRemessa", {8, 18, 100, 21}, "NOTA_REMESSA",
                    {.OnExit = Bind(this, &F::edtNotaRemessaExit), .OnKeyDown = Bind(this, &F::edtNotaRemessaKeyDown)});
  btnNotaRemessa = declara.Botao(pnlNotaSaida, "btnNotaRemessa", {110, 18, 21, 21},
                                 {.OnClick = Bind(this, &F::btnNotaRemessaClick)});
  pnlFabricante = Add<TPanel>(this, "pnlFabricante", {.Parent = pnlCodigo, .Bounds = {440, 0, 160, 46}});
  Label2 = declara.Rotulo(pnlFabricante, "Label2", {8, 2, 120, 16}, "Código Fabricante");
  // A plain edit with no data source: the text typed here does not reach the item by itself, and
  // moving to another record does not refresh it. Whatever has to happen with the code must be
  // done from Edit1Exit or by code that reads the control.
  Edit1 = Add<TEdit>(this, "Edit1",
                     {.Parent = pnlFabricante, .Bounds = {8, 18, 140, 21}, .OnExit = Bind(this, &F::Edit1Exit)});
  pnlAplicacaoDireta = Add<TPanel>(this, "pnlAplicacaoDireta", {.Parent = pnlCodigo, .Bounds = {600, 0, 140, 46}});
  cbTipoAplicacao = declara.Caixa(pnlAplicacaoDireta, "cbTipoAplicacao", {8, 20, 125, 17}, "Aplicação Direta",
                                  "APLICACAO_DIRETA", {.OnClick = Bind(this, &F::cbTipoAplicacaoClick)});
  Label6 = declara.Rotulo(pnlCodigo, "Label6", {8, 48, 60, 16}, "Detalhes");
  // Starts disabled and in the menu colour, so it looks like plain text until some code enables
  // it; that code should also restore the colour. Input is limited to 255 characters, which has to
  // stay within what the DETALHES column can hold.
  DBMemo1 = Add<TDBMemo>(this, "DBMemo1",
                         {.Parent = pnlCodigo,
                          .Bounds = {70, 48, 920, 42},
                          .Enabled = false,
                          .Color = clMenu,
                          .MaxLength = 255,
                          .DataSource = ds,
                          .DataField = "DETALHES"});

  // Warehouse, quantities and values.
  pnlValores = Add<TPanel>(this, "pnlValores", {.Parent = Panel1, .Bounds = {4, 322, 578, 146}});
  // The panel ends at 582 and the stock group starts at 586, so a control added here has to stay
  // inside the 578 pixels of width.
  P = pnlValores;
  Label11 = declara.Rotulo(P, "Label11", {8, 2, 90, 16}, "Almoxarifado");
  DBEdit11 = declara.Campo(P, "DBEdit11", {8, 18, 60, 21}, "CODIGO_ALMOXARIFADO",
                           {.OnExit = Bind(this, &F::DBEdit11Exit), .OnKeyDown = Bind(this, &F::DBEdit11KeyDown)});
  b_almoxarifado =
      declara.Botao(P, "b_almoxarifado", {70, 18, 21, 21}, {.OnClick = Bind(this, &F::b_almoxarifadoClick)});
  DBText3 = declara.Texto(P, "DBText3", {96, 21, 260, 16}, "NOME_ALMOXARIFADO");
  Label23 = declara.Rotulo(P, "Label23", {370, 2, 160, 16}, "Quantidade Caixas / Peças");
  DBEdit19 = declara.Campo(P, "DBEdit19", {370, 18, 90, 21}, "QUANTIDADE_CAIXA",
                           {.OnEnter = Bind(this, &F::DBEdit19Enter), .OnExit = Bind(this, &F::DBEdit19Exit)});
  Label13 = declara.Rotulo(P, "Label13", {8, 46, 120, 16}, "Quantidade Compra");
  // The purchase quantity and the unit beside it form one entry: the quantity is counted in the
  // unit chosen in DBLookupComboBox1. The stock quantity is a different field, QUANTIDADE_UND,
  // shown further to the right with its own unit text.
  DBEdit13 = declara.Campo(P, "DBEdit13", {8, 62, 90, 21}, "QUANTIDADE_CONVERSAO",
                           {.OnEnter = Bind(this, &F::DBEdit13Enter), .OnExit = Bind(this, &F::DBEdit13Exit)});
  // Leaving the unit box runs DBEdit13Exit, the same handler as leaving the purchase quantity, so
  // a changed unit is treated like a changed quantity. That handler must therefore cope with a
  // call in which the quantity itself was not touched. Choosing from the list also runs a separate
  // close-up handler, earlier than the exit.
  DBLookupComboBox1 = Add<TDBLookupComboBox>(this, "DBLookupComboBox1",
                                             {.Parent = P,
                                              .Bounds = {100, 62, 70, 21},
                                              .DataSource = ds,
                                              .DataField = "CODIGO_UNIDADE_MEDIDA",
                                              .OnExit = Bind(this, &F::DBEdit13Exit),
                                              .OnCloseUp = Bind(this, &F::DBLookupComboBox1CloseUp)});
  DBLookupComboBox1->SetListSource(&DS_Unidade);
  DBLookupComboBox1->SetKeyField("CODIGO_UNIDADE_MEDIDA");
  DBLookupComboBox1->SetListField("DESCRICAO");
  // The key-up handler is attached after creation, as a property of the control, unlike the events
  // passed in the initialiser above. Look here as well when tracing what a key press in the unit
  // box does.
  DBLookupComboBox1->OnKeyUp = Bind(this, &F::DBLookupComboBox1KeyUp);
  Label14 = declara.Rotulo(P, "Label14", {180, 46, 120, 16}, "Quantidade Estoque");
  // Created with Campo like the edit boxes, in spite of the DBTxt prefix that it shares with the
  // text beside it. It has no enter or exit handler, so an edit goes to QUANTIDADE_UND without
  // starting the purchase-quantity logic.
  DBTxtQdtEstoque = declara.Campo(P, "DBTxtQdtEstoque", {180, 64, 90, 17}, "QUANTIDADE_UND");
  DBTxtDescUnidadeEntrada = declara.Texto(P, "DBTxtDescUnidadeEntrada", {274, 64, 100, 17}, "DESC_UNIDADE_ENTRADA");
  Label3 = declara.Rotulo(P, "Label3", {8, 90, 100, 16}, "Valor Unitário");
  // This edits VALOR_UNITARIO_ITEM; the disabled DBEdit10 in the stock group shows VALOR_UNITARIO,
  // the unit cost. The names are close, and swapping them would let the user overwrite the cost.
  DBEdit3 = declara.Campo(P, "DBEdit3", {8, 106, 100, 21}, "VALOR_UNITARIO_ITEM",
                          {.OnEnter = Bind(this, &F::DBEdit3Enter), .OnExit = Bind(this, &F::DBEdit3Exit)});
  Label12 = declara.Rotulo(P, "Label12", {116, 90, 60, 16}, "Desconto");
  // One discount has two boxes, a percentage here and an amount in DBEdit17, each stored in its
  // own field. The binding does not link them, so keeping them in agreement is a matter for their
  // handlers, and a change to one handler should be checked against the other.
  DBEdit12 = declara.Campo(P, "DBEdit12", {116, 106, 50, 21}, "PERCENTUAL_DESCONTO_ITEM",
                           {.OnEnter = Bind(this, &F::DBEdit12Enter), .OnExit = Bind(this, &F::DBEdit12Exit)});
  Label19 = declara.Rotulo(P, "Label19", {168, 109, 12, 16}, "%");
  DBEdit17 = declara.Campo(P, "DBEdit17", {182, 106, 80, 21}, "VALOR_DESCONTO_ITEM",
                           {.OnEnter = Bind(this, &F::DBEdit17Enter), .OnExit = Bind(this, &F::DBEdit17Exit)});
  Label15 = declara.Rotulo(P, "Label15", {272, 90, 100, 16}, "Valor Total");
  // Unlike the tax fields with their shared pair, the quantities and values of this panel each
  // have an enter and exit handler of their own, so a rule added for the total does not run when,
  // say, the freight is left.
  DBEdit14 = declara.Campo(P, "DBEdit14", {272, 106, 110, 21}, "VALOR_MERCADORIA",
                           {.OnEnter = Bind(this, &F::DBEdit14Enter), .OnExit = Bind(this, &F::DBEdit14Exit)});
  Label16 = declara.Rotulo(P, "Label16", {392, 90, 90, 16}, "Valor IPI");
  DBEdit15 = declara.Campo(P, "DBEdit15", {392, 106, 90, 21}, "VALOR_IPI",
                           {.OnEnter = Bind(this, &F::DBEdit15Enter), .OnExit = Bind(this, &F::DBEdit15Exit)});
  Label46 = declara.Rotulo(P, "Label46", {490, 90, 80, 16}, "Frete");
  DBEdit46 = declara.Campo(P, "DBEdit46", {490, 106, 80, 21}, "VALOR_FRETE",
                           {.OnEnter = Bind(this, &F::DBEdit46Enter), .OnExit = Bind(this, &F::DBEdit46Exit)});

  // "Estoque": the credits that leave the stock cost, and the unit stock cost.
  GroupBox2 =
      Add<TGroupBox>(this, "GroupBox2", {.Parent = Panel1, .Bounds = {586, 322, 418, 113}, .Caption = "Estoque"});
  P = GroupBox2;
  // The sign in each caption tells the user which way the tax moves the stock cost: ticking ICMS,
  // IPI, PIS or COFINS takes it out. The caption has no effect on the sum; each box has its own
  // click handler, so a change in the cost rule may have to be repeated in several of them.
  cbIcms =
      declara.Caixa(P, "cbIcms", {8, 16, 80, 17}, "ICMS (-)", "CREDITA_ICMS", {.OnClick = Bind(this, &F::cbIcmsClick)});
  cbIpi =
      declara.Caixa(P, "cbIpi", {96, 16, 70, 17}, "IPI (-)", "CREDITA_IPI", {.OnClick = Bind(this, &F::cbIpiClick)});
  cbPis =
      declara.Caixa(P, "cbPis", {176, 16, 70, 17}, "PIS (-)", "CREDITA_PIS", {.OnClick = Bind(this, &F::cbPisClick)});
  cbCofins = declara.Caixa(P, "cbCofins", {256, 16, 90, 17}, "COFINS (-)", "CREDITA_COFINS",
                           {.OnClick = Bind(this, &F::cbCofinsClick)});
  // This box and DIF carry a plus sign, the opposite direction from the four above, although their
  // columns also start with CREDITA_. Do not treat the six flags alike when reading them.
  CBICMSST = declara.Caixa(P, "CBICMSST", {8, 36, 100, 17}, "ICMS ST (+)", "CREDITA_ICMS_ST",
                           {.OnClick = Bind(this, &F::CBICMSSTClick)});
  cbxDifAliquota = declara.Caixa(P, "cbxDifAliquota", {120, 36, 80, 17}, "DIF (+)", "CREDITA_DIFERENCIAL_ALIQUOTA",
                                 {.OnClick = Bind(this, &F::cbxDifAliquotaClick)});
  Label9 = declara.Rotulo(P, "Label9", {8, 60, 95, 16}, "Outras Despesas");
  DBEdit9 = declara.Campo(P, "DBEdit9", {104, 56, 70, 21}, "VALOR_ACRESCIMO", {.OnExit = Bind(this, &F::DBEdit9Exit)});
  Label20 = declara.Rotulo(P, "Label20", {178, 60, 236, 16}, "(Para uso exclusivo do módulo de custos)");
  Label10 = declara.Rotulo(P, "Label10", {8, 84, 130, 16}, "Custo Médio Unitário");
  // The unit cost is a result, so it is guarded twice: disabled, and read-only as well, which
  // keeps it from being typed over even if some code enables the box. The grey colour matches the
  // disabled look.
  DBEdit10 = Add<TDBEdit>(this, "DBEdit10",
                          {.Parent = P,
                           .Bounds = {140, 80, 120, 21},
                           .Enabled = false,
                           .Color = clMenu,
                           .ReadOnly = true,
                           .DataSource = ds,
                           .DataField = "VALOR_UNITARIO"});

  // Lower tabs.
  PageControl1 =
      Add<TPageControl>(this, "PageControl1", {.Align = alClient, .OnChange = Bind(this, &F::PageControl1Change)});
  // These lower sheets fill the space that the top-aligned panel leaves, since their page control
  // is aligned to the client area; a taller Panel1 makes them shorter.
  TabSheet2 = Aba(PageControl1, "TabSheet2", "Distribuição Financeira");
  TabLoteValidade = Aba(PageControl1, "TabLoteValidade", "Lote Validade");
  // Uses OnEnter, which fires when focus moves into the sheet, not when it is merely displayed.
  // Work that has to happen as soon as the tab is visible belongs in PageControl1Change.
  TabSheet1 = Aba(PageControl1, "TabSheet1", "Patrimônio", {.OnEnter = Bind(this, &F::TabSheet1Enter)});
  TS_Importacao = Aba(PageControl1, "TS_Importacao", "Importação");

  // Page controls are nested three deep here: the asset sheet holds this one, and its location
  // sheet holds PageControl3. The inner ones can be created only after the sheet they sit on.
  pcPatrimonio = Add<TPageControl>(
      this, "pcPatrimonio", {.Parent = TabSheet1, .Align = alClient, .OnChange = Bind(this, &F::pcPatrimonioChange)});
  tsSeriePlaca = Aba(pcPatrimonio, "tsSeriePlaca", "Série e Placa (Registro)");
  TabSheet4 = Aba(pcPatrimonio, "TabSheet4", "Depreciação");
  TabSheet5 = Aba(pcPatrimonio, "TabSheet5", "Localização");
  PageControl3 = Add<TPageControl>(this, "PageControl3", {.Parent = TabSheet5, .Align = alClient});
  TabSheet9 = Aba(PageControl3, "TabSheet9", "Objeto Custo");
  TabSheet8 = Aba(PageControl3, "TabSheet8", "Geral");
  // Goes back to pcPatrimonio after the two sheets of PageControl3, so the first argument, not the
  // place in the code, decides where a sheet belongs.
  tsCiap = Aba(pcPatrimonio, "tsCiap", "CIAP");
  TabSheet6 = Aba(pcPatrimonio, "TabSheet6", "Complemento");
  TabSheet7 = Aba(pcPatrimonio, "TabSheet7", "Agregado");
  LabelBem = declara.Rotulo(TabSheet8, "LabelBem", {8, 4, 90, 16}, "Bem");
  DBEdit29 = declara.Campo(TabSheet8, "DBEdit29", {8, 20, 80, 21}, "CODIGO_BEM",
                           {.OnExit = Bind(this, &F::DBEdit29Exit), .OnKeyDown = Bind(this, &F::DBEdit29KeyDown)});
  SpeedButton8 =
      declara.Botao(TabSheet8, "SpeedButton8", {90, 20, 21, 21}, {.OnClick = Bind(this, &F::SpeedButton8Click)});
  PopupMenuLocalizacao = Add<TPopupMenu>(this, "PopupMenuLocalizacao");
  // The menu must exist before this call, since its item list is passed in. Each entry gives the
  // address of the member that is to refer to the new item, then its name and caption, and last
  // the handler; the location entries use handlers whose names speak of Historico.
  AddMenuItems(this, PopupMenuLocalizacao->Items(),
               {{&AdicionaLocalizacao, "AdicionaLocalizacao", "Adiciona", "", Bind(this, &F::b_AdicionaHistoricoClick)},
                {&ExcluiLocalizacao, "ExcluiLocalizacao", "Exclui", "", Bind(this, &F::b_ExcluiHistoricoClick)}});
  cbGerarCIAP = declara.Caixa(tsCiap, "cbGerarCIAP", {8, 8, 120, 17}, "Gerar CIAP", "GERAR_CIAP_BEM",
                              {.OnClick = Bind(this, &F::cbGerarCIAPClick)});

  PageControl2 = Add<TPageControl>(this, "PageControl2", {.Parent = TS_Importacao, .Align = alClient});
  TS_DeclaracaoImportacao = Aba(PageControl2, "TS_DeclaracaoImportacao", "Declaração de Importação");
  TS_Valores = Aba(PageControl2, "TS_Valores", "Valores");
  TS_Geral = Aba(PageControl2, "TS_Geral", "Intermediador");
  TS_Adicao = Aba(PageControl2, "TS_Adicao", "Adição");
  P = TS_DeclaracaoImportacao;
  // The declaration type is a field of the item, like the rest of this sheet, because the data
  // source is still ds; two items of one note can therefore carry different import declarations.
  cxDBRadioGroup2 =
      Add<TDBRadioGroup>(this, "cxDBRadioGroup2",
                         {.Parent = P,
                          .Bounds = {8, 4, 300, 60},
                          .DataSource = ds,
                          .DataField = "TIPO_DI",
                          .Items = {"Declaração de Importação", "Declaração Simplificada de Importação"}});
  {
    // The values pair with the captions by position: picking the second caption, the simplified
    // declaration, writes "1" to TIPO_DI. Adding or reordering a caption means doing the same
    // here, or stored records would show under the wrong label. The braces let the name valores be
    // used again further down, and the list is not read after the move.
    TStringList valores;
    valores.Add("0");
    valores.Add("1");
    cxDBRadioGroup2->SetValues(std::move(valores));
  }
  declara.Rotulo(P, "Label52", {320, 4, 80, 16}, "Número DI");
  DBEdit62 = declara.Campo(P, "DBEdit62", {320, 20, 120, 21}, "NUMERO_DI");
  declara.Rotulo(P, "Label54", {450, 4, 90, 16}, "Data Registro");
  cxDBDateEdit1 =
      Add<TDBDateEdit>(this, "cxDBDateEdit1",
                       {.Parent = P, .Bounds = {450, 20, 100, 21}, .DataSource = ds, .DataField = "DATA_REGISTRO_DI"});
  declara.Rotulo(P, "Label55", {560, 4, 80, 16}, "Exportador");
  // The exporter is entered as a code with exit and key handlers; unlike the intermediary on the
  // third sheet, it has no search button beside it.
  DBEdtExportador = declara.Campo(
      P, "DBEdtExportador", {560, 20, 80, 21}, "CODIGO_FORNECEDOR_EXPORTADOR",
      {.OnExit = Bind(this, &F::DBEdtExportadorExit), .OnKeyDown = Bind(this, &F::DBEdtExportadorKeyDown)});
  LabelUfDesembaraco = declara.Rotulo(P, "LabelUfDesembaraco", {320, 48, 110, 16}, "UF Desembaraço");
  DBEdit66 = declara.Campo(P, "DBEdit66", {320, 64, 40, 21}, "UF_DESEMBARACO",
                           {.OnExit = Bind(this, &F::DBEdit66Exit), .OnKeyDown = Bind(this, &F::DBEdit66KeyDown)});
  declara.Rotulo(P, "Label56", {450, 48, 120, 16}, "Local Desembaraço");
  DBEdit67 = declara.Campo(P, "DBEdit67", {450, 64, 190, 21}, "LOCAL_DESEMBARACO");
  declara.Rotulo(P, "Label57", {650, 48, 110, 16}, "Data Desembaraço");
  cxDBDateEdit2 =
      Add<TDBDateEdit>(this, "cxDBDateEdit2",
                       {.Parent = P, .Bounds = {650, 64, 100, 21}, .DataSource = ds, .DataField = "DATA_DESEMBARACO"});
  P = TS_Valores;
  declara.Rotulo(P, "Label58", {8, 4, 150, 16}, "Base Cálculo Importação");
  // The three import amounts have no handlers, so editing them changes the item's fields and
  // starts no calculation from this form.
  DBEdit26 = declara.Campo(P, "DBEdit26", {8, 20, 100, 21}, "BASE_CALCULO_IMPORTACAO");
  declara.Rotulo(P, "Label59", {170, 4, 130, 16}, "Despesas Aduaneiras");
  DBEdit36 = declara.Campo(P, "DBEdit36", {170, 20, 100, 21}, "DESPESAS_ADUANEIRAS");
  declara.Rotulo(P, "Label60", {330, 4, 40, 16}, "IOF");
  DBEdit64 = declara.Campo(P, "DBEdit64", {330, 20, 100, 21}, "IOF");
  P = TS_Geral;
  rgViaTransporteIntermediador = Add<TDBRadioGroup>(
      this, "rgViaTransporteIntermediador",
      {.Parent = P,
       .Bounds = {8, 4, 200, 80},
       .Caption = "Via Transporte Intermediador",
       .DataSource = ds,
       .DataField = "TPVIA_TRANSPORTE_INTERMEDIARIO",
       .Items = {"Marítima", "Fluvial", "Lacustre", "Aérea", "Postal", "Ferroviária", "Rodoviária"}});
  lblValorAdicionalRenovacao =
      declara.Rotulo(P, "lblValorAdicionalRenovacao", {216, 4, 220, 16}, "Valor Adicional Renovação M. Mercante");
  edtValorAdicionalRenovacao =
      declara.Campo(P, "edtValorAdicionalRenovacao", {216, 20, 100, 21}, "IMPORT_VALOR_ADICIONAL_RENOV");
  rgTipoIntermediador = Add<TDBRadioGroup>(
      this, "rgTipoIntermediador",
      {.Parent = P,
       .Bounds = {450, 4, 250, 80},
       .Caption = "Tipo Intermediador",
       .DataSource = ds,
       .DataField = "IMPORT_TIPO_INTERMEDIADOR",
       .Items = {"Importação por conta própria", "Importação por conta e ordem", "Importação por encomenda"}});
  {
    TStringList valores;
    // These values start at "1", not at "0" as for the declaration type: the third caption, at
    // position 2, is stored as "3". Code that compares IMPORT_TIPO_INTERMEDIADOR must use the
    // stored value and not the position in the group.
    valores.Add("1");
    valores.Add("2");
    valores.Add("3");
    rgTipoIntermediador->SetValues(std::move(valores));
  }
  lblIntermediador = declara.Rotulo(P, "lblIntermediador", {710, 4, 90, 16}, "Intermediador");
  // Holds the intermediary's identifier, while the text under it reads NOME_INTERMEDIADOR from the
  // same item. The exit handler and the button's click handler are two ways in, and both have to
  // leave the identifier and the name in agreement.
  DBIntermediador = declara.Campo(
      P, "DBIntermediador", {710, 20, 80, 21}, "IMPORT_ID_ENTIDADE_INTER",
      {.OnExit = Bind(this, &F::DBIntermediadorExit), .OnKeyDown = Bind(this, &F::DBIntermediadorKeyDown)});
  b_Intermediador =
      declara.Botao(P, "b_Intermediador", {792, 20, 21, 21}, {.OnClick = Bind(this, &F::b_IntermediadorClick)});
  DBTxtIntermediador = declara.Texto(P, "DBTxtIntermediador", {710, 46, 250, 16}, "NOME_INTERMEDIADOR");
}
