#pragma once
// The tax routines every goods-receipt item screen shares: checks of a typed CST or CFOP
// against the fiscal registers with the looks of the rate and value edits that go with it,
// the PIS/COFINS credit type and base allowed per CFOP, relieved ICMS, and the rate-
// difference tax (DIFAL). Messages are modal error boxes; database errors reach the caller.
//
// Edit looks: released (writable, light yellow, black text), held (read-only, button face,
// grey text), open (enabled, window colour), locked (disabled, menu colour). A box is the
// item's release check box and may be absent (nullptr).
#include <string>

#include "platform/base/datetime.h"
#include "platform/base/variant.h"

class TDBEdit;
class TDBCheckBox;
class TDataAwareControl;

// The value edit released while the box is ticked, held otherwise. Without a box nothing.
bool HabilitaCampoPorCheck(TDBEdit* Valor, TDBCheckBox* Marca);

// The box enabled only while both values are above 0 (else disabled and unticked); the
// target released while the box is ticked and both are above 0, held otherwise.
bool HabilitaCampoPorValores(TDBEdit* Valor1, TDBEdit* Valor2, TDBEdit* Alvo, TDBCheckBox* Marca);

// MostraMensagens: the save-time check (messages, relaxed locking) rather than a field exit.
// TransferenciaIcms and RegimeEspecial: the category's NOTA_TRANSFERENCIA_ICMS and
// POSSUI_REGIME_ESPECIAL (1 = on).
bool ValidaCstIcms(const std::string& Cst, bool MostraMensagens, TDBEdit* Aliquota, double TransferenciaIcms,
                   TDBEdit* Valor, TDBCheckBox* Marca, const std::string& Categoria, double RegimeEspecial);
bool ValidaCstIpi(const std::string& Cst, bool MostraMensagens, TDBEdit* Aliquota, TDBEdit* Valor, TDBCheckBox* Marca);
bool ValidaCstPisCofins(const std::string& Cst, bool MostraMensagens, TDBEdit* AliquotaPis, TDBEdit* ValorPis,
                        TDBEdit* AliquotaCofins, TDBEdit* ValorCofins, TDBCheckBox* MarcaPis, TDBCheckBox* MarcaCofins);
bool ValidaCfopEntrada(double Cfop);

// Found: the description written into the field Descricao shows; not found: that field
// emptied and the refusal shown.
bool ValidaTipoCreditoCfop(TDataAwareControl* Descricao, double Cfop, double TipoCredito);
bool ValidaBaseCreditoCfop(TDataAwareControl* Descricao, double Cfop, double BaseCredito);

// False (after a warning) for a natural-person supplier and a CST that does not allow one.
bool ValidaCstPisCofinsPessoaFisica(const std::string& Cst, double Fornecedor);

// Relieved ICMS, in memory; both results rounded to cents, halves to even.
void CalculaIcmsDesonerado(double& ValorIcms, double& ValorDesonerado, double Base, double Aliquota, double Reducao);

// Relieved ICMS by the billing methods, unrounded (A the relief rate, VM the goods value, R the
// base reduction, all %): on the ICMS base, A/100 x Base; grossed up, VM / (1 - A/100) x A/100;
// reduced, (1 - A/100 x (1 - R/100)) x VM / (1 - A/100) - VM. The last two have no value for a
// rate of 100 or more (nothing to gross up by): false, Valor untouched.
double DesoneracaoSobreBase(double Aliquota, double Base);
bool DesoneracaoPorDentro(double& Valor, double ValorMercadoria, double Aliquota);
bool DesoneracaoReduzida(double& Valor, double ValorMercadoria, double Aliquota, double Reducao);

// The DIFAL calculation form of an item: the best ICMS rule (when the automatic rules are on),
// the material's classification exception, the supplier; "U" when none has a row.
std::string RetornaFormaCalculoDifal(const std::string& Cst, const std::string& UfOrigem, const std::string& UfDestino,
                                     double Fornecedor, double Material, double Categoria, double Natureza,
                                     double Enquadramento, double ClassificacaoFiscal, double Cfop,
                                     TDateTime DataEntrada);

// |ICMS rate - origin rate|, an empty rate counting as 0.
double DiferencialAliquota(const Variant& AliquotaIcms, const Variant& AliquotaOrigem);

// The server's DIFAL base and value ("D" double base, anything else single); 0 when empty.
double CalculaBaseDifal(const std::string& Forma, double ValorMercadoria, double Diferencial, double AliquotaOrigem,
                        double AliquotaInterna, double LiberaBase, double BaseDigitada);
double CalculaValorDifal(const std::string& Forma, double ValorMercadoria, double Diferencial, double AliquotaOrigem,
                         double AliquotaInterna, double Base);
void CalculaDifal(const std::string& Forma, double& Valor, double& Base, double ValorMercadoria, double Diferencial,
                  double AliquotaOrigem, double AliquotaInterna, double LiberaBase, double BaseDigitada);

// The DIFAL split of an interstate item between the state of origin and the destination, with
// the poverty fund: the server's base and value for the form (Forma "U" single base, any other
// letter double base), then the destination's reduction, the share and the poverty percentage
// worked in memory (cents, halves to even; the single base's reduced base by the database's
// ROUND). Partilha 0 counts as 100 and a Pobreza not above 0 as 0; both come back as used, so
// the row shows what the split took.
struct TPartilhaDifal {
  double BaseDestino = 0, ValorDestino = 0, ValorInicio = 0, ValorPobreza = 0;
  double Partilha = 100, Pobreza = 0;
};
enum class TResultadoPartilhaDifal {
  Calculada,
  SemAliquotas,   // destination or interstate rate not above 0, share below 0, or a destination
                  // rate of 100 or more (nothing to gross up by): the four values 0
  SemMercadoria,  // the rates allow a split but the goods value is not above 0: nothing computed
};
TResultadoPartilhaDifal PartilhaDifal(const std::string& Forma, double ValorMercadoria, double Base,
                                      double AliquotaInterestadual, double AliquotaDestino, double Reducao,
                                      double Pobreza, double Partilha, TPartilhaDifal& Valores);
