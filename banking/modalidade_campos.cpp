// Field configuration by paying bank and launch form: the tables of each bank, one row per
// group of launch-form codes, and the steps every bank runs afterwards.
#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "platform/base/text.h"

#include <algorithm>
#include <initializer_list>

using F = TF_Titulo_Pagar_Detalhe_Modalidade;
using G = TGrupoCampos;

namespace {

// An enumerator's numeric value is its slot in a tab's Pagina and Grupo arrays, so reordering
// TPagina or TGrupoCampos moves the slots as well.
constexpr size_t I(TPagina p) { return static_cast<size_t>(p); }
constexpr size_t I(G g) { return static_cast<size_t>(g); }

// Each value is a separate bit, so a row can combine several with | and AplicaRegrasCampos can
// test them one by one with &. A new entry has to take an unused bit, 512 being the next.
enum TExtra : unsigned {
  MontaGrade = 1,            // the slip page's field grid is rebuilt
  ConfiguraLayout = 2,       // the bills page follows its layout radio
  Finalidade98 = 4,          // FINALIDADE_DOC := "98"
  Finalidade98SemFGTS = 8,   // FINALIDADE_DOC := "98" when the bill is not an FGTS guide
  TributoComFGTS = 16,       // with an FGTS guide the tax page and the FGTS group show too
  ReferenciaLigada = 32,     // the reference edit enabled
  ReferenciaDesligada = 64,  // ... disabled
  Pix45 = 128,               // PIX page, key type and key on, QR code off
  Pix47 = 256,               // PIX page, QR code on, key type and key off
};

// One line of a bank's table. The tables fill it by position, so a new member belongs at the end
// and needs a default. A group named in neither Mostra nor Oculta keeps the visibility it already
// had, which is why rows also list groups that another launch form may have left showing.
struct TRegraCampos {
  std::vector<const char*> Codigos;  // empty: any code no other row names
  TPagina Pagina = TPagina::Nenhuma;
  const char* Exercicio = nullptr;  // the period's caption (the group shows)
  std::vector<G> Mostra{};
  // Applied after Mostra, so a group listed in both ends up hidden.
  std::vector<G> Oculta{};
  // When true, both choices are reset from Credito and Boleto, and an empty list turns off every
  // item of that choice. When false, the two lists are ignored and the enabled sets stay as they
  // are.
  bool Servicos = false;  // the row switches the service choices: those listed on, all others off
  std::vector<const char*> Credito{};
  std::vector<const char*> Boleto{};
  unsigned Extra = 0;
};

// Shared by forms 16 and 17. Form 18 writes out its own list because it shows ReceitaBruta, which
// this one would hide again. The tables copy such lists while the program starts, in order of
// definition, so a shared list must stand above the table that uses it.
const std::vector<G> kOcultaTributoBB{G::Favorecido,        G::FGTS,        G::Parcela,           G::ReceitaBruta,
                                      G::InscricaoEstadual, G::DividaAtiva, G::TipoServicoTributo};

// There is no row with an empty code list, so an unlisted code leaves the tab as it is. The second
// row (form 11) is copied into kReal by its index: a row inserted before it would change that
// bank's table too.
const std::vector<TRegraCampos> kBrasil{
    {{"01", "02", "03", "04", "05", "10"}, TPagina::Credito, nullptr, {G::Favorecido, G::DocumentoFavorecido}},
    {{"11"},
     TPagina::Boleto,
     nullptr,
     {G::Favorecido},
     {G::DocumentoFavorecido, G::Periodo, G::Parcela, G::ReceitaBruta, G::OutrasEntidades, G::InscricaoEstadual,
      G::DividaAtiva, G::TipoServicoTributo},
     false,
     {},
     {},
     Finalidade98SemFGTS | TributoComFGTS | MontaGrade},
    {{"16"}, TPagina::Tributo, "Exercício (DDMMAAAA)", {G::OutrasEntidades}, kOcultaTributoBB},
    {{"17"}, TPagina::Tributo, "Exercício (MMAAAA)", {G::OutrasEntidades}, kOcultaTributoBB},
    {{"18"},
     TPagina::Tributo,
     "Exercício (MMAAAA)",
     {G::ReceitaBruta, G::OutrasEntidades},
     {G::Favorecido, G::FGTS, G::Parcela, G::InscricaoEstadual, G::DividaAtiva, G::TipoServicoTributo}},
    {{"21"},
     TPagina::Tributo,
     "Exercício (MMAAAA) / N° Parcela",
     {G::InscricaoEstadual},
     {G::Favorecido, G::FGTS, G::Parcela, G::ReceitaBruta, G::OutrasEntidades, G::DividaAtiva, G::TipoServicoTributo}},
    {{"22", "23", "24"},
     TPagina::Tributo,
     "Exercício (MMAAAA)",
     {G::Parcela, G::OutrasEntidades, G::InscricaoEstadual, G::DividaAtiva},
     {G::Favorecido, G::FGTS, G::ReceitaBruta, G::TipoServicoTributo}},
    {{"30", "31"}, TPagina::Boleto, nullptr, {G::Favorecido, G::DocumentoFavorecido}, {}, false, {}, {}, MontaGrade},
};

// TipoServicoTributo is left out on purpose of the lookup order: rows 16 and 17 show it, and since
// hiding comes last, listing it here would make it disappear again.
const std::vector<G> kOcultaTributoSantander{G::Favorecido,        G::FGTS,       G::Parcela, G::ReceitaBruta,
                                             G::InscricaoEstadual, G::DividaAtiva};

// Only form 03 shows TipoConta and Camara. The other credit rows hide them explicitly, because
// after a change from 03 to 01 they would otherwise stay on screen. Forms 16 and 17 share their
// groups and differ in the period caption and in whether the reference edit is enabled.
const std::vector<TRegraCampos> kSantander{
    {{"01", "05", "10"},
     TPagina::Credito,
     nullptr,
     {G::Favorecido, G::DocumentoFavorecido, G::TipoServico},
     {G::FGTS, G::TipoConta, G::Camara}},
    {{"03"},
     TPagina::Credito,
     nullptr,
     {G::Favorecido, G::DocumentoFavorecido, G::TipoConta, G::Camara, G::TipoServico},
     {G::FGTS}},
    {{"20", "35"},
     TPagina::Credito,
     nullptr,
     {G::Favorecido, G::DocumentoFavorecido, G::TipoServico},
     {G::TipoConta, G::Camara}},
    {{"11"},
     TPagina::Contas,
     nullptr,
     {G::Favorecido, G::DocumentoFavorecido},
     {},
     false,
     {},
     {},
     Finalidade98 | ConfiguraLayout | MontaGrade},
    {{"16"},
     TPagina::Tributo,
     "Exercício (\"DDMMAAAA\")",
     {G::OutrasEntidades, G::TipoServicoTributo},
     kOcultaTributoSantander,
     false,
     {},
     {},
     ReferenciaLigada},
    {{"17"},
     TPagina::Tributo,
     "Exercício (\"MMAAAA\")",
     {G::OutrasEntidades, G::TipoServicoTributo},
     kOcultaTributoSantander,
     false,
     {},
     {},
     ReferenciaDesligada},
    {{"18"},
     TPagina::Tributo,
     "Exercício (\"DDMMAAAA\")",
     {G::ReceitaBruta, G::OutrasEntidades, G::TipoServicoTributo},
     {G::Favorecido, G::FGTS, G::Parcela, G::InscricaoEstadual, G::DividaAtiva}},
    {{"22", "23", "24"},
     TPagina::Tributo,
     "Exercício (\"MMAAAA\")",
     {G::Parcela, G::InscricaoEstadual, G::DividaAtiva, G::TipoServicoTributo},
     {G::Favorecido, G::FGTS, G::ReceitaBruta, G::OutrasEntidades}},
    {{"25", "26", "27"}, TPagina::Ipva, nullptr, {}, {G::Favorecido}},
    {{"30", "31"}, TPagina::Boleto, nullptr, {G::Favorecido, G::DocumentoFavorecido}, {}, false, {}, {}, MontaGrade},
};

// The tax rows of Bradesco CNAB 240 and Itaú differ only in the service their credit
// choice keeps on.
std::vector<TRegraCampos> TributosCnab(const char* servico) {
  // The groups that a tax form hides unless it needs them. Form 22 does not start from this list,
  // since it also hides OutrasEntidades, which is not in it.
  const std::vector<G> base{G::DocumentoFavorecido, G::Parcela,   G::ReceitaBruta, G::InscricaoEstadual,
                            G::DividaAtiva,         G::Honorario, G::CodigoINSS,   G::Referencia};
  // Returns base without the groups in manter, in the same order. A group that a row shows has to
  // be taken out this way, because hiding runs after showing. For form 16, removing CodigoINSS and
  // Referencia leaves six of the eight groups to hide.
  const auto sem = [&](std::initializer_list<G> manter) {
    std::vector<G> r;
    for (G g : base)
      if (std::find(manter.begin(), manter.end(), g) == manter.end()) r.push_back(g);
    return r;
  };
  // All these rows switch the service choices: the credit choice keeps just servico, and the slip
  // choice, with no list given, loses all its items. The rows store the pointer and not a copy of
  // the text, so servico must outlive the tables, as the string literals passed below do.
  return {
      {{"16"},
       TPagina::Tributo,
       "Exercício (DDMMAAAA)",
       {G::Favorecido, G::OutrasEntidades, G::CodigoINSS, G::TipoServicoTributo, G::Referencia},
       sem({G::CodigoINSS, G::Referencia}),
       true,
       {servico}},
      {{"17"},
       TPagina::Tributo,
       "Exercício (MMAAAA)",
       {G::Favorecido, G::OutrasEntidades, G::TipoServicoTributo},
       base,
       true,
       {servico}},
      {{"18"},
       TPagina::Tributo,
       "Exercício (DDMMAAAA)",
       {G::Favorecido, G::ReceitaBruta, G::OutrasEntidades, G::TipoServicoTributo},
       sem({G::ReceitaBruta}),
       true,
       {servico}},
      {{"22"},
       TPagina::Tributo,
       "Exercício (MMAAAA)",
       {G::Favorecido, G::Parcela, G::InscricaoEstadual, G::DividaAtiva, G::Honorario, G::TipoServicoTributo},
       {G::DocumentoFavorecido, G::ReceitaBruta, G::OutrasEntidades, G::CodigoINSS, G::Referencia},
       true,
       {servico}},
      {{"25", "27"}, TPagina::Ipva, nullptr, {G::Favorecido}, {G::DocumentoFavorecido}, true, {servico}},
  };
}

// Appends b to a copy of a. Rows of a come first and therefore win if a code appears in both. A
// row without codes may end up in the middle of the result, which does no harm because Regra
// searches to the end before falling back on it.
std::vector<TRegraCampos> Juntas(std::vector<TRegraCampos> a, const std::vector<TRegraCampos>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<G> kFavDoc{G::Favorecido, G::DocumentoFavorecido};

// Used only for a tab with Cnab240 set. Rows with TPagina::Nenhuma leave the current page alone
// and just switch services: form 06 keeps whatever page is showing and enables credit service 09
// alone. The row without codes turns off all items of both choices for a form that is not listed.
const std::vector<TRegraCampos> kBradescoCnab240 = Juntas(
    {
        {{"01", "03", "41", "02", "10"},
         TPagina::Credito,
         nullptr,
         kFavDoc,
         {},
         true,
         {"01", "02", "03", "05", "06", "07", "08", "09"}},
        {{"04"}, TPagina::Credito, nullptr, kFavDoc, {}, true, {"05"}},
        {{"05"}, TPagina::Credito, nullptr, kFavDoc, {}, true, {"01", "03", "06", "09"}},
        {{"43"}, TPagina::Credito, nullptr, kFavDoc, {}, true, {"03", "09"}},
        {{"06"}, TPagina::Nenhuma, nullptr, {}, {}, true, {"09"}},
        {{"11"}, TPagina::Contas, nullptr, kFavDoc, {}, true, {}, {}, ConfiguraLayout},
        {{"13"}, TPagina::Nenhuma, nullptr, {}, {}, true, {}, {"98"}},
        {{"21"}, TPagina::Nenhuma, nullptr, {}, {}, true, {"04"}},
        {{"19"}, TPagina::Boleto, nullptr, kFavDoc, {}, true, {"04"}, {"22"}, MontaGrade},
        {{"28"}, TPagina::Nenhuma, nullptr, {}, {}, true, {}, {"22"}},
        {{"30", "31"}, TPagina::Boleto, nullptr, kFavDoc, {}, true, {"03", "09"}, {"20", "98"}, MontaGrade},
        {{"45"}, TPagina::Pix, nullptr, {}, {}, true, {}, {}, Pix45},
        {{"47"}, TPagina::Pix, nullptr, {}, {}, true, {}, {}, Pix47},
        {{}, TPagina::Nenhuma, nullptr, {}, {}, true},
    },
    TributosCnab("04"));

// Built like the Bradesco table but with this bank's own service codes. Form 30, for example,
// opens the slip page, enables credit services 20 and 80 and slip services 20 and 98, and then has
// the field grid rebuilt.
const std::vector<TRegraCampos> kItau = Juntas(
    {
        {{"01", "03", "41", "02", "10"},
         TPagina::Credito,
         nullptr,
         kFavDoc,
         {},
         true,
         {"10", "15", "20", "30", "40", "50", "60", "80"}},
        {{"05"}, TPagina::Credito, nullptr, kFavDoc, {}, true, {"10", "20", "40", "80"}},
        {{"06", "07", "43"}, TPagina::Credito, nullptr, kFavDoc, {}, true, {"20", "80"}},
        {{"60"}, TPagina::Credito, nullptr, kFavDoc, {}, true, {"30"}},
        {{"13", "30", "31"}, TPagina::Boleto, nullptr, kFavDoc, {}, true, {"20", "80"}, {"20", "98"}, MontaGrade},
        {{"19", "28"}, TPagina::Boleto, nullptr, kFavDoc, {}, true, {"22"}, {"22"}, MontaGrade},
        {{"21", "29"}, TPagina::Nenhuma, nullptr, {}, {}, true, {"22"}},
        {{"45"}, TPagina::Pix, nullptr, {}, {}, true, {}, {}, Pix45},
        {{"47"}, TPagina::Pix, nullptr, {}, {}, true, {}, {}, Pix47},
        {{}, TPagina::Nenhuma, nullptr, {}, {}, true},
    },
    TributosCnab("22"));

// Holds the same groups as the Santander list, but a change here reaches only forms 16 and 17 of
// kReal.
const std::vector<G> kOcultaTributoReal{G::Favorecido,        G::FGTS,       G::Parcela, G::ReceitaBruta,
                                        G::InscricaoEstadual, G::DividaAtiva};

// kBrasil[1] is copied during start-up, which works because kBrasil is defined earlier in the same
// file. Form 19 is the one tax row without a caption, so it hides Periodo itself; the others show
// that group through their caption.
const std::vector<TRegraCampos> kReal{
    {{"01", "02", "03", "10"}, TPagina::Credito, nullptr, kFavDoc, {G::Periodo, G::FGTS}},
    {{"20", "41", "43"}, TPagina::Credito, nullptr, kFavDoc},
    kBrasil[1],
    {{"16"},
     TPagina::Tributo,
     "Exercício (\"DDMMAAAA\")",
     {G::OutrasEntidades, G::TipoServicoTributo},
     kOcultaTributoReal,
     false,
     {},
     {},
     ReferenciaLigada},
    {{"17"},
     TPagina::Tributo,
     "Exercício (\"MMAAAA\")",
     {G::OutrasEntidades, G::TipoServicoTributo},
     kOcultaTributoReal,
     false,
     {},
     {},
     ReferenciaDesligada},
    {{"18"},
     TPagina::Tributo,
     "Exercício (\"DDMMAAAA\")",
     {G::ReceitaBruta, G::OutrasEntidades, G::TipoServicoTributo},
     {G::Favorecido, G::FGTS, G::Parcela, G::InscricaoEstadual, G::DividaAtiva}},
    {{"19"},
     TPagina::Tributo,
     nullptr,
     {G::TipoServicoTributo},
     {G::Favorecido, G::FGTS, G::Periodo, G::Parcela, G::ReceitaBruta, G::OutrasEntidades, G::InscricaoEstadual,
      G::DividaAtiva}},
    {{"22", "23", "24"},
     TPagina::Tributo,
     "Exercício (\"MMAAAA\")",
     {G::Parcela, G::InscricaoEstadual, G::DividaAtiva, G::TipoServicoTributo},
     {G::Favorecido, G::FGTS, G::ReceitaBruta, G::OutrasEntidades}},
    {{"25", "26", "27"}, TPagina::Ipva, nullptr, {}, {G::Favorecido}},
    {{"30", "31"}, TPagina::Boleto, nullptr, kFavDoc, {}, false, {}, {}, MontaGrade},
};

// Codes have a meaning only within one bank: 05 opens the tax page here but the credit page in
// kBrasil. Form 03 has the service switch on and no list, so it disables all credit services.
// ReceitaBruta and BuscaGPS are also set in ConfiguraCamposModalidade, which covers the rows that
// don't mention them.
const std::vector<TRegraCampos> kUnibanco{
    {{"01", "02"}, TPagina::Credito, nullptr, kFavDoc, {}, true, {"1", "2", "3", "4"}},
    {{"03"}, TPagina::Credito, nullptr, kFavDoc, {}, true},
    {{"04"}, TPagina::Credito, nullptr, kFavDoc, {}, true, {"7", "8"}},
    {{"05"},
     TPagina::Tributo,
     "Exercício (AAAAMMDD)",
     {G::Favorecido, G::ReceitaBruta, G::OutrasEntidades, G::TipoServicoTributo},
     {G::DocumentoFavorecido, G::FGTS, G::Parcela, G::InscricaoEstadual, G::DividaAtiva, G::TipoDocumento},
     true,
     {},
     {},
     ReferenciaDesligada},
    {{"06"},
     TPagina::Tributo,
     "Exercício (AAAAMMDD)",
     {G::Favorecido, G::OutrasEntidades, G::TipoServicoTributo},
     {G::DocumentoFavorecido, G::FGTS, G::Parcela, G::ReceitaBruta, G::InscricaoEstadual, G::DividaAtiva,
      G::TipoDocumento},
     true,
     {},
     {},
     ReferenciaLigada},
    {{"07"},
     TPagina::Tributo,
     "Exercício (AAAAMM)",
     {G::Favorecido, G::OutrasEntidades, G::TipoServicoTributo, G::TipoDocumento, G::BuscaGPS},
     {G::DocumentoFavorecido, G::FGTS, G::Parcela, G::ReceitaBruta, G::InscricaoEstadual, G::DividaAtiva},
     true,
     {},
     {},
     ReferenciaLigada},
    {{"30", "31"}, TPagina::Boleto, nullptr, kFavDoc, {}, true, {}, {}, MontaGrade},
    {{}, TPagina::Nenhuma, nullptr, {}, {}, true},
};

// The codes have three digits. Filial shows for form 073 alone; the other rows, and the one for
// unlisted codes, hide it so that it does not linger after a change of form.
const std::vector<TRegraCampos> kCitibank{
    {{"071", "072", "083"}, TPagina::Credito, nullptr, kFavDoc, {G::Filial}},
    {{"073"}, TPagina::Credito, nullptr, {G::Favorecido, G::DocumentoFavorecido, G::Filial}},
    {{"081"}, TPagina::Boleto, nullptr, kFavDoc, {G::Filial}, false, {}, {}, MontaGrade},
    {{}, TPagina::Nenhuma, nullptr, {}, {G::Filial}},
};

// Finds the row for a code, the first match winning. Without a match it returns the row with no
// codes, or null if the table has none: code 99 gives the fallback row in kItau and null in
// kBrasil. The pointer refers into the table itself, so it stays valid as long as the table does.
const TRegraCampos* Regra(const std::vector<TRegraCampos>& tabela, const std::string& codigo) {
  const TRegraCampos* outra = nullptr;
  for (const TRegraCampos& r : tabela) {
    if (r.Codigos.empty()) outra = &r;
    for (const char* c : r.Codigos)
      if (codigo == c) return &r;
  }
  return outra;
}

bool Em(const std::string& codigo, std::initializer_list<const char*> codigos) {
  for (const char* c : codigos)
    if (codigo == c) return true;
  return false;
}

// A slot may be null when the tab lacks that group, so a table can name a group without checking
// which tab it will be applied to.
void Mostra(TAbaBanco& aba, G grupo, bool visivel) {
  if (TWinControl* c = aba.Grupo[I(grupo)]) c->SetVisible(visivel);
}

void Liga(TAbaBanco& aba, G grupo, bool ligado) {
  if (TWinControl* c = aba.Grupo[I(grupo)]) c->SetEnabled(ligado);
}

// The page made active and visible, the tab's other pages hidden.
void MostraPagina(TAbaBanco& aba, TPagina pagina) {
  // Slot 0 is skipped. If the tab has no sheet for the requested page, its other pages are still
  // hidden and the active page is not changed.
  for (size_t p = 1; p < I(TPagina::Quantidade); ++p)
    if (TTabSheet* t = aba.Pagina[p]) t->SetTabVisible(p == I(pagina));
  if (TTabSheet* t = aba.Pagina[I(pagina)]) aba.Paginas->SetActivePage(t);
}

}  // namespace

// Applies a table row to the tab: page, groups, period caption, service choices, defaults.
void F::AplicaRegrasCampos(TAbaBanco& aba) {
  // A bank without an entry here, or a code without a row, ends the method before anything on the
  // tab changes. Bank 237 has a table only for its CNAB 240 tab; the other layout is set up by
  // ConfiguraPagFor.
  const std::vector<TRegraCampos>* tabela = nullptr;
  switch (aba.Banco) {
    case 1: tabela = &kBrasil; break;
    case 33: tabela = &kSantander; break;
    case 237: tabela = aba.Cnab240 ? &kBradescoCnab240 : nullptr; break;
    case 341: tabela = &kItau; break;
    case 356: tabela = &kReal; break;
    case 409: tabela = &kUnibanco; break;
    case 745: tabela = &kCitibank; break;
    default: break;
  }
  if (!tabela) return;
  const std::string codigo = Modalidade();
  const TRegraCampos* regra = Regra(*tabela, codigo);
  if (!regra) return;
  const bool fgts = Campo("PAGAMENTO_FGTS").AsString() == "1";
  if (regra->Pagina != TPagina::Nenhuma) MostraPagina(aba, regra->Pagina);
  // A row without a caption does not touch the Periodo group, so a form that must not show it has
  // to name it in Oculta.
  if (regra->Exercicio) {
    Mostra(aba, G::Periodo, true);
    if (aba.LabelExercicio) aba.LabelExercicio->SetCaption(regra->Exercicio);
  }
  // The order counts: Oculta has the last word over Mostra and over the Periodo group shown just
  // above.
  for (G g : regra->Mostra) Mostra(aba, g, true);
  for (G g : regra->Oculta) Mostra(aba, g, false);
  // Must follow MostraPagina, which has just hidden the tax page. For form 11 with PAGAMENTO_FGTS
  // equal to "1", the slip page stays active and the tax page becomes available beside it; with
  // any other value both the page and the FGTS group are hidden.
  if (regra->Extra & TributoComFGTS) {
    if (TTabSheet* t = aba.Pagina[I(TPagina::Tributo)]) t->SetTabVisible(fgts);
    Mostra(aba, G::FGTS, fgts);
  }
  // Only the sets of enabled values change here. The radio items follow when
  // MostraEscolhasHabilitadas runs at the end of ConfiguraCamposModalidade.
  if (regra->Servicos) {
    if (aba.ServicoCredito) {
      auto& ligados = ServicosHabilitados[aba.ServicoCredito];
      ligados.clear();
      for (const char* s : regra->Credito) ligados.insert(s);
    }
    if (aba.ServicoBoleto) {
      auto& ligados = ServicosHabilitados[aba.ServicoBoleto];
      ligados.clear();
      for (const char* s : regra->Boleto) ligados.insert(s);
    }
  }
  // With neither flag the edit keeps its state from the previous form.
  if (aba.Referencia && (regra->Extra & (ReferenciaLigada | ReferenciaDesligada)))
    aba.Referencia->SetEnabled(regra->Extra & ReferenciaLigada);
  // Replaces whatever purpose the row holds, each time the form is configured while the row is
  // being edited. Santander's form 11 always gets it; in kBrasil and kReal the same form gets it
  // only without an FGTS guide.
  if (Editando() && ((regra->Extra & Finalidade98) || ((regra->Extra & Finalidade98SemFGTS) && !fgts)))
    Campo("FINALIDADE_DOC").SetAsString("98");
  // The two forms are opposites: 45 takes a key and 47 takes a QR code, so one flag drives all
  // three controls. Among the tables only Bradesco CNAB 240 and Itaú have these rows, which makes
  // the purpose "20" for bank 341 and "01" for bank 237.
  if (regra->Extra & (Pix45 | Pix47)) {
    for (TPagina p : {TPagina::Credito, TPagina::Boleto, TPagina::Tributo, TPagina::Ipva, TPagina::Contas})
      if (TTabSheet* t = aba.Pagina[I(p)]) t->SetTabVisible(false);
    const bool chave = regra->Extra & Pix45;
    for (TPaginaPix& pix : PaginasPix)
      if (pix.Banco == aba.Banco) {
        pix.TipoChave->SetEnabled(chave);
        pix.Chave->SetEnabled(chave);
        if (pix.QRCode) pix.QRCode->SetEnabled(!chave);
      }
    if (Editando()) Campo("FINALIDADE_DOC").SetAsString(aba.Banco == 341 ? "20" : "01");
  }
  // Item 1 of the radio selects the digitable line. No bills page, or a radio with nothing chosen,
  // counts as bar code.
  if (regra->Extra & ConfiguraLayout) {
    TPaginaContas* contas = PaginaContasAtual();
    ConfiguraLayoutContasTributos(contas && contas->Layout->ItemIndex() == 1 ? "L" : "B");
  }
  // Left to the end so that the grid reads the row after the writes above.
  if (regra->Extra & MontaGrade) MontaGradeCamposBoleto();
}

// Brings the page in line with the paying bank and launch form. Bank-specific switches come first,
// then the table or the bank's own routine, then the radio items, and last UltimosPassos, which
// decides by what is visible and so needs the final state of the groups.
void F::ConfiguraCamposModalidade() {
  if (!DS_Titulo_Modalidade || !DS_Titulo_Modalidade->DataSet() || !DS_Titulo_Modalidade->DataSet()->Active()) return;
  // The PIX page and the Santander note are hidden first, so they cannot remain from an earlier
  // bank or form. The steps below show them again where they apply.
  if (TTabSheet* pix = Abas[4].Pagina[I(TPagina::Pix)]) pix->SetTabVisible(false);
  pnlObservacaoSantander->SetVisible(false);
  const int banco = BancoModalidade();
  const std::string codigo = Modalidade();
  TAbaBanco* aba = AbaAtual();
  if (aba) {
    switch (banco) {
      case 1: {
        // Form 10 locks both the supplier's bank and the account, while form 02 locks the account
        // alone.
        Liga(*aba, G::BancoFornecedor, codigo != "10");
        Liga(*aba, G::Conta, !Em(codigo, {"02", "10"}));
        // Adds or removes one value and leaves the rest of the set alone. The change survives
        // AplicaRegrasCampos because no kBrasil row has the service switch on.
        if (aba->ServicoCredito) {
          auto& ligados = ServicosHabilitados[aba->ServicoCredito];
          if (codigo == "05")
            ligados.erase("20");
          else
            ligados.insert("20");
        }
        if (aba->ServicoBoleto) aba->ServicoBoleto->SetEnabled(!Em(codigo, {"30", "31"}));
        Mostra(*aba, G::TipoServico, codigo != "04");
        if (aba->ServicoCredito) aba->ServicoCredito->SetVisible(codigo != "04");
        Mostra(*aba, G::FlagFGTS, codigo == "11");
        break;
      }
      case 33: {
        PageControl1->SetActivePage(TabSantander);
        // A missing field, a null and a zero all mean that the bill has no favoured party. The
        // bank can be typed only in that case, and never for form 01.
        const TField* favorecido = DS_TituloPagar ? DS_TituloPagar->DataSet()->FindField("CODIGO_FAVORECIDO") : nullptr;
        const bool semFavorecido = !favorecido || favorecido->IsNull() || favorecido->AsFloat() == 0;
        Liga(*aba, G::BancoFornecedor, codigo != "01" && semFavorecido);
        break;
      }
      case 237:
        if (aba->Cnab240) Liga(*aba, G::Conta, !Em(codigo, {"02", "10"}));
        break;
      case 341:
        Liga(*aba, G::Conta, !Em(codigo, {"02", "10"}));
        // Forms outside these two lists leave the payer and drawer group as it was.
        if (Em(codigo, {"30", "31"})) Mostra(*aba, G::PagadorSacador, true);
        if (Em(codigo, {"13", "19", "28"})) Mostra(*aba, G::PagadorSacador, false);
        break;
      case 356:
        Liga(*aba, G::BancoFornecedor, codigo != "01");
        if (aba->ServicoBoleto) aba->ServicoBoleto->SetEnabled(!Em(codigo, {"30", "31"}));
        Mostra(*aba, G::FlagFGTS, codigo == "11");
        break;
      case 409:
        // These two lines run before the table row and also serve the rows that say nothing about
        // the groups. After a change from form 05 to 30, it is this line that hides ReceitaBruta.
        Mostra(*aba, G::ReceitaBruta, codigo == "05");
        Mostra(*aba, G::BuscaGPS, codigo == "07");
        ServicosHabilitados[rgCamaraCompensacaoUnb] =
            codigo == "01" ? std::set<std::string>{"5", "7", "8"} : std::set<std::string>{"5", "7"};
        break;
      default: break;
    }
    // These four banks have no table: their fields are shown by MostraCamposListados and then
    // cleared by LimpaCamposListados. Any other bank reaches AplicaRegrasCampos, which does
    // nothing for one it does not know.
    if (banco == 41 || banco == 422 || banco == 637 || banco == 756) {
      MostraCamposListados();
      LimpaCamposListados();
    } else if (banco == 237 && !aba->Cnab240) {
      ConfiguraPagFor();
    } else {
      AplicaRegrasCampos(*aba);
    }
    if (banco == 33) {
      // The shown page is captioned by the launch form, the tax and IPVA pages with a prefix.
      const std::string texto = dbFormaLancamentoSantander->Text().empty() ? Campo("DESCRICAO_MODALIDADE").AsString()
                                                                           : dbFormaLancamentoSantander->Text();
      // Depends on AplicaRegrasCampos having already activated the page for the form; earlier, the
      // caption would go to the page of the previous form.
      if (TTabSheet* ativa = aba->Paginas->ActivePage()) {
        const bool tributo = ativa == aba->Pagina[I(TPagina::Tributo)] || ativa == aba->Pagina[I(TPagina::Ipva)];
        ativa->SetCaption(tributo ? "Tributos e Impostos SEM código de barras - " + texto : texto);
      }
      pnlObservacaoSantander->SetVisible(Em(codigo, {"01", "03", "05", "10", "20"}));
    }
  }
  MostraEscolhasHabilitadas();
  UltimosPassos();
}

// The payee, the Itaú payer and drawer, the favoured party, and the emptying of what no
// visible group shows (every bank).
void F::UltimosPassos() {
  // Expects a data source with a dataset, which ConfiguraCamposModalidade has checked before
  // calling. Nothing is written unless the row is being edited or inserted.
  TDataSet& q = *DS_Titulo_Modalidade->DataSet();
  if (q.State() != dsEdit && q.State() != dsInsert) return;
  const int banco = BancoModalidade();
  TAbaBanco* aba = AbaAtual();
  const bool novo = Inserindo();
  // Looks at the control and all its parents, so a group that is itself visible but sits on a
  // hidden page counts as hidden. Null also counts as hidden.
  const auto visivel = [](TControl* c) {
    for (TControl* p = c; p; p = p->Parent())
      if (!p->Visible()) return false;
    return c != nullptr;
  };
  const auto grupo = [&](G g) -> TControl* { return aba ? aba->Grupo[I(g)] : nullptr; };
  const bool pagfor = banco == 237 && aba && !aba->Cnab240;
  // The non-CNAB tab of bank 237 and the tab of bank 399 count as showing the payee whatever the
  // state of these groups.
  const bool favorecidoVisivel = aba && (visivel(grupo(G::Favorecido)) || pagfor || banco == 399);
  const bool documentoVisivel = aba && (visivel(grupo(G::DocumentoFavorecido)) || pagfor || banco == 399);
  const auto vazio = [&](const char* c) { return Campo(c).IsNull() || Campo(c).AsString().empty(); };
  if (novo && vazio("RAZAO_SOCIAL_FAVORECIDO") && favorecidoVisivel)
    Campo("RAZAO_SOCIAL_FAVORECIDO").SetValue(CampoTitulo("RAZAO_SOCIAL_FORNECEDOR"));
  // Comes after the payee's name has been filled from the supplier, because the drawer's name is
  // copied from it. It is not limited to new rows: an existing row with an empty drawer or payer
  // is completed too.
  if (banco == 341 && aba && visivel(grupo(G::Favorecido))) {
    Q_EmpresaLocal.Close();
    Q_EmpresaLocal.ParamByName("codigo_empresa").SetValue(CampoTitulo("CODIGO_EMPRESA_LOCAL"));
    Q_EmpresaLocal.Open();
    if (vazio("RAZAO_SOCIAL_SACADOR")) Campo("RAZAO_SOCIAL_SACADOR").SetValue(Campo("RAZAO_SOCIAL_FAVORECIDO").Value());
    // The name alone decides for all three payer columns, so they come from the same company
    // record. A payer that already has a name is left untouched.
    if (!Q_EmpresaLocal.IsEmpty() && vazio("RAZAO_SOCIAL_PAGADOR")) {
      Campo("RAZAO_SOCIAL_PAGADOR").SetValue(Q_EmpresaLocal.FieldByName("razao_social").Value());
      Campo("TIPO_PESSOA_PAGADOR").SetValue(Q_EmpresaLocal.FieldByName("tipo_pessoa").Value());
      Campo("CNPJ_CPF_PAGADOR").SetValue(Q_EmpresaLocal.FieldByName("cgc").Value());
    }
  }
  if (novo && vazio("CNPJ_CPF_FAVORECIDO") && documentoVisivel) {
    Campo("TIPO_PESSOA_FAVORECIDO").SetValue(CampoTitulo("TIPO_PESSOA_FORNECEDOR"));
    Campo("CNPJ_CPF_FAVORECIDO").SetValue(CampoTitulo("CGC_FORNECEDOR"));
  }
  // Copies the payee's document and so has to follow the step that may just have filled it.
  if (banco == 341 && aba && visivel(grupo(G::Favorecido)) && vazio("CNPJ_CPF_SACADOR")) {
    Campo("TIPO_PESSOA_SACADOR").SetValue(Campo("TIPO_PESSOA_FAVORECIDO").Value());
    Campo("CNPJ_CPF_SACADOR").SetValue(Campo("CNPJ_CPF_FAVORECIDO").Value());
  }
  const Variant favorecido = CampoTitulo("CODIGO_FAVORECIDO");
  // On a new row, a favoured party other than zero replaces the supplier's data. The eight columns
  // are overwritten even when they already hold something, unlike the defaults above.
  if (novo && !favorecido.IsNull() && favorecido.AsFloat() != 0) {
    const std::pair<const char*, const char*> colunas[] = {{"TIPO_PESSOA_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO_CCE"},
                                                           {"CNPJ_CPF_FAVORECIDO", "CGC_FAVORECIDO"},
                                                           {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO_FAVORECIDO_CCE"},
                                                           {"CODIGO_AGENCIA_FORNECEDOR", "AGENCIA_FAVORECIDO_CCE"},
                                                           {"CONTA_CORRENTE_FORNECEDOR", "CONTA_FAVORECIDO_CCE"},
                                                           {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_CCE"},
                                                           {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_FAVORECIDO_CCE"},
                                                           {"RAZAO_SOCIAL_FAVORECIDO", "RAZAO_FAVORECIDO"}};
    for (const auto& [coluna, titulo] : colunas) Campo(coluna).SetValue(CampoTitulo(titulo));
  }
  // The control that stands for the payee (and its document) of each paying bank.
  TControl* controleNome = nullptr;
  TControl* controleDocumento = nullptr;
  if (aba) {
    // Chooses whose visibility decides if the payee's data is kept. For the first two cases it is
    // the whole tab; other banks use one group for both name and document, or one for each. A
    // group the tab lacks gives null, and the emptying below is then skipped.
    if (pagfor || banco == 399) {
      controleNome = controleDocumento = aba->Aba;
    } else if (banco == 756 || (banco == 237 && aba->Cnab240)) {
      controleNome = controleDocumento = grupo(G::DocumentoFavorecido);
    } else if (banco == 41 || banco == 422 || banco == 637) {
      controleNome = controleDocumento = grupo(G::Favorecido);
    } else {
      controleNome = grupo(G::Favorecido);
      controleDocumento = grupo(G::DocumentoFavorecido);
    }
  }
  // Runs last so that values just copied from the bill are emptied too when their control is
  // hidden. Existing rows are not emptied here.
  if (novo && controleNome && !Campo("RAZAO_SOCIAL_FAVORECIDO").IsNull() && !visivel(controleNome))
    Campo("RAZAO_SOCIAL_FAVORECIDO").SetAsString("");
  if (novo && controleDocumento && !Campo("CNPJ_CPF_FAVORECIDO").IsNull() && !visivel(controleDocumento)) {
    Campo("TIPO_PESSOA_FAVORECIDO").SetAsString("");
    Campo("CNPJ_CPF_FAVORECIDO").SetAsString("");
  }
}

// Banco do Brasil: the chosen item's code and defaults.
void F::AplicaFormaLancamentoBB() {
  // The defaults for a new row are written first and the chosen item then overrides them: item 3
  // ends with purpose "30", although "20" was set a moment before.
  if (BancoModalidade() != 1 || !Editando()) return;
  LimpaCodigoINSS();
  const bool novo = Inserindo();
  if (novo) {
    Campo("TIPO_PESSOA_FAVORECIDO").SetAsString("F");
    Campo("FINALIDADE_DOC").SetAsString("20");
  }
  // Position in this array is the radio's item index, so both orders must match: item 5 is form 10
  // and item 11 is form 18. The bound of 16 below is the length of the array.
  static const char* const codigos[] = {"01", "02", "03", "04", "05", "10", "30", "31",
                                        "11", "16", "17", "18", "21", "22", "23", "24"};
  const int item = dbFormaLancamento->ItemIndex();
  if (item < 0 || item >= 16) return;
  Campo("MODALIDADE_PAGAMENTO").SetAsString(codigos[item]);
  const auto contribuinte = [&] {
    Campo("TIPO_CONTRIBUINTE").Clear();
    Campo("ID_CONTRIBUINTE").Clear();
  };
  // The cases are item indexes, not launch-form codes: case 3 is form 04. The default branch
  // covers items 6 to 15, from form 30 onwards.
  switch (item) {
    case 0:
      Campo("CODIGO_BANCO_FORNECEDOR").SetAsString("1");
      contribuinte();
      break;
    case 1:
      Campo("CONTA_CORRENTE_FORNECEDOR").SetAsString("");
      Campo("DIGITO_CONTA_FORNECEDOR").SetAsString("");
      contribuinte();
      break;
    case 2: contribuinte(); break;
    case 3:
      Campo("FINALIDADE_DOC").SetAsString("30");
      contribuinte();
      break;
    case 4:
      if (novo) Campo("FINALIDADE_DOC").SetAsString("20");
      break;
    case 5:
      for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR",
                            "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
        Campo(c).Clear();
      break;
    default:
      if (novo) Campo("FINALIDADE_DOC").SetAsString("98");
      // Item 11 is form 18, the row of kBrasil that shows ReceitaBruta, hence the starting revenue
      // code and a gross revenue of zero.
      if (novo && item == 11) {
        Campo("CODIGO_RECEITA_TRIBUTO").SetAsString("6106");
        Campo("VALOR_RECEITA_BRUTA_ACUMULADA").SetAsFloat(0);
      }
      break;
  }
}

void F::MostraEscolhasHabilitadas() {
  // An item is enabled exactly when its value is in the set of its radio group. Groups with no
  // entry in ServicosHabilitados are not touched.
  for (const auto& [grupo, ligados] : ServicosHabilitados)
    for (int i = 0; i < grupo->Values().Count(); ++i) grupo->SetItemEnabled(i, ligados.count(grupo->Values()[i]) > 0);
}

void F::EscolhaHabilitadaClick(TObject* Sender) {
  auto* grupo = dynamic_cast<TDBRadioGroup*>(Sender);
  // A sender that is not a radio group gives a null pointer here; the lookup accepts it and the
  // next line returns.
  const auto ligados = ServicosHabilitados.find(grupo);
  if (!grupo || !grupo->Field() || ligados == ServicosHabilitados.end()) return;
  const int i = grupo->ItemIndex();
  if (i < 0 || i >= grupo->Values().Count() || ligados->second.count(grupo->Values()[i])) return;
  const std::string linha = grupo->Field()->AsString();
  // Looks for the item that matches the value stored in the field, to undo a click on a disabled
  // item. If the stored value matches none, the index stays -1 and nothing is selected.
  int volta = -1;
  for (int j = 0; j < grupo->Values().Count(); ++j)
    if (grupo->Values()[j] == linha) volta = j;
  grupo->SetItemIndex(volta);
}
