/*
 * Builds the dialog in code and decides which of its controls accept input. The constructor binds
 * the controls to the caller's data source; showing the form, clicking a tax type and leaving the
 * kind box then act on the MainTable row. HabilitaDesabilita opens or locks the controls from the
 * row's state, its ORIGEM and the NotaDeFrete callback, while cxExit corrects the kind and fetches
 * the remark through ObservacaoDaNatureza. MainTable must be set before the form is shown, because
 * FormShow dereferences it untested.
 */
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Tributacao.h"

#include "core/rotinas_tela.h"
#include "platform/db/data_source.h"
#include "platform/db/query.h"
#include "platform/ui/declare.h"

TF_Nota_Entrada_Detalhe_Tributacao::TF_Nota_Entrada_Detalhe_Tributacao(TComponent* AOwner, TDataSource* DS)
    : TF_DetailGrid2(AOwner) {
  using F = TF_Nota_Entrada_Detalhe_Tributacao;
  SetName("F_Nota_Entrada_Detalhe_Tributacao");
  SetCaption("Nota Entrada Tributação Detalhe ");
  SetBounds(0, 0, 460, 300);
  PnlTributacao = Add<TPanel>(this, "PnlTributacao", {.Align = alClient, .OnExit = Bind(this, &F::PnlTributacaoExit)});
  rtipoimposto = Add<TDBRadioGroup>(this, "rtipoimposto",
                                    {.Parent = PnlTributacao,
                                     .Bounds = {8, 8, 200, 44},
                                     .Caption = "Tipo Imposto",
                                     .DataSource = DS,
                                     .DataField = "CODIGO_TIPO_IMPOSTO",
                                     .Items = {"ICMS", "IPI"},
                                     .OnClick = Bind(this, &F::rtipoimpostoClick)});
  rtipoimposto->SetColumns(2);
  // Values pair with Items by position, so choosing the second caption, IPI, stores 2.
  rtipoimposto->SetValues(TStringList{"1", "2"});
  cx = Add<TDBRadioGroup>(this, "cx",
                          {.Parent = PnlTributacao,
                           .Bounds = {216, 8, 230, 110},
                           .Caption = "Tipo",
                           .DataSource = DS,
                           .DataField = "CODIGO_TIPO_TRIBUTACAO",
                           .Items = {"Tributado", "Isentas", "Outras", "Diferença", "Substituição Tributária"},
                           .OnExit = Bind(this, &F::cxExit)});
  // Same pairing by position: Isentas is 2 and Outras 3, the two values cxExit accepts.
  cx->SetValues(TStringList{"1", "2", "3", "4", "5"});
  // The double pointers hold the addresses of the form's members, so one loop can create each
  // label and edit and store them in place.
  struct Campo {
    TLabel** rotulo;
    const char* nomeRotulo;
    const char* legenda;
    TDBEdit** edit;
    const char* nome;
    const char* dado;
  };
  const Campo campos[] = {
      {&Label1, "Label1", "Base Cálculo", &DBEdit1, "DBEdit1", "BASE_CALCULO"},
      {&Label2, "Label2", "Alíquota %", &DBEdit2, "DBEdit2", "ALIQUOTA"},
      {&Label3, "Label3", "Valor Imposto", &DBEdit3, "DBEdit3", "IMPOSTO_CREDITADO"},
      {&Label4, "Label4", "Alíquota Correspondente %", &DBEdit4, "DBEdit4", "ALIQUOTA_ICMS_CORRESP"},
      {&Label5, "Label5", "Observações", &DBEdit5, "DBEdit5", "OBSERVACOES"},
  };
  // The cx box ends at 8 + 110 = 118, so rows start just below it; with a step of 28 the fifth row
  // sits at 232.
  int topo = 120;
  for (const Campo& c : campos) {
    *c.rotulo =
        Add<TLabel>(this, c.nomeRotulo, {.Parent = PnlTributacao, .Bounds = {8, topo, 160, 16}, .Caption = c.legenda});
    *c.edit = Add<TDBEdit>(
        this, c.nome, {.Parent = PnlTributacao, .Bounds = {170, topo, 270, 22}, .DataSource = DS, .DataField = c.dado});
    topo += 28;
  }
  DBEdit1->SetEnabled(false);
  DBEdit1->SetColor(clMenu);
  FirstTabField = DBEdit1;
}

void TF_Nota_Entrada_Detalhe_Tributacao::FormShow(TObject* Sender) {
  FirstTabField = DBEdit1;
  TF_DetailGrid2::FormShow(Sender);
  TQuery& linha = *MainTable;
  const double imposto = linha.FieldByName("CODIGO_TIPO_IMPOSTO").AsFloat();
  if (imposto != 1 && imposto != 2) {
    // A browsing row must enter edit before its fields can be written; one already in insert or
    // edit keeps its state.
    if (linha.State() == dsBrowse) linha.Edit();
    linha.FieldByName("CODIGO_TIPO_IMPOSTO").SetAsFloat(1);
    linha.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(1);
  }
  // Runs last, because the default above may have moved the row from browse to edit, which changes
  // what is unlocked.
  HabilitaDesabilita();
}

void TF_Nota_Entrada_Detalhe_Tributacao::B_NovoClick(TObject* Sender) {
  TF_DetailGrid2::B_NovoClick(Sender);
  rtipoimposto->SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Tributacao::rtipoimpostoClick(TObject*) { HabilitaDesabilita(); }

void TF_Nota_Entrada_Detalhe_Tributacao::PnlTributacaoExit(TObject* Sender) { B_GravaClick(Sender); }

void TF_Nota_Entrada_Detalhe_Tributacao::HabilitaDesabilita() {
  if (!MainTable) return;
  TQuery& linha = *MainTable;
  // Calling an empty std::function throws, so an unset callback is tested first and counts as no
  // freight.
  const bool frete = NotaDeFrete && NotaDeFrete();
  // A new row is open whatever its ORIGEM; a stored one needs edit state and ORIGEM "M". A
  // browsing row stays locked.
  const bool editavel = !frete && (linha.State() == dsInsert ||
                                   (linha.State() == dsEdit && linha.FieldByName("ORIGEM").AsString() == "M"));
  if (editavel) {
    DBEdit1->SetEnabled(true);
    DBEdit1->SetColor(clWindow);
    rtipoimposto->SetEnabled(true);
    cx->SetEnabled(true);
    cx->SetReadOnly(false);
    // This also runs on a tax type click, so changing the type during an insert puts the kind back
    // to exempt.
    if (linha.State() == dsInsert) linha.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(2);
    // Typed lines carry a base only: no rate, no value.
    for (TDBEdit* e : {DBEdit2, DBEdit3}) {
      e->SetEnabled(false);
      e->SetColor(clMenu);
    }
    for (TDBEdit* e : {DBEdit4, DBEdit5}) {
      e->SetEnabled(true);
      e->SetColor(clWindow);
    }
    return;
  }
  // The list type is spelled out because the pointers have different classes and share only the
  // base TWinControl.
  for (TWinControl* c : std::initializer_list<TWinControl*>{DBEdit1, rtipoimposto, cx, DBEdit2, DBEdit3, DBEdit4})
    c->SetEnabled(false);
  for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4}) e->SetColor(clMenu);
}

void TF_Nota_Entrada_Detalhe_Tributacao::cxExit(TObject*) {
  if (!MainTable) return;
  TQuery& linha = *MainTable;
  // A typed line is exempt or other: any other kind chosen goes back to exempt.
  if (cx->Enabled() && Editando(linha)) {
    const double tipo = linha.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsFloat();
    if (tipo != 2 && tipo != 3) {
      linha.FieldByName("CODIGO_TIPO_TRIBUTACAO").SetAsFloat(2);
      // Index 1 is the zero-based place of value 2. Choosing Diferença, value 4, thus ends as
      // Isentas in both field and box.
      cx->SetItemIndex(1);
    }
  }
  // An edited row keeps its own remark. On an insert the lookup follows the correction above, so
  // the remark matches the final kind.
  if (linha.State() != dsInsert || !ObservacaoDaNatureza) return;
  linha.FieldByName("OBSERVACOES")
      .SetValue(ObservacaoDaNatureza(linha.FieldByName("CODIGO_TIPO_IMPOSTO").AsFloat(),
                                     linha.FieldByName("CODIGO_TIPO_TRIBUTACAO").AsFloat()));
}
