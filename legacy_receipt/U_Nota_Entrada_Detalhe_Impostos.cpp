// The taxes tab's ICMS/IPI/PIS/COFINS/ISS lines: generated from the items (origin A) or typed
// by hand (origin M) through F_Nota_Entrada_Detalhe_Tributacao; only typed lines are deleted.
#include "legacy_receipt/U_Nota_Entrada_Detalhe.h"
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Tributacao.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/ui/application.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

#include <cstdlib>

namespace {

// The CFOP box's code; an empty or non-numeric text reads as 0.
double CodigoDaCaixa(const std::string& texto) {
  // strtod reads a leading number and ignores what follows it, so "1102x" gives 1102. Only a text
  // with no number at its start leaves fim at the beginning and gives 0.
  // Q_Grid_TributacaoBeforePost is stricter and refuses such a tail.
  char* fim = nullptr;
  const double v = std::strtod(texto.c_str(), &fim);
  return fim == texto.c_str() ? 0 : v;
}

// Trims spaces only, not tabs or line breaks. For "  12 " the first kept position is 2 and the
// last is 3, so two characters are returned. A blank text returns early, before npos could enter
// the arithmetic.
std::string Apara(std::string s) {
  const auto i = s.find_first_not_of(' ');
  if (i == std::string::npos) return {};
  return s.substr(i, s.find_last_not_of(' ') - i + 1);
}

}  // namespace

// Declares the dataset, its three write statements and the controls of the tab's upper half. The
// buttons and the popup items share their click handlers, so a rule placed in a handler holds for
// both ways in.
void TF_Nota_Entrada_Detalhe::CriaImpostos() {
  using F = TF_Nota_Entrada_Detalhe;
  // TIPO_IMPOSTO is the label made by the CASE, so the lines sort alphabetically by name (COFINS
  // before ICMS) and not by tax code. FRETE must be 0 or 1: with 1 the ISS lines (11) are left
  // out, and with another value no line comes back. CONFIG_NORVA is joined without a condition, so
  // one line per tax relies on it holding a single row.
  Declara(Q_Grid_Tributacao,
          {.Sql = "SELECT /*PRG #1754*/ CASE T.CODIGO_TIPO_IMPOSTO\n"
                  "         WHEN 1 THEN CASE WHEN C.CODIGO_PAIS_EMPRESA = 5860 THEN 'IVA' ELSE 'ICMS' END\n"
                  "         WHEN 2 THEN 'IPI' WHEN 3 THEN 'PIS' WHEN 4 THEN 'COFINS' WHEN 11 THEN 'ISS' END "
                  "TIPO_IMPOSTO, T.*\n"
                  "  FROM NORVA_MAT.V_TRIBUTACAO_ENTRADA T, NORVA.CONFIG_NORVA C\n"
                  " WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                  "   AND ((:FRETE = 0 AND T.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4, 11)) OR (:FRETE = 1 AND "
                  "T.CODIGO_TIPO_IMPOSTO IN (1, 2, 3, 4)))\n"
                  "   AND T.CODIGO_TIPO_TRIBUTACAO IN (1, 2, 3, 4, 5)\n"
                  " ORDER BY TIPO_IMPOSTO",
           .CachedUpdates = true,
           .Update = &UpdateSQL1,
           .AfterOpen = Bind(this, &F::Q_Grid_TributacaoAfterOpen),
           .AfterInsert = Bind(this, &F::Q_Grid_TributacaoAfterInsert),
           .BeforePost = Bind(this, &F::Q_Grid_TributacaoBeforePost)});
  // Runs when the current line or its data changes, which keeps the delete button in step with the
  // line's origin. The handler uses neither argument, so a null sender is enough.
  ds_grid_tributacao.OnDataChange = [this](TDataSource&, TField* Field) {
    ds_grid_tributacaoDataChange(nullptr, Field);
  };
  // Only the table's own columns are written. TIPO_IMPOSTO, TRIBUTACAO and
  // DESCRICAO_NATUREZA_OPERACAO come from the query for display and have no place here.
  UpdateSQL1.InsertSQL.SetText(
      "INSERT /*PRG #1754*/ INTO NORVA_MAT.TRIBUTACAO_ENTRADA (SEQUENCIAL_TRIBUTACAO_ENTRADA, "
      "SEQUENCIAL_NOTA_ENTRADA,\n"
      "  CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, "
      "IMPOSTO_CREDITADO,\n"
      "  OBSERVACOES, REDUCAO_BASE_ICMS, ID_TRIBUTACAO_BASE, ALIQUOTA_ICMS_CORRESP, ORIGEM)\n"
      "VALUES (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, "
      ":CODIGO_TIPO_TRIBUTACAO,\n"
      "  :CODIGO_NATUREZA_OPERACAO, :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_CREDITADO, :OBSERVACOES, :REDUCAO_BASE_ICMS,\n"
      "  :ID_TRIBUTACAO_BASE, :ALIQUOTA_ICMS_CORRESP, :ORIGEM)");
  // ORIGEM is not in the list, so editing a line never changes its stored origin. The row is found
  // by the OLD_ key, the value it had when it was read.
  UpdateSQL1.ModifySQL.SetText(
      "UPDATE /*PRG #1754*/ NORVA_MAT.TRIBUTACAO_ENTRADA SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,\n"
      "  CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO,\n"
      "  CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO, BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA,\n"
      "  IMPOSTO_CREDITADO = :IMPOSTO_CREDITADO, OBSERVACOES = :OBSERVACOES, REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS,\n"
      "  ID_TRIBUTACAO_BASE = :ID_TRIBUTACAO_BASE, ALIQUOTA_ICMS_CORRESP = :ALIQUOTA_ICMS_CORRESP,\n"
      "  IMPOSTO_CALCULADO = :IMPOSTO_CALCULADO\n"
      " WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");
  UpdateSQL1.DeleteSQL.SetText(
      "DELETE /*PRG #1754*/ FROM NORVA_MAT.TRIBUTACAO_ENTRADA\n"
      " WHERE SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA");

  // The tab: these lines above, the other taxes below, each with its buttons on top.
  GrIcmsIpi->SetAlign(alTop);
  GrIcmsIpi->SetHeight(260);
  GrOutrosImpostos->SetAlign(alClient);
  // The panel is aligned to the top and the grid below takes the client area, so the grid fills
  // what the panel leaves of the group's 260 pixels.
  PanelTributacao = Add<TPanel>(this, "PanelTributacao", {.Parent = GrIcmsIpi, .Align = alTop, .Height = 34});
  b_adiciona_tributacao = Add<TSpeedButton>(this, "b_adiciona_tributacao",
                                            {.Parent = PanelTributacao,
                                             .Bounds = {4, 4, 80, 26},
                                             .Caption = "Adiciona",
                                             .OnClick = Bind(this, &F::b_adiciona_tributacaoClick)});
  b_exclui_tributacao = Add<TSpeedButton>(this, "b_exclui_tributacao",
                                          {.Parent = PanelTributacao,
                                           .Bounds = {88, 4, 80, 26},
                                           .Caption = "Exclui",
                                           .OnClick = Bind(this, &F::b_exclui_tributacaoClick)});
  PopupTributacao = Add<TPopupMenu>(this, "PopupTributacao");
  AddMenuItems(this, PopupTributacao->Items(),
               {{&Adiciona4, "Adiciona4", "Adiciona", "Ins", Bind(this, &F::b_adiciona_tributacaoClick)},
                {&Exclui4, "Exclui4", "Exclui", "Ctrl+Del", Bind(this, &F::b_exclui_tributacaoClick)}});
  // The grid is read-only: lines are entered through the tax dialog. A cell click passes the grid
  // itself as sender because the column does not matter to the handler.
  DBGrid4 = Add<TDBGrid>(this, "DBGrid4",
                         {.Parent = GrIcmsIpi,
                          .Align = alClient,
                          .ReadOnly = true,
                          .DataSource = &ds_grid_tributacao,
                          .PopupMenu = PopupTributacao,
                          .OnKeyPress = Bind(this, &F::DBGrid4KeyPress),
                          .OnCellClick = [this](TColumn*) { DBGrid4CellClick(DBGrid4); }});
  DBGrid4->SetOptions(DBGrid4->Options() + dgRowSelect);
  SetColumns(DBGrid4, {
                          {.FieldName = "TIPO_IMPOSTO", .Title = "Tipo Imposto", .Width = 70},
                          {.FieldName = "CODIGO_NATUREZA_OPERACAO", .Title = "Natureza", .Width = 60},
                          {.FieldName = "DESCRICAO_NATUREZA_OPERACAO", .Title = "Descrição", .Width = 200},
                          {.FieldName = "TRIBUTACAO", .Title = "Tipo", .Width = 110},
                          {.FieldName = "BASE_CALCULO", .Title = "Base Cálculo", .Width = 90},
                          {.FieldName = "ALIQUOTA", .Title = "Alíquota", .Width = 70},
                          {.FieldName = "IMPOSTO_CREDITADO", .Title = "Valor Imposto", .Width = 90},
                          {.FieldName = "OBSERVACOES", .Title = "Observações", .Width = 200},
                      });
}

// The dialog is made without an owner and released from its smart pointer, so
// F_Nota_Entrada_Detalhe_Tributacao is what keeps hold of it. Both callbacks capture this form and
// read its controls and current note at the time of the call, so they must not run after the form
// is gone.
void TF_Nota_Entrada_Detalhe::CriaDialogoTributacao() {
  auto* dialogo = MakeComponent<TF_Nota_Entrada_Detalhe_Tributacao>(nullptr, &ds_grid_tributacao).release();
  dialogo->NotaDeFrete = [this] { return MainTable && MainTable->FieldByName("EH_FRETE").AsFloat() == 1; };
  dialogo->ObservacaoDaNatureza = [this](double Imposto, double Tributacao) {
    return Observacao_Imposto(CodigoDaCaixa(Edit1->Text()), Imposto, Tributacao,
                              MainTable->FieldByName("CODIGO_EMPRESA").AsFloat());
  };
  F_Nota_Entrada_Detalhe_Tributacao = dialogo;
}

// Looks up the standard remark for a CFOP, tax and taxation type. A row with no company matches
// whatever company is asked for, because NVL replaces the null with the parameter itself. A row
// with a company matches only that one.
Variant TF_Nota_Entrada_Detalhe::Observacao_Imposto(double CFOP, double Tipo_Imposto, double Tipo_Tributacao,
                                                    double Codigo_empresa) {
  auto q = NovaConsulta(
      "SELECT /*PRG #1754*/ OBSERVACAO FROM NORVA_MAT.OBSERVACAO_IMPOSTO\n"
      " WHERE SEQUENCIAL_NATUREZA_OPERACAO = :CFOP AND CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO\n"
      "   AND CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO\n"
      "   AND NVL(CODIGO_EMPRESA,:CODIGO_EMPRESA) = :CODIGO_EMPRESA");
  q->ParamByName("CFOP").SetAsFloat(CFOP);
  q->ParamByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(Tipo_Imposto);
  q->ParamByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(Tipo_Tributacao);
  q->ParamByName("CODIGO_EMPRESA").SetAsFloat(Codigo_empresa);
  q->Open();
  // No matching row gives an empty text and not a null, so the caller can store the result in the
  // field directly.
  return q->IsEmpty() ? Variant(std::string()) : q->FieldByName("OBSERVACAO").Value();
}

// Loads the current note's lines. The query is closed first so that the new key and freight flag
// take effect on opening, and the opening runs Q_Grid_TributacaoAfterOpen.
void TF_Nota_Entrada_Detalhe::AbreGridTributacao() {
  Q_Grid_Tributacao.Close();
  Q_Grid_Tributacao.ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  Q_Grid_Tributacao.ParamByName("FRETE").SetAsFloat(MainTable->FieldByName("EH_FRETE").AsFloat());
  Q_Grid_Tributacao.Open();
}

// Refreshes both tax grids and then brings the CFOP box into line with what was loaded. The order
// matters: the display formats need the fields of the opened query, and the box is taken from its
// first line.
void TF_Nota_Entrada_Detalhe::atualizaGridsTributacao() {
  // With a blank CFOP box nothing is reloaded and the grids keep what they had.
  if (!MainTable || Apara(Edit1->Text()).empty()) return;
  // 1. and 2.
  AbreGridTributacao();
  AbreOutrasTributacoes();
  // 3.
  for (const char* campo : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
    if (TField* f = Q_Grid_Tributacao.FindField(campo)) f->DisplayFormat = "#,###,###,##0.00";
  if (TField* f = Q_Grid_Tributacao.FindField("ALIQUOTA")) f->DisplayFormat = "#,###,###,##0.0000";
  // 4.
  b_gera_tributacao->SetEnabled(Edit1->Text() != "0" && !Edit1->Text().empty());
  // 5. The box follows the first line (its exit checks the CFOP and shows its name).
  if (!Q_Grid_Tributacao.IsEmpty()) {
    // The first line wins over whatever was typed in the box. Assigning the text does not move the
    // focus, so the exit handler has to be called explicitly afterwards.
    Edit1->SetText(Q_Grid_Tributacao.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString());
    if (Edit1->OnExit) Edit1->OnExit(Edit1);
    if (!Apara(Edit1->Text()).empty() && Edit1->OnExit) Edit1->OnExit(Edit1);
  }
}

// Adds a typed line through the dialog. The CFOP must be given first because the dialog does not
// supply it: Q_Grid_TributacaoBeforePost takes it from the box when the line is posted.
void TF_Nota_Entrada_Detalhe::b_adiciona_tributacaoClick(TObject*) {
  // The popup item and its Ins shortcut also arrive here, so the button's state is checked again.
  if (!b_adiciona_tributacao->Enabled()) return;
  // 1.
  if (Edit1->Text().empty()) {
    MessageDlg("Informe a Natureza de Operação!", mtError, {mbOK});
    if (Edit1->CanFocus()) Edit1->SetFocus();
    return;
  }
  // 2.
  GravaEEdita();
  auto* dialogo = dynamic_cast<TF_Nota_Entrada_Detalhe_Tributacao*>(F_Nota_Entrada_Detalhe_Tributacao);
  if (!dialogo) return;
  dialogo->rtipoimposto->SetEnabled(true);
  dialogo->PnlTributacao->SetVisible(true);
  // NovoRegistro needs an open dataset. It is opened here only if no refresh has done so, which
  // leaves lines already loaded in place.
  if (!Q_Grid_Tributacao.Active()) AbreGridTributacao();
  dialogo->NovoRegistro(Q_Grid_Tributacao);
  PageControl1Change(PageControl1);
}

void TF_Nota_Entrada_Detalhe::b_exclui_tributacaoClick(TObject*) {
  if (!b_exclui_tributacao->Enabled()) return;
  if (!Q_Grid_Tributacao.Active() || Q_Grid_Tributacao.IsEmpty()) {
    Application->MessageBox("Não existe Tributação gerada para ser removida!", ".:: Advertência ::.",
                            MB_OK | MB_ICONWARNING);
    // Abort raises the silent exception, so neither the deletion nor the refresh below runs.
    Abort();
  }
  // Deleting needs only what the base dialog class offers, so the cast stops at TF_DetailGrid2,
  // while adding needs the concrete dialog.
  if (auto* dialogo = dynamic_cast<TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Tributacao))
    dialogo->ExcluiRegistro(Q_Grid_Tributacao);
  // Reads the lines again with the parameters AbreGridTributacao last set, so the grid shows what
  // is stored after the deletion.
  Q_Grid_Tributacao.Close();
  Q_Grid_Tributacao.Open();
  PageControl1Change(PageControl1);
}

void TF_Nota_Entrada_Detalhe::Q_Grid_TributacaoAfterOpen(TDataSet& d) {
  // Rates show four decimals after every opening, including the plain reopening after a deletion.
  // FindField skips a column the query does not return.
  for (const char* campo : {"ALIQUOTA", "ALIQUOTA_ICMS_CORRESP"})
    if (TField* f = d.FindField(campo)) f->DisplayFormat = "#,###,###,##0.0000";
}

// Gives a new line its key, its note and zero amounts before the dialog is filled in. Origin M
// marks it as typed, which is what later allows it to be deleted while the items tab is visible.
void TF_Nota_Entrada_Detalhe::Q_Grid_TributacaoAfterInsert(TDataSet& d) {
  d.FieldByName("SEQUENCIAL_TRIBUTACAO_ENTRADA").SetAsFloat(ProximaSequencia("NORVA_MAT.SQ_TRIBUTACAO_ENTRADA"));
  d.FieldByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(ChaveNota());
  for (const char* campo : {"IMPOSTO_CREDITADO", "ALIQUOTA", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"})
    d.FieldByName(campo).SetAsFloat(0);
  d.FieldByName("ORIGEM").SetAsString("M");
}

// Completes the line just before it is posted: the CFOP and its name come from the form's box and
// label, not from the dialog.
void TF_Nota_Entrada_Detalhe::Q_Grid_TributacaoBeforePost(TDataSet& d) {
  const std::string cfop = Apara(Edit1->Text());
  char* fim = nullptr;
  const double codigo = std::strtod(cfop.c_str(), &fim);
  // The whole trimmed text must be a number, so "1102" passes while "1102x" stops with fim on the
  // x. The exception comes before any field is changed and prevents the post.
  if (cfop.empty() || *fim != '\0') throw EConvertError("'" + Edit1->Text() + "' não é um valor numérico válido");
  d.FieldByName("CODIGO_NATUREZA_OPERACAO").SetAsString(FormatFloat("0", codigo));
  d.FieldByName("DESCRICAO_NATUREZA_OPERACAO").SetAsString(Label32->Caption());
  static const char* const tributacoes[] = {"Tributado", "Isentas", "Outras", "Diferença"};
  const int tipo = static_cast<int>(d.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsFloat());
  // Taxation types start at 1 and the array at 0, so type 1 takes "Tributado" and type 4
  // "Diferença". The query also lists type 5, for which the column is left as it is.
  if (tipo >= 1 && tipo <= 4) d.FieldByName("TRIBUTACAO").SetAsString(tributacoes[tipo - 1]);
  // The standard remark is proposed only for a new line whose remark is empty. A remark cleared
  // later, while editing, stays cleared.
  if (d.FieldByName("OBSERVACOES").IsNull() && d.State() == dsInsert)
    d.FieldByName("OBSERVACOES")
        .SetValue(Observacao_Imposto(codigo, d.FieldByName("CODIGO_TIPO_IMPOSTO").AsFloat(), tipo,
                                     MainTable->FieldByName("CODIGO_EMPRESA").AsFloat()));
}

// Sets which tax buttons can be used. With the items tab visible the line's origin decides, and an
// empty grid disables deletion. With it hidden, an existing line can be deleted whatever its
// origin.
void TF_Nota_Entrada_Detalhe::ds_grid_tributacaoDataChange(TObject*, TField*) {
  if (!Q_Grid_Tributacao.Active()) return;
  if (TabSheetItens->TabVisible()) {
    // Automatic lines are only regenerated, never deleted by hand.
    const bool manual = !Q_Grid_Tributacao.IsEmpty() && Q_Grid_Tributacao.FieldByName("ORIGEM").AsString() != "A";
    b_exclui_tributacao->SetEnabled(manual);
    Exclui4->SetEnabled(manual);
  } else if (!Q_Grid_Tributacao.IsEmpty()) {
    b_exclui_tributacao->SetEnabled(true);
    Exclui4->SetEnabled(true);
  } else {
    // With no lines and no items tab everything is enabled. A click on delete is then answered by
    // that handler's own message about there being nothing to remove.
    for (TSpeedButton* b : {b_adiciona_tributacao, b_exclui_tributacao}) b->SetEnabled(true);
    for (TMenuItem* m : {Adiciona4, Exclui4}) m->SetEnabled(true);
  }
}

// Brings the CFOP box and its name to the clicked line, so a later post uses that CFOP.
void TF_Nota_Entrada_Detalhe::DBGrid4CellClick(TObject*) {
  if (!Q_Grid_Tributacao.Active() || Q_Grid_Tributacao.IsEmpty()) return;
  const double cfop = Q_Grid_Tributacao.FieldByName("CODIGO_NATUREZA_OPERACAO").AsFloat();
  // The comparison is between numbers, so surrounding spaces do not count as a difference and the
  // name is not looked up again for the same CFOP.
  if (cfop == CodigoDaCaixa(Edit1->Text())) return;
  Edit1->SetText(FormatFloat("0", cfop));
  const Variant nome = BuscaCampo("NORVA_MAT.NATUREZA_OPERACAO", "NOME", "CODIGO_NATUREZA_OPERACAO", "", Variant(cfop));
  Label32->SetCaption(nome.IsNull() ? std::string() : nome.AsString());
}

void TF_Nota_Entrada_Detalhe::DBGrid4KeyPress(TObject*, char32_t& Key) {
  if (Key != U'\r') return;
  // Clearing the key consumes Enter before the focus moves on to the next control.
  Key = 0;
  SelectNext(DBGrid4, true, true);
}
