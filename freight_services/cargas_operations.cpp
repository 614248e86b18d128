// The operations of ICargas, in interface order, and the parameters registered with their
// XML options (those left out keep the defaults: no namespace of their own, not nillable).
#include "freight_services/cargas_tables.h"

namespace {

// Describes the ICargas service as constant data, with almost nothing to execute. One array per
// operation that takes parameters lists their names and type names in order. kMethods then joins
// each operation name to its array and its result type, and kParamInfos adds an XML namespace,
// array item name and flags for the parameters that need them. The two functions at the end hand
// both tables out as views. The tables refer to each other by text, so a renamed operation or
// parameter has to change in every place at once; the compiler cannot notice a mismatch.
constexpr TParamDecl kGerarEncaixeRetira[] = {{"carregamentoIntegracao", "Carregamento4"}};
// A parameter with an ArrayOf type needs more than a namespace: its kParamInfos row also fills the
// fourth column with the element name of one item. Here ArrayOfPostagemCorreios is paired with the
// item name PostagemCorreios. Parameters that are not arrays leave that column empty.
constexpr TParamDecl kAtualizarPLPeObejtoPostalCorreios[] = {{"postagensCorreios", "ArrayOfPostagemCorreios"}};
constexpr TParamDecl kRecebimentoBooking[] = {{"booking", "Booking2"}};
constexpr TParamDecl kSolicitarPreCalculoCarga[] = {{"cargaIntegracaoPreCalculo", "CargaPreCalculoFrete2"}};
constexpr TParamDecl kInformarRotaCarga[] = {{"rotaFrete", "CargaRotaFrete2"}};
constexpr TParamDecl kIntegrarValePedagioCarga[] = {{"integracaoValePedagio", "ValePedagio2"}};
constexpr TParamDecl kInformarDadosTransporteCarga[] = {{"dadosTransporte", "DadosTransporte2"}};
constexpr TParamDecl kInformarEmbarqueContainer[] = {{"embarqueContainer", "EmbarqueContainer2"}};
// The digit at the end is part of the type name. Carregamento3 here and Carregamento4 in
// kGerarEncaixeRetira are two separate types, and their kParamInfos rows give them different
// namespaces (Embarcador.Carga against WebService.Carregamento.EncaixeRetira), so one cannot stand
// in for the other.
constexpr TParamDecl kGerarCarregamento[] = {{"carregamento", "Carregamento3"}};
constexpr TParamDecl kAjustarDatasPedido[] = {{"ajusteDatasPedido", "AjusteDatasPedido2"}};
constexpr TParamDecl kCallbackIntegracaoBooking[] = {{"retornoBooking", "RetornoBooking2"}};
constexpr TParamDecl kSalvarDocumentoTransporte[] = {{"documentoTransporte", "DocumentoTransporte2"}};
constexpr TParamDecl kAdicionarCargaCompleta[] = {{"cargaIntegracaoCompleta", "CargaIntegracaoCompleta2"}};
constexpr TParamDecl kEnviarCancelamentoCarga[] = {{"envioCancelamentoCarga", "EnvioCancelamentoCarga2"}};
constexpr TParamDecl kEnviarCargaDocumentos[] = {{"cargaDocumentos", "CargaDocumentos2"}};
// The name protocolo does not fix the type. Here it is a Protocolos4 object, which needs a
// namespace row in kParamInfos; in operations such as ConfirmarImpressaoCarga it is a plain
// Integer and has no row. Check the type in the array before copying a row from one operation to
// another.
constexpr TParamDecl kConfirmarFrete[] = {{"protocolo", "Protocolos4"}};
// None of these three has a kParamInfos row, so they all keep the defaults and are not nillable: a
// caller has to supply a real value for each, including the Boolean.
constexpr TParamDecl kInformarSeparacaoMercadoria[] = {
    {"protocolo", "Integer"}, {"percentualSeparacao", "Integer"}, {"separacaoMercadoriaConfirmada", "Boolean"}};
constexpr TParamDecl kSalvarNavioViagemDirecao[] = {{"viagem", "Viagem2"}};
// The two parameters are treated differently: numeroBooking has a nillable row in kParamInfos,
// while novaQuantidade has none. The same split holds throughout the tables: every parameter
// declared as string is registered as nillable, and no Integer parameter has a row.
constexpr TParamDecl kAlterarQuantidadeContainerBooking[] = {{"novaQuantidade", "Integer"},
                                                             {"numeroBooking", "string"}};
// This Boolean is registered as nillable, unlike separacaoMercadoriaConfirmada in
// InformarSeparacaoMercadoria, so nil is a third state next to true and false.
// BuscarCargasPorTransportador returns the same result type but takes no parameters, which is why
// it has no array here.
constexpr TParamDecl kBuscarCargasPorTransportadorV2[] = {{"naoRetornarCargasComplementares", "Boolean"}};
constexpr TParamDecl kConfirmarIntegracaoCargaTransportador[] = {{"protocolo", "Integer"}};
// The capital O of ObservacaoEncerramento is deliberate data, not style: XML names are case
// sensitive, and the kParamInfos row repeats exactly this spelling. Agrupador, ProtocoloCargas and
// ListaProtocoloCarga below also start with a capital.
constexpr TParamDecl kEncerrarCarga[] = {{"protocoloIntegracaoCarga", "Integer"}, {"ObservacaoEncerramento", "string"}};
// The pair inicio and limite marks a paged operation: each operation here that takes both has a
// result type starting with RetornoOfPaginacaoOf. Both are Integer without a kParamInfos row, so
// neither can be sent as nil to ask for everything.
constexpr TParamDecl kBuscaTiposDeOperacao[] = {{"inicio", "Integer"}, {"limite", "Integer"}};
constexpr TParamDecl kBuscarModelosVeiculares[] = {{"inicio", "Integer"}, {"limite", "Integer"}};
constexpr TParamDecl kBuscarTiposDeCargaEmbarcador[] = {{"inicio", "Integer"}, {"limite", "Integer"}};
constexpr TParamDecl kConsultarCargaAtivaPorNumero[] = {{"numeroCarga", "string"}};
// The load and the order are identified by two separate Integers here, not by one Protocolos4
// object as in AtualizarCarga. Only dadosIntegracao therefore needs a namespace row. It has the
// same CargaIntegracao2 type that other operations take under the name cargaIntegracao, so the row
// has to use this operation's own name for it.
constexpr TParamDecl kAtualizarPedido[] = {
    {"dadosIntegracao", "CargaIntegracao2"}, {"protocoloCarga", "Integer"}, {"protocoloPedido", "Integer"}};
constexpr TParamDecl kAdicionarCarga[] = {{"cargaIntegracao", "CargaIntegracao2"}};
constexpr TParamDecl kAdicionarAgrupamentoDeCargas[] = {{"Agrupador", "Agrupador2"}};
// Arrays of plain integers have no domain namespace. Their kParamInfos rows carry the marker
// #arrays and the item name int instead, and all three ArrayOfint parameters in the tables follow
// this pattern.
constexpr TParamDecl kAgruparCargas[] = {{"ProtocoloCargas", "ArrayOfint"}};
// The data object comes before protocolo here, while AdicionarPedido takes the same two types in
// the opposite order. The arrays keep each operation's own order, so an entry cannot simply be
// copied between the two.
constexpr TParamDecl kAtualizarCarga[] = {{"cargaIntegracao", "CargaIntegracao2"}, {"protocolo", "Protocolos4"}};
constexpr TParamDecl kAtualizarValorFrete[] = {{"protocolo", "Protocolos4"}, {"valorFrete", "FreteValor2"}};
// The two parameters live in different namespaces: protocolo in WebService.Carga and etapas in
// WebService.GestaoPatio. Because etapas is an array, its row also names the item,
// AtualizacaoStatusEtapa.
constexpr TParamDecl kAtualizarStatusPreCarga[] = {{"protocolo", "Protocolos4"},
                                                   {"etapas", "ArrayOfAtualizacaoStatusEtapa"}};
constexpr TParamDecl kAtualizarRolagemCarga[] = {{"cargaAtualizacaoRolagem", "CargaAtualizacaoRolagem2"},
                                                 {"protocolo", "Protocolos4"}};
constexpr TParamDecl kBuscarCarga[] = {{"protocolo", "Protocolos4"}};
constexpr TParamDecl kConfirmarIntegracaoCargasAgrupadas[] = {{"ListaProtocoloCarga", "ArrayOfint"}};
constexpr TParamDecl kBuscarSituacaoCarga[] = {{"protocolo", "Protocolos4"}};
// Protocolos3, not the Protocolos4 used by BuscarCarga and its neighbours. Its kParamInfos row
// points to Embarcador.Documentos, whereas the Protocolos4 rows point to WebService.Carga.
// Changing the type here without changing the row would put the element's content in the wrong
// namespace.
constexpr TParamDecl kBuscarDocumentacao[] = {{"protocolo", "Protocolos3"}};
constexpr TParamDecl kBuscarDocumentacoesPendentesIntegracao[] = {{"inicio", "Integer"}, {"limite", "Integer"}};
// A paged operation with two extra filters. Both codigoIntegracao strings are registered as
// nillable, so a caller can leave either one nil while still giving inicio and limite, which have
// no rows and must carry values.
constexpr TParamDecl kBuscarCargasPendentesIntegracao[] = {{"inicio", "Integer"},
                                                           {"limite", "Integer"},
                                                           {"codigoIntegracaoTipoOperacao", "string"},
                                                           {"codigoIntegracaoFilial", "string"}};
constexpr TParamDecl kBuscarCargasRedespachoPendenteIntegracao[] = {{"inicio", "Integer"}, {"limite", "Integer"}};
constexpr TParamDecl kAdicionarPedido[] = {{"protocolo", "Protocolos4"}, {"cargaIntegracao", "CargaIntegracao2"}};
// Both parameters have the same type and the same XML options, so only their names and order tell
// the source from the destination. Swapping them would still compile and still look consistent
// with kParamInfos, but it would reverse the direction of the transfer.
constexpr TParamDecl kTransferirPedidoEntreCargas[] = {{"protocoloOriginal", "Protocolos4"},
                                                       {"protocoloFinal", "Protocolos4"}};
constexpr TParamDecl kRemoverPedido[] = {{"protocolo", "Protocolos4"}};
constexpr TParamDecl kConfirmarIntegracaoCarga[] = {{"protocolo", "Protocolos4"}};
constexpr TParamDecl kFecharCarga[] = {{"protocoloIntegracaoCarga", "Integer"}};
// The longest list, and one that shows each kind of registration. The two strings are nillable
// without a namespace, and the Integers and novoValorMercadoria have no row at all. The
// enumeration forma does have a row, with the namespace Dominio.Enumeradores but flags 0: it needs
// a namespace, yet it may not be nil. It is the only row in kParamInfos without xfNillable.
constexpr TParamDecl kAverbarCarga[] = {
    {"protocoloIntegracaoCarga", "Integer"}, {"codigoBooking", "Integer"},     {"numeroBooking", "string"},
    {"codigoOrdemServico", "Integer"},       {"numeroOrgemServico", "string"}, {"forma", "FormaAverbacaoCTE"},
    {"novoValorMercadoria", "TXSDecimal"}};
// These are the first five parameters of AverbarCarga, in the same order. XML options are recorded
// per operation and parameter, not per name, so numeroBooking and numeroOrgemServico have to be
// registered again for this operation even though the AverbarCarga rows look the same.
constexpr TParamDecl kBloquearCancelamentoCarga[] = {{"protocoloIntegracaoCarga", "Integer"},
                                                     {"codigoBooking", "Integer"},
                                                     {"numeroBooking", "string"},
                                                     {"codigoOrdemServico", "Integer"},
                                                     {"numeroOrgemServico", "string"}};
// The same five identifiers again, followed by chaveCTe. All three strings get nillable rows of
// their own, while the three Integers stay on the defaults, so a caller that identifies the load
// by another key still has to send some number for each of them.
constexpr TParamDecl kInformarSinitroAvariaCarga[] = {
    {"protocoloIntegracaoCarga", "Integer"}, {"codigoBooking", "Integer"},     {"numeroBooking", "string"},
    {"codigoOrdemServico", "Integer"},       {"numeroOrgemServico", "string"}, {"chaveCTe", "string"}};
constexpr TParamDecl kBuscarCargasAguardandoConfirmacaoCancelamento[] = {{"inicio", "Integer"}, {"limite", "Integer"}};
constexpr TParamDecl kConfirmarRecebimentoCancelamentoCarga[] = {{"protocoloIntegracaoCarga", "Integer"}};
// Only the two strings are registered as nillable; protocoloIntegracaoCarga must carry a value.
// The result is a RetornoSolicitacaoCancelamento structure rather than the boolean most modifying
// operations return, so callers have to read its content and not just a true or false.
constexpr TParamDecl kSolicitarCancelamentoDaCarga[] = {{"protocoloIntegracaoCarga", "Integer"},
                                                        {"motivoDoCancelamento", "string"},
                                                        {"usuarioERPSolicitouCancelamento", "string"}};
// The list matches kSolicitarCancelamentoDaCarga entry for entry, and the result type is the same
// as well. Only the operation name separates cancelling the load from cancelling its documents, so
// the pairing of name and array in kMethods matters more than usual.
constexpr TParamDecl kSolicitarCancelamentoDosDocumentosDaCarga[] = {{"protocoloIntegracaoCarga", "Integer"},
                                                                     {"motivoDoCancelamento", "string"},
                                                                     {"usuarioERPSolicitouCancelamento", "string"}};
// Takes the order's identifier, protocoloIntegracaoPedido, and unlike the two cancellation
// requests above has no parameter for the requesting ERP user. It still shares their result type.
constexpr TParamDecl kSolicitarCancelamentoDoPedido[] = {{"protocoloIntegracaoPedido", "Integer"},
                                                         {"motivoDoCancelamento", "string"}};
constexpr TParamDecl kConsultarDetalhesCancelamentoDaCarga[] = {{"protocoloIntegracaoCarga", "Integer"}};
constexpr TParamDecl kConsultarDetalhesCancelamentoDocumentosDaCarga[] = {{"protocoloIntegracaoCarga", "Integer"}};
constexpr TParamDecl kConsultarRateioFreteProdutos[] = {{"protocolo", "Protocolos4"}};
// BuscarResumoCargaPorCodigosIntegracao takes the same parameter, but the results differ in shape:
// this operation returns an array of CargaIntegracao, the other a single Carga. Code that handles
// one result cannot be reused for the other.
constexpr TParamDecl kBuscarCargaPorCodigosIntegracao[] = {{"codigosIntegracao", "CodigosIntegracao2"}};
constexpr TParamDecl kBuscarResumoCargaPorCodigosIntegracao[] = {{"codigosIntegracao", "CodigosIntegracao2"}};
constexpr TParamDecl kBuscarCarregamentoEmMontagemPendenteIntegracao[] = {{"inicio", "Integer"}, {"limite", "Integer"}};
constexpr TParamDecl kBuscarCarregamentosPendentesIntegracao[] = {{"inicio", "Integer"}, {"limite", "Integer"}};
// A plain Integer identifies the pre-load, so there is no kParamInfos row. The operations from
// here to LiberarEmissaoSemNFe follow the same pattern, except for VincularCargas, which takes an
// array of objects.
constexpr TParamDecl kBuscarPreCarga[] = {{"protocoloPreCarga", "Integer"}};
constexpr TParamDecl kConfirmarIntegracaoCarregamento[] = {{"protocolo", "Integer"}};
constexpr TParamDecl kConfirmarIntegracaoCarregamentoEmMontagem[] = {{"protocolo", "Integer"}};
// The type name and the item name are not the same text: the type is ArrayOfProtocolos2, but the
// item name in kParamInfos is Protocolos, without the digit. The digit belongs to the type name in
// the program, while the item name is what appears as an element in the XML.
constexpr TParamDecl kVincularCargas[] = {{"protocolos", "ArrayOfProtocolos2"}};
constexpr TParamDecl kBloquearCargaFilaCarregamento[] = {{"protocolo", "Integer"}};
constexpr TParamDecl kLiberarCargaFilaCarregamento[] = {{"protocolo", "Integer"}};
constexpr TParamDecl kLiberarEmissaoSemNFe[] = {{"protocoloIntegracaoCarga", "Integer"}};
constexpr TParamDecl kSolicitarEnvioEmailDocumentosDaCarga[] = {{"protocoloIntegracaoCarga", "Integer"},
                                                                {"emails", "string"}};
constexpr TParamDecl kConfirmarImpressaoCarga[] = {{"protocolo", "Integer"}};
constexpr TParamDecl kConfirmarIntegracaoCargaComCanhotosDigitalizados[] = {{"protocolo", "Integer"}};
constexpr TParamDecl kAlterarNumeroCarga[] = {{"protocoloCarga", "Integer"}, {"numeroCarga", "string"}};
constexpr TParamDecl kRemoverOutrosNumerosCarga[] = {{"protocoloCarga", "Integer"}, {"numeroCarga", "string"}};
constexpr TParamDecl kConsultarCargaPedido[] = {{"protocoloPedido", "Integer"}};
// The date and time is declared as string, as are all date parameters in these arrays. The tables
// therefore set no format and check none; the caller has to build the text the service expects.
// Its row only makes it nillable.
constexpr TParamDecl kInformarInicioViagemCarga[] = {{"protocoloCarga", "Integer"}, {"dataHora", "string"}};
constexpr TParamDecl kConfirmarIntegracaoCancelamentoTransportador[] = {{"protocolo", "Integer"}};
constexpr TParamDecl kBuscarDiarioBordo[] = {{"protocoloCarga", "Integer"}};
constexpr TParamDecl kAlterarPedido[] = {{"alteracaoPedido", "AlteracaoPedido2"}};
// Two namespaces meet in one operation: modeloVeicular belongs to Embarcador.Carga and protocolo
// to WebService.Carga. This is why the namespace is stored per parameter and cannot be set once
// for a whole operation.
constexpr TParamDecl kAtualizarModeloVeicularCarga[] = {{"modeloVeicular", "ModeloVeicular2"},
                                                        {"protocolo", "Protocolos4"}};
constexpr TParamDecl kBuscarReciboValePedagio[] = {{"protocoloCarga", "Integer"}};
constexpr TParamDecl kBuscarListaReciboValePedagio[] = {{"protocoloCarga", "Integer"}};
constexpr TParamDecl kBuscarDocumentoCIOT[] = {{"protocoloCarga", "Integer"}};
constexpr TParamDecl kConsultarAlteracoesPedidosFinalizadas[] = {{"inicio", "Integer"}, {"limite", "Integer"}};
constexpr TParamDecl kBuscarCargasComCanhotosDigitalizados[] = {{"inicio", "Integer"}, {"limite", "Integer"}};
// Only codigoIntegracao and descricao have rows in kParamInfos. The two limits, faixaInicial and
// faixaFinal, keep the defaults and are not nillable, so creating a range needs both numbers.
constexpr TParamDecl kCriarFaixaTemperatura[] = {{"codigoIntegracao", "string"},
                                                 {"descricao", "string"},
                                                 {"faixaInicial", "TXSDecimal"},
                                                 {"faixaFinal", "TXSDecimal"}};
// The parameter list equals that of CriarFaixaTemperatura, but the XML options do not: here all
// four parameters are registered as nillable, including both limits. An update can therefore send
// nil for faixaInicial or faixaFinal where a creation cannot, so the two sets of rows must not be
// merged.
constexpr TParamDecl kAtualizarFaixaTemperatura[] = {{"codigoIntegracao", "string"},
                                                     {"descricao", "string"},
                                                     {"faixaInicial", "TXSDecimal"},
                                                     {"faixaFinal", "TXSDecimal"}};
constexpr TParamDecl kBuscarEDINotfisCargas[] = {{"dataHoraInicio", "string"}};
constexpr TParamDecl kBuscarAgrupamentoCarga[] = {{"protocoloCarga", "Integer"}};
constexpr TParamDecl kConfirmarConsultaAlteracoesPedidosFinalizadas[] = {{"protocolosIntegracaoPedido", "ArrayOfint"}};
// Takes only the load's identifier and no inicio or limite, yet its result type is
// RetornoOfPaginacaoOfValePedagio. A paged result therefore does not imply paging parameters,
// although the reverse does hold in these tables.
constexpr TParamDecl kBuscarDetalhesValePedagio[] = {{"protocoloCarga", "Integer"}};
constexpr TParamDecl kConfirmarIntegracaoCargaPedidoDestinado[] = {{"protocolo", "Integer"}};
// The items are named Pedido, but their namespace is WebService.Carga. The similar
// WebService.Pedido belongs to the alteracaoPedido parameter of AlterarPedido, so the namespace
// cannot be derived from the type name.
constexpr TParamDecl kDisponibilizarCargaPedidosDestinadoParaSeparacao[] = {{"pedidos", "ArrayOfPedido"}};
constexpr TParamDecl kBuscarCargaPorTransportador[] = {{"protocoloCarga", "Integer"}};
constexpr TParamDecl kSalvarProduto[] = {{"produto", "Produto3"}};
// All three are nillable strings, so the declaration itself does not require any of them, not even
// chaveCTe, the key that FinalizarViagem and AtualizarPrevisaoEntrega also take first.
constexpr TParamDecl kIniciarViagem[] = {
    {"chaveCTe", "string"}, {"dataInicioViagem", "string"}, {"nomeEmpurrador", "string"}};
constexpr TParamDecl kFinalizarViagem[] = {{"chaveCTe", "string"}, {"dataFinalViagem", "string"}};
constexpr TParamDecl kAtualizarPrevisaoEntrega[] = {{"chaveCTe", "string"}, {"dataPrevisaoEntrega", "string"}};

// One row per operation: its name, its parameter array and its result type name. Arrays of
// different lengths fit the same column, and an operation without parameters uses {} because C++
// has no empty arrays; BuscarCargaPedidoDestinado is one example. Rows follow the interface order,
// so a new operation goes in its interface position, not at the end by habit. The result names,
// with their mixed-letter endings, are identifiers to be copied exactly: two that differ only in
// the ending are different types.
constexpr TMethodDecl kMethods[] = {
    {"GerarEncaixeRetira", kGerarEncaixeRetira, "RetornoOfArrayOfProtocolosVQbIXuKl2"},
    {"AtualizarPLPeObejtoPostalCorreios", kAtualizarPLPeObejtoPostalCorreios, "RetornoOfboolean2"},
    {"RecebimentoBooking", kRecebimentoBooking, "RetornoOfboolean2"},
    {"SolicitarPreCalculoCarga", kSolicitarPreCalculoCarga, "RetornoOfboolean2"},
    {"InformarRotaCarga", kInformarRotaCarga, "RetornoOfboolean2"},
    {"IntegrarValePedagioCarga", kIntegrarValePedagioCarga, "RetornoOfboolean2"},
    {"InformarDadosTransporteCarga", kInformarDadosTransporteCarga, "RetornoOfboolean2"},
    {"InformarEmbarqueContainer", kInformarEmbarqueContainer, "RetornoOfboolean2"},
    {"GerarCarregamento", kGerarCarregamento, "RetornoOfint2"},
    {"AjustarDatasPedido", kAjustarDatasPedido, "RetornoOfboolean2"},
    {"CallbackIntegracaoBooking", kCallbackIntegracaoBooking, "RetornoOfboolean2"},
    {"SalvarDocumentoTransporte", kSalvarDocumentoTransporte, "RetornoOfint2"},
    {"AdicionarCargaCompleta", kAdicionarCargaCompleta, "RetornoOfint2"},
    {"EnviarCancelamentoCarga", kEnviarCancelamentoCarga, "RetornoOfboolean2"},
    {"EnviarCargaDocumentos", kEnviarCargaDocumentos, "RetornoOfboolean2"},
    {"ConfirmarFrete", kConfirmarFrete, "RetornoOfboolean2"},
    {"InformarSeparacaoMercadoria", kInformarSeparacaoMercadoria, "RetornoOfboolean2"},
    {"SalvarNavioViagemDirecao", kSalvarNavioViagemDirecao, "RetornoOfboolean2"},
    {"AlterarQuantidadeContainerBooking", kAlterarQuantidadeContainerBooking, "RetornoOfboolean2"},
    {"BuscarCargasPorTransportador", {}, "RetornoOfArrayOfCargaVQbIXuKl2"},
    {"BuscarCargasPorTransportadorV2", kBuscarCargasPorTransportadorV2, "RetornoOfArrayOfCargaVQbIXuKl2"},
    {"ConfirmarIntegracaoCargaTransportador", kConfirmarIntegracaoCargaTransportador, "RetornoOfstring2"},
    {"EncerrarCarga", kEncerrarCarga, "RetornoOfboolean2"},
    {"BuscaTiposDeOperacao", kBuscaTiposDeOperacao, "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2"},
    {"BuscarModelosVeiculares", kBuscarModelosVeiculares, "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2"},
    {"BuscarTiposDeCargaEmbarcador", kBuscarTiposDeCargaEmbarcador,
     "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2"},
    {"ConsultarCargaAtivaPorNumero", kConsultarCargaAtivaPorNumero, "RetornoOfProtocolosVQbIXuKl2"},
    {"AtualizarPedido", kAtualizarPedido, "RetornoOfboolean2"},
    {"AdicionarCarga", kAdicionarCarga, "RetornoOfProtocolosVQbIXuKl2"},
    {"AdicionarAgrupamentoDeCargas", kAdicionarAgrupamentoDeCargas, "RetornoOfint2"},
    {"AgruparCargas", kAgruparCargas, "RetornoOfint2"},
    {"AtualizarCarga", kAtualizarCarga, "RetornoOfboolean2"},
    {"AtualizarValorFrete", kAtualizarValorFrete, "RetornoOfboolean2"},
    {"AtualizarStatusPreCarga", kAtualizarStatusPreCarga, "RetornoOfboolean2"},
    {"AtualizarRolagemCarga", kAtualizarRolagemCarga, "RetornoOfboolean2"},
    {"BuscarCarga", kBuscarCarga, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2"},
    {"BuscarCargasAgrupadasAguardandoIntegracao", {}, "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2"},
    {"ConfirmarIntegracaoCargasAgrupadas", kConfirmarIntegracaoCargasAgrupadas, "RetornoOfboolean2"},
    {"BuscarSituacaoCarga", kBuscarSituacaoCarga, "RetornoOfArrayOfCargaSituacaoVQbIXuKl2"},
    {"BuscarDocumentacao", kBuscarDocumentacao, "RetornoOfArrayOfDocumentacaooGuvdyq52"},
    {"BuscarDocumentacoesPendentesIntegracao", kBuscarDocumentacoesPendentesIntegracao,
     "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2"},
    {"BuscarCargasPendentesIntegracao", kBuscarCargasPendentesIntegracao,
     "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2"},
    {"BuscarCargasRedespachoPendenteIntegracao", kBuscarCargasRedespachoPendenteIntegracao,
     "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2"},
    {"AdicionarPedido", kAdicionarPedido, "RetornoOfProtocolosVQbIXuKl2"},
    {"TransferirPedidoEntreCargas", kTransferirPedidoEntreCargas, "RetornoOfboolean2"},
    {"RemoverPedido", kRemoverPedido, "RetornoOfboolean2"},
    {"ConfirmarIntegracaoCarga", kConfirmarIntegracaoCarga, "RetornoOfboolean2"},
    {"FecharCarga", kFecharCarga, "RetornoOfboolean2"},
    {"AverbarCarga", kAverbarCarga, "RetornoOfboolean2"},
    {"BloquearCancelamentoCarga", kBloquearCancelamentoCarga, "RetornoOfboolean2"},
    {"InformarSinitroAvariaCarga", kInformarSinitroAvariaCarga, "RetornoOfboolean2"},
    {"BuscarCargasAguardandoConfirmacaoCancelamento", kBuscarCargasAguardandoConfirmacaoCancelamento,
     "RetornoOfPaginacaoOfint51p1vPsU2"},
    {"ConfirmarRecebimentoCancelamentoCarga", kConfirmarRecebimentoCancelamentoCarga, "RetornoOfboolean2"},
    {"SolicitarCancelamentoDaCarga", kSolicitarCancelamentoDaCarga, "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2"},
    {"SolicitarCancelamentoDosDocumentosDaCarga", kSolicitarCancelamentoDosDocumentosDaCarga,
     "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2"},
    {"SolicitarCancelamentoDoPedido", kSolicitarCancelamentoDoPedido,
     "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2"},
    {"ConsultarDetalhesCancelamentoDaCarga", kConsultarDetalhesCancelamentoDaCarga,
     "RetornoOfCargaCancelamentoVQbIXuKl2"},
    {"ConsultarDetalhesCancelamentoDocumentosDaCarga", kConsultarDetalhesCancelamentoDocumentosDaCarga,
     "RetornoOfCargaCancelamentoVQbIXuKl2"},
    {"ConsultarRateioFreteProdutos", kConsultarRateioFreteProdutos, "RetornoOfArrayOfRateioFreteProdutoknUzgH842"},
    {"BuscarCargaPorCodigosIntegracao", kBuscarCargaPorCodigosIntegracao, "RetornoOfArrayOfCargaIntegracaoVQbIXuKl2"},
    {"BuscarResumoCargaPorCodigosIntegracao", kBuscarResumoCargaPorCodigosIntegracao, "RetornoOfCargapqvO6z3K2"},
    {"BuscarCarregamentoEmMontagemPendenteIntegracao", kBuscarCarregamentoEmMontagemPendenteIntegracao,
     "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2"},
    {"BuscarCarregamentosPendentesIntegracao", kBuscarCarregamentosPendentesIntegracao,
     "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2"},
    {"BuscarPreCarga", kBuscarPreCarga, "RetornoOfCarregamentoPreCargaYCIsJlsP2"},
    {"ConfirmarIntegracaoCarregamento", kConfirmarIntegracaoCarregamento, "RetornoOfboolean2"},
    {"ConfirmarIntegracaoCarregamentoEmMontagem", kConfirmarIntegracaoCarregamentoEmMontagem, "RetornoOfboolean2"},
    {"VincularCargas", kVincularCargas, "RetornoOfboolean2"},
    {"BloquearCargaFilaCarregamento", kBloquearCargaFilaCarregamento, "RetornoOfboolean2"},
    {"LiberarCargaFilaCarregamento", kLiberarCargaFilaCarregamento, "RetornoOfboolean2"},
    {"LiberarEmissaoSemNFe", kLiberarEmissaoSemNFe, "RetornoOfboolean2"},
    {"SolicitarEnvioEmailDocumentosDaCarga", kSolicitarEnvioEmailDocumentosDaCarga, "RetornoOfboolean2"},
    {"ConfirmarImpressaoCarga", kConfirmarImpressaoCarga, "RetornoOfboolean2"},
    {"ConfirmarIntegracaoCargaComCanhotosDigitalizados", kConfirmarIntegracaoCargaComCanhotosDigitalizados,
     "RetornoOfboolean2"},
    {"AlterarNumeroCarga", kAlterarNumeroCarga, "RetornoOfboolean2"},
    {"RemoverOutrosNumerosCarga", kRemoverOutrosNumerosCarga, "RetornoOfboolean2"},
    {"ConsultarCargaPedido", kConsultarCargaPedido, "RetornoOfboolean2"},
    {"InformarInicioViagemCarga", kInformarInicioViagemCarga, "RetornoOfboolean2"},
    {"BuscarCargasCanceladasPorTransportador", {}, "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2"},
    {"ConfirmarIntegracaoCancelamentoTransportador", kConfirmarIntegracaoCancelamentoTransportador, "RetornoOfstring2"},
    {"BuscarDiarioBordo", kBuscarDiarioBordo, "RetornoOfstring2"},
    {"AlterarPedido", kAlterarPedido, "RetornoOfboolean2"},
    {"AtualizarModeloVeicularCarga", kAtualizarModeloVeicularCarga, "RetornoOfboolean2"},
    {"BuscarReciboValePedagio", kBuscarReciboValePedagio, "RetornoOfstring2"},
    {"BuscarListaReciboValePedagio", kBuscarListaReciboValePedagio, "RetornoOfArrayOfstringuHEDJ7Dj2"},
    {"BuscarDocumentoCIOT", kBuscarDocumentoCIOT, "RetornoOfstring2"},
    {"ConsultarAlteracoesPedidosFinalizadas", kConsultarAlteracoesPedidosFinalizadas,
     "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2"},
    {"BuscarCargasComCanhotosDigitalizados", kBuscarCargasComCanhotosDigitalizados, "RetornoOfPaginacaoOfint51p1vPsU2"},
    {"CriarFaixaTemperatura", kCriarFaixaTemperatura, "RetornoOfboolean2"},
    {"AtualizarFaixaTemperatura", kAtualizarFaixaTemperatura, "RetornoOfboolean2"},
    {"BuscarEDINotfisCargas", kBuscarEDINotfisCargas, "RetornoOfArrayOfEDINotfisYCIsJlsP2"},
    {"BuscarAgrupamentoCarga", kBuscarAgrupamentoCarga, "RetornoOfAgrupamentoCargaYCIsJlsP2"},
    {"ConfirmarConsultaAlteracoesPedidosFinalizadas", kConfirmarConsultaAlteracoesPedidosFinalizadas,
     "RetornoOfboolean2"},
    {"BuscarCargaPedidoDestinado", {}, "RetornoOfArrayOfCargaVQbIXuKl2"},
    {"BuscarDetalhesValePedagio", kBuscarDetalhesValePedagio, "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2"},
    {"ConfirmarIntegracaoCargaPedidoDestinado", kConfirmarIntegracaoCargaPedidoDestinado, "RetornoOfboolean2"},
    {"DisponibilizarCargaPedidosDestinadoParaSeparacao", kDisponibilizarCargaPedidosDestinadoParaSeparacao,
     "RetornoOfboolean2"},
    {"BuscarCargaPorTransportador", kBuscarCargaPorTransportador, "RetornoOfCargaVQbIXuKl2"},
    {"SalvarProduto", kSalvarProduto, "RetornoOfboolean2"},
    {"IniciarViagem", kIniciarViagem, "RetornoOfboolean2"},
    {"FinalizarViagem", kFinalizarViagem, "RetornoOfboolean2"},
    {"AtualizarPrevisaoEntrega", kAtualizarPrevisaoEntrega, "RetornoOfboolean2"},
};

// Each row is keyed by operation and parameter name, followed by namespace, array item name and
// flags. For example, VincularCargas and protocolos give the namespace
// Dominio.ObjetosDeValor.WebService.Carga, the item name Protocolos and xfNillable. A string needs
// a row only to become nillable, so its namespace and item name stay empty. A parameter whose row
// is missing or misspelled does not fail to compile; it would simply be left without its options.
// A new object, array or string parameter therefore needs a row here besides its entry in the
// array above.
constexpr TWcfParamInfo kParamInfos[] = {
    {"GerarEncaixeRetira", "carregamentoIntegracao", "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", "",
     xfNillable},
    {"AtualizarPLPeObejtoPostalCorreios", "postagensCorreios", "Dominio.ObjetosDeValor.WebService.Carga",
     "PostagemCorreios", xfNillable},
    {"RecebimentoBooking", "booking", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"SolicitarPreCalculoCarga", "cargaIntegracaoPreCalculo", "Dominio.ObjetosDeValor.WebService.Carga", "",
     xfNillable},
    {"InformarRotaCarga", "rotaFrete", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"IntegrarValePedagioCarga", "integracaoValePedagio", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"InformarDadosTransporteCarga", "dadosTransporte", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"InformarEmbarqueContainer", "embarqueContainer", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"GerarCarregamento", "carregamento", "Dominio.ObjetosDeValor.Embarcador.Carga", "", xfNillable},
    {"AjustarDatasPedido", "ajusteDatasPedido", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"CallbackIntegracaoBooking", "retornoBooking", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"SalvarDocumentoTransporte", "documentoTransporte", "Dominio.ObjetosDeValor.WebService.Rest", "", xfNillable},
    {"AdicionarCargaCompleta", "cargaIntegracaoCompleta", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"EnviarCancelamentoCarga", "envioCancelamentoCarga", "Dominio.ObjetosDeValor.WebService.CargaCancelamento", "",
     xfNillable},
    {"EnviarCargaDocumentos", "cargaDocumentos", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"ConfirmarFrete", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"SalvarNavioViagemDirecao", "viagem", "Dominio.ObjetosDeValor.Embarcador.Carga", "", xfNillable},
    {"AlterarQuantidadeContainerBooking", "numeroBooking", "", "", xfNillable},
    {"BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares", "", "", xfNillable},
    {"EncerrarCarga", "ObservacaoEncerramento", "", "", xfNillable},
    {"ConsultarCargaAtivaPorNumero", "numeroCarga", "", "", xfNillable},
    {"AtualizarPedido", "dadosIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"AdicionarCarga", "cargaIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"AdicionarAgrupamentoDeCargas", "Agrupador", "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", "",
     xfNillable},
    {"AgruparCargas", "ProtocoloCargas", "#arrays", "int", xfNillable},
    {"AtualizarCarga", "cargaIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"AtualizarCarga", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"AtualizarValorFrete", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"AtualizarValorFrete", "valorFrete", "Dominio.ObjetosDeValor.Embarcador.Frete", "", xfNillable},
    {"AtualizarStatusPreCarga", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"AtualizarStatusPreCarga", "etapas", "Dominio.ObjetosDeValor.WebService.GestaoPatio", "AtualizacaoStatusEtapa",
     xfNillable},
    {"AtualizarRolagemCarga", "cargaAtualizacaoRolagem", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"AtualizarRolagemCarga", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"BuscarCarga", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"ConfirmarIntegracaoCargasAgrupadas", "ListaProtocoloCarga", "#arrays", "int", xfNillable},
    {"BuscarSituacaoCarga", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"BuscarDocumentacao", "protocolo", "Dominio.ObjetosDeValor.Embarcador.Documentos", "", xfNillable},
    {"BuscarCargasPendentesIntegracao", "codigoIntegracaoTipoOperacao", "", "", xfNillable},
    {"BuscarCargasPendentesIntegracao", "codigoIntegracaoFilial", "", "", xfNillable},
    {"AdicionarPedido", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"AdicionarPedido", "cargaIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"TransferirPedidoEntreCargas", "protocoloOriginal", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"TransferirPedidoEntreCargas", "protocoloFinal", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"RemoverPedido", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"ConfirmarIntegracaoCarga", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"AverbarCarga", "numeroBooking", "", "", xfNillable},
    {"AverbarCarga", "numeroOrgemServico", "", "", xfNillable},
    {"AverbarCarga", "forma", "Dominio.Enumeradores", "", 0},
    {"BloquearCancelamentoCarga", "numeroBooking", "", "", xfNillable},
    {"BloquearCancelamentoCarga", "numeroOrgemServico", "", "", xfNillable},
    {"InformarSinitroAvariaCarga", "numeroBooking", "", "", xfNillable},
    {"InformarSinitroAvariaCarga", "numeroOrgemServico", "", "", xfNillable},
    {"InformarSinitroAvariaCarga", "chaveCTe", "", "", xfNillable},
    {"SolicitarCancelamentoDaCarga", "motivoDoCancelamento", "", "", xfNillable},
    {"SolicitarCancelamentoDaCarga", "usuarioERPSolicitouCancelamento", "", "", xfNillable},
    {"SolicitarCancelamentoDosDocumentosDaCarga", "motivoDoCancelamento", "", "", xfNillable},
    {"SolicitarCancelamentoDosDocumentosDaCarga", "usuarioERPSolicitouCancelamento", "", "", xfNillable},
    {"SolicitarCancelamentoDoPedido", "motivoDoCancelamento", "", "", xfNillable},
    {"ConsultarRateioFreteProdutos", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"BuscarCargaPorCodigosIntegracao", "codigosIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"BuscarResumoCargaPorCodigosIntegracao", "codigosIntegracao", "Dominio.ObjetosDeValor.WebService.Carga", "",
     xfNillable},
    {"VincularCargas", "protocolos", "Dominio.ObjetosDeValor.WebService.Carga", "Protocolos", xfNillable},
    {"SolicitarEnvioEmailDocumentosDaCarga", "emails", "", "", xfNillable},
    {"AlterarNumeroCarga", "numeroCarga", "", "", xfNillable},
    {"RemoverOutrosNumerosCarga", "numeroCarga", "", "", xfNillable},
    {"InformarInicioViagemCarga", "dataHora", "", "", xfNillable},
    {"AlterarPedido", "alteracaoPedido", "Dominio.ObjetosDeValor.WebService.Pedido", "", xfNillable},
    {"AtualizarModeloVeicularCarga", "modeloVeicular", "Dominio.ObjetosDeValor.Embarcador.Carga", "", xfNillable},
    {"AtualizarModeloVeicularCarga", "protocolo", "Dominio.ObjetosDeValor.WebService.Carga", "", xfNillable},
    {"CriarFaixaTemperatura", "codigoIntegracao", "", "", xfNillable},
    {"CriarFaixaTemperatura", "descricao", "", "", xfNillable},
    {"AtualizarFaixaTemperatura", "codigoIntegracao", "", "", xfNillable},
    {"AtualizarFaixaTemperatura", "descricao", "", "", xfNillable},
    {"AtualizarFaixaTemperatura", "faixaInicial", "", "", xfNillable},
    {"AtualizarFaixaTemperatura", "faixaFinal", "", "", xfNillable},
    {"BuscarEDINotfisCargas", "dataHoraInicio", "", "", xfNillable},
    {"ConfirmarConsultaAlteracoesPedidosFinalizadas", "protocolosIntegracaoPedido", "#arrays", "int", xfNillable},
    {"DisponibilizarCargaPedidosDestinadoParaSeparacao", "pedidos", "Dominio.ObjetosDeValor.WebService.Carga", "Pedido",
     xfNillable},
    {"SalvarProduto", "produto", "Dominio.ObjetosDeValor.Embarcador.Pedido", "", xfNillable},
    {"IniciarViagem", "chaveCTe", "", "", xfNillable},
    {"IniciarViagem", "dataInicioViagem", "", "", xfNillable},
    {"IniciarViagem", "nomeEmpurrador", "", "", xfNillable},
    {"FinalizarViagem", "chaveCTe", "", "", xfNillable},
    {"FinalizarViagem", "dataFinalViagem", "", "", xfNillable},
    {"AtualizarPrevisaoEntrega", "chaveCTe", "", "", xfNillable},
    {"AtualizarPrevisaoEntrega", "dataPrevisaoEntrega", "", "", xfNillable},
};

}  // namespace

// Returns a view, not a copy. The table is a constant with static storage, so the span stays valid
// for the whole run, and because it is initialised at compile time it can be read even while other
// globals are still being constructed. The length comes from the array itself, so adding a row
// needs no count to be updated.
std::span<const TMethodDecl> CargasMethods() { return kMethods; }
// Works like CargasMethods, with the same lifetime. The rows hold only names, not links to the
// kMethods rows, so a caller that needs both has to match them by operation and parameter name.
// Positions do not correspond: some operations have no row here and others have several.
std::span<const TWcfParamInfo> CargasParamInfos() { return kParamInfos; }
