#include "banking/U_PlugBoleto.h"

#include "banking/U_MapeamentoDadosPlugBoleto.h"
#include "core/module_query.h"
#include "core/module_settings.h"
#include "core/session_routines.h"
#include "core/shell_files.h"
#include "core/text_routines.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/net/url_encode.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace {

using json = nlohmann::ordered_json;

const std::string CaminhoBoletos = "/api/v1/boletos";
const std::string CaminhoLote = "/api/v1/boletos/lote";
const std::string CaminhoImpressao = "/api/v1/boletos/impressao/lote";
const std::string NomeArquivoLote = "ZENTROVAPlugBoleto.pdf";

std::string SemBarraFinal(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

void Espera(const char* variavel, long padrao) {
  const long ms = StrToIntDef(Trim(ConfiguracaoModulo(variavel)), padrao);
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The deepest nesting of objects and arrays read from a reply. The service's replies go three
// levels deep; a deeper one is refused while it is read, so nothing walks an arbitrary depth.
constexpr int ProfundidadeMaxima = 64;

// The service's reply as JSON; a reply that is not JSON, or nested deeper than the limit, ends
// the operation.
json LeResposta(const THttpResponse& resposta) {
  const auto limita = [](int profundidade, json::parse_event_t evento, json&) {
    if ((evento == json::parse_event_t::object_start || evento == json::parse_event_t::array_start) &&
        profundidade >= ProfundidadeMaxima)
      throw Exception("O serviço de registro de boletos respondeu com um JSON de mais de " +
                      std::to_string(ProfundidadeMaxima) + " níveis.");
    return true;
  };
  json lido = json::parse(resposta.Body, limita, false);
  if (lido.is_discarded()) throw Exception("O serviço de registro de boletos respondeu com um texto que não é JSON.");
  return lido;
}

// The compact text of a value, written with a stack of its own rather than by recursion.
std::string TextoJson(const json& raiz) {
  const auto escalar = [](const json& v) { return v.dump(-1, ' ', false, json::error_handler_t::replace); };
  struct TNivel {
    const json* valor;
    json::const_iterator proximo;
  };
  std::string saida;
  std::vector<TNivel> pilha;
  const auto escreve = [&](const json& v) {
    if (!v.is_structured()) {
      saida += escalar(v);
      return;
    }
    saida += v.is_object() ? '{' : '[';
    pilha.push_back({&v, v.cbegin()});
  };
  escreve(raiz);
  while (!pilha.empty()) {
    const json& valor = *pilha.back().valor;
    const json::const_iterator item = pilha.back().proximo;
    if (item == valor.cend()) {
      saida += valor.is_object() ? '}' : ']';
      pilha.pop_back();
      continue;
    }
    if (item != valor.cbegin()) saida += ',';
    ++pilha.back().proximo;
    if (valor.is_object()) saida += escalar(json(item.key())) + ':';
    escreve(*item);
  }
  return saida;
}

std::string Texto(const json& valor) {
  if (valor.is_string()) return valor.get<std::string>();
  if (valor.is_null()) return {};
  return TextoJson(valor);
}

// The most an integration id may hold (the column's width); letters, digits, '.', '_' and '-'.
constexpr std::size_t TamanhoMaximoId = 100;

bool IdValido(const std::string& id) {
  if (id.empty() || id.size() > TamanhoMaximoId) return false;
  for (const char c : id)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
          c == '-'))
      return false;
  return true;
}

// An id as the service sent it, quoted and escaped, for a log line.
std::string IdRecebido(const json& id) { return Abbreviated(TextoJson(id), 200); }

// Text the service sent, before the clerk: the error window shows its start beside the icon
// and the rest behind Detalhes, each cut to the window's bound.
void MostraTextoServico(const std::string& texto) {
  try {
    throw Exception(texto);
  } catch (const Exception&) {
    Application->HandleException(nullptr);
  }
}

// Whether the bytes are a PDF document (its signature opens the file).
bool EhPdf(const std::string& conteudo) { return conteudo.rfind("%PDF-", 0) == 0; }

const json& DadosResposta(const json& resposta) {
  static const json vazio;
  return resposta.is_object() && resposta.contains("_dados") ? resposta["_dados"] : vazio;
}

std::string Protocolo(const json& resposta) {
  const json& dados = DadosResposta(resposta);
  return dados.is_object() && dados.contains("protocolo") ? Texto(dados["protocolo"]) : std::string();
}

// Ids in a query: each one encoded, the commas between them kept.
std::string ListaIds(const std::vector<std::string>& ids) {
  std::string lista;
  for (std::size_t i = 0; i < ids.size(); ++i) lista += (i ? "," : "") + UrlEncode(ids[i]);
  return lista;
}

THttpResponse Consulta(const THttpPlugBoleto& http, const std::string& parametro, const std::vector<std::string>& ids) {
  return http.Envia("GET", http.UrlApi + CaminhoBoletos + "?" + parametro + "=" + ListaIds(ids));
}

// A column the caller's titles lack takes its type's default ("" and 0), as every slip field does.
std::string TextoCampo(const TDataSet& dados, const char* coluna) {
  const TField* f = dados.FindField(coluna);
  return f ? f->AsString() : std::string();
}

double NumeroCampo(const TDataSet& dados, const char* coluna) {
  const TField* f = dados.FindField(coluna);
  return f ? f->AsFloat() : 0;
}

// An answer outside 2xx ends the step it came in, with its status.
const THttpResponse& Exige(const THttpResponse& resposta) {
  if (!resposta.IsSuccess())
    throw ENetError(
        "O serviço de registro de boletos recusou o pedido (HTTP " + std::to_string(resposta.StatusCode) + ").",
        resposta.StatusCode);
  return resposta;
}

std::string PastaPrograma() {
  std::error_code erro;
  const auto programa = std::filesystem::read_symlink("/proc/self/exe", erro);
  return erro ? std::filesystem::current_path().string() : programa.parent_path().string();
}

}  // namespace

THttpResponse THttpPlugBoleto::Envia(const std::string& Metodo, const std::string& Url,
                                     const std::string& Corpo) const {
  THttpRequest pedido = Modelo;
  pedido.Method = Metodo;
  pedido.Url = Url;
  pedido.Body = Corpo;
  return Cliente.Send(pedido);
}

std::unique_ptr<THttpPlugBoleto> CriaHttpPlugBoleto() {
  auto http = std::make_unique<THttpPlugBoleto>();
  http->UrlApi = SemBarraFinal(ConfiguracaoModulo(VariavelPlugBoletoUrlApi));
  http->UrlImpressao = SemBarraFinal(ConfiguracaoModulo(VariavelPlugBoletoUrlImpressao));
  if (http->UrlApi.empty())
    throw Exception(std::string("O endereço do serviço de registro de boletos não está configurado (") +
                    VariavelPlugBoletoUrlApi + ").");
  http->Modelo.Headers = {
      {"Content-Type", "application/json"},
      {"cnpj-sh", ConfiguracaoModulo(VariavelPlugBoletoCnpjSh)},
      {"token-sh", ConfiguracaoModulo(VariavelPlugBoletoTokenSh)},
      {"cnpj-cedente", ConfiguracaoModulo(VariavelPlugBoletoCnpjCedente)},
  };
  return http;
}

void RegistraLogPlugBoleto(IEDocLog* Log, const std::string& Linha, TColor Cor) {
  if (Log) Log->exibirLog(Linha, Cor);
}

void AtualizaIntegracaoTituloReceber(double SequencialTitulo, const std::string& IdIntegracao,
                                     double SequencialContaCorrente) {
  auto q = NovaConsulta(
      "UPDATE NORVA_FIN.TITULO_RECEBER SET ID_INTEGRACAO_PLUGBOLETO = :ID_INTEGRACAO,"
      "       TIPO_REMESSA = (SELECT C.TIPO_REMESSA FROM NORVA_FIN.CONTA_CORRENTE C"
      "                        WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE)"
      " WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER");
  q->ParamByName("ID_INTEGRACAO").SetAsString(IdIntegracao);
  q->ParamByName("SEQUENCIAL_CONTA_CORRENTE").SetAsFloat(SequencialContaCorrente);
  q->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(SequencialTitulo);
  NaTransacao(q->Database(), [&] { q->ExecSQL(); });
}

// Each outcome is logged as it comes, and a registered title keeps its id at once: a failure
// later in the run leaves every title before it as the service has it, so a new run never
// registers a slip twice.
void IncluiBoletosPlugBoleto(TComponent* /*Form*/, TDataSet& Titulos, TQuery& Dados, IEDocLog* Log) {
  const auto http = CriaHttpPlugBoleto();
  const json boletos = MontaJsonBoletosPlugBoleto(Titulos, Dados);
  const auto falha = [&](const std::string& linha) { RegistraLogPlugBoleto(Log, linha, clRed); };
  Titulos.First();
  for (const json& boleto : boletos) {
    const std::string nossoNumero = TextoCampo(Titulos, "NUMERO_TITULO_BANCO");
    const THttpResponse resposta = http->Envia("POST", http->UrlApi + CaminhoLote,
                                               "[" + boleto.dump(-1, ' ', false, json::error_handler_t::replace) + "]");
    if (resposta.IsSuccess()) {
      const json lido = LeResposta(resposta);
      const json& dados = DadosResposta(lido);
      const json sucesso = dados.is_object() ? dados.value("_sucesso", json::array()) : json::array();
      if (sucesso.is_array() && !sucesso.empty()) {
        const json id = sucesso[0].is_object() ? sucesso[0].value("idintegracao", json()) : json();
        if (!id.is_string() || !IdValido(id.get<std::string>())) {
          falha("Boleto com título nosso número " + nossoNumero +
                " foi registrado, mas o serviço respondeu com uma identificação inválida: " + IdRecebido(id));
        } else {
          try {
            AtualizaIntegracaoTituloReceber(NumeroCampo(Titulos, "SEQUENCIAL_TITULO_RECEBER"), id.get<std::string>(),
                                            NumeroCampo(Titulos, "SEQ_CONTA_CORRENTE_DEFAULT"));
          } catch (const Exception& e) {
            falha("Boleto com título nosso número " + nossoNumero + " foi registrado com a identificação " +
                  id.get<std::string>() + ", mas ela não pôde ser gravada no título: " + e.Message());
            throw;
          }
          RegistraLogPlugBoleto(Log, "Boleto com título nosso número " + nossoNumero + " foi incluído.", clGreen);
        }
      } else {
        const json erroFalha = dados.is_object() ? dados.value("_falha", json::array()) : json::array();
        std::string erros;
        if (erroFalha.is_array() && !erroFalha.empty() && erroFalha[0].is_object()) {
          const json erro = erroFalha[0].value("_erro", json::object());
          if (erro.is_object() && erro.contains("erros")) erros = Texto(erro["erros"]);
        }
        falha("Ocorreu um erro:" + StringReplace(StringReplace(erros, "{", ""), "}", ""));
      }
    } else if (resposta.StatusCode == 400) {
      if (Log) {
        falha("Boleto com o título nosso número " + nossoNumero + " não foi incluído. ");
        falha(
            "Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. "
            "Campos Obrigatórios. ");
      } else {
        MostraTextoServico(resposta.Body);
      }
      MessageDlg(" Boleto " + nossoNumero +
                     " não Gerado, Verifique os campos Cedente Conta Número, "
                     "Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.",
                 mtWarning, {mbOK});
    } else if (resposta.StatusCode == 403) {
      if (Log) {
        falha("Boleto com título nosso número " + nossoNumero + " não foi incluído. ");
        falha("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
      } else {
        MessageDlg(" Boleto " + nossoNumero + " não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. ",
                   mtWarning, {mbOK});
      }
    } else {
      // Nothing is shown for the other statuses; the log says what happened.
      falha("Boleto com título nosso número " + nossoNumero + " não foi incluído: o serviço respondeu HTTP " +
            std::to_string(resposta.StatusCode) + ".");
    }
    Titulos.Next();
  }
}

bool BoletoNaoArmazenado(double SequencialTitulo) {
  auto q = NovaConsulta(
      "SELECT 1 FROM NORVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER");
  q->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(SequencialTitulo);
  q->Open();
  return q->IsEmpty();
}

bool GravaBoletoTituloReceber(TDadosBoleto& Dados, const std::string& IdIntegracao) {
  // the id comes from the service; the name is later used as a file's name
  Dados.nomeArquivo = "pb_" + FormatDateTime("dd-mm-yyyy", Date()) + "_" + NomeArquivoValido(IdIntegracao) + ".pdf";
  try {
    auto q = NovaConsulta(
        "INSERT INTO NORVA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, "
        "NOME_ARQUIVO,"
        " BOLETO_IMPRESSO, USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, JUSTIFICATIVA)"
        " VALUES (NORVA_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :NOME_ARQUIVO,"
        " :BOLETO_IMPRESSO, :USUARIO_CRIACAO, SYSDATE, :ORIGEM, :VALOR_BOLETO, :JUSTIFICATIVA)");
    q->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetAsFloat(Dados.sequencialTitulo);
    q->ParamByName("NOME_ARQUIVO").SetAsString(Dados.nomeArquivo);
    q->ParamByName("BOLETO_IMPRESSO").SetAsBlob(Dados.arquivoBoleto);
    q->ParamByName("USUARIO_CRIACAO").SetAsString(Trim(UsuarioBanco()));
    q->ParamByName("ORIGEM").SetAsString(Dados.origem);
    q->ParamByName("VALOR_BOLETO").SetAsFloat(Dados.valorBoleto);
    q->ParamByName("JUSTIFICATIVA").SetAsString(Dados.justificativa);
    NaTransacao(q->Database(), [&] { q->ExecSQL(); });
    return true;
  } catch (const Exception& e) {
    ShowMessage(e.Message());
    return false;
  }
}

bool ConsultaBoletoPlugBoleto(TComponent* /*Form*/, TDataSet& Titulos, const std::string& Modulo,
                              const std::string& Origem, const std::string& Justificativa) {
  const auto http = CriaHttpPlugBoleto();
  const std::string origem = Modulo == "FINANCEIRO" ? "M" : Modulo == "GESTAO_VENDAS" ? "A" : "";
  for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
    const TField* campoId = Titulos.FindField("ID_INTEGRACAO_PLUGBOLETO");
    if (!campoId || campoId->IsNull() || !IdValido(campoId->AsString())) continue;
    const std::string id = campoId->AsString();
    const json situacao = LeResposta(Exige(Consulta(*http, "IdIntegracao", {id})));
    const json& registrados = DadosResposta(situacao);
    if (!registrados.is_array() || registrados.empty()) continue;

    const THttpResponse pedido = Exige(
        http->Envia("POST", http->UrlApi + CaminhoImpressao,
                    MontaJsonImpressaoPlugBoleto(Titulos, {id}).dump(-1, ' ', false, json::error_handler_t::replace)));
    if (pedido.Body.find("FALHA") != std::string::npos) {
      const json motivo = LeResposta(Exige(Consulta(*http, "idIntegracao", {id})));
      const json& itens = DadosResposta(motivo);
      const std::string texto =
          itens.is_array() && !itens.empty() && itens[0].is_object() ? Texto(itens[0].value("motivo", json())) : "";
      MessageDlg("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título.", mtWarning, {mbOK});
      MostraTextoServico(texto);
      return false;
    }
    const std::string protocolo = Protocolo(LeResposta(pedido));
    Espera(VariavelPlugBoletoEsperaConsulta, 5000);
    const THttpResponse pdf =
        Exige(http->Envia("GET", http->UrlImpressao + CaminhoImpressao + "/" + UrlEncode(protocolo)));

    if (!EhPdf(pdf.Body))
      throw Exception("O serviço de registro de boletos não enviou um PDF para o boleto " + id + ".");
    const double titulo = NumeroCampo(Titulos, "SEQUENCIAL_TITULO_RECEBER");
    const bool armazena = Origem == "TITULOS_RECEBER" || (Origem == "E-DOC" && BoletoNaoArmazenado(titulo));
    if (!armazena) continue;
    TDadosBoleto dados;
    dados.sequencialTitulo = titulo;
    dados.valorBoleto = NumeroCampo(Titulos, "VALOR");
    dados.origem = origem;
    dados.justificativa = origem.empty() ? std::string() : Justificativa;
    dados.arquivoBoleto = pdf.Body;
    GravaBoletoTituloReceber(dados, id);
  }
  return true;
}

std::string ImprimeBoletosPlugBoleto(TComponent* /*Form*/, TDataSet& Titulos, const std::string& Acao, IEDocLog* Log,
                                     const std::string& Pasta) {
  const std::string destino =
      Pasta.empty() ? (std::filesystem::path(PastaPrograma()) / NomeArquivoLote).string() : Pasta + NomeArquivoLote;
  const auto http = CriaHttpPlugBoleto();
  try {
    Titulos.Close();
    Titulos.Open();
    std::vector<std::string> ids;
    for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
      const TField* campoId = Titulos.FindField("ID_INTEGRACAO_PLUGBOLETO");
      if (campoId && !campoId->IsNull() && IdValido(campoId->AsString())) ids.push_back(campoId->AsString());
    }
    const json registrados = DadosResposta(LeResposta(Exige(Consulta(*http, "IdIntegracao", ids))));
    if (Log && (!registrados.is_array() || registrados.empty()))
      RegistraLogPlugBoleto(Log, "Não foi possível solicitar os Boletos", clRed);
    std::vector<std::string> lote;
    if (registrados.is_array())
      for (const json& boleto : registrados)
        if (boleto.is_object() && boleto.contains("idintegracao")) {
          const json& id = boleto["idintegracao"];
          if (id.is_string() && IdValido(id.get<std::string>()))
            lote.push_back(id.get<std::string>());
          else
            RegistraLogPlugBoleto(
                Log, "O serviço respondeu com uma identificação de boleto inválida: " + IdRecebido(id), clRed);
        }

    const THttpResponse pedido = Exige(
        http->Envia("POST", http->UrlApi + CaminhoImpressao,
                    MontaJsonImpressaoPlugBoleto(Titulos, lote).dump(-1, ' ', false, json::error_handler_t::replace)));
    const std::string protocolo = Protocolo(LeResposta(pedido));
    Espera(VariavelPlugBoletoEsperaImpressao, 6000);
    const THttpResponse pdf =
        Exige(http->Envia("GET", http->UrlImpressao + CaminhoImpressao + "/" + UrlEncode(protocolo)));

    if (!EhPdf(pdf.Body)) throw Exception("O serviço de registro de boletos não enviou um PDF com os boletos.");
    std::error_code erro;
    std::filesystem::remove(destino, erro);
    std::ofstream arquivo(destino, std::ios::binary | std::ios::trunc);
    arquivo.write(pdf.Body.data(), static_cast<std::streamsize>(pdf.Body.size()));
    arquivo.close();
    if (!arquivo) throw Exception("Não foi possível gravar o arquivo " + destino + ".");
    if (Acao == "Print")
      ImprimeArquivo(destino);
    else if (Acao == "Open")
      AbreArquivo(destino);
    return destino;
  } catch (const ENetError& e) {
    if (e.StatusCode() == 0) throw;
    const int status = e.StatusCode();
    RegistraLogPlugBoleto(
        Log,
        "Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos: o serviço respondeu HTTP " +
            std::to_string(status) + ".",
        clRed);
    if (status == 400 || status == 401 || status == 403 || status == 404)
      MessageDlg("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ", mtWarning, {mbOK});
    return {};
  }
}
