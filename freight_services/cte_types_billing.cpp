// CT-e service data contracts of invoices, titles, payment returns, endorsements and
// insurance policies.
#include "freight_services/cte_tables.h"

namespace {

// Describes billing and insurance records as constant data and hands them out through
// CTeBillingTypes. Each member row gives a name, a type name and an option flag, and an array row
// adds the name of its item. Each kClasses row then binds one member table to its names and
// namespace. Records point to each other by type name as text, so renaming a type means changing
// every row that mentions it. Strings, nested records and arrays carry kOptNil here, numbers carry
// kOpt, and dates use either. Rows within a member table stay in ordinal name order.
constexpr TMemberDecl kFaturasCTe2[] = {
    {"Banco", "string", kOptNil},
    {"Chave", "string", kOptNil},
    {"DataEmissao", "string", kOptNil},
    {"DataEmissaoFormatado", "string", kOptNil},
    {"DataVencimento", "string", kOptNil},
    {"DataVencimentoFormatado", "string", kOptNil},
    {"Desconto", "TXSDecimal", kOpt},
    {"Empresa", "Empresa2", kOptNil},
    {"Faturas", "ArrayOfFaturas", kOptNil, "Faturas"},
    {"Favorecido", "Pessoa2", kOptNil},
    {"Numero", "Integer", kOpt},
    {"NumeroBoleto", "string", kOptNil},
    {"NumeroControle", "string", kOptNil},
    {"NumeroFaturaIndividual", "Integer", kOpt},
    {"PDFBoleto", "string", kOptNil},
    {"PDFCTe", "string", kOptNil},
    {"Protocolo", "Integer", kOpt},
    {"ValorIndividual", "TXSDecimal", kOpt},
    {"ValorTotal", "TXSDecimal", kOpt},
    {"Viagem", "Viagem2", kOptNil},
};

// Item of the Faturas array in FaturasCTe2. The issue date is a TXSDateTime with a text twin
// beside it, whereas DataEmissao in the enclosing record is itself a string.
constexpr TMemberDecl kFaturas2[] = {
    {"DataEmissaoFatura", "TXSDateTime", kOptNil}, {"DataEmissaoFaturaFormatado", "string", kOptNil},
    {"NumeroFaturaAgrupado", "Integer", kOpt},     {"PDFFatura", "string", kOptNil},
    {"SituacaoFatura", "SituacaoFatura", kOptNil}, {"ValorAgrupado", "TXSDecimal", kOpt},
};

// Flat counterpart of FaturasCTe2: its 20 rows without the Faturas array, plus the six of
// kFaturas2, make these 25. Nothing links the three tables, so a change to a shared member has to
// be repeated by hand. Ordinal order interleaves the two sources: DataEmissaoFatura falls between
// DataEmissao and DataEmissaoFormatado because "a" sorts before "o".
constexpr TMemberDecl kCTeFatura2[] = {
    {"Banco", "string", kOptNil},
    {"Chave", "string", kOptNil},
    {"DataEmissao", "string", kOptNil},
    {"DataEmissaoFatura", "TXSDateTime", kOptNil},
    {"DataEmissaoFaturaFormatado", "string", kOptNil},
    {"DataEmissaoFormatado", "string", kOptNil},
    {"DataVencimento", "string", kOptNil},
    {"DataVencimentoFormatado", "string", kOptNil},
    {"Desconto", "TXSDecimal", kOpt},
    {"Empresa", "Empresa2", kOptNil},
    {"Favorecido", "Pessoa2", kOptNil},
    {"Numero", "Integer", kOpt},
    {"NumeroBoleto", "string", kOptNil},
    {"NumeroControle", "string", kOptNil},
    {"NumeroFaturaAgrupado", "Integer", kOpt},
    {"NumeroFaturaIndividual", "Integer", kOpt},
    {"PDFBoleto", "string", kOptNil},
    {"PDFCTe", "string", kOptNil},
    {"PDFFatura", "string", kOptNil},
    {"Protocolo", "Integer", kOpt},
    {"SituacaoFatura", "SituacaoFatura", kOptNil},
    {"ValorAgrupado", "TXSDecimal", kOpt},
    {"ValorIndividual", "TXSDecimal", kOpt},
    {"ValorTotal", "TXSDecimal", kOpt},
    {"Viagem", "Viagem2", kOptNil},
};

// Nests a complete CTe4 record rather than a key. Both dates are strings, so the declared type
// does not enforce a date format.
constexpr TMemberDecl kTitulo2[] = {
    {"CTe", "CTe4", kOptNil},
    {"DataPagamento", "string", kOptNil},
    {"DataVencimento", "string", kOptNil},
    {"StatusPagamento", "StatusTitulo", kOpt},
    {"ValorTitulo", "TXSDecimal", kOpt},
};

constexpr TMemberDecl kRetornoIntegracaoPagamento2[] = {
    {"MensagemRetorno", "string", kOptNil},
    {"ProcessadoSucesso", "Boolean", kOpt},
    {"ProtolocoIntegracao", "Integer", kOpt},
};

constexpr TMemberDecl kCTeAverbacao2[] = {
    {"Chave", "string", kOptNil},
    {"Numero", "Integer", kOpt},
    {"NumeroControle", "string", kOptNil},
    {"Protocolo", "Integer", kOpt},
    {"XMLAverbacaoDefinitiva", "string", kOptNil},
    {"XMLAverbacaoProvisoria", "string", kOptNil},
};

// The two validity dates carry kOpt, but DataUltimoAlerta carries kOptNil, which keeps a policy
// with no alert yet distinct from one with a date. SeguradoraAverbacao has the type of the same
// name here, while the member of that name in DadosAverbacao2 has the type IntegradoraAverbacao.
constexpr TMemberDecl kApoliceSeguro2[] = {
    {"DataUltimoAlerta", "TXSDateTime", kOptNil},
    {"Empresa", "Empresa2", kOptNil},
    {"FimVigencia", "TXSDateTime", kOpt},
    {"GrupoPessoa", "GrupoPessoa2", kOptNil},
    {"InicioVigencia", "TXSDateTime", kOpt},
    {"NumeroApolice", "string", kOptNil},
    {"NumeroAverbacao", "string", kOptNil},
    {"Observacao", "string", kOptNil},
    {"Pessoa", "Pessoa2", kOptNil},
    {"Responsavel", "ResponsavelSeguro", kOpt},
    {"Seguradora", "Seguradora2", kOptNil},
    {"SeguradoraAverbacao", "SeguradoraAverbacao", kOpt},
    {"ValorLimiteApolice", "TXSDecimal", kOpt},
};

constexpr TMemberDecl kSeguradora2[] = {
    {"ClienteSeguradora", "Pessoa2", kOptNil},
    {"Nome", "string", kOptNil},
    {"Observacao", "string", kOptNil},
};

// The namespace differs by row: RetornoIntegracaoPagamento belongs to Escrituracao, the policy and
// insurer records to Embarcador.CTe, and the others to WebService.CTe. Copying a neighbouring row
// therefore needs a check of the fourth column.
constexpr TContractClass kClasses[] = {
    {"FaturasCTe2", "FaturasCTe", "FaturasCTe", "Dominio.ObjetosDeValor.WebService.CTe", kFaturasCTe2},
    {"Faturas2", "Faturas", "Faturas", "Dominio.ObjetosDeValor.WebService.CTe", kFaturas2},
    {"CTeFatura2", "CTeFatura", "CTeFatura", "Dominio.ObjetosDeValor.WebService.CTe", kCTeFatura2},
    {"Titulo2", "Titulo", "Titulo", "Dominio.ObjetosDeValor.WebService.CTe", kTitulo2},
    {"RetornoIntegracaoPagamento2", "RetornoIntegracaoPagamento", "RetornoIntegracaoPagamento",
     "Dominio.ObjetosDeValor.Embarcador.Escrituracao", kRetornoIntegracaoPagamento2},
    {"CTeAverbacao2", "CTeAverbacao", "CTeAverbacao", "Dominio.ObjetosDeValor.WebService.CTe", kCTeAverbacao2},
    {"ApoliceSeguro2", "ApoliceSeguro", "ApoliceSeguro", "Dominio.ObjetosDeValor.Embarcador.CTe", kApoliceSeguro2},
    {"Seguradora2", "Seguradora", "Seguradora", "Dominio.ObjetosDeValor.Embarcador.CTe", kSeguradora2},
};

}  // namespace

// The span views an array with static storage, so callers may keep it, and its length follows the
// table when a row is added.
std::span<const TContractClass> CTeBillingTypes() { return kClasses; }
