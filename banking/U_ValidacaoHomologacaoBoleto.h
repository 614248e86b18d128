#pragma once
// The homologation check of an account's slip configuration. While the account is in
// homologation every slip stores a sealed copy of the configuration (the key) and warns;
// once the account is homologated every slip compares the configuration with the stored key
// and writes one divergence row per changed setting, which the slip run then refuses and
// reports (TF_Rel_DivergenciaHomologacao).
#include "platform/db/dataset.h"

#include <array>
#include <string>

// What the slip run hands to the check for one title.
struct TFonteHomologacaoBoleto {
  const TDataSet* Laser = nullptr;                 // the slip row, positioned on the title
  const TDataSet* ParametrosFinanceiro = nullptr;  // IMPRIME_COMPROVANTE_ENTREGA
  const TDataSet* Parametros = nullptr;            // DESCONTO_ABATIMENTO_BOLETO
  std::string V_ObservacaoBoleto;                  // the bank's or the account's slip observation
  std::string V_PostoAgencia;                      // POSTO_AGENCIA of the agency
  // Six values joined by "|": default agency and digit, correspondent agency and digit,
  // correspondent account and digit.
  std::string V_DadosAgenciaBoleto;
};

// The check record: filled at the start of a check and cleared at its end.
struct THomologacaoBoleto {
  double Id_homologacao_boleto = 0;  // 0: the account and species have no homologation row
  std::string Homologado;            // "": never checked; "0": in homologation; else homologated
  std::string Chave_boleto;
  std::string Data_chave_boleto;
  std::string Usuario_chave_boleto;
  std::string Versao_chave_boleto;
  std::string Descricao_conta;
  double Sequencial_titulo_receber = 0;
  double Id_especie_cobranca = 0;
  double sequencial_conta_corrente = 0;
};
extern THomologacaoBoleto HomologacaoBoleto;

inline constexpr int QuantidadeCamposChaveHomologacao = 58;
// The label a divergence row records for each position of the key.
const std::array<const char*, QuantidadeCamposChaveHomologacao>& RotulosChaveHomologacao();

// The check for the title on the slip row. Database failures reach the caller; the check
// record is cleared in any case.
void ValidaHomologacaoBoleto(const TFonteHomologacaoBoleto& Fonte);
// Whether the last check left any divergence.
bool ExisteDivergenciaHomologacao();

// The 58 values of the title's configuration joined by "|" (key version 1).
std::string MontaChaveHomologacao(const TFonteHomologacaoBoleto& Fonte);
void CarregaHomologacaoBoleto(double IdEspecieCobranca, double SequencialContaCorrente);
void LimpaHomologacaoBoleto();
void LimpaDivergenciaHomologacao();
// Compares the plain current key with the stored one (unsealed).
void ComparaChaveHomologacao(const std::string& Chave);
// Stores the sealed key with its date, user and version, marks a never-checked account as in
// homologation and writes a history row, in one transaction.
void GravaChaveHomologacao(const std::string& ChaveSelada);
void ComparaCamposChave(const std::string& Armazenada, const std::string& Atual);
void GravaDivergenciaHomologacao(const std::string& CampoAlterado, const std::string& ValorAntigo,
                                 const std::string& ValorNovo);
