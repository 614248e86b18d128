#include "core/icms_item.h"

#include "core/config_routines.h"
#include "core/module_query.h"
#include "core/number_routines.h"
#include "platform/base/rounding.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"

namespace {

constexpr double PaisImpostoIncluso = 5860;  // prices there carry the tax inside them

double R2(double valor) { return RoundHalfEven(valor, 2); }

// The note's other stored items decide the rounding remainder of the shares: it goes to
// the item with the largest VALOR_TOTAL, so the shares add up to the note's amounts.
void AjustaSobraNoMaiorItem(double SequencialNota, double SequencialItem, double DescontosNota, double DespesasNota,
                            double& DescontoItem, double& DespesasItem) {
  auto itens = NovaConsulta(
      "SELECT SEQUENCIAL_ITEM_ENTRADA, NVL(DESCONTO_NOTA, 0) DESCONTO_NOTA,\n"
      "       NVL(DESPESAS_ACESSORIAS, 0) DESPESAS_ACESSORIAS\n"
      "FROM NORVA_MAT.ITEM_ENTRADA\n"
      "WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
      "ORDER BY NVL(VALOR_TOTAL, 0) DESC, SEQUENCIAL_ITEM_ENTRADA");
  itens->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota);
  itens->Open();
  if (itens->IsEmpty()) return;
  const bool maiorItem = itens->Fields(0).AsFloat() == SequencialItem;
  double descontoOutros = 0, despesasOutros = 0;
  for (; !itens->Eof(); itens->Next()) {
    if (itens->Fields(0).AsFloat() == SequencialItem) continue;
    descontoOutros += itens->FieldByName("DESCONTO_NOTA").AsFloat();
    despesasOutros += itens->FieldByName("DESPESAS_ACESSORIAS").AsFloat();
  }
  // Amounts compare in cents: sums of doubles carry noise below them.
  const double diferencaDesconto = R2(DescontosNota - (descontoOutros + DescontoItem));
  const double diferencaDespesas = R2(DespesasNota - (despesasOutros + DespesasItem));
  if ((diferencaDesconto != 0 || diferencaDespesas != 0) && maiorItem) {
    DescontoItem = R2(DescontoItem + diferencaDesconto);
    DespesasItem = R2(DespesasItem + diferencaDespesas);
  }
}

bool NotaEmMoedaNacional(double SequencialNota) {
  auto nota = NovaConsulta(
      "SELECT CODIGO_INDICE FROM NORVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA");
  nota->ParamByName("SEQUENCIAL_NOTA_ENTRADA").SetAsFloat(SequencialNota);
  nota->Open();
  const Variant indice = nota->IsEmpty() ? Variant::Null() : nota->Fields(0).Value();
  const Variant moeda = RetornaConfig("moeda_nacional");
  return !indice.IsNull() && !moeda.IsNull() && indice.AsFloat() == moeda.AsFloat();
}

// The company's country (an installation setting), kept while the module's connection works
// inside transactions: a save calls this once per item. A call outside any transaction (one
// clerk's action) reads it anew and forgets what was kept, as does a new connection.
Variant PaisEmpresa() {
  struct Lido {
    const TDatabase* base = nullptr;
    unsigned long conexao = 0;
    Variant pais;
  };
  static Lido lido;
  const TDatabase* base = TDatabase::FindDatabase(NomeBaseDados);
  if (!base || !base->InTransaction()) {
    lido = {};
    return RetornaConfig("codigo_pais_empresa");
  }
  if (lido.base != base || lido.conexao != base->ConnectionSerial())
    lido = {base, base->ConnectionSerial(), RetornaConfig("codigo_pais_empresa")};
  return lido.pais;
}

}  // namespace

TEntradaIcmsItem EntradaIcmsDoItem(const TDataSet& item, const TDataSet& nota) {
  const double pautaUnitaria = Num(item, "VALOR_UNITARIO_PAUTA");
  return {.Aliquota = Num(item, "ICMS"),
          .Reducao = Num(item, "REDUCAO_ICMS"),
          .Base = Num(item, "BASE_CALCULO_ICMS"),
          .Valor = Num(item, "VALOR_ICMS_NFE"),
          .ValorMercadoria = Num(item, "VALOR_MERCADORIA"),
          .DescontoItemProprio = Num(item, "VALOR_DESCONTO_ITEM"),
          .Frete = Num(item, "VALOR_FRETE"),
          .IpiNaBase = Num(item, "DESTACA_IPI_BASE_CALCULO_ICMS") == 1 ? Num(item, "VALOR_IPI") : 0,
          .IcmsDiferido = Num(item, "ICMS_DIFERIDO"),
          .BasePelaPauta = Num(item, "MODALIDADE_ICMS") == 1,
          .ValorPauta = !Vazio(item, "VALOR_UNITARIO_PAUTA") && pautaUnitaria > 0
                            ? Redonda(pautaUnitaria * Num(item, "QUANTIDADE_CONVERSAO"), 2)
                            : 0,
          .SequencialNota = Num(nota, "SEQUENCIAL_NOTA_ENTRADA"),
          .SequencialItem = Num(item, "SEQUENCIAL_ITEM_ENTRADA"),
          .TotalNota = Num(nota, "TOTAL_PRODUTOS") + Num(nota, "VALOR_SERVICO"),
          .DespesasNota = Num(nota, "DESPESAS_ACESSORIAS")};
}

TIcmsItem CalculaIcmsItem(const TEntradaIcmsItem& e, const TVariacaoIcms& v) {
  const auto Cents = [&](double valor) { return v.Arredonda ? R2(valor) : valor; };
  TIcmsItem r{.Aliquota = e.Aliquota, .Reducao = e.Reducao, .Base = e.Base, .Valor = e.Valor};
  // 1. The working value is the goods value before the item's own discount.
  const double valor = e.ValorMercadoria + e.DescontoItemProprio;

  // 2-3. The item's shares of the note's discount and expenses. Without a note total there
  // is nothing to share out.
  if (e.TotalNota != 0) {
    if (e.DescontosNota > 0) r.DescontoItem = Cents(valor * 100 / e.TotalNota * e.DescontosNota / 100);
    if (e.DespesasNota > 0) r.DespesasItem = Cents(valor * 100 / e.TotalNota * e.DespesasNota / 100);
  }
  if (v.FreteDaNota && e.ProdutosNota != 0 && e.FreteNota > 0)
    r.DespesasItem += Cents(valor * 100 / e.ProdutosNota * e.FreteNota / 100);
  if (e.AjustaDiferenca && (e.DescontosNota > 0 || e.DespesasNota > 0))
    AjustaSobraNoMaiorItem(e.SequencialNota, e.SequencialItem, e.DescontosNota, e.DespesasNota, r.DescontoItem,
                           r.DespesasItem);

  const double desconto = e.NaoConsideraDesconto ? 0 : r.DescontoItem;
  const bool pauta = e.BasePelaPauta && e.ValorPauta > 0;
  const auto bruto = [&] {
    return (pauta ? e.ValorPauta : valor) + e.IpiNaBase + r.DespesasItem + (v.FreteDaNota ? 0 : e.Frete) - desconto;
  };
  const bool refazBase = e.Base == 0 || e.AtualizaBase;

  if (!e.Tributado && (!e.Regime090 || v.RefazBase090)) {
    // 4. Untaxed (a 090 item keeps its rate and value where the form says so).
    if (!e.Regime090) r.Aliquota = 0;
    r.Reducao = 0;
    if (refazBase) r.Base = Cents(bruto());
    if (e.Regime090)
      r.Valor = Cents(r.Base * r.Aliquota / 100) * (1 - e.IcmsDiferido / 100);
    else if (e.CalculaValor)
      r.Valor = 0;
    return r;
  }
  if (!e.Tributado) {
    // 5. Untaxed transfer or special regime: the given base and rate stand.
    r.Valor = Cents(r.Base * r.Aliquota / 100) * (1 - e.IcmsDiferido / 100);
    return r;
  }

  // 6. Taxed.
  if (refazBase && (valor > 0 || !v.BaseSoComValor)) {
    const double b = bruto();
    const double reduzido = v.ReducaoSobreTotal && !pauta ? e.ValorTotal + r.DespesasItem - desconto : b;
    r.Base = Cents(b - Cents(reduzido * r.Reducao / 100));
  }
  if (!e.CalculaValor) return r;
  const Variant pais = v.ImpostoInclusoNoPais ? PaisEmpresa() : Variant::Null();
  if (pais.IsNull() || pais.AsFloat() != PaisImpostoIncluso) {
    r.Valor = Cents(r.Base * r.Aliquota / 100);
  } else {
    const int casas = NotaEmMoedaNacional(e.SequencialNota) ? 0 : 2;
    r.Base = RoundHalfEven(r.Base, casas);
    r.Valor = r.Aliquota == 0 ? 0 : RoundHalfEven(r.Base / ((r.Aliquota + 100) / r.Aliquota), casas);
    r.Base = r.Base - r.Valor;
  }
  r.Valor = r.Valor * (1 - e.IcmsDiferido / 100);
  return r;
}
