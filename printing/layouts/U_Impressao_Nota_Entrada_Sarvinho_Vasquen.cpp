#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Vasquen.h"

#include "printing/layouts/planta_sarvinho.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

constexpr TCampoLayout Cabecalho[] = {
    {2, 85, "XX", Fixo},
    {2, 120, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
    {7, 5, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40},
    {7, 47, "CODIGO_NATUREZA_OPERACAO"},
    {10, 5, "RAZAO_SOCIAL_FORNECEDOR"},
    {11, 88, "CGC_FORNECEDOR", CpfCnpj},
    {11, 123, "DATA_EMISSAO"},
    {12, 5, "ENDERECO_FORNECEDOR"},
    {13, 81, "BAIRRO_FORNECEDOR"},
    {13, 104, "CEP_FORNECEDOR"},
    {13, 123, "DATA_ENTRADA"},
    {14, 5, "CIDADE_FORNECEDOR"},
    {15, 61, "FONE_FORNECEDOR"},
    {15, 81, "UF_FORNECEDOR"},
    {15, 92, "IE_FORNECEDOR"},
    {15, 123, "HORA_ENTRADA"},
};

constexpr TVagaTitulo Titulos[] = {{17, false}, {17, true}, {18, false}, {18, true}};

constexpr TCampoLayout Item[] = {
    {0, 6, "CODIGO_MATERIAL"},
    {0, 16, "DESCRICAO", Texto, {}, 40},
    {0, 87, "UNIDADE_ENTRADA"},
    {0, 72, "QUANTIDADE_UND", Mascara, "00#.###", 0, {}, MaiorQueZero},
    {0, 100, "VALOR_UNITARIO", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 118, "VALOR_TOTAL", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 133, "ALIQUOTA_ICMS", Mascara, "#0.0", 0, {}, MaiorQueZero},
};

constexpr TCampoLayout Rodape[] = {
    {39, 21, "BASE_CALCULO_ICMS", Mascara, MascaraValor},
    {39, 46, "VALOR_ICMS", Mascara, MascaraValor},
    {39, 75, "0,00", Fixo},
    {39, 101, "0,00", Fixo},
    {39, 126, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {41, 21, "FRETE", Mascara, MascaraValor},
    {41, 46, "0,00", Fixo},
    {41, 75, "0,00", Fixo},
    {41, 101, "VALOR_IPI", Mascara, MascaraValor},
    {41, 126, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {44, 5, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {45, 89, "TIPO_FRETE"},
    {45, 92, "PLACA_CAMINHAO", Texto, {}, 0, {comp12}},
    {45, 118, "CGC_TRANSPORTADORA", CpfCnpj},
    {46, 5, "ENDERECO_TRANSPORTADORA"},
    {47, 74, "CIDADE_TRANSPORTADORA"},
    {47, 102, "UF_TRANSPORTADORA"},
    {47, 120, "IE_TRANSPORTADORA"},
    {48, 11, "QUANTIDADE_VOLUMES"},
    {48, 32, "ESPECIE_VOLUMES"},
    {49, 100, "PESO_BRUTO", Direita, MascaraValor, 10},
    {49, 120, "PESO_LIQUIDO", Direita, MascaraValor, 10},
    {64, 118, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
};

}  // namespace

void imprime_nota_entrada_sarvinho_vasquen(TComponent*, TRDprint* Impressora, double Nota) {
  ImprimeNotaPlantaSarvinho({.Tag = "PRG#7921",
                             .TagNosTitulos = true,
                             .Cabecalho = Cabecalho,
                             .Titulos = Titulos,
                             .LinhaAntesDosItens = 20,
                             .Item = Item,
                             .Rodape = Rodape,
                             .ItemRepetido = {},
                             .LinhaAntesDaRepeticao = 0},
                            *Impressora, Nota);
}
