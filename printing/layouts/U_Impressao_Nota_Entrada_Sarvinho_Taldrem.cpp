#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Taldrem.h"

#include "printing/layouts/planta_sarvinho.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

constexpr TCampoLayout Cabecalho[] = {
    {3, 100, "XX", Fixo},
    {3, 120, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
    {8, 5, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40},
    {8, 48, "CODIGO_NATUREZA_OPERACAO"},
    {11, 5, "RAZAO_SOCIAL_FORNECEDOR"},
    {11, 92, "CGC_FORNECEDOR", CpfCnpj},
    {11, 123, "DATA_EMISSAO"},
    {13, 5, "ENDERECO_FORNECEDOR"},
    {13, 104, "CEP_FORNECEDOR"},
    {13, 123, "DATA_ENTRADA"},
    {15, 5, "CIDADE_FORNECEDOR"},
    {15, 61, "FONE_FORNECEDOR"},
    {15, 83, "UF_FORNECEDOR"},
    {15, 92, "IE_FORNECEDOR"},
    {15, 123, "HORA_ENTRADA"},
};

constexpr TVagaTitulo Titulos[] = {{17, false}, {17, true}, {18, false}, {18, true}, {19, true}};

constexpr TCampoLayout Item[] = {
    {0, 9, "CODIGO_MATERIAL"},
    {0, 16, "DESCRICAO", Texto, {}, 40},
    {0, 82, "UNIDADE_ENTRADA"},
    {0, 91, "QUANTIDADE_UND", Mascara, "00#.###", 0, {}, MaiorQueZero},
    {0, 104, "VALOR_UNITARIO", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 122, "VALOR_TOTAL", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 134, "ALIQUOTA_ICMS", Mascara, "#0.0", 0, {}, MaiorQueZero},
};

constexpr TCampoLayout Rodape[] = {
    {43, 21, "BASE_CALCULO_ICMS", Mascara, MascaraValor},
    {43, 46, "VALOR_ICMS", Mascara, MascaraValor},
    {43, 75, "0,00", Fixo},
    {43, 101, "0,00", Fixo},
    {43, 126, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {45, 21, "FRETE", Mascara, MascaraValor},
    {45, 46, "0,00", Fixo},
    {45, 75, "0,00", Fixo},
    {45, 101, "VALOR_IPI", Mascara, MascaraValor},
    {45, 126, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {48, 5, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {48, 89, "TIPO_FRETE"},
    {48, 92, "PLACA_CAMINHAO", Texto, {}, 0, {comp12}},
    {48, 120, "CGC_TRANSPORTADORA", CpfCnpj},
    {50, 5, "ENDERECO_TRANSPORTADORA"},
    {50, 74, "CIDADE_TRANSPORTADORA"},
    {50, 102, "UF_TRANSPORTADORA"},
    {50, 120, "IE_TRANSPORTADORA"},
    {52, 11, "QUANTIDADE_VOLUMES"},
    {52, 32, "ESPECIE_VOLUMES"},
    {52, 100, "PESO_BRUTO", Direita, MascaraValor, 10},
    {52, 120, "PESO_LIQUIDO", Direita, MascaraValor, 10},
    {66, 118, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
};

constexpr TCampoLayout ItemRepetido[] = {
    {0, 9, "CODIGO_MATERIAL"},
    {0, 17, "DESCRICAO", Texto, {}, 40},
    {0, 101, "QUANTIDADE_UND", Mascara, "00#.###", 0, {}, MaiorQueZero},
    {0, 108, "VALOR_UNITARIO", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 122, "VALOR_TOTAL", Direita, MascaraValor, 10, {}, MaiorQueZero},
};

}  // namespace

void imprime_nota_entrada_sarvinho_taldrem(TComponent*, TRDprint* Impressora, double Nota) {
  ImprimeNotaPlantaSarvinho({.Tag = "PRG#7783",
                             .TagNosTitulos = false,
                             .Cabecalho = Cabecalho,
                             .Titulos = Titulos,
                             .LinhaAntesDosItens = 21,
                             .Item = Item,
                             .Rodape = Rodape,
                             .ItemRepetido = ItemRepetido,
                             .LinhaAntesDaRepeticao = 71},
                            *Impressora, Nota);
}
