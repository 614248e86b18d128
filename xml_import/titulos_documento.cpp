/*
 * Turns a document's instalments, a carrier's rule or a lone invoice value into payable rows net
 * of advances. The functions share no state and differ in how they take the advances: the
 * document's instalments absorb them one after another, while the rule and the invoice subtract
 * them once from a single amount. Each subtraction is rounded to cents so that binary residue does
 * not build up.
 */
#include "xml_import/titulos_documento.h"

#include "xml_import/documento_xml.h"

#include "core/parcelas_transportadora.h"
#include "platform/base/rounding.h"

#include <algorithm>
#include <numeric>

std::vector<TTituloGerado> TitulosDuplicatas(const std::vector<TDuplicataDocumento>& Duplicatas, double Adiantamentos) {
  struct Linha {
    TTituloGerado titulo;
    bool coberta = false;
  };
  std::vector<Linha> linhas;
  for (const TDuplicataDocumento& d : Duplicatas) {
    Linha l;
    l.titulo.Numero = d.Numero.substr(0, 7);
    l.titulo.Vencimento = d.Vencimento;
    if (!d.Valor.empty()) l.titulo.Valor = ValorDocumento(d.Valor, "vDup");
    linhas.push_back(std::move(l));
  }
  // Earliest due dates first; equal dates (or none) keep document order.
  std::vector<std::size_t> ordem(linhas.size());
  // Sorting indices leaves linhas in document order for the result. A due date of 0 sorts ahead of
  // real dates, so undated instalments absorb the advances first.
  std::iota(ordem.begin(), ordem.end(), 0);
  std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) {
    return linhas[a].titulo.Vencimento < linhas[b].titulo.Vencimento;
  });
  double restante = RoundHalfAwayFromZero(Adiantamentos, 2);
  // With 5000 against 3938.07, 3938.07 and 3938.08, the first is covered, 1061.93 remains, the
  // second drops to 2876.14 and the third is untouched.
  for (std::size_t i : ordem) {
    if (restante <= 0) break;
    TTituloGerado& t = linhas[i].titulo;
    // An instalment without a value absorbs nothing but still gives a row.
    if (!t.Valor) continue;
    if (*t.Valor <= restante) {
      restante = RoundHalfAwayFromZero(restante - *t.Valor, 2);
      linhas[i].coberta = true;
    } else {
      t.Valor = RoundHalfAwayFromZero(*t.Valor - restante, 2);
      restante = 0;
    }
  }
  std::vector<TTituloGerado> titulos;
  for (Linha& l : linhas)
    if (!l.coberta) titulos.push_back(std::move(l.titulo));
  return titulos;
}

std::vector<TTituloGerado> TitulosRegraTransportadora(const std::vector<TParcelaRegra>& Regra, double Total,
                                                      double Adiantamentos, const std::string& Numero,
                                                      TDateTime Emissao, const TComoParcelar& Como) {
  std::vector<TParcelaTransportadora> regra;
  for (const TParcelaRegra& p : Regra)
    regra.push_back({p.Numero, p.Percentual, p.DiasVencimento, p.UltimaParcela, p.CriterioAprovacao});
  // By default shares rounded as "0.00" text reads back, no row for an instalment of no value,
  // instalment 1 approved whatever the rule's criterion.
  std::vector<TTituloGerado> titulos;
  // The advances come off before the split, so percentages apply to the net: 1500 less 300 at
  // 33.33 % gives 399.96.
  for (const TParcelaCalculada& p :
       ParcelasTransportadora(regra, RoundHalfAwayFromZero(Total - Adiantamentos, 2), Emissao, Como)) {
    TTituloGerado t;
    t.Valor = p.Valor;
    t.Numero = Numero.substr(0, 7);
    t.Vencimento = Emissao == 0 ? 0 : p.Vencimento;
    // Linha indexes Regra directly, so regra must keep its rows one for one and in the same order.
    t.RazaoSocial = Regra[p.Linha].RazaoSocial;
    t.Aprovado = p.Aprovada ? 1 : 0;
    titulos.push_back(std::move(t));
  }
  return titulos;
}

TTituloGerado TituloFatura(const std::string& ValorOriginal, const std::string& ValorComponente, double Adiantamentos,
                           const std::string& Numero, TDateTime Emissao) {
  TTituloGerado t;
  const std::string& texto = ValorOriginal.empty() ? ValorComponente : ValorOriginal;
  // An original value of "0.00" is not empty and still wins over the component. With both empty,
  // Valor stays unset and the advances are not applied.
  if (!texto.empty())
    t.Valor =
        RoundHalfAwayFromZero(ValorDocumento(texto, ValorOriginal.empty() ? "vComp" : "vOrig") - Adiantamentos, 2);
  t.Numero = Numero.substr(0, 7);
  t.Vencimento = Emissao;
  return t;
}
