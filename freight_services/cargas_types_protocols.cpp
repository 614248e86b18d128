// Cargo service data contracts: protocols, bookings, CT-e modal details and order items.
// One row per member, in the order the members are declared and written.
#include "freight_services/cargas_tables.h"

namespace {

// Supplies constant descriptions of protocols, bookings, transport-mode details, fiscal documents
// and order items. Member tables feed the class table near the end, and a single function returns
// that table as a read-only span. References between types are strings, some of which lead to the
// order tables, such as Navio2 and Viagem2, so names must agree across the files. In this first
// table the two protocolo members begin with a small letter and therefore sort after Remetente;
// their case is part of the name.
constexpr TMemberDecl kProtocolos4[] = {
    {"Destinatario", "Pessoa2", kOptionalNillable},      {"ParametroIdentificacaoCliente", "string", kOptionalNillable},
    {"RastreamentoPedido", "string", kOptionalNillable}, {"Remetente", "Pessoa2", kOptionalNillable},
    {"protocoloIntegracaoCarga", "Integer", kOptional},  {"protocoloIntegracaoPedido", "Integer", kOptional},
};

// One page of results: Itens holds the entries and NumeroTotalDeRegistro a separate count, so do
// not take the length of Itens for the total. The array type is ArrayOfProtocolos2 but its item
// name is plain Protocolos, without the digit.
constexpr TMemberDecl kPaginacaoOfProtocolosVQbIXuKl2[] = {
    {"Itens", "ArrayOfProtocolos2", kOptionalNillable, "Protocolos"},
    {"NumeroTotalDeRegistro", "Integer", kOptional},
};

// Puts the array straight into Objeto, with no page around it, so there is no total count to read.
// Objeto may be nil, which differs from an empty array; check it before looping.
constexpr TMemberDecl kRetornoOfArrayOfProtocolosVQbIXuKl2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "ArrayOfProtocolos2", kOptionalNillable, "Protocolos"},
    {"Status", "Boolean", kOptional},
};

// Unlike the alphabetical tables, this one puts StatusMaritme before StatusAir, so sorting the
// rows would change the written order. ShipmentStatus is kRequired and has to be given, while both
// detail objects may be nil.
constexpr TMemberDecl kBookingStatus2[] = {
    {"ShipmentStatus", "Integer", kRequired},
    {"StatusMaritme", "BookingStatusMaritme2", kNillable},
    {"StatusAir", "BookingStatusAir2", kNillable},
};

// The order is again not alphabetical and must be kept. The flags differ from those of most tables
// too: kNillable lacks the optional part, so a string or object without a value is written as nil
// and not left out, and the two transport Integers must have a value. Status leads to
// BookingStatus2 above.
constexpr TMemberDecl kBooking2[] = {
    {"ProtocolReferenceIntegration", "string", kNillable},
    {"ClientReference", "string", kNillable},
    {"Reference", "string", kNillable},
    {"ModeOfTransport", "Integer", kRequired},
    {"TypeOfTransport", "Integer", kRequired},
    {"Status", "BookingStatus2", kNillable},
    {"Portage", "BookingPortage2", kNillable},
    {"Container", "BookingContainer2", kNillable},
};

// PLP follows the two Numero members because 'P' sorts after 'N'. Each member may be nil, so none
// can be relied on as a key without a check.
constexpr TMemberDecl kPostagemCorreios2[] = {
    {"NumeroEtiqueta", "string", kOptionalNillable},
    {"NumeroPedidoEmbarcador", "string", kOptionalNillable},
    {"PLP", "string", kOptionalNillable},
};

// Containers leads to ModalMultimodalContainer2, whose Documentos lead to
// ModalMultimodalContainerDocumento2, giving three levels. IndicadorNegociavel is nillable, so an
// unanswered yes/no stays distinct from "no".
constexpr TMemberDecl kModalMultimodal2[] = {
    {"Containers", "ArrayOfModalMultimodalContainer", kOptionalNillable, "ModalMultimodalContainer"},
    {"IndicadorNegociavel", "OpcaoSimNao", kOptionalNillable},
    {"NumeroCOTM", "string", kOptionalNillable},
};

// Ferrovia is a Double. A Double holds whole numbers exactly only up to 9007199254740992 (2^53),
// so a longer identifier would be rounded.
constexpr TMemberDecl kModalFerroviarioFerrovia2[] = {
    {"Ferrovia", "Double", kOptional},
};

// Numero is an Integer and Protocolo a string, the reverse of what a reader may expect from
// NotaFiscal6, where Numero is a string, and from Pedido7, where Protocolo is an Integer. Volumes
// is a TXSDecimal and may hold a fraction.
constexpr TMemberDecl kNFe2[] = {
    {"CFOP", "string", kOptionalNillable},
    {"Chave", "string", kOptionalNillable},
    {"DataEmissao", "TXSDateTime", kOptional},
    {"NCMPredominante", "string", kOptionalNillable},
    {"Numero", "Integer", kOptional},
    {"NumeroControleCliente", "string", kOptionalNillable},
    {"NumeroPedido", "string", kOptionalNillable},
    {"NumeroReferenciaEDI", "string", kOptionalNillable},
    {"NumeroRomaneio", "string", kOptionalNillable},
    {"PINSuframa", "string", kOptionalNillable},
    {"Peso", "TXSDecimal", kOptional},
    {"PesoCubado", "TXSDecimal", kOptional},
    {"Protocolo", "string", kOptionalNillable},
    {"Transportador", "Empresa3", kOptionalNillable},
    {"Valor", "TXSDecimal", kOptional},
    {"Volumes", "TXSDecimal", kOptional},
};

// Numero and Serie are strings, so leading zeros survive. UnidadeMedidaRateada is a decimal amount
// in spite of its name, not a reference to a unit type.
constexpr TMemberDecl kModalMultimodalContainerDocumento2[] = {
    {"Chave", "string", kOptionalNillable},
    {"Numero", "string", kOptionalNillable},
    {"Serie", "string", kOptionalNillable},
    {"TipoDocumento", "TipoDocumentoCTe", kOptional},
    {"UnidadeMedidaRateada", "TXSDecimal", kOptional},
};

// Container is an Integer here and not a nested Container2, so the seals and documents are in this
// object but the container's own data is not.
constexpr TMemberDecl kModalMultimodalContainer2[] = {
    {"Container", "Integer", kOptional},
    {"Documentos", "ArrayOfModalMultimodalContainerDocumento", kOptionalNillable, "ModalMultimodalContainerDocumento"},
    {"Lacre1", "string", kOptionalNillable},
    {"Lacre2", "string", kOptionalNillable},
    {"Lacre3", "string", kOptionalNillable},
};

// FerroviaEmitente and ResponsavelFaturamento share the type FerroviaResponsavel and may both be
// nil, whereas TipoTrafego can only be left out. Ferrovias sorts after FerroviaEmitente because
// 'E' precedes 's'.
constexpr TMemberDecl kModalFerroviario2[] = {
    {"ChaveCTeFerroviaOrigem", "string", kOptionalNillable},
    {"FerroviaEmitente", "FerroviaResponsavel", kOptionalNillable},
    {"Ferrovias", "ArrayOfModalFerroviarioFerrovia", kOptionalNillable, "ModalFerroviarioFerrovia"},
    {"NumeroFluxoFerroviario", "string", kOptionalNillable},
    {"ResponsavelFaturamento", "FerroviaResponsavel", kOptionalNillable},
    {"TipoTrafego", "TipoTrafego", kOptional},
    {"ValorFrete", "TXSDecimal", kOptional},
};

// The two document numbers are Int64, so values above 2147483647 fit, and both can be nil.
// ValorTarifa is nillable as well, so a tariff of 0 and no tariff are different states.
constexpr TMemberDecl kModalAereo2[] = {
    {"ClasseTarifa", "string", kOptionalNillable},
    {"CodigoTarifa", "string", kOptionalNillable},
    {"DataPrevistaEntrega", "TXSDateTime", kOptional},
    {"Dimensao", "string", kOptionalNillable},
    {"Manuseios", "ArrayOfModalAereoManuseio", kOptionalNillable, "ModalAereoManuseio"},
    {"NumeroMinuta", "Int64", kOptionalNillable},
    {"NumeroOperacionalConhecimentoAereo", "Int64", kOptionalNillable},
    {"ValorTarifa", "TXSDecimal", kOptionalNillable},
};

// For earlier documents on paper, identified by number, series, date and type. DocumentoAnterior2
// covers the case where one access key does that job.
constexpr TMemberDecl kDocumentoAnteriorPapel2[] = {
    {"DataEmissao", "TXSDateTime", kOptional},
    {"Emitente", "Pessoa2", kOptionalNillable},
    {"Numero", "string", kOptionalNillable},
    {"Serie", "string", kOptionalNillable},
    {"TipoDocumentoTransportaAnteriorPapel", "string", kOptionalNillable},
};

constexpr TMemberDecl kDocumentoAnterior2[] = {
    {"ChaveAcesso", "string", kOptionalNillable},
    {"Emitente", "Pessoa2", kOptionalNillable},
};

// Wraps a single string in a class, so the Balsas array in ModalAquaviario2 holds objects and not
// bare strings.
constexpr TMemberDecl kModalAquaviarioBalsa2[] = {
    {"Balsa", "string", kOptionalNillable},
};

// Navio is an Integer here, whereas Transbordo2 nests the whole Navio2 object under the same
// member name. Both Afrmm amounts may be nil, so zero and unknown stay apart.
constexpr TMemberDecl kModalAquaviario2[] = {
    {"Balsas", "ArrayOfModalAquaviarioBalsa", kOptionalNillable, "ModalAquaviarioBalsa"},
    {"Direcao", "string", kOptionalNillable},
    {"Navio", "Integer", kOptional},
    {"NumeroViagem", "string", kOptionalNillable},
    {"ValorAdicionalAfrmm", "TXSDecimal", kOptionalNillable},
    {"ValorPrestacaoAfrmm", "TXSDecimal", kOptionalNillable},
};

// Member and type have the same name; the first string is the member and the second its type.
// Several handling codes are sent as several items of Manuseios in ModalAereo2.
constexpr TMemberDecl kModalAereoManuseio2[] = {
    {"InformacaoManuseio", "InformacaoManuseio", kOptional},
};

// The amounts are kOptional and not nillable, so one without a value is left out instead of sent
// as nil. PIN and PINSuframa are separate members, and both come before Peso because capitals sort
// first.
constexpr TMemberDecl kNotaFiscal6[] = {
    {"BaseCalculoICMS", "TXSDecimal", kOptional},
    {"BaseCalculoICMSST", "TXSDecimal", kOptional},
    {"CFOP", "string", kOptionalNillable},
    {"DataEmissao", "TXSDateTime", kOptional},
    {"ModeloNotaFiscal", "ModeloNotaFiscal", kOptional},
    {"NCMPredominante", "string", kOptionalNillable},
    {"Numero", "string", kOptionalNillable},
    {"NumeroControleCliente", "string", kOptionalNillable},
    {"NumeroReferenciaEDI", "string", kOptionalNillable},
    {"PIN", "string", kOptionalNillable},
    {"PINSuframa", "string", kOptionalNillable},
    {"Peso", "TXSDecimal", kOptional},
    {"Serie", "string", kOptionalNillable},
    {"Valor", "TXSDecimal", kOptional},
    {"ValorICMS", "TXSDecimal", kOptional},
    {"ValorICMSST", "TXSDecimal", kOptional},
    {"ValorProdutos", "TXSDecimal", kOptional},
};

// Unidade and UnidadeMedida are different things. Unidade has type UnidadeMedida2 and cannot be
// nil; UnidadeMedida is an object of type UnidadeMedida3, declared below with a code and
// description, and can be.
constexpr TMemberDecl kQuantidadeCarga2[] = {
    {"Medida", "string", kOptionalNillable},
    {"Quantidade", "TXSDecimal", kOptional},
    {"Unidade", "UnidadeMedida2", kOptional},
    {"UnidadeMedida", "UnidadeMedida3", kOptionalNillable},
};

// Quantidade and Volumes are strings, while QuantidadeTotal is a nillable decimal. Only the total
// can be used in arithmetic without parsing text.
constexpr TMemberDecl kProdutoPerigoso2[] = {
    {"ClasseRisco", "string", kOptionalNillable},
    {"Grupo", "string", kOptionalNillable},
    {"NomeApropriado", "string", kOptionalNillable},
    {"NumeroONU", "Integer", kOptional},
    {"PontoFulgor", "string", kOptionalNillable},
    {"Quantidade", "string", kOptionalNillable},
    {"QuantidadeTotal", "TXSDecimal", kOptionalNillable},
    {"UnidadeDeMedida", "UnidadeDeMedidaCTeAereo", kOptionalNillable},
    {"Volumes", "string", kOptionalNillable},
};

// Tipo and Descricao take the place of the model and tax amounts of NotaFiscal6, so code written
// for invoices cannot read this type unchanged.
constexpr TMemberDecl kOutroDocumento2[] = {
    {"CFOP", "string", kOptionalNillable},
    {"DataEmissao", "TXSDateTime", kOptional},
    {"Descricao", "string", kOptionalNillable},
    {"NCMPredominante", "string", kOptionalNillable},
    {"Numero", "string", kOptionalNillable},
    {"NumeroControleCliente", "string", kOptionalNillable},
    {"NumeroReferenciaEDI", "string", kOptionalNillable},
    {"PINSuframa", "string", kOptionalNillable},
    {"Peso", "TXSDecimal", kOptional},
    {"Tipo", "TipoOutroDocumento", kOptional},
    {"Valor", "TXSDecimal", kOptional},
};

// Read the paired rows left to right: Apolice, Averbacao, CNPJSeguradora and so on.
// ResponsavelSeguro is typed TipoSeguro, so its name does not lead to its type.
constexpr TMemberDecl kSeguro2[] = {
    {"Apolice", "string", kOptionalNillable},        {"Averbacao", "string", kOptionalNillable},
    {"CNPJSeguradora", "string", kOptionalNillable}, {"ResponsavelSeguro", "TipoSeguro", kOptional},
    {"Seguradora", "string", kOptionalNillable},     {"Valor", "TXSDecimal", kOptional},
};

// The object form of a unit, used by QuantidadeCarga2. Its class row carries the names
// UnidadeMedida3, UnidadeMedida and UnidadeMedida again.
constexpr TMemberDecl kUnidadeMedida3[] = {
    {"Codigo", "Integer", kOptional},
    {"Descricao", "string", kOptionalNillable},
};

// CodigoIntegracao is an Integer here but a string in CentroCusto2, although the two tables
// otherwise look alike.
constexpr TMemberDecl kPropostaComercial2[] = {
    {"CodigoIntegracao", "Integer", kOptional},
    {"Descricao", "string", kOptionalNillable},
};

// Produto is a plain string and not a nested object. Valor and ValorUnitario are both sent, and no
// rule here checks that Valor equals Quantidade times ValorUnitario.
constexpr TMemberDecl kCargaPedidoProduto2[] = {
    {"NumeroLotePedidoProdutoLote", "string", kOptionalNillable},
    {"PesoTotalEmbalagem", "TXSDecimal", kOptional},
    {"PesoUnitario", "TXSDecimal", kOptional},
    {"Produto", "string", kOptionalNillable},
    {"Quantidade", "TXSDecimal", kOptional},
    {"QuantidadePlanejada", "TXSDecimal", kOptional},
    {"Valor", "TXSDecimal", kOptional},
    {"ValorUnitario", "TXSDecimal", kOptional},
};

// Sequencia is an explicit position, so a reader can order the transshipments by it instead of
// trusting the array order. Porto is also reachable through Terminal, and Navio through Viagem;
// those copies may differ.
constexpr TMemberDecl kTransbordo2[] = {
    {"CodigoIntegracao", "Integer", kOptional},
    {"Navio", "Navio2", kOptionalNillable},
    {"Porto", "Porto2", kOptionalNillable},
    {"Sequencia", "Integer", kOptional},
    {"Terminal", "TerminalPorto2", kOptionalNillable},
    {"Viagem", "Viagem2", kOptionalNillable},
};

// A page or envelope row repeats one long name in its second and third strings, while Protocolos4
// has three different names. Some rows use the Embarcador.CTe namespace and others
// Embarcador.Carga or WebService.Carga, so copying a neighbouring row means checking its
// namespace. The array can share the name kClasses with the other files because the unnamed
// namespace keeps it local.
constexpr TContractClass kClasses[] = {
    {"Protocolos4", "Protocolos2", "Protocolos", "Dominio.ObjetosDeValor.WebService.Carga", kProtocolos4},
    {"PaginacaoOfProtocolosVQbIXuKl2", "PaginacaoOfProtocolosVQbIXuKl", "PaginacaoOfProtocolosVQbIXuKl",
     "ZIZ.WebService", kPaginacaoOfProtocolosVQbIXuKl2},
    {"RetornoOfArrayOfProtocolosVQbIXuKl2", "RetornoOfArrayOfProtocolosVQbIXuKl", "RetornoOfArrayOfProtocolosVQbIXuKl",
     "ZIZ.WebService", kRetornoOfArrayOfProtocolosVQbIXuKl2},
    {"BookingStatus2", "BookingStatus", "BookingStatus", "Dominio.ObjetosDeValor.WebService.Carga", kBookingStatus2},
    {"Booking2", "Booking", "Booking", "Dominio.ObjetosDeValor.WebService.Carga", kBooking2},
    {"PostagemCorreios2", "PostagemCorreios", "PostagemCorreios", "Dominio.ObjetosDeValor.WebService.Carga",
     kPostagemCorreios2},
    {"ModalMultimodal2", "ModalMultimodal", "ModalMultimodal", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kModalMultimodal2},
    {"ModalFerroviarioFerrovia2", "ModalFerroviarioFerrovia", "ModalFerroviarioFerrovia",
     "Dominio.ObjetosDeValor.Embarcador.CTe", kModalFerroviarioFerrovia2},
    {"NFe2", "NFe", "NFe", "Dominio.ObjetosDeValor.Embarcador.CTe", kNFe2},
    {"ModalMultimodalContainerDocumento2", "ModalMultimodalContainerDocumento", "ModalMultimodalContainerDocumento",
     "Dominio.ObjetosDeValor.Embarcador.CTe", kModalMultimodalContainerDocumento2},
    {"ModalMultimodalContainer2", "ModalMultimodalContainer", "ModalMultimodalContainer",
     "Dominio.ObjetosDeValor.Embarcador.CTe", kModalMultimodalContainer2},
    {"ModalFerroviario2", "ModalFerroviario", "ModalFerroviario", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kModalFerroviario2},
    {"ModalAereo2", "ModalAereo", "ModalAereo", "Dominio.ObjetosDeValor.Embarcador.CTe", kModalAereo2},
    {"DocumentoAnteriorPapel2", "DocumentoAnteriorPapel", "DocumentoAnteriorPapel",
     "Dominio.ObjetosDeValor.Embarcador.CTe", kDocumentoAnteriorPapel2},
    {"DocumentoAnterior2", "DocumentoAnterior", "DocumentoAnterior", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kDocumentoAnterior2},
    {"ModalAquaviarioBalsa2", "ModalAquaviarioBalsa", "ModalAquaviarioBalsa", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kModalAquaviarioBalsa2},
    {"ModalAquaviario2", "ModalAquaviario", "ModalAquaviario", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kModalAquaviario2},
    {"ModalAereoManuseio2", "ModalAereoManuseio", "ModalAereoManuseio", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kModalAereoManuseio2},
    {"NotaFiscal6", "NotaFiscal3", "NotaFiscal", "Dominio.ObjetosDeValor.Embarcador.CTe", kNotaFiscal6},
    {"QuantidadeCarga2", "QuantidadeCarga", "QuantidadeCarga", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kQuantidadeCarga2},
    {"ProdutoPerigoso2", "ProdutoPerigoso", "ProdutoPerigoso", "Dominio.ObjetosDeValor.Embarcador.CTe",
     kProdutoPerigoso2},
    {"OutroDocumento2", "OutroDocumento", "OutroDocumento", "Dominio.ObjetosDeValor.Embarcador.CTe", kOutroDocumento2},
    {"Seguro2", "Seguro", "Seguro", "Dominio.ObjetosDeValor.Embarcador.CTe", kSeguro2},
    {"UnidadeMedida3", "UnidadeMedida", "UnidadeMedida", "Dominio.ObjetosDeValor.Embarcador.CTe", kUnidadeMedida3},
    {"PropostaComercial2", "PropostaComercial", "PropostaComercial", "Dominio.ObjetosDeValor.Embarcador.Carga",
     kPropostaComercial2},
    {"CargaPedidoProduto2", "CargaPedidoProduto", "CargaPedidoProduto", "Dominio.ObjetosDeValor.Embarcador.Carga",
     kCargaPedidoProduto2},
    {"Transbordo2", "Transbordo", "Transbordo", "Dominio.ObjetosDeValor.Embarcador.Carga", kTransbordo2},
};

}  // namespace

// The caller gets a view of static data, with nothing to free. This is the only way from outside
// to the tables above.
std::span<const TContractClass> CargasProtocolTypes() { return kClasses; }
