#pragma once
// TCieloCheckout: the card payment-link checkout of a sales order (NORVA_VEN.PEDIDO) whose
// collection species is set up for it. Each operation reads the order, renews the API's
// bearer token when it has passed, calls the checkout service through a REST connector and
// records the outcome on the order and in its card history
// (NORVA_VEN.HISTORICO_TRANSACAO_CARTAO), all on that connector's connection. Results are
// "OK" or a failure text; no operation raises.
#include <string>

#include "core/cielo_checkout.h"
#include "integrations/ZentrovaCheckout_API_Conn.h"
#include "platform/base/datetime.h"

// What the operations read of the order: amounts in cents and the weight in grams as digit
// texts, and the item lines of the link's description.
struct TPedido {
  std::string NUMERO_PEDIDO, ID_LINK, ORDER_NUMBER_LINK, CARTAO_SITUACAO;
  int TIPO_INTEGRACAO_API = 0;
  std::string ID_INTEGRACAO_API;
  std::string VALOR_TOTAL, VALOR_ENVIADO, VALOR_TOTAL_NOTA, PESO, DESCRICAO_PRODUTOS;
};

class TCieloCheckout : public ICieloCheckout {
public:
  std::string CriarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string AtualizarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string ConsultarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string ExcluirLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string ConsultarPagamentoCheckoutOrderNumber(const std::string& AIdPedido, std::string& AJsonRetorno) override;
  std::string ConsultarPagamentoIDLink(const std::string& AIdPedido, std::string& AJsonRetorno);
  std::string CapturarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno) override;
  std::string CancelarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno);

  // The request's time limit handed to each operation's connector.
  long TempoLimiteMs = 30000;

  enum class TOperacao {
    CriarLinkPagamento,
    AtualizarLinkPagamento,
    ConsultarLinkPagamento,
    ExcluirLinkPagamento,
    ConsultarPagamentoCheckoutOrderNumber,
    ConsultarPagamentoIDLink,
    CapturarTransacao,
    CancelarTransacao
  };

private:
  std::string Executa(TOperacao Operacao, const std::string& AIdPedido, std::string& AJsonRetorno);
  void ValidaToken(TZentrovaCheckoutConn& Conector, const std::string& AIdAPI);
};

// The service's status word as its number (1 pending ... 8 chargeback; 0 anything else),
// compared with only its letters a to z in capitals.
int RetornaStatusTransacao(const std::string& Status);
// An amount as the digits of its cents ("00" for zero, "50" for 0.5); a weight in kilograms
// as the digits of its grams ("000" for zero).
std::string TextoCentavos(double Valor);
std::string TextoGramas(double Quilos);
// The order as the operations read it, on the given connection; false when there is no such
// order with a collection species.
bool LePedido(TDatabase& Base, double SequencialPedido, TPedido& Pedido);
// Whether the order's link authorisation still holds (its latest validity, or its delivery
// date, not yet passed by the database's clock).
bool AutorizacaoVigente(TDatabase& Base, double SequencialPedido);

void RegistraCieloCheckout();
