// The livestock item dialog's controls, its show and its searches (F3 in each code edit).
#include "sister_receipt/U_NotasEntradaDetalheItemGado.h"

#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"
#include "sister_receipt/escolha_pesquisa.h"
#include "sister_receipt/tipo_natureza_nota.h"

#include "framework/C_PesquisaGlobal5.h"

#include "core/control_routines.h"
#include "core/rotinas_tela.h"
#include "platform/db/data_source.h"
#include "platform/db/field_values.h"
#include "platform/ui/declare.h"
#include "platform/ui/graphics.h"

namespace {

using F = TF_NotasEntradaDetalheItemEspecie;

// A disabled control can't take the focus and, as in the VCL, SetFocus would raise an error on it.
// The edits of Panel1 are in that state once FormShow has locked the panel.
void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

}  // namespace

// Builds the whole dialog in code and ties each edit and label to a field of Itens. Only the
// pointer to the data source is kept, so the source must outlive the dialog. The field names below
// must exist in its dataset, as the controls find their data by name alone.
TF_NotasEntradaDetalheItemEspecie::TF_NotasEntradaDetalheItemEspecie(TComponent* AOwner, TDataSource* Itens)
    : TF_DetailGrid2(AOwner), itens_(Itens) {
  SetName("F_NotasEntradaDetalheItemEspecie");
  SetCaption("Detalhes dos Itens da Nota de Entrada");
  SetBounds(0, 0, 820, 520);
  // Hidden rather than freed, so code that refers to these two still finds valid objects.
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  // One handler serves every edit created below; CampoKeyDown tells them apart by Sender, and an
  // edit without a search simply ignores F3.
  const TKeyEvent f3 = Bind(this, &F::CampoKeyDown);

  // Whatever is placed on this panel ends up locked, because FormShow disables the panel as its
  // last step. A field that must stay editable belongs in GroupBox1 instead.
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 104});
  // Each entry gives the member to fill, name, caption, field, position, search button and exit
  // handler. The position is left, top and width: DBEdit2 at 8 with width 110 ends at 118, and
  // DBEdit3 starts at 130. An empty {} stands for "no button" and is needed to reach the handler
  // after it. Quantity and unit price share DBEdit2Exit; the total has no exit handler.
  AddCaptionedFields<TDBEdit>(
      this, {.Parent = Panel1, .DataSource = Itens, .OnKeyDown = f3},
      {
          {&DBEdit1,
           "DBEdit1",
           "Espécie",
           "ID_ESPECIE_GADO",
           {8, 6, 80},
           {"SpeedButton2", &SpeedButton2, Bind(this, &F::SpeedButton2Click)},
           Bind(this, &F::DBEdit1Exit)},
          {&DBEdit5,
           "DBEdit5",
           "Unidade",
           "CODIGO_UNIDADE_MEDIDA",
           {420, 6, 60},
           {"SpeedButton3", &SpeedButton3, Bind(this, &F::SpeedButton3Click)},
           Bind(this, &F::DBEdit5Exit)},
          {&DBEdit2, "DBEdit2", "Quantidade", "QUANTIDADE", {8, 54, 110}, {}, Bind(this, &F::DBEdit2Exit)},
          {&DBEdit3, "DBEdit3", "Valor Unitário", "VALOR_UNITARIO", {130, 54, 120}, {}, Bind(this, &F::DBEdit2Exit)},
          {&DBEdit7, "DBEdit7", "Valor Total", "VALOR_TOTAL", {262, 54, 130}},
      });
  // A label starts 30 past the end of its edit, which leaves room for the search button, and 20
  // below the entry's top, level with the edit under its caption: 8 + 80 + 30 = 118 and 6 + 20 =
  // 26. The other description labels follow the same sums, so moving an edit means moving its
  // label.
  DBText3 = Add<TDBText>(
      this, "DBText3", {.Parent = Panel1, .Bounds = {118, 26, 290, 17}, .DataSource = Itens, .DataField = "DESCRICAO"});
  DBText2 = Add<TDBText>(
      this, "DBText2",
      {.Parent = Panel1, .Bounds = {510, 26, 290, 17}, .DataSource = Itens, .DataField = "DESC_UNIDADE_MEDIDA"});

  // Takes the space left under Panel1, so a change to that panel's height shifts everything in
  // here.
  GroupBox1 = Add<TGroupBox>(this, "GroupBox1", {.Align = alClient, .Caption = "Tributação"});
  // CFOP and NCM share DBEdit18Exit, so leaving either one runs the same code; a change made there
  // for one field affects the other.
  AddCaptionedFields<TDBEdit>(this, {.Parent = GroupBox1, .DataSource = Itens, .OnKeyDown = f3},
                              {
                                  {&DBEdit18,
                                   "DBEdit18",
                                   "CFOP",
                                   "CODIGO_NATUREZA_OPERACAO",
                                   {8, 18, 70},
                                   {"b_cfop", &b_cfop, Bind(this, &F::b_cfopClick)},
                                   Bind(this, &F::DBEdit18Exit)},
                                  {&DBEdit4, "DBEdit4", "NCM", "NCM", {520, 18, 120}, {}, Bind(this, &F::DBEdit18Exit)},
                              });
  DBText1 = Add<TDBText>(this, "DBText1",
                         {.Parent = GroupBox1,
                          .Bounds = {108, 38, 400, 17},
                          .DataSource = Itens,
                          .DataField = "DESCRICAO_NATUREZA_OPERACAO"});

  // Aligned to the bottom with a fixed height, so the CFOP and NCM line above it stays visible
  // whichever tab is open.
  PageControl4 = Add<TPageControl>(this, "PageControl4", {.Parent = GroupBox1, .Align = alBottom, .Height = 300});

  TabSheet10 = Add<TTabSheet>(this, "TabSheet10", {.Parent = PageControl4, .Caption = "ICMS"});
  // As in the VCL, it is SetPageControl that registers the sheet as a page with a tab; a parent
  // alone does not. The order of these calls also sets the tab order: ICMS, IPI, PIS/COFINS.
  TabSheet10->SetPageControl(PageControl4);
  // The rate and the base reduction share DBEdit6Exit, while the deferral percentage has a handler
  // of its own. The base and the value are plain bound edits: leaving them runs no code of this
  // dialog.
  AddCaptionedFields<TDBEdit>(
      this, {.Parent = TabSheet10, .DataSource = Itens, .OnKeyDown = f3},
      {
          {&DBEdit20,
           "DBEdit20",
           "Situação Tributária",
           "CODIGO_SITUACAO_TRIBUTARIA",
           {8, 8, 50},
           {"b_STributaria", &b_STributaria, Bind(this, &F::b_STributariaClick)},
           Bind(this, &F::DBEdit20Exit)},
          {&DBEdit6, "DBEdit6", "Alíquota ICMS", "ALIQUOTA_ICMS", {8, 56, 100}, {}, Bind(this, &F::DBEdit6Exit)},
          {&DBEdit16,
           "DBEdit16",
           "% Redução Base",
           "REDUCAO_BASE_ICMS",
           {150, 56, 100},
           {},
           Bind(this, &F::DBEdit6Exit)},
          {&DBEdit43, "DBEdit43", "Base de Cálculo", "BASE_CALCULO_ICMS", {292, 56, 120}},
          {&DBEdit44, "DBEdit44", "Valor ICMS", "VALOR_ICMS_NFE", {454, 56, 120}},
          {&Edt_IcmsDiferido,
           "Edt_IcmsDiferido",
           "% ICMS Diferido",
           "ICMS_DIFERIDO",
           {616, 56, 100},
           {},
           Bind(this, &F::Edt_IcmsDiferidoExit)},
      });
  DBText6 = Add<TDBText>(this, "DBText6",
                         {.Parent = TabSheet10,
                          .Bounds = {88, 28, 600, 17},
                          .DataSource = Itens,
                          .DataField = "DESCRICAO_SITUACAO_TRIBUTARIA"});

  TabSheet12 = Add<TTabSheet>(this, "TabSheet12", {.Parent = PageControl4, .Caption = "IPI"});
  TabSheet12->SetPageControl(PageControl4);
  // The IPI rate runs DBEdit5Exit, the handler of the unit edit on Panel1, so that method must
  // suit both senders.
  AddCaptionedFields<TDBEdit>(
      this, {.Parent = TabSheet12, .DataSource = Itens, .OnKeyDown = f3},
      {
          {&DBEdit38,
           "DBEdit38",
           "Situação Tributária",
           "SITUACAO_TRIBUTARIA_IPI",
           {8, 8, 50},
           {"b_pesquisa_st_ipi", &b_pesquisa_st_ipi, Bind(this, &F::b_pesquisa_st_ipiClick)},
           Bind(this, &F::DBEdit38Exit)},
          {&DBEdit8, "DBEdit8", "Alíquota IPI", "ALIQUOTA_IPI_NFE", {8, 56, 100}, {}, Bind(this, &F::DBEdit5Exit)},
          {&DBEdit47, "DBEdit47", "Base de Cálculo", "BASE_CALCULO_IPI", {150, 56, 120}},
          {&DBEdit48, "DBEdit48", "Valor IPI", "VALOR_IPI_NFE", {312, 56, 120}},
      });
  DBText13 = Add<TDBText>(
      this, "DBText13",
      {.Parent = TabSheet12, .Bounds = {88, 28, 600, 17}, .DataSource = Itens, .DataField = "DESCRICAO_SITUACAO_IPI"});

  TabSheet13 = Add<TTabSheet>(this, "TabSheet13", {.Parent = PageControl4, .Caption = "PIS/COFINS"});
  TabSheet13->SetPageControl(PageControl4);
  // The calculation base and both rates share DBEdit52Exit, so leaving any of the three runs the
  // same code for PIS and COFINS. The presumed credit and the two values have no exit handler. The
  // credit fields carry the suffix _PISCOFINS here, unlike those of the return item dialog, so
  // code copied between the two dialogs needs its field names adapted.
  AddCaptionedFields<TDBEdit>(
      this, {.Parent = TabSheet13, .DataSource = Itens, .OnKeyDown = f3},
      {
          {&DBEdit49,
           "DBEdit49",
           "Base de Crédito",
           "CODIGO_BASE_CREDITO_PISCOFINS",
           {8, 8, 50},
           {"b_base_credito", &b_base_credito, Bind(this, &F::b_base_creditoClick)},
           Bind(this, &F::DBEdit49Exit)},
          {&DBEdit50,
           "DBEdit50",
           "Tipo de Crédito",
           "CODIGO_TIPO_CREDITO_PISCOFINS",
           {8, 54, 50},
           {"b_tipo_credito", &b_tipo_credito, Bind(this, &F::b_tipo_creditoClick)},
           Bind(this, &F::DBEdit50Exit)},
          {&DBEdit51,
           "DBEdit51",
           "Situação Tributária",
           "SITUACAO_TRIBUTARIA_PIS",
           {8, 100, 50},
           {"b_sit_pis_cofins", &b_sit_pis_cofins, Bind(this, &F::b_sit_pis_cofinsClick)},
           Bind(this, &F::DBEdit51Exit)},
          {&DBEdit52,
           "DBEdit52",
           "Base de Cálculo",
           "BASE_CALCULO_PIS",
           {8, 150, 110},
           {},
           Bind(this, &F::DBEdit52Exit)},
          {&DBEdit53,
           "DBEdit53",
           "Alíquota PIS",
           "ALIQUOTA_PERCENTUAL_PIS",
           {130, 150, 90},
           {},
           Bind(this, &F::DBEdit52Exit)},
          {&DBEdit54,
           "DBEdit54",
           "Alíquota COFINS",
           "ALIQUOTA_PERCENTUAL_COFINS",
           {260, 150, 90},
           {},
           Bind(this, &F::DBEdit52Exit)},
          {&DBEdit55, "DBEdit55", "% Créd. Presumido", "CRED_PRESUMIDO_PISCOFINS", {390, 150, 90}},
          {&DBEdit56, "DBEdit56", "Valor PIS", "VALOR_PIS_NFE", {520, 150, 110}},
          {&DBEdit57, "DBEdit57", "Valor COFINS", "VALOR_COFINS_NFE", {650, 150, 110}},
      });
  // The three labels sit at tops 28, 74 and 120, each 20 below the top of its entry (8, 54 and
  // 100).
  DBText14 = Add<TDBText>(
      this, "DBText14",
      {.Parent = TabSheet13, .Bounds = {88, 28, 600, 17}, .DataSource = Itens, .DataField = "DESCRICAO_BASE_CREDITO"});
  DBText15 = Add<TDBText>(
      this, "DBText15",
      {.Parent = TabSheet13, .Bounds = {88, 74, 600, 17}, .DataSource = Itens, .DataField = "DESCRICAO_TIPO_CREDITO"});
  DBText16 = Add<TDBText>(this, "DBText16",
                          {.Parent = TabSheet13,
                           .Bounds = {88, 120, 600, 17},
                           .DataSource = Itens,
                           .DataField = "DESCRICAO_SITUACAO_PIS_COFINS"});
}

// Fetches the dataset through the data source on every call and keeps no copy, so it follows the
// source if that is given another dataset. The method is const, yet callers get a row they can
// write to.
TDataSet& F::Item() const { return *itens_->DataSet(); }

// The order of the steps matters: the base class shows first, the recalculation comes before the
// codes are remembered, and the lock on Panel1 comes last.
void F::FormShow(TObject* Sender) {
  // 1.
  TF_DetailGrid2::FormShow(Sender);
  // The form can be shown more than once; without this it would reopen on the tab last used.
  PageControl4->SetActivePage(TabSheet10);
  // 2. The right only colours the two edits: step 5 locks them.
  const bool autorizado = F_NotasEntrada->F_NotasEntradaDetalhe->usuario_autorizado_alterar_notas();
  // Both properties are set in both directions, so an unauthorised showing leaves nothing behind
  // for a later authorised one.
  for (TDBEdit* e : {DBEdit2, DBEdit3}) {
    e->SetReadOnly(!autorizado);
    e->SetColor(autorizado ? clWindow : clMenu);
  }
  // 3.
  Recalcula();
  // 4.
  TDataSet& item = Item();
  // Read after Recalcula, so they hold the codes as they stand once the row has been recomputed.
  // Old and new start out equal, which means that no change is pending when the dialog opens.
  codigo_situacao_tributaria_old = codigo_situacao_tributaria_new = Texto(item, "CODIGO_SITUACAO_TRIBUTARIA");
  // The same starting pair for the PIS/COFINS code, taken from the PIS field alone.
  sit_trib_pis_cofins_old = sit_trib_pis_cofins_new = Texto(item, "SITUACAO_TRIBUTARIA_PIS");
  // 5.
  HabilitaControles(Panel1, false);
}

// ---------------------------------------------------------------- searches

void F::CampoKeyDown(TObject* Sender, Word& Key, TShiftState) {
  if (Key != VK_F3) return;
  // Links each edit to the button whose search fills it. DBEdit4 has no search of its own and
  // opens the CFOP one. Click would run the handler even for a disabled button, as in the VCL, so
  // the Enabled test below has to stay.
  const std::pair<TObject*, TSpeedButton*> botoes[] = {
      {DBEdit1, SpeedButton2},    {DBEdit5, SpeedButton3},    {DBEdit18, b_cfop},
      {DBEdit4, b_cfop},          {DBEdit20, b_STributaria},  {DBEdit38, b_pesquisa_st_ipi},
      {DBEdit49, b_base_credito}, {DBEdit50, b_tipo_credito}, {DBEdit51, b_sit_pis_cofins}};
  // A locked panel's buttons stay locked for F3 as for the mouse.
  for (const auto& [edit, botao] : botoes)
    if (Sender == edit && botao->Enabled()) botao->Click();
}

// Common ending of the searches: the code goes to one field, and the edit's own exit handler is
// then called with that edit as Sender. The call is explicit because writing a field from code
// does not fire OnExit. The search itself runs while the arguments are evaluated, so the row is
// untouched until the user has chosen.
void F::Escolhe(const Variant& codigo, const char* campo, TDBEdit* edit, void (F::*saida)(TObject*)) {
  GravaEscolha(Item(), codigo, {campo}, [&] { (this->*saida)(edit); });
}

void F::SpeedButton2Click(TObject*) {
  Foca(DBEdit1);
  // The first 1 picks the code column as the result; the sex column is there only to help the user
  // choose.
  Escolhe(F_PesquisaGlobal5->Open("SELECT /*PRG# 6976*/ ID_ESPECIE_GADO \"Código\", DESCRICAO \"Espécie Gado\","
                                  " SEXO \"Sexo\"\n  FROM NORVA_PEC.ESPECIE_GADO",
                                  1, 1, 1, pgWordSearch, ""),
          "ID_ESPECIE_GADO", DBEdit1, &F::DBEdit1Exit);
}

void F::SpeedButton3Click(TObject*) {
  Foca(DBEdit5);
  // The code is the first column here too; the description is for display, and the label DBText2
  // reads its own field of the row.
  Escolhe(F_PesquisaGlobal5->Open("SELECT /*PRG# 6975*/ CODIGO_UNIDADE_MEDIDA \"Código\", DESCRICAO \"Unidade de "
                                  "Medida\"\n  FROM NORVA_MAT.UNIDADE_MEDIDA",
                                  1, 2, 1, pgWordSearch, ""),
          "CODIGO_UNIDADE_MEDIDA", DBEdit5, &F::DBEdit5Exit);
}

// The CFOPs of the kind the note's states call for (the kind is one of three fixed texts).
void F::b_cfopClick(TObject*) {
  // The focus is not moved first, unlike in the other searches. Opened by F3 from the NCM edit, it
  // leaves the focus there, yet the choice still goes to the CFOP field and runs DBEdit18Exit. The
  // filter by kind always applies, with no exception for freight notes as in the return item
  // dialog.
  Escolhe(F_PesquisaGlobal5->Open("SELECT /*PRG# 6775*/ NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
                                  "  FROM NORVA_MAT.NATUREZA_OPERACAO\n WHERE TIPO_NATUREZA = '" +
                                      TipoNaturezaNota(F_NotasEntrada->Q_Nota_Entrada) + "'\n ORDER BY NOME",
                                  2, 1, 1, pgWordSearch, ""),
          "CODIGO_NATUREZA_OPERACAO", DBEdit18, &F::DBEdit18Exit);
}

void F::b_STributariaClick(TObject*) {
  Foca(DBEdit20);
  // The description comes first in this list, so the result column is 2; swapping the columns
  // without changing it would store the description.
  Escolhe(F_PesquisaGlobal5->Open("SELECT /*PRG# 6775*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA "
                                  "\"Código\"\n  FROM NORVA_FIS.Situacao_Tributaria\n ORDER BY DESCRICAO",
                                  2, 1, 1, pgWordSearch, ""),
          "CODIGO_SITUACAO_TRIBUTARIA", DBEdit20, &F::DBEdit20Exit);
}

void F::b_pesquisa_st_ipiClick(TObject*) {
  Foca(DBEdit38);
  // Lists the whole table without a condition on OPERACAO, while the same search in the return
  // item dialog is limited to 'E'.
  Escolhe(F_PesquisaGlobal5->Open("SELECT /*PRG #1757*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO_IPI \"Código\"\n"
                                  "  FROM NORVA_FIS.Situacao_Tributaria_ipi\n ORDER BY DESCRICAO",
                                  2, 1, 1, pgWordSearch, ""),
          "SITUACAO_TRIBUTARIA_IPI", DBEdit38, &F::DBEdit38Exit);
}

void F::b_base_creditoClick(TObject*) {
  Foca(DBEdit49);
  // The list does not depend on the row's CFOP, so it can be opened before one is entered; the
  // return item dialog instead joins a CFOP link table.
  Escolhe(F_PesquisaGlobal5->Open("SELECT /*PRG #1757*/ CODIGO_BASE_CREDITO \"Código\", DESCRICAO \"Descrição\"\n"
                                  "  FROM NORVA_FIS.BASE_CREDITO_PIS_COFINS\n ORDER BY CODIGO_BASE_CREDITO",
                                  1, 2, 1, pgWordSearch, ""),
          "CODIGO_BASE_CREDITO_PISCOFINS", DBEdit49, &F::DBEdit49Exit);
}

void F::b_tipo_creditoClick(TObject*) {
  Foca(DBEdit50);
  // Also independent of the CFOP. The table's CODIGO_TIPO_CREDITO is stored in the row as
  // CODIGO_TIPO_CREDITO_PISCOFINS, so the field name passed below differs from the column.
  Escolhe(F_PesquisaGlobal5->Open("SELECT /*PRG #1757*/ CODIGO_TIPO_CREDITO \"Código\", DESCRICAO \"Descrição\"\n"
                                  "  FROM NORVA_FIS.TIPO_CREDITO_PIS_COFINS\n ORDER BY CODIGO_TIPO_CREDITO",
                                  1, 2, 1, pgWordSearch, ""),
          "CODIGO_TIPO_CREDITO_PISCOFINS", DBEdit50, &F::DBEdit50Exit);
}

void F::b_sit_pis_cofinsClick(TObject*) {
  Foca(DBEdit51);
  // Only rows with OPERACAO = 'E' are offered. The choice is written to the PIS field alone, and
  // DBEdit51Exit then runs as if the user had typed the code and left the edit.
  Escolhe(F_PesquisaGlobal5->Open("SELECT /*PRG #1757*/ CODIGO_SITUACAO_PIS_COFINS \"Código\", DESCRICAO "
                                  "\"Descrição\"\n  FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
                                  " WHERE OPERACAO = 'E'\n ORDER BY CODIGO_SITUACAO_PIS_COFINS",
                                  1, 2, 1, pgWordSearch, ""),
          "SITUACAO_TRIBUTARIA_PIS", DBEdit51, &F::DBEdit51Exit);
}
