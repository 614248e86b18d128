#include "core/icms_item.h"

#include "core/config_routines.h"
#include "core/module_query.h"
#include "platform/base/rounding.h"
#include "platform/db/database.h"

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

void CalculaIcmsItem(double& Aliquota, double& Reducao, double& Base, double DescontosNota, double ValorMercadoria,
                     double TotalNota, double DespesasNota, double Frete, double IpiNaBase, double TipoTributacao,
                     double AjustaDiferenca, double& DescontoItem, double& DespesasItem, double& ValorIcms,
                     double AtualizaBase, double CalculaValor, double SequencialNota, double SequencialItem,
                     double NaoConsideraDesconto, double Regime090, double IcmsDiferido, double DescontoItemProprio,
                     double ModalidadeIcms, double ValorPauta) {
  // 1. The working value is the goods value before the item's own discount.
  DescontoItem = 0;
  DespesasItem = 0;
  const double valor = ValorMercadoria + DescontoItemProprio;

  // 2-3. The item's shares of the note's discount and expenses. Without a note total there
  // is nothing to share out.
  if (TotalNota != 0) {
    if (DescontosNota > 0) DescontoItem = R2(valor * 100 / TotalNota * DescontosNota / 100);
    if (DespesasNota > 0) DespesasItem = R2(valor * 100 / TotalNota * DespesasNota / 100);
  }
  if (AjustaDiferenca == 1 && (DescontosNota > 0 || DespesasNota > 0))
    AjustaSobraNoMaiorItem(SequencialNota, SequencialItem, DescontosNota, DespesasNota, DescontoItem, DespesasItem);

  const auto bruto = [&] {
    const double mercadoria = ModalidadeIcms == 1 && ValorPauta > 0 ? ValorPauta : valor;
    const double desconto = NaoConsideraDesconto == 1 ? 0 : DescontoItem;
    return mercadoria + IpiNaBase + DespesasItem + Frete - desconto;
  };
  const bool refazBase = Base == 0 || AtualizaBase == 1;

  if (TipoTributacao != 1 && Regime090 == 0) {
    // 4. Untaxed.
    Aliquota = 0;
    Reducao = 0;
    if (refazBase) Base = R2(bruto());
    if (CalculaValor == 1) ValorIcms = 0;
    return;
  }
  if (TipoTributacao != 1) {
    // 5. Untaxed transfer or special regime: the given base and rate stand.
    ValorIcms = R2(Base * Aliquota / 100) * (1 - IcmsDiferido / 100);
    return;
  }

  // 6. Taxed.
  if (refazBase && valor > 0) {
    const double b = bruto();
    Base = R2(b - R2(b * Reducao / 100));
  }
  if (CalculaValor != 1) return;
  const Variant pais = PaisEmpresa();
  if (pais.IsNull() || pais.AsFloat() != PaisImpostoIncluso) {
    ValorIcms = R2(Base * Aliquota / 100);
  } else {
    const int casas = NotaEmMoedaNacional(SequencialNota) ? 0 : 2;
    Base = RoundHalfEven(Base, casas);
    ValorIcms = Aliquota == 0 ? 0 : RoundHalfEven(Base / ((Aliquota + 100) / Aliquota), casas);
    Base = Base - ValorIcms;
  }
  ValorIcms = ValorIcms * (1 - IcmsDiferido / 100);
}
