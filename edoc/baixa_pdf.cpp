#include "edoc/baixa_pdf.h"

#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/net/http_client.h"

#include <fstream>

void BaixaPdf(const std::string& endereco, const std::string& arquivo, long tempoMs) {
  const std::string url = Trim(endereco);
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0)
    throw Exception("Endereço do PDF inválido devolvido pelo Manager eDoc.");
  THttpRequest pedido;
  pedido.Url = url;
  pedido.TimeoutMs = tempoMs;
  const THttpResponse resposta = THttpClient().Send(pedido);
  if (!resposta.IsSuccess())
    throw ENetError(std::to_string(resposta.StatusCode) + " " + resposta.ReasonPhrase, resposta.StatusCode);
  std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
  saida << resposta.Body;
  if (!saida) throw Exception("Não foi possível gravar o arquivo " + arquivo);
}
