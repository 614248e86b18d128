#pragma once
// CF-e SAT coupons (NORVA_PDV.CUPOM) through the SAT integration of the document server at the
// PDV's address: TSAT reads one coupon's SAT parameters, queries the coupon's state at the
// service and writes it back to the coupon row, cancels and prints it. TF_SAT holds the
// client's queries (module-wide, created by the first TSAT, freed by the next
// TSAT's destruction) and the text routines GerarTags and ReplaceCaracteres.
//
// The coupon's queries and updates run on Global_Library's DBXConnection (the coupon read
// through Data_Base with tcBDE). The cookie's four values are the settings RECV_SAT_CNPJ,
// RECV_SAT_GRUPO, RECV_SAT_USUARIO and RECV_SAT_SENHA; the password goes nowhere else.
#include "edoc/tipos_edoc.h"

#include "core/servidor_edoc.h"

#include "platform/base/exceptions.h"
#include "platform/base/string_list.h"
#include "platform/db/dataset.h"
#include "platform/db/query.h"
#include "platform/ui/form.h"

#include <string>

inline constexpr const char* VariavelSatCnpj = "RECV_SAT_CNPJ";
inline constexpr const char* VariavelSatGrupo = "RECV_SAT_GRUPO";
inline constexpr const char* VariavelSatUsuario = "RECV_SAT_USUARIO";
inline constexpr const char* VariavelSatSenha = "RECV_SAT_SENHA";

// The SAT service does not know the coupon (the manager's re-send then sends it again).
class TRegistroNaoEncontrado : public Exception {
public:
  using Exception::Exception;
};

class TF_SAT : public TForm {
public:
  TQuery Q_PDV_CUPOM{"Q_PDV_CUPOM"};
  TQuery Q_PDV_CUPOM_DBE{"Q_PDV_CUPOM_DBE"};
  TQuery Q_TagsSAT{"Q_TagsSAT"};
  TQuery Q_TagsSatItem{"Q_TagsSatItem"};
  TQuery Q_TagsRecebCupom{"Q_TagsRecebCupom"};
  TQuery Q_PARAMETRO_PDV{"Q_PARAMETRO_PDV"};

  explicit TF_SAT(TComponent* AOwner);

  // One "NAME=value" line per column from the first up to "FIM", NULL columns skipped; the
  // value through ReplaceCaracteres, its lines joined by blanks (JuntaLinhas), trimmed.
  void GerarTags(TStringList& arquivo, const TDataSet& Q_Tags);
  // The accented letters by their plain ones, "º" and "ª" by ".".
  static std::string ReplaceCaracteres(const std::string& value);
};

extern TF_SAT* F_SAT;

class TSAT {
public:
  // The coupon's SAT parameters, checked in order; raises on the first missing one.
  TSAT(double id_cupom, TTipoConexao tipoConexao);
  // Only the PDV's communication parameters.
  explicit TSAT(double sequencialPDV);
  ~TSAT();
  TSAT(const TSAT&) = delete;
  TSAT& operator=(const TSAT&) = delete;

  const std::string& descricao() const { return FDescricao; }
  const std::string& chave() const { return FChave; }
  const std::string& numeroCupom() const { return FNumeroCupom; }
  const std::string& protocolo() const { return FProtocolo; }
  const std::string& delimitador() const { return FDelimitador; }
  const std::string& Stat() const { return FStat; }
  const std::string& NomeImpressora() const { return FNomeImpressora; }
  const std::string& Serie() const { return FSerie; }

  // The coupon's TX2 text into rCFe.NFCe; q_Parametros gives FORMA_IMPRESSAO and
  // NFCE_IMPRESSORA. vExisteCST900 is accepted and not used.
  void GerarTX2Sat(int vExisteCST900, TNFCe& rCFe, const TDataSet& q_Parametros);
  // Sends the coupon, then queries and prints it.
  TRetornoManager enviarCFESat(int vExisteCST900, TNFCe& rCFe, const TDataSet& q_Parametros);
  TRetornoManager ConsultarCFeSAT();
  // The justification is not sent.
  TRetornoManager CancelarCFESAT(const std::string& Chave_Acesso, const std::string& justificativa);
  // Prints the coupon; the service's answer.
  std::string ImprimirCFE(const std::string& chaveAcesso);

private:
  void LeParametrosCupom(double id_cupom, TTipoConexao tipoConexao);
  void LeParametrosPdv(double sequencialPDV);
  void AtualizaCupom(const std::string& situacao);
  void GravaTX2(const std::string& texto);
  void LeRetornoEnvio(std::string retorno);
  void LeRetornoCancelamento(std::string retorno);
  void LeRetornoConsulta(std::string retorno);
  void VerificaExcecao(const std::string& retorno);
  // The next field of the answer: the text before the delimiter (all when there is none),
  // removed with it.
  std::string CampoRetorno(std::string& retorno) const;
  void ExigeDelimitador(const std::string& retorno) const;
  // The SAT service at the PDV's address, authenticated by the SAT settings' cookie.
  TServidorEDoc Servidor() const;

  std::string FPortaSat, FIpSat;
  std::string FSerie;
  double FSequencialPDV = 0;
  std::string FIdCupom;
  std::string FDelimitador;
  std::string FDescricao;
  std::string FChave;
  std::string FNumeroCupom;
  std::string FProtocolo;
  std::string FStat;
  std::string FNumeroCupomConsulta;
  std::string FNomeImpressora;
  std::string FFormaImpressao;
  std::string FDataEmissao, FHoraEmissao;
};
