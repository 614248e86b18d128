/*
 * Runs an order's payment link and card transaction operations against the Cielo Checkout API and
 * records the results in the database. The public operations all go through Executa, which loads
 * the order with LePedido, checks what the operation needs, has ValidaToken renew the access
 * token, sends the request and hands the JSON answer to the matching GravaRetorno function. Those
 * functions read the answer before they open a TBloco, so an unusable answer changes no row.
 * Failures travel up as exceptions and Executa returns their text; success is the text "OK".
 * Amounts are sent as text in cents and stored in the history divided by 100.
 */
#include "integrations/Cielo_API_Checkout.h"

#include <cmath>
#include <memory>
#include <optional>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/net/json_values.h"

namespace {

using TOperacao = TCieloCheckout::TOperacao;

constexpr const char* RetornoVazio = "Retorno da API vazio. Por favor verifique.";
// In hours; TDateTime counts days, so the uses divide by 24: 360 / 24 gives an authorization 15
// days. Being a double, it keeps that division from truncating if the hours change.
constexpr double HorasValidade = 360;

// The text is more than a label: Executa uses it as the resource key for RecursoHabilitado and
// RetornaNomeServico, so a changed spelling would look up another resource.
const char* NomeOperacao(TOperacao Operacao) {
  switch (Operacao) {
    case TOperacao::CriarLinkPagamento: return "CriarLinkPagamento";
    case TOperacao::AtualizarLinkPagamento: return "AtualizarLinkPagamento";
    case TOperacao::ConsultarLinkPagamento: return "ConsultarLinkPagamento";
    case TOperacao::ExcluirLinkPagamento: return "ExcluirLinkPagamento";
    case TOperacao::ConsultarPagamentoCheckoutOrderNumber: return "ConsultarPagamentoCheckoutOrderNumber";
    case TOperacao::ConsultarPagamentoIDLink: return "ConsultarPagamentoIDLink";
    case TOperacao::CapturarTransacao: return "CapturarTransacao";
    case TOperacao::CancelarTransacao: return "CancelarTransacao";
  }
  // Reached only by a value outside the enumeration, since each enumerator returns above.
  return "";
}

// The letter goes to RequestJson, which gets it twice. Capturing and cancelling a transaction
// count as updates ("U"), not as insertions or deletions.
const char* LetraMetodo(TOperacao Operacao) {
  switch (Operacao) {
    case TOperacao::CriarLinkPagamento: return "I";
    case TOperacao::AtualizarLinkPagamento:
    case TOperacao::CapturarTransacao:
    case TOperacao::CancelarTransacao: return "U";
    case TOperacao::ExcluirLinkPagamento: return "D";
    // The three Consultar operations end here, and so would a new enumerator that has no case of
    // its own.
    default: return "G";
  }
}

// A failure text that ends the operation.
struct TFalha {
  // Executa returns this text to its caller unchanged, so it has to be readable by the user.
  std::string Texto;
};

// Marked noreturn so that callers such as Campo can use it as the end of a path without returning
// a value.
[[noreturn]] void SemCampo(const std::string& nome) {
  throw TFalha{"Retorno da API sem o campo " + nome + ". Por favor verifique."};
}

// Returns a reference into objeto, not a copy, so the parsed document must outlive it; the
// recorders keep theirs in a local variable for that reason. A value that is not an object counts
// as lacking the field, which lets nested calls such as cart, then items, fail with the field's
// name.
const TJSONObject& Campo(const TJSONObject& objeto, const std::string& nome) {
  if (!objeto.is_object() || !objeto.contains(nome)) SemCampo(nome);
  return objeto.at(nome);
}

// A string comes back without its JSON quotes and anything else as its JSON text: "abc" gives abc,
// 15 gives 15 and a null gives the word null.
std::string Texto(const TJSONObject& valor) { return valor.is_string() ? valor.get<std::string>() : valor.dump(); }

// An integer pair (a number or a text of digits), as the service writes cents and statuses.
long long Inteiro(const TJSONObject& objeto, const std::string& nome) {
  // A missing field fails in Campo, so the callers that treat a field as optional test contains
  // first.
  const TJSONObject& valor = Campo(objeto, nome);
  if (valor.is_number_integer()) return valor.get<long long>();
  const std::string texto = Trim(Texto(valor));
  // The emptiness test must come first because texto[0] is read next. A lone "-" has nothing after
  // its sign for the search to reject, hence the last test. "-250" passes; "12.5" and "1e3" do
  // not.
  const bool digitos = !texto.empty() &&
                       texto.find_first_not_of("0123456789", texto[0] == '-' ? 1 : 0) == std::string::npos &&
                       texto != "-";
  if (!digitos) throw TFalha{"'" + Texto(valor) + "' não é um número inteiro válido"};
  // Digits beyond the range of long long make stoll throw std::out_of_range, which Executa turns
  // into its result text through the std::exception handler.
  return std::stoll(texto);
}

// The result is in UTC. A text that is not a date leaves as TFalha with the converter's own
// message, like the other faults of an answer.
TDateTime DataIso(const TJSONObject& objeto, const std::string& nome) {
  try {
    return IsoParaDataHoraUtc(Texto(Campo(objeto, nome)));
  } catch (const EConvertError& e) {
    throw TFalha{e.Message()};
  }
}

TJSONObject LeResposta(const std::string& resposta) {
  if (resposta.empty()) throw TFalha{RetornoVazio};
  // With exceptions turned off, malformed JSON yields a discarded value instead of a throw. That
  // value is not an object, so the next test rejects it together with arrays and bare values.
  TJSONObject documento = TJSONObject::parse(resposta, nullptr, false);
  if (!documento.is_object()) throw TFalha{"Retorno da API fora do formato esperado. Por favor verifique."};
  return documento;
}

// The statements of one recorder run together: all of them or none.
class TBloco {
public:
  // The transaction starts here, so an instance is created only after the answer has been read and
  // checked. It keeps a reference, and the database must outlive it.
  explicit TBloco(TDatabase& base) : base_(base) { base_.StartTransaction(); }
  // Leaving the scope without Confirma, as an exception does, rolls the statements back. Errors of
  // the rollback are swallowed because a throw from a destructor would end the program and hide
  // the first failure.
  ~TBloco() {
    if (base_.InTransaction()) try {
        base_.Rollback();
      } catch (...) {}
  }
  // Must be the last step of the block: what is not confirmed is undone when the object goes out
  // of scope.
  void Confirma() { base_.Commit(); }

private:
  TDatabase& base_;
};

// Adds a row on each call and updates none. LePedido reads the value of the row with the highest
// id as the amount sent, so what is passed as valor here decides later captures and cancellations.
void InsereHistorico(TDatabase& base, double pedido, const std::string& operacao, TDateTime evento,
                     std::optional<TDateTime> vigencia, std::optional<double> valor, int status,
                     const std::string& bandeira = {}, const std::string& autorizacao = {},
                     const std::string& link = {}) {
  // DATA is the moment of recording and DATA_EVENTO the moment given by the caller. An absent
  // validity or value is bound as null rather than as zero.
  ExecutaEm(
      base,
      "INSERT INTO NORVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO,\n"
      "       DATA, DATA_EVENTO, VIGENCIA_AUTORIZACAO, VALOR, STATUS, BANDEIRA, CODIGO_AUTORIZACAO, "
      "LINK_PREAUTORIZACAO)\n"
      "VALUES (NORVA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO.NEXTVAL, :PEDIDO, :OPERACAO, :DATA, :EVENTO, :VIGENCIA, "
      ":VALOR,\n"
      "        :STATUS, :BANDEIRA, :AUTORIZACAO, :LINK)",
      {{"PEDIDO", pedido},
       {"OPERACAO", operacao},
       {"DATA", Variant::FromDateTime(Now())},
       {"EVENTO", Variant::FromDateTime(evento)},
       {"VIGENCIA", vigencia ? Variant::FromDateTime(*vigencia) : Variant()},
       {"VALOR", valor ? Variant(*valor) : Variant()},
       {"STATUS", status},
       {"BANDEIRA", bandeira},
       {"AUTORIZACAO", autorizacao},
       {"LINK", link}});
}

// Serves creation ("I"), update ("U"), query ("G") and deletion ("D") of a link. The first three
// are recorded alike; a deletion ignores the answer's body and blanks the link's id and address.
void GravaRetornoLink(TDatabase& base, double pedido, const std::string& resposta, const std::string& tipo) {
  std::string idLink, urlLink;
  std::optional<TDateTime> vigencia;
  std::optional<double> valor;
  if (tipo != "D") {
    const TJSONObject documento = LeResposta(resposta);
    idLink = Texto(Campo(documento, "id"));
    urlLink = Texto(Campo(documento, "shortUrl"));
    // The service gives cents: a price of 12345 is stored as 123.45.
    valor = static_cast<double>(Inteiro(documento, "price")) / 100;
    // Without an expiration date in the answer, the link is taken to be valid for 15 days from
    // now.
    vigencia = documento.contains("expirationDate") ? DataIso(documento, "expirationDate") : Now() + HorasValidade / 24;
  }
  TBloco bloco(base);
  // A live link sets SITUACAO to "E" and CARTAO_SITUACAO to "P"; a deleted one sets
  // CARTAO_SITUACAO to "C".
  ExecutaEm(
      base,
      "UPDATE NORVA_VEN.PEDIDO SET ID_LINK = :ID_LINK, URL_LINK = :URL_LINK, SITUACAO = NVL(:SITUACAO, SITUACAO),\n"
      "       CARTAO_SITUACAO = :CARTAO_SITUACAO\n"
      " WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
      {{"ID_LINK", idLink},
       {"URL_LINK", urlLink},
       {"SITUACAO", tipo == "D" ? std::string() : std::string("E")},
       {"CARTAO_SITUACAO", tipo == "D" ? "C" : "P"},
       {"PEDIDO", pedido}});
  // Status 5 for a deletion and 1 otherwise are the numbers RetornaStatusTransacao gives to
  // cancelled and pending. The operation "A" is the one AutorizacaoVigente searches for, with the
  // validity stored here.
  InsereHistorico(base, pedido, tipo == "D" ? "C" : "A", Now(), vigencia, valor, tipo == "D" ? 5 : 1, {}, {}, urlLink);
  // Runs before the commit, so an error in the notification leaves through the block's rollback. A
  // deletion notifies nobody.
  if (tipo != "D")
    ExecutaEm(base, "BEGIN NORVA_VEN.PKG_PEDIDO.INSERIR_NOTIFICACAO_LINK_PGTO(:PEDIDO); END;", {{"PEDIDO", pedido}});
  bloco.Confirma();
}

// Records the payment found through the order number. Reading and interpreting come first, and a
// status with nothing to record returns before a transaction is opened.
void GravaRetornoPagamentoOrderNumber(TDatabase& base, double pedido, const std::string& resposta) {
  const TJSONObject documento = LeResposta(resposta);
  const TJSONObject& itens = Campo(Campo(documento, "cart"), "items");
  if (!itens.is_array() || itens.empty()) SemCampo("items");
  // The amount is the unitPrice of the first item alone, in cents; when that item has none, the
  // history gets 0 instead of a failure.
  const long long centavos =
      itens.front().is_object() && itens.front().contains("unitPrice") ? Inteiro(itens.front(), "unitPrice") : 0;
  const TJSONObject& pagamento = Campo(documento, "payment");
  const TDateTime evento = DataIso(pagamento, "createdDate");
  // The 15 days count from the end of the payment, not from the moment of this query.
  const TDateTime vigencia = DataIso(pagamento, "finishedDate") + HorasValidade / 24;
  const int status = RetornaStatusTransacao(Texto(Campo(pagamento, "status")));
  // The contains test is needed: on a constant JSON object, operator[] with a missing key is
  // undefined behaviour.
  const std::string autorizacao = pagamento.contains("authorizationCode") ? Texto(pagamento["authorizationCode"]) : "";
  const std::string bandeira = pagamento.contains("brand") ? Texto(pagamento["brand"]) : "";
  std::string cartao, operacao;
  // Denied (3) gives "R"; expired, cancelled and chargeback (4, 5, 8) give "C"; paid and
  // authorized (2, 7) give "A". The history operation is "C" for the first two groups and "F" for
  // the last.
  switch (status) {
    case 3: cartao = "R", operacao = "C"; break;
    case 4:
    case 5:
    case 8: cartao = "C", operacao = "C"; break;
    case 2:
    case 7: cartao = "A", operacao = "F"; break;
    default: return;  // pending, not finished, unknown: nothing to record
  }
  TBloco bloco(base);
  ExecutaEm(base,
            "UPDATE NORVA_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO\n"
            " WHERE SEQUENCIAL_PEDIDO = :PEDIDO AND CARTAO_SITUACAO <> :CARTAO_SITUACAO",
            {{"CARTAO_SITUACAO", cartao}, {"PEDIDO", pedido}});
  // Written even when the update above matched no row because the order already had this
  // situation.
  InsereHistorico(base, pedido, operacao, evento, vigencia, static_cast<double>(centavos) / 100, status, bandeira,
                  autorizacao);
  bloco.Confirma();
}

// Records the payment found through the link. Unlike the query by order number, it also stores the
// order number and changes SITUACAO.
void GravaRetornoPagamentoIDLink(TDatabase& base, double pedido, const std::string& resposta) {
  const TJSONObject documento = LeResposta(resposta);
  const TJSONObject& pedidos = Campo(documento, "orders");
  if (!pedidos.is_array()) SemCampo("orders");
  // A link nobody has paid yet has no orders. That is no failure: nothing is recorded and the
  // operation still ends with "OK".
  if (pedidos.empty()) return;
  // Only the first order of the list is considered, whatever the number of payments made through
  // the link.
  const TJSONObject& primeiro = pedidos.front();
  const std::string orderNumber = Texto(Campo(primeiro, "orderNumber"));
  const TJSONObject& pagamento = Campo(primeiro, "payment");
  const TDateTime evento = DataIso(pagamento, "createdDate");
  const int status = RetornaStatusTransacao(Texto(Campo(pagamento, "status")));
  const long long centavos = Inteiro(pagamento, "price");
  std::string situacao, cartao, operacao;
  // Same grouping of statuses as in the query by order number, but a paid or authorized one is
  // recorded with the operation "P" instead of "F".
  switch (status) {
    case 3: situacao = "C", cartao = "R", operacao = "C"; break;
    case 4:
    case 5:
    case 8: situacao = "C", cartao = "C", operacao = "C"; break;
    case 2:
    case 7: situacao = "A", cartao = "A", operacao = "P"; break;
    default: return;
  }
  TBloco bloco(base);
  ExecutaEm(base, "BEGIN NORVA.PKG_RPL.ENABLE_REPLICATION_MODE; END;");
  // ORDER_NUMBER_LINK is what later queries by order number, captures and cancellations build
  // their address from; NVL keeps the stored number if a null arrives.
  ExecutaEm(
      base,
      "UPDATE NORVA_VEN.PEDIDO SET ORDER_NUMBER_LINK = NVL(:ORDER_NUMBER, ORDER_NUMBER_LINK), SITUACAO = :SITUACAO,\n"
      "       CARTAO_SITUACAO = :CARTAO_SITUACAO, DATA_ALTERACAO = :AGORA\n"
      " WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
      {{"ORDER_NUMBER", orderNumber},
       {"SITUACAO", situacao},
       {"CARTAO_SITUACAO", cartao},
       {"AGORA", Variant::FromDateTime(Now())},
       {"PEDIDO", pedido}});
  InsereHistorico(base, pedido, operacao, evento, Now() + HorasValidade / 24, static_cast<double>(centavos) / 100,
                  status);
  bloco.Confirma();
  ExecutaEm(base, "BEGIN NORVA.PKG_RPL.DISABLE_REPLICATION_MODE; END;");
}

// Here the service answers with a status number rather than a word. centavos is the invoiced
// amount in cents, so 9000 enters the history as 90.00.
void GravaRetornoTransacao(TDatabase& base, double pedido, const std::string& resposta, bool captura, double centavos) {
  const TJSONObject documento = LeResposta(resposta);
  const long long status = Inteiro(documento, "status");
  if (captura) {
    // Only a capture is checked this way: statuses 2 and 7 have no word and go on, while 1, 3, 4,
    // 5, 6 and 8 end in a failure before a row is touched.
    const char* palavra = status == 1 || status == 6 ? "Transação em processamento"
                          : status == 3              ? "Transação não autorizada"
                          : status == 4              ? "Transação expirada"
                          : status == 5              ? "Transação cancelada pelo logista"
                          : status == 8              ? "Transação cancelada pelo cliente"
                                                     : nullptr;
    if (palavra) throw TFalha{std::string("Erro ao capturar a transação: ") + palavra};
  }
  // A number outside 1 to 8 records nothing and is not reported as an error.
  if (status < 1 || status > 8) return;
  TBloco bloco(base);
  ExecutaEm(base, "UPDATE NORVA_VEN.PEDIDO SET CARTAO_SITUACAO = :CARTAO_SITUACAO WHERE SEQUENCIAL_PEDIDO = :PEDIDO",
            {{"CARTAO_SITUACAO", captura ? "A" : "C"}, {"PEDIDO", pedido}});
  InsereHistorico(base, pedido, captura ? "V" : "C", Now(), std::nullopt, centavos / 100, static_cast<int>(status));
  bloco.Confirma();
}

// The link document: creation carries "showDescription", an update does not.
TJSONObject DocumentoLink(const TPedido& pedido, bool criacao) {
  TJSONObject documento;
  documento["Type"] = "Asset";
  documento["name"] = "Pedido (" + pedido.NUMERO_PEDIDO + ")";
  documento["description"] = pedido.DESCRICAO_PRODUTOS;
  if (criacao) documento["showDescription"] = "true";
  // Price and weight are texts already prepared by LePedido: digits only, in cents and in grams.
  documento["price"] = pedido.VALOR_TOTAL;
  documento["weight"] = pedido.PESO;
  // The double braces make a JSON object with one pair, {"type": "Free"}.
  documento["shipping"] = {{"type", "Free"}};
  documento["SoftDescriptor"] = "Pedido" + pedido.NUMERO_PEDIDO;
  return documento;
}

std::string TextoDigitos(double valor, int casas) {
  const double escala = std::pow(10.0, casas);
  const long long inteiro = std::llround(std::fabs(valor) * escala);
  std::string digitos = std::to_string(inteiro);
  if (static_cast<int>(digitos.size()) < casas) digitos.insert(0, casas - digitos.size(), '0');
  return (valor < 0 && inteiro != 0 ? "-" : "") + digitos;
}

// A number right-aligned in a fixed-width mask as an Oracle mask without "fm" writes it:
// one place for the sign, then the mask's width.
std::string Alinhado(const std::string& texto, std::size_t largura) {
  // Computed as a signed number so that a text longer than the width gives a negative count, and
  // so no padding, instead of wrapping round. With width 10, a text of 5 characters gets 5 spaces.
  const int falta = static_cast<int>(largura) - Length(texto);
  return std::string(falta > 0 ? falta : 0, ' ') + texto;
}

}  // namespace

// Accepts the Portuguese and the English words in either case: "Paid" becomes "PAID" and gives 2.
// The match is exact, without trimming, and an unlisted word gives 0, which the recorders treat as
// nothing to record.
int RetornaStatusTransacao(const std::string& Status) {
  std::string palavra = Status;
  // Raises only the letters a to z; the bytes of an accented letter stay as they came.
  for (char& c : palavra)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  static const std::pair<const char*, int> tabela[] = {
      {"PENDENTE", 1},       {"PENDING", 1},      {"PAGO", 2},       {"PAID", 2},       {"NEGADO", 3},    {"DENIED", 3},
      {"EXPIRADO", 4},       {"EXPIRED", 4},      {"CANCELADO", 5},  {"CANCELED", 5},   {"ANULADO", 5},   {"VOIDED", 5},
      {"NÃO FINALIZADO", 6}, {"NOT FINISHED", 6}, {"AUTORIZADO", 7}, {"AUTHORIZED", 7}, {"CHARGEBACK", 8}};
  for (const auto& [texto, numero] : tabela)
    if (palavra == texto) return numero;
  return 0;
}

std::string TextoCentavos(double Valor) { return TextoDigitos(Valor, 2); }
// Kilograms with three places are grams: 1.5 gives "1500".
std::string TextoGramas(double Quilos) { return TextoDigitos(Quilos, 3); }

// Returns false and leaves Pedido untouched when no row is found, which includes an order without
// a matching ESPECIE_COBRANCA, as that join is an inner one.
bool LePedido(TDatabase& Base, double SequencialPedido, TPedido& Pedido) {
  // VALOR_ENVIADO is the value of the newest history row, or 0 if there is none. VALOR_TITULOS is
  // a sum, hence null when the order has no receivable titles.
  auto q = ConsultaEm(
      Base,
      "SELECT P.NUMERO_PEDIDO, P.ID_LINK, P.ORDER_NUMBER_LINK, P.CARTAO_SITUACAO, E.TIPO_INTEGRACAO_API,\n"
      "       E.ID_INTEGRACAO_API, NVL(NORVA_VEN.PKG_PEDIDO.BUSCA_VALOR_PRE_AUTORIZACAO(P.SEQUENCIAL_PEDIDO), 0) "
      "VALOR_TOTAL,\n"
      "       NVL((SELECT H.VALOR FROM NORVA_VEN.HISTORICO_TRANSACAO_CARTAO H\n"
      "             WHERE H.ID_HISTORICO_TRANSACAO_CARTAO = (SELECT MAX(U.ID_HISTORICO_TRANSACAO_CARTAO)\n"
      "                                                        FROM NORVA_VEN.HISTORICO_TRANSACAO_CARTAO U\n"
      "                                                       WHERE U.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)), 0) "
      "VALOR_ENVIADO,\n"
      "       (SELECT SUM(T.VALOR) FROM NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
      "          JOIN NORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
      "         WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR_TITULOS\n"
      "  FROM NORVA_VEN.PEDIDO P\n"
      "  JOIN NORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA\n"
      " WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
      {{"SEQUENCIAL_PEDIDO", SequencialPedido}});
  if (q->IsEmpty()) return false;
  // The number is read as floating point, so the "0" mask writes it without decimals; a null
  // becomes an empty text, not "0".
  Pedido.NUMERO_PEDIDO =
      q->FieldByName("NUMERO_PEDIDO").IsNull() ? "" : FormatFloat("0", q->FieldByName("NUMERO_PEDIDO").AsFloat());
  Pedido.ID_LINK = q->FieldByName("ID_LINK").AsString();
  Pedido.ORDER_NUMBER_LINK = q->FieldByName("ORDER_NUMBER_LINK").AsString();
  Pedido.CARTAO_SITUACAO = q->FieldByName("CARTAO_SITUACAO").AsString();
  Pedido.TIPO_INTEGRACAO_API = q->FieldByName("TIPO_INTEGRACAO_API").AsInteger();
  Pedido.ID_INTEGRACAO_API = q->FieldByName("ID_INTEGRACAO_API").IsNull()
                                 ? ""
                                 : FormatFloat("0", q->FieldByName("ID_INTEGRACAO_API").AsFloat());
  const double enviado = q->FieldByName("VALOR_ENVIADO").AsFloat();
  Pedido.VALOR_TOTAL = TextoCentavos(q->FieldByName("VALOR_TOTAL").AsFloat());
  Pedido.VALOR_ENVIADO = TextoCentavos(enviado);
  // With no titles yet, the invoiced amount equals the amount sent. Captures and cancellations
  // then pass the amount check and carry no amount parameter.
  Pedido.VALOR_TOTAL_NOTA =
      TextoCentavos(q->FieldByName("VALOR_TITULOS").IsNull() ? enviado : q->FieldByName("VALOR_TITULOS").AsFloat());

  // Each item's kilograms and value by how it was shipped and sold.
  auto itens = ConsultaEm(
      Base,
      "SELECT DESCRICAO, KG, PESO, ROUND(VALOR, 2) VALOR FROM (\n"
      "SELECT PR.DESCRICAO, I.SEQUENCIAL_ITEM_PEDIDO,\n"
      "       CASE WHEN NVL(I.EXPEDIDO, 0) = 1 AND I.EMBALAGEM = 'L'\n"
      "            THEN CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO ELSE I.QUANTIDADE END\n"
      "            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, "
      "0))\n"
      "            ELSE I.QUANTIDADE END KG,\n"
      "       CASE WHEN NVL(I.EXPEDIDO, 0) = 1\n"
      "            THEN CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO ELSE I.QUANTIDADE END\n"
      "            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, "
      "0))\n"
      "            ELSE I.QUANTIDADE END PESO,\n"
      "       I.VALOR_UNITARIO *\n"
      "       CASE WHEN NVL(I.EXPEDIDO, 0) = 1 AND I.TIPO_UNIDADE_MEDIDA = 'U'\n"
      "                 AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
      "            THEN CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO\n"
      "                      ELSE I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0)) END\n"
      "            WHEN NVL(I.EXPEDIDO, 0) = 1 AND I.TIPO_UNIDADE_MEDIDA = 'U'\n"
      "            THEN CASE WHEN NVL(I.QUANTIDADE_EXPEDIDO, 0) <> 0 THEN I.QUANTIDADE_EXPEDIDO ELSE I.QUANTIDADE END\n"
      "            WHEN NVL(I.EXPEDIDO, 0) = 1\n"
      "            THEN CASE WHEN NVL(I.QUANTIDADE_PESO, 0) <> 0 THEN I.QUANTIDADE_PESO ELSE I.QUANTIDADE END\n"
      "            WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'\n"
      "            THEN I.QUANTIDADE * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))\n"
      "            ELSE I.QUANTIDADE END VALOR\n"
      "  FROM NORVA_VEN.ITEM_PEDIDO I\n"
      "  LEFT JOIN NORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
      " WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) ITENS\n"
      " ORDER BY SEQUENCIAL_ITEM_PEDIDO",
      {{"SEQUENCIAL_PEDIDO", SequencialPedido}});
  // PESO adds up over all items, even those whose text is cut off below. It can differ from the KG
  // shown in the text, since the two follow different rules for shipped items.
  double peso = 0;
  std::string linhas;
  for (itens->First(); !itens->Eof(); itens->Next()) {
    peso += itens->FieldByName("PESO").AsFloat();
    // The cut to 20 characters comes first, so the padding count on the next line cannot be
    // negative. A description of 7 characters gets 13 spaces.
    std::string descricao = Copy(itens->FieldByName("DESCRICAO").AsString(), 1, 20);
    descricao += std::string(20 - Length(descricao), ' ');
    if (!linhas.empty()) linhas += ",";
    linhas += descricao + " - " + Alinhado(FormatFloat("#,##0.000", itens->FieldByName("KG").AsFloat()), 10) +
              "(KG) - R$" + FormatFloat("###,##0.00", itens->FieldByName("VALOR").AsFloat()) + "|";
  }
  // The cut happens while the commas between items are still in place, so they count towards the
  // 512 and the final text may be shorter.
  linhas = Copy(linhas, 1, 512);
  // Each item ends in "|" and the next begins after a comma, so "a|,b|" becomes "a|b|".
  for (std::size_t pos; (pos = linhas.find("|,")) != std::string::npos;) linhas.erase(pos + 1, 1);
  Pedido.PESO = TextoGramas(peso);
  Pedido.DESCRICAO_PRODUTOS = linhas;
  return true;
}

// True while the latest validity among the order's "A" rows, or the delivery date if they have
// none, has not passed. Without such a row there is no group, and the answer is false.
bool AutorizacaoVigente(TDatabase& Base, double SequencialPedido) {
  auto q = ConsultaEm(Base,
                      "SELECT P.DATA_ENTREGA\n"
                      "  FROM NORVA_VEN.HISTORICO_TRANSACAO_CARTAO H\n"
                      "  JOIN NORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = H.SEQUENCIAL_PEDIDO\n"
                      " WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND H.OPERACAO = 'A'\n"
                      " GROUP BY P.DATA_ENTREGA\n"
                      "HAVING NVL(MAX(H.VIGENCIA_AUTORIZACAO), P.DATA_ENTREGA) >= SYSDATE",
                      {{"SEQUENCIAL_PEDIDO", SequencialPedido}});
  return !q->IsEmpty();
}

// Makes sure a usable token is stored before a request that authenticates with it. A token still
// within its validity costs one query and no request.
void TCieloCheckout::ValidaToken(TZentrovaCheckoutConn& Conector, const std::string& AIdAPI) {
  TDatabase& base = Conector.FDConnection();
  auto api = ConsultaEm(base,
                        "SELECT ID_INTEGRACAO_API, NOME, USUARIO, SENHA, TRIM(TOKEN) TOKEN, VALIDADE_TOKEN\n"
                        "  FROM NORVA_MAT.INTEGRACAO_API WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API",
                        {{"ID_INTEGRACAO_API", StrToFloat(AIdAPI)}});
  // A missing row, a missing validity and a validity reached this very moment all count as
  // expired.
  const bool vencido = api->IsEmpty() || api->FieldByName("VALIDADE_TOKEN").IsNull() ||
                       Now() >= api->FieldByName("VALIDADE_TOKEN").AsDateTime();
  if (!vencido) return;
  try {
    // GerarToken: the token request goes with the API's basic credentials and is not logged.
    std::string resultado = "OK";
    // status starts at 0 on purpose: if the Token resource is not enabled, no request is made and
    // the range test below fails although resultado is still "OK".
    std::string resposta;
    int status = 0;
    if (Conector.RecursoHabilitado(AIdAPI, "Token"))
      resultado =
          Conector.RequestJson(AIdAPI, "I", Conector.RetornaNomeServico(AIdAPI, "Token"), "", "", TJSONObject::object(),
                               "", status, resposta, "I", TAutenticacao::BASIC, false, true);
    if (resultado != "OK" || status < 200 || status > 299) throw Exception("Falha ao gerar o Token de Autenticação.");
    // Malformed JSON, a missing field or a field of another type throws here and ends in the
    // handler below.
    const TJSONObject documento = TJSONObject::parse(resposta);
    const std::string token = documento.at("access_token").get<std::string>();
    const long long segundos = documento.at("expires_in").get<long long>();
    ExecutaEm(base,
              "UPDATE NORVA_MAT.INTEGRACAO_API SET TOKEN = :TOKEN, VALIDADE_TOKEN = :VALIDADE\n"
              " WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API",
              {{"TOKEN", token},
               {"VALIDADE", Variant::FromDateTime(Now() + segundos * 1000 / MSecsPerDay)},
               {"ID_INTEGRACAO_API", StrToFloat(AIdAPI)}});
  } catch (...) {
    // Whatever went wrong, the caller sees this one text; the details of the cause are dropped.
    throw TFalha{"Falha ao gerar novo token."};
  }
}

// Returns "OK" or the text of the failure instead of throwing for the exceptions handled below.
// AJsonRetorno receives the service's answer for the caller as well as for the recorder.
std::string TCieloCheckout::Executa(TOperacao Operacao, const std::string& AIdPedido, std::string& AJsonRetorno) {
  const std::string nome = NomeOperacao(Operacao);
  const std::string letra = LetraMetodo(Operacao);
  TZentrovaCheckoutConn conector;
  conector.TempoLimiteMs = TempoLimiteMs;
  std::string resultado;
  try {
    double chave = 0;
    // Text that is not a whole number becomes key 0: " 42 " gives 42, while "abc" and "12.5" give
    // 0 and go on to the search for the order.
    if (!TryStrToFloat(Trim(AIdPedido), chave) || chave != std::trunc(chave)) chave = 0;
    TDatabase& base = conector.FDConnection();
    // Has to precede LePedido, which asks the same package for the pre-authorization value used as
    // the link's price. The block commits by itself, so the change remains even if a later step
    // fails.
    if (Operacao == TOperacao::CriarLinkPagamento && !AIdPedido.empty() && AIdPedido != "0")
      ExecutaEm(base, "BEGIN NORVA_VEN.PKG_PEDIDO.ATUALIZA_PERC_PRE_AUTORIZACAO(:P_SEQUENCIAL_PEDIDO); COMMIT; END;",
                {{"P_SEQUENCIAL_PEDIDO", chave}});
    TPedido pedido;
    if (!LePedido(base, chave, pedido)) throw TFalha{"Pedido não foi encontrado, Verifique."};
    if (pedido.TIPO_INTEGRACAO_API != 1)
      throw TFalha{"Espécie de Cobrança não configurada para Checkout Cielo, Verifique."};

    // These four build their address from ID_LINK, so an order without a link is refused before
    // the service is called.
    const bool precisaLink =
        Operacao == TOperacao::AtualizarLinkPagamento || Operacao == TOperacao::ConsultarLinkPagamento ||
        Operacao == TOperacao::ExcluirLinkPagamento || Operacao == TOperacao::ConsultarPagamentoIDLink;
    const bool transacao = Operacao == TOperacao::CapturarTransacao || Operacao == TOperacao::CancelarTransacao;
    if (precisaLink && Trim(pedido.ID_LINK).empty()) throw TFalha{"ID Link Checkout Cielo não localizado, Verifique."};
    if (Operacao == TOperacao::ConsultarPagamentoCheckoutOrderNumber && pedido.ORDER_NUMBER_LINK.empty())
      throw TFalha{"Order Number Link não gerado para o pedido, Verifique."};
    if (Operacao == TOperacao::CancelarTransacao && pedido.CARTAO_SITUACAO == "C")
      throw TFalha{"A Transação já está cancelado no sistema Cielo, Verifique."};
    // Compared as numbers because the texts differ in length: as text "9000" would sort after
    // "10000". An invoice may be below the amount sent, not above it.
    if (transacao && StrToFloat(pedido.VALOR_ENVIADO) < StrToFloat(pedido.VALOR_TOTAL_NOTA))
      throw TFalha{
          "O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique."};

    resultado = "OK";
    // For a resource that is not enabled, no request is made and resultado stays "OK", so the
    // recorder below works on what AJsonRetorno already holds. An empty text then ends in
    // RetornoVazio, except for a deletion, which does not read it.
    if (conector.RecursoHabilitado(pedido.ID_INTEGRACAO_API, nome)) {
      // Comes before RequestJson because that call authenticates by OAUTH2 with the token.
      ValidaToken(conector, pedido.ID_INTEGRACAO_API);
      const std::string servico = conector.RetornaNomeServico(pedido.ID_INTEGRACAO_API, nome);
      TJSONObject corpo = TJSONObject::object();
      if (Operacao == TOperacao::CriarLinkPagamento || Operacao == TOperacao::AtualizarLinkPagamento)
        corpo = DocumentoLink(pedido, Operacao == TOperacao::CriarLinkPagamento);
      std::string parametro;
      switch (Operacao) {
        case TOperacao::CriarLinkPagamento: break;
        case TOperacao::ConsultarPagamentoCheckoutOrderNumber: parametro = pedido.ORDER_NUMBER_LINK; break;
        case TOperacao::ConsultarPagamentoIDLink: parametro = pedido.ID_LINK + "/payments"; break;
        case TOperacao::CapturarTransacao:
        case TOperacao::CancelarTransacao:
          parametro = pedido.ORDER_NUMBER_LINK + (Operacao == TOperacao::CapturarTransacao ? "/capture" : "/void");
          // Both texts come from TextoCentavos, so equal amounts have equal texts. With 10000 sent
          // and 9000 invoiced the address ends in "?amount=9000"; with equal amounts it carries
          // none.
          if (pedido.VALOR_ENVIADO != pedido.VALOR_TOTAL_NOTA) parametro += "?amount=" + pedido.VALOR_TOTAL_NOTA;
          break;
        default: parametro = pedido.ID_LINK; break;
      }
      // Only the query of a link's payments passes the state of the authorization; the other
      // operations pass true and are spared that extra query.
      const bool verifica = Operacao == TOperacao::ConsultarPagamentoIDLink;
      int status = 0;
      resultado = conector.RequestJson(pedido.ID_INTEGRACAO_API, letra, servico, nome, AIdPedido, corpo, parametro,
                                       status, AJsonRetorno, letra, TAutenticacao::OAUTH2, verifica,
                                       verifica ? AutorizacaoVigente(base, chave) : true);
    }
    // A request that did not succeed skips the recording, and its text is returned as it is.
    if (resultado == "OK") {
      switch (Operacao) {
        case TOperacao::CriarLinkPagamento: GravaRetornoLink(base, chave, AJsonRetorno, "I"); break;
        case TOperacao::AtualizarLinkPagamento: GravaRetornoLink(base, chave, AJsonRetorno, "U"); break;
        case TOperacao::ConsultarLinkPagamento: GravaRetornoLink(base, chave, AJsonRetorno, "G"); break;
        case TOperacao::ExcluirLinkPagamento: GravaRetornoLink(base, chave, AJsonRetorno, "D"); break;
        case TOperacao::ConsultarPagamentoCheckoutOrderNumber:
          GravaRetornoPagamentoOrderNumber(base, chave, AJsonRetorno);
          break;
        case TOperacao::ConsultarPagamentoIDLink: GravaRetornoPagamentoIDLink(base, chave, AJsonRetorno); break;
        case TOperacao::CapturarTransacao:
        case TOperacao::CancelarTransacao:
          // The amount handed on is the invoiced one, the same that was compared and put in the
          // address, not the amount first sent.
          GravaRetornoTransacao(base, chave, AJsonRetorno, Operacao == TOperacao::CapturarTransacao,
                                StrToFloat(pedido.VALOR_TOTAL_NOTA));
          break;
      }
    }
  } catch (const TFalha& falha) {
    resultado = falha.Texto;
  } catch (const Exception& e) {
    resultado = e.Message();
  } catch (const std::exception& e) {
    resultado = e.what();
  }
  // Placed after the handlers so that the connection is closed after a failure as well as after a
  // success.
  conector.Fecha();
  return resultado;
}

std::string TCieloCheckout::CriarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno) {
  return Executa(TOperacao::CriarLinkPagamento, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::AtualizarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno) {
  return Executa(TOperacao::AtualizarLinkPagamento, AIdPedido, AJsonRetorno);
}
// Not a read-only query: a good answer refreshes the stored link and validity, adds a history row
// and notifies again, just as an update does.
std::string TCieloCheckout::ConsultarLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno) {
  return Executa(TOperacao::ConsultarLinkPagamento, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::ExcluirLinkPagamento(const std::string& AIdPedido, std::string& AJsonRetorno) {
  return Executa(TOperacao::ExcluirLinkPagamento, AIdPedido, AJsonRetorno);
}
// Requires ORDER_NUMBER_LINK, which the query by link id stores, so that one has to have found an
// order first.
std::string TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const std::string& AIdPedido,
                                                                  std::string& AJsonRetorno) {
  return Executa(TOperacao::ConsultarPagamentoCheckoutOrderNumber, AIdPedido, AJsonRetorno);
}
std::string TCieloCheckout::ConsultarPagamentoIDLink(const std::string& AIdPedido, std::string& AJsonRetorno) {
  return Executa(TOperacao::ConsultarPagamentoIDLink, AIdPedido, AJsonRetorno);
}
// Refused when the titles add up to more than the last recorded amount. On success the order gets
// "A" and the history a row with operation "V".
std::string TCieloCheckout::CapturarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno) {
  return Executa(TOperacao::CapturarTransacao, AIdPedido, AJsonRetorno);
}
// Refused when the order's CARTAO_SITUACAO is already "C", which a recorded cancellation sets, so
// a repeated call does not reach the service.
std::string TCieloCheckout::CancelarTransacao(const std::string& AIdPedido, std::string& AJsonRetorno) {
  return Executa(TOperacao::CancelarTransacao, AIdPedido, AJsonRetorno);
}

// Installs the factory through which the rest of the program obtains this class. Each call of it
// gives a new object that the caller owns.
void RegistraCieloCheckout() {
  CriaCieloCheckout = [] { return std::make_unique<TCieloCheckout>(); };
}
