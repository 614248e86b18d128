#pragma once
// Ravex (layout "X") on the trip-monitoring form: the order and trip queries, the master-data
// members (customer types and customers as reference groups and points, states, cities,
// products, vehicle types, carriers, vehicles) and the order, invoiced-trip, delivery and
// invoice members. Each member is one TChamadaRavex row run by Chama on the form's access
// object (its client, failure fields, log writer and progress lines).
#include "integrations/monitoramento_acesso.h"
#include "integrations/ravex_chamada.h"

#include "platform/db/query.h"

#include <functional>
#include <memory>
#include <string>

class TRavexMonitoramento {
public:
  explicit TRavexMonitoramento(TAcessoMonitoramentoViagens& Acesso) : Acesso(Acesso) {}

  TAcessoMonitoramentoViagens& Acesso;

  double vSequencialPedido = 0, vCodigoCliente = 0, vSequencialTipoCliente = 0, vSequencialProduto = 0;
  double vSequencialItemPedido = 0, vSequencialNota = 0, vSequencialItemNota = 0;
  bool vExisteTransportadora = false;

  // The form's data sets; each is open once its opener ran.
  std::unique_ptr<TQuery> Q_Pedido, Q_ValidaClienteRavex, Q_ItemPedido, Q_PedidoIntegracao, Q_TipoVeiculo, Q_Veiculo,
      Q_ViagemFaturada, Q_Entregas, Q_NotasFiscais, Q_ItensNotasFiscais, Q_Peso;

  // "EnviaPedidoRavex": the order and its customer check; "MonitoramentoRavex": the invoiced
  // trip, its deliveries and invoices. Only for layout "X".
  void openQuerys(const std::string& vProcesso);
  void AbreViagemFaturada();
  void AbreItemPedido();
  void AbreItensNotasFiscais();
  void AbrePedidoIntegracao();
  void AbreTipoVeiculo(double CodigoEquipamento);
  void AbreVeiculo(double CodigoEquipamento);
  void AbrePeso();

  // Master data.
  bool enviarGrupoReferencia(double AIdAPI, const std::string& ARecurso);
  bool enviarPontoReferencia(double AIdAPI, const std::string& ARecurso);
  bool alterarPontoReferencia(double AIdAPI, const std::string& ARecurso);
  bool enviarProdutos(double AIdAPI, const std::string& ARecurso);
  bool enviarTipoVeiculo(double AIdAPI, const std::string& ARecurso);
  bool localizarTransportadora(double AIdAPI, const std::string& ARecurso);
  bool enviarVeiculoRavex(double AIdAPI, const std::string& ARecurso);
  bool alterarVeiculoRavex(double AIdAPI, const std::string& ARecurso);
  bool ObterEstado(double AIdAPI, const std::string& ARecurso);
  bool ObterCidade(double AIdAPI, const std::string& ARecurso);

  // Orders and the invoiced trip.
  bool enviarPedido(double AIdAPI, const std::string& ARecurso);
  bool enviarItensPedido(double AIdAPI, const std::string& ARecurso);
  bool localizarViagemFaturadaIdentificador(double AIdApi, const std::string& ARecurso);
  bool enviarViagemFaturada(double AIdAPI, const std::string& ARecurso);
  bool localizarEntrega(double AIdApi, const std::string& ARecurso);
  bool enviarEntrega(double AIdAPI, const std::string& ARecurso);
  bool enviarNotasFiscais(double AIdAPI, const std::string& ARecurso);
  bool enviarItensNotasFiscais(double AIdAPI, const std::string& ARecurso);
  bool cancelarViagemFaturada(double AIdAPI, const std::string& ARecurso);

  // The route import and cancellation.
  std::string vIdRota;                // the Ravex id of the route being imported
  double vidRetornoRoteirizador = 0;  // the route reference the cancellations send
  bool obterRotas(double AIdAPI, const std::string& ARecurso);
  bool obterItensRota(double AIdAPI, const std::string& ARecurso, const std::string& APlaca,
                      double idRetornoRoterizador);
  // The active equipment of the plate; none: the inconsistency row committed, then the
  // silent abort.
  double ObterEquipamentoPlaca(const std::string& APlaca, double CodigoEmpresa, double SequencialRomaneio);
  // True when the order must not be linked (its red line written).
  bool PedidoDeOutraEmpresa(const std::string& APlaca, double CodigoEmpresa, double SequencialPedido);
  bool PedidoVinculadoRomaneio(const std::string& APlaca, double CodigoEmpresa, double SequencialPedido);
  bool PedidoCancelado(const std::string& APlaca, double CodigoEmpresa, double SequencialPedido);
  bool cancelarRota(double AIdAPI, const std::string& ARecurso);
  bool cancelarPedido(double AIdAPI, const std::string& ARecurso);

  // The invoiced-trip document enviarViagemFaturada posts, from Q_ViagemFaturada's row.
  std::string DocumentoViagemFaturada();

  // The frame every member runs: the checks and the client set to the address (a check that
  // fails aborts silently unless ConfiguracaoComErro), the request and its success test, then
  // the outcome of the row.
  bool Chama(double AIdAPI, const std::string& ARecurso, const TChamadaRavex& Chamada);
  TPreparoRavex Prepara(double AIdAPI, const std::string& ARecurso, const TChamadaRavex& Chamada);
  bool Requisita(const TChamadaRavex& Chamada);  // true: status 200 and "success" "true"

private:
  void Linha(const std::string& Texto, TColor Cor);
  // The state and city write-back: the delivery place's row or the customer's.
  void GravaLocalidade(const char* Coluna, const std::string& Id);
  // The PUT both cancellations make; Depois runs after an accepted reply.
  bool CancelaRoteirizacao(double AIdAPI, const std::string& ARecurso, const char* Nome, const char* Progresso,
                           const std::string& FalhaLinha, const std::function<bool()>& Depois);
};
