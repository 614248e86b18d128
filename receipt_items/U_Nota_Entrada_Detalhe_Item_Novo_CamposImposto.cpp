// The tax-relevant fields of the item: each remembers its value on enter and, when left,
// runs one common exit over its row of the table below (work before the comparison, the
// releases a change invalidates, the recomputation flags, work after). Also the four credit
// boxes, "Não Considerar Desconto nos Impostos", the ICMS value copied into the highlighted
// ICMS and the ICMS value and internal rate tracking.
#include "receipt_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/nota_entrada_detalhe.h"
#include "platform/db/field_values.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace {

using F = TF_Nota_Entrada_Detalhe_Item_Novo;

// The release boxes, and their columns in the item row.
enum class Lib { BaseIcms, Icms, Ipi, Cofins, Pis, Iss, Desoneracao };

// Maps a release to the item-row column that records it. SaiCampoImposto reads that column and
// treats exactly 1 as released. Caixa maps the same release to its check box, so a new member of
// the enum needs a case in both switches.
const char* ColunaLiberacao(Lib l) {
  switch (l) {
    case Lib::BaseIcms: return "TRIBUTACAO_ALTERADA_MANUAL";
    case Lib::Icms: return "LIBERADO_VALOR_ICMS_NFE1";
    case Lib::Ipi: return "LIBERADO_VALOR_IPI_NFE1";
    case Lib::Cofins: return "LIBERADO_VALOR_COFINS_NFE1";
    case Lib::Pis: return "LIBERADO_VALOR_PIS_NFE1";
    case Lib::Iss: return "LIBERADO_VALOR_ISS1";
    case Lib::Desoneracao: return "LIBERA_VALOR_DESONERACAO1";
  }
  // Reached only for a value outside the enumerators, since every one of them returns above.
  return "";
}

// Gives the box that ReiniciaLiberacao takes when a change invalidates the release. It is resolved
// through the form passed in, so no control pointer is stored in the static tables.
TDBCheckBox* Caixa(F& f, Lib l) {
  switch (l) {
    case Lib::BaseIcms: return f.chkLiberadaBaseICMS;
    case Lib::Icms: return f.chkLiberadoICMS;
    case Lib::Ipi: return f.chkLiberadoIPI;
    case Lib::Cofins: return f.chkLiberadoCOFINS;
    case Lib::Pis: return f.chkLiberadoPIS;
    case Lib::Iss: return f.chkLiberadoISS;
    case Lib::Desoneracao: return f.chkLiberadaValorDesoneracao;
  }
  return nullptr;
}

// What a recomputation flag takes: never, always, the field changed, or "X not released".
enum Q : unsigned char { No, Si, Mu, NrBase, NrIcms, NrIpi, NrPis, NrCofins, NrIss, NrDeson };
// In the order of verifica_situacao's flags: pergunta, atualiza_base, atualiza_valor_imposto,
// atualiza_base_ipi, atualiza_valor_ipi, atualiza_base_pis_cofins, atualiza_base_iss,
// atualiza_valor_pis, atualiza_valor_cofins, atualiza_valor_iss, atualiza_valor_desoneracao.
using TFlags = std::array<Q, 11>;

// The item's amounts moved: ICMS base and value, and the IPI, PIS, COFINS and ISS values, are
// redone unless released. The IPI, PIS/COFINS and ISS bases are redone only on a real change, so
// passing through the field leaves them alone.
constexpr TFlags Completo = {No, NrBase, NrIcms, Mu, NrIpi, Mu, Mu, NrPis, NrCofins, NrIss, No};
constexpr TFlags SoIcms = {No, No, NrIcms, No, No, No, No, No, No, No, No};
constexpr TFlags SoIpi = {No, No, No, No, NrIpi, No, No, No, No, No, No};
constexpr TFlags SoPis = {No, No, No, No, No, No, No, NrPis, No, No, No};
constexpr TFlags SoCofins = {No, No, No, No, No, No, No, No, NrCofins, No, No};
constexpr TFlags PisCofins = {No, No, No, No, No, No, No, NrPis, NrCofins, No, No};
constexpr TFlags SoIss = {No, No, No, No, No, No, No, No, No, NrIss, No};
// The IPI amount also feeds the ICMS recomputation, so the ICMS base and value are flagged along
// with the IPI ones. PIS, COFINS and ISS stay untouched.
constexpr TFlags ValorIpi = {No, NrBase, NrIcms, Mu, NrIpi, No, No, No, No, No, No};
// The PIS/COFINS base is flagged unconditionally here, but the row using this set has SoSeMudou
// on, so it is reached only after a change.
constexpr TFlags Destacado = {No, No, No, No, No, Si, No, NrPis, NrCofins, No, No};
constexpr TFlags Desoneracao = {No, No, No, No, No, No, No, No, No, No, NrDeson};
// Here the PIS and COFINS values follow the change itself and not their releases. That agrees with
// the row using this set, which resets both releases on the same change.
constexpr TFlags BaseIcms = {No, No, NrIcms, No, No, Mu, No, Mu, Mu, No, No};
constexpr TFlags ReducaoIcms = {No, NrBase, NrIcms, No, No, No, No, No, No, No, No};
// For rows with Recalcula off, where the flags are not read.
constexpr TFlags Nenhum = {No, No, No, No, No, No, No, No, No, No, No};

// kValorDoItem copies this list during static initialisation, which follows declaration order
// within a source file, so the list must stay above it.
const std::vector<Lib> Seis = {Lib::BaseIcms, Lib::Icms, Lib::Ipi, Lib::Cofins, Lib::Pis, Lib::Iss};
// Adds the desoneration release to the six above. Only the DBEdit3 row uses it; the other amount
// fields leave that release as it is.
const std::vector<Lib> Sete = {Lib::BaseIcms, Lib::Icms, Lib::Ipi, Lib::Cofins, Lib::Pis, Lib::Iss, Lib::Desoneracao};

using Passo = void (*)(F&);
using PassoDepois = void (*)(F&, bool mudou);

// What a field's exit does past the comparison.
struct TReacao {
  // Empty means that a change leaves every release as it was.
  std::vector<Lib> Liberacoes;
  // False skips verifica_situacao. The ICMS value row relies on this, because its Depois step
  // calls CopiaIcmsDestacado, which makes its own call.
  bool Recalcula;
  // Positions matter: entry i becomes v[i] in SaiCampoImposto and is passed as the flag of that
  // rank.
  TFlags Flags;
  bool SoSeMudou;  // unchanged: nothing past the comparison
  // Runs last and, unless SoSeMudou stopped the exit, also when nothing changed. It therefore
  // receives mudou and decides for itself.
  PassoDepois Depois;
};

// Edit, Old and New are pointers to members, not to objects, so a single static table serves
// whichever form instance is passed in.
struct TCampoImposto {
  TDBEdit* F::*Edit;
  // Old and new values are both read from this column of MainTable, not from the text of the edit.
  const char* Coluna;
  double F::*Old;  // nullptr: the field keeps no pair and never counts as changed
  double F::*New;
  bool Guardado;  // nothing at all unless the edit is enabled and writable
  // May rewrite the row. The new value is read after it, so the comparison sees its result.
  Passo Antes;    // before the comparison
  // Runs after New is stored but before the recomputation, so the taxes are worked out on the
  // amounts it leaves.
  Passo AoMudar;  // on a change, before the releases are reset
  TReacao Reacao;
};

// Serves as the step before the comparison for the DBEdit3 and DBEdit12 rows, and closes
// DescontoItem, so the totals are refreshed before verifica_situacao is called.
void ValoresItem(F& f) {
  f.Valor_Total_Item(nullptr);
  f.Valor_Total(nullptr);
  f.Valor_Unitario();
}

// The total is redone in any case. The two unit values follow only when the detail screen exists
// and its Estoque() is 1; with no detail screen the method stops after the total.
void ValorMercadoria(F& f) {
  f.Valor_Total(nullptr);
  INotaEntradaDetalheNovo* detalhe = ::F_Nota_Entrada_Detalhe_Novo.Get();
  if (detalhe && detalhe->Estoque() == 1) {
    f.Valor_Unitario();
    f.Valor_Unitario_Item(nullptr);
  }
}

void TotalEUnitario(F& f) {
  f.Valor_Total(nullptr);
  f.Valor_Unitario();
}

// Used on a change of VALOR_DESCONTO_ITEM only. The discount is handed to configurarCampoDesconto
// before ValoresItem, so the totals are computed after the discount has been settled.
void DescontoItem(F& f) {
  TDataSet& item = *f.MainTable;
  f.configurarCampoDesconto(Num(item, "SEQUENCIAL_ITEM_ENTRADA"), Num(item, "VALOR_DESCONTO_ITEM"), "S");
  ValoresItem(f);
}

void ValorUnitario(F& f, bool) { f.Valor_Unitario(); }

// Runs on every exit that passes the guard, changed or not, and after the recomputation, so the
// remembered unit value is the one the row holds at the end.
void ValorUnitarioAntigo(F& f, bool) { f.ValorUnitarioAntigo = Num(*f.MainTable, "VALOR_UNITARIO"); }

// Also runs when the rate did not change. It only enables controls and never disables them, apart
// from whatever HabilitaCamposDesoneracao decides.
void AliquotaIcms(F& f, bool) {
  TDataSet& item = *f.MainTable;
  // The code is compared as text, so the leading zero counts: "90" would not match.
  if (f.TransferenciaOuRegimeEspecial() && Texto(item, "CODIGO_SITUACAO_TRIBUTARIA") == "090") {
    // With automatic entry taxes the rate edit keeps its present state, while the ICMS base edit
    // and the ICMS release box below are opened either way.
    if (!f.vImpostoEntradaAutomatico) {
      f.DBEdit4->SetEnabled(true);
      f.DBEdit4->SetColor(clWindow);
    }
    f.DBEdit43->SetEnabled(true);
    f.DBEdit43->SetColor(clWindow);
    f.chkLiberadoICMS->SetEnabled(true);
  }
  // Outside the condition on purpose of the flow: the desoneration fields are set for every tax
  // situation, according to the category's special regime flag.
  f.HabilitaCamposDesoneracao(f.Edt_AliquotaDesoneracao, f.Edt_ValorDesoneracao,
                              f.FlagCategoria("POSSUI_REGIME_ESPECIAL"), f.chkLiberadaValorDesoneracao);
}

void AliquotaDesoneracao(F& f, bool mudou) {
  if (mudou) f.CalculaDesoneracaoItem();
}

// Needs no change of the base, but skips an item that is merely being browsed, as leaving a field
// must not start a calculation on a row outside edit or insert.
void DifalItem(F& f, bool) {
  if (f.MainTable->State() == dsEdit || f.MainTable->State() == dsInsert) f.CalculaDifalItem();
}

void ReducaoAlterada(F& f, bool mudou) {
  if (mudou) f.CalculaDesoneracaoItem();
}

// Leaving the field untouched copies nothing, so a highlighted ICMS typed separately survives a
// mere pass through the ICMS value.
void ValorIcmsAlterado(F& f, bool mudou) {
  if (mudou) f.CopiaIcmsDestacado();
}

// Same pair of calls, in the same order, as DBEdit37Exit makes for the internal rate; keep the two
// in step.
void AliquotaOrigem(F& f, bool mudou) {
  if (!mudou) return;
  f.CalculaDiferencialAliquota();
  f.VerificaCalculoDifal();
}

// One row per field: edit, column, old/new pair, guarded, before, on change, releases reset
// on a change, recomputation (flags), unchanged does nothing, after.
// The discount, its value and the freight answer alike, as do the ISS base and rate.
const TReacao kValorDoItem{Seis, true, Completo, false, nullptr};
// No step after the recomputation: a change resets the ISS release, and the ISS value is then
// redone if its column is not 1.
const TReacao kIss{{Lib::Iss}, true, SoIss, false, nullptr};

// Built on the first call and constant from then on, so the row pointers handed out by Linha stay
// valid. As an example, the DBEdit5 row reads IPI: going from 5 to 10 resets the IPI release,
// recomputes only the IPI value if it is not released, then refreshes the unit value.
const std::vector<TCampoImposto>& Campos() {
  static const std::vector<TCampoImposto> campos = {
      {&F::DBEdit3,
       "VALOR_UNITARIO_ITEM",
       &F::valor_unitario_Old,
       &F::valor_unitario_new,
       true,
       ValoresItem,
       nullptr,
       {Sete, true, Completo, false, nullptr}},
      {&F::DBEdit4,
       "ICMS",
       &F::aliq_Old,
       &F::aliq_New,
       false,
       [](F& f) { f.Valor_Unitario(); },
       nullptr,
       {{Lib::Icms}, true, SoIcms, false, AliquotaIcms}},
      {&F::DBEdit5,
       "IPI",
       &F::aliq_IPI_Old,
       &F::aliq_IPI_New,
       false,
       nullptr,
       nullptr,
       {{Lib::Ipi}, true, SoIpi, false, ValorUnitario}},
      {&F::DBEdit12, "PERCENTUAL_DESCONTO_ITEM", &F::desconto_Old, &F::desconto_New, true, ValoresItem, nullptr,
       kValorDoItem},
      {&F::DBEdit14,
       "VALOR_MERCADORIA",
       &F::valor_total_Old,
       &F::valor_total_New,
       true,
       ValorMercadoria,
       nullptr,
       {Seis, true, Completo, false, ValorUnitarioAntigo}},
      {&F::DBEdit15,
       "VALOR_IPI",
       &F::valor_ipi_Old,
       &F::valor_ipi_New,
       true,
       TotalEUnitario,
       nullptr,
       {{Lib::BaseIcms, Lib::Icms, Lib::Ipi}, true, ValorIpi, false, nullptr}},
      {&F::DBEdit17, "VALOR_DESCONTO_ITEM", &F::valorDescontoOld, &F::valorDescontoNew, true, nullptr, DescontoItem,
       kValorDoItem},
      {&F::Edt_AliquotaDesoneracao,
       "ALIQUOTA_DESONERACAO",
       &F::aliq_Desoneracao_Old,
       &F::aliq_Desoneracao_New,
       false,
       nullptr,
       nullptr,
       {{Lib::Desoneracao}, true, Desoneracao, false, AliquotaDesoneracao}},
      {&F::Edt_AliquotaEstadoOrigem,
       "ALIQUOTA_ESTADO_ORIGEM",
       &F::aliq_estado_origem_old,
       &F::aliq_estado_origem_new,
       false,
       nullptr,
       nullptr,
       {{}, false, Nenhum, false, AliquotaOrigem}},
      {&F::Edt_BaseCalculoCofins,
       "BASE_CALCULO_COFINS",
       &F::Base_Calculo_Cofins_old,
       &F::Base_Calculo_Cofins_new,
       false,
       nullptr,
       nullptr,
       {{Lib::Cofins}, true, PisCofins, false, nullptr}},
      {&F::Edt_ValorIcmsDestacadoNfe,
       "VALOR_ICMS_DESTACADO_NFE",
       &F::Valor_Icms_Destacado_Nfe_Old,
       &F::Valor_Icms_Destacado_Nfe_New,
       false,
       nullptr,
       nullptr,
       {{}, true, Destacado, true, nullptr}},
      {&F::DBEdit47,
       "BASE_CALCULO_IPI",
       &F::base_ipi_old,
       &F::base_ipi_New,
       false,
       nullptr,
       nullptr,
       {{Lib::Ipi}, true, SoIpi, false, nullptr}},
      {&F::DBEdit52,
       "BASE_CALCULO_PIS",
       &F::base_pis_cofins_old,
       &F::base_pis_cofins_new,
       false,
       nullptr,
       nullptr,
       {{Lib::Pis, Lib::Cofins}, true, PisCofins, false, nullptr}},
      {&F::DBEdit53,
       "ALIQUOTA_PERCENTUAL_PIS",
       &F::aliq_pis_old,
       &F::aliq_pis_new,
       false,
       nullptr,
       nullptr,
       {{Lib::Pis}, true, SoPis, false, ValorUnitario}},
      {&F::DBEdit54,
       "ALIQUOTA_PERCENTUAL_COFINS",
       &F::aliq_cofins_old,
       &F::aliq_cofins_new,
       false,
       nullptr,
       nullptr,
       {{Lib::Cofins}, true, SoCofins, false, ValorUnitario}},
      {&F::DBEdit58, "BASE_CALCULO_ISS", &F::base_iss_old, &F::base_iss_new, false, nullptr, nullptr, kIss},
      {&F::DBEdit59, "ALIQUOTA_ISS", &F::aliq_iss_old, &F::aliq_iss_new, false, nullptr, nullptr, kIss},
      {&F::DBEdit43,
       "BASE_CALCULO_ICMS",
       &F::base_Old,
       &F::base_New,
       false,
       nullptr,
       nullptr,
       {{Lib::Icms, Lib::Pis, Lib::Cofins}, true, BaseIcms, false, DifalItem}},
      {&F::DBEdit16,
       "REDUCAO_ICMS",
       &F::aliq_red_Old,
       &F::aliq_red_New,
       false,
       nullptr,
       nullptr,
       {{Lib::Icms}, true, ReducaoIcms, false, ReducaoAlterada}},
      {&F::DBEdit44,
       "VALOR_ICMS_NFE",
       &F::valor_icms_old,
       &F::valor_icms_new,
       false,
       nullptr,
       nullptr,
       {{}, false, Nenhum, false, ValorIcmsAlterado}},
      {&F::DBEdit46, "VALOR_FRETE", &F::valor_frete_Old, &F::valor_frete_New, true, TotalEUnitario, nullptr,
       kValorDoItem},
      {&F::DBEdit19,
       "QUANTIDADE_CAIXA",
       &F::qtde_caixas_Old,
       &F::qtde_caixas_New,
       true,
       nullptr,
       nullptr,
       {{}, false, Nenhum, false, nullptr}},
      {&F::edtIcmsDiferido,
       "ICMS_DIFERIDO",
       nullptr,
       nullptr,
       false,
       nullptr,
       nullptr,
       {{}, true, SoIcms, false, nullptr}},
  };
  return campos;
}

// Finds the row by comparing control pointers, so the edit itself is the key. Member access binds
// tighter than .*, so f.*c.Edit means f.*(c.Edit). An edit without a row gives nullptr, which
// makes both enter and exit do nothing.
const TCampoImposto* Linha(F& f, TDBEdit* campo) {
  for (const TCampoImposto& c : Campos())
    if (f.*c.Edit == campo) return &c;
  return nullptr;
}

}  // namespace

// The old value is taken even from a disabled or read-only edit, as Guardado is checked only on
// exit. Rows with a null Old, such as edtIcmsDiferido, store nothing.
void TF_Nota_Entrada_Detalhe_Item_Novo::EntraCampoImposto(TDBEdit* Campo) {
  if (const TCampoImposto* c = Linha(*this, Campo); c && c->Old) this->*c->Old = Num(*MainTable, c->Coluna);
}

// Example with DBEdit43: a base going from 1000 to 900 resets the ICMS, PIS and COFINS releases,
// sets v[5], v[7] and v[8], and sets v[2] if ICMS is not released; DifalItem follows. Left at
// 1000, no release is reset and only v[2] can be set, yet verifica_situacao and DifalItem still
// run.
void TF_Nota_Entrada_Detalhe_Item_Novo::SaiCampoImposto(TDBEdit* Campo) {
  const TCampoImposto* c = Linha(*this, Campo);
  if (!c) return;
  TDBEdit* edit = this->*c->Edit;
  // Must come before Antes: otherwise tabbing through a locked field would already recompute the
  // item's totals.
  if (c->Guardado && (!edit->Enabled() || edit->ReadOnly())) return;
  if (c->Antes) c->Antes(*this);
  TDataSet& item = *MainTable;
  // Read after Antes, which may have altered the row.
  const double novo = Num(item, c->Coluna);
  if (c->New) this->*c->New = novo;
  // An exact comparison, with no tolerance. Old is not advanced here, so it keeps the value taken
  // on enter. A row without a pair is never seen as changed, hence its releases are never reset.
  const bool mudou = c->Old && novo != this->*c->Old;
  const TReacao& r = c->Reacao;
  if (r.SoSeMudou && !mudou) return;
  if (mudou) {
    if (c->AoMudar) c->AoMudar(*this);
    // Must precede the reading of the release columns below, so that the flags reflect the
    // releases as the reset leaves them.
    for (Lib l : r.Liberacoes) ReiniciaLiberacao(Caixa(*this, l));
  }
  if (r.Recalcula) {
    // Reads the row afresh for each flag. Any value other than 1 counts as not released.
    const auto Liberado = [&](Lib l) { return Num(item, ColunaLiberacao(l)) == 1; };
    std::array<bool, 11> v{};
    // Turns each symbolic entry into a plain flag. With the SoIcms set and
    // LIBERADO_VALOR_ICMS_NFE1 at 1 all eleven stay false; at 0 only v[2] becomes true.
    for (size_t i = 0; i < v.size(); ++i) {
      switch (r.Flags[i]) {
        case No: v[i] = false; break;
        case Si: v[i] = true; break;
        case Mu: v[i] = mudou; break;
        case NrBase: v[i] = !Liberado(Lib::BaseIcms); break;
        case NrIcms: v[i] = !Liberado(Lib::Icms); break;
        case NrIpi: v[i] = !Liberado(Lib::Ipi); break;
        case NrPis: v[i] = !Liberado(Lib::Pis); break;
        case NrCofins: v[i] = !Liberado(Lib::Cofins); break;
        case NrIss: v[i] = !Liberado(Lib::Iss); break;
        case NrDeson: v[i] = !Liberado(Lib::Desoneracao); break;
      }
    }
    // Called even when all flags are false. The three situation codes are read now, after the
    // earlier steps have had their chance to alter the row.
    verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                      Texto(item, "SITUACAO_TRIBUTARIA_PIS"), v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8],
                      v[9], v[10]);
  }
  if (r.Depois) r.Depois(*this, mudou);
}

// The handlers below only name their edit, which Linha then looks up. Behaviour is changed in the
// table row, not here.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Exit(TObject*) { SaiCampoImposto(DBEdit3); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit4Enter(TObject*) { EntraCampoImposto(DBEdit4); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit4Exit(TObject*) { SaiCampoImposto(DBEdit4); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit5Enter(TObject*) { EntraCampoImposto(DBEdit5); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit5Exit(TObject*) { SaiCampoImposto(DBEdit5); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Enter(TObject*) { EntraCampoImposto(DBEdit12); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Exit(TObject*) { SaiCampoImposto(DBEdit12); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Exit(TObject*) { SaiCampoImposto(DBEdit14); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Exit(TObject*) { SaiCampoImposto(DBEdit15); }
// Same effect as EntraCampoImposto for this edit. The column and old value repeat those of its
// table row and must change together with it.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit16Enter(TObject*) { aliq_red_Old = Num(*MainTable, "REDUCAO_ICMS"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Enter(TObject*) { EntraCampoImposto(DBEdit17); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Exit(TObject*) { SaiCampoImposto(DBEdit17); }
// As with DBEdit16, the column and old value written here must match the table row.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Enter(TObject*) {
  qtde_caixas_Old = Num(*MainTable, "QUANTIDADE_CAIXA");
}
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaDesoneracaoEnter(TObject*) {
  EntraCampoImposto(Edt_AliquotaDesoneracao);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaDesoneracaoExit(TObject*) {
  SaiCampoImposto(Edt_AliquotaDesoneracao);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaEstadoOrigemEnter(TObject*) {
  EntraCampoImposto(Edt_AliquotaEstadoOrigem);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaEstadoOrigemExit(TObject*) {
  SaiCampoImposto(Edt_AliquotaEstadoOrigem);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_BaseCalculoCofinsEnter(TObject*) {
  EntraCampoImposto(Edt_BaseCalculoCofins);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_BaseCalculoCofinsExit(TObject*) { SaiCampoImposto(Edt_BaseCalculoCofins); }
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_ValorIcmsDestacadoNfeEnter(TObject*) {
  EntraCampoImposto(Edt_ValorIcmsDestacadoNfe);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_ValorIcmsDestacadoNfeExit(TObject*) {
  SaiCampoImposto(Edt_ValorIcmsDestacadoNfe);
}
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit47Enter(TObject*) { EntraCampoImposto(DBEdit47); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit47Exit(TObject*) { SaiCampoImposto(DBEdit47); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit52Enter(TObject*) { EntraCampoImposto(DBEdit52); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit52Exit(TObject*) { SaiCampoImposto(DBEdit52); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit53Enter(TObject*) { EntraCampoImposto(DBEdit53); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit53Exit(TObject*) { SaiCampoImposto(DBEdit53); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit54Enter(TObject*) { EntraCampoImposto(DBEdit54); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit54Exit(TObject*) { SaiCampoImposto(DBEdit54); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit58Enter(TObject*) { EntraCampoImposto(DBEdit58); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit58Exit(TObject*) { SaiCampoImposto(DBEdit58); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit59Enter(TObject*) { EntraCampoImposto(DBEdit59); }
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit59Exit(TObject*) { SaiCampoImposto(DBEdit59); }
// Needs no enter handler because its row keeps no old value: each exit recomputes the ICMS value
// unless it is released.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtIcmsDiferidoExit(TObject*) { SaiCampoImposto(edtIcmsDiferido); }

// The credit boxes -------------------------------------------------------------------------------

namespace {

// Only while the detail's item is edited: the box into its column, then the unit cost.
void Credito(F& f, TDBCheckBox* caixa, const char* coluna) {
  // The detail screen's item query takes precedence over this form's own table. The cast gives
  // both branches a common type, so the reference binds to the dataset itself.
  INotaEntradaDetalheNovo* detalhe = ::F_Nota_Entrada_Detalhe_Novo.Get();
  TDataSet& itens = detalhe ? static_cast<TDataSet&>(detalhe->Q_Item_Entrada()) : *f.MainTable;
  // A click arriving while the item is only browsed writes nothing and leaves the unit cost alone.
  if (itens.State() != dsEdit && itens.State() != dsInsert) return;
  itens.FieldByName(coluna).SetAsFloat(caixa->Checked() ? 1 : 0);
  // After the column is written, so the unit cost is computed with the new credit choice in the
  // row.
  f.Valor_Unitario();
}

}  // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::cbIcmsClick(TObject*) { Credito(*this, cbIcms, "CREDITA_ICMS"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cbIpiClick(TObject*) { Credito(*this, cbIpi, "CREDITA_IPI"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cbPisClick(TObject*) { Credito(*this, cbPis, "CREDITA_PIS"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cbCofinsClick(TObject*) { Credito(*this, cbCofins, "CREDITA_COFINS"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNaoConsideraDescontoClick(TObject*) {
  // The box can also change state while the form is not showing or the item is not in edit; the
  // releases must not be lost then.
  if (!Showing() || !EditandoItem()) return;
  TDataSet& item = *MainTable;
  item.FieldByName("NAO_CONSIDERA_DESCONTO").SetAsFloat(cbNaoConsideraDesconto->Checked() ? 1 : 0);
  // The desoneration release is left out, in line with the last flag below, which is false.
  for (Lib l : Seis) ReiniciaLiberacao(Caixa(*this, l));
  // The one call here that raises the first flag, pergunta; every set of the table keeps it down.
  // The other flags are plain true because the six releases have just been reset, so there is
  // nothing to consult.
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(item, "SITUACAO_TRIBUTARIA_PIS"), true, true, true, true, true, true, true, true, true, true,
                    false);
}

// The highlighted ICMS ------------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::CopiaIcmsDestacado() {
  INotaEntradaDetalheNovo* detalhe = ::F_Nota_Entrada_Detalhe_Novo.Get();
  TDataSet& itens = detalhe ? static_cast<TDataSet&>(detalhe->Q_Item_Entrada()) : *MainTable;
  // DBEdit44Change also fires when the edit merely displays another row, so this test keeps
  // browsing from writing to the item or recomputing it.
  if (itens.State() != dsEdit && itens.State() != dsInsert) return;
  TDataSet& item = *MainTable;
  // For other taxation types the highlighted ICMS keeps its value, but the recomputation below
  // still runs.
  if (V_CodigoTipoTributacao == 1) item.FieldByName("VALOR_ICMS_DESTACADO_NFE").SetAsFloat(Num(item, "VALOR_ICMS_NFE"));
  // Touches PIS and COFINS only. The base is redone if the supplier excludes ICMS from it, and
  // each value unless released. With such a supplier, PIS released and COFINS not, the base and
  // the COFINS value are redone and the PIS value stays.
  verifica_situacao(Texto(item, "CODIGO_SITUACAO_TRIBUTARIA"), Texto(item, "SITUACAO_TRIBUTARIA_IPI"),
                    Texto(item, "SITUACAO_TRIBUTARIA_PIS"), false, false, false, false, false,
                    FornecedorExcluiIcmsBasePis(Num(Nota(), "CODIGO_FORNECEDOR")) == 1, false,
                    Num(item, "LIBERADO_VALOR_PIS_NFE1") != 1, Num(item, "LIBERADO_VALOR_COFINS_NFE1") != 1, false,
                    false);
}

// The ICMS value and the internal rate ------------------------------------------------------

// Typed or shown from the row, the ICMS value keeps the highlighted ICMS in step.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Change(TObject*) { CopiaIcmsDestacado(); }

// This rate has no row in the table, so it keeps its own old and new pair here.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Enter(TObject*) {
  aliq_icms_interno_old = Num(*MainTable, "ALIQUOTA_ICMS_INTERNO");
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Exit(TObject*) {
  aliq_icms_interno_new = Num(*MainTable, "ALIQUOTA_ICMS_INTERNO");
  // Without a change both calculations are skipped, so passing through the field leaves the
  // earlier results standing.
  if (aliq_icms_interno_new == aliq_icms_interno_old) return;
  CalculaDiferencialAliquota();
  VerificaCalculoDifal();
}
