/*
 * Lays out the Morvanta form as constant tables and passes them, with the page geometry and the
 * item limits, to the printer shared by the forms that take their client from the calling list.
 * The tables name result columns such as RAZAO_SOCIAL_CLIENTE, so each name must match a column of
 * the query behind that printer. Only the positions, masks and limits are decided here.
 */
#include "printing/layouts/U_Impressao_Nota_Entrada_Morvanta.h"

#include "printing/layouts/forma_cliente_lista.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

constexpr TCampoLayout Cabecalho[] = {
    {4, 125, "XX", Fixo},
    {4, 155, "NOTA_ENTRADA", Mascara, "000000"},
    {11, 2, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40},
    {11, 62, "CODIGO_NATUREZA_OPERACAO"},
    {15, 2, "RAZAO_SOCIAL_CLIENTE"},
    {15, 110, "CGC_CLIENTE", CpfCnpj},
    {15, 151, "DATA_EMISSAO"},
    {17, 2, "ENDERECO_CLIENTE"},
    {17, 90, "BAIRRO_CLIENTE"},
    {17, 130, "CEP_CLIENTE"},
    {17, 151, "DATA_ENTRADA"},
    {20, 2, "CIDADE_CLIENTE"},
    {20, 75, "FONE_CLIENTE"},
    {20, 103, "UF_CLIENTE"},
    {20, 115, "IE_CLIENTE"},
};

// The unit four columns after the tax situation, where the quantity does not cover it.
constexpr TCampoLayout Item[] = {
    {0, 1, "CODIGO_MATERIAL", Preenchida, {}, 5},
    {0, 11, "DESCRICAO", Texto, {}, 28},
    {0, 87, "CODIGO_CLASSIFICACAO", Texto, {}, 4},
    {0, 93, "CODIGO_SITUACAO_TRIBUTARIA"},
    {0, 97, "UNIDADE_ENTRADA"},
    {0, 100, "QUANTIDADE_UND", Preenchida, "#,##0.00", 10, {}, MaiorQueZero},
    {0, 122, "VALOR_UNITARIO", Preenchida, MascaraValor, 7, {}, MaiorQueZero},
    {0, 145, "VALOR_TOTAL", Preenchida, MascaraValor, 10, {}, MaiorQueZero},
    {0, 160, "ALIQUOTA_ICMS", Mascara, "#0", 0, {}, MaiorQueZero},
};

constexpr TCampoLayout Rodape[] = {
    {60, 3, "BASE_ICMS", Mascara, MascaraValor},
    {60, 40, "VALOR_ICMS", Mascara, MascaraValor},
    {60, 145, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {63, 3, "FRETE", Mascara, MascaraValor},
    {63, 110, "VALOR_IPI", Mascara, MascaraValor},
    {63, 145, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {67, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {67, 89, "TIPO_FRETE"},
    {67, 135, "CGC_TRANSPORTADORA", CpfCnpj},
    {69, 2, "ENDERECO_TRANSPORTADORA"},
    {69, 75, "CIDADE_TRANSPORTADORA"},
    {69, 124, "UF_TRANSPORTADORA"},
    {69, 135, "IE_TRANSPORTADORA"},
    {72, 6, "QUANTIDADE_VOLUMES"},
    {72, 30, "ESPECIE_VOLUMES"},
    {72, 128, "PESO_BRUTO", Direita, MascaraValor, 10},
    {72, 150, "PESO_LIQUIDO", Direita, MascaraValor, 10},
    {90, 151, "NOTA_ENTRADA", Mascara, "000000"},
};

constexpr TFormaClienteLista Forma{
    .Geometria = {96, 175, Oito, S20cpp},
    .PrimeiraLinha = 32,
    .LimiteItens = 20,
    .ColunaObservacao = 2,
    .Cabecalho = Cabecalho,
    .Item = Item,
    .Rodape = Rodape,
};

}  // namespace

void imprime_nota_entrada_morvanta(TComponent* Owner, TRDprint* Impressora, double Nota) {
  ImprimeNotaFormaClienteLista(Forma, Owner, *Impressora, Nota);
}
