// NF-e service data contracts of the NF-e document, the forms in which one is handed over
// (token, access key, short record) and the delivery stubs.
#include "freight_services/nfe_tables.h"

namespace {

// Members run in ordinal order, capitals before lower case, so CFOPPredominante comes before
// Canhoto and ObsTransporte before Observacao. .NET data contracts use this order by default, and
// their reader can pass over an element that arrives out of place, so insert a new member at its
// sorted position and not at the end. The dates here are strings, while NotaFiscal3 has
// DataEmissao as TXSDateTime. An array member names its item element in a fourth column: Produtos
// holds elements called Produto.
constexpr TMemberDecl kNotaFiscal4[] = {
    {"AliquotaICMS", "TXSDecimal", kOpt},
    {"BaseCalculoICMS", "TXSDecimal", kOpt},
    {"BaseCalculoST", "TXSDecimal", kOpt},
    {"CFOPPredominante", "string", kOptNil},
    {"Canhoto", "Canhoto2", kOptNil},
    {"Chave", "string", kOptNil},
    {"ChaveCTe", "string", kOptNil},
    {"ClassificacaoNFe", "ClassificacaoNFe", kOptNil},
    {"CodigoIntegracaoCliente", "string", kOptNil},
    {"CodigoProduto", "string", kOptNil},
    {"Contabilizacao", "NotaFiscalContabilizacao2", kOptNil},
    {"Containeres", "ArrayOfContainer", kOptNil, "Container"},
    {"Cubagem", "TXSDecimal", kOpt},
    {"DataEmissao", "string", kOptNil},
    {"DataEmissaoDT", "string", kOptNil},
    {"DataHoraCriacaoEmbrcador", "string", kOptNil},
    {"DataPrevisao", "string", kOptNil},
    {"DescricaoMercadoria", "string", kOptNil},
    {"Destinatario", "Pessoa2", kOptNil},
    {"DocumentoRecebidoViaNOTFIS", "Boolean", kOpt},
    {"Emitente", "Pessoa2", kOptNil},
    {"Expedidor", "Pessoa2", kOptNil},
    {"GrauRisco", "string", kOptNil},
    {"IBGEInicioPrestacao", "string", kOptNil},
    {"InformacoesComplementares", "string", kOptNil},
    {"KMRota", "TXSDecimal", kOpt},
    {"MasterBL", "string", kOptNil},
    {"MetroCubico", "TXSDecimal", kOpt},
    {"ModalidadeFrete", "ModalidadePagamentoFrete", kOpt},
    {"Modelo", "string", kOptNil},
    {"ModeloVeicular", "string", kOptNil},
    {"NCMPredominante", "string", kOptNil},
    {"NaturezaOP", "string", kOptNil},
    {"Numero", "Integer", kOpt},
    {"NumeroCanhoto", "string", kOptNil},
    {"NumeroCarregamento", "string", kOptNil},
    {"NumeroControleCliente", "string", kOptNil},
    {"NumeroDT", "string", kOptNil},
    {"NumeroDocumentoEmbarcador", "string", kOptNil},
    {"NumeroOutroDocumento", "string", kOptNil},
    {"NumeroPedido", "string", kOptNil},
    {"NumeroReferenciaEDI", "string", kOptNil},
    {"NumeroRomaneio", "string", kOptNil},
    {"NumeroSolicitacao", "string", kOptNil},
    {"NumeroTransporte", "string", kOptNil},
    {"ObsPlaca", "string", kOptNil},
    {"ObsTransporte", "string", kOptNil},
    {"Observacao", "string", kOptNil},
    {"PINSuframa", "string", kOptNil},
    {"PesoAferido", "TXSDecimal", kOpt},
    {"PesoBruto", "TXSDecimal", kOpt},
    {"PesoLiquido", "TXSDecimal", kOpt},
    {"PesoMiligrama", "string", kOptNil},
    {"Produtos", "ArrayOfProduto", kOptNil, "Produto"},
    {"Protocolo", "Integer", kOpt},
    {"QuantidadePallets", "TXSDecimal", kOpt},
    {"Recebedor", "Pessoa2", kOptNil},
    {"Rota", "string", kOptNil},
    {"Serie", "string", kOptNil},
    {"SituacaoNFeSefaz", "SituacaoNFeSefaz", kOpt},
    {"SubRota", "string", kOptNil},
    {"TipoCarga", "TipoCargaEmbarcador2", kOptNil},
    {"TipoDeCarga", "string", kOptNil},
    {"TipoDocumento", "string", kOptNil},
    {"TipoOperacao", "string", kOptNil},
    {"TipoOperacaoNotaFiscal", "TipoOperacaoNotaFiscal", kOpt},
    {"Tomador", "Pessoa2", kOptNil},
    {"Transportador", "Empresa3", kOptNil},
    {"Ultimos7DigitosNumeroPedido", "string", kOptNil},
    {"Valor", "TXSDecimal", kOpt},
    {"ValorCOFINS", "TXSDecimal", kOpt},
    {"ValorComponenteAdValorem", "TXSDecimal", kOpt},
    {"ValorComponenteAdicionalEntrega", "TXSDecimal", kOpt},
    {"ValorComponenteDescarga", "TXSDecimal", kOpt},
    {"ValorComponenteFreteCrossDocking", "TXSDecimal", kOpt},
    {"ValorComponentePedagio", "TXSDecimal", kOpt},
    {"ValorDesconto", "TXSDecimal", kOpt},
    {"ValorFrete", "TXSDecimal", kOpt},
    {"ValorFreteLiquido", "TXSDecimal", kOpt},
    {"ValorICMS", "TXSDecimal", kOpt},
    {"ValorIPI", "TXSDecimal", kOpt},
    {"ValorImpostoImportacao", "TXSDecimal", kOpt},
    {"ValorOutros", "TXSDecimal", kOpt},
    {"ValorPIS", "TXSDecimal", kOpt},
    {"ValorST", "TXSDecimal", kOpt},
    {"ValorSeguro", "TXSDecimal", kOpt},
    {"ValorTotalProdutos", "TXSDecimal", kOpt},
    {"Veiculo", "Veiculo2", kOptNil},
    {"Volumes", "ArrayOfVolume", kOptNil, "Volume"},
    {"VolumesTotal", "TXSDecimal", kOpt},
};

// Quantidade is an Integer count here, whereas the weights are decimals. NotaFiscal4 holds these
// records as a list in Volumes and has a separate decimal VolumesTotal; nothing in the tables ties
// the two together.
constexpr TMemberDecl kVolume2[] = {
    {"Especie", "string", kOptNil},     {"MarcaVolume", "string", kOptNil}, {"Numeracao", "string", kOptNil},
    {"NumeroLacre", "string", kOptNil}, {"PesoBruto", "TXSDecimal", kOpt},  {"PesoLiquido", "TXSDecimal", kOpt},
    {"Quantidade", "Integer", kOpt},
};

// Reached only through NotaFiscal4.Contabilizacao. The three dates are strings and so are most
// codes, but CodigoEmpresa and NumeroRecebimento are Integer, so leading zeros cannot survive in
// those two.
constexpr TMemberDecl kNotaFiscalContabilizacao2[] = {
    {"CFOPEntrada", "string", kOptNil},
    {"CalcularPisCofins", "Boolean", kOpt},
    {"CodigoEmpresa", "Integer", kOpt},
    {"CodigoTransacaoRecebimento", "string", kOptNil},
    {"CodigoUnicoNF", "string", kOptNil},
    {"ContaTransacao", "string", kOptNil},
    {"DataContabilizacao", "string", kOptNil},
    {"DataOrdemVenda", "string", kOptNil},
    {"DataRecebimentoFisico", "string", kOptNil},
    {"Especie", "string", kOptNil},
    {"EstruturaVenda", "string", kOptNil},
    {"ItemFrete", "string", kOptNil},
    {"NomeEmpresa", "string", kOptNil},
    {"NumeroRecebimento", "Integer", kOpt},
    {"OrdemVenda", "string", kOptNil},
    {"ReversaoRecebimento", "Boolean", kOpt},
    {"TransacaoRecebimento", "string", kOptNil},
    {"UC", "string", kOptNil},
};

// Stands in for a document in the Integrar operations: the invoice is known only by the Token
// string. AverbacaoNF uses the Averbacao2 contract of the order tables, so a change there also
// alters this type.
constexpr TMemberDecl kTokenNF2[] = {
    {"AverbacaoNF", "Averbacao2", kOptNil},
    {"TipoNotaFiscalIntegrada", "TipoNotaFiscalIntegrada", kOpt},
    {"Token", "string", kOptNil},
};

// Identifies the invoice by access key instead of by token, and shares the TipoNotaFiscalIntegrada
// enumeration with TokenNF2. It is the item of the list given to VincularNotaFiscal.
constexpr TMemberDecl kNotaFiscalChave2[] = {
    {"ChaveNFe", "string", kOptNil},
    {"NumeroFatura", "string", kOptNil},
    {"Status", "StatusNfe", kOpt},
    {"TipoNotaFiscalIntegrada", "TipoNotaFiscalIntegrada", kOpt},
};

// The short record returned by BuscarNotasPorNumeroCarga. Sender and recipient appear only as
// integration codes, where NotaFiscal4 has full Pessoa2 objects.
constexpr TMemberDecl kDadosNotaFiscal2[] = {
    {"Chave", "string", kOptNil},
    {"CodigoIntegracaoDestinatario", "string", kOptNil},
    {"CodigoIntegracaoEmitente", "string", kOptNil},
    {"Numero", "Integer", kOpt},
    {"NumeroCarga", "string", kOptNil},
    {"Serie", "string", kOptNil},
};

// Travels in both directions: it is the page item of BuscarCanhotosNotasFiscaisDigitalizados, the
// parameter of EnviarDigitalizacaoCanhoto and also a member of NotaFiscal4. Any change to it
// therefore affects requests and answers alike. The picture is embedded as base64 text, which
// takes about a third more room than the bytes: 3,000,000 bytes become 4,000,000 characters.
// Latitude and longitude are strings, as in EnviarImagemCanhoto.
constexpr TMemberDecl kCanhoto2[] = {
    {"ChaveAcesso", "string", kOptNil},
    {"DataEntregaNota", "string", kOptNil},
    {"DataEnvioCanhoto", "string", kOptNil},
    {"ImagemCanhotoBase64", "string", kOptNil},
    {"Latitude", "string", kOptNil},
    {"Longitude", "string", kOptNil},
    {"NomeImagemCanhoto", "string", kOptNil},
    {"Observacao", "string", kOptNil},
    {"Protocolo", "Integer", kOpt},
    {"SituacaoCanhoto", "SituacaoCanhoto", kOpt},
    {"SituacaoDigitalizacaoCanhoto", "SituacaoDigitalizacaoCanhoto", kOpt},
    {"TipoCanhoto", "TipoCanhoto", kOpt},
};

// A stub that carries its own number, recipient and PDF string in place of an access key. It has
// no digitisation state and no Protocolo, unlike Canhoto2.
constexpr TMemberDecl kCanhotoAvulso2[] = {
    {"DataEmissao", "string", kOptNil}, {"Destinatario", "Pessoa2", kOptNil},         {"Numero", "Integer", kOpt},
    {"PDF", "string", kOptNil},         {"SituacaoCanhoto", "SituacaoCanhoto", kOpt},
};

// The payload of both BuscarCanhoto operations. The content and its extension are separate
// strings, so a reader needs both to write a usable file.
constexpr TMemberDecl kCanhotoNotaFiscal2[] = {
    {"Arquivo", "string", kOptNil},
    {"Extensao", "string", kOptNil},
};

// NotaFiscal4 is the only row whose second and third columns differ, NotaFiscal2 against
// NotaFiscal, because the order tables also declare a NotaFiscal in another namespace. The first
// column is the name that members, arrays and operations refer to. DadosNotaFiscal2 is the one
// class here under WebService.NFe; putting it with the others would no longer match the namespace
// of ArrayOfDadosNotaFiscal.
constexpr TContractClass kClasses[] = {
    {"NotaFiscal4", "NotaFiscal2", "NotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe", kNotaFiscal4},
    {"Volume2", "Volume", "Volume", "Dominio.ObjetosDeValor.Embarcador.NFe", kVolume2},
    {"NotaFiscalContabilizacao2", "NotaFiscalContabilizacao", "NotaFiscalContabilizacao",
     "Dominio.ObjetosDeValor.Embarcador.NFe", kNotaFiscalContabilizacao2},
    {"TokenNF2", "TokenNF", "TokenNF", "Dominio.ObjetosDeValor.Embarcador.NFe", kTokenNF2},
    {"NotaFiscalChave2", "NotaFiscalChave", "NotaFiscalChave", "Dominio.ObjetosDeValor.Embarcador.NFe",
     kNotaFiscalChave2},
    {"DadosNotaFiscal2", "DadosNotaFiscal", "DadosNotaFiscal", "Dominio.ObjetosDeValor.WebService.NFe",
     kDadosNotaFiscal2},
    {"Canhoto2", "Canhoto", "Canhoto", "Dominio.ObjetosDeValor.Embarcador.NFe", kCanhoto2},
    {"CanhotoAvulso2", "CanhotoAvulso", "CanhotoAvulso", "Dominio.ObjetosDeValor.Embarcador.NFe", kCanhotoAvulso2},
    {"CanhotoNotaFiscal2", "CanhotoNotaFiscal", "CanhotoNotaFiscal", "Dominio.ObjetosDeValor.Embarcador.NFe",
     kCanhotoNotaFiscal2},
};

}  // namespace

// The order tables have a kClasses of their own. The unnamed namespaces keep the two apart at link
// time, and only this accessor makes the table visible outside.
std::span<const TContractClass> NFeDocumentTypes() { return kClasses; }
