/*
 * Builds the dialog of one entry-note item and keeps its taxes in step with the codes and rates
 * typed, working directly on the current row of the data source it is given. The constructor ties
 * each edit to a field and, where needed, to an exit method. Situation exits fetch descriptions,
 * open or lock the tax edits and zero what is not taxed; rate exits compute values from the row's
 * total, so that total must be current first. Showing the form runs the three situation exits, so
 * the edits match the loaded row before the user types.
 */
#include "sister_receipt/U_NotasEntradaDetalheItemNota.h"

#include "sister_receipt/U_NotasEntrada.h"
#include "sister_receipt/U_NotasEntradaDetalhe.h"

#include "core/config_routines.h"
#include "core/control_routines.h"
#include "core/record_changes.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/data_source.h"
#include "platform/db/field_values.h"
#include "platform/db/query.h"
#include "platform/ui/declare.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/graphics.h"

namespace {

using F = TF_NotasEntradaDetalheItemNota;

// Asks for the focus only when the control can take it, so it may be called for an edit that is
// currently locked.
void Foca(TWinControl* c) {
  if (c->CanFocus()) c->SetFocus();
}

// Sets state and colour in one step, so a locked edit is also recognisable by its colour;
// `fechado` lets a caller choose another one.
void Abre(TDBEdit* e, bool aberto, TColor fechado = clInactiveBorder) {
  e->SetEnabled(aberto);
  e->SetColor(aberto ? clWindow : fechado);
}

// The taxation type of a situation (its code bound as a number); 0 when it has no row.
double TipoTributacao(const char* sql, const Variant& codigo) {
  // The variant keeps the type its caller gives it: the row's own value for IPI, a double for
  // PIS/COFINS. The SQL must compare accordingly and select the type as its first column.
  auto q = Consulta(sql, {{"CODIGO", codigo}});
  return q->IsEmpty() ? 0 : Num(q->Fields(0));
}

}  // namespace

// The data source is held by pointer and used on each access to the row, so it must stay alive as
// long as the dialog does.
TF_NotasEntradaDetalheItemNota::TF_NotasEntradaDetalheItemNota(TComponent* AOwner, TDataSource* Itens)
    : TF_DetailGrid2(AOwner), itens_(Itens) {
  SetName("F_NotasEntradaDetalheItemNota");
  SetCaption("Detalhe dos Itens  da Nota de Entrada");
  SetBounds(0, 0, 820, 560);
  // The dialog works on the row it was opened for, so the inherited controls for a new one are
  // hidden.
  B_Novo->SetVisible(false);
  Novo1->SetVisible(false);
  // One handler serves all the code edits that have a search button; it is passed as the last item
  // of their entries below.
  const TKeyEvent f3 = Bind(this, &F::CampoKeyDown);  // the code edits' search key
  Panel1 = Add<TPanel>(this, "Panel1", {.Align = alTop, .Height = 152});
  // Each entry fills the member whose address it gives, so these pointers are usable only after
  // this call. An empty `{}` stands where an edit has no search button but does have an exit.
  // Quantity, weight and unit price share one exit because each can change the total.
  AddCaptionedFields<TDBEdit>(
      this, {.Parent = Panel1, .DataSource = Itens},
      {
          {&DBEdit1, "DBEdit1", "Descrição", "DESCRICAO", {8, 6, 400}},
          {&DBEdit2,
           "DBEdit2",
           "Unidade",
           "CODIGO_UNIDADE_MEDIDA",
           {420, 6, 60},
           {"SpeedButton1", &SpeedButton1, Bind(this, &F::SpeedButton1Click)},
           Bind(this, &F::DBEdit2Exit),
           f3},
          {&DBEdit3, "DBEdit3", "Quantidade", "QUANTIDADE", {8, 54, 110}, {}, Bind(this, &F::DBEdit3Exit)},
          {&DBEdit4, "DBEdit4", "Peso", "PESO", {130, 54, 110}, {}, Bind(this, &F::DBEdit3Exit)},
          {&DBEdit5, "DBEdit5", "Valor Unitário", "VALOR_UNITARIO", {252, 54, 110}, {}, Bind(this, &F::DBEdit3Exit)},
      });
  // Starts at 510 to clear the unit edit, which ends at 420 + 60 = 480, and its search button.
  DBText2 = Add<TDBText>(
      this, "DBText2",
      {.Parent = Panel1, .Bounds = {510, 26, 290, 17}, .DataSource = Itens, .DataField = "DESCRICAO_UNIDADE_MEDIDA"});

  // The total is shown as text and not in an edit, so its caption is added by hand here.
  Add<TLabel>(this, "lblDBText1", {.Parent = Panel1, .Bounds = {374, 54, 120, 16}, .Caption = "Valor Total"});
  AddCaptionedFields<TDBEdit>(
      this, {.Parent = Panel1, .DataSource = Itens},
      {
          {&DBEdit11,
           "DBEdit11",
           "Classificação Fiscal",
           "CODIGO_CLASSIFICACAO_FISCAL",
           {8, 102, 110},
           {"b_classificacao_fiscal", &b_classificacao_fiscal, Bind(this, &F::b_classificacao_fiscalClick)},
           Bind(this, &F::DBEdit11Exit),
           f3},
          {&DBEdit12, "DBEdit12", "NCM", "NCM", {420, 102, 110}},
      });
  // The field name really contains a space. The exits read and write the total under this same
  // name, so a rename must reach all of them.
  DBText1 =
      Add<TDBText>(this, "DBText1",
                   {.Parent = Panel1, .Bounds = {374, 74, 130, 17}, .DataSource = Itens, .DataField = "Valor Total"});
  // Shows what DBEdit11Exit stores for the typed code. At top 122 and 17 high it ends at 139,
  // inside the panel's 152.
  DBText13 = Add<TDBText>(this, "DBText13",
                          {.Parent = Panel1,
                           .Bounds = {148, 122, 260, 17},
                           .DataSource = Itens,
                           .DataField = "DESCRICAO_CLASSIFICACAO_FISCAL"});
  txtCfop = Add<TDBText>(
      this, "txtCfop",
      {.Parent = Panel1, .Bounds = {542, 122, 270, 17}, .DataSource = Itens, .DataField = "NOME_NATUREZA_OPERACAO"});

  // The change handler compares the active page with the three sheet pointers that are filled
  // below.
  pcTrbutacao =
      Add<TPageControl>(this, "pcTrbutacao", {.Align = alClient, .OnChange = Bind(this, &F::pcTrbutacaoChange)});
  tbsIcms = Add<TTabSheet>(this, "tbsIcms", {.Parent = pcTrbutacao, .Caption = "ICMS"});
  tbsIcms->SetPageControl(pcTrbutacao);
  // The rate and the deferral share DBEdit6Exit, since both enter the ICMS value. That value has
  // its own edit, and what is typed there lasts until one of those two is left again.
  AddCaptionedFields<TDBEdit>(
      this, {.Parent = tbsIcms, .DataSource = Itens},
      {
          {&DBEdit9,
           "DBEdit9",
           "Situação Tributária",
           "CODIGO_SITUACAO_TRIBUTARIA",
           {8, 8, 50},
           {"SpeedButton2", &SpeedButton2, Bind(this, &F::SpeedButton2Click)},
           Bind(this, &F::DBEdit9Exit),
           f3},
          {&DBEdit6, "DBEdit6", "Alíquota ICMS", "ALIQUOTA_ICMS", {8, 56, 100}, {}, Bind(this, &F::DBEdit6Exit)},
          {&DBEdit7, "DBEdit7", "% Redução", "REDUCAO_ICMS", {150, 56, 100}},
          {&dbeValorIcms, "dbeValorIcms", "Valor ICMS", "VALOR_ICMS_NFE", {292, 56, 120}},
          {&Edt_IcmsDiferido,
           "Edt_IcmsDiferido",
           "% ICMS Diferido",
           "ICMS_DIFERIDO",
           {454, 56, 100},
           {},
           Bind(this, &F::DBEdit6Exit)},
      });
  DBText3 = Add<TDBText>(this, "DBText3",
                         {.Parent = tbsIcms,
                          .Bounds = {88, 28, 600, 17},
                          .DataSource = Itens,
                          .DataField = "DESCRICAO_SITUACAO_TRIBUTARIA"});

  tbsIpi = Add<TTabSheet>(this, "tbsIpi", {.Parent = pcTrbutacao, .Caption = "IPI"});
  tbsIpi->SetPageControl(pcTrbutacao);
  // Only the situation and the rate have exits. The IPI value may be typed over, and leaving the
  // rate computes it again.
  AddCaptionedFields<TDBEdit>(
      this, {.Parent = tbsIpi, .DataSource = Itens},
      {
          {&DBEdit10,
           "DBEdit10",
           "Situação Tributária",
           "SITUACAO_TRIBUTARIA_IPI",
           {8, 8, 50},
           {"SpeedButton3", &SpeedButton3, Bind(this, &F::SpeedButton3Click)},
           Bind(this, &F::DBEdit10Exit),
           f3},
          {&DBEdit8, "DBEdit8", "Alíquota IPI", "ALIQUOTA_IPI", {8, 56, 100}, {}, Bind(this, &F::DBEdit8Exit)},
          {&dbeValorIpi, "dbeValorIpi", "Valor IPI", "VALOR_IPI", {150, 56, 120}},
      });
  DBText4 = Add<TDBText>(
      this, "DBText4",
      {.Parent = tbsIpi, .Bounds = {88, 28, 600, 17}, .DataSource = Itens, .DataField = "DESCRICAO_SITUACAO_IPI"});

  tbsPisCofins = Add<TTabSheet>(this, "tbsPisCofins", {.Parent = pcTrbutacao, .Caption = "PIS/COFINS"});
  tbsPisCofins->SetPageControl(pcTrbutacao);
  // The three codes each have a search button and an exit of their own, while both rates share one
  // exit that writes both values. The remaining edits only store what is typed.
  AddCaptionedFields<TDBEdit>(
      this, {.Parent = tbsPisCofins, .DataSource = Itens},
      {
          {&dbeBaseCreditoPisCofins,
           "dbeBaseCreditoPisCofins",
           "Base de Crédito",
           "CODIGO_BASE_CREDITO_PISCOFINS",
           {8, 8, 50},
           {"btnBaseCreditoPisCofins", &btnBaseCreditoPisCofins, Bind(this, &F::btnBaseCreditoPisCofinsClick)},
           Bind(this, &F::dbeBaseCreditoPisCofinsExit),
           f3},
          {&dbeTipoCreditoPisCofins,
           "dbeTipoCreditoPisCofins",
           "Tipo de Crédito",
           "CODIGO_TIPO_CREDITO_PISCOFINS",
           {8, 54, 50},
           {"btnTipoCreditoPisCofins", &btnTipoCreditoPisCofins, Bind(this, &F::btnTipoCreditoPisCofinsClick)},
           Bind(this, &F::dbeTipoCreditoPisCofinsExit),
           f3},
          {&dbeSituacaoTributariaPisCofins,
           "dbeSituacaoTributariaPisCofins",
           "Situação Tributária",
           "SITUACAO_TRIBUTARIA_PIS",
           {8, 100, 50},
           {"btnSituacaoTributariaPisCofins", &btnSituacaoTributariaPisCofins,
            Bind(this, &F::btnSituacaoTributariaPisCofinsClick)},
           Bind(this, &F::dbeSituacaoTributariaPisCofinsExit),
           f3},
          {&dbeBaseCalculoPisCofins, "dbeBaseCalculoPisCofins", "Base de Cálculo", "BASE_CALCULO_PIS", {8, 150, 110}},
          {&dbeAliquotaPis,
           "dbeAliquotaPis",
           "Alíquota PIS",
           "ALIQUOTA_PERCENTUAL_PIS",
           {130, 150, 90},
           {},
           Bind(this, &F::dbeAliquotaPisExit)},
          {&dbeAliquotaCofins,
           "dbeAliquotaCofins",
           "Alíquota COFINS",
           "ALIQUOTA_PERCENTUAL_COFINS",
           {260, 150, 90},
           {},
           Bind(this, &F::dbeAliquotaPisExit)},
          {&dbeCreditoPresumidoPisCofins,
           "dbeCreditoPresumidoPisCofins",
           "% Créd. Presumido",
           "CRED_PRESUMIDO_PISCOFINS",
           {390, 150, 90}},
          {&dbeValorPis, "dbeValorPis", "Valor PIS", "VALOR_PIS_NFE", {520, 150, 110}},
          {&dbeValorCofins, "dbeValorCofins", "Valor COFINS", "VALOR_COFINS_NFE", {650, 150, 110}},
      });
  // The description fields of this tab have names of their own in this row, different from those
  // in the livestock item's row, so code cannot be copied between the two dialogs unchanged.
  txtDescBaseCreditoPisCofins = Add<TDBText>(
      this, "txtDescBaseCreditoPisCofins",
      {.Parent = tbsPisCofins, .Bounds = {88, 28, 600, 17}, .DataSource = Itens, .DataField = "DESC_BASE_CREDITO_PC"});
  txtDescTipoCreditoPisCofins = Add<TDBText>(
      this, "txtDescTipoCreditoPisCofins",
      {.Parent = tbsPisCofins, .Bounds = {88, 74, 600, 17}, .DataSource = Itens, .DataField = "DESC_TIPO_CREDITO_PC"});
  txtDescSituacaoTributariaPisCofins = Add<TDBText>(
      this, "txtDescSituacaoTributariaPisCofins",
      {.Parent = tbsPisCofins, .Bounds = {88, 120, 600, 17}, .DataSource = Itens, .DataField = "ST_PIS_COFINS"});
}

// Looks up the data set on each call and dereferences it without a test, so the data source must
// have one attached before a method runs.
TDataSet& F::Item() const { return *itens_->DataSet(); }

void F::FormShow(TObject* Sender) {
  // 1.
  TF_DetailGrid2::FormShow(Sender);
  // 2.
  const bool autorizado = F_NotasEntrada->F_NotasEntradaDetalhe->usuario_autorizado_alterar_notas();
  // Without the right to alter notes, the three values that make up the total become read-only.
  // They are not disabled, so they can still be entered and read.
  for (TDBEdit* e : {DBEdit3, DBEdit4, DBEdit5}) {
    e->SetReadOnly(!autorizado);
    e->SetColor(autorizado ? clWindow : clMenu);
  }
  // 3. An invalid IPI situation stops the show here; the dialog stays open.
  try {
    // Called as if the user had left each situation edit; the null Sender is harmless because
    // these exits ignore it. The order matters: a refusal in the IPI exit skips the PIS/COFINS
    // one.
    DBEdit9Exit(nullptr);
    DBEdit10Exit(nullptr);
    dbeSituacaoTributariaPisCofinsExit(nullptr);
  } catch (const EAbort&) {
    // Leaves before the page and focus steps, so they do not take the focus from the IPI edit the
    // refusal names.
    return;
  }
  // 4.
  pcTrbutacao->SetActivePage(tbsIcms);
  // Comes after the page is chosen, so the dialog starts at the unit in the top panel and not
  // inside a tab.
  Foca(DBEdit2);
}

// ---------------------------------------------------------------- values

void F::DBEdit3Exit(TObject*) {
  TDataSet& item = Item();
  // The cast requires the row's data set to be a TQuery. An unaltered row keeps its stored total.
  if (!RegistroAlterado(static_cast<const TQuery*>(&item))) return;
  // Only the exact unit "KG" is priced by weight; any other is priced by quantity. With quantity
  // 10, weight 250 and price 4, "KG" gives 1000 and another unit gives 40.
  const double por = Texto(item, "CODIGO_UNIDADE_MEDIDA") != "KG" ? Num(item, "QUANTIDADE") : Num(item, "PESO");
  item.FieldByName("Valor Total").SetAsFloat(Num(item, "VALOR_UNITARIO") * por);
}

void F::DBEdit2Exit(TObject*) {
  TDataSet& item = Item();
  // An empty unit is not looked up, and the description stays as it was.
  if (Vazio(item, "CODIGO_UNIDADE_MEDIDA")) return;
  item.FieldByName("DESCRICAO_UNIDADE_MEDIDA")
      .SetValue(BuscaCampo("NORVA_MAT.UNIDADE_MEDIDA", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "",
                           item.FieldByName("CODIGO_UNIDADE_MEDIDA").Value()));
}

void F::DBEdit11Exit(TObject*) {
  TDataSet& item = Item();
  if (Vazio(item, "CODIGO_CLASSIFICACAO_FISCAL")) {
    // The id goes with the code: leaving it would keep the item tied to a classification no longer
    // shown.
    item.FieldByName("DESCRICAO_CLASSIFICACAO_FISCAL").SetAsString("");
    item.FieldByName("ID_CLASSIFICACAO_FISCAL").Clear();
    return;
  }
  // A single lookup by the typed code brings both the description and the id, so the two come from
  // the same row.
  auto linha = BuscaCampos("NORVA_FIS.CLASSIFICACAO_FISCAL", "DESCRICAO, ID_CLASSIFICACAO_FISCAL",
                           "CODIGO_CLASSIFICACAO", "", item.FieldByName("CODIGO_CLASSIFICACAO_FISCAL").Value());
  // An unknown code is not refused. Description and id become null while the typed code stays, so
  // no id of an earlier code survives.
  item.FieldByName("DESCRICAO_CLASSIFICACAO_FISCAL")
      .SetValue(linha ? linha->ParamByName("DESCRICAO").Value() : Variant::Null());
  item.FieldByName("ID_CLASSIFICACAO_FISCAL")
      .SetValue(linha ? linha->ParamByName("ID_CLASSIFICACAO_FISCAL").Value() : Variant::Null());
}

// ---------------------------------------------------------------- ICMS

void F::DBEdit9Exit(TObject*) {
  TDataSet& item = Item();
  // The show also calls this exit, possibly outside edit state. The edits are then still opened or
  // locked, but nothing is written.
  const bool grava = Editando(item);
  const Variant codigo = item.FieldByName("CODIGO_SITUACAO_TRIBUTARIA").Value();
  // 1-2.
  const Variant descricao = codigo.IsNull() ? Variant::Null()
                                            : BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA", "DESCRICAO",
                                                         "CODIGO_SITUACAO_TRIBUTARIA", "", codigo);
  // Written even when null, so an emptied or unknown code also removes the old description.
  if (grava) item.FieldByName("DESCRICAO_SITUACAO_TRIBUTARIA").SetValue(descricao);
  // Without a description the situation counts as unknown, and the exit ends with the edits and
  // values as they were.
  if (descricao.IsNull() || descricao.AsString().empty()) return;
  // 3.
  auto situacao = Consulta(
      "SELECT /*PRG# 6975*/ codigo_tipo_tributacao, nvl(diferimento,0) diferimento FROM NORVA_FIS.SITUACAO_TRIBUTARIA\n"
      " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
      {{"CODIGO", codigo}});
  // A missing row gives type 0 and no deferral, which the steps below treat as untaxed.
  const double tipo = situacao->IsEmpty() ? 0 : Num(*situacao, "CODIGO_TIPO_TRIBUTACAO");
  const int diferimento = situacao->IsEmpty() ? 0 : static_cast<int>(Num(*situacao, "DIFERIMENTO"));
  // 4.
  HabilitaDiferimento(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Edt_IcmsDiferido, diferimento);
  // 5.
  Abre(DBEdit6, tipo == 1);
  // The value opens and closes with the rate: only type 1 lets either be typed.
  Abre(dbeValorIcms, tipo == 1);
  if (tipo != 1) {
    // Must follow HabilitaDiferimento, which sets this same edit by the deferral: for an untaxed
    // situation the lock here has the last word.
    Abre(Edt_IcmsDiferido, false);
    // Rate, value and deferral are zeroed together, so no amount from an earlier taxed situation
    // stays in the row.
    if (grava)
      for (const char* c : {"ALIQUOTA_ICMS", "VALOR_ICMS_NFE", "ICMS_DIFERIDO"}) item.FieldByName(c).SetAsFloat(0);
  }
}

void F::DBEdit6Exit(TObject*) {
  TDataSet& item = Item();
  // A total of 1000 at 18% gives 180. The result is stored without rounding.
  double valor = Num(item, "Valor Total") * Num(item, "ALIQUOTA_ICMS") / 100;
  // The deferred share is taken off the tax, not off the total: with 40% deferred, 180 becomes 0.6
  // * 180 = 108, and with 100% it becomes 0. A deferral of 0 leaves the full tax.
  if (Num(item, "ICMS_DIFERIDO") > 0) valor = (1 - Num(item, "ICMS_DIFERIDO") / 100) * valor;
  item.FieldByName("VALOR_ICMS_NFE").SetAsFloat(valor);
}

// ---------------------------------------------------------------- IPI

void F::DBEdit10Exit(TObject*) {
  TDataSet& item = Item();
  const bool grava = Editando(item);
  // In edit state the description is fetched before it is tested, so the test judges the code just
  // typed: an unknown one brings no description and is refused. Outside edit state the row's
  // existing description is tested. An empty code is refused in both cases.
  const Variant codigo = item.FieldByName("SITUACAO_TRIBUTARIA_IPI").Value();
  // 1.
  if (!Vazio(item, "SITUACAO_TRIBUTARIA_IPI") && grava)
    item.FieldByName("DESCRICAO_SITUACAO_IPI")
        .SetValue(BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA_IPI", "DESCRICAO", "CODIGO_SITUACAO_IPI", "", codigo));
  // 2.
  if (Vazio(item, "SITUACAO_TRIBUTARIA_IPI") || Vazio(item, "DESCRICAO_SITUACAO_IPI"))
    Recusa("Situação Tributária do IPI inválida!", {.Foco = DBEdit10});
  // 3.
  const double tipo = TipoTributacao(
      "SELECT /*PRG# 6975*/ codigo_tipo_tributacao FROM NORVA_FIS.SITUACAO_TRIBUTARIA_IPI\n"
      " WHERE CODIGO_SITUACAO_IPI = :CODIGO",
      codigo);
  // Reached only with an accepted code, because the refusal leaves by exception. Only type 1 opens
  // the rate, and the value with it.
  Abre(DBEdit8, tipo == 1);
  Abre(dbeValorIpi, tipo == 1);
  // Any type other than 1 zeroes rate and value together, but only in edit state, since the show
  // runs this exit too.
  if (tipo != 1 && grava)
    for (const char* c : {"ALIQUOTA_IPI", "VALOR_IPI"}) item.FieldByName(c).SetAsFloat(0);
}

void F::DBEdit8Exit(TObject*) {
  TDataSet& item = Item();
  // A total of 2000 at 5% gives 100, unrounded. It replaces a value typed by hand.
  item.FieldByName("VALOR_IPI").SetAsFloat(Num(item, "Valor Total") * Num(item, "ALIQUOTA_IPI") / 100);
}

// ---------------------------------------------------------------- PIS/COFINS

void F::dbeBaseCreditoPisCofinsExit(TObject*) {
  TDataSet& item = Item();
  if (Vazio(item, "CODIGO_BASE_CREDITO_PISCOFINS")) {
    // Both the code and its description become null, so an emptied code leaves no description
    // behind.
    for (const char* c : {"CODIGO_BASE_CREDITO_PISCOFINS", "DESC_BASE_CREDITO_PC"}) item.FieldByName(c).Clear();
    return;
  }
  // The code is not validated here: the field takes whatever the lookup returns, and the exit goes
  // on without a message.
  item.FieldByName("DESC_BASE_CREDITO_PC")
      .SetValue(BuscaCampo("NORVA_FIS.BASE_CREDITO_PIS_COFINS", "DESCRICAO", "CODIGO_BASE_CREDITO", "",
                           item.FieldByName("CODIGO_BASE_CREDITO_PISCOFINS").Value()));
}

void F::dbeTipoCreditoPisCofinsExit(TObject*) {
  TDataSet& item = Item();
  if (Vazio(item, "CODIGO_TIPO_CREDITO_PISCOFINS")) {
    // Same handling as the credit base: an empty code clears the pair and skips the lookup.
    for (const char* c : {"CODIGO_TIPO_CREDITO_PISCOFINS", "DESC_TIPO_CREDITO_PC"}) item.FieldByName(c).Clear();
    return;
  }
  item.FieldByName("DESC_TIPO_CREDITO_PC")
      .SetValue(BuscaCampo("NORVA_FIS.TIPO_CREDITO_PIS_COFINS", "DESCRICAO", "CODIGO_TIPO_CREDITO", "",
                           item.FieldByName("CODIGO_TIPO_CREDITO_PISCOFINS").Value()));
}

void F::dbeSituacaoTributariaPisCofinsExit(TObject*) {
  TDataSet& item = Item();
  // Only the writes depend on edit state. The last step runs in either state, because the edits
  // must match the situation on show as well.
  const bool grava = Editando(item);
  // 1.
  if (grava) {
    // One edit serves both taxes, so emptying it clears the COFINS situation along with the PIS
    // one.
    if (Vazio(item, "SITUACAO_TRIBUTARIA_PIS")) {
      for (const char* c : {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS", "ST_PIS_COFINS"})
        item.FieldByName(c).Clear();
    } else {
      // The description is sought only among situations of operation 'E', so a code registered for
      // another operation is not matched.
      item.FieldByName("ST_PIS_COFINS")
          .SetValue(BuscaCampo("NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "DESCRICAO", "CODIGO_SITUACAO_PIS_COFINS",
                               " OPERACAO = 'E' ", item.FieldByName("SITUACAO_TRIBUTARIA_PIS").Value()));
    }
  }
  // 2.
  verifica_situacao_pis_cofins(Num(item, "SITUACAO_TRIBUTARIA_PIS"));
}

// Takes the situation as a number, so the SQL converts the stored codes: "01" in the table matches
// 1. That conversion needs the table's codes to be numeric.
void F::verifica_situacao_pis_cofins(double Situacao) {
  TDataSet& item = Item();
  const double tipo = TipoTributacao(
      "SELECT /*PRG #4489*/ CODIGO_TIPO_TRIBUTACAO FROM NORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\n"
      " WHERE TO_NUMBER(CODIGO_SITUACAO_PIS_COFINS) = :CODIGO",
      Variant(Situacao));
  // The test differs from ICMS and IPI: only type 2 locks these edits. An unregistered situation
  // gives 0 and therefore leaves them open, where the other two taxes would lock theirs.
  for (TDBEdit* e : {dbeAliquotaPis, dbeAliquotaCofins, dbeValorPis, dbeValorCofins}) Abre(e, tipo != 2);
  // The presumed credit is zeroed with the rates and values, so no part of a PIS/COFINS
  // calculation remains under type 2.
  if (tipo == 2 && Editando(item))
    for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE",
                          "CRED_PRESUMIDO_PISCOFINS"})
      item.FieldByName(c).SetAsFloat(0);
}

void F::dbeAliquotaPisExit(TObject*) {
  TDataSet& item = Item();
  // Both values are made from the same total whichever rate was left: with 1000, rates of 1.65 and
  // 7.6 give 16.5 and 76. A value typed by hand for either tax is therefore replaced when either
  // rate is left.
  const double total = Num(item, "Valor Total");
  item.FieldByName("VALOR_PIS_NFE").SetAsFloat(total * Num(item, "ALIQUOTA_PERCENTUAL_PIS") / 100);
  item.FieldByName("VALOR_COFINS_NFE").SetAsFloat(total * Num(item, "ALIQUOTA_PERCENTUAL_COFINS") / 100);
}

void F::pcTrbutacaoChange(TObject*) {
  // Each page hands the focus to its first code edit, so the user can type at once after changing
  // tabs. A page matching none of the three pointers moves nothing.
  TTabSheet* aba = pcTrbutacao->ActivePage();
  if (aba == tbsIcms) Foca(DBEdit9);
  if (aba == tbsIpi) Foca(DBEdit10);
  if (aba == tbsPisCofins) Foca(dbeBaseCreditoPisCofins);
}
