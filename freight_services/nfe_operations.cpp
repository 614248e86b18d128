// The operations of INFe, in interface order, and the parameters registered with their
// XML options (those left out keep the defaults: no namespace of their own, not nillable).
#include "freight_services/nfe_tables.h"

namespace {

// Inicio and limite select the window of the paged result. The four Integer parameters have no row
// in kParamInfos and keep the defaults; only the string chaveCTe is registered there as nillable.
constexpr TParamDecl kBuscarNotasFiscaisVinculadas[] = {{"protocoloCarga", "Integer"},
                                                        {"protocoloPedido", "Integer"},
                                                        {"chaveCTe", "string"},
                                                        {"inicio", "Integer"},
                                                        {"limite", "Integer"}};
// The stream is the only parameter, so nothing such as a user or stub number can travel with the
// picture. Those values go in the separate EnviarImagemCanhoto call, which has a tokenImagem
// string and no image of its own.
constexpr TParamDecl kEnviarStreamImagemCanhoto[] = {{"imagem", kStreamBody}};
// A shorter form of EnviarImagemCanhoto: it names no stub and no invoice, only the user and the
// image token.
constexpr TParamDecl kEnviarImagemCanhotoLeituraOCR[] = {{"usuario", "Integer"}, {"tokenImagem", "string"}};
// The stub can be described by its number (canhoto), by the access key, or by invoice number,
// series and issuer. Of the ten parameters, the six that are not Integer have nillable rows in
// kParamInfos and the four Integer ones have none. The delivery date is a real TXSDateTime here,
// while Canhoto2.DataEntregaNota is a string.
constexpr TParamDecl kEnviarImagemCanhoto[] = {{"latitude", "string"},    {"longitude", "string"},
                                               {"usuario", "Integer"},    {"canhoto", "Integer"},
                                               {"tokenImagem", "string"}, {"dataEntregaNotaCliente", "TXSDateTime"},
                                               {"chaveNFe", "string"},    {"numeroNota", "Integer"},
                                               {"serieNota", "Integer"},  {"cnpjCpfEmissor", "string"}};
// The result is a page of Protocolos4, the same type that
// ConfirmarRecebimentoCargaAguardandoNotasFiscais takes, so an item read here has the right type
// to be passed straight to the confirmation.
constexpr TParamDecl kBuscarCargasAguardandoNotasFiscais[] = {
    {"inicio", "Integer"}, {"limite", "Integer"}, {"codigoTipoOperacao", "string"}};
// This protocolo is a Protocolos4 object and needs its namespace in kParamInfos. Other operations
// use the same parameter name for a plain Integer, so check the type before copying a row.
constexpr TParamDecl kConfirmarRecebimentoCargaAguardandoNotasFiscais[] = {{"protocolo", "Protocolos4"}};
constexpr TParamDecl kEnviarArquivoXMLNFe[] = {{"arquivo", kStreamBody}};
// The invoices are passed as tokens, not as documents: each TokenNF2 carries a string Token and
// may add its own endorsement.
constexpr TParamDecl kIntegrarNotasFiscais[] = {{"protocolo", "Protocolos4"},
                                                {"TokensXMLNotasFiscais", "ArrayOfTokenNF"}};
// Takes the two parameters of IntegrarNotasFiscais and adds an endorsement and a toll voucher for
// the call as a whole. TokenNF2 also has an endorsement member, AverbacaoNF, so Averbacao2 can
// appear at both levels of one request.
constexpr TParamDecl kIntegrarNotasFiscaisComAverbacaoeValePedagio[] = {{"protocolo", "Protocolos4"},
                                                                        {"TokensXMLNotasFiscais", "ArrayOfTokenNF"},
                                                                        {"Averbacao", "Averbacao2"},
                                                                        {"ValePedagio", "ValePedagio2"}};
// Takes a single token and no load or order protocol. It is the only operation here that answers
// with RetornoOfint2, so its result is an Integer and not the Boolean of the other Integrar
// operations.
constexpr TParamDecl kIntegrarNotaFiscal[] = {{"tokenXML", "TokenNF2"}};
constexpr TParamDecl kInformarCancelamentoNotaFiscal[] = {{"protocoloNFe", "Integer"}};
// Sends the whole Pedido2 instead of a protocol. Both names start with a capital, unlike most
// parameters here; XML names are case-sensitive, so the case must be kept in this table and in
// kParamInfos.
constexpr TParamDecl kIntegrarNotaFiscalPorPedido[] = {{"Pedido", "Pedido2"}, {"TokenXMLNotaFiscal", "TokenNF2"}};
constexpr TParamDecl kSolicitarNotasFiscais[] = {{"protocoloCarga", "Integer"}};
// The load is given by protocoloIntegracaoCarga, not by protocoloCarga as in the invoice searches;
// the Integer type is the same, only the element name differs.
constexpr TParamDecl kBuscarCanhotosAvulsos[] = {
    {"protocoloIntegracaoCarga", "Integer"}, {"inicio", "Integer"}, {"limite", "Integer"}};
// Has no filter beyond the window. It shares its result wrapper with BuscarNotasFiscaisVinculadas,
// so a change to that wrapper affects both.
constexpr TParamDecl kBuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario[] = {{"inicio", "Integer"},
                                                                                    {"limite", "Integer"}};
// Confirms a single invoice per call through its Integer protocol. NotaFiscal4, the item type of
// the matching search, has an Integer member Protocolo, so a page of 50 invoices takes 50
// confirmations.
constexpr TParamDecl kConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario[] = {
    {"protocoloNFe", "Integer"}};
// The three ways of taking out an invoice differ in how they identify it: this one by access key
// and the next by Integer protocol, both within a Protocolos4, while RemoverNotaFiscal takes a
// whole NotaFiscal3 and no protocol.
constexpr TParamDecl kExcluirNotaFiscalPorChave[] = {{"protocolo", "Protocolos4"}, {"chaveNFe", "string"}};
constexpr TParamDecl kExcluirNotaFiscal[] = {{"protocolo", "Protocolos4"}, {"protocoloNotaFiscal", "Integer"}};
// The item is NotaFiscal3 from WebService.Carga, not the much larger NotaFiscal4. Both are written
// as NotaFiscal, so only the namespace given in kParamInfos tells them apart.
constexpr TParamDecl kRemoverNotaFiscal[] = {{"notaFiscal", "NotaFiscal3"}};
// ArrayOfNotaFiscal without a suffix means items of NotaFiscal4. The control number is one string
// beside the list, so it applies to the call and not to a single invoice.
constexpr TParamDecl kInformarNotasFiscaisPorNumeroControle[] = {{"notasFiscais", "ArrayOfNotaFiscal"},
                                                                 {"NumeroControle", "string"}};
// There is no separate accounting parameter. The figures travel inside each NotaFiscal4, in its
// Contabilizacao member, which is optional and may therefore be absent from an item.
constexpr TParamDecl kInformarDadosContabeisNotaFiscal[] = {{"notasFiscais", "ArrayOfNotaFiscal"}};
// Sends full NotaFiscal4 records for a protocol, where IntegrarNotasFiscais sends tokens for one.
constexpr TParamDecl kIntegrarDadosNotasFiscais[] = {{"protocolo", "Protocolos4"},
                                                     {"notasFiscais", "ArrayOfNotaFiscal"}};
constexpr TParamDecl kEnviarStreamImagemOcorrencia[] = {{"imagem", kStreamBody}};
// The image goes inside the contract as the string ImagemCanhotoBase64, so this call needs no
// earlier stream upload.
constexpr TParamDecl kEnviarDigitalizacaoCanhoto[] = {{"canhotoIntegracao", "Canhoto2"}};
// The counterpart of EnviarImagemCanhoto for an occurrence: the Integer ocorrencia says what the
// picture belongs to, and the picture itself is named only by its token.
constexpr TParamDecl kEnviarImagemOcorrencia[] = {
    {"usuario", "Integer"}, {"ocorrencia", "Integer"}, {"tokenImagem", "string"}};
constexpr TParamDecl kBuscarCanhotosNotasFiscaisDigitalizados[] = {{"inicio", "Integer"}, {"limite", "Integer"}};
// Here protocolo is an Integer, matching Canhoto2.Protocolo in the items of the search above.
// Being Integer, it has no row in kParamInfos.
constexpr TParamDecl kConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais[] = {{"protocolo", "Integer"}};
// Returns CanhotoNotaFiscal2, just the file and its extension. BuscarCanhotoPorChaveNFe gives the
// same wrapper but looks up by access key.
constexpr TParamDecl kBuscarCanhoto[] = {{"protocolo", "Integer"}};
constexpr TParamDecl kBuscarCanhotoPorChaveNFe[] = {{"chaveNFe", "string"}};
// The answer is an enumeration of four outcomes, so callers have to tell Cancelada from
// EmCancelamento or AguardandoAprovacao and cannot treat a reply as a finished cancellation.
constexpr TParamDecl kSolicitarCancelamentoDoPedido[] = {{"protocoloIntegracaoPedido", "Integer"},
                                                         {"motivoDoCancelamento", "string"}};
// Two parameters are lists of plain strings, which use the shared array namespace and the item
// name string in kParamInfos. TaraContainer is the only parameter without a row there; it is a
// TXSDecimal here but an Integer in Pedido2.
constexpr TParamDecl kEnvioNFeColeta[] = {{"numeroOS", "string"},
                                          {"numeroContainer", "string"},
                                          {"taraContainer", "TXSDecimal"},
                                          {"listaLacres", "ArrayOfstring"},
                                          {"listaChaves", "ArrayOfstring"}};
// The only operation with a paged result that takes no inicio and limite, so the caller cannot ask
// for a window. The two dates are strings, unlike the TXSDateTime of EnviarImagemCanhoto, so no
// date type checks their form.
constexpr TParamDecl kBuscarNotasPorNumeroCarga[] = {
    {"numerosCarga", "ArrayOfstring"},   {"dataCriacaoCargaInicial", "string"},
    {"dataCriacaoCargaFinal", "string"}, {"codigoIntegracaoFilial", "string"},
    {"destinatario", "string"},          {"codigoTipoOperacao", "string"}};
// Same shape as EnviarArquivoXMLNFe, a lone stream called arquivo and a string result, but a
// separate operation with its own row in both tables.
constexpr TParamDecl kEnviarXMLNotaFiscal[] = {{"arquivo", kStreamBody}};
// Links invoices by access key: each NotaFiscalChave2 also carries a status and an invoice kind,
// so no token or full document is needed.
constexpr TParamDecl kVincularNotaFiscal[] = {{"protocolo", "Protocolos4"},
                                              {"listaNotasFiscaisChaves", "ArrayOfNotaFiscalChave"}};

// Each row joins an operation name, its parameter array and its result type. The array is a C++
// identifier and is checked by the compiler, but the operation and result names are strings, so a
// typing error there still builds. An operation without parameters could not follow this pattern
// as it stands, because C++ has no zero-length arrays.
constexpr TMethodDecl kMethods[] = {
    {"BuscarNotasFiscaisVinculadas", kBuscarNotasFiscaisVinculadas, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2"},
    {"EnviarStreamImagemCanhoto", kEnviarStreamImagemCanhoto, "RetornoOfstring2"},
    {"EnviarImagemCanhotoLeituraOCR", kEnviarImagemCanhotoLeituraOCR, "RetornoOfboolean2"},
    {"EnviarImagemCanhoto", kEnviarImagemCanhoto, "RetornoOfboolean2"},
    {"BuscarCargasAguardandoNotasFiscais", kBuscarCargasAguardandoNotasFiscais,
     "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2"},
    {"ConfirmarRecebimentoCargaAguardandoNotasFiscais", kConfirmarRecebimentoCargaAguardandoNotasFiscais,
     "RetornoOfboolean2"},
    {"EnviarArquivoXMLNFe", kEnviarArquivoXMLNFe, "RetornoOfstring2"},
    {"IntegrarNotasFiscais", kIntegrarNotasFiscais, "RetornoOfboolean2"},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", kIntegrarNotasFiscaisComAverbacaoeValePedagio,
     "RetornoOfboolean2"},
    {"IntegrarNotaFiscal", kIntegrarNotaFiscal, "RetornoOfint2"},
    {"InformarCancelamentoNotaFiscal", kInformarCancelamentoNotaFiscal, "RetornoOfboolean2"},
    {"IntegrarNotaFiscalPorPedido", kIntegrarNotaFiscalPorPedido, "RetornoOfboolean2"},
    {"SolicitarNotasFiscais", kSolicitarNotasFiscais, "RetornoOfboolean2"},
    {"BuscarCanhotosAvulsos", kBuscarCanhotosAvulsos, "RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2"},
    {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario",
     kBuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario, "RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2"},
    {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario",
     kConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario, "RetornoOfboolean2"},
    {"ExcluirNotaFiscalPorChave", kExcluirNotaFiscalPorChave, "RetornoOfboolean2"},
    {"ExcluirNotaFiscal", kExcluirNotaFiscal, "RetornoOfboolean2"},
    {"RemoverNotaFiscal", kRemoverNotaFiscal, "RetornoOfboolean2"},
    {"InformarNotasFiscaisPorNumeroControle", kInformarNotasFiscaisPorNumeroControle, "RetornoOfboolean2"},
    {"InformarDadosContabeisNotaFiscal", kInformarDadosContabeisNotaFiscal, "RetornoOfboolean2"},
    {"IntegrarDadosNotasFiscais", kIntegrarDadosNotasFiscais, "RetornoOfboolean2"},
    {"EnviarStreamImagemOcorrencia", kEnviarStreamImagemOcorrencia, "RetornoOfstring2"},
    {"EnviarDigitalizacaoCanhoto", kEnviarDigitalizacaoCanhoto, "RetornoOfboolean2"},
    {"EnviarImagemOcorrencia", kEnviarImagemOcorrencia, "RetornoOfboolean2"},
    {"BuscarCanhotosNotasFiscaisDigitalizados", kBuscarCanhotosNotasFiscaisDigitalizados,
     "RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2"},
    {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", kConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais,
     "RetornoOfboolean2"},
    {"BuscarCanhoto", kBuscarCanhoto, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2"},
    {"BuscarCanhotoPorChaveNFe", kBuscarCanhotoPorChaveNFe, "RetornoOfCanhotoNotaFiscal6G1AQy_Sx2"},
    {"SolicitarCancelamentoDoPedido", kSolicitarCancelamentoDoPedido,
     "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2"},
    {"EnvioNFeColeta", kEnvioNFeColeta, "RetornoOfboolean2"},
    {"BuscarNotasPorNumeroCarga", kBuscarNotasPorNumeroCarga, "RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2"},
    {"EnviarXMLNotaFiscal", kEnviarXMLNotaFiscal, "RetornoOfstring2"},
    {"VincularNotaFiscal", kVincularNotaFiscal, "RetornoOfboolean2"},
};

// Rows are matched to kMethods by operation and parameter name, so both must be spelled as they
// are there. An array parameter also gives the element name of its items: TokensXMLNotasFiscais in
// IntegrarNotasFiscais is written as a list of TokenNF in the Embarcador.NFe namespace. That
// namespace has to agree with the one declared for the type. The four stream parameters use
// kFiscalMessageKey and are the only rows without xfNillable.
constexpr TWcfParamInfo kParamInfos[] = {
    {"BuscarNotasFiscaisVinculadas", "chaveCTe", "", "", xfNillable},
    {"EnviarStreamImagemCanhoto", "imagem", kFiscalMessageKey, "", 0},
    {"EnviarImagemCanhotoLeituraOCR", "tokenImagem", "", "", xfNillable},
    {"EnviarImagemCanhoto", "latitude", "", "", xfNillable},
    {"EnviarImagemCanhoto", "longitude", "", "", xfNillable},
    {"EnviarImagemCanhoto", "tokenImagem", "", "", xfNillable},
    {"EnviarImagemCanhoto", "dataEntregaNotaCliente", "", "", xfNillable},
    {"EnviarImagemCanhoto", "chaveNFe", "", "", xfNillable},
    {"EnviarImagemCanhoto", "cnpjCpfEmissor", "", "", xfNillable},
    {"BuscarCargasAguardandoNotasFiscais", "codigoTipoOperacao", "", "", xfNillable},
    {"ConfirmarRecebimentoCargaAguardandoNotasFiscais", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "",
     xfNillable},
    {"EnviarArquivoXMLNFe", "arquivo", kFiscalMessageKey, "", 0},
    {"IntegrarNotasFiscais", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"IntegrarNotasFiscais", "TokensXMLNotasFiscais", "Dominio.ObjetosDeValor.Embarcador.NFe", "TokenNF", xfNillable},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "",
     xfNillable},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", "TokensXMLNotasFiscais", "Dominio.ObjetosDeValor.Embarcador.NFe",
     "TokenNF", xfNillable},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", "Averbacao", "Dominio.ObjetosDeValor.Embarcador.Carga", "",
     xfNillable},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", "ValePedagio", "Dominio.ObjetosDeValor.MDFe", "", xfNillable},
    {"IntegrarNotaFiscal", "tokenXML", "Dominio.ObjetosDeValor.Embarcador.NFe", "", xfNillable},
    {"IntegrarNotaFiscalPorPedido", "Pedido", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"IntegrarNotaFiscalPorPedido", "TokenXMLNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe", "", xfNillable},
    {"ExcluirNotaFiscalPorChave", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"ExcluirNotaFiscalPorChave", "chaveNFe", "", "", xfNillable},
    {"ExcluirNotaFiscal", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"RemoverNotaFiscal", "notaFiscal", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"InformarNotasFiscaisPorNumeroControle", "notasFiscais", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal",
     xfNillable},
    {"InformarNotasFiscaisPorNumeroControle", "NumeroControle", "", "", xfNillable},
    {"InformarDadosContabeisNotaFiscal", "notasFiscais", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal",
     xfNillable},
    {"IntegrarDadosNotasFiscais", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"IntegrarDadosNotasFiscais", "notasFiscais", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscal", xfNillable},
    {"EnviarStreamImagemOcorrencia", "imagem", kFiscalMessageKey, "", 0},
    {"EnviarDigitalizacaoCanhoto", "canhotoIntegracao", "Dominio.ObjetosDeValor.Embarcador.NFe", "", xfNillable},
    {"EnviarImagemOcorrencia", "tokenImagem", "", "", xfNillable},
    {"BuscarCanhotoPorChaveNFe", "chaveNFe", "", "", xfNillable},
    {"SolicitarCancelamentoDoPedido", "motivoDoCancelamento", "", "", xfNillable},
    {"EnvioNFeColeta", "numeroOS", "", "", xfNillable},
    {"EnvioNFeColeta", "numeroContainer", "", "", xfNillable},
    {"EnvioNFeColeta", "listaLacres", kFiscalArraysKey, "string", xfNillable},
    {"EnvioNFeColeta", "listaChaves", kFiscalArraysKey, "string", xfNillable},
    {"BuscarNotasPorNumeroCarga", "numerosCarga", kFiscalArraysKey, "string", xfNillable},
    {"BuscarNotasPorNumeroCarga", "dataCriacaoCargaInicial", "", "", xfNillable},
    {"BuscarNotasPorNumeroCarga", "dataCriacaoCargaFinal", "", "", xfNillable},
    {"BuscarNotasPorNumeroCarga", "codigoIntegracaoFilial", "", "", xfNillable},
    {"BuscarNotasPorNumeroCarga", "destinatario", "", "", xfNillable},
    {"BuscarNotasPorNumeroCarga", "codigoTipoOperacao", "", "", xfNillable},
    {"EnviarXMLNotaFiscal", "arquivo", kFiscalMessageKey, "", 0},
    {"VincularNotaFiscal", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"VincularNotaFiscal", "listaNotasFiscaisChaves", "Dominio.ObjetosDeValor.Embarcador.NFe", "NotaFiscalChave",
     xfNillable},
};

}  // namespace

// Views the full table without copying it. The inner parameter arrays are static too, so anything
// that refers to them from a row also stays valid.
std::span<const TMethodDecl> NFeMethods() { return kMethods; }
std::span<const TWcfParamInfo> NFeParamInfos() { return kParamInfos; }
