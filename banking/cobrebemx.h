#pragma once
// The firm's own slip component in place of the outside one, registered under its ProgID:
// an account object that takes its settings and collection documents by property paths and
// prints its documents without a preview, each laid out as a slip of the licence's bank and
// sent to the default printer. Nothing is mailed: the e-mail settings are only kept.
#include "banking/automacao.h"
#include "banking/gb_titulo.h"

#include <memory>
#include <string>
#include <vector>

extern const char* const kProgIdCobreBemX;  // "CobreBemX.ContaCorrente"

// The bank and portfolio of the component's licence, which the dialog never sets.
inline constexpr const char* VariavelBancoCobreBemX = "RECV_COBREBEMX_BANCO";
inline constexpr const char* VariavelCarteiraCobreBemX = "RECV_COBREBEMX_CARTEIRA";

class TDocumentoCobreBemX : public TObjetoAutomacao {
public:
  std::shared_ptr<TObjetoAutomacao> Chama(const std::string& Metodo) override;
  std::vector<std::shared_ptr<TObjetoAutomacao>> EnderecosEmailSacado;
};

class TCobreBemXContaCorrente : public TObjetoAutomacao {
public:
  Variant Le(const std::string& Caminho) const override;
  std::shared_ptr<TObjetoAutomacao> Chama(const std::string& Metodo) override;
  std::vector<std::shared_ptr<TDocumentoCobreBemX>> DocumentosCobranca;
  std::vector<std::string> Impressos;  // the slip files sent to the printer

  // A document as the slip renderer lays it out.
  TgbTitulo Boleto(const TDocumentoCobreBemX& Documento) const;
};

// The text of an HTML layout: tags removed, line breaks kept, blank lines dropped.
std::vector<std::string> TextoDoHtml(const std::string& Html);
