// Every reader of the document server's answers on arbitrary text and delimiter: none may
// crash or read past the text.
#include "core/edoc_conexao.h"
#include "edoc/operacoes/cte_leitura.h"
#include "edoc/operacoes/mdfe_leitura.h"
#include "edoc/operacoes/nfse_leitura.h"
#include "edoc/retorno_edoc.h"
#include "edoc/retorno_nfce.h"
#include "platform/base/exceptions.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

// The results are thrown away: the run looks for crashes, and for an empty delimiter being
// accepted.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte gives the delimiter's length, 0 to 3, and the rest holds the delimiter and then
  // the text. A first byte of 2 followed by ";|AB" gives the delimiter ";|" and the text "AB".
  const std::size_t corte = data[0] % 4;
  const std::string entrada(reinterpret_cast<const char*>(data + 1), size - 1);
  // With fewer bytes left than asked for, the delimiter is shorter, and it is empty when the input
  // is a single byte.
  const std::string delimitador = entrada.substr(0, std::min(corte, entrada.size()));
  const std::string texto = entrada.substr(delimitador.size());
  // No answer is split with an empty delimiter: the readers refuse it, and only that.
  if (delimitador.empty()) {
    try {
      (void)LerLinhaRetorno(texto, delimitador, TAbaRetorno::Outra);
      // Reached only if the reader did not throw. The abort is no exception, so the catch cannot
      // hide it, and a throw of another type also ends the run.
      std::abort();
    } catch (const Exception&) {}
    try {
      (void)LerRetornoCancelamentoCTe(texto, delimitador);
      std::abort();
    } catch (const Exception&) {}
    return 0;
  }
  // From here the delimiter is not empty and nothing is caught, so an exception from a reader
  // counts as a failure.
  for (TAbaRetorno aba : {TAbaRetorno::Outra, TAbaRetorno::CTe, TAbaRetorno::MDFe, TAbaRetorno::NFSe})
    (void)LerLinhaRetorno(texto, delimitador, aba);
  (void)ContingenciaAceita(texto, delimitador);
  (void)LerStatusServico(texto, 4);
  (void)LerStatusServico(texto, 13);
  (void)ValorConfiguracaoEDoc(texto, "ModoOperacao");
  (void)CampoEDoc(texto, delimitador, 3);
  (void)TextoExcecaoEDoc(texto, delimitador);
  (void)ExcecaoEDoc(texto);
  (void)CertificadoVencidoEDoc(texto);
  (void)TextoRetornoCancelamento(texto, delimitador);
  (void)XmlCancelamentoNFe(texto);
  (void)LerRetornoConsultaNFCe(texto, delimitador, 1);
  // The form does not come from the input: each of these strings is tried with the same text.
  for (const char* forma : {"FS-DA", "DPEC", "OFFLINE", "FSDA", "Contingencia Offline", "Normal"})
    (void)LerRetornoContingenciaNFCe(texto, forma, false, delimitador, 1);
  (void)LerStatusNFCe(texto);
  (void)RejeicaoInutilizacaoNFCe(texto, delimitador);
  (void)RemoverCDATA(texto);
  (void)CortaXMLCampo(texto, "</cteProc>");
  (void)CortaXMLCampo(texto, "</procEventoCTe>");
  (void)EntradaModoStatusCTe(texto);
  (void)CodigoServicoParalisado(texto);
  (void)LerRetornoCancelamentoCTe(texto, delimitador).Aceito();
  (void)LerTextoStatusMDFe(texto);
  (void)ChaveRespostaEnvioMDFe(texto, delimitador);
  (void)ComCodigoVazio(texto, delimitador);
  (void)CampoMDFe(texto, delimitador, 3);
  (void)LerRetornoCancelamentoMDFe(texto, delimitador).Aceito();
  (void)XmlCancelamentoMDFe(texto);
  (void)LerRetornoNFSe(texto, delimitador);
  (void)NfseEncontrada(texto);
  (void)RpsNFSeExistente(texto);
  (void)NFSeJaExiste(texto);
  return 0;
}
