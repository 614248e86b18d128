// The tabs "PIS/COFINS", "ISS" and "IVA": the credit base and type allowed for the CFOP, the
// PIS/COFINS situation with its default rates by the company's regime and the deduction flags
// it carries, the bases and rates whose change recomputes the values, the stock-credit rate
// and the IVA that takes the ICMS's place for a company of country 5860.
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"

#include "receipt_items/rotinas/U_NotaEntradaRotinas.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/declare_bound.h"
#include "platform/ui/keys.h"

using F = TF_Nota_Entrada_Detalhe_Item;

// Creates the controls of both tabs and ties them to the item's data source. DBText14, DBText15
// and the edits DBEdit53, DBEdit54, DBEdit58 and DBEdit59 are used here without being created, so
// they must exist before this runs.
void TF_Nota_Entrada_Detalhe_Item::DeclaraPisCofins() {
  TDataSource* ds = &Detalhe->DS_Item_Entrada;
  const TDeclaracaoLigada declara(this, ds);
  // "PIS/COFINS": the situation's search and description, the credit base and type, the bases.
  TWinControl* P = TabSheet13;
  b_sit_pis_cofins =
      declara.Botao(P, "b_sit_pis_cofins", {60, 20, 21, 21}, {.OnClick = Bind(this, &F::b_sit_pis_cofinsClick)});
  DBText16 = declara.Texto(P, "DBText16", {8, 108, 950, 16}, "DESCRICAO_SITUACAO_PIS_COFINS");
  declara.Rotulo(P, "Label63", {470, 4, 100, 16}, "Base Cálculo Pis");
  DBEdit52 = declara.Campo(P, "DBEdit52", {470, 20, 90, 21}, "BASE_CALCULO_PIS");
  declara.Rotulo(P, "Label64", {580, 4, 130, 16}, "Base Cálculo COFINS");
  Edt_BaseCalculoCofins = declara.Campo(P, "Edt_BaseCalculoCofins", {580, 20, 90, 21}, "BASE_CALCULO_COFINS");
  declara.Rotulo(P, "Label65", {720, 4, 120, 16}, "Crédito Presumido");
  DBEdit55 = declara.Campo(P, "DBEdit55", {720, 20, 70, 21}, "CREDITO_PRESUMIDO_PIS_COFINS");
  declara.Rotulo(P, "Label66", {470, 51, 100, 16}, "Base de Crédito");
  DBEdit49 = declara.Campo(P, "DBEdit49", {580, 48, 50, 21}, "CODIGO_BASE_CREDITO",
                           {.OnExit = Bind(this, &F::DBEdit49Exit), .OnKeyDown = Bind(this, &F::DBEdit49KeyDown)});
  b_base_credito =
      declara.Botao(P, "b_base_credito", {632, 48, 21, 21}, {.OnClick = Bind(this, &F::b_base_creditoClick)});
  declara.Rotulo(P, "Label67", {470, 77, 100, 16}, "Tipo de Crédito");
  DBEdit50 = declara.Campo(P, "DBEdit50", {580, 74, 50, 21}, "CODIGO_TIPO_CREDITO",
                           {.OnExit = Bind(this, &F::DBEdit50Exit), .OnKeyDown = Bind(this, &F::DBEdit50KeyDown)});
  b_tipo_credito =
      declara.Botao(P, "b_tipo_credito", {632, 74, 21, 21}, {.OnClick = Bind(this, &F::b_tipo_creditoClick)});
  DBText14->SetBounds(658, 51, 300, 16);
  DBText15->SetBounds(658, 77, 300, 16);
  // These six share one pair of handlers, which find the field's column and reaction by the sender
  // in the table behind EntraImposto and SaiImposto. An edit bound here without a row in that
  // table would do nothing on enter or exit.
  for (TDBEdit* e : {DBEdit52, Edt_BaseCalculoCofins, DBEdit53, DBEdit54, DBEdit58, DBEdit59}) {
    e->OnEnter = Bind(this, &F::EntraImposto);
    e->OnExit = Bind(this, &F::SaiImposto);
  }
  // "IVA": the "Rubro" and the ICMS columns under the IVA's captions.
  P = TabIVA;
  B_Rubro = declara.Botao(P, "B_Rubro", {70, 20, 21, 21}, {.OnClick = Bind(this, &F::B_RubroClick)});
  DBText20 = declara.Texto(P, "DBText20", {8, 48, 400, 16}, "DESCRICAO_SITUACAO_TRIBUTARIA");
  // Makes a caption named "lbl" plus the edit's name, then the edit below it. A null handler
  // leaves the event unset, as for DBEditInciso and DBEditCasilla, whose changes recompute
  // nothing. The rate, base and tax edits write the same columns as the ICMS ones, so both tabs
  // show one set of values.
  const auto CampoIva = [&](const char* nome, int x, const char* titulo, const char* campo, void (F::*entra)(TObject*),
                            void (F::*sai)(TObject*)) {
    declara.Rotulo(P, (std::string("lbl") + nome).c_str(), {x, 4, 90, 16}, titulo);
    TDBEdit* e = declara.Campo(P, nome, {x, 20, 90, 21}, campo);
    if (entra) e->OnEnter = Bind(this, entra);
    if (sai) e->OnExit = Bind(this, sai);
    return e;
  };
  DBEditAliquotaIVA =
      CampoIva("DBEditAliquotaIVA", 110, "Alíquota", "ICMS", &F::DBEditAliquotaIVAEnter, &F::DBEditAliquotaIVAExit);
  DBEditBaseIVA = CampoIva("DBEditBaseIVA", 210, "Base Cálculo", "BASE_CALCULO_ICMS", &F::DBEditBaseIVAEnter,
                           &F::DBEditBaseIVAExit);
  DBEditImpostoIVA = CampoIva("DBEditImpostoIVA", 310, "Valor Imposto", "VALOR_ICMS_NFE", &F::DBEditImpostoIVAEnter,
                              &F::DBEditImpostoIVAExit);
  DBEditInciso = CampoIva("DBEditInciso", 410, "Inciso", "IVA_INCISO", nullptr, nullptr);
  DBEditCasilla = CampoIva("DBEditCasilla", 510, "Casilla", "IVA_CAIXA", nullptr, nullptr);
}

// ---------------------------------------------------------------- the PIS/COFINS situation

void TF_Nota_Entrada_Detalhe_Item::DBEdit51Enter(TObject*) {
  // Takes the old half that DBEdit51Exit compares with. Without it, the exit would measure the
  // change against the situation of an earlier visit or of another item.
  sit_trib_pis_cofins_old = Texto(Item(), "SITUACAO_TRIBUTARIA_PIS");
}

// F3 obeys the button's state, so disabling the button also closes the keyboard way into the
// search.
void TF_Nota_Entrada_Detalhe_Item::DBEdit51KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_sit_pis_cofins->Enabled()) b_sit_pis_cofinsClick(b_sit_pis_cofins);
}

// The search writes the situation into both columns; typed, the COFINS column follows at the
// item's check.
void TF_Nota_Entrada_Detalhe_Item::b_sit_pis_cofinsClick(TObject*) {
  // Focus comes first so that entering the edit stores the old situation before the search
  // overwrites the column. Otherwise the exit below could miss the change.
  if (DBEdit51->CanFocus()) DBEdit51->SetFocus();
  const Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #4489*/ codigo_situacao_pis_cofins \"Código\", descricao \"Descrição\"\n"
      "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE operacao = 'E' ORDER BY codigo_situacao_pis_cofins",
      1, 2, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  TQuery& item = Item();
  // The row must be in edit before its columns are assigned. This comes after the null test, so a
  // search closed without a choice does not put the row in edit.
  if (!Editando(item)) item.Edit();
  item.FieldByName("SITUACAO_TRIBUTARIA_PIS").SetValue(codigo);
  item.FieldByName("SITUACAO_TRIBUTARIA_COFINS").SetValue(codigo);
  // Assigning the columns does not fire the edit's exit, so it is called by hand to fill the
  // description, flags and rates. The old half is left as it was, so when focus really leaves, the
  // exit sees the same change again.
  DBEdit51Exit(DBEdit51);
}

// Checks the typed situation and carries its consequences into the item: description, credit
// boxes, deduction flags and, on a change, default rates. The recomputation comes last because it
// needs the rates and flags just written. It is asked for the PIS/COFINS base only on a change,
// and for each value only while its release box is not ticked.
void TF_Nota_Entrada_Detalhe_Item::DBEdit51Exit(TObject*) {
  TQuery& item = Item();
  if (!Editando(item)) return;
  // FindField gives null where the query lacks the column, hence the tests before each use.
  TField* descricao = item.FindField("DESCRICAO_SITUACAO_PIS_COFINS");
  // 1.
  if (Vazio(item, "SITUACAO_TRIBUTARIA_PIS")) {
    // An empty situation is accepted. Only the description is cleared; the rates, flags and new
    // half stay as they were, and nothing is recomputed.
    if (descricao) descricao->Clear();
    return;
  }
  // 2.
  sit_trib_pis_cofins_new = Texto(item, "SITUACAO_TRIBUTARIA_PIS");
  const bool mudou = sit_trib_pis_cofins_new != sit_trib_pis_cofins_old;
  // The release boxes are reset before the check and the recomputation, which both look at them. A
  // value released under the former situation must not stay fixed under the new one.
  if (mudou) {
    ReiniciaLiberacao(chkLiberadoPIS);
    ReiniciaLiberacao(chkLiberadoCOFINS);
  }
  // 3. An unknown situation, one of exits or of another type stays in its tab.
  if (!ValidaCstPisCofins(sit_trib_pis_cofins_new, false, DBEdit53, DBEdit56, DBEdit54, DBEdit57, chkLiberadoPIS,
                          chkLiberadoCOFINS) &&
      RetornaConfig("CODIGO_PAIS_EMPRESA").AsFloat() != 5860) {
    // The check runs first for every company, but a company of country 5860 goes on even when it
    // fails. For the others, the return comes before the description, rates and flags are touched.
    // It raises nothing, so a caller such as the search button simply ends.
    PageControl4->SetActivePage(TabSheet13);
    if (DBEdit51->CanFocus()) DBEdit51->SetFocus();
    return;
  }
  // 4.
  if (descricao)
    descricao->SetValue(BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "Descricao",
                                   "CODIGO_SITUACAO_PIS_COFINS", "OPERACAO = 'E'", Variant(sit_trib_pis_cofins_new)));
  // 5. The situation's defaults by the company's regime and its deduction flags.
  auto s = Consulta(
      "SELECT /*PRG #1757*/ S.CODIGO_TIPO_TRIBUTACAO, NVL(S.INCIDE_CUSTO_MEDIO, 0) INCIDE_CUSTO_MEDIO,\n"
      "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_PIS_NAO_CUMULATIVO\n"
      "            ELSE S.ALIQ_PIS_CUMULATIVO END ALIQ_PIS_DEFAULT,\n"
      "       CASE WHEN NVL(E.INCIDENCIA_TRIB_PIS_COFINS, 1) = 1 THEN S.ALIQ_COFINS_NAO_CUMULATIVO\n"
      "            ELSE S.ALIQ_COFINS_CUMULATIVO END ALIQ_COFINS_DEFAULT,\n"
      "       NVL(S.POSSUI_EXCECAO_BASE_PIS_COFINS, 0) POSSUI_EXCECAO_BASE_PIS_COFINS,\n"
      "       NVL(S.DEDUZ_ICMS_BASE_PIS, 0) DEDUZ_ICMS_BASE_PIS, NVL(S.DEDUZ_ICMS_BASE_COFINS, 0) "
      "DEDUZ_ICMS_BASE_COFINS,\n"
      "       NVL(S.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS, NVL(S.DEDUZ_FECP_BASE_COFINS, 0) "
      "DEDUZ_FECP_BASE_COFINS\n"
      "  FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S, NORVA_FIS.EMPRESA E\n"
      " WHERE TO_NUMBER(S.CODIGO_SITUACAO_PIS_COFINS) = TO_NUMBER(:SITUACAO) AND E.CODIGO_EMPRESA = :EMPRESA",
      {{"SITUACAO", sit_trib_pis_cofins_new}, {"EMPRESA", Num(Nota(), "CODIGO_EMPRESA")}});
  // The situation is matched as a number, so "01" and "1" find the same row. A company whose
  // INCIDENCIA_TRIB_PIS_COFINS is null or 1 gets the non-cumulative rates, and any other value
  // gives the cumulative ones. With no row found, boxes, flags and rates stay as they were, but
  // the recomputation still runs.
  if (!s->IsEmpty()) {
    // Both conditions are needed: taxation type 1 with INCIDE_CUSTO_MEDIO 1 ticks the two boxes,
    // while type 1 with 0 or null clears them.
    const bool credita = Num(*s, "CODIGO_TIPO_TRIBUTACAO") == 1 && Num(*s, "INCIDE_CUSTO_MEDIO") == 1;
    for (TDBCheckBox* c : {cbPis, cbCofins}) {
      // The boxes show a result the clerk may not alter, so they are enabled just for the
      // assignment and locked again. A box already in the right state is not written.
      c->SetEnabled(true);
      if (c->Checked() != credita) c->SetChecked(credita);
      c->SetEnabled(false);
    }
    for (const char* campo : {"POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS",
                              "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS"})
      item.FieldByName(campo).SetAsFloat(Num(*s, campo));
    // The flags above are copied on each exit, but the rates only on a change, so a rate typed by
    // hand survives a mere pass through the field. Copying the field's value keeps a null default
    // null, where Num would make it 0.
    if (mudou) {
      item.FieldByName("ALIQUOTA_PERCENTUAL_PIS").SetValue(s->FieldByName("ALIQ_PIS_DEFAULT").Value());
      item.FieldByName("ALIQUOTA_PERCENTUAL_COFINS").SetValue(s->FieldByName("ALIQ_COFINS_DEFAULT").Value());
    }
  }
  // 6.
  Recalcula(
      {.basePisCofins = mudou, .valorPis = !chkLiberadoPIS->Checked(), .valorCofins = !chkLiberadoCOFINS->Checked()});
}

// ---------------------------------------------------------------- credit base and type

void TF_Nota_Entrada_Detalhe_Item::DBEdit49KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_base_credito->Enabled()) b_base_creditoClick(b_base_credito);
}
void TF_Nota_Entrada_Detalhe_Item::DBEdit50KeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && b_tipo_credito->Enabled()) b_tipo_creditoClick(b_tipo_credito);
}

// Offers only the bases tied to the item's CFOP in BASE_CREDITO_CFOP. The CFOP is written into the
// SQL text as a whole number without separators, and an empty one becomes 0.
void TF_Nota_Entrada_Detalhe_Item::b_base_creditoClick(TObject*) {
  if (DBEdit49->CanFocus()) DBEdit49->SetFocus();
  TQuery& item = Item();
  const Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1757*/ B.CODIGO_BASE_CREDITO \"Código\", B.DESCRICAO \"Descrição\"\n"
      "  FROM NORVA_FIS.BASE_CREDITO_PIS_COFINS B\n"
      " WHERE B.CODIGO_BASE_CREDITO IN (SELECT C.CODIGO_BASE_CREDITO FROM NORVA_FIS.BASE_CREDITO_CFOP C\n"
      "                                  WHERE C.CODIGO_NATUREZA_OPERACAO = " +
          FormatFloat("0", Num(item, "CODIGO_NATUREZA_OPERACAO")) + ")\n ORDER BY B.CODIGO_BASE_CREDITO",
      1, 2, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  if (!Editando(item)) item.Edit();
  item.FieldByName("CODIGO_BASE_CREDITO").SetValue(codigo);
  // Called by hand because the assignment does not fire the exit. It checks the chosen code like a
  // typed one and brings its description.
  DBEdit49Exit(DBEdit49);
}

// Follows the same course as b_base_creditoClick, with the types tied to the CFOP in
// TIPO_CREDITO_CFOP. A change to one of the two usually belongs in the other as well.
void TF_Nota_Entrada_Detalhe_Item::b_tipo_creditoClick(TObject*) {
  if (DBEdit50->CanFocus()) DBEdit50->SetFocus();
  TQuery& item = Item();
  const Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1757*/ T.CODIGO_TIPO_CREDITO \"Código\", T.DESCRICAO \"Descrição\"\n"
      "  FROM NORVA_FIS.TIPO_CREDITO_PIS_COFINS T\n"
      " WHERE T.CODIGO_TIPO_CREDITO IN (SELECT C.CODIGO_TIPO_CREDITO FROM NORVA_FIS.TIPO_CREDITO_CFOP C\n"
      "                                  WHERE C.CODIGO_NATUREZA_OPERACAO = " +
          FormatFloat("0", Num(item, "CODIGO_NATUREZA_OPERACAO")) + ")\n ORDER BY T.CODIGO_TIPO_CREDITO",
      1, 2, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  if (!Editando(item)) item.Edit();
  item.FieldByName("CODIGO_TIPO_CREDITO").SetValue(codigo);
  DBEdit50Exit(DBEdit50);
}

// A base or type the CFOP does not allow empties its description and keeps the field.
void TF_Nota_Entrada_Detalhe_Item::DBEdit49Exit(TObject*) {
  TQuery& item = Item();
  if (!Editando(item)) return;
  // An empty base is allowed: the description goes and focus may move on, without the abort below.
  if (Vazio(item, "CODIGO_BASE_CREDITO")) {
    item.FieldByName("DESCRICAO_BASE_CREDITO").Clear();
    return;
  }
  if (ValidaBaseCreditoCfop(DBText14, Num(item, "CODIGO_NATUREZA_OPERACAO"), Num(item, "CODIGO_BASE_CREDITO"))) return;
  if (DBEdit49->CanFocus()) DBEdit49->SetFocus();
  // Abort raises the silent exception, so focus stays in the field without a further message. It
  // also ends whatever called this exit, so steps added after the call in b_base_creditoClick
  // would be skipped for a refused code.
  Abort();
}

// The credit type's twin of DBEdit49Exit: empty clears the description and passes, while a type
// the CFOP refuses takes the focus back and aborts.
void TF_Nota_Entrada_Detalhe_Item::DBEdit50Exit(TObject*) {
  TQuery& item = Item();
  if (!Editando(item)) return;
  if (Vazio(item, "CODIGO_TIPO_CREDITO")) {
    item.FieldByName("DESCRICAO_TIPO_CREDITO").Clear();
    return;
  }
  if (ValidaTipoCreditoCfop(DBText15, Num(item, "CODIGO_NATUREZA_OPERACAO"), Num(item, "CODIGO_TIPO_CREDITO"))) return;
  if (DBEdit50->CanFocus()) DBEdit50->SetFocus();
  Abort();
}

// ---------------------------------------------------------------- stock-credit rate

// The observation rate of the CFOP, lessened by the presumed credit of the material's
// classification (its product's first).
double TF_Nota_Entrada_Detalhe_Item::BuscaAliquotaPisCofins(TDataSet& QueryItem, int Imposto) {
  // Kept as a fraction, while the observation rate is a percentage. The result is a fraction too:
  // a presumed credit of 60 and a rate of 9.25 give 0.6 * 9.25 / 100 = 0.0555. Without a presumed
  // credit the same rate gives 0.0925.
  double presumido = 0;
  try {
    auto q = Consulta(
        "SELECT /*PRG #1757*/ NVL(CP.CREDITO_PRESUMIDO_PIS_COFINS, CM.CREDITO_PRESUMIDO_PIS_COFINS) PRESUMIDO\n"
        "  FROM NORVA_MAT.MATERIAL M\n"
        "  LEFT JOIN NORVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL\n"
        "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CP ON CP.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
        "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL CM ON CM.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
        " WHERE M.CODIGO_MATERIAL = :MATERIAL",
        {{"MATERIAL", Num(QueryItem, "CODIGO_MATERIAL")}});
    // The NVL prefers the classification of the material's product and falls back on the
    // material's own. When both are null, Num gives 0 and the full observation rate applies.
    if (!q->IsEmpty()) presumido = Num(*q, "PRESUMIDO") / 100;
  } catch (const EDatabaseError&) {
    // A database error counts as no presumed credit, so the calculation goes on with the
    // observation rate alone.
    presumido = 0;
  }
  // The dataset handed in need not be the item query. FindField tests for the company column
  // first, because FieldByName would raise on a missing one, and the note's company stands in.
  const double empresa =
      QueryItem.FindField("CODIGO_EMPRESA") ? Num(QueryItem, "CODIGO_EMPRESA") : Num(Nota(), "CODIGO_EMPRESA");
  const double observacao = BuscaAliquotaObservacao(empresa, Num(QueryItem, "CODIGO_NATUREZA_OPERACAO"), Imposto);
  return presumido > 0 ? presumido * observacao / 100 : observacao / 100;
}

// Returns the percentage as stored, such as 9.25, and leaves the division by 100 to the caller. A
// row with a null company holds for all companies. No row and a database error both give 0, so the
// caller cannot tell a missing rate from a failed query.
double TF_Nota_Entrada_Detalhe_Item::BuscaAliquotaObservacao(double CodigoEmpresa, double CodigoNatureza,
                                                             double TipoImposto) {
  try {
    auto q = Consulta(
        "SELECT /*PRG #1757*/ ALIQUOTA FROM NORVA_MAT.OBSERVACAO_IMPOSTO\n"
        " WHERE SEQUENCIAL_NATUREZA_OPERACAO = :CFOP AND CODIGO_TIPO_IMPOSTO = :TIPO\n"
        "   AND (CODIGO_EMPRESA = :EMPRESA OR CODIGO_EMPRESA IS NULL)",
        {{"CFOP", CodigoNatureza}, {"TIPO", TipoImposto}, {"EMPRESA", CodigoEmpresa}});
    return q->IsEmpty() ? 0 : Num(*q, "ALIQUOTA");
  } catch (const EDatabaseError&) {
    return 0;
  }
}

// ---------------------------------------------------------------- IVA

void TF_Nota_Entrada_Detalhe_Item::DBEditRubroEnter(TObject*) {
  // The old half for DBEditRubroExit, which needs it both to detect a change and to pass the
  // former code to AjustaObservacaoLivros.
  sit_trib_Old = Texto(Item(), "CODIGO_SITUACAO_TRIBUTARIA");
}

void TF_Nota_Entrada_Detalhe_Item::DBEditRubroKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == VK_F3 && B_Rubro->Enabled()) B_RubroClick(B_Rubro);
}

void TF_Nota_Entrada_Detalhe_Item::B_RubroClick(TObject*) {
  // As with the PIS/COFINS situation, focus first lets the enter handler store the old code before
  // the search replaces it.
  if (DBEditRubro->CanFocus()) DBEditRubro->SetFocus();
  const Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT /*PRG #1757*/ Descricao \"Descrição\", Codigo_situacao_tributaria \"Código\"\n"
      "  FROM NORVA_FIS.Situacao_Tributaria ORDER BY Descricao",
      2, 1, 1, pgWordSearch);
  if (codigo.IsNull()) return;
  TQuery& item = Item();
  if (!Editando(item)) item.Edit();
  item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").SetValue(codigo);
  DBEditRubroExit(DBEditRubro);
}

// Brings the description, adjusts the book observation, recomputes the IVA and last refreshes the
// unit cost, which therefore sees the recomputed values. Outside edit it does nothing, so browsing
// through the field changes no item.
void TF_Nota_Entrada_Detalhe_Item::DBEditRubroExit(TObject*) {
  TQuery& item = Item();
  if (!Editando(item)) return;
  // 1.
  if (Vazio(item, "CODIGO_SITUACAO_TRIBUTARIA")) {
    item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").Clear();
    // Unlike the PIS/COFINS situation, this code is mandatory. The description is cleared, then
    // the abort stops the exit before the new half is taken or anything is recomputed.
    Abort();
  }
  // 2.
  item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA")
      .SetValue(BuscaCampo("Norva_fis.Situacao_tributaria", "descricao", "codigo_situacao_tributaria", "",
                           item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").Value()));
  sit_trib_New = Texto(item, "CODIGO_SITUACAO_TRIBUTARIA");
  // A change asks for the base and the ICMS value. Without one they are still asked for while
  // DBEditInciso can take the focus; otherwise Recalcula runs with no flag set.
  const bool mudou = sit_trib_New != sit_trib_Old;
  // 3.
  AjustaObservacaoLivros(mudou, sit_trib_Old, DBEditAliquotaIVA);
  // 4. Leaving the "Rubro" while the tab shows always rebuilds the IVA.
  if (mudou || DBEditInciso->CanFocus())
    Recalcula({.base = true, .valorIcms = true});
  else
    Recalcula({});
  // 5.
  Valor_Unitario(this);
}
