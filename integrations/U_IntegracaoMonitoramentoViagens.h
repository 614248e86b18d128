#pragma once
// The trip-monitoring form: integrates one load of one company with the provider its sales
// parameters name (the route planner "P", Trafegus "T", Ravex "X"). The document manager
// creates it unshown per load, runs FormShow and the send button and reads the result; the
// REST calls are its access object's (integrations/monitoramento_acesso.h).
#include "integrations/monitoramento_acesso.h"
#include "integrations/ravex_monitoramento.h"

#include "core/call_registry.h"
#include "core/monitoramento_viagens_form.h"

#include "platform/db/query.h"
#include "platform/ui/buttons.h"
#include "platform/ui/containers.h"
#include "platform/ui/db_edits.h"
#include "platform/ui/edits.h"
#include "platform/ui/form.h"
#include "platform/ui/labels.h"

#include <string>
#include <vector>

class TF_IntegracaoMonitoramentoViagens : public TForm, public IResultadoMonitoramentoViagens {
public:
  TQuery Q_Parametros{"Q_Parametros"};
  TQuery Q_Romaneio{"Q_Romaneio"};
  TDataSource DS_Romaneio{"DS_Romaneio", &Q_Romaneio};
  TQuery Q_ValidaStatusRomaneio{"Q_ValidaStatusRomaneio"};
  TQuery Q_ValidaRotaIdRomaneio{"Q_ValidaRotaIdRomaneio"};
  TQuery Q_ValidaRotaMonitoramentoPOI{"Q_ValidaRotaMonitoramentoPOI"};

  TPanel* pnlRomaneio;
  TLabel* lblRomaneio;
  TDBText* dbRomaneio;
  TLabel* lblPlaca;
  TDBText* dbPlaca;
  TLabel* lblTransportador;
  TDBText* dbCodTransportador;
  TDBText* dbTransportador;
  TGroupBox* gbProgresso;
  // The plainest memo the platform has: the lines' colours are kept beside it (Linhas).
  TMemo* memoRetorno;
  TPanel* pnlOperacoes;
  TLabel* lblOperacoes;
  TButton* btn_Envia;
  TButton* btnCorrige;
  TButton* btnCancela;
  TButton* btnEnviaCarga;
  TButton* btnProcessaRetorno;
  TButton* btnCancelaRota;
  TButton* btnEnviaPedidos;

  // The REST client, request, response, authenticators, failure fields and resources.
  TAcessoMonitoramentoViagens Acesso;
  // Ravex's queries and members (layout "X"), on the same access.
  TRavexMonitoramento Ravex{Acesso};
  // The vehicle "Envia Carga" registers: the load's unless set.
  double vCodigoVeiculoCarga = 0;

  int vCodigoEmpresa = 0;
  double vSequencialRomaneio = 0;
  std::string vForm;
  int vIdApi = 0;
  std::string actionButton;
  // The load's trip state as the last validation read it.
  int vEstado = 0;

  // The lines memoRetorno shows, with their colours (bold unless black).
  struct TLinhaRetorno {
    std::string Texto;
    TColor Cor = clBlack;
  };
  std::vector<TLinhaRetorno> Linhas;

  explicit TF_IntegracaoMonitoramentoViagens(TComponent* AOwner);

  // What the opener reads after the send.
  bool vViagemFaturada() const { return Acesso.vViagemFaturada; }
  bool ViagemFaturada() const override { return vViagemFaturada(); }
  std::string TextoRetorno() const override;

  void FormShow(TObject* Sender);
  void CarregaDadosRomaneio(double CodigoEmpresa, double SequencialRomaneio);
  void openQuerys(const std::string& vProcesso);
  bool ValidaParametrizacao(double AIdAPI, const std::string& AIntegracao);

  std::string OperacaoEnvia(double AIdAPI, const std::string& AIntegracao);
  std::string OperacaoResolve(double AIdAPI, const std::string& AIntegracao);
  std::string OperacaoCancela(double AIdAPI, const std::string& AIntegracao);
  std::string OperacaoEnviaCarga(double AIdAPI, const std::string& AIntegracao);
  std::string OperacaoEnviaPedido(double AIdAPI, const std::string& AIntegracao);
  std::string OperacaoRoteirizadorRetorno(double AIdAPI, const std::string& AIntegracao);
  std::string OperacaoRoteirizadorCancelaRotas(double AIdAPI, const std::string& AIntegracao);
  std::string OperacaoRoteirizadorCancelaPedidos(double AIdAPI, const std::string& AIntegracao);

  void btn_EnviaClick(TObject* Sender);
  void btnCorrigeClick(TObject* Sender);
  void btnCancelaClick(TObject* Sender);
  void btnEnviaCargaClick(TObject* Sender);
  void btnProcessaRetornoClick(TObject* Sender);
  void btnCancelaRotaClick(TObject* Sender);
  void btnEnviaPedidosClick(TObject* Sender);

  void exibirLog(const std::string& texto, TColor cor);
  void memoRetornoPropertiesChange(TObject* Sender);

private:
  std::string Layout() const;
  // The button frame: the driver inside the handler, its failure as one line and one record.
  enum class TLinhaFalha { PorStatus, PorStatusSem404, Original };
  void ExecutaBotao(const std::string& Acao,
                    std::string (TF_IntegracaoMonitoramentoViagens::*Driver)(double, const std::string&),
                    TLinhaFalha Falha);
  void Recusa(const std::string& Recurso, const std::string& Identificador, const std::string& Mensagem,
              bool& Resultado);
  bool Verifica(double AIdAPI, const std::string& AIntegracao);
  // Ravex's send after the checks: the trip, its deliveries, its invoices and their items.
  void EnviaRavex(double AIdAPI);
};

// The registry entry the document manager calls (core/call_registry.h): created unshown for
// the company and the load (ChaveNota), FormShow, then the send; the form is returned alive.
TForm* CriaMonitoramentoViagens(const TArgumentosChamada& Argumentos);
