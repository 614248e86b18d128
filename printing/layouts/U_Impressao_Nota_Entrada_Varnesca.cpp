/*
 * Supplies the positions, page size and limits of a narrow note form and hands them to the shared
 * client-list printing, which opens the queries and drives the printer. The tables reach it as
 * spans inside one constant description, so a change of layout stays in this unit. Column names
 * must match what the shared queries return.
 */
#include "printing/layouts/U_Impressao_Nota_Entrada_Varnesca.h"

#include "printing/layouts/forma_cliente_lista.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

// The condensed styles let long texts fit narrow cells. At 10 characters per inch there are 26
// cells between columns 2 and 28; 40 characters at about 17 per inch take some 24 of them.
constexpr TCampoLayout Cabecalho[] = {
    {6, 61, "XX", Fixo},
    {6, 70, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
    {11, 2, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40, {comp17}},
    {11, 28, "CODIGO_NATUREZA_OPERACAO", Texto, {}, 0, {comp20}},
    {14, 2, "RAZAO_SOCIAL_CLIENTE", Texto, {}, 94, {comp17}},
    {14, 53, "CGC_CLIENTE", CpfCnpj},
    {14, 73, "DATA_EMISSAO"},
    {16, 2, "ENDERECO_CLIENTE", Texto, {}, 77, {comp17}},
    {16, 62, "CEP_CLIENTE"},
    {16, 73, "DATA_ENTRADA"},
    {18, 2, "CIDADE_CLIENTE"},
    {18, 38, "FONE_CLIENTE", Texto, {}, 0, {comp17}},
    {18, 49, "UF_CLIENTE"},
    {18, 53, "IE_CLIENTE"},
};

// The amounts and the rate depend on MaiorQueZero, so a zero leaves its cell blank. The widths
// count condensed characters: 28 at 12 per inch take about 23 cells from column 8, short of column
// 36.
constexpr TCampoLayout Item[] = {
    {0, 2, "CODIGO_MATERIAL", Preenchida, {}, 5, {comp12}},
    {0, 8, "DESCRICAO", Texto, {}, 28, {comp12}},
    {0, 36, "CODIGO_CLASSIFICACAO", Texto, {}, 4, {comp12}},
    {0, 40, "CODIGO_SITUACAO_TRIBUTARIA", Texto, {}, 0, {comp12}},
    {0, 44, "UNIDADE_ENTRADA", Texto, {}, 0, {comp12}},
    {0, 46, "QUANTIDADE_UND", Preenchida, "#,##0.00", 10, {comp12}, MaiorQueZero},
    {0, 57, "VALOR_UNITARIO", Preenchida, MascaraValor, 7, {comp12}, MaiorQueZero},
    {0, 65, "VALOR_TOTAL", Preenchida, MascaraValor, 10, {comp12}, MaiorQueZero},
    {0, 76, "ALIQUOTA_ICMS", Mascara, "#0", 0, {comp12}, MaiorQueZero},
};

constexpr TCampoLayout Rodape[] = {
    {47, 3, "BASE_ICMS", Mascara, MascaraValor},
    {47, 20, "VALOR_ICMS", Mascara, MascaraValor},
    {47, 70, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {49, 3, "FRETE", Mascara, MascaraValor},
    {49, 36, "0,00", Fixo},
    {49, 50, "VALOR_IPI", Mascara, MascaraValor},
    {49, 70, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {52, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {52, 50, "TIPO_FRETE"},
    {52, 65, "CGC_TRANSPORTADORA", CpfCnpj},
    {54, 2, "ENDERECO_TRANSPORTADORA"},
    {54, 44, "CIDADE_TRANSPORTADORA"},
    {54, 62, "UF_TRANSPORTADORA"},
    {54, 66, "IE_TRANSPORTADORA"},
    {56, 6, "QUANTIDADE_VOLUMES"},
    {56, 19, "ESPECIE_VOLUMES"},
    {56, 56, "PESO_BRUTO", Direita, MascaraValor, 10},
    {56, 70, "PESO_LIQUIDO", Direita, MascaraValor, 10},
    {69, 71, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
};

constexpr TFormaClienteLista Forma{
    .Geometria = {72, 83, Seis, S10cpp},
    .PrimeiraLinha = 25,
    .LimiteItens = 11,
    .ColunaObservacao = 8,
    .Cabecalho = Cabecalho,
    .Item = Item,
    .Rodape = Rodape,
};

}  // namespace

void imprime_nota_entrada_varnesca(TComponent* Owner, TRDprint* Impressora, double Nota) {
  ImprimeNotaFormaClienteLista(Forma, Owner, *Impressora, Nota);
}
