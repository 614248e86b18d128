#pragma once
// The card payment-link checkout client of the integrations subsystem (TCieloCheckout), as the
// electronic-document manager calls it without linking it: the subsystem sets
// CriaCieloCheckout at module load; while it is not in the module the function is empty.
#include <functional>
#include <memory>
#include <string>

class ICieloCheckout {
public:
  virtual ~ICieloCheckout() = default;
  // Captures the card transaction of the sales order AIdPedido; "OK" or the failure text.
  // AJsonRetorno receives the service's reply.
  virtual std::string CapturarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno) = 0;
  // Queries the payment of the order by its link's order number and records it in the order's
  // card history; "OK" or the failure text.
  virtual std::string ConsultarPagamentoCheckoutOrderNumber(const std::string& AIdPedido,
                                                            std::string& AJsonRetorno) = 0;
};

inline std::function<std::unique_ptr<ICieloCheckout>()> CriaCieloCheckout;
