// The "Tributação" group laid out tab by tab with the captions of its fields: the controls
// the CFOP, situations, recomputation and release work adds, the events it binds, and the
// CFOP's PIS/COFINS credit base and type query.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/rotinas_tela.h"
#include "platform/ui/declare.h"
#include "platform/ui/declare_bound.h"

namespace {

// Labels sit above their edits; rows of a tab are 38 pixels apart.
constexpr int Linha[] = {2, 40, 78};
// An edit starts 14 pixels under the top of its row, which clears the 13-pixel caption. Row 1 puts
// its caption at 40 and its edit at 54; the edit is 21 high and ends at 75, three pixels before
// the row 2 caption at 78.
constexpr int Campo = 14;

}  // namespace

// Creates part of the group's controls and only moves the rest, such as DBEdit18, b_cfop and the
// page control, so those must exist before this runs. Order matters inside too: a group box is
// created before the edits put in it, a release box comes after the edit it stands beside, and the
// loop that locks the value edits comes last because it needs their pointers filled.
void TF_Nota_Entrada_Detalhe_Item_Novo::CriaTributacao() {
  using F = TF_Nota_Entrada_Detalhe_Item_Novo;
  // The lambdas below create bound controls through this object, so the field names passed to them
  // belong to the dataset behind DS_Item_Entrada.
  const TDeclaracaoLigada declara(this, &DS_Item_Entrada);

  // MIN settles a CFOP that has several bases or types by taking the lowest code, and it is not
  // disturbed by the rows the two joins multiply. The left joins keep a CFOP that has only one of
  // the two. An aggregate without GROUP BY would give a row of nulls even when nothing matches;
  // the HAVING drops it, so no base and no type means an empty result.
  Declara(
      Q_BaseCreditoCFOP,
      {.Sql = "SELECT /*PRG# 6775*/ MIN(BC.CODIGO_BASE_CREDITO) CODIGO_BASE_CREDITO,\n"
              "       (SELECT B.DESCRICAO FROM NORVA_FIS.BASE_CREDITO_PIS_COFINS B\n"
              "         WHERE B.CODIGO_BASE_CREDITO = MIN(BC.CODIGO_BASE_CREDITO)) DESCRICAO_BASE_CREDITO,\n"
              "       MIN(TC.CODIGO_TIPO_CREDITO) CODIGO_TIPO_CREDITO,\n"
              "       (SELECT T.DESCRICAO FROM NORVA_FIS.TIPO_CREDITO_PIS_COFINS T\n"
              "         WHERE T.CODIGO_TIPO_CREDITO = MIN(TC.CODIGO_TIPO_CREDITO)) DESCRICAO_TIPO_CREDITO\n"
              "  FROM NORVA_MAT.NATUREZA_OPERACAO N\n"
              "  LEFT JOIN NORVA_FIS.BASE_CREDITO_CFOP BC ON BC.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO\n"
              "  LEFT JOIN NORVA_FIS.TIPO_CREDITO_CFOP TC ON TC.CODIGO_NATUREZA_OPERACAO = N.CODIGO_NATUREZA_OPERACAO\n"
              " WHERE N.CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO\n"
              "HAVING MIN(BC.CODIGO_BASE_CREDITO) IS NOT NULL OR MIN(TC.CODIGO_TIPO_CREDITO) IS NOT NULL"});

  const auto Rotulo = [&](TWinControl* pai, const std::string& nome, int esquerda, int linha, const char* texto,
                          int largura = 0) {
    // The label is named "Lbl" plus the name of its control, and the ICMS observation block
    // further down finds its labels by that name. A width of 0 stands for the default of 90.
    declara.Rotulo(pai, "Lbl" + nome, {esquerda, Linha[linha], largura ? largura : 90, 13}, texto);
  };
  // A control placed under its caption.
  const auto Poe = [&](TControl* c, TWinControl* pai, int esquerda, int linha, int largura, const char* texto) {
    // The parent is set before the bounds because the coordinates are relative to it. A null
    // caption places the control without a label. DBEdit4 at left 254, row 0, width 56 lands at
    // (254, 16), with its label at (254, 2) and 66 wide, the extra 10 pixels being room for a
    // longer caption.
    c->SetParent(pai);
    c->SetBounds(esquerda, Linha[linha] + Campo, largura, 21);
    if (texto) Rotulo(pai, c->Name(), esquerda, linha, texto, largura + 10);
  };
  const auto Edita = [&](TWinControl* pai, const char* nome, int esquerda, int linha, int largura, const char* texto,
                         const char* campo, TControlInit eventos = {}) {
    // The edit is created with empty bounds and gets its real place from Poe, so edits created
    // here and edits that already existed share one layout rule.
    auto* e = declara.Campo(pai, nome, {}, campo, std::move(eventos));
    Poe(e, pai, esquerda, linha, largura, texto);
    return e;
  };
  // A release box beside its value edit; on the tab order so a click makes it the active control.
  const auto Libera = [&](TWinControl* pai, const char* nome, TDBEdit* valor, const char* campo, const char* dica) {
    // The position is read from the value edit as it stands now, so that edit must already be
    // placed, and under the same parent. For DBEdit43 at left 480 and width 85 the box goes to
    // left 567, top 18. The boxes made here for ICMS, IPI, PIS, COFINS and ISS share
    // chkLiberadoICMSClick, so a change to that handler reaches all of these taxes.
    return declara.Caixa(pai, nome, {valor->Left() + valor->Width() + 2, valor->Top() + 2, 17, 17}, "", campo,
                         {.Hint = dica, .OnClick = Bind(this, &F::chkLiberadoICMSClick)});
  };
  const auto Texto = [&](TWinControl* pai, const char* nome, int esquerda, int linha, int largura, const char* campo) {
    // The three extra pixels bring the plain text level with the text inside the neighbouring
    // edit: in row 0 the edit starts at 16 and this at 19.
    return declara.Texto(pai, nome, {esquerda, Linha[linha] + Campo + 3, largura, 17}, campo);
  };

  // The CFOP row and the page control under it.
  Add<TLabel>(this, "LblCfop", {.Parent = GroupBox1, .Bounds = {8, 19, 32, 13}, .Caption = "CFOP"});
  DBEdit18->SetBounds(40, 16, 50, 21);
  b_cfop->SetBounds(92, 16, 21, 21);
  DBTextCfop = declara.Texto(GroupBox1, "DBTextCfop", {118, 19, 300, 17}, "DESCRICAO_NATUREZA_OPERACAO");
  btnVisualizaRegrasImpostos->SetBounds(424, 16, 60, 21);
  cbNaoConsideraDesconto->SetCaption("Não Considerar Desconto nos Impostos");
  cbNaoConsideraDesconto->SetBounds(500, 18, 260, 17);
  // The lowest edits, in row 2, end at 78 + 14 + 21 = 113, so a height of 144 holds three rows and
  // the tab strip.
  PageControl4->SetBounds(4, 40, 994, 144);

  // ICMS: situation, rates, base and value with their releases, the highlighted ICMS; the
  // relief and the rate difference; the books observation.
  Poe(DBEdit20, TabSheet10, 8, 0, 40, "CST");
  // Lookup buttons are set by hand two pixels after their code edit: here the edit ends at 48 and
  // the button starts at 50.
  b_STributaria->SetBounds(50, Linha[0] + Campo, 21, 21);
  // Room for the longest situation name ("TRIBUTADA INTEGRALMENTE").
  DBTextSituacaoIcms = Texto(TabSheet10, "DBTextSituacaoIcms", 74, 0, 174, "DESCRICAO_SITUACAO_TRIBUTARIA");
  Poe(DBEdit4, TabSheet10, 254, 0, 56, "Alíquota");
  Poe(DBEdit16, TabSheet10, 318, 0, 74, "Redução Base");
  Poe(edtIcmsDiferido, TabSheet10, 400, 0, 72, "ICMS Diferido");
  Poe(DBEdit43, TabSheet10, 480, 0, 85, "Base Cálculo");
  // The box spans 567 to 584, which is why the next edit starts at 590; widening DBEdit43 moves
  // the box but not that edit.
  chkLiberadaBaseICMS = Libera(TabSheet10, "chkLiberadaBaseICMS", DBEdit43, "TRIBUTACAO_ALTERADA_MANUAL",
                               "Alterar o valor da base de cálculo");
  Poe(DBEdit44, TabSheet10, 590, 0, 85, "Valor Imposto");
  chkLiberadoICMS =
      Libera(TabSheet10, "chkLiberadoICMS", DBEdit44, "LIBERADO_VALOR_ICMS_NFE1", "Alterar o valor do imposto");
  Poe(Edt_ValorIcmsDestacadoNfe, TabSheet10, 700, 0, 95, "ICMS Destacado");
  ckbBaseICMSPauta->SetBounds(805, Linha[0] + Campo + 2, 180, 17);

  Poe(Edt_AliquotaDesoneracao, TabSheet10, 8, 1, 110, "Alíq. Desoneração");
  Poe(Edt_ValorDesoneracao, TabSheet10, 128, 1, 110, "Valor Desoneração");
  // This box already exists, so it is not made by Libera, but it follows the same offset: 128 +
  // 110 + 2 = 240. Only its field is bound again here.
  chkLiberadaValorDesoneracao->SetBounds(240, Linha[1] + Campo + 2, 17, 17);
  chkLiberadaValorDesoneracao->SetDataField("LIBERA_VALOR_DESONERACAO1");
  Poe(DBEdit45, TabSheet10, 8, 2, 110, "Diferencial Alíquota");
  Poe(DBEdit37, TabSheet10, 128, 2, 100, "Alíq. ICMS Interno");
  Poe(Edt_AliquotaEstadoOrigem, TabSheet10, 238, 2, 90, "Alíquota Origem");
  DBEditBASEDIFERENCIAL = Edita(TabSheet10, "DBEditBASEDIFERENCIAL", 338, 2, 80, "Base Cálculo",
                                "BASE_DIFERENCIAL_ALIQUOTA", {.OnExit = Bind(this, &F::DBEditBASEDIFERENCIALExit)});
  // The base starts read-only, and the box created next to it has a click handler of its own, not
  // the one the Libera boxes share.
  DBEditBASEDIFERENCIAL->SetReadOnly(true);
  CKLIBERABASEDIF =
      declara.Caixa(TabSheet10, "CKLIBERABASEDIF", {420, Linha[2] + Campo + 2, 17, 17}, "", "LIBERA_BASE_DIF_ALIQUOTA",
                    {.Hint = "Alterar o valor da base de cálculo diferencial aliquota",
                     .OnClick = Bind(this, &F::CKLIBERABASEDIFClick)});
  // Without a tab stop the Tab key passes over the box, from the base to the value of the rate
  // difference.
  CKLIBERABASEDIF->SetTabStop(false);
  Edt_ValorDiferencialAliquota = Edita(TabSheet10, "Edt_ValorDiferencialAliquota", 445, 2, 100, "Valor Dif. Alíquota",
                                       "VALOR_DIFERENCIAL_ALIQUOTA");
  Edt_ValorDiferencialAliquota->SetColor(clMenu);
  // The rate difference is shown in grey and cannot be typed while the edit stays disabled.
  DBEdit45->SetEnabled(false);
  DBEdit45->SetColor(clMenu);

  // The group covers rows 1 and 2, from 38 to 114, and starts at 562, clear of the last edit of
  // row 2, which ends at 545.
  GPObsIcms->SetBounds(562, Linha[1] - 2, 420, 76);
  // The check box takes the top line of the group, where row 0 would put its captions, so the
  // fields of this group are lowered by 16 pixels below.
  dbCheckImprimeObsLivros->SetBounds(8, 0, 200, 17);
  Poe(DBEditCSTOBS, GPObsIcms, 8, 0, 50, "CST Nota");
  // Adds to the current top, so it must run once for each control and only after Poe. An edit goes
  // from 16 to 32 and its label from 2 to 18; a second call would push the edit to 48.
  const auto DesceObs = [&](TControl* c) { c->SetTop(c->Top() + 16); };
  DesceObs(DBEditCSTOBS);
  // The button and the text beside it carry the 16 pixels in their own coordinates and must stay
  // out of DesceObs.
  b_cst_obsicms->SetBounds(60, Linha[0] + Campo + 16, 21, 21);
  DBText20ObsCst->SetBounds(84, Linha[0] + Campo + 19, 50, 17);
  Poe(DBEditObsAliq, GPObsIcms, 140, 0, 50, "Alíquota");
  Poe(DBEditObsAliqRed, GPObsIcms, 196, 0, 75, "Alíq. Redução");
  Poe(DBEditObsBase, GPObsIcms, 282, 0, 70, "Base Cálculo");
  Poe(DBEditObsValor, GPObsIcms, 358, 0, 55, "Valor");
  for (TControl* c : std::initializer_list<TControl*>{DBEditObsAliq, DBEditObsAliqRed, DBEditObsBase, DBEditObsValor})
    DesceObs(c);
  // Poe keeps no pointer to the labels it makes, so they are found by name. Renaming one of these
  // edits changes its label's name too; the lookup then gives null, the cast skips it and the
  // caption stays behind at the old height.
  for (const char* nome :
       {"LblDBEditCSTOBS", "LblDBEditObsAliq", "LblDBEditObsAliqRed", "LblDBEditObsBase", "LblDBEditObsValor"})
    if (auto* l = dynamic_cast<TControl*>(FindComponent(nome))) DesceObs(l);

  // ICMS ST: with credit on the left, withheld without credit on the right.
  GBAproveitamentoCreditoICMSST = Add<TGroupBox>(
      this, "GBAproveitamentoCreditoICMSST",
      {.Parent = TSICMSST, .Bounds = {8, 2, 400, 64}, .Caption = "Aproveitamento de Crédito", .Enabled = false});
  // The edits of both ST groups are disabled one by one further down, besides the groups
  // themselves, so opening a side for typing means enabling the group and its edits.
  DbEdtBaseAproveitamentoICMSST = Edita(GBAproveitamentoCreditoICMSST, "DbEdtBaseAproveitamentoICMSST", 8, 0, 85,
                                        "Base Cálculo", "BASE_CALCULO_ICMS_ST");
  Poe(DbEdtAliquotaAproveitamentoICMSST, GBAproveitamentoCreditoICMSST, 100, 0, 60, "Alíquota");
  Poe(DbEdtAliquotaRedAproveitamentoICMSST, GBAproveitamentoCreditoICMSST, 168, 0, 60, "Redução");
  DbEdtValorAproveitamentoICMSST =
      Edita(GBAproveitamentoCreditoICMSST, "DbEdtValorAproveitamentoICMSST", 236, 0, 85, "Valor", "VALOR_ICMS_ST");
  // Starts eight pixels after the left group, which ends at 408. Its height of 106 holds two rows,
  // the format above the values.
  GBSemAproveitamentoCreditoICMSST = Add<TGroupBox>(
      this, "GBSemAproveitamentoCreditoICMSST",
      {.Parent = TSICMSST, .Bounds = {416, 2, 566, 106}, .Caption = "Sem Aproveitamento de Crédito", .Enabled = false});
  Poe(DBLCBFormatoICMSST, GBSemAproveitamentoCreditoICMSST, 8, 0, 400, "Formato");
  DbEdtBaseSAproveitamentoICMSST = Edita(GBSemAproveitamentoCreditoICMSST, "DbEdtBaseSAproveitamentoICMSST", 8, 1, 85,
                                         "Base Cálculo", "BASE_CALCULO_ICMS_ST_RETIDO");
  DbEdtAliquotaSAproveitamentoICMSST = Edita(GBSemAproveitamentoCreditoICMSST, "DbEdtAliquotaSAproveitamentoICMSST",
                                             100, 1, 60, "Alíquota", "ALIQUOTA_ICMS_ST_RETIDO");
  DbEdtAliquotaRedSAproveitamentoICMSST =
      Edita(GBSemAproveitamentoCreditoICMSST, "DbEdtAliquotaRedSAproveitamentoICMSST", 168, 1, 60, "Redução",
            "ALIQUOTA_RED_ICMS_ST_RETIDO");
  DbEdtValorSAproveitamentoICMSST = Edita(GBSemAproveitamentoCreditoICMSST, "DbEdtValorSAproveitamentoICMSST", 236, 1,
                                          85, "Valor", "VALOR_ICMS_ST_RETIDO");
  // Both value edits share one exit handler, bound here after they were created without events.
  for (TDBEdit* e : {DbEdtValorAproveitamentoICMSST, DbEdtValorSAproveitamentoICMSST})
    e->OnExit = Bind(this, &F::DbEdtValorSAproveitamentoICMSSTExit);
  for (TWinControl* c : std::initializer_list<TWinControl*>{
           DbEdtBaseAproveitamentoICMSST, DbEdtAliquotaAproveitamentoICMSST, DbEdtAliquotaRedAproveitamentoICMSST,
           DbEdtValorAproveitamentoICMSST, DBLCBFormatoICMSST, DbEdtBaseSAproveitamentoICMSST,
           DbEdtAliquotaSAproveitamentoICMSST, DbEdtAliquotaRedSAproveitamentoICMSST, DbEdtValorSAproveitamentoICMSST})
    c->SetEnabled(false);
  // Sits under the left group, which ends at 66, and outside it, so disabling that group does not
  // reach this box.
  ckbBaseICMSSTPauta->SetBounds(8, 74, 250, 17);

  // IPI.
  Poe(DBEdit38, TabSheet12, 8, 0, 40, "Situação Tributária");
  SpeedButton11->SetBounds(50, Linha[0] + Campo, 21, 21);
  DBText13->SetBounds(76, Linha[0] + Campo + 3, 400, 17);
  Poe(DBEdit5, TabSheet12, 8, 1, 60, "Alíquota");
  // The base edits of IPI, PIS, COFINS and ISS each bind their own enter and exit handlers, while
  // the value edits beside them bind none here.
  DBEdit47 = Edita(TabSheet12, "DBEdit47", 76, 1, 85, "Base Cálculo", "BASE_CALCULO_IPI",
                   {.OnEnter = Bind(this, &F::DBEdit47Enter), .OnExit = Bind(this, &F::DBEdit47Exit)});
  DBEditValorIpi = Edita(TabSheet12, "DBEditValorIpi", 168, 1, 85, "Valor Imposto", "VALOR_IPI_NFE");
  chkLiberadoIPI =
      Libera(TabSheet12, "chkLiberadoIPI", DBEditValorIpi, "LIBERADO_VALOR_IPI_NFE1", "Alterar o valor do imposto");

  // PIS/COFINS: credit base and type, the situation, then PIS and COFINS side by side.
  Poe(DBEdit49, TabSheet13, 8, 0, 40, "Base de Crédito");
  b_base_credito->SetBounds(50, Linha[0] + Campo, 21, 21);
  DBText14->SetBounds(74, Linha[0] + Campo + 3, 230, 17);
  Poe(DBEdit50, TabSheet13, 310, 0, 40, "Tipo de Crédito");
  b_tipo_credito->SetBounds(352, Linha[0] + Campo, 21, 21);
  DBText15->SetBounds(376, Linha[0] + Campo + 3, 230, 17);
  Poe(DBEdit51, TabSheet13, 612, 0, 40, "Situação Tributária");
  b_sit_pis_cofins->SetBounds(654, Linha[0] + Campo, 21, 21);
  DBText16 = Texto(TabSheet13, "DBText16", 678, 0, 300, "DESCRICAO_SITUACAO_PIS_COFINS");
  DBEdit52 = Edita(TabSheet13, "DBEdit52", 8, 1, 85, "Base PIS", "BASE_CALCULO_PIS",
                   {.OnEnter = Bind(this, &F::DBEdit52Enter), .OnExit = Bind(this, &F::DBEdit52Exit)});
  Poe(DBEdit53, TabSheet13, 100, 1, 55, "Alíquota PIS");
  DBEditValorPis = Edita(TabSheet13, "DBEditValorPis", 162, 1, 85, "Valor PIS", "VALOR_PIS_NFE");
  // The box ends at 266, before the COFINS columns, which start at 290.
  chkLiberadoPIS =
      Libera(TabSheet13, "chkLiberadoPIS", DBEditValorPis, "LIBERADO_VALOR_PIS_NFE1", "Alterar o valor do imposto");
  Edt_BaseCalculoCofins = Edita(
      TabSheet13, "Edt_BaseCalculoCofins", 290, 1, 85, "Base COFINS", "BASE_CALCULO_COFINS",
      {.OnEnter = Bind(this, &F::Edt_BaseCalculoCofinsEnter), .OnExit = Bind(this, &F::Edt_BaseCalculoCofinsExit)});
  Poe(DBEdit54, TabSheet13, 382, 1, 55, "Alíquota COFINS");
  DBEditValorCofins = Edita(TabSheet13, "DBEditValorCofins", 444, 1, 85, "Valor COFINS", "VALOR_COFINS_NFE");
  chkLiberadoCOFINS = Libera(TabSheet13, "chkLiberadoCOFINS", DBEditValorCofins, "LIBERADO_VALOR_COFINS_NFE1",
                             "Alterar o valor do imposto");
  Poe(DBEdit55, TabSheet13, 572, 1, 60, "Crédito Presumido");

  // ISS.
  DBEdit58 = Edita(TabSheet14, "DBEdit58", 8, 0, 85, "Base Cálculo", "BASE_CALCULO_ISS",
                   {.OnEnter = Bind(this, &F::DBEdit58Enter), .OnExit = Bind(this, &F::DBEdit58Exit)});
  Poe(DBEdit59, TabSheet14, 100, 0, 55, "Alíquota");
  DBEditValorIss = Edita(TabSheet14, "DBEditValorIss", 162, 0, 85, "Valor Imposto", "VALOR_ISS");
  chkLiberadoISS =
      Libera(TabSheet14, "chkLiberadoISS", DBEditValorIss, "LIBERADO_VALOR_ISS1", "Alterar o valor do imposto");

  // IVA.
  Poe(DBEditRubro, TabIVA, 8, 0, 40, "Rubro");
  B_Rubro->SetBounds(50, Linha[0] + Campo, 21, 21);
  DBTextRubro->SetBounds(76, Linha[0] + Campo + 3, 300, 17);
  Poe(DBEditAliquotaIVA, TabIVA, 8, 1, 60, "Alíquota");
  Poe(DBEditBaseIVA, TabIVA, 76, 1, 85, "Base Cálculo");
  Poe(DBEditImpostoIVA, TabIVA, 168, 1, 85, "Valor Imposto");
  Poe(DBEditInciso, TabIVA, 260, 1, 60, "Inciso");
  Poe(DBEditCasilla, TabIVA, 328, 1, 60, "Casilla");

  // The value edits a release governs are held until it is ticked.
  for (TDBEdit* e : {DBEdit44, DBEditValorIpi, DBEditValorPis, DBEditValorCofins, DBEditValorIss}) {
    // The list copies the pointers when the loop starts, so the loop must stay after the Edita
    // calls that create the IPI, PIS, COFINS and ISS edits.
    e->SetReadOnly(true);
    e->SetColor(clBtnFace);
  }

  // Events.
}
