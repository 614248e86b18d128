#pragma once
// The REST access of the trip-monitoring form (TF_IntegracaoMonitoramentoViagens): its REST
// client, request, response and authenticators, the failure fields every resource sets, the
// resource-call frame, the authentication with the route planner's token cache, the status
// check, the form's integration-log writer and the route planner's load confirmation and trip
// release. The form owns one and sends its progress lines through Log.
#include <functional>
#include <string>

#include "integrations/integracao_comum.h"
#include "platform/net/rest_client.h"
#include "platform/ui/graphics.h"

class TAcessoMonitoramentoViagens {
public:
  TAcessoMonitoramentoViagens();

  // Set by the form.
  int vCodigoEmpresa = 0;
  double vSequencialRomaneio = 0;
  std::string LayoutIntegracao;  // the company's provider letter: P, T or X
  std::function<void(const std::string& Texto, TColor Cor)> Log;

  // Failure fields.
  bool vErro = false;
  int vStatusCode = 0;
  std::string vRecurso, vJsonEnvio, vJsonRetorno, vIdentificador, vMsgRetorno;
  std::string accessToken;

  TRESTClient restClient;
  TRESTResponse restResponse;
  TRESTRequest restRequest;
  THTTPBasicAuthenticator HTTPBasicAuthenticator;
  TOAuth2Authenticator OAuth2Authenticator;
  // The time-out every request reset gives; tests lower it.
  long TempoLimiteMs = 30000;

  // The resource row of Q_ParametrosIntegracao.
  struct TRecurso {
    bool Existe = false;
    double IdIntegracaoApi = 0, IdIntegracaoRecurso = 0;
    std::string Integracao, Operador, NomeRecurso, Recurso;
    bool UsuarioNulo = true, SenhaNula = true;
    std::string Usuario, Senha, Token;
  };
  TRecurso Q_ParametrosIntegracao;
  void AbreParametrosIntegracao(double AIdAPI, const std::string& ARecurso);

  bool Autenticacao(double AIdAPI, const std::string& ARecurso);
  // Raises the communication text of a 4xx status.
  static void ValidaStatusCode(int Status);
  // Kinds: 0 INCLUSÃO, 1 ALTERAÇÃO, 2 CONSULTA, 3 EXCLUSÃO, 4 PATCH.
  void GravaLogIntegracao(const std::string& ARecurso, int ATipo, const std::string& AIdentificador,
                          const std::string& ARetorno, const std::string& AEnvio, const std::string& AChave,
                          int AStatus, double AIdAPI);
  static double Sequence(const std::string& ANome_Sequence);

  // Q_Romaneio's first row: the load with its vehicle and driver.
  struct TRomaneio {
    double IdViagemTrafegus = 0, StatusMonitoramento = 0, CodigoVeiculo = 0, IdEntidadeMotorista = 0;
    double IdMotoristaTrafegus = 0;
    std::string PlacaVeiculo, TipoRodado, CpfCnpjMotorista, Nome, PolylineRoteirizador;
  };
  TRomaneio Q_Romaneio;
  void AbreRomaneio();
  // Q_BuscaAjudanteRomaneio: the load's first delivery assistant.
  struct TAjudante {
    bool PossuiEntregador = false;
    double IdEntidadeEntregador = 0;
    std::string CpfCnpjEntregador, EntregadorNome;
  };
  TAjudante Q_BuscaAjudanteRomaneio;
  void AbreAjudante();
  // Q_InserirViagemTrafegus: the trip's header, one row for a load with outgoing notes and a
  // carrier.
  struct TViagem {
    bool Existe = false;
    std::string ViagCodigoExterno, ViagTtraCodigo, ViagPgpgCodigo, DocumentoTransportador, RazaoSocial, ViagValorCarga;
  };
  TViagem Q_InserirViagemTrafegus;
  void AbreViagem();
  bool vViagemFaturada = false;

  // Trafegus (layout "T"): the vehicle and driver lookups with their registrations, the
  // trip's start and its cancellation.
  bool BuscarVeiculoTrafegus(double AIdAPI, const std::string& ARecurso);
  bool EnviarVeiculoTrafegus(double AIdAPI, const std::string& ARecurso);
  bool BuscarMotorista(double AIdAPI, const std::string& ARecurso);
  bool EnviarMotorista(double AIdAPI, const std::string& ARecurso);
  bool AtualizarViagem(double AIdAPI, const std::string& ARecurso);
  bool AtualizarMotorista(double AIdAPI, const std::string& ARecurso);
  bool AtualizarVeiculo(double AIdAPI, const std::string& ARecurso);
  bool BuscarTransportador(double AIdAPI, const std::string& ARecurso);
  bool EnviarTransportador(double AIdAPI, const std::string& ARecurso);
  bool BuscarAjudante(double AIdAPI, const std::string& ARecurso);
  bool EnviarAjudante(double AIdAPI, const std::string& ARecurso);
  bool AtualizarAjudante(double AIdAPI, const std::string& ARecurso);
  bool CancelarViagem(double AIdAPI, const std::string& ARecurso);
  // The trip insert: the trip document posted, the trip code and state 1 stored on the load.
  bool InserirViagem(double AIdAPI, const std::string& ARecurso);
  // The trip document of the load as InserirViagem posts it.
  std::string DocumentoViagem();

  // The route planner (layout "P").
  bool ConfirmarCarregamento(double AIdAPI, const std::string& ARecurso);
  bool LiberarViagem(double AIdAPI, const std::string& ARecurso);
  bool ConsultarLiberacaoViagem(double AIdAPI, const std::string& ARecurso);
  bool ReverterLiberacaoViagem(double AIdAPI, const std::string& ARecurso);

private:
  // The PUT exchange the three updates share (AtualizarMotorista, _Ajudante, _Veiculo).
  bool AtualizaCadastro(const char* ARecurso, const TJSONObject& corpo, const std::string& progresso,
                        const std::string& falha, const std::function<void()>& grava);
  void Linha(const std::string& Texto, TColor Cor);
  // Frame steps 2 to 5: the resource looked up and checked (the silent abort when it is not
  // configured, after its red line), the client reset to its address.
  void PreparaRecurso(double AIdAPI, const std::string& ARecurso, const std::string& ANomeOperacao,
                      const std::string& AEndereco = {}, bool ACabecalhoTrafegus = false);
  void ResetaRequisicao();
  std::string ChaveRomaneio() const;
  void AtualizaStatusRomaneio(int Status);
};
