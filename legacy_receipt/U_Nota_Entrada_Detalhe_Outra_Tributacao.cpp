/*
 * Edits one tax line of a note, with the controls bound to the data source and the handlers
 * working on the current row of MainTable. Leaving the tax type looks up its rules, which decide
 * whether the line is allowed, whether the rate is fixed and whether a retention code is asked
 * for. Leaving the base or the rate recalculates the value, unless the release box is ticked and
 * neither has changed. Nota should be set before the form is shown, because the note's status,
 * category and freight mark steer these rules; without it the note counts as open, not freight,
 * and of category 0.
 */
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Outra_Tributacao.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/declare.h"
#include "platform/ui/message_box.h"

namespace {

// TColor holds its bytes as blue, green, red: 80 blue with FF green and FF red gives light yellow.
constexpr TColor AmareloClaro = static_cast<TColor>(0x0080FFFF);

// Changes state and colour together, so a locked field also looks locked.
void Aparencia(TDBEdit* e, bool habilitado, TColor cor) {
  e->SetEnabled(habilitado);
  e->SetColor(cor);
}

}  // namespace

TF_Nota_Entrada_Detalhe_Outra_Tributacao::TF_Nota_Entrada_Detalhe_Outra_Tributacao(TComponent* AOwner, TDataSource* DS)
    : TF_DetailGrid2(AOwner) {
  using F = TF_Nota_Entrada_Detalhe_Outra_Tributacao;
  SetName("F_Nota_Entrada_Detalhe_Outra_Tributacao");
  SetCaption("Detalhes Imposto");
  SetBounds(0, 0, 480, 260);
  Label4 = Add<TLabel>(this, "Label4", {.Bounds = {8, 8, 100, 16}, .Caption = "Imposto"});
  DBEdit4 = Add<TDBEdit>(this, "DBEdit4",
                         {.Bounds = {8, 24, 60, 22},
                          .DataSource = DS,
                          .DataField = "CODIGO_TIPO_IMPOSTO",
                          .OnExit = Bind(this, &F::DBEdit4Exit)});
  b_imposto = Add<TSpeedButton>(this, "b_imposto", {.Bounds = {70, 24, 24, 22}, .Caption = "..."});
  DBTextImposto = Add<TDBText>(this, "DBTextImposto",
                               {.Bounds = {100, 26, 360, 18}, .DataSource = DS, .DataField = "NOME_IMPOSTO"});
  // Starts hidden; DBEdit4Exit shows it only for tax types that go to the DIRF.
  PanelCodigoRetencao = Add<TPanel>(this, "PanelCodigoRetencao", {.Bounds = {0, 50, 480, 50}, .Visible = false});
  Add<TLabel>(this, "Label5", {.Parent = PanelCodigoRetencao, .Bounds = {8, 0, 120, 16}, .Caption = "Código Retenção"});
  DBEdit5 = Add<TDBEdit>(this, "DBEdit5",
                         {.Parent = PanelCodigoRetencao,
                          .Bounds = {8, 16, 60, 22},
                          .DataSource = DS,
                          .DataField = "CODIGO_RETENCAO",
                          .OnExit = Bind(this, &F::DBEdit5Exit)});
  b_CodigoRetencao = Add<TSpeedButton>(this, "b_CodigoRetencao",
                                       {.Parent = PanelCodigoRetencao, .Bounds = {70, 16, 24, 22}, .Caption = "..."});
  DBTextRetencao = Add<TDBText>(this, "DBTextRetencao",
                                {.Parent = PanelCodigoRetencao,
                                 .Bounds = {100, 18, 360, 18},
                                 .DataSource = DS,
                                 .DataField = "DESCRICAO_CODIGO_RETENCAO"});
  Label1 = Add<TLabel>(this, "Label1", {.Bounds = {8, 104, 100, 16}, .Caption = "Base Cálculo"});
  DBEdit1 = Add<TDBEdit>(this, "DBEdit1",
                         {.Bounds = {8, 120, 110, 22},
                          .DataSource = DS,
                          .DataField = "BASE_CALCULO",
                          .OnExit = Bind(this, &F::DBEdit1Exit)});
  Label2 = Add<TLabel>(this, "Label2", {.Bounds = {126, 104, 80, 16}, .Caption = "Alíquota %"});
  DBEdit2 = Add<TDBEdit>(
      this, "DBEdit2",
      {.Bounds = {126, 120, 80, 22}, .DataSource = DS, .DataField = "ALIQUOTA", .OnExit = Bind(this, &F::DBEdit2Exit)});
  Label3 = Add<TLabel>(this, "Label3", {.Bounds = {214, 104, 100, 16}, .Caption = "Valor"});
  // No exit handler here: an amount typed while the value is released is kept as entered until the
  // base or rate changes or the box is unticked.
  DBEdit3 = Add<TDBEdit>(this, "DBEdit3",
                         {.Bounds = {214, 120, 110, 22}, .DataSource = DS, .DataField = "IMPOSTO_CREDITADO"});
  // The checked and unchecked values match the 1 and 0 that chkLiberadoImpostoClick writes to the
  // same field.
  chkLiberadoImposto = Add<TDBCheckBox>(this, "chkLiberadoImposto",
                                        {.Bounds = {330, 122, 20, 20},
                                         .Hint = "Alterar o valor do imposto",
                                         .DataSource = DS,
                                         .DataField = "LIBERADO_IMPOSTO_CREDITADO",
                                         .ValueChecked = "1",
                                         .ValueUnchecked = "0",
                                         .OnClick = Bind(this, &F::chkLiberadoImpostoClick)});
  // Keeps the box out of the tab order, so tabbing through the fields doesn't stop on it.
  chkLiberadoImposto->SetTabStop(false);
  FirstTabField = DBEdit4;
}

// Status F or C closes the line to editing. With no Nota the status is an empty string, which
// counts as open.
bool TF_Nota_Entrada_Detalhe_Outra_Tributacao::NotaFechada() const {
  const std::string s = Nota ? Nota->FieldByName("SITUACAO").AsString() : std::string();
  return s == "F" || s == "C";
}

// Brings the controls in line with the current row each time the form opens. The order matters:
// the type lookup runs first, as it may set the rate and its look, then the note's status decides
// what is enabled, and the comparison values are taken last.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao::FormShow(TObject* Sender) {
  FirstTabField = DBEdit4;
  TF_DetailGrid2::FormShow(Sender);
  TQuery& linha = *MainTable;
  // 1.
  if (linha.FieldByName("CODIGO_TIPO_IMPOSTO").AsFloat() > 0) DBEdit4Exit(DBEdit4);
  // 2. and 3.
  const bool aberta = !NotaFechada();
  const bool inserindo = linha.State() == dsInsert;
  for (TSpeedButton* b : {B_Novo, B_Grava}) b->SetEnabled(aberta);
  for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3}) Aparencia(e, aberta, aberta ? clWindow : clMenu);
  chkLiberadoImposto->SetEnabled(aberta);
  // The type and its retention code can be chosen only while the line is being inserted. On an
  // existing line of an open note, just base, rate and value remain editable.
  const bool tipoEditavel = aberta && inserindo;
  for (TDBEdit* e : {DBEdit4, DBEdit5}) Aparencia(e, tipoEditavel, tipoEditavel ? clWindow : clMenu);
  b_imposto->SetEnabled(tipoEditavel);
  b_CodigoRetencao->SetEnabled(tipoEditavel);
  // The loop over the edits has just enabled the rate again, so an existing line with a fixed rate
  // must lock it once more.
  if (aberta && !inserindo && linha.FieldByName("TIPO_ALIQUOTA_IMP_RETENCAO").AsString() == "F")
    Aparencia(DBEdit2, false, clMenu);
  // 4.
  baseCalculo_Old = linha.FieldByName("BASE_CALCULO").AsFloat();
  aliquota_Old = linha.FieldByName("ALIQUOTA").AsFloat();
  baseCalculo_New = aliquota_New = 0;
  // Sets the value field's read-only state and colour from the tick. It does nothing when the row
  // is only being browsed.
  chkLiberadoImpostoClick(chkLiberadoImposto);
}

// Loads the rules of the typed tax type and applies them to the row and controls. Types 1 and 2
// are never found; 3, 4, 8 and 11 are found only on a freight note. An excluded or unknown code
// returns no row, which hides the retention panel and clears its code.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao::DBEdit4Exit(TObject*) {
  TQuery& linha = *MainTable;
  const bool frete = Nota && Nota->FieldByName("EH_FRETE").AsFloat() != 0;
  auto q =
      NovaConsulta(std::string("SELECT /*PRG #1754*/ T.DESCRICAO, T.RETENCAO_FONTE, T.INCLUIR_DIRF,\n"
                               "       T.TIPO_ALIQUOTA_IMP_RETENCAO, T.ALIQUOTA_FIXA_IMP_RETENCAO,\n"
                               "       NVL(T.PERMITIR_TODAS_CATEGORIAS, 1) PERMITIR_TODAS_CATEGORIAS,\n"
                               "       CASE WHEN EXISTS (SELECT 1 FROM NORVA_FIS.TIPO_IMPOSTO_CATEGORIA_ENTRADA C\n"
                               "                          WHERE C.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO\n"
                               "                            AND C.SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA)\n"
                               "            THEN 1 ELSE 0 END POSSUI_CATEGORIA\n"
                               "  FROM NORVA_FIS.TIPO_IMPOSTO T WHERE T.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO\n") +
                   (frete ? "   AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2)"
                          : "   AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 8, 11)"));
  q->ParamByName("CATEGORIA").SetAsFloat(Nota ? Nota->FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsFloat() : 0);
  q->ParamByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(linha.FieldByName("CODIGO_TIPO_IMPOSTO").AsFloat());
  q->Open();
  // FormShow also calls this handler on rows that are only being browsed, where assigning a field
  // would raise an error, so every write below depends on this.
  const bool editando = Editando(linha);
  if (!q->IsEmpty()) {
    if (editando) linha.FieldByName("NOME_IMPOSTO").SetValue(q->FieldByName("DESCRICAO").Value());
    // A type is refused only when it is limited to certain categories and the note's category is
    // not among them: 0 and 0 stops here, 0 and 1 passes. An empty permission was read as 1, so it
    // allows all categories. Abort leaves the handler without a further message.
    if (q->FieldByName("PERMITIR_TODAS_CATEGORIAS").AsFloat() != 1 &&
        q->FieldByName("POSSUI_CATEGORIA").AsFloat() == 0) {
      MessageDlg(
          "Atenção! Este tipo de imposto não é permitido para esta operação de entrada! Verifique o cadastro de "
          "Tipo Imposto!",
          mtWarning, {mbOK});
      Abort();
    }
    // With F the rate comes from the tax type and can't be typed. Any other kind unlocks the rate
    // again, but not on a closed note.
    if (q->FieldByName("TIPO_ALIQUOTA_IMP_RETENCAO").AsString() == "F") {
      Aparencia(DBEdit2, false, clMenu);
      if (editando) linha.FieldByName("ALIQUOTA").SetValue(q->FieldByName("ALIQUOTA_FIXA_IMP_RETENCAO").Value());
    } else if (!NotaFechada()) {
      Aparencia(DBEdit2, true, clWindow);
    }
  }
  const bool dirf = !q->IsEmpty() && q->FieldByName("INCLUIR_DIRF").AsFloat() == 1;
  PanelCodigoRetencao->SetVisible(dirf);
  // Without this, a code entered for the previous tax type would stay on the row after its panel
  // is hidden.
  if (!dirf && editando) linha.FieldByName("CODIGO_RETENCAO").Clear();
  TWinControl* alvo = dirf ? static_cast<TWinControl*>(DBEdit5) : DBEdit1;
  // Moving the focus is only a convenience, so a failure is ignored and the chosen type stands.
  // The focus is left alone when the clerk has gone to the release box.
  try {
    if (alvo->CanFocus() && ActiveControl() != chkLiberadoImposto) alvo->SetFocus();
  } catch (const Exception&) {}
}

// Accepts a retention code only if it is above zero and listed for the row's tax type; otherwise
// it warns and aborts. On success it writes the description to the row, so the row must be in edit
// or insert.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao::DBEdit5Exit(TObject*) {
  TQuery& linha = *MainTable;
  const std::string codigo = linha.FieldByName("CODIGO_RETENCAO").AsString();
  if (codigo.empty() || linha.FieldByName("CODIGO_RETENCAO").AsFloat() <= 0) {
    MessageDlg("Atenção! Código Retenção não localizado. Por favor verifique.", mtWarning, {mbOK});
    Abort();
  }
  auto q = NovaConsulta(
      "SELECT /*PRG #1754*/ TRI.DESCRICAO FROM NORVA_FIS.TIPO_IMPOSTO_RET_PERMITIDO TIRP\n"
      "  JOIN NORVA_FIS.TIPO_RETENCAO_IRRF TRI ON TRI.ID_TIPO_RETENCAO_IRRF = TIRP.ID_TIPO_RETENCAO_IRRF\n"
      " WHERE TRI.CODIGO_RETENCAO = :CODIGO_RETENCAO AND TIRP.CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO");
  q->ParamByName("CODIGO_RETENCAO").SetAsString(codigo);
  q->ParamByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(linha.FieldByName("CODIGO_TIPO_IMPOSTO").AsFloat());
  q->Open();
  if (q->IsEmpty()) {
    MessageDlg(
        "Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!",
        mtWarning, {mbOK});
    Abort();
  }
  linha.FieldByName("DESCRICAO_CODIGO_RETENCAO").SetValue(q->FieldByName("DESCRICAO").Value());
}

namespace {

// A changed base or rate unticks the release; an unreleased value follows rate × base.
void RecalculaValor(TQuery& linha, TDBCheckBox* marca, double& antigo, double& novo, const char* campo) {
  // An empty base or rate counts as 0, so clearing a filled field is a change like any other.
  novo = linha.FieldByName(campo).IsNull() ? 0 : linha.FieldByName(campo).AsFloat();
  // The box must be unticked before it is tested below, so that a changed base or rate replaces a
  // released value. With rate 1.5, moving the base from 1000 to 2000 unticks it and stores 1.5 /
  // 100 * 2000 = 30.
  if (novo != antigo) marca->SetChecked(false);
  const double aliquota = linha.FieldByName("ALIQUOTA").AsFloat();
  // A rate of 0 leaves the value as it is instead of overwriting it with 0.
  if (aliquota != 0 && !marca->Checked())
    linha.FieldByName("IMPOSTO_CREDITADO").SetAsFloat(aliquota / 100 * linha.FieldByName("BASE_CALCULO").AsFloat());
  // antigo refers to the form's own member, so the next exit compares with this figure and leaving
  // the field unchanged keeps the tick.
  antigo = novo;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Outra_Tributacao::DBEdit1Exit(TObject*) {
  RecalculaValor(*MainTable, chkLiberadoImposto, baseCalculo_Old, baseCalculo_New, "BASE_CALCULO");
}

// Also called when the release box is unticked, to put the calculated value back.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao::DBEdit2Exit(TObject*) {
  RecalculaValor(*MainTable, chkLiberadoImposto, aliquota_Old, aliquota_New, "ALIQUOTA");
}

// Ticking opens the value for typing; unticking locks it and recalculates at once. With rate 2 and
// base 500, a typed 12 goes back to 10.
void TF_Nota_Entrada_Detalhe_Outra_Tributacao::chkLiberadoImpostoClick(TObject*) {
  TQuery& linha = *MainTable;
  if (!Editando(linha)) return;
  const bool liberado = chkLiberadoImposto->Checked();
  linha.FieldByName("LIBERADO_IMPOSTO_CREDITADO").SetAsFloat(liberado ? 1 : 0);
  DBEdit3->SetReadOnly(!liberado);
  DBEdit3->SetColor(liberado ? AmareloClaro : clBtnFace);
  if (liberado) {
    // FormShow calls this too, when the field may not yet be able to take the focus.
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
  } else {
    DBEdit2Exit(DBEdit2);
  }
}
