/*
 * Turns the current row of a data set into JSON keys by means of constant tables. Constroi copies
 * each table into a list of TDeDadosParaJSON when the module loads, and the two accessors at the
 * end hand those lists out. For each entry Coloca asks Valor for the value and writes it under the
 * entry's key. Valor returns nothing when the column's kind does not suit the entry's type, and
 * Coloca then leaves the object as it was.
 */
#include "banking/UDeDadosParaJSON.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/field.h"

#include <span>

namespace {

// One row of a constant table; the pointers refer to string literals, and Constroi copies them
// into strings.
struct TEntrada {
  const char* coluna;  // "" when the key always takes its default
  const char* chave;
  TJSONTipoCampo tipo;
};

// The keys of a title object in the order the service receives them.
constexpr TEntrada TabelaBoleto[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", tpString},
    {"BAIRRO", "SacadoEnderecoBairro", tpString},
    {"CEP", "SacadoEnderecoCep", tpString},
    {"CIDADE", "SacadoEnderecoCidade", tpString},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", tpString},
    {"UF", "SacadoEnderecoUf", tpString},
    {"NOME_CLIENTE", "SacadoNome", tpString},
    {"SacadoTelefone", "SacadoTelefone", tpString},
    {"SacadoCelular", "SacadoCelular", tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", tpString},
    {"VALOR", "TituloValor", tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", tpString},
    {"TituloDocEspecie", "TituloDocEspecie", tpString},
    {"", "TituloCodDesconto", tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", tpString},
    {"", "TituloCodDesconto2", tpString},
    {"", "TituloDataDesconto2", tpString},
    {"", "TituloValorDescontoTaxa2", tpString},
    {"", "TituloCodigoJuros", tpString},
    {"", "TituloDataJuros", tpString},
    {"", "TituloValorJuros", tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", tpString},
    {"TituloDataMulta", "TituloDataMulta", tpString},
    {"MULTA", "TituloValorMultaTaxa", tpString},
    {"TituloCodProtesto", "TituloCodProtesto", tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
    {"", "TituloCodBaixaDevolucao", tpString},
    {"", "TituloPrazoBaixa", tpString},
    {"", "TituloSacadorAvalista", tpString},
    {"", "TituloSacadorAvalistaEndereco", tpString},
    {"", "TituloSacadorAvalistaCidade", tpString},
    {"", "TituloSacadorAvalistaCEP", tpString},
    {"", "TituloSacadorAvalistaUF", tpString},
    {"", "TituloInscricaoSacadorAvalista", tpString},
    {"", "TituloEmissaoBoleto", tpString},
    {"", "TituloCategoria", tpString},
    {"", "TituloPostagemBoleto", tpString},
    {"", "TituloCodEmissaoBloqueto", tpString},
    {"", "TituloOutrosAcrescimos", tpString},
    {"", "TituloInformacoesAdicionais", tpString},
    {"", "TituloInstrucoes", tpString},
    {"", "TituloParcela", tpString},
    {"", "TituloVariacaoCarteira", tpString},
    {"", "TituloCodigoReferencia", tpString},
    {"", "TituloTipoCobranca", tpString},
};
// Stops the build when a key is added or dropped without this count being changed too.
static_assert(std::size(TabelaBoleto) == 58);

constexpr TEntrada TabelaImpressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", tpInteger},
};

// Keeps the order of the table, which becomes the order of new keys when a caller walks the list
// with Coloca on an ordered_json.
TListaMapeamento Constroi(std::span<const TEntrada> tabela) {
  TListaMapeamento lista;
  lista.reserve(tabela.size());
  for (const TEntrada& e : tabela) lista.emplace_back(e.coluna, e.chave, e.tipo);
  return lista;
}

// Built when the module loads, freed when it unloads.
const TListaMapeamento MapeamentoBoleto = Constroi(TabelaBoleto);
// The tables are constexpr and so are ready before either list is built. Static initialisers in
// other source files have no such guarantee about these lists.
const TListaMapeamento MapeamentoImpressao = Constroi(TabelaImpressao);

bool CampoInteiro(const TField& f) {
  return f.DataType() == ftSmallint || f.DataType() == ftInteger || f.DataType() == ftLargeint;
}

// A null date becomes a JSON null, so the key is still written; only std::nullopt leaves a key
// out.
nlohmann::ordered_json DataOuNulo(const TField& f, const char* mascara) {
  if (f.IsNull()) return nullptr;
  return FormatDateTime(mascara, f.AsDateTime());
}

}  // namespace

TDeDadosParaJSON::TDeDadosParaJSON(std::string NomeColunaDataSet, std::string NomeColunaAPI,
                                   TJSONTipoCampo TipoDoCampoJSON)
    : nomeColunaDataSet_(std::move(NomeColunaDataSet)),
      nomeColunaAPI_(std::move(NomeColunaAPI)),
      tipoDoCampoJSON_(TipoDoCampoJSON) {}

// With no value the key is not created, and one already in Objeto keeps its earlier value.
void TDeDadosParaJSON::Coloca(nlohmann::ordered_json& Objeto, const TDataSet& Dados) const {
  if (auto valor = Valor(Dados)) Objeto[nomeColunaAPI_] = std::move(*valor);
}

std::optional<nlohmann::ordered_json> TDeDadosParaJSON::Valor(const TDataSet& Dados) const {
  // An empty column name is not looked up at all. It takes the same path as a column the data set
  // lacks, so both give the default of the type.
  const TField* f = nomeColunaDataSet_.empty() ? nullptr : Dados.FindField(nomeColunaDataSet_);
  if (!f) {
    switch (tipoDoCampoJSON_) {
      case tpString: return "";
      case tpNumeric:
      case tpInteger:
      case tpMoney: return 0;
      case tpBoolean: return false;
      // This builds an optional that holds a JSON null, not an empty optional.
      case tpDate:
      case tpDateTime: return nullptr;
    }
    return std::nullopt;
  }
  switch (tipoDoCampoJSON_) {
    // Only the capital "Á" is replaced: "ÁGUA" becomes "AGUA", while other accented letters go out
    // unchanged.
    case tpString: return StringReplace(f->AsString(), "Á", "A", rfReplaceAll);
    case tpNumeric:
      // A floating-point column goes out as text and an integer column as a JSON number; any other
      // kind gives no value.
      if (f->DataType() == ftFloat) return f->AsString();
      if (CampoInteiro(*f)) return f->AsInteger();
      return std::nullopt;
    case tpInteger: return f->AsInteger();
    case tpBoolean: return f->AsBoolean();
    case tpDate: return DataOuNulo(*f, "dd-mm-yyyy");
    case tpDateTime: return DataOuNulo(*f, "dd-mm-yyyy'T'hh:nn:ss.zzz");
    case tpMoney:
      // The amount is sent as text with grouped thousands and two decimals. A column that is not
      // ftFloat gives no value, so Coloca writes no key for it.
      if (f->DataType() == ftFloat) return FormatFloat("#,##0.00", f->AsFloat());
      return std::nullopt;
  }
  return std::nullopt;
}

// Callers get a reference to the module's own list, not a copy; it is const and must not be kept
// past the module's unloading.
const TListaMapeamento& ListaMapeamentoBoleto() { return MapeamentoBoleto; }
const TListaMapeamento& ListaMapeamentoImpressao() { return MapeamentoImpressao; }
