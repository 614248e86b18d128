#include "edoc/baixa_pdf.h"

#include "edoc/U_eDoc.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/net/http_client.h"

#include <fstream>

namespace {

// A PDF's header opens its first kilobyte.
bool CorpoPdf(const std::string& corpo) {
  const std::size_t p = corpo.find("%PDF-");
  return p != std::string::npos && p < 1024;
}

// Only http and https addresses are fetched; `oQue` names the file in the refusal. A PDF is
// written only when the body is one.
void BaixaArquivo(const std::string& endereco, const std::string& arquivo, long tempoMs, const char* oQue,
                  bool pdf) {
  const std::string url = Trim(endereco);
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
    throw Exception(std::string("Endereço do ") + oQue + " inválido devolvido pelo Manager eDoc.");
  THttpRequest pedido;
  pedido.Url = url;
  pedido.TimeoutMs = tempoMs;
  const THttpResponse resposta = THttpClient().Send(pedido);
  if (!resposta.IsSuccess())
    throw ENetError("O Manager eDoc não entregou o " + std::string(oQue) + " (HTTP " +
                        std::to_string(resposta.StatusCode) + ").",
                    resposta.StatusCode);
  if (pdf && !CorpoPdf(resposta.Body)) throw Exception("O Manager eDoc não entregou um PDF para este documento.");
  std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
  saida << resposta.Body;
  if (!saida) throw Exception("Não foi possível gravar o arquivo " + arquivo);
}

}  // namespace

void BaixaPdf(const std::string& endereco, const std::string& arquivo, long tempoMs) {
  BaixaArquivo(endereco, arquivo, tempoMs, "PDF", true);
}

void BaixaArquivoEDoc(const std::string& endereco, const std::string& arquivo, long tempoMs) {
  BaixaArquivo(endereco, arquivo, tempoMs, "XML", false);
}
