// The operations of the fleet-tracking partner's service: 27 on the SOAP interface, 11 on
// each HTTP interface (whose parameters are all text). Login and Senha are the company's
// account at the partner.
#include "integrations/ravex_soap_tabelas.h"

namespace {

// Shared by the import, the addition and the editing of a programacao, so a change here alters
// three operations. The last parameter is a data class, which keeps these operations out of the
// HTTP table.
constexpr TParamDecl kProgramacao[] = {{"Login", "string"},
                                       {"Senha", "string"},
                                       {"CNPJUnidade", "string"},
                                       {"IdUnidade", "Integer"},
                                       {"programacao", "programacao"}};
// The HTTP twin, kTextoCancelaProgramacao, has the same eight names in the same order and differs
// in the type of IdUnidade. A parameter added to one belongs in the other too.
constexpr TParamDecl kCancelaProgramacao[] = {{"Login", "string"},
                                              {"Senha", "string"},
                                              {"CNPJUnidade", "string"},
                                              {"IdUnidade", "Integer"},
                                              {"cdProgramacao", "string"},
                                              {"cdMotivoCancelaProg", "string"},
                                              {"dsDetalhamentoCancela", "string"},
                                              {"dsEmail", "string"}};
// The two dates are typed here and plain text in kTextoReservas.
constexpr TParamDecl kReservas[] = {{"Login", "string"},      {"Senha", "string"},          {"CNPJUnidade", "string"},
                                    {"IdUnidade", "Integer"}, {"dtInicial", "TXSDateTime"}, {"dtFinal", "TXSDateTime"}};
// Both parameters are already text, so the SOAP and HTTP tables use this one list and it has no
// text twin.
constexpr TParamDecl kConta[] = {{"Login", "string"}, {"Senha", "string"}};
// Serves ImportarViagem and ImportarViagemFaturada: both take the same Viagem class, and the
// operation name tells them apart.
constexpr TParamDecl kViagem[] = {{"Login", "string"}, {"Senha", "string"}, {"Viagem", "Viagem"}};
// This table and the three below send the same class, Pessoa, but under a different parameter
// name. The name is part of the declaration, so they cannot be merged into one.
constexpr TParamDecl kVendedor[] = {{"Login", "string"}, {"Senha", "string"}, {"Vendedor", "Pessoa"}};
constexpr TParamDecl kGerente[] = {{"Login", "string"}, {"Senha", "string"}, {"Gerente", "Pessoa"}};
constexpr TParamDecl kSupervisor[] = {{"Login", "string"}, {"Senha", "string"}, {"Supervisor", "Pessoa"}};
constexpr TParamDecl kPromotor[] = {{"Login", "string"}, {"Senha", "string"}, {"Promotor", "Pessoa"}};
// Unlike the four people above, a driver has a class of its own, not Pessoa.
constexpr TParamDecl kMotorista[] = {{"Login", "string"}, {"Senha", "string"}, {"Motorista", "Motorista"}};
// Entirely text, so it is used by both interfaces as it stands.
constexpr TParamDecl kGravarLog[] = {
    {"Login", "string"}, {"Senha", "string"}, {"Texto", "string"}, {"Arquivo", "string"}};
constexpr TParamDecl kCliente[] = {{"Login", "string"}, {"Senha", "string"}, {"Cliente", "Cliente"}};
constexpr TParamDecl kTransportadora[] = {
    {"Login", "string"}, {"Senha", "string"}, {"Transportadora", "Transportadora"}};
constexpr TParamDecl kProduto[] = {{"Login", "string"}, {"Senha", "string"}, {"Produto", "Produto"}};
// Serves RetornarViagemDevolucao and RetornarAnomalias, which ask with the same filters. Mind the
// spelling: viagemFechadas is singular and viagensCanceladas plural, and kTextoDevolucao repeats
// both exactly.
constexpr TParamDecl kDevolucao[] = {{"Login", "string"},
                                     {"Senha", "string"},
                                     {"CNPJEmissor", "string"},
                                     {"viagemFechadas", "Boolean"},
                                     {"viagensCanceladas", "Boolean"},
                                     {"periodoHoras", "Integer"}};
// The trip can be named by IdViagem, a number, or by Identificador, a text; the declaration
// carries both, along with Cnpj.
constexpr TParamDecl kCancelarViagem[] = {{"Login", "string"},         {"Senha", "string"}, {"IdViagem", "Integer"},
                                          {"Identificador", "string"}, {"Cnpj", "string"},  {"Anomalia", "string"}};
// ConsultaIndicadores has no row in kHttp, so this list has no text twin to keep in step.
constexpr TParamDecl kIndicadores[] = {{"Login", "string"},
                                       {"Senha", "string"},
                                       {"IdUnidade", "Integer"},
                                       {"TipoRetorno", "string"},
                                       {"CNPJTransportadora", "string"},
                                       {"InicioPeriodo", "TXSDateTime"},
                                       {"FimPeriodo", "TXSDateTime"}};
constexpr TParamDecl kRoteiro[] = {{"Login", "string"}, {"Senha", "string"}, {"Roteiro", "RoteiroViagem"}};
// The filters of kDevolucao without viagensCanceladas.
constexpr TParamDecl kEntregues[] = {{"Login", "string"},
                                     {"Senha", "string"},
                                     {"CNPJEmissor", "string"},
                                     {"viagemFechadas", "Boolean"},
                                     {"periodoHoras", "Integer"}};
// Used four times: by the status and the availability look-ups, on both interfaces.
constexpr TParamDecl kPlaca[] = {{"Login", "string"}, {"Senha", "string"}, {"Placa", "string"}};
constexpr TParamDecl kPlanejada[] = {{"Login", "string"}, {"Senha", "string"}, {"ViagemPlanejada", "ViagemPlanejada"}};
// The parameters of kCancelarViagem without Cnpj.
constexpr TParamDecl kCancelarPlanejada[] = {{"Login", "string"},
                                             {"Senha", "string"},
                                             {"IdViagem", "Integer"},
                                             {"Identificador", "string"},
                                             {"Anomalia", "string"}};

// A row joins an operation name, its parameter list and the name of its result type; an empty
// result name, as in GravarLog, declares none. Result names do not follow from operation names:
// sgrImportarProgramacao answers with sgrAdicionarProgramacaoResult. Many end in 2 where the HTTP
// table has the plain name, such as Retorno2 against Retorno, so rows cannot be copied between the
// two tables unchanged.
constexpr TMethodDecl kSoap[] = {
    {"sgrImportarProgramacao", kProgramacao, "sgrAdicionarProgramacaoResult"},
    {"sgrAdicionarProgramacao", kProgramacao, "sgrAdicionarProgramacaoResult"},
    {"sgrCancelaProgramacao", kCancelaProgramacao, "sgrCancelaProgramacaoResult2"},
    {"sgrEditarProgramacao", kProgramacao, "sgrEditarProgramacaoResult"},
    {"sgrRetornaReservasCliente", kReservas, "sgrRetornaReservasClienteResult2"},
    {"Autenticar", kConta, "Retorno2"},
    {"ImportarViagem", kViagem, "Retorno2"},
    {"ImportarVendedor", kVendedor, "Retorno2"},
    {"ImportarGerente", kGerente, "Retorno2"},
    {"ImportarSupervisor", kSupervisor, "Retorno2"},
    {"ImportarPromotor", kPromotor, "Retorno2"},
    {"ImportarMotorista", kMotorista, "Retorno2"},
    {"GravarLog", kGravarLog, ""},
    {"ImportarCliente", kCliente, "Retorno2"},
    {"ImportarTransportadora", kTransportadora, "Retorno2"},
    {"ImportarProduto", kProduto, "Retorno2"},
    {"RetornarViagemDevolucao", kDevolucao, "ArrayOfRetornoDevolucao2"},
    {"CancelarViagem", kCancelarViagem, "Retorno2"},
    {"ConsultaIndicadores", kIndicadores, "ArrayOfIndicadores"},
    {"ImportarRoteiroViagem", kRoteiro, "Retorno2"},
    {"RetornarAnomalias", kDevolucao, "ArrayOfAnomalia2"},
    {"RetornarNFsEntregues", kEntregues, "ArrayOfNotaEntregue2"},
    {"RetornarStatusVeiculo", kPlaca, "StatusVeiculo2"},
    {"ConsultarPlacaDisponivel", kPlaca, "StatusVeiculo2"},
    {"ImportarViagemFaturada", kViagem, "Retorno2"},
    {"ImportarViagemPlanejada", kPlanejada, "Retorno2"},
    {"CancelarViagemPlanejada", kCancelarPlanejada, "Retorno2"},
};

// The HTTP bindings: the parameter names of the SOAP operations, every one text.
constexpr TParamDecl kTextoCancelaProgramacao[] = {{"Login", "string"},
                                                   {"Senha", "string"},
                                                   {"CNPJUnidade", "string"},
                                                   {"IdUnidade", "string"},
                                                   {"cdProgramacao", "string"},
                                                   {"cdMotivoCancelaProg", "string"},
                                                   {"dsDetalhamentoCancela", "string"},
                                                   {"dsEmail", "string"}};
// Against kReservas, the unit id and both dates change to text; names and order stay.
constexpr TParamDecl kTextoReservas[] = {{"Login", "string"},     {"Senha", "string"},     {"CNPJUnidade", "string"},
                                         {"IdUnidade", "string"}, {"dtInicial", "string"}, {"dtFinal", "string"}};
// Both flags and the number of hours are text here; like kDevolucao, it serves two operations.
constexpr TParamDecl kTextoDevolucao[] = {{"Login", "string"},
                                          {"Senha", "string"},
                                          {"CNPJEmissor", "string"},
                                          {"viagemFechadas", "string"},
                                          {"viagensCanceladas", "string"},
                                          {"periodoHoras", "string"}};
// IdViagem is the one type that differs from kCancelarViagem.
constexpr TParamDecl kTextoCancelarViagem[] = {{"Login", "string"},    {"Senha", "string"},
                                               {"IdViagem", "string"}, {"Identificador", "string"},
                                               {"Cnpj", "string"},     {"Anomalia", "string"}};
// viagemFechadas and periodoHoras are the two that change to text against kEntregues.
constexpr TParamDecl kTextoEntregues[] = {{"Login", "string"},
                                          {"Senha", "string"},
                                          {"CNPJEmissor", "string"},
                                          {"viagemFechadas", "string"},
                                          {"periodoHoras", "string"}};
// As with the invoiced trip's cancellation, IdViagem alone changes type.
constexpr TParamDecl kTextoCancelarPlanejada[] = {{"Login", "string"},
                                                  {"Senha", "string"},
                                                  {"IdViagem", "string"},
                                                  {"Identificador", "string"},
                                                  {"Anomalia", "string"}};

// Operations that take a data class are absent, as every parameter here is text, and so is
// ConsultaIndicadores. kConta, kGravarLog and kPlaca are shared with the SOAP table because they
// were text from the start. The result types are the ones without the 2.
constexpr TMethodDecl kHttp[] = {
    {"sgrCancelaProgramacao", kTextoCancelaProgramacao, "sgrCancelaProgramacaoResult"},
    {"sgrRetornaReservasCliente", kTextoReservas, "sgrRetornaReservasClienteResult"},
    {"Autenticar", kConta, "Retorno"},
    {"GravarLog", kGravarLog, ""},
    {"RetornarViagemDevolucao", kTextoDevolucao, "ArrayOfRetornoDevolucao"},
    {"CancelarViagem", kTextoCancelarViagem, "Retorno"},
    {"RetornarAnomalias", kTextoDevolucao, "ArrayOfAnomalia"},
    {"RetornarNFsEntregues", kTextoEntregues, "ArrayOfNotaEntregue"},
    {"RetornarStatusVeiculo", kPlaca, "StatusVeiculo"},
    {"ConsultarPlacaDisponivel", kPlaca, "StatusVeiculo"},
    {"CancelarViagemPlanejada", kTextoCancelarPlanejada, "Retorno"},
};

}  // namespace

// Gives a view on a constant table that lives as long as the program, so the caller may keep it.
// Its length comes from the array, and a new row needs no count changed.
std::span<const TMethodDecl> RavexSoapMethods() { return kSoap; }
// One table answers for both GET and POST, so a change to a row reaches the two bindings together.
std::span<const TMethodDecl> RavexHttpMethods() { return kHttp; }
