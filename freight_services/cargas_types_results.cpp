// Cargo service data contracts: result envelopes, pages and load cancellation.
// One row per member, in the order the members are declared and written.
#include "freight_services/cargas_tables.h"

namespace {

// Describes the replies of the service and the data for cancelling a load. An envelope has a
// message code, date, text, status and an Objeto, whose type is what sets one envelope apart from
// another. Objeto may hold a page, an array, a single object or a simple value, and a page holds
// its items plus a total. A reader therefore goes from envelope to Objeto and, for pages, on to
// Itens, following type names kept as text. Here the page type, PaginacaoOfProtocolosVQbIXuKl2, is
// declared with the protocol tables.
constexpr TMemberDecl kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "PaginacaoOfProtocolosVQbIXuKl2", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// Differs from the envelope above only in the page type of Objeto. The similar long names cannot
// be swapped: this page uses ArrayOfProtocolos, the other ArrayOfProtocolos2.
constexpr TMemberDecl kRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "PaginacaoOfProtocolosoGuvdyq52", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// Objeto is the page PaginacaoOfint2 and not a bare array, so the numbers are one level deeper,
// under Itens.
constexpr TMemberDecl kRetornoOfPaginacaoOfint51p1vPsU2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "PaginacaoOfint2", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// The fourth value, Documentacao, names one item and appears only because Objeto is an array;
// envelopes that hold a page or a single object leave it out.
constexpr TMemberDecl kRetornoOfArrayOfDocumentacaooGuvdyq52[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "ArrayOfDocumentacao", kOptionalNillable, "Documentacao"},
    {"Status", "Boolean", kOptional},
};

// Row order is the same in every envelope: CodigoMensagem, DataRetorno, Mensagem, Objeto, Status.
// On the paired lines this means reading across before going down.
constexpr TMemberDecl kRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// Returns one Protocolos4 object directly. The same class is listed under the second name
// Protocolos2, so look up the first string of the class row when following this reference.
constexpr TMemberDecl kRetornoOfProtocolosVQbIXuKl2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "Protocolos4", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// Objeto may be nil, for example when a reply carries only a message and a status, so test it
// before reading the array.
constexpr TMemberDecl kRetornoOfArrayOfCargaSituacaoVQbIXuKl2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "ArrayOfCargaSituacao", kOptionalNillable, "CargaSituacao"},
    {"Status", "Boolean", kOptional},
};

// Laid out one row to a line, but with the same members and order as the paired tables; the layout
// has no effect on the data.
constexpr TMemberDecl kRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2[] = {
    {"CodigoMensagem", "Integer", kOptional},
    {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable},
    {"Objeto", "ArrayOfCargaAgrupadaAguardandoIntegracao", kOptionalNillable, "CargaAgrupadaAguardandoIntegracao"},
    {"Status", "Boolean", kOptional},
};

// The item name CargaIntegracao is the name of each element inside Objeto, while
// ArrayOfCargaIntegracao is the type of the whole. Changing only one of them breaks the pair.
constexpr TMemberDecl kRetornoOfArrayOfCargaIntegracaoVQbIXuKl2[] = {
    {"CodigoMensagem", "Integer", kOptional},
    {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable},
    {"Objeto", "ArrayOfCargaIntegracao", kOptionalNillable, "CargaIntegracao"},
    {"Status", "Boolean", kOptional},
};

// Carries a single CargaCancelamento4. The list form further down uses ArrayOfCargaCancelamento
// with the item name CargaCancelamento, and its table name ends in a different suffix, so choose
// by the type in Objeto and not by the similar name.
constexpr TMemberDecl kRetornoOfCargaCancelamentoVQbIXuKl2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "CargaCancelamento4", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// The result of a grouping is one object and not a list, so no item name is given.
constexpr TMemberDecl kRetornoOfAgrupamentoCargaYCIsJlsP2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "AgrupamentoCarga2", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// Objeto leads to PaginacaoOfValePedagioVQbIXuKl2 below, which holds ArrayOfValePedagio. The table
// name joins the envelope and page names, and its middle part has to be copied exactly.
constexpr TMemberDecl kRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "PaginacaoOfValePedagioVQbIXuKl2", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// Holds Carga4. RetornoOfCargapqvO6z3K2 is the same envelope around Carga3, the short form
// declared below; the part of the name after "Carga" is all that tells the two apart, so check it
// when picking one.
constexpr TMemberDecl kRetornoOfCargaVQbIXuKl2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "Carga4", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// Each item of this page, typed RetornoAlteracaoPedido, is a result of its own, so the Status of
// the envelope should not be read as the outcome for each order.
constexpr TMemberDecl kRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2[] = {
    {"CodigoMensagem", "Integer", kOptional},
    {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable},
    {"Objeto", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// A page of loadings: the envelope leads to the page, and only the page carries the loadings and
// their total.
constexpr TMemberDecl kRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "PaginacaoOfCarregamentoYCIsJlsP2", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// Carga3 is a summary with four members, so a caller that needs more of the load cannot get it
// from this reply.
constexpr TMemberDecl kRetornoOfCargapqvO6z3K2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "Carga3", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// Array items here are plain strings, and the fourth value "string" is the XML Schema type name
// used as the element name, just as "int" is for the number array.
constexpr TMemberDecl kRetornoOfArrayOfstringuHEDJ7Dj2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "ArrayOfstring", kOptionalNillable, "string"},
    {"Status", "Boolean", kOptional},
};

// Objeto is an unpaged list, so the number of cancellations is the length of the array; no
// separate total is sent.
constexpr TMemberDecl kRetornoOfArrayOfCargaCancelamentog6I2ue_Sm2[] = {
    {"CodigoMensagem", "Integer", kOptional},
    {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable},
    {"Objeto", "ArrayOfCargaCancelamento", kOptionalNillable, "CargaCancelamento"},
    {"Status", "Boolean", kOptional},
};

// Objeto refers to CarregamentoPreCarga2, a different type from the Carregamento3 of the order
// tables, in spite of the shared beginning of the names.
constexpr TMemberDecl kRetornoOfCarregamentoPreCargaYCIsJlsP2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "CarregamentoPreCarga2", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// The item name Carga does not show which load class is inside, as Carga3 also has Carga as its
// third string. The array type in the second value is what decides.
constexpr TMemberDecl kRetornoOfArrayOfCargaVQbIXuKl2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "ArrayOfCarga", kOptionalNillable, "Carga"},
    {"Status", "Boolean", kOptional},
};

// Objeto is kOptional here and not nillable, as befits a simple number. A reader must tell a
// missing element from one that holds 0.
constexpr TMemberDecl kRetornoOfint2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "Integer", kOptional},
    {"Status", "Boolean", kOptional},
};

// Objeto and Status are both Booleans with separate roles: Objeto is the answer and Status belongs
// to the envelope. An answer of false is not the same as a failed call.
constexpr TMemberDecl kRetornoOfboolean2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "Boolean", kOptional},
    {"Status", "Boolean", kOptional},
};

// A string can be nil, so Objeto is kOptionalNillable again, unlike in the int and boolean
// envelopes. Nil and an empty text are different replies.
constexpr TMemberDecl kRetornoOfstring2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "string", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// Leads to PaginacaoOfModeloVeicularYCIsJlsP2 below; the page name is the middle of the envelope
// name, with a 2 added in its type name.
constexpr TMemberDecl kRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "PaginacaoOfModeloVeicularYCIsJlsP2", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// Goes through PaginacaoOfTipoOperacaoYCIsJlsP2 to items named TipoOperacao. Itens and Objeto can
// each be nil, so two checks are needed on the way.
constexpr TMemberDecl kRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2[] = {
    {"CodigoMensagem", "Integer", kOptional},  {"DataRetorno", "string", kOptionalNillable},
    {"Mensagem", "string", kOptionalNillable}, {"Objeto", "PaginacaoOfTipoOperacaoYCIsJlsP2", kOptionalNillable},
    {"Status", "Boolean", kOptional},
};

// Page tables have two rows, and only the array type and item name vary. A page of 50 items out of
// 320 records would carry 50 entries in Itens and 320 in NumeroTotalDeRegistro.
constexpr TMemberDecl kPaginacaoOfProtocolosoGuvdyq52[] = {
    {"Itens", "ArrayOfProtocolos", kOptionalNillable, "Protocolos"},
    {"NumeroTotalDeRegistro", "Integer", kOptional},
};

// The items are bare numbers, so an item has no members to look up; "int" is the name of each
// element.
constexpr TMemberDecl kPaginacaoOfint2[] = {
    {"Itens", "ArrayOfint", kOptionalNillable, "int"},
    {"NumeroTotalDeRegistro", "Integer", kOptional},
};

// NumeroTotalDeRegistro can be left out but not nil, while Itens can be either.
constexpr TMemberDecl kPaginacaoOfModeloVeicularYCIsJlsP2[] = {
    {"Itens", "ArrayOfModeloVeicular", kOptionalNillable, "ModeloVeicular"},
    {"NumeroTotalDeRegistro", "Integer", kOptional},
};

// An item here is a per-order result, so an empty Itens and an Itens full of failures are
// different outcomes.
constexpr TMemberDecl kPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2[] = {
    {"Itens", "ArrayOfRetornoAlteracaoPedido", kOptionalNillable, "RetornoAlteracaoPedido"},
    {"NumeroTotalDeRegistro", "Integer", kOptional},
};

// Reached only through RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2 among the tables shown
// here; changing its first name means changing that Objeto row too.
constexpr TMemberDecl kPaginacaoOfValePedagioVQbIXuKl2[] = {
    {"Itens", "ArrayOfValePedagio", kOptionalNillable, "ValePedagio"},
    {"NumeroTotalDeRegistro", "Integer", kOptional},
};

// The item name TipoOperacao comes without a digit, while members of the order tables refer to the
// type as TipoOperacao2. The first is an element name and the second a type name.
constexpr TMemberDecl kPaginacaoOfTipoOperacaoYCIsJlsP2[] = {
    {"Itens", "ArrayOfTipoOperacao", kOptionalNillable, "TipoOperacao"},
    {"NumeroTotalDeRegistro", "Integer", kOptional},
};

// DataCancelamento is a nillable date, so a cancellation can be sent before a date is known.
// Situacao is the state of the cancellation and SituacaoCargaNoCancelamento that of the load, with
// different types. Justificativa and JustificativaCancelamento are separate objects, and
// MotivoCancelamento is free text beside them. CTes sorts before
// CancelarDocumentosEmitidosNoEmbarcador because 'T' precedes 'a'.
constexpr TMemberDecl kEnvioCancelamentoCarga2[] = {
    {"AverbacaoCTes", "ArrayOfEnvioCancelamentoAverbacaoCTe", kOptionalNillable, "EnvioCancelamentoAverbacaoCTe"},
    {"CTes", "ArrayOfEnvioCancelamentoCTe", kOptionalNillable, "EnvioCancelamentoCTe"},
    {"CancelarDocumentosEmitidosNoEmbarcador", "Boolean", kOptional},
    {"DataCancelamento", "TXSDateTime", kOptionalNillable},
    {"DuplicarCarga", "Boolean", kOptional},
    {"EnviouAverbacoesCTesParaCancelamento", "Boolean", kOptional},
    {"Justificativa", "Justificativa2", kOptionalNillable},
    {"JustificativaCancelamento", "JustificativaCancelamento2", kOptionalNillable},
    {"LiberarPedidosParaMontagemCarga", "Boolean", kOptional},
    {"MotivoCancelamento", "string", kOptionalNillable},
    {"OperadorResponsavel", "string", kOptionalNillable},
    {"ProtocoloCarga", "Integer", kOptional},
    {"Situacao", "SituacaoCancelamentoCarga", kOptional},
    {"SituacaoCargaNoCancelamento", "SituacaoCarga", kOptional},
    {"Tipo", "TipoCancelamentoCarga", kOptional},
    {"Usuario", "string", kOptionalNillable},
};

// DataRetorno is a real date-time here, although the envelopes use a string of the same name, so
// the two need different parsing. Being nillable, it can show that no answer has come back yet.
// Status and Tipo are kOptional only.
constexpr TMemberDecl kEnvioCancelamentoAverbacaoCTe2[] = {
    {"ChaveCTe", "string", kOptionalNillable},        {"CodigoIntegracao", "Integer", kOptional},
    {"CodigoRetorno", "string", kOptionalNillable},   {"DataRetorno", "TXSDateTime", kOptionalNillable},
    {"MensagemRetorno", "string", kOptionalNillable}, {"Protocolo", "string", kOptionalNillable},
    {"Status", "StatusAverbacaoCTe", kOptional},      {"Tipo", "TipoAverbacaoCTe", kOptional},
};

// Codigo is a number and CodigoIntegradao a text code, so they cannot stand in for each other.
// Member names are matched as text; keep CodigoIntegradao exactly as written.
constexpr TMemberDecl kJustificativaCancelamento2[] = {
    {"Codigo", "Integer", kOptional},
    {"CodigoIntegradao", "string", kOptionalNillable},
    {"Descricao", "string", kOptionalNillable},
};

// The short form of a load. Situacao is a string here, while EnvioCancelamentoCarga2 gives the
// state of a load as the type SituacaoCarga. The item name Pedido is also the third string of both
// Pedido6 and Pedido7, so it does not identify the order class by itself.
constexpr TMemberDecl kCarga3[] = {
    {"NumeroCarga", "string", kOptionalNillable},
    {"Pedidos", "ArrayOfPedido3", kOptionalNillable, "Pedido"},
    {"Protocolo", "Integer", kOptional},
    {"Situacao", "string", kOptionalNillable},
};

// CTe and NFSe have the same array type and the same item name, Documento. Only the member name
// tells which kind of document a list holds, so do not merge the two lists without keeping that.
constexpr TMemberDecl kPedido6[] = {
    {"CTe", "ArrayOfDocumento", kOptionalNillable, "Documento"},
    {"NFSe", "ArrayOfDocumento", kOptionalNillable, "Documento"},
    {"NumeroPedidoEmbarcador", "string", kOptionalNillable},
    {"Protocolo", "Integer", kOptional},
};

// Envelopes and pages share one namespace, the cancellation types have their own, and Carga3 and
// Pedido6 sit in the one ending in Resumo. That ending keeps this "Pedido" apart from the one of
// Pedido7, whose third string is the same. In the long rows only the trailing 2 separates the
// first string from the next two, so a missing digit is easy to overlook and would leave
// references to that type without a match.
constexpr TContractClass kClasses[] = {
    {"RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU",
     "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU", "ZIZ.WebService",
     kRetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2},
    {"RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2", "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU",
     "RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU", "ZIZ.WebService",
     kRetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2},
    {"RetornoOfPaginacaoOfint51p1vPsU2", "RetornoOfPaginacaoOfint51p1vPsU", "RetornoOfPaginacaoOfint51p1vPsU",
     "ZIZ.WebService", kRetornoOfPaginacaoOfint51p1vPsU2},
    {"RetornoOfArrayOfDocumentacaooGuvdyq52", "RetornoOfArrayOfDocumentacaooGuvdyq5",
     "RetornoOfArrayOfDocumentacaooGuvdyq5", "ZIZ.WebService", kRetornoOfArrayOfDocumentacaooGuvdyq52},
    {"RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2",
     "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU",
     "RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU", "ZIZ.WebService",
     kRetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2},
    {"RetornoOfProtocolosVQbIXuKl2", "RetornoOfProtocolosVQbIXuKl", "RetornoOfProtocolosVQbIXuKl", "ZIZ.WebService",
     kRetornoOfProtocolosVQbIXuKl2},
    {"RetornoOfArrayOfCargaSituacaoVQbIXuKl2", "RetornoOfArrayOfCargaSituacaoVQbIXuKl",
     "RetornoOfArrayOfCargaSituacaoVQbIXuKl", "ZIZ.WebService", kRetornoOfArrayOfCargaSituacaoVQbIXuKl2},
    {"RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2",
     "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl",
     "RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl", "ZIZ.WebService",
     kRetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2},
    {"RetornoOfArrayOfCargaIntegracaoVQbIXuKl2", "RetornoOfArrayOfCargaIntegracaoVQbIXuKl",
     "RetornoOfArrayOfCargaIntegracaoVQbIXuKl", "ZIZ.WebService", kRetornoOfArrayOfCargaIntegracaoVQbIXuKl2},
    {"RetornoOfCargaCancelamentoVQbIXuKl2", "RetornoOfCargaCancelamentoVQbIXuKl", "RetornoOfCargaCancelamentoVQbIXuKl",
     "ZIZ.WebService", kRetornoOfCargaCancelamentoVQbIXuKl2},
    {"RetornoOfAgrupamentoCargaYCIsJlsP2", "RetornoOfAgrupamentoCargaYCIsJlsP", "RetornoOfAgrupamentoCargaYCIsJlsP",
     "ZIZ.WebService", kRetornoOfAgrupamentoCargaYCIsJlsP2},
    {"RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2", "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU",
     "RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU", "ZIZ.WebService",
     kRetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2},
    {"RetornoOfCargaVQbIXuKl2", "RetornoOfCargaVQbIXuKl", "RetornoOfCargaVQbIXuKl", "ZIZ.WebService",
     kRetornoOfCargaVQbIXuKl2},
    {"RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2",
     "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU",
     "RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU", "ZIZ.WebService",
     kRetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2},
    {"RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU",
     "RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU", "ZIZ.WebService",
     kRetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2},
    {"RetornoOfCargapqvO6z3K2", "RetornoOfCargapqvO6z3K", "RetornoOfCargapqvO6z3K", "ZIZ.WebService",
     kRetornoOfCargapqvO6z3K2},
    {"RetornoOfArrayOfstringuHEDJ7Dj2", "RetornoOfArrayOfstringuHEDJ7Dj", "RetornoOfArrayOfstringuHEDJ7Dj",
     "ZIZ.WebService", kRetornoOfArrayOfstringuHEDJ7Dj2},
    {"RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2", "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm",
     "RetornoOfArrayOfCargaCancelamentog6I2ue_Sm", "ZIZ.WebService", kRetornoOfArrayOfCargaCancelamentog6I2ue_Sm2},
    {"RetornoOfCarregamentoPreCargaYCIsJlsP2", "RetornoOfCarregamentoPreCargaYCIsJlsP",
     "RetornoOfCarregamentoPreCargaYCIsJlsP", "ZIZ.WebService", kRetornoOfCarregamentoPreCargaYCIsJlsP2},
    {"RetornoOfArrayOfCargaVQbIXuKl2", "RetornoOfArrayOfCargaVQbIXuKl", "RetornoOfArrayOfCargaVQbIXuKl",
     "ZIZ.WebService", kRetornoOfArrayOfCargaVQbIXuKl2},
    {"RetornoOfint2", "RetornoOfint", "RetornoOfint", "ZIZ.WebService", kRetornoOfint2},
    {"RetornoOfboolean2", "RetornoOfboolean", "RetornoOfboolean", "ZIZ.WebService", kRetornoOfboolean2},
    {"RetornoOfstring2", "RetornoOfstring", "RetornoOfstring", "ZIZ.WebService", kRetornoOfstring2},
    {"RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU",
     "RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU", "ZIZ.WebService",
     kRetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2},
    {"RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2", "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU",
     "RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU", "ZIZ.WebService",
     kRetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2},
    {"PaginacaoOfProtocolosoGuvdyq52", "PaginacaoOfProtocolosoGuvdyq5", "PaginacaoOfProtocolosoGuvdyq5",
     "ZIZ.WebService", kPaginacaoOfProtocolosoGuvdyq52},
    {"PaginacaoOfint2", "PaginacaoOfint", "PaginacaoOfint", "ZIZ.WebService", kPaginacaoOfint2},
    {"PaginacaoOfModeloVeicularYCIsJlsP2", "PaginacaoOfModeloVeicularYCIsJlsP", "PaginacaoOfModeloVeicularYCIsJlsP",
     "ZIZ.WebService", kPaginacaoOfModeloVeicularYCIsJlsP2},
    {"PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2", "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H",
     "PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H", "ZIZ.WebService", kPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2},
    {"PaginacaoOfValePedagioVQbIXuKl2", "PaginacaoOfValePedagioVQbIXuKl", "PaginacaoOfValePedagioVQbIXuKl",
     "ZIZ.WebService", kPaginacaoOfValePedagioVQbIXuKl2},
    {"PaginacaoOfTipoOperacaoYCIsJlsP2", "PaginacaoOfTipoOperacaoYCIsJlsP", "PaginacaoOfTipoOperacaoYCIsJlsP",
     "ZIZ.WebService", kPaginacaoOfTipoOperacaoYCIsJlsP2},
    {"EnvioCancelamentoCarga2", "EnvioCancelamentoCarga", "EnvioCancelamentoCarga",
     "Dominio.ObjetosDeValor.WebService.CargaCancelamento", kEnvioCancelamentoCarga2},
    {"EnvioCancelamentoAverbacaoCTe2", "EnvioCancelamentoAverbacaoCTe", "EnvioCancelamentoAverbacaoCTe",
     "Dominio.ObjetosDeValor.WebService.CargaCancelamento", kEnvioCancelamentoAverbacaoCTe2},
    {"JustificativaCancelamento2", "JustificativaCancelamento", "JustificativaCancelamento",
     "Dominio.ObjetosDeValor.WebService.CargaCancelamento", kJustificativaCancelamento2},
    {"Carga3", "Carga", "Carga", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", kCarga3},
    {"Pedido6", "Pedido2", "Pedido", "Dominio.ObjetosDeValor.WebService.Carga.Resumo", kPedido6},
};

}  // namespace

// The returned span covers both envelopes and the types they carry. It points at constant static
// data, so callers may keep it and read it from several threads at once without a lock.
std::span<const TContractClass> CargasResultTypes() { return kClasses; }
