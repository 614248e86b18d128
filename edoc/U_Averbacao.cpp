/*
 * Sends the XML of a CT-e, or of its cancellation, to the insurer's endorsement web service and
 * turns the answer into a TXMLAverbacao. enviaAverbacao drives it: it loads the credentials and
 * XML from the database, stops early when the service is not to be used, calls the SOAP operation
 * and passes the answer to leRetornoAverbacao. The service is described by constant tables, from
 * which one shared type unit is built on first use. RegisterATMWebSvr enters that interface in a
 * registry with its namespace, encoding and call style.
 */
#include "edoc/U_Averbacao.h"

#include "core/edoc_conexao.h"
#include "core/module_settings.h"
#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/base/text.h"
#include "platform/db/field_values.h"
#include "platform/xml/load_checks.h"

#include <pugixml.hpp>

#include <mutex>

namespace {

constexpr std::string_view kInterfaceGuid = "{6C1E2A75-0B4D-4E8A-9F3C-2D7A51B8E904}";
// Serves both as the registered namespace and as the prefix of the SOAPAction, so a change here
// alters both.
constexpr const char* kNamespace = "urn:ATMWebSvr";

// The order matters: enviaAverbacao passes its values by position, as user, password, ATM code and
// XML.
constexpr TParamDecl kAverbaCTe[] = {
    {"usuario", "string"}, {"senha", "string"}, {"codatm", "string"}, {"xmlCTe", "string"}};
constexpr TParamDecl kAverbaNFe[] = {
    {"usuario", "string"}, {"senha", "string"}, {"codatm", "string"}, {"xmlNFe", "string"}};
// Amounts, dates and times are declared as strings too, so a caller would have to format them
// itself.
constexpr TParamDecl kAverbaATM[] = {{"usuario", "string"},
                                     {"senha", "string"},
                                     {"codatm", "string"},
                                     {"Serie", "string"},
                                     {"Numero", "string"},
                                     {"UFOrigem", "string"},
                                     {"UFDestino", "string"},
                                     {"Urbano", "string"},
                                     {"TipoMercadoria", "string"},
                                     {"ValorMercadoria", "string"},
                                     {"Placa", "string"},
                                     {"CodigoLiberacao", "string"},
                                     {"CPFMotorista", "string"},
                                     {"CNPJEmissor", "string"},
                                     {"OCD", "string"},
                                     {"IC", "string"},
                                     {"RI", "string"},
                                     {"TranspProprio", "string"},
                                     {"DataEmissao", "string"},
                                     {"TipoDocto", "string"},
                                     {"TipoTransporte", "string"},
                                     {"TipoMovimento", "string"},
                                     {"TaxaRCFDC", "string"},
                                     {"PercursoComplementar", "string"},
                                     {"PercursoComplementarTransporte", "string"},
                                     {"PercursoComplementarUFOrigem", "string"},
                                     {"PercursoComplementarUFDestino", "string"},
                                     {"RGMotorista", "string"},
                                     {"Ramo", "string"},
                                     {"Filial", "string"},
                                     {"Rastreado", "string"},
                                     {"Escolta", "string"},
                                     {"Observacoes", "string"},
                                     {"ValorContainner", "string"},
                                     {"ValorAcessorios", "string"},
                                     {"MeiosProprios", "string"},
                                     {"DataEmbarque", "string"},
                                     {"ValorFrete", "string"},
                                     {"ValorDespesas", "string"},
                                     {"ValorImpostos", "string"},
                                     {"ValorLucrosEsperados", "string"},
                                     {"ValorAvarias", "string"},
                                     {"CodigoDaMercadoria", "string"},
                                     {"HoraEmbarque", "string"},
                                     {"CEPOrigem", "string"},
                                     {"CEPDestino", "string"},
                                     {"CNPJDDR", "string"},
                                     {"MercadoriaNova", "string"},
                                     {"TipoDeViagem", "string"}};
constexpr TParamDecl kListaErros[] = {{"usuario", "string"}, {"senha", "string"}, {"codatm", "string"}};
constexpr TParamDecl kAddBackMail[] = {{"usuario", "string"},       {"senha", "string"},   {"codatm", "string"},
                                       {"aplicacao", "string"},     {"assunto", "string"}, {"remetentes", "string"},
                                       {"destinatarios", "string"}, {"corpo", "string"},   {"chave", "string"},
                                       {"chaveresp", "string"}};

// The port type's operations in order; only averbaCTe20 is called.
constexpr TMethodDecl kMetodos[] = {{"averbaCTe", kAverbaCTe, "string"},    {"averbaCTe20", kAverbaCTe, "string"},
                                    {"averbaNFe", kAverbaNFe, "string"},    {"averbaNFe20", kAverbaNFe, "string"},
                                    {"averbaATM", kAverbaATM, "string"},    {"listaErros", kListaErros, "string"},
                                    {"AddBackMail", kAddBackMail, "string"}};

// A CT-e without a matching insurance row and insurer gives no row at all. NVL lets a null
// SITUACAO_AVERBACAO through, since comparing null with 'C' would not be true and would drop the
// row. When several rows match, the order makes the one with the lowest ID_CTE_SEGURO come first,
// and carregaEnvioAverbacao reads only that one.
constexpr const char* kSqlEnvio =
    "SELECT /*PRG #8115*/ C.ARQUIVO_CTE, C.XML_CANCELAMENTO, S.UTILIZA_WEB_SERVICE, S.CODIGO_ATM,\n"
    "       S.USUARIO_WEB_SERVICE, S.SENHA_WEB_SERVICE\n"
    "  FROM NORVA_FIS.CTE C, NORVA_FIS.CTE_SEGURO CS, NORVA_FIS.SEGURADORA S\n"
    " WHERE CS.ID_CTE = C.ID_CTE AND S.ID_SEGURADORA = CS.ID_SEGURADORA\n"
    "   AND C.ID_CTE = :ID_CTE AND C.TIPO_CTE = 0 AND CS.RESPONSAVEL_SEGURO = 4\n"
    "   AND NVL(CS.SITUACAO_AVERBACAO, 'P') <> 'C'\n"
    " ORDER BY CS.ID_CTE_SEGURO";

// A child element's text; a missing child reads as empty.
std::string Filho(pugi::xml_node no, const char* nome) { return no.child(nome).text().as_string(); }

// The password must not leave in a text the caller logs, whatever the peer echoed.
std::string SemSenha(std::string texto, const std::string& senha) {
  // An empty text is found at any position, so the loop below would go on inserting asterisks
  // without end.
  if (senha.empty()) return texto;
  for (auto pos = texto.find(senha); pos != std::string::npos; pos = texto.find(senha, pos))
    texto.replace(pos, senha.size(), "***");
  return texto;
}

}  // namespace

// The unit is built once, at the first call, and lives until the program ends, so the references
// handed out by this function and by ATMWebSvrPortType stay valid. It is resolved before anyone
// can see it.
const TTypeUnit& ATMWebSvrTypes() {
  static const TTypeUnit unit = [] {
    TTypeUnit declarada;
    declarada.DeclareInterface("ATMWebSvrPortType", std::string(kInterfaceGuid), kMetodos);
    declarada.Resolve();
    return declarada;
  }();
  return unit;
}

const TInterfaceInfo& ATMWebSvrPortType() { return ATMWebSvrTypes().Interface("ATMWebSvrPortType"); }

// Takes the registry as an argument, so one other than the global can be filled; the overload
// without arguments fills the global one.
void RegisterATMWebSvr(TInvokableClassRegistry& interfaces) {
  const TInterfaceInfo& intf = ATMWebSvrPortType();
  interfaces.RegisterInterface(intf, kNamespace, "ISO-8859-1");
  // The placeholder stands for the name of the method called: averbaCTe20 gives
  // "urn:ATMWebSvr#averbaCTe20".
  interfaces.RegisterDefaultSOAPAction(intf, std::string(kNamespace) + "#%operationName%");
  interfaces.RegisterInvokeOptions(intf, ioDocument | ioLiteral);
}

// May be called repeatedly and from several threads: the registration runs once. If it throws, the
// flag stays unset and the next call tries again.
void RegisterATMWebSvr() {
  static std::once_flag once;
  std::call_once(once, [] { RegisterATMWebSvr(InvRegistry()); });
}

// A given Endereco is used exactly as it stands. Only when it is empty is the address built from
// the module setting, and a missing setting raises before any client is made. The unnamed flag has
// no effect.
std::unique_ptr<THTTPRIO> obtemServicoATM(bool, const std::string& Endereco,
                                          const TInvokableClassRegistry& interfaces) {
  std::string endereco = Endereco;
  if (endereco.empty()) {
    std::string host = ConfiguracaoModulo(VariavelEnderecoAverbacao);
    if (host.empty()) throw Exception("Endereço do serviço de averbação não configurado!");
    while (!host.empty() && host.back() == '/') host.pop_back();
    // Closing slashes were cut from the setting, so it may be stored with or without them and the
    // path still starts with a single one.
    endereco = host + "/index.soap";
  }
  return std::make_unique<THTTPRIO>(ATMWebSvrPortType(), endereco, interfaces);
}

void carregaEnvioAverbacao(TEnvioAverbacao& Envio, double IdCte) {
  // Clears what an earlier load left behind; when the query finds nothing, the caller gets the
  // type's default values.
  Envio = TEnvioAverbacao{};
  auto q = Consulta(kSqlEnvio, {{"ID_CTE", Variant(IdCte)}});
  if (q->IsEmpty()) return;
  // A null flag counts as not using the service, like any value other than 1.
  Envio.utilizaWebService = !Vazio(*q, "UTILIZA_WEB_SERVICE") && Num(*q, "UTILIZA_WEB_SERVICE") == 1;
  Envio.usuario = Texto(*q, "USUARIO_WEB_SERVICE");
  Envio.senha = Texto(*q, "SENHA_WEB_SERVICE");
  Envio.codAtm = Texto(*q, "CODIGO_ATM");
  Envio.xmlCte = Texto(*q, "ARQUIVO_CTE");
  Envio.xmlCteCancel = Texto(*q, "XML_CANCELAMENTO");
  // A row that was found gives 1 or 0 and never -1, which is how enviaAverbacao can tell an unused
  // service from a missing insurer.
  Envio.retorno = Envio.utilizaWebService ? 1 : 0;
}

// Sending and cancelling use the same operation and differ only in the XML passed. When the
// service is not used, the outcome is reported in Retorno without any call; failures of the call
// or of reading the answer leave as exceptions.
void enviaAverbacao(bool Cancelamento, TXMLAverbacao& Retorno, double IdCte) {
  // 1.
  TEnvioAverbacao envio;
  carregaEnvioAverbacao(envio, IdCte);
  // 2.
  if (!envio.utilizaWebService) {
    // Resets the whole result, so a record reused by the caller keeps no protocol or error from an
    // earlier call.
    Retorno = TXMLAverbacao{};
    Retorno.tipoRetorno = envio.retorno == -1 ? trNaoPossuiSeguradora : trNaoUtilizaWebService;
    return;
  }
  // 3.
  std::string resposta;
  try {
    const std::unique_ptr<THTTPRIO> servico = obtemServicoATM(false, "");
    const TSoapValue r = servico->Invoke(
        "averbaCTe20", {envio.usuario, envio.senha, envio.codAtm, Cancelamento ? envio.xmlCteCancel : envio.xmlCte});
    // Throws if the value returned is not a string; the handlers below deal with that as with a
    // failed call.
    resposta = std::get<std::string>(r);
    leRetornoAverbacao(resposta, Retorno);
  } catch (const EAbort&) {
    // Caught ahead of the general handler so that an abort keeps its type and is not turned into
    // an ordinary Exception.
    throw;
  } catch (const std::exception& e) {
    const std::string texto = e.what();
    // A message without the password is rethrown as it is, with its original type. Only one that
    // contains it is replaced by a new Exception, which loses the type.
    if (envio.senha.empty() || texto.find(envio.senha) == std::string::npos) throw;
    throw Exception(SemSenha(texto, envio.senha));
  }
}

// Fills Retorno from the raw answer. The text is stored in Retorno.XML before it is parsed, so
// after a parsing error the caller still holds what the service sent, with the other fields at
// their defaults.
void leRetornoAverbacao(const std::string& Resposta, TXMLAverbacao& Retorno) {
  Retorno = TXMLAverbacao{};
  // 1.
  const std::string maiusculas = MaiusculasAscii(Resposta);
  const bool averbado = maiusculas.find("<AVERBADO>") != std::string::npos;
  // AVERBADO takes precedence: an answer with both marks is not treated as a test.
  const bool teste = !averbado && maiusculas.find("<TESTE>") != std::string::npos;
  // 2. An answer that is no XML raises the load's error.
  Retorno.XML = Resposta;
  pugi::xml_document documento;
  std::string convertido;
  xml_load::Load(documento, Resposta, pugi::parse_default | pugi::parse_comments | pugi::parse_pi, convertido);
  const pugi::xml_node raiz = documento.document_element();
  // Without either mark the answer is read as an error. If the element is missing, pugixml returns
  // a null node, whose children and texts read as empty, so the lookups below need no checks of
  // their own.
  const pugi::xml_node no = raiz.child(averbado ? "AVERBADO" : teste ? "TESTE" : "ERRO");
  Retorno.NumDoc = Filho(no, "NUMDOC");
  Retorno.SerieDoc = Filho(no, "SERIEDOC");
  Retorno.FilialDoc = Filho(no, "FILIALDOC");
  Retorno.CNPJEmissor = Filho(no, "CNPJEMISSOR");
  if (averbado || teste) {
    // 3.
    const pugi::xml_node protocolo = no.child("PROTOCOLO");
    Retorno.DataAverbacao = Filho(protocolo, "DATA");
    Retorno.HoraAverbacao = Filho(protocolo, "HORA");
    Retorno.ProtocoloAverbacao = Filho(protocolo, "PROTOCOLONUMERO");
    Retorno.tipoRetorno = averbado ? trAverbado : trTeste;
    return;
  }
  // 4. "001": the CT-e was endorsed before; the protocol comes inside the error's detail.
  const pugi::xml_node detalhe = no.child("ERRODETALHE");
  Retorno.CodigoErro = Filho(detalhe, "CODIGO");
  Retorno.ValorEnviado = Filho(detalhe, "VALORENVIADO");
  Retorno.ValorEsperado = Filho(detalhe, "VALORESPERADO");
  Retorno.Limite = Filho(detalhe, "LIMITE");
  Retorno.DescCompletaErro = Filho(detalhe, "DESCCOMPLETA");
  // Set even when the answer has no ERRO element; the error fields are then empty but the type
  // still reports a failure.
  Retorno.tipoRetorno = trErroAverbacao;
  // Compared as text, so the leading zeros count and "1" would not match.
  if (Retorno.CodigoErro == "001") {
    // Here the protocol lies below ERRODETALHE, not directly below the result element as in a
    // plain success.
    const pugi::xml_node protocolo = detalhe.child("PROTOCOLO");
    Retorno.DataAverbacao = Filho(protocolo, "DATA");
    Retorno.HoraAverbacao = Filho(protocolo, "HORA");
    Retorno.ProtocoloAverbacao = Filho(protocolo, "PROTOCOLONUMERO");
    // Turns the error into a success while CodigoErro and the description stay filled, so callers
    // must judge the outcome by tipoRetorno and not by an empty error code.
    Retorno.tipoRetorno = trAverbado;
  }
}
