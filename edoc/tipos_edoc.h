#pragma once
// The records and enumerations of the document manager's unit (U_eDoc): one document of each
// kind, the server's status and issue mode, and one answer line of the document server.
#include "platform/base/string_list.h"

#include <cstdint>
#include <string>

enum TTipoConexao { tcBDE, tcDBE };
enum TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };
// The folder of the server's paths a point-of-sale send goes to: the NF-e's for a model-55 send.
inline std::string PastaNFCe(TTipoEnvioNFCe tipo) { return tipo == TeNFE ? "nfe/" : "nfce/"; }
enum TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };

struct TNFe {
  int id_nota = 0;
  TStringList NFe;
  std::string chave_acesso;
  std::string descricaoFormaEmissao;
  std::string situacao;
  std::string descricao_situacao;
};

struct TCTe {
  int id_cte = 0;
  TStringList CTe;
  std::string chave_acesso;
  std::string descricaoFormaEmissao;
  std::string situacao;
  std::string descricao_situacao;
};

struct TMDFe {
  int id_mdfe = 0;
  TStringList MDFe;
  std::string chave_acesso;
  std::string descricaoFormaEmissao;
  std::string situacao;
  std::string descricao_situacao;
  std::string retorno_completo;
};

struct TNFCe {
  double id_NFCe = 0;
  TStringList NFCe;
  std::string chave_acesso;
  std::string situacao;
  std::string descricao_situacao;
  TTipoEnvioNFCe TipoEnvio = teNFCE;
};

struct TStatusNFCe {
  std::string Ambiente;
  std::string SitScan;
  std::string SitSefaz;
  int Modo = 0;
};

struct TFormaEmissao {
  std::int16_t codigo = 0;
  std::string descricao;
  std::string MotivoContingencia;
};

struct TRetornoManager {
  double id_documento = 0;
  std::string protocolo;
  std::string chaveAcesso;
  std::string digitoChaveAcesso;
  std::string formaEmissao;
  std::string modeloDocumento;
  std::string codigoRetorno;
  std::string descricaoRetorno;
  std::string situacao;
  std::string descricaoSituacao;
  std::string eMailEnviado;
  std::string destinatariosEmail;
  std::string descricaoFormaEmissao;
  std::string dataCancelamento;
  std::string dataAutorizacao;
  std::string numero_documento;
  std::string serie_documento;
  std::string protocoloCancelamento;
  std::string xmlDestinatario;
  std::string dataEncerramento;
  std::string protocoloEncerramento;
  std::string retorno_completo;
  bool EPEC = false;
};
