#pragma once
// The item recomputation every item form runs after its ICMS step: the IPI, PIS/COFINS and ISS
// bases and values the caller's flags ask for, from the situations' tax types and the net
// amounts the form's ICMS step leaves (the item's shares of the note's discount, expenses and
// freight are the form's own). A pure function over the item row: the form says through the
// row whether a value is written (only while its item is edited) and how the highlighted ICMS
// leaves the PIS/COFINS bases; a form's other differences are a row of TVariacaoRecalculo.
//
// A form that shares another's behaviour gives its row once and calls RecalculaTributosItem
// where its document's steps for the IPI, PIS/COFINS and ISS come.
#include <functional>
#include <vector>

class TDataSet;

// The item row as the recomputation reads and writes it.
class ILinhaRecalculo {
public:
  virtual ~ILinhaRecalculo() = default;
  virtual double Valor(const char* coluna) const = 0;  // 0 when empty
  virtual void Grava(const char* coluna, double valor) = 0;
  // The PIS/COFINS bases less the highlighted ICMS, as the form's supplier rules say; run when
  // the item has highlighted ICMS.
  virtual void BasesSemIcms() = 0;
};

// The row of a dataset: written only while `grava` holds.
class TLinhaDataSet : public ILinhaRecalculo {
public:
  TLinhaDataSet(TDataSet& item, bool grava, std::function<void()> basesSemIcms = {})
      : item_(item), grava_(grava), basesSemIcms_(std::move(basesSemIcms)) {}
  double Valor(const char* coluna) const override;
  void Grava(const char* coluna, double valor) override;
  void BasesSemIcms() override;

private:
  TDataSet& item_;
  bool grava_;
  std::function<void()> basesSemIcms_;
};

// The situations' tax types (1 taxed, 2 exempt, 3 others; 0 without a row).
struct TTiposItem {
  int Ipi = 0;
  int PisCofins = 0;
};

// What the form's ICMS step leaves to the other taxes: the IPI base of a taxed IPI situation is
// Ipi + Frete (an untaxed one adds the IPI value before the freight), the PIS/COFINS and ISS
// bases; a complementary note keeps its PIS/COFINS bases.
struct TBasesItem {
  double Ipi = 0;
  double Frete = 0;
  double PisCofins = 0;
  double Iss = 0;
  bool PisCofinsFixas = false;
};

// The amounts the ICMS step of the older and newer item forms leaves: the item's merchandise
// and freight with its shares of the note's expenses and discount.
struct TValoresItem {
  double Mercadoria = 0;
  double Despesas = 0;
  double Desconto = 0;
  double Frete = 0;
  bool SemDesconto = false;     // the clerk leaves the discount out of the IPI and ISS bases
  bool PisCofinsFixas = false;  // a complementary note
};

// Their bases: the IPI and ISS on the merchandise and expenses less the discount (unless left
// out), the PIS/COFINS always less the discount and with the freight.
TBasesItem BasesDoItem(const TValoresItem& Valores);

// Which bases and values the caller wants recomputed (false keeps the stored one).
struct TFlagsRecalculo {
  bool atualiza_base_ipi = false;
  bool atualiza_valor_ipi = false;
  bool atualiza_base_pis_cofins = false;
  bool atualiza_valor_pis = false;
  bool atualiza_valor_cofins = false;
  bool atualiza_base_iss = false;
  bool atualiza_valor_iss = false;
};

// Where the COFINS value takes its base: the PIS base copied into the COFINS base first when the
// item has no highlighted ICMS; the COFINS base as it stands; or the PIS base, the COFINS base
// left alone.
enum class TBaseCofins { CopiaDaPis, Propria, DaPis };

// One form's differences, as its document gives them.
struct TVariacaoRecalculo {
  const char* AliquotaIpi = "IPI";
  const char* IpiDaBase = "VALOR_IPI";  // the IPI value an untaxed IPI situation adds to the base
  bool GravaBaseCofins = true;          // the PIS/COFINS base step writes the COFINS base too
  bool Tipo3ComAliquota = true;         // "Outras" carries PIS/COFINS rates as "Tributado" does
  TBaseCofins BaseCofins = TBaseCofins::CopiaDaPis;
  // What a situation without PIS/COFINS rates zeroes, in order; only when the caller asks for
  // the PIS/COFINS values, when ZeraSoComValores.
  std::vector<const char*> ZeradosSemAliquota{"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS",
                                              "VALOR_COFINS_NFE"};
  bool ZeraSoComValores = false;
  bool IcmsDestacado = true;  // the item has highlighted ICMS to take out of the PIS/COFINS bases
};

// The IPI, then the PIS/COFINS bases (less the highlighted ICMS), their values, then the ISS.
// Values are written unrounded.
void RecalculaTributosItem(ILinhaRecalculo& item, const TTiposItem& tipos, const TBasesItem& bases,
                           const TFlagsRecalculo& flags, const TVariacaoRecalculo& variacao = {});
