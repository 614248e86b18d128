#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Murtavel.h"

#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Taldrem.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Vasquen.h"
#include "printing/layouts/forma_continua.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

constexpr TCampoLayout Cabecalho[] = {
    {3, 122, "XX", Fixo},
    {1, 147, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
    {81, 147, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
    {9, 2, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40, {comp20}},
    {9, 48, "CODIGO_NATUREZA_OPERACAO"},
    {13, 3, "RAZAO_SOCIAL_FORNECEDOR"},
    {13, 104, "CGC_FORNECEDOR", CpfCnpj},
    {13, 150, "DATA_EMISSAO"},
    {16, 150, "DATA_ENTRADA"},
    {16, 3, "ENDERECO_FORNECEDOR"},
    {16, 119, "CEP_FORNECEDOR"},
    {19, 3, "CIDADE_FORNECEDOR"},
    {19, 66, "FONE_FORNECEDOR"},
    {19, 95, "UF_FORNECEDOR"},
    {19, 103, "IE_FORNECEDOR"},
    {19, 150, "HORA_ENTRADA"},
};

constexpr TCampoLayout Item[] = {
    {0, 1, "CODIGO_MATERIAL"},
    {0, 10, "DESCRICAO", Texto, {}, 40},
    {0, 75, "UNIDADE_ENTRADA"},
    {0, 79, "QUANTIDADE_UND", Mascara, "00#.###", 0, {}, MaiorQueZero},
    {0, 88, "VALOR_UNITARIO", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 110, "VALOR_TOTAL", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 132, "ALIQUOTA_ICMS", Mascara, "#0.0", 0, {}, MaiorQueZero},
};

constexpr TCampoLayout Preenchimento[] = {
    {53, 18, "********", Fixo},  {53, 45, "********", Fixo},  {53, 80, "********", Fixo}, {53, 110, "********", Fixo},
    {53, 145, "********", Fixo}, {56, 19, "********", Fixo},  {56, 45, "********", Fixo}, {56, 80, "********", Fixo},
    {56, 110, "********", Fixo}, {56, 145, "********", Fixo}, {60, 2, "********", Fixo},  {60, 98, "********", Fixo},
    {60, 133, "********", Fixo}, {60, 92, "*", Fixo},         {62, 3, "********", Fixo},  {62, 80, "********", Fixo},
    {62, 133, "********", Fixo}, {62, 119, "**", Fixo},       {65, 5, "********", Fixo},  {65, 23, "********", Fixo},
    {65, 117, "********", Fixo}, {65, 145, "********", Fixo},
};

constexpr TCampoLayout UltimaPagina[] = {
    {53, 18, "BASE_CALCULO_ICMS", Mascara, MascaraValor},
    {53, 45, "VALOR_ICMS", Mascara, MascaraValor},
    {53, 80, "0,00", Fixo},
    {53, 110, "0,00", Fixo},
    {53, 145, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {56, 19, "FRETE", Mascara, MascaraValor},
    {56, 45, "0,00", Fixo},
    {56, 80, "0,00", Fixo},
    {56, 110, "VALOR_IPI", Mascara, MascaraValor},
    {56, 145, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {60, 3, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {60, 92, "TIPO_FRETE"},
    {60, 98, "PLACA_CAMINHAO", Texto, {}, 0, {comp12}},
    {60, 135, "CGC_TRANSPORTADORA", CpfCnpj},
    {62, 3, "ENDERECO_TRANSPORTADORA"},
    {62, 80, "CIDADE_TRANSPORTADORA"},
    {62, 119, "UF_TRANSPORTADORA"},
    {62, 133, "IE_TRANSPORTADORA"},
    {65, 11, "QUANTIDADE_VOLUMES"},
    {65, 23, "ESPECIE_VOLUMES"},
    {65, 117, "PESO_BRUTO", Direita, MascaraValor, 10},
    {65, 145, "PESO_LIQUIDO", Direita, MascaraValor, 10},
};

constexpr TDespachoEmpresa Plantas[] = {
    {4, &imprime_nota_entrada_sarvinho_taldrem},
    {5, &imprime_nota_entrada_sarvinho_vasquen},
};

constexpr TFormaContinua Forma{
    .Tag = "PRG #7955",
    .Geometria = {88, 165, Oito, S20cpp},
    .Plantas = Plantas,
    .LinhaAntesDosItens = 27,
    .ItensPorPagina = 24,
    .ColunaObservacao = 10,
    .Cabecalho = Cabecalho,
    .Item = Item,
    .Preenchimento = Preenchimento,
    .UltimaPagina = UltimaPagina,
};

}  // namespace

void imprime_nota_entrada_sarvinho_murtavel(TComponent* Owner, TRDprint* Impressora, double Nota) {
  ImprimeNotaFormaContinua(Forma, Owner, *Impressora, Nota);
}
