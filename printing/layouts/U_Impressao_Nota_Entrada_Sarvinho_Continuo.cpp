#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Continuo.h"

#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Taldrem.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Vasquen.h"
#include "printing/layouts/forma_continua.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

constexpr TCampoLayout Cabecalho[] = {
    {3, 122, "XX", Fixo},
    {4, 147, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
    {84, 147, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
    {10, 2, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40},
    {10, 55, "CODIGO_NATUREZA_OPERACAO"},
    {13, 2, "RAZAO_SOCIAL_FORNECEDOR"},
    {13, 104, "CGC_FORNECEDOR", CpfCnpj},
    {13, 150, "DATA_EMISSAO"},
    {15, 150, "DATA_ENTRADA"},
    {15, 2, "ENDERECO_FORNECEDOR"},
    {15, 119, "CEP_FORNECEDOR"},
    {17, 2, "CIDADE_FORNECEDOR"},
    {17, 64, "FONE_FORNECEDOR"},
    {17, 93, "UF_FORNECEDOR"},
    {17, 103, "IE_FORNECEDOR"},
    {17, 150, "HORA_ENTRADA"},
};

constexpr TCampoLayout Item[] = {
    {0, 2, "CODIGO_MATERIAL"},
    {0, 14, "DESCRICAO", Texto, {}, 40},
    {0, 89, "UNIDADE_ENTRADA"},
    {0, 100, "QUANTIDADE_UND", Mascara, "00#.###", 0, {}, MaiorQueZero},
    {0, 120, "VALOR_UNITARIO", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 140, "VALOR_TOTAL", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 153, "ALIQUOTA_ICMS", Mascara, "#0.0", 0, {}, MaiorQueZero},
};

constexpr TCampoLayout Preenchimento[] = {
    {57, 17, "********", Fixo},  {57, 50, "********", Fixo},  {57, 85, "********", Fixo}, {57, 115, "********", Fixo},
    {57, 145, "********", Fixo}, {59, 17, "********", Fixo},  {59, 50, "********", Fixo}, {59, 85, "********", Fixo},
    {59, 115, "********", Fixo}, {59, 145, "********", Fixo}, {63, 2, "********", Fixo},  {63, 107, "********", Fixo},
    {63, 133, "********", Fixo}, {63, 99, "*", Fixo},         {65, 2, "********", Fixo},  {65, 96, "********", Fixo},
    {65, 133, "********", Fixo}, {65, 126, "**", Fixo},       {67, 5, "********", Fixo},  {67, 23, "********", Fixo},
    {67, 126, "********", Fixo}, {67, 151, "********", Fixo},
};

constexpr TCampoLayout UltimaPagina[] = {
    {57, 17, "BASE_CALCULO_ICMS", Mascara, MascaraValor},
    {57, 50, "VALOR_ICMS", Mascara, MascaraValor},
    {57, 85, "0,00", Fixo},
    {57, 115, "0,00", Fixo},
    {57, 145, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {59, 17, "FRETE", Mascara, MascaraValor},
    {59, 50, "0,00", Fixo},
    {59, 85, "0,00", Fixo},
    {59, 115, "VALOR_IPI", Mascara, MascaraValor},
    {59, 145, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {63, 3, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {63, 99, "TIPO_FRETE"},
    {63, 107, "PLACA_CAMINHAO", Texto, {}, 0, {comp12}},
    {63, 133, "CGC_TRANSPORTADORA", CpfCnpj},
    {65, 2, "ENDERECO_TRANSPORTADORA"},
    {65, 96, "CIDADE_TRANSPORTADORA"},
    {65, 126, "UF_TRANSPORTADORA"},
    {65, 133, "IE_TRANSPORTADORA"},
    {67, 11, "QUANTIDADE_VOLUMES"},
    {67, 23, "ESPECIE_VOLUMES"},
    {67, 125, "PESO_BRUTO", Direita, MascaraValor, 10},
    {67, 149, "PESO_LIQUIDO", Direita, MascaraValor, 10},
};

constexpr TDespachoEmpresa Plantas[] = {
    {4, &imprime_nota_entrada_sarvinho_taldrem},
    {5, &imprime_nota_entrada_sarvinho_vasquen},
};

constexpr TFormaContinua Forma{
    .Tag = "PRG #7955",
    .Geometria = {88, 160, Oito, S20cpp},
    .Plantas = Plantas,
    .LinhaAntesDosItens = 27,
    .ItensPorPagina = 25,
    .ColunaObservacao = 11,
    .Cabecalho = Cabecalho,
    .Item = Item,
    .Preenchimento = Preenchimento,
    .UltimaPagina = UltimaPagina,
};

}  // namespace

void imprime_nota_entrada_sarvinho_continuo(TComponent* Owner, TRDprint* Impressora, double Nota) {
  ImprimeNotaFormaContinua(Forma, Owner, *Impressora, Nota);
}
