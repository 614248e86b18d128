// The operations of ICTe, in interface order, and the parameters registered with their
// XML options (those left out keep the defaults: no namespace of their own, not nillable).
#include "freight_services/cte_tables.h"

namespace {

// From here to kEnviarCTe there is one parameter list for each operation, in the same order as
// kMethods. A row pairs the parameter's name with the registered name of its type. Both are
// strings, so the compiler does not notice a name that matches nothing. The parameter name is also
// half of the key used in kParamInfos, so renaming it here means renaming it there.
constexpr TParamDecl kBuscarAverbacaoCTes[] = {{"protocolo", "Protocolos2"},
                                               {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
                                               {"inicio", "Integer"},
                                               {"limite", "Integer"}};
constexpr TParamDecl kBuscarCTes[] = {{"protocolo", "Protocolos2"},
                                      {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
                                      {"inicio", "Integer"},
                                      {"limite", "Integer"}};
// The token comes before inicio and limite here, while kBuscarCTesPorPeriodoTk has it at the very
// end. The Tk lists therefore cannot be formed by one rule from the lists without a token.
constexpr TParamDecl kBuscarCTesTk[] = {{"protocolo", "Protocolos2"},
                                        {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
                                        {"token", "string"},
                                        {"inicio", "Integer"},
                                        {"limite", "Integer"}};
// The search key is a plain Integer, unlike the Protocolos2 object that kBuscarCTes takes under
// the name protocolo. This operation and the one by occurrence still return the same page type as
// BuscarCTes, so their results can be handled alike.
constexpr TParamDecl kBuscarCTesPorCarga[] = {{"protocoloIntegracaoCarga", "Integer"},
                                              {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
                                              {"inicio", "Integer"},
                                              {"limite", "Integer"}};
constexpr TParamDecl kBuscarCTesPorOcorrencia[] = {{"protocoloIntegracaoOcorrencia", "Integer"},
                                                   {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
                                                   {"inicio", "Integer"},
                                                   {"limite", "Integer"}};
// Both keys are strings although their names suggest numbers, so leading zeros survive.
constexpr TParamDecl kBuscarCTesPorBoleto[] = {{"nossoNumeroBoleto", "string"},
                                               {"numeroBanco", "string"},
                                               {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
                                               {"inicio", "Integer"},
                                               {"limite", "Integer"}};
// The two filters codigoTipoOperacao and situacao come after the paging pair, not next to the
// dates. Dates travel as strings, so the declared type does not enforce a format. The type of
// situacao is also string and not the SituacaoCTeSefaz enumeration, so its text is not limited to
// that list.
constexpr TParamDecl kBuscarCTesPorPeriodo[] = {
    {"dataInicial", "string"}, {"dataFinal", "string"}, {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "Integer"},     {"limite", "Integer"},   {"codigoTipoOperacao", "string"},
    {"situacao", "string"}};
// Repeats the seven parameters of kBuscarCTesPorPeriodo and adds the token. The lists are
// independent, so a change to the shared part has to be made in both.
constexpr TParamDecl kBuscarCTesPorPeriodoTk[] = {
    {"dataInicial", "string"}, {"dataFinal", "string"}, {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"inicio", "Integer"},     {"limite", "Integer"},   {"codigoTipoOperacao", "string"},
    {"situacao", "string"},    {"token", "string"}};
// codificarUTF8 is declared as string, not as a boolean. The result is a page of CTeComplementar3
// elements, so code written for the CTe4 pages of the other searches does not fit it.
constexpr TParamDecl kBuscarCTesComplementaresAguardandoIntegracao[] = {
    {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
    {"codificarUTF8", "string"},
    {"inicio", "Integer"},
    {"limite", "Integer"}};
// The answer is RetornoOfboolean2, as for the other operations whose names start with Confirmar.
// The single Integer is not listed in kParamInfos and so keeps the default options.
constexpr TParamDecl kConfirmarIntegracaoCTeComplementar[] = {{"protocoloCTe", "Integer"}};
// GerarCCe takes the fields and the protocol as two parameters, whereas EnviarCCe takes one CCe2
// object. Both answer with a boolean wrapper, so neither returns the CCe itself.
constexpr TParamDecl kGerarCCe[] = {{"camposCCe", "CamposCCe2"}, {"protocoloCTe", "Integer"}};
constexpr TParamDecl kEnviarCCe[] = {{"cce", "CCe2"}};
constexpr TParamDecl kConfirmarRecebimentoCancelamentoCTeComplementar[] = {{"protocoloCTe", "Integer"}};
// Returns one CTe4 through RetornoOfCTepIzbOyUQ2. BuscarCTePorChave returns a CTe3 through
// RetornoOfCTe_S2VakUsz2 instead, so the two lookups of a single document do not give the same
// type. CTe3 is also what EnviarCTe and EnviarCTeAnterior accept.
constexpr TParamDecl kBuscarCTePorProtocolo[] = {{"protocoloCTe", "Integer"},
                                                 {"tipoDocumentoRetorno", "TipoDocumentoRetorno"}};
// Has the same shape as kConfirmarPagamentoCTe except for the name of the date. Swapping the two
// lists in kMethods would compile and send the date under the wrong element name.
constexpr TParamDecl kInformarPrevisaoPagamentoCTe[] = {
    {"protocoloCTe", "Integer"}, {"dataPrevisaoPagamento", "string"}, {"observacao", "string"}};
constexpr TParamDecl kConfirmarPagamentoCTe[] = {
    {"protocoloCTe", "Integer"}, {"dataPagamento", "string"}, {"observacao", "string"}};
// The pages hold int values, not documents, so the details of a document take a further call.
constexpr TParamDecl kBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta[] = {{"inicio", "Integer"},
                                                                                      {"limite", "Integer"}};
// The paging pair comes first here and the dates after it, the reverse of the other searches by
// period. Arguments passed by position cannot be reused between them.
constexpr TParamDecl kBuscarTitulosPorPeriodo[] = {
    {"inicio", "Integer"}, {"limite", "Integer"}, {"dataInicial", "string"}, {"dataFinal", "string"}};
// Answers with a single CTe4, like BuscarCTePorProtocolo, but takes a free string, statusCTe, in
// place of the TipoDocumentoRetorno value.
constexpr TParamDecl kBuscarCTeCanceladoPorProtocolo[] = {{"protocoloCTe", "Integer"}, {"statusCTe", "string"}};
constexpr TParamDecl kConfirmarConsultaCTeCancelado[] = {{"protocoloCTe", "Integer"}};
constexpr TParamDecl kBuscarOutrosDocsPorPeriodo[] = {{"dataInicial", "string"},
                                                      {"dataFinal", "string"},
                                                      {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
                                                      {"inicio", "Integer"},
                                                      {"limite", "Integer"}};
// Returns pages of CTeFatura2 elements. The similarly named BuscarFaturasCTePorProtocolo takes one
// Integer and returns a single FaturasCTe2 without paging.
constexpr TParamDecl kBuscarFaturaCTes[] = {{"protocolo", "Protocolos2"},
                                            {"tipoDocumentoRetorno", "TipoDocumentoRetorno"},
                                            {"inicio", "Integer"},
                                            {"limite", "Integer"}};
// The two amounts are TXSDecimal and have no rows in kParamInfos, so they keep the default options
// and are not nillable. The date and the observacao text do have rows and may be nil.
constexpr TParamDecl kQuitarTituloCTe[] = {{"codigoTitulo", "Integer"},
                                           {"dataPagamento", "string"},
                                           {"observacao", "string"},
                                           {"valorAcrescimo", "TXSDecimal"},
                                           {"valorDesconto", "TXSDecimal"}};
constexpr TParamDecl kBuscarFaturasCTePorProtocolo[] = {{"protocoloCTe", "Integer"}};
// The result wraps DocumentosCTe2, not the NotaFiscal2 type that the operation's name might
// suggest.
constexpr TParamDecl kBuscarNotaFiscal[] = {{"chaveNFe", "string"}};
constexpr TParamDecl kBuscarCTesFaturadosPendenteDeIntegracao[] = {{"inicio", "Integer"}, {"limite", "Integer"}};
constexpr TParamDecl kConfirmarIntegracaoCTeFaturado[] = {{"protocoloCTe", "Integer"}};
// Takes a list of keys in one call and gets back ArrayOfSituacaoCTe directly, without a page
// around it. There is no inicio or limite, so the caller sets the size of the answer by the number
// of keys sent.
constexpr TParamDecl kVerificarSituacaoCTe[] = {{"chavesCTe", "ArrayOfstring"}};
// The type is the kStreamBody constant and not a type name written out, which marks the parameter
// as streamed content. In WCF a streamed parameter has to be the only one in the body, so a file
// name or protocol cannot simply be added to this list. This is also the one operation here that
// returns RetornoOfstring2.
constexpr TParamDecl kEnviarArquivoXMLCTe[] = {{"arquivo", kStreamBody}};
// Sustituicao is spelled this way in both valorCTeSustituicao and observacaoCTeSustituicao. These
// are names in the message, and the second one is repeated in kParamInfos, so a new spelling would
// break the match.
constexpr TParamDecl kAnularCTe[] = {{"protocoloCTe", "Integer"},           {"dataEventoDesacordo", "string"},
                                     {"valorCTeSustituicao", "TXSDecimal"}, {"cnpjTomador", "string"},
                                     {"observacaoCTeAnulacao", "string"},   {"observacaoCTeSustituicao", "string"}};
// ArrayOfCTe2 is the array of CTe3. The similar name ArrayOfCTe would select CTe4 in another
// namespace. Note also IntegrarDadosCTeAnteriores further down, whose name lacks one s and which
// takes a single DadosCTes2 object instead.
constexpr TParamDecl kIntegrarDadosCTesAnteriores[] = {{"protocolo", "Protocolos2"}, {"Ctes", "ArrayOfCTe2"}};
// Sends TokenCte2 elements where kIntegrarDadosCTesAnteriores sends whole documents; the protocolo
// parameter is the same in both.
constexpr TParamDecl kIntegrarCTesAnteriores[] = {{"protocolo", "Protocolos2"}, {"TokensXMLCtes", "ArrayOfTokenCte"}};
constexpr TParamDecl kReemitirCTesRejeitados[] = {{"protocoloCarga", "Integer"}};
constexpr TParamDecl kRetornarIntegracaoPagamento[] = {{"retornoIntegracaoPagamento", "RetornoIntegracaoPagamento2"}};
constexpr TParamDecl kBuscarCTePorChave[] = {{"chaveCTe", "string"}};
// All three references, numeroCarga, numeroBooking and numeroOS, are nillable strings, so the
// declaration does not demand that any of them be filled in.
constexpr TParamDecl kEnviarCTeAnterior[] = {
    {"cte", "CTe3"}, {"numeroCarga", "string"}, {"numeroBooking", "string"}, {"numeroOS", "string"}};
// Accepts one DadosAverbacao2 per call, while BuscarDadosAverbacao returns an array of them, so
// sending back a list that was read takes one call for each element.
constexpr TParamDecl kEnviarDadosAverbacao[] = {{"dadosAverbacao", "DadosAverbacao2"},
                                                {"numeroCarga", "string"},
                                                {"numeroBooking", "string"},
                                                {"numeroOS", "string"}};
constexpr TParamDecl kBuscarDadosAverbacao[] = {{"chaveCTe", "string"}};
constexpr TParamDecl kSalvarDadosDoMercante[] = {{"dadosDoMercante", "DadosDoMercante2"}};
constexpr TParamDecl kIntegrarDadosCTeAnteriores[] = {{"dadosCtes", "DadosCTes2"}};
constexpr TParamDecl kRealizarAnulacaoGerencial[] = {{"requestAnulacao", "RequestAnulacaoGerencial2"}};
// The load is identified by the Integer protocoloCarga here, but by the string numeroCarga in
// kEnviarCTeAnterior, although both send a CTe3.
constexpr TParamDecl kEnviarCTe[] = {{"cte", "CTe3"}, {"protocoloCarga", "Integer"}};

// Joins an operation name, its parameter list and the registered name of its result. The rows
// follow the order of the interface, so a new operation goes in its place there and not simply at
// the end. RetornoOfboolean2 and RetornoOfstring2 are not rows of CTeResults(), so a search of
// that table alone does not find them. Several searches share one result wrapper, and changing
// that row affects them together: RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2 serves BuscarCTes and
// BuscarOutrosDocsPorPeriodo, among others.
constexpr TMethodDecl kMethods[] = {
    {"BuscarAverbacaoCTes", kBuscarAverbacaoCTes, "RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2"},
    {"BuscarCTes", kBuscarCTes, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {"BuscarCTesTk", kBuscarCTesTk, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {"BuscarCTesPorCarga", kBuscarCTesPorCarga, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {"BuscarCTesPorOcorrencia", kBuscarCTesPorOcorrencia, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {"BuscarCTesPorBoleto", kBuscarCTesPorBoleto, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {"BuscarCTesPorPeriodo", kBuscarCTesPorPeriodo, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {"BuscarCTesPorPeriodoTk", kBuscarCTesPorPeriodoTk, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {"BuscarCTesComplementaresAguardandoIntegracao", kBuscarCTesComplementaresAguardandoIntegracao,
     "RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2"},
    {"ConfirmarIntegracaoCTeComplementar", kConfirmarIntegracaoCTeComplementar, "RetornoOfboolean2"},
    {"GerarCCe", kGerarCCe, "RetornoOfboolean2"},
    {"EnviarCCe", kEnviarCCe, "RetornoOfboolean2"},
    {"ConfirmarRecebimentoCancelamentoCTeComplementar", kConfirmarRecebimentoCancelamentoCTeComplementar,
     "RetornoOfboolean2"},
    {"BuscarCTePorProtocolo", kBuscarCTePorProtocolo, "RetornoOfCTepIzbOyUQ2"},
    {"InformarPrevisaoPagamentoCTe", kInformarPrevisaoPagamentoCTe, "RetornoOfboolean2"},
    {"ConfirmarPagamentoCTe", kConfirmarPagamentoCTe, "RetornoOfboolean2"},
    {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta",
     kBuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta, "RetornoOfPaginacaoOfint51p1vPsU2"},
    {"BuscarTitulosPorPeriodo", kBuscarTitulosPorPeriodo, "RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2"},
    {"BuscarCTeCanceladoPorProtocolo", kBuscarCTeCanceladoPorProtocolo, "RetornoOfCTepIzbOyUQ2"},
    {"ConfirmarConsultaCTeCancelado", kConfirmarConsultaCTeCancelado, "RetornoOfboolean2"},
    {"BuscarOutrosDocsPorPeriodo", kBuscarOutrosDocsPorPeriodo, "RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2"},
    {"BuscarFaturaCTes", kBuscarFaturaCTes, "RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2"},
    {"QuitarTituloCTe", kQuitarTituloCTe, "RetornoOfboolean2"},
    {"BuscarFaturasCTePorProtocolo", kBuscarFaturasCTePorProtocolo, "RetornoOfFaturasCTepIzbOyUQ2"},
    {"BuscarNotaFiscal", kBuscarNotaFiscal, "RetornoOfDocumentosCTepIzbOyUQ2"},
    {"BuscarCTesFaturadosPendenteDeIntegracao", kBuscarCTesFaturadosPendenteDeIntegracao,
     "RetornoOfPaginacaoOfint51p1vPsU2"},
    {"ConfirmarIntegracaoCTeFaturado", kConfirmarIntegracaoCTeFaturado, "RetornoOfboolean2"},
    {"VerificarSituacaoCTe", kVerificarSituacaoCTe, "RetornoOfArrayOfSituacaoCTepIzbOyUQ2"},
    {"EnviarArquivoXMLCTe", kEnviarArquivoXMLCTe, "RetornoOfstring2"},
    {"AnularCTe", kAnularCTe, "RetornoOfboolean2"},
    {"IntegrarDadosCTesAnteriores", kIntegrarDadosCTesAnteriores, "RetornoOfboolean2"},
    {"IntegrarCTesAnteriores", kIntegrarCTesAnteriores, "RetornoOfboolean2"},
    {"ReemitirCTesRejeitados", kReemitirCTesRejeitados, "RetornoOfboolean2"},
    {"RetornarIntegracaoPagamento", kRetornarIntegracaoPagamento, "RetornoOfboolean2"},
    {"BuscarCTePorChave", kBuscarCTePorChave, "RetornoOfCTe_S2VakUsz2"},
    {"EnviarCTeAnterior", kEnviarCTeAnterior, "RetornoOfboolean2"},
    {"EnviarDadosAverbacao", kEnviarDadosAverbacao, "RetornoOfboolean2"},
    {"BuscarDadosAverbacao", kBuscarDadosAverbacao, "RetornoOfArrayOfDadosAverbacao_S2VakUsz2"},
    {"SalvarDadosDoMercante", kSalvarDadosDoMercante, "RetornoOfboolean2"},
    {"IntegrarDadosCTeAnteriores", kIntegrarDadosCTeAnteriores, "RetornoOfboolean2"},
    {"RealizarAnulacaoGerencial", kRealizarAnulacaoGerencial, "RetornoOfboolean2"},
    {"EnviarCTe", kEnviarCTe, "RetornoOfboolean2"},
};

// The first two fields form the key, operation then parameter, so options are repeated for each
// operation: token has one row for BuscarCTesTk and another for BuscarCTesPorPeriodoTk. String and
// object parameters are xfNillable, TipoDocumentoRetorno has a namespace but flags of 0, and
// Integer and TXSDecimal parameters have no row. The fourth field names the array items, as in CTe
// for Ctes. A new string parameter without a row here would not be nillable, unlike the existing
// ones.
constexpr TWcfParamInfo kParamInfos[] = {
    {"BuscarAverbacaoCTes", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"BuscarAverbacaoCTes", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"BuscarCTes", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"BuscarCTes", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"BuscarCTesTk", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"BuscarCTesTk", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"BuscarCTesTk", "token", "", "", xfNillable},
    {"BuscarCTesPorCarga", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"BuscarCTesPorOcorrencia", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"BuscarCTesPorBoleto", "nossoNumeroBoleto", "", "", xfNillable},
    {"BuscarCTesPorBoleto", "numeroBanco", "", "", xfNillable},
    {"BuscarCTesPorBoleto", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"BuscarCTesPorPeriodo", "dataInicial", "", "", xfNillable},
    {"BuscarCTesPorPeriodo", "dataFinal", "", "", xfNillable},
    {"BuscarCTesPorPeriodo", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"BuscarCTesPorPeriodo", "codigoTipoOperacao", "", "", xfNillable},
    {"BuscarCTesPorPeriodo", "situacao", "", "", xfNillable},
    {"BuscarCTesPorPeriodoTk", "dataInicial", "", "", xfNillable},
    {"BuscarCTesPorPeriodoTk", "dataFinal", "", "", xfNillable},
    {"BuscarCTesPorPeriodoTk", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"BuscarCTesPorPeriodoTk", "codigoTipoOperacao", "", "", xfNillable},
    {"BuscarCTesPorPeriodoTk", "situacao", "", "", xfNillable},
    {"BuscarCTesPorPeriodoTk", "token", "", "", xfNillable},
    {"BuscarCTesComplementaresAguardandoIntegracao", "tipoDocumentoRetorno",
     "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"BuscarCTesComplementaresAguardandoIntegracao", "codificarUTF8", "", "", xfNillable},
    {"GerarCCe", "camposCCe", "Dominio.ObjetosDeValor.WebService.CTe", "", xfNillable},
    {"EnviarCCe", "cce", "Dominio.ObjetosDeValor.WebService.CTe", "", xfNillable},
    {"BuscarCTePorProtocolo", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"InformarPrevisaoPagamentoCTe", "dataPrevisaoPagamento", "", "", xfNillable},
    {"InformarPrevisaoPagamentoCTe", "observacao", "", "", xfNillable},
    {"ConfirmarPagamentoCTe", "dataPagamento", "", "", xfNillable},
    {"ConfirmarPagamentoCTe", "observacao", "", "", xfNillable},
    {"BuscarTitulosPorPeriodo", "dataInicial", "", "", xfNillable},
    {"BuscarTitulosPorPeriodo", "dataFinal", "", "", xfNillable},
    {"BuscarCTeCanceladoPorProtocolo", "statusCTe", "", "", xfNillable},
    {"BuscarOutrosDocsPorPeriodo", "dataInicial", "", "", xfNillable},
    {"BuscarOutrosDocsPorPeriodo", "dataFinal", "", "", xfNillable},
    {"BuscarOutrosDocsPorPeriodo", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"BuscarFaturaCTes", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"BuscarFaturaCTes", "tipoDocumentoRetorno", "Dominio.ObjetosDeValor.Embarcador.Enumeradores", "", 0},
    {"QuitarTituloCTe", "dataPagamento", "", "", xfNillable},
    {"QuitarTituloCTe", "observacao", "", "", xfNillable},
    {"BuscarNotaFiscal", "chaveNFe", "", "", xfNillable},
    {"VerificarSituacaoCTe", "chavesCTe", kFiscalArraysKey, "string", xfNillable},
    {"EnviarArquivoXMLCTe", "arquivo", kFiscalMessageKey, "", 0},
    {"AnularCTe", "dataEventoDesacordo", "", "", xfNillable},
    {"AnularCTe", "cnpjTomador", "", "", xfNillable},
    {"AnularCTe", "observacaoCTeAnulacao", "", "", xfNillable},
    {"AnularCTe", "observacaoCTeSustituicao", "", "", xfNillable},
    {"IntegrarDadosCTesAnteriores", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"IntegrarDadosCTesAnteriores", "Ctes", "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", xfNillable},
    {"IntegrarCTesAnteriores", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"IntegrarCTesAnteriores", "TokensXMLCtes", "Dominio.ObjetosDeValor.Embarcador.CTe", "TokenCte", xfNillable},
    {"RetornarIntegracaoPagamento", "retornoIntegracaoPagamento", "Dominio.ObjetosDeValor.Embarcador.Escrituracao", "",
     xfNillable},
    {"BuscarCTePorChave", "chaveCTe", "", "", xfNillable},
    {"EnviarCTeAnterior", "cte", "Dominio.ObjetosDeValor.Embarcador.CTe", "", xfNillable},
    {"EnviarCTeAnterior", "numeroCarga", "", "", xfNillable},
    {"EnviarCTeAnterior", "numeroBooking", "", "", xfNillable},
    {"EnviarCTeAnterior", "numeroOS", "", "", xfNillable},
    {"EnviarDadosAverbacao", "dadosAverbacao", "Dominio.ObjetosDeValor.Embarcador.CTe", "", xfNillable},
    {"EnviarDadosAverbacao", "numeroCarga", "", "", xfNillable},
    {"EnviarDadosAverbacao", "numeroBooking", "", "", xfNillable},
    {"EnviarDadosAverbacao", "numeroOS", "", "", xfNillable},
    {"BuscarDadosAverbacao", "chaveCTe", "", "", xfNillable},
    {"SalvarDadosDoMercante", "dadosDoMercante", "Dominio.ObjetosDeValor.WebService.CTe", "", xfNillable},
    {"IntegrarDadosCTeAnteriores", "dadosCtes", "Dominio.ObjetosDeValor.WebService.CTe", "", xfNillable},
    {"RealizarAnulacaoGerencial", "requestAnulacao", "Dominio.ObjetosDeValor.WebService.CTe", "", xfNillable},
    {"EnviarCTe", "cte", "Dominio.ObjetosDeValor.Embarcador.CTe", "", xfNillable},
};

}  // namespace

// The rows refer to the parameter lists above instead of copying them. Those lists are static too,
// so a method row stays usable for as long as the program runs.
std::span<const TMethodDecl> CTeMethods() { return kMethods; }
// Kept apart from CTeMethods() and linked to it by text alone. An operation missing from this
// table may be correct: ReemitirCTesRejeitados has just an Integer parameter and needs no row.
std::span<const TWcfParamInfo> CTeParamInfos() { return kParamInfos; }
