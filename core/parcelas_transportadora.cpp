/*
 * Walks the rule once, in order, adding up the rounded shares so that the last instalment can take
 * the remainder. Only rows already visited are in that sum, so the last instalment has to come
 * after the others in Regra.
 */
#include "core/parcelas_transportadora.h"

#include "core/number_routines.h"

std::vector<TParcelaCalculada> ParcelasTransportadora(const std::vector<TParcelaTransportadora>& Regra, double Total,
                                                      TDateTime DataBase, const TComoParcelar& Como) {
  const auto centavos = [&](double v) {
    return Como.Arredondamento == TArredondamentoParcela::Valores ? RedondaValores(v, 2) : RedondaFormatado(v, 2);
  };
  std::vector<TParcelaCalculada> parcelas;
  double soma = 0;
  for (std::size_t i = 0; i < Regra.size(); ++i) {
    const TParcelaTransportadora& p = Regra[i];
    double valor;
    if (p.Numero != p.UltimaParcela || (Como.RestoPeloCriterio && p.CriterioAprovacao != "S")) {
      valor = centavos(p.Percentual * Total / 100);
      // Sums rounded shares, not exact ones: for 100.00 in three rows of 33.33%, two give 33.33
      // and the last gets 100.00 - 66.66 = 33.34.
      soma += valor;
    } else {
      // Both sides are cents already: the rounding only drops the binary remainder.
      valor = centavos(Total - soma);
    }
    if (valor <= 0 && !Como.ComParcelasSemValor) continue;
    const bool criterio = !Como.AprovacaoPeloCriterio || p.CriterioAprovacao == "S";
    // Linha is the index in Regra, not in the result, since skipped instalments shift the two
    // apart.
    parcelas.push_back({.Linha = i,
                        .Numero = p.Numero,
                        .Valor = valor,
                        .Vencimento = DataBase + p.DiasVencimento,
                        .Aprovada = criterio && p.Numero == 1 && p.UltimaParcela > 1});
  }
  return parcelas;
}
