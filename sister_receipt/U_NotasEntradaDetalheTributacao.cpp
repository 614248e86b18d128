/*
 * Builds the dialog for one tax line of an entry note and decides which of its fields can be
 * changed. The constructor binds the radio groups and edits to the data source it is given, then
 * disables both groups and the four value edits, which leaves the observation open. FormShow
 * chooses the first enabled edit as FirstTabField, runs the base form's show and, for a return
 * note in edit state, locks the values again. The tax type's click and the rate's exit check write
 * to the row of MainTable, and only while it is being edited.
 */
#include "sister_receipt/U_NotasEntradaDetalheTributacao.h"

#include "core/config_routines.h"
#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"
#include "platform/db/query.h"
#include "platform/ui/declare.h"

namespace {

// Enabled state and colour change together, so a locked edit takes the menu colour and an open one
// the window colour.
void Aparencia(TDBEdit* e, bool habilitado) {
  e->SetEnabled(habilitado);
  e->SetColor(habilitado ? clWindow : clMenu);
}

}  // namespace

TF_NotasEntradaDetalheTributacao::TF_NotasEntradaDetalheTributacao(TComponent* AOwner, TDataSource* ds)
    : TF_DetailGrid5(AOwner) {
  using F = TF_NotasEntradaDetalheTributacao;
  SetName("F_NotasEntradaDetalheTributacao");
  SetCaption("Nota Entrada Tributacão  Detalhes");
  SetBounds(0, 0, 620, 330);
  // A summary line comes from the server: this dialog starts none.
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  PnlTributacao = Add<TPanel>(this, "PnlTributacao", {.Align = alTop, .Height = 250});
  cxDBRadioGroup1 = Add<TDBRadioGroup>(this, "cxDBRadioGroup1",
                                       {.Parent = PnlTributacao,
                                        .Bounds = {8, 4, 290, 80},
                                        .Caption = "Tipo Imposto",
                                        .DataSource = ds,
                                        .DataField = "CODIGO_TIPO_IMPOSTO",
                                        .Items = {"ICMS", "IPI", "PIS", "COFINS", "ISS"},
                                        .OnClick = Bind(this, &F::cxDBRadioGroup1Click)});
  // The stored codes pair with Items by position, and the last one breaks the sequence: ISS is
  // index 4 but is stored as 11. The click handler tests the index, not the code.
  cxDBRadioGroup1->SetValues({"1", "2", "3", "4", "11"});
  cxDBRadioGroup1->SetColumns(3);
  cx = Add<TDBRadioGroup>(this, "cx",
                          {.Parent = PnlTributacao,
                           .Bounds = {306, 4, 300, 80},
                           .Caption = "Tipo",
                           .DataSource = ds,
                           .DataField = "CODIGO_TIPO_TRIBUTACAO",
                           .Items = {"Tributado", "Isentas", "Outras", "Difirença", "Substituição Tributária"},
                           .OnClick = Bind(this, &F::cxClick)});
  cx->SetValues({"1", "2", "3", "4", "5"});
  cx->SetColumns(2);
  // Creates a label and its edit as a pair, the label 16 pixels above the edit: an edit at top 110
  // gets its label at 94. Both pointers are passed by reference, so the members are set here.
  const auto Campo = [&](TLabel*& label, const char* nomeRotulo, const char* titulo, TDBEdit*& edit, const char* nome,
                         const char* campo, TBounds b, TNotifyEvent saida = {}) {
    label = Add<TLabel>(this, nomeRotulo,
                        {.Parent = PnlTributacao, .Bounds = {b.Left, b.Top - 16, 150, 16}, .Caption = titulo});
    edit = Add<TDBEdit>(
        this, nome,
        {.Parent = PnlTributacao, .Bounds = b, .DataSource = ds, .DataField = campo, .OnExit = std::move(saida)});
  };
  Campo(Label1, "Label1", "Base Cálculo", DBEdit6, "DBEdit6", "BASE_CALCULO", {8, 110, 130, 23});
  Campo(Label2, "Label2", "Alíquota %", DBEdit7, "DBEdit7", "ALIQUOTA", {150, 110, 90, 23},
        Bind(this, &F::DBEdit7Exit));
  Campo(Label3, "Label3", "Valor Imposto", DBEdit8, "DBEdit8", "IMPOSTO_CREDITADO", {252, 110, 130, 23});
  Campo(Label4, "Label4", "Alíquota Correspondente %", DBEdit9, "DBEdit9", "ALIQUOTA_ICMS_CORRESP",
        {394, 110, 110, 23});
  Campo(Label5, "Label5", "Observações", DBEdit10, "DBEdit10", "OBSERVACOES", {8, 160, 596, 23});
  // As the line is the server's, its values are shown only.
  cxDBRadioGroup1->SetEnabled(false);
  cx->SetEnabled(false);
  for (TDBEdit* e : {DBEdit6, DBEdit7, DBEdit8, DBEdit9}) Aparencia(e, false);
  FirstTabField = DBEdit10;
}

void TF_NotasEntradaDetalheTributacao::FormShow(TObject* Sender) {
  FirstTabField = DBEdit10;
  // The first enabled edit in this order wins; with the values locked that is DBEdit10. The choice
  // is made before the base FormShow runs.
  for (TDBEdit* e : {DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10})
    if (e->Enabled()) {
      FirstTabField = e;
      break;
    }
  TF_DetailGrid5::FormShow(Sender);
  if (nota_devolucao == 1 && MainTable && MainTable->State() == dsEdit) {
    cxDBRadioGroup1->SetEnabled(false);
    cx->SetEnabled(false);
    for (TDBEdit* e : {DBEdit6, DBEdit7, DBEdit8, DBEdit9}) Aparencia(e, false);
    DBEdit10->SetEnabled(true);
  }
}

void TF_NotasEntradaDetalheTributacao::B_NovoClick(TObject* Sender) {
  TF_DetailGrid5::B_NovoClick(Sender);
  cxDBRadioGroup1->SetEnabled(true);
}

// IPI without the installation's IPI recovery carries no rate or value.
void TF_NotasEntradaDetalheTributacao::cxDBRadioGroup1Click(TObject*) {
  // Index 1 is IPI; the other tax types leave the edits as they are.
  if (cxDBRadioGroup1->ItemIndex() != 1) return;
  if (RetornaConfig("RECUPERA_IPI").AsFloat() == 0) {
    for (TDBEdit* e : {DBEdit7, DBEdit8}) {
      Aparencia(e, false);
      // The edits are locked in any case, but the zeros are written only when the row is in edit
      // state.
      if (MainTable && Editando(*MainTable)) e->Field()->SetAsFloat(0);
    }
  } else if (cx->ItemIndex() < 1 || cx->ItemIndex() > 3) {
    // Reached with kind index 0 (Tributado), 4 (Substituição Tributária) or -1 when none is
    // chosen; kinds 1 to 3 change nothing here.
    Aparencia(DBEdit7, true);
    Aparencia(DBEdit8, true);
    Aparencia(DBEdit9, false);
  }
}

void TF_NotasEntradaDetalheTributacao::cxClick(TObject*) {}

void TF_NotasEntradaDetalheTributacao::DBEdit7Exit(TObject*) {
  if (!MainTable || !Editando(*MainTable)) return;
  TQuery& linha = *MainTable;
  // A base of 1000 at a rate of 18 gives 1000 * 18 / 100 = 180, which replaces whatever value the
  // row held.
  linha.FieldByName("IMPOSTO_CREDITADO").SetAsFloat(Num(linha, "BASE_CALCULO") * Num(linha, "ALIQUOTA") / 100);
}
