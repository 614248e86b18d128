#pragma once
// The stock-reclassification webhook client of the integrations subsystem (TReclassificacao),
// as the goods-receipt forms call it without linking it: the subsystem sets
// CriaReclassificacao at module load; while it is not in the module the function is empty.
#include <functional>
#include <memory>
#include <string>

class IReclassificacao {
public:
  virtual ~IReclassificacao() = default;
  // "OK", or the peer's status or the client's error text.
  virtual std::string Post_Reclassificacao(const std::string& AId_Reclassificacao, const std::string& AOperacao,
                                           const std::string& ATipoReclassificacao,
                                           const std::string& AJsonRetorno) = 0;
};

inline std::function<std::unique_ptr<IReclassificacao>()> CriaReclassificacao;
