// The tax fields that keep an old and a new half: the enter takes the old half, the exit the
// new one (an empty column is 0, the comparison exact) and then, in the table's order, the
// unit stock cost when it comes first, the release boxes a change resets, the recomputation
// with the field's flags and what follows. One row per field of the tabs "ICMS", "IPI",
// "PIS/COFINS", "ISS" and "IVA".
#include "legacy_receipt/U_Nota_Entrada_Detalhe_Item.h"

#include "core/rotinas_tela.h"
#include "platform/db/field_values.h"

#include <optional>
#include <vector>

namespace {

using F = TF_Nota_Entrada_Detalhe_Item;
using TFlags = F::TFlags;

// What a field's exit does about its pair.
struct TReacao {
  // Such a field still stores its new half; only the resets, the recomputation and the follow-up
  // are left out.
  bool SoSeMudou;                            // unchanged, the exit does nothing
  bool UnitarioAntes;                        // the unit stock cost before the new half is taken
  std::vector<TDBCheckBox * F::*> Reinicia;  // reset, in order, when changed
  // The recomputation's flags by the field's change; none: no recomputation.
  std::optional<TFlags> (*Flags)(F& f, bool mudou);
  // May be null. Otherwise it runs last, after the recomputation, and also without a change unless
  // SoSeMudou stopped the exit earlier.
  void (*Depois)(F& f, bool mudou);
};

// Ties an edit to its column, its two halves and its reaction. The members are pointers into the
// class and not into one form, so a single static table serves every open form.
struct TSaidaImposto {
  TDBEdit* F::*Edit;
  const char* Coluna;
  double F::*Antigo;
  double F::*Novo;
  TReacao Reacao;
};

// A ticked box turns its flag off, so the recomputation is not asked to replace a released value.
// The flags are built after the resets, so they see the box as the change left it.
bool Liberado(TDBCheckBox* c) { return c->Checked(); }

// The flags and follow-ups more than one field shares.
std::optional<TFlags> ValorIpiAberto(F& f, bool) { return TFlags{.valorIpi = !Liberado(f.chkLiberadoIPI)}; }
std::optional<TFlags> ValorIssAberto(F& f, bool) { return TFlags{.valorIss = !Liberado(f.chkLiberadoISS)}; }
std::optional<TFlags> ValoresPisCofinsAbertos(F& f, bool) {
  return TFlags{.valorPis = !Liberado(f.chkLiberadoPIS), .valorCofins = !Liberado(f.chkLiberadoCOFINS)};
}
void CustoUnitario(F& f, bool) { f.Valor_Unitario(&f); }
// Shared by the internal and origin rates. The difference is updated first and checked afterwards.
void DiferencialAliquota(F& f, bool) {
  f.AtualizaDiferencialAliquota();
  f.VerificaCalculoDiferencial();
}
// Marks the item's taxation as altered by hand. Outside edit the row would refuse the assignment,
// so nothing is marked.
void TributacaoManual(F& f) {
  if (Editando(f.Item())) f.Item().FieldByName("TRIBUTACAO_ALTERADA_MANUAL").SetAsFloat(1);
}

// The ISS base and rate, and the two rates of the rate difference, answer alike.
const TReacao kIss{false, false, {&F::chkLiberadoISS}, ValorIssAberto, nullptr};
// Acts only on a change, resets no box and has no flags function, so SaiImposto goes straight to
// the follow-up without calling Recalcula.
const TReacao kDiferencialAliquota{true, false, {}, nullptr, DiferencialAliquota};

// Built once, on the first call. The IVA rows reuse the columns and halves of the ICMS rows, such
// as aliq_Old and aliq_New. That works because only one edit has the focus at a time and entering
// it renews the old half.
const std::vector<TSaidaImposto>& Saidas() {
  static const std::vector<TSaidaImposto> saidas = {
      // "ICMS".
      {&F::DBEdit4,
       "ICMS",
       &F::aliq_Old,
       &F::aliq_New,
       {false,
        true,
        {&F::chkLiberadoICMS},
        [](F& f, bool) -> std::optional<TFlags> { return TFlags{.valorIcms = !Liberado(f.chkLiberadoICMS)}; },
        [](F& f, bool) { f.RegraTransferenciaIcms(); }}},
      {&F::DBEdit16,
       "REDUCAO_ICMS",
       &F::aliq_red_Old,
       &F::aliq_red_New,
       {false,
        false,
        {&F::chkLiberadoICMS},
        [](F& f, bool) -> std::optional<TFlags> {
          // A new reduction alters the base itself, so the base is asked for as well, unless its
          // own release box is ticked. That box is not among those reset here.
          return TFlags{.base = !Liberado(f.chkLiberadaBaseICMS), .valorIcms = !Liberado(f.chkLiberadoICMS)};
        },
        nullptr}},
      {&F::DBEdit43,
       "BASE_CALCULO_ICMS",
       &F::base_Old,
       &F::base_New,
       {false,
        false,
        {&F::chkLiberadoICMS, &F::chkLiberadoPIS, &F::chkLiberadoCOFINS},
        [](F& f, bool mudou) -> std::optional<TFlags> {
          // The ICMS base is not asked for, as that would replace the one just typed. The
          // PIS/COFINS base and values follow only a real change, and need no look at their boxes
          // because a change has just reset them.
          return TFlags{.valorIcms = !Liberado(f.chkLiberadoICMS),
                        .basePisCofins = mudou,
                        .valorPis = mudou,
                        .valorCofins = mudou};
        },
        [](F& f, bool) {
          // Runs on each exit in edit, changed or not.
          if (Editando(f.Item())) f.CalculaDiferencialAliquota();
        }}},
      {&F::DBEdit44,
       "VALOR_ICMS_NFE",
       &F::valor_icms_old,
       &F::valor_icms_new,
       {true, false, {}, nullptr, [](F& f, bool) { f.AtualizaIcmsDestacado(); }}},
      {&F::Edt_ValorIcmsDestacadoNfe,
       "VALOR_ICMS_DESTACADO_NFE",
       &F::Valor_Icms_Destacado_Nfe_Old,
       &F::Valor_Icms_Destacado_Nfe_New,
       {true,
        false,
        {},
        [](F& f, bool) -> std::optional<TFlags> {
          // This row is reached only on a change, so the base flag can be constant. No box is
          // reset, so a released PIS or COFINS value is kept.
          return TFlags{.basePisCofins = true,
                        .valorPis = !Liberado(f.chkLiberadoPIS),
                        .valorCofins = !Liberado(f.chkLiberadoCOFINS)};
        },
        nullptr}},
      {&F::DBEdit37, "ALIQUOTA_ICMS_INTERNO", &F::aliq_icms_interno_old, &F::aliq_icms_interno_new,
       kDiferencialAliquota},
      {&F::Edt_AliquotaEstadoOrigem, "ALIQUOTA_ESTADO_ORIGEM", &F::aliq_estado_origem_old, &F::aliq_estado_origem_new,
       kDiferencialAliquota},
      // "IPI".
      {&F::DBEdit5,
       "IPI",
       &F::aliq_IPI_Old,
       &F::aliq_IPI_New,
       {false, false, {&F::chkLiberadoIPI}, ValorIpiAberto, CustoUnitario}},
      {&F::DBEdit47,
       "BASE_CALCULO_IPI",
       &F::base_ipi_old,
       &F::base_ipi_New,
       {false, false, {&F::chkLiberadoIPI}, ValorIpiAberto, nullptr}},
      // "PIS/COFINS".
      {&F::DBEdit52,
       "BASE_CALCULO_PIS",
       &F::base_pis_cofins_old,
       &F::base_pis_cofins_new,
       {false, false, {&F::chkLiberadoPIS, &F::chkLiberadoCOFINS}, ValoresPisCofinsAbertos, nullptr}},
      {&F::Edt_BaseCalculoCofins,
       "BASE_CALCULO_COFINS",
       &F::Base_Calculo_Cofins_old,
       &F::Base_Calculo_Cofins_new,
       {false, false, {&F::chkLiberadoCOFINS}, ValoresPisCofinsAbertos, nullptr}},
      {&F::DBEdit53,
       "ALIQUOTA_PERCENTUAL_PIS",
       &F::aliq_pis_old,
       &F::aliq_pis_new,
       {false,
        false,
        {&F::chkLiberadoPIS},
        [](F& f, bool) -> std::optional<TFlags> { return TFlags{.valorPis = !Liberado(f.chkLiberadoPIS)}; },
        CustoUnitario}},
      {&F::DBEdit54,
       "ALIQUOTA_PERCENTUAL_COFINS",
       &F::aliq_cofins_old,
       &F::aliq_cofins_new,
       {false,
        false,
        {&F::chkLiberadoCOFINS},
        [](F& f, bool) -> std::optional<TFlags> { return TFlags{.valorCofins = !Liberado(f.chkLiberadoCOFINS)}; },
        CustoUnitario}},
      // "ISS".
      {&F::DBEdit58, "BASE_CALCULO_ISS", &F::base_iss_old, &F::base_iss_new, kIss},
      {&F::DBEdit59, "ALIQUOTA_ISS", &F::aliq_iss_old, &F::aliq_iss_new, kIss},
      // "IVA": constant flags, no release boxes of its own; a typed base or tax marks the item.
      {&F::DBEditAliquotaIVA,
       "ICMS",
       &F::aliq_Old,
       &F::aliq_New,
       {false,
        true,
        {},
        [](F&, bool mudou) -> std::optional<TFlags> {
          // An empty TFlags is not the same as no flags: without a change Recalcula still runs,
          // with no part marked. Returning nullopt would skip the call.
          return mudou ? TFlags{.base = true, .valorIcms = true} : TFlags{};
        },
        nullptr}},
      {&F::DBEditBaseIVA,
       "BASE_CALCULO_ICMS",
       &F::base_Old,
       &F::base_New,
       {false,
        false,
        {},
        [](F&, bool mudou) -> std::optional<TFlags> { return mudou ? TFlags{.valorIcms = true} : TFlags{}; },
        [](F& f, bool mudou) {
          // Needs the test because this row also runs unchanged. The tax row below does without
          // it, since SoSeMudou ends its exit earlier.
          if (mudou) TributacaoManual(f);
        }}},
      {&F::DBEditImpostoIVA,
       "VALOR_ICMS_NFE",
       &F::valor_icms_old,
       &F::valor_icms_new,
       {true, false, {}, nullptr, [](F& f, bool) { TributacaoManual(f); }}},
  };
  return saidas;
}

// Finds the row by comparing the sender with this form's own edits. A control outside the table
// gives null, and both handlers then do nothing.
const TSaidaImposto* Saida(F& f, TObject* Sender) {
  for (const TSaidaImposto& s : Saidas())
    if (Sender == f.*s.Edit) return &s;
  return nullptr;
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item::EntraImposto(TObject* Sender) {
  // The old half comes from the item's column, not from the text in the edit, so both halves are
  // compared as numbers from the same source.
  if (const TSaidaImposto* s = Saida(*this, Sender)) this->*s->Antigo = Num(Item(), s->Coluna);
}

// Runs one row's reaction in a fixed order: unit cost if it comes first, new half, resets,
// recomputation, follow-up. For an IPI rate going from 5 to 10, chkLiberadoIPI is reset, Recalcula
// is asked for the IPI value if the box is then clear, and the unit cost comes last.
void TF_Nota_Entrada_Detalhe_Item::SaiImposto(TObject* Sender) {
  const TSaidaImposto* s = Saida(*this, Sender);
  if (!s) return;
  const TReacao& r = s->Reacao;
  if (r.UnitarioAntes) Valor_Unitario(this);
  this->*s->Novo = Num(Item(), s->Coluna);
  // An empty column and a typed 0 count as equal, while 18 to 18.01 is a change. The old half is
  // not renewed here, so a second exit without an enter compares with the same value.
  const bool mudou = this->*s->Novo != this->*s->Antigo;
  if (r.SoSeMudou && !mudou) return;
  if (mudou)
    for (TDBCheckBox* F::*caixa : r.Reinicia) ReiniciaLiberacao(this->*caixa);
  // Two ways lead to no recomputation: a row without a function, or a function that returns
  // nothing.
  if (r.Flags)
    if (const std::optional<TFlags> flags = r.Flags(*this, mudou)) Recalcula(*flags);
  if (r.Depois) r.Depois(*this, mudou);
}

// Opens the ICMS rate, the base and the release box for an ICMS transfer note with situation
// "090", compared as text with its leading zero. In other cases the controls are left as they are,
// not locked. The rate's row calls it after the recomputation.
void TF_Nota_Entrada_Detalhe_Item::RegraTransferenciaIcms() {
  if (Categoria("NOTA_TRANSFERENCIA_ICMS") != 1 || Texto(Item(), "CODIGO_SITUACAO_TRIBUTARIA") != "090") return;
  for (TDBEdit* e : {DBEdit4, DBEdit43}) {
    e->SetEnabled(true);
    e->SetColor(clWindow);
  }
  chkLiberadoICMS->SetEnabled(true);
}

void TF_Nota_Entrada_Detalhe_Item::DBEditAliquotaIVAEnter(TObject* Sender) { EntraImposto(Sender); }
// A null sender stands for the edit itself, so the exit can also be called from code. The enter
// handlers have no such substitute and pass the sender on unchanged.
void TF_Nota_Entrada_Detalhe_Item::DBEditAliquotaIVAExit(TObject* Sender) {
  SaiImposto(Sender ? Sender : DBEditAliquotaIVA);
}
void TF_Nota_Entrada_Detalhe_Item::DBEditBaseIVAEnter(TObject* Sender) { EntraImposto(Sender); }
void TF_Nota_Entrada_Detalhe_Item::DBEditBaseIVAExit(TObject* Sender) { SaiImposto(Sender ? Sender : DBEditBaseIVA); }
void TF_Nota_Entrada_Detalhe_Item::DBEditImpostoIVAEnter(TObject* Sender) { EntraImposto(Sender); }
void TF_Nota_Entrada_Detalhe_Item::DBEditImpostoIVAExit(TObject* Sender) {
  SaiImposto(Sender ? Sender : DBEditImpostoIVA);
}
