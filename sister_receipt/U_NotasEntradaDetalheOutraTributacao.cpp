/*
 * Edits one tax line of an entry note: operation code, tax type, retention code, base, rate and
 * amount. Each code can be typed or picked in a search, and a pick ends in the same exit handler
 * as typing, so validation and descriptions live in one place. The tax type steers the rest of the
 * form: it decides whether the rate is locked, whether a retention code is asked for and whether
 * the DESTACADO box shows. Leaving the base or the rate recalculates the amount. The note's
 * header, read from F_NotasEntrada, supplies the category and tells whether the line may be
 * changed at all.
 */
#include "sister_receipt/U_NotasEntradaDetalheOutraTributacao.h"

#include "sister_receipt/U_NotasEntrada.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"

#include "core/number_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/db/query.h"
#include "platform/ui/declare.h"
#include "platform/ui/declare_bound.h"
#include "platform/ui/dialogs.h"

namespace {

using F = TF_NotasEntradaDetalheOutraTributacao;

// The header query of the note open in F_NotasEntrada; that form must exist before this one is
// used.
TQuery& Nota() { return *F_NotasEntrada->MainTable; }

// A key the search dialogs' statements take as a number (they take no parameters).
std::string Numero(const Variant& v) { return FormatFloat("0", v.IsNull() ? 0.0 : v.AsFloat()); }

// Keeps colour and state together, so a locked field also looks locked.
void Aparencia(TDBEdit* e, bool habilitado) {
  e->SetEnabled(habilitado);
  e->SetColor(habilitado ? clWindow : clMenu);
}

// In VCL, SetFocus on a hidden or disabled control raises an exception. The exit handlers move
// focus to fields that may be either, so the test comes first.
void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

}  // namespace

TF_NotasEntradaDetalheOutraTributacao::TF_NotasEntradaDetalheOutraTributacao(TComponent* AOwner, TDataSource* ds)
    : TF_DetailGrid2(AOwner) {
  SetName("F_NotasEntradaDetalheOutraTributacao");
  SetCaption("Detalhes Imposto");
  SetBounds(0, 0, 560, 300);
  // New lines are not started from this form, so both the button and its menu entry are hidden.
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  const TDeclaracaoLigada declara(this, ds);
  // One key handler serves the three code fields; CampoKeyDown tells them apart by Sender.
  const auto f3 = Bind(this, &F::CampoKeyDown);
  PanelTopo = Add<TPanel>(this, "PanelTopo", {.Align = alTop, .Height = 100});
  Label5 = declara.Rotulo(PanelTopo, "Label5", {8, 4, 150, 16}, "Natureza Operação");
  DBEdit5 = declara.Campo(PanelTopo, "DBEdit5", {8, 20, 70, 23}, "CODIGO_NATUREZA_OPERACAO",
                          {.OnExit = Bind(this, &F::DBEdit5Exit), .OnKeyDown = f3});
  btnNatureza =
      declara.Botao(PanelTopo, "btnNatureza", {80, 20, 23, 23}, {.OnClick = Bind(this, &F::btnNaturezaClick)});
  DBTextNatureza = declara.Texto(PanelTopo, "DBTextNatureza", {108, 24, 430, 17}, "DESCRICAO_NATUREZA_OPERACAO");
  Label4 = declara.Rotulo(PanelTopo, "Label4", {8, 50, 100, 16}, "Imposto");
  DBEdit4 = declara.Campo(PanelTopo, "DBEdit4", {8, 66, 70, 23}, "CODIGO_TIPO_IMPOSTO",
                          {.OnExit = Bind(this, &F::DBEdit4Exit), .OnKeyDown = f3});
  b_imposto = declara.Botao(PanelTopo, "b_imposto", {80, 66, 23, 23}, {.OnClick = Bind(this, &F::b_impostoClick)});
  DBTextImposto = declara.Texto(PanelTopo, "DBTextImposto", {108, 70, 430, 17}, "NOME_IMPOSTO");
  // Starts hidden, since the retention code applies only to some tax types. PanelValores fills the
  // remaining client area, so it moves up or down as this panel is hidden or shown.
  PanelCodigoRetencao = Add<TPanel>(this, "PanelCodigoRetencao", {.Align = alTop, .Height = 50, .Visible = false});
  Label6 = declara.Rotulo(PanelCodigoRetencao, "Label6", {8, 2, 150, 16}, "Código Retenção");
  DBEdit6 = declara.Campo(PanelCodigoRetencao, "DBEdit6", {8, 18, 70, 23}, "CODIGO_RETENCAO",
                          {.OnExit = Bind(this, &F::DBEdit6Exit), .OnKeyDown = f3});
  b_CodigoRetencao = declara.Botao(PanelCodigoRetencao, "b_CodigoRetencao", {80, 18, 23, 23},
                                   {.OnClick = Bind(this, &F::b_CodigoRetencaoClick)});
  DBTextRetencao =
      declara.Texto(PanelCodigoRetencao, "DBTextRetencao", {108, 22, 430, 17}, "DESCRICAO_CODIGO_RETENCAO");
  PanelValores = Add<TPanel>(this, "PanelValores", {.Align = alClient});
  Label1 = declara.Rotulo(PanelValores, "Label1", {8, 4, 110, 16}, "Base Cálculo");
  DBEdit1 =
      declara.Campo(PanelValores, "DBEdit1", {8, 20, 120, 23}, "BASE_CALCULO", {.OnExit = Bind(this, &F::DBEdit1Exit)});
  Label2 = declara.Rotulo(PanelValores, "Label2", {140, 4, 80, 16}, "Alíquota %");
  DBEdit2 =
      declara.Campo(PanelValores, "DBEdit2", {140, 20, 80, 23}, "ALIQUOTA", {.OnExit = Bind(this, &F::DBEdit2Exit)});
  Label3 = declara.Rotulo(PanelValores, "Label3", {232, 4, 80, 16}, "Valor");
  // No exit handler here: an amount typed by hand stays until the base or the rate is left again,
  // which overwrites it.
  DBEdit3 = declara.Campo(PanelValores, "DBEdit3", {232, 20, 120, 23}, "IMPOSTO_CREDITADO");
  chkDestacado = declara.Caixa(PanelValores, "chkDestacado", {364, 24, 100, 17}, "Destacado", "DESTACADO");
  FirstTabField = DBEdit5;
}

TQuery& TF_NotasEntradaDetalheOutraTributacao::Linha() const { return *MainTable; }

// Sets the form to the current line: first what the note's origin allows, then what the line's tax
// type narrows further.
void TF_NotasEntradaDetalheOutraTributacao::FormShow(TObject* Sender) {
  FirstTabField = DBEdit5;
  TF_DetailGrid2::FormShow(Sender);
  TQuery& linha = Linha();
  // On opening, the tax type code alone decides; INCLUIR_DIRF is read later, when DBEdit4Exit
  // runs.
  PanelCodigoRetencao->SetVisible(Num(linha, "CODIGO_TIPO_IMPOSTO") == 5);
  // A return note's line is read only; "&Sair" stays.
  const bool aberta = Texto(Nota(), "DESC_ORIGEM") != "DEVOLUCAO";
  for (TDBEdit* e : {DBEdit5, DBEdit4, DBEdit6, DBEdit1, DBEdit2, DBEdit3}) Aparencia(e, aberta);
  chkDestacado->SetEnabled(aberta);
  for (TSpeedButton* b : {btnNatureza, b_imposto, b_CodigoRetencao, B_Novo, B_Grava}) b->SetEnabled(aberta);
  for (TMenuItem* m : {Novo1, Grava1}) m->SetEnabled(aberta);
  // A line being inserted starts without the box; DBEdit4Exit shows it once a type with source
  // retention is given.
  if (linha.State() == dsInsert) {
    chkDestacado->SetVisible(false);
  } else {
    chkDestacado->SetVisible(Num(linha, "RETENCAO_FONTE") == 1);
    // A fixed rate is not for the user to change. This comes after the loop above, which would
    // otherwise enable the field again, and it only ever locks, so a return note's line stays read
    // only.
    if (Texto(linha, "TIPO_ALIQUOTA_IMP_RETENCAO") == "F") Aparencia(DBEdit2, false);
  }
}

void TF_NotasEntradaDetalheOutraTributacao::CampoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  if (Sender == DBEdit5) btnNatureza->Click();
  if (Sender == DBEdit4 && b_imposto->Enabled()) b_imposto->Click();
  if (Sender == DBEdit6) b_CodigoRetencao->Click();
}

// CFOP: one of the note's items'.

void TF_NotasEntradaDetalheOutraTributacao::btnNaturezaClick(TObject*) {
  // The note key goes into the statement as text through Numero, which formats it without decimals
  // and turns a null into 0.
  const Variant codigo = F_PesquisaGlobal2->Open(
      "SELECT /*PRG# 6774*/ N.CODIGO_NATUREZA_OPERACAO \"Código\", N.NOME \"Descrição\"\n"
      "  FROM NORVA_MAT.NATUREZA_OPERACAO N\n"
      " WHERE N.CODIGO_NATUREZA_OPERACAO IN (SELECT I.CODIGO_NATUREZA_OPERACAO FROM NORVA_MAT.ITEM_ENTRADA I\n"
      "                                       WHERE I.SEQUENCIAL_NOTA_ENTRADA = " +
          Numero(Linha().FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()) + ")",
      1, 2, 1, pgWordSearch);
  // A null result means nothing was chosen, and the line is left without even entering edit mode.
  if (codigo.IsNull()) return;
  if (!Editando(Linha())) Linha().Edit();
  Linha().FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsString(Numero(codigo));
  // Setting a field from code does not fire OnExit, so the handler is called directly to check the
  // code and fetch its description.
  DBEdit5Exit(DBEdit5);
}

void TF_NotasEntradaDetalheOutraTributacao::DBEdit5Exit(TObject*) {
  TQuery& linha = Linha();
  // An empty code is let through here without a check or message.
  if (Vazio(linha, "CODIGO_NATUREZA_OPERACAO")) return;
  // Accepts a code found in any of four places tied to the note: its material items, its species
  // items, its description items or the items of a linked client return. This is wider than the
  // search above, which lists only codes from ITEM_ENTRADA, so a typed code may be valid without
  // appearing there.
  auto q = Consulta(
      "SELECT /*PRG# 6774*/ N.NOME FROM NORVA_MAT.NATUREZA_OPERACAO N\n"
      " WHERE N.CODIGO_NATUREZA_OPERACAO = :CFOP\n"
      "   AND (EXISTS (SELECT 1 FROM NORVA_MAT.ITEM_ENTRADA I\n"
      "                 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND I.CODIGO_NATUREZA_OPERACAO = :CFOP)\n"
      "     OR EXISTS (SELECT 1 FROM NORVA_PEC.ITEM_ESPECIE_NOTA E\n"
      "                 WHERE E.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND E.CODIGO_NATUREZA_OPERACAO = :CFOP)\n"
      "     OR EXISTS (SELECT 1 FROM NORVA_PEC.ITEM_DESCRICAO_NOTA D\n"
      "                 WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND D.CODIGO_NATUREZA_OPERACAO = :CFOP)\n"
      "     OR EXISTS (SELECT 1 FROM NORVA_VEN.DEVOLUCAO_CLIENTE DC\n"
      "                  JOIN NORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DN ON DN.ID_DEVOLUCAO_CLIENTE = "
      "DC.ID_DEVOLUCAO_CLIENTE\n"
      "                  JOIN NORVA_VEN.DEVOLUCAO_CLIENTE_ITEM DI ON DI.ID_DEVOLUCAO_CLIENTE_NOTA = "
      "DN.ID_DEVOLUCAO_CLIENTE_NOTA\n"
      "                 WHERE DC.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND DI.CODIGO_NATUREZA_OPERACAO = :CFOP))",
      {{"CFOP", Variant(Num(linha, "CODIGO_NATUREZA_OPERACAO"))},
       {"NOTA", linha.FieldByName("SEQUENCIAL_NOTA_ENTRADA").Value()}});
  RecusaSe(q->IsEmpty(), "Natureza de Operação informada não pertence a nenhum dos itens da nota! Por favor verifique!",
           {.Foco = DBEdit5});
  // The check also runs while merely browsing, but the description is written only when the line
  // can take it.
  if (Editando(linha)) linha.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetValue(q->FieldByName("NOME").Value());
}

// Tax type: an entry type of the company's country allowed for the category, not 1 to 4.

void TF_NotasEntradaDetalheOutraTributacao::b_impostoClick(TObject*) {
  TQuery& linha = Linha();
  // The country comes from the parameter the line's own query was opened with, the category from
  // the note's header. A type whose PERMITIR_TODAS_CATEGORIAS is null counts as open to all
  // categories.
  const Variant codigo =
      Pesquisa(*F_PesquisaGlobal,
               "SELECT /*PRG# 6774*/ T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\"\n"
               "  FROM NORVA_FIS.PAIS P\n"
               "  JOIN NORVA_FIS.PAIS_TIPO_IMPOSTO PT ON PT.ID_PAIS = P.ID_PAIS\n"
               "  JOIN NORVA_FIS.TIPO_IMPOSTO T ON T.CODIGO_TIPO_IMPOSTO = PT.CODIGO_TIPO_IMPOSTO\n"
               " WHERE P.CODIGO_PAIS = :CODIGO_PAIS AND T.ENTRADA = 1 AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)\n"
               "   AND (NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) = 1\n"
               "        OR EXISTS (SELECT 1 FROM NORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"
               "                    WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
               "                      AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA))\n"
               " ORDER BY T.CODIGO_TIPO_IMPOSTO",
               {.ResultField = 1,
                .Parametros = {{"CODIGO_PAIS", linha.ParamByName("CODIGO_PAIS").Value()},
                               {"CATEGORIA", Nota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value()}}});
  if (codigo.IsNull()) return;
  if (!Editando(linha)) linha.Edit();
  linha.FieldByName("CODIGO_TIPO_IMPOSTO").SetValue(codigo);
  DBEdit4Exit(DBEdit4);
  // DBEdit4Exit moves focus on to the retention code or the base; this brings it back to the tax
  // type, so leaving the field runs the handler once more.
  Foca(DBEdit4);
}

// Applies the rules of the tax type to the line and the form. It writes fields, so it does nothing
// unless the line is being edited.
void TF_NotasEntradaDetalheOutraTributacao::DBEdit4Exit(TObject*) {
  TQuery& linha = Linha();
  if (!Editando(linha)) return;
  auto q = Consulta(
      "SELECT /*PRG# 6774*/ T.DESCRICAO, T.RETENCAO_FONTE, T.INCLUIR_DIRF, T.TIPO_ALIQUOTA_IMP_RETENCAO,\n"
      "       T.ALIQUOTA_FIXA_IMP_RETENCAO, NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) PERMITIR_TODAS_CATEGORIAS,\n"
      "       CASE WHEN EXISTS (SELECT 1 FROM NORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"
      "                          WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
      "                            AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA) THEN 1 ELSE 0 END "
      "POSSUI_CATEGORIA\n"
      "  FROM NORVA_FIS.TIPO_IMPOSTO T\n"
      " WHERE T.CODIGO_TIPO_IMPOSTO = :TIPO AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4)",
      {{"CATEGORIA", Nota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").Value()},
       {"TIPO", Variant(Num(linha, "CODIGO_TIPO_IMPOSTO"))}});
  // An unknown type, or one of 1 to 4, matches no row and leaves both line and form as they were.
  if (q->IsEmpty()) return;
  linha.FieldByName("NOME_IMPOSTO").SetValue(q->FieldByName("DESCRICAO").Value());
  // Refused only when both tests fail: a type with PERMITIR_TODAS_CATEGORIAS at 0 is still
  // accepted if it is linked to the note's category.
  RecusaSe(Num(*q, "PERMITIR_TODAS_CATEGORIAS") == 0 && Num(*q, "POSSUI_CATEGORIA") == 0,
           "Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o cadastro de "
           "Tipo Imposto!",
           {.Tipo = mtWarning});
  // With type F the rate is copied from the tax type and locked. The amount is not recalculated
  // here; that happens on leaving the base field.
  if (Texto(*q, "TIPO_ALIQUOTA_IMP_RETENCAO") == "F") {
    Aparencia(DBEdit2, false);
    linha.FieldByName("ALIQUOTA").SetValue(q->FieldByName("ALIQUOTA_FIXA_IMP_RETENCAO").Value());
  } else {
    // Unlocks the field again after a change from a fixed-rate type to another.
    Aparencia(DBEdit2, true);
  }
  // A type outside DIRF carries no retention code, so one left from an earlier type is cleared
  // along with hiding the panel.
  if (Num(*q, "INCLUIR_DIRF") != 1) {
    PanelCodigoRetencao->SetVisible(false);
    linha.FieldByName("CODIGO_RETENCAO").Clear();
    Foca(DBEdit1);
  } else {
    // The panel has to be visible before the focus call, as a field on a hidden panel cannot take
    // focus and Foca would skip it.
    PanelCodigoRetencao->SetVisible(true);
    Foca(DBEdit6);
  }
  if (Num(*q, "RETENCAO_FONTE") != 1) {
    chkDestacado->SetVisible(false);
  } else {
    // Resets the mark to 0 on an insert or when the box was hidden until now; on an existing line
    // with the box already showing, the user's choice survives. The test must come before the box
    // is made visible, or the hidden case would never be seen.
    if (linha.State() == dsInsert || !chkDestacado->Visible()) linha.FieldByName("DESTACADO").SetAsFloat(0);
    chkDestacado->SetVisible(true);
  }
}

// Retention code: one allowed for the line's tax type.

void TF_NotasEntradaDetalheOutraTributacao::b_CodigoRetencaoClick(TObject*) {
  TQuery& linha = Linha();
  // The list depends on the tax type already in the line, so that has to be filled in first.
  const Variant codigo =
      Pesquisa(*F_PesquisaGlobal,
               "SELECT /*PRG# 6774*/ R.CODIGO_RETENCAO \"Código Retenção\", R.DESCRICAO \"Descrição\"\n"
               "  FROM NORVA_FIS.TIPO_IMPOSTO_RET_PERMITIDO P\n"
               "  JOIN NORVA_FIS.TIPO_RETENCAO_IRRF R ON R.ID_TIPO_RETENCAO_IRRF = P.ID_TIPO_RETENCAO_IRRF\n"
               " WHERE P.CODIGO_TIPO_IMPOSTO = :TIPO ORDER BY R.CODIGO_RETENCAO",
               {.ResultField = 1, .Parametros = {{"TIPO", Variant(Num(linha, "CODIGO_TIPO_IMPOSTO"))}}});
  if (codigo.IsNull()) return;
  if (!Editando(linha)) linha.Edit();
  linha.FieldByName("CODIGO_RETENCAO").SetValue(codigo);
  // Runs the same check as a typed code and fills in the description; focus then returns to the
  // code.
  DBEdit6Exit(DBEdit6);
  Foca(DBEdit6);
}

void TF_NotasEntradaDetalheOutraTributacao::DBEdit6Exit(TObject*) {
  TQuery& linha = Linha();
  if (!Editando(linha)) return;
  const std::string codigo = Texto(linha, "CODIGO_RETENCAO");
  // StrToFloatDef yields 0 for text that is not a number, so "abc", "0" and "-1" are all refused
  // along with an empty code.
  RecusaSe(codigo.empty() || StrToFloatDef(codigo, 0) <= 0,
           "Atenção! Código Retenção não localizado. Por favor verifique.", {.Tipo = mtWarning});
  // Uses the same pair of tables as the search, so a code belonging to another tax type finds no
  // row even though it exists.
  auto q = Consulta(
      "SELECT /*PRG# 6774*/ R.DESCRICAO FROM NORVA_FIS.TIPO_IMPOSTO_RET_PERMITIDO P\n"
      "  JOIN NORVA_FIS.TIPO_RETENCAO_IRRF R ON R.ID_TIPO_RETENCAO_IRRF = P.ID_TIPO_RETENCAO_IRRF\n"
      " WHERE R.CODIGO_RETENCAO = :CODIGO_RETENCAO AND P.CODIGO_TIPO_IMPOSTO = :TIPO",
      {{"CODIGO_RETENCAO", Variant(codigo)}, {"TIPO", Variant(Num(linha, "CODIGO_TIPO_IMPOSTO"))}});
  RecusaSe(q->IsEmpty(),
           "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!",
           {.Tipo = mtWarning});
  linha.FieldByName("DESCRICAO_CODIGO_RETENCAO").SetValue(q->FieldByName("DESCRICAO").Value());
}

// Values: the rate's exit writes the product as it is, the base's rounds it to the cent.

void TF_NotasEntradaDetalheOutraTributacao::DBEdit2Exit(TObject*) {
  TQuery& linha = Linha();
  if (!Editando(linha)) return;
  // With a rate of 1.5 and a base of 333.33 this stores 4.99995, where DBEdit1Exit would store
  // 5.00.
  linha.FieldByName("IMPOSTO_CREDITADO").SetAsFloat(Num(linha, "ALIQUOTA") / 100 * Num(linha, "BASE_CALCULO"));
  // Affects the display only: two decimals are shown while the field keeps the full product.
  linha.FieldByName("IMPOSTO_CREDITADO").DisplayFormat = "###,###,##0.00";
}

void TF_NotasEntradaDetalheOutraTributacao::DBEdit1Exit(TObject*) {
  TQuery& linha = Linha();
  if (!Editando(linha)) return;
  // Rounding happens once, on the finished product; rounding the rate or a partial result first
  // could shift the last cent.
  linha.FieldByName("IMPOSTO_CREDITADO")
      .SetAsFloat(Redonda(Num(linha, "BASE_CALCULO") * Num(linha, "ALIQUOTA") / 100, 2));
}
