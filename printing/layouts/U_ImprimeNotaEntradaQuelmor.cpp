/*
 * Describes a tall note form through position tables and passes them to the shared Dulvastro
 * printing, which does the dispatch by company, the queries, the line limit and the marking. Only
 * positions, page length and the starting line are decided here.
 */
#include "printing/layouts/U_ImprimeNotaEntradaQuelmor.h"

#include "printing/layouts/forma_dulvastro.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

constexpr TCampoLayout Cabecalho[] = {
    {1, 127, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
    {11, 12, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40},
    {11, 59, "CODIGO_NATUREZA_OPERACAO"},
    {15, 12, "RAZAO_SOCIAL_FORNECEDOR"},
    {15, 114, "CGC_FORNECEDOR", CpfCnpj},
    {15, 149, "DATA_EMISSAO"},
    {17, 12, "ENDERECO_FORNECEDOR"},
    {17, 89, "BAIRRO_FORNECEDOR"},
    {17, 121, "CEP_FORNECEDOR"},
    {17, 149, "DATA_ENTRADA"},
    {20, 12, "CIDADE_FORNECEDOR"},
    {20, 66, "FONE_FORNECEDOR"},
    {20, 98, "UF_FORNECEDOR"},
    {20, 106, "IE_FORNECEDOR"},
};

// The shared code supplies the line of each item. A zero quantity, value or rate stays blank
// through MaiorQueZero. The rate is the tightest cell: four characters from column 157 end at
// column 160, the page's last.
constexpr TCampoLayout Item[] = {
    {0, 11, "CODIGO_MATERIAL"},
    {0, 21, "DESCRICAO", Texto, {}, 40},
    {0, 99, "UNIDADE_ENTRADA"},
    {0, 109, "QUANTIDADE_UND", Mascara, "00#.###", 0, {}, MaiorQueZero},
    {0, 124, "VALOR_UNITARIO", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 145, "VALOR_TOTAL", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 157, "ALIQUOTA_ICMS", Mascara, "#0.0", 0, {}, MaiorQueZero},
};

// Fixed rows, independent of the number of items. The "0,00" entries are literal text, while the
// other names are columns of the header query.
constexpr TCampoLayout Rodape[] = {
    {58, 23, "BASE_CALCULO_ICMS", Mascara, MascaraValor},
    {58, 52, "VALOR_ICMS", Mascara, MascaraValor},
    {58, 83, "0,00", Fixo},
    {58, 111, "0,00", Fixo},
    {58, 141, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {61, 23, "FRETE", Mascara, MascaraValor},
    {61, 52, "0,00", Fixo},
    {61, 83, "0,00", Fixo},
    {61, 111, "VALOR_IPI", Mascara, MascaraValor},
    {61, 141, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {65, 12, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {65, 102, "TIPO_FRETE"},
    {65, 107, "PLACA_CAMINHAO", Texto, {}, 0, {comp12}},
    {65, 133, "CGC_TRANSPORTADORA", CpfCnpj},
    {67, 12, "ENDERECO_TRANSPORTADORA"},
    {67, 87, "CIDADE_TRANSPORTADORA"},
    {67, 128, "UF_TRANSPORTADORA"},
    {67, 133, "IE_TRANSPORTADORA"},
    {70, 15, "QUANTIDADE_VOLUMES"},
    {70, 28, "ESPECIE_VOLUMES"},
    {70, 120, "PESO_BRUTO", Direita, MascaraValor, 10},
    {70, 145, "PESO_LIQUIDO", Direita, MascaraValor, 10},
};

constexpr TFormaDulvastro Forma{
    .Linhas = 100, .LinhaAntesDosItens = 25, .Cabecalho = Cabecalho, .Item = Item, .Rodape = Rodape};

}  // namespace

void ImprimeNotaEntradaQuelmor(TComponent* Owner, TRDprint* Impressora, double Nota) {
  ImprimeNotaFormaDulvastro(Forma, Owner, *Impressora, Nota);
}
