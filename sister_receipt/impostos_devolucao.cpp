#include "sister_receipt/impostos_devolucao.h"

#include "platform/base/datetime.h"
#include "platform/db/dataset.h"
#include "platform/db/field_values.h"

void CalculaImpostosDevolucao(TDataSet& item, const TDataSet& nota, std::string_view ramoAtividade,
                              ChavesImpostosDevolucao chaves, const std::vector<int>& tiposPisCofins) {
  const auto N = [&](const char* campo) { return Num(item, campo); };
  const auto Grava = [&](const char* campo, double valor) { item.FieldByName(campo).SetAsFloat(valor); };

  // 1-2. Billed by weight when a KG item has one.
  const double qtd = Texto(item, "CODIGO_UNIDADE_MEDIDA") == "KG" && N("PESO") > 0 ? N("PESO") : N("QUANTIDADE");
  Grava("VALOR_TOTAL", N("VALOR_UNITARIO") * qtd);

  // 3. Operation base.
  const double orgaoPublico = N("VENDA_ORGAO_PUBLICO");
  double base = N("VALOR_TOTAL");
  if (!(orgaoPublico != 0 || N("ALIQUOTA_ICMS_NFE") <= 0 || N("REDUCAO_BASE_ICMS") <= 0))
    base = N("VALOR_TOTAL") * (1 - N("REDUCAO_BASE_ICMS") / 100);
  base = base - N("DESCONTO_PROMOCIONAL") * base / 100;
  base = base + N("VALOR_SEGURO");

  // 4. The SUFRAMA registration, valid on a day when the note has one not yet expired.
  const auto SuframaValida = [&](TDateTime emissao) {
    return !Vazio(nota, "SUFRAMA") && DateOf(emissao) <= DateOf(Data(nota, "DATA_VALIDADE_SUFRAMA"));
  };
  const bool suframaNaVenda = SuframaValida(Data(item, "DATA_EMISSAO"));
  const bool suframaNaNota = SuframaValida(Data(nota, "DATA_EMISSAO"));
  if (chaves.Ipi && !suframaNaVenda && N("CODIGO_TIPO_TRIBUTACAO_IPI") != 1) {
    Grava("VALOR_IPI_NFE", 0);
    Grava("ALIQUOTA_IPI_NFE", 0);
  }

  double aliq = 0, baseICMS = 0, baseIPI = 0, valorICMS = 0, valorIPI = 0, reducao = 0;
  const double promocional = 1 - N("DESCONTO_PROMOCIONAL") / 100;
  const double concedido = 1 - N("DESCONTO_CONCEDIDO") / 100;
  if (N("ALIQUOTA_ICMS_NFE") != 0 && orgaoPublico != 1) {
    // 5. ICMS charged.
    aliq = N("ALIQUOTA_ICMS_NFE");
    baseICMS = base;
    baseIPI = base;
    valorICMS = base * aliq / 100;
    valorIPI = N("ALIQUOTA_IPI_NFE") / 100 * baseIPI;
    if (ramoAtividade == "FRIG" || ramoAtividade == "SOAP") {
      const double liquido = N("VALOR_UNITARIO") * promocional * concedido;
      const double faturado = N("VALOR_UNITARIO") * qtd * promocional * concedido;
      double op = 0;
      if (N("VALOR_UNITARIO_PAUTA") <= liquido) {
        op = faturado + N("VALOR_SEGURO");
        baseIPI = op;
        Grava("MODALIDADE_ICMS", 3);
      } else {
        baseIPI = faturado;
        op = N("VALOR_UNITARIO_PAUTA") * qtd + N("VALOR_SEGURO");
        Grava("MODALIDADE_ICMS", 1);
      }
      valorIPI = N("ALIQUOTA_IPI_NFE") / 100 * baseIPI;
      const double agregado = N("AGREGAR_IPI_ICMS") == 1 ? valorIPI : 0;
      reducao = N("REDUCAO_BASE_ICMS") * op / 100;
      baseICMS = op + agregado - reducao;
      valorICMS = aliq / 100 * baseICMS;
    }
  } else {
    // 6. No ICMS rate, or a sale to a public body.
    if (Num(nota, "BENEFICIO_PIS_COFINS") == 1)
      baseICMS = base - base * N("ALIQUOTA_PERCENTUAL_PIS") / 100 - N("ALIQUOTA_PERCENTUAL_COFINS") / 100 * base;
    else
      baseICMS = base;
    if (suframaNaNota) baseICMS = baseICMS - baseICMS * N("ALIQUOTA_ICMS_NFE") / 100;
    baseIPI = baseICMS;
    valorIPI = N("ALIQUOTA_IPI_NFE") / 100 * baseIPI;
  }

  // 7.
  if (chaves.Icms) {
    Grava("ALIQUOTA_ICMS_NFE", aliq);
    Grava("BASE_CALCULO_ICMS", baseICMS);
    Grava("VALOR_ICMS_NFE", N("CODIGO_TIPO_TRIBUTACAO_ICMS") == 1 ? valorICMS : 0);
    Grava("VALOR_ICMS_NFE", N("VALOR_ICMS_NFE") * (1 - N("ICMS_DIFERIDO") / 100));
    Grava("BASE_ICMS_ISENTAS_OUTRAS", baseICMS);
    if (orgaoPublico == 0 && reducao > 0) Grava("BASE_REDUCAO", reducao);
    Grava("VALOR_DESCONTO_ICMS_ISENTO", N("CODIGO_TIPO_TRIBUTACAO_ICMS") == 2
                                            ? N("BASE_ICMS_ISENTAS_OUTRAS") * N("ALIQUOTA_DESCONTO_ICMS_ISENTO") / 100
                                            : 0);
  }
  // 8.
  if (chaves.Ipi && !suframaNaNota) {
    if (N("CODIGO_TIPO_TRIBUTACAO_IPI") == 1) Grava("VALOR_IPI_NFE", valorIPI);
    Grava("BASE_CALCULO_IPI", baseIPI);
  }
  // 9. ICMS substitution.
  if (chaves.IcmsSt && N("SUBSTITUICAO_TRIBUTARIA") == 1) {
    const double prod = N("VALOR_UNITARIO") * qtd * promocional * concedido + N("VALOR_SEGURO");
    const double baseST = (prod + N("VALOR_FRETE") + N("VALOR_IPI_NFE")) * (1 + N("MARGEM_LUCRO") / 100) *
                          (1 - N("ALIQUOTA_REDUCAO_ICMS_ST") / 100) * (1 - N("ANULACAO_PROPORCIONAL") / 100);
    if (baseST > 0 && N("ALIQUOTA_ICMS_ST") > 0) {
      Grava("BASE_CALCULO_ICMS_ST", baseST);
      Grava("VALOR_ICMS_ST", N("ALIQUOTA_ICMS_ST") / 100 * baseST -
                                 N("ALIQUOTA_ICMS_NFE") / 100 * (prod - prod * N("ALIQUOTA_REDUCAO_ICMS_ST") / 100));
    }
  }
  // 10. PIS and COFINS where the CFOP's observations apply them.
  for (const int tipo : tiposPisCofins) {
    if (tipo == 3) {
      if (!chaves.Pis) continue;
      Grava("BASE_CALCULO_PIS", Num(nota, "DEDUZ_ICMS_PIS") == 1 ? baseICMS - valorICMS : baseICMS);
      Grava("VALOR_PIS_NFE", N("BASE_CALCULO_PIS") * N("ALIQUOTA_PERCENTUAL_PIS") / 100);
    } else if (chaves.Cofins) {
      Grava("BASE_CALCULO_COFINS", Num(nota, "DEDUZ_ICMS_COFINS") == 1 ? baseICMS - valorICMS : baseICMS);
      Grava("VALOR_COFINS_NFE", N("BASE_CALCULO_COFINS") * N("ALIQUOTA_PERCENTUAL_COFINS") / 100);
    }
  }
}
