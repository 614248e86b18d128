#include "receipt_items/rotinas/recalculo_item.h"

#include "platform/db/dataset.h"
#include "platform/db/field_values.h"

double TLinhaDataSet::Valor(const char* coluna) const { return Num(item_, coluna); }

void TLinhaDataSet::Grava(const char* coluna, double valor) {
  if (grava_) item_.FieldByName(coluna).SetAsFloat(valor);
}

void TLinhaDataSet::BasesSemIcms() {
  if (basesSemIcms_) basesSemIcms_();
}

TBasesItem BasesDoItem(const TValoresItem& v) {
  const double semIcms = v.Mercadoria + v.Despesas - (v.SemDesconto ? 0 : v.Desconto);
  return {.Ipi = semIcms,
          .Frete = v.Frete,
          .PisCofins = v.Mercadoria + v.Despesas - v.Desconto + v.Frete,
          .Iss = semIcms,
          .PisCofinsFixas = v.PisCofinsFixas};
}

void RecalculaTributosItem(ILinhaRecalculo& item, const TTiposItem& tipos, const TBasesItem& bases,
                           const TFlagsRecalculo& flags, const TVariacaoRecalculo& variacao) {
  // IPI: an untaxed situation has no rate and puts the item's IPI value into the base.
  if (tipos.Ipi == 1) {
    if (flags.atualiza_base_ipi) item.Grava("BASE_CALCULO_IPI", bases.Ipi + bases.Frete);
    if (flags.atualiza_valor_ipi)
      item.Grava("VALOR_IPI_NFE", item.Valor(variacao.AliquotaIpi) * item.Valor("BASE_CALCULO_IPI") / 100);
  } else {
    item.Grava(variacao.AliquotaIpi, 0);
    if (flags.atualiza_base_ipi)
      item.Grava("BASE_CALCULO_IPI", bases.Ipi + item.Valor(variacao.IpiDaBase) + bases.Frete);
    if (flags.atualiza_valor_ipi) item.Grava("VALOR_IPI_NFE", 0);
  }

  // PIS/COFINS bases, then less the highlighted ICMS.
  if (flags.atualiza_base_pis_cofins && !bases.PisCofinsFixas) {
    item.Grava("BASE_CALCULO_PIS", bases.PisCofins);
    if (variacao.GravaBaseCofins) item.Grava("BASE_CALCULO_COFINS", bases.PisCofins);
  }
  const bool destacado = variacao.IcmsDestacado && item.Valor("VALOR_ICMS_DESTACADO_NFE") > 0;
  if (destacado) item.BasesSemIcms();

  // PIS/COFINS values of the types that carry rates; the others zero them.
  const bool comAliquota = tipos.PisCofins == 1 || (variacao.Tipo3ComAliquota && tipos.PisCofins == 3);
  if (comAliquota) {
    if (flags.atualiza_valor_pis)
      item.Grava("VALOR_PIS_NFE", item.Valor("ALIQUOTA_PERCENTUAL_PIS") * item.Valor("BASE_CALCULO_PIS") / 100);
    if (flags.atualiza_valor_cofins) {
      if (variacao.BaseCofins == TBaseCofins::CopiaDaPis && item.Valor("VALOR_ICMS_DESTACADO_NFE") == 0)
        item.Grava("BASE_CALCULO_COFINS", item.Valor("BASE_CALCULO_PIS"));
      const char* base = variacao.BaseCofins == TBaseCofins::DaPis ? "BASE_CALCULO_PIS" : "BASE_CALCULO_COFINS";
      item.Grava("VALOR_COFINS_NFE", item.Valor("ALIQUOTA_PERCENTUAL_COFINS") * item.Valor(base) / 100);
    }
  } else if (!variacao.ZeraSoComValores || flags.atualiza_valor_pis || flags.atualiza_valor_cofins) {
    for (const char* coluna : variacao.ZeradosSemAliquota) item.Grava(coluna, 0);
  }

  // ISS.
  if (flags.atualiza_base_iss) item.Grava("BASE_CALCULO_ISS", bases.Iss);
  if (flags.atualiza_valor_iss)
    item.Grava("VALOR_ISS", item.Valor("ALIQUOTA_ISS") * item.Valor("BASE_CALCULO_ISS") / 100);
}
