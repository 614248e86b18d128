#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Corumel.h"

#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Taldrem.h"
#include "printing/layouts/U_Impressao_Nota_Entrada_Sarvinho_Vasquen.h"
#include "printing/layouts/forma_continua.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

constexpr TCampoLayout Cabecalho[] = {
    {2, 122, "XX", Fixo},
    {3, 147, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
    {83, 147, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
    {9, 3, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40},
    {9, 55, "CODIGO_NATUREZA_OPERACAO"},
    {12, 3, "RAZAO_SOCIAL_FORNECEDOR"},
    {12, 108, "CGC_FORNECEDOR", CpfCnpj},
    {12, 150, "DATA_EMISSAO"},
    {14, 150, "DATA_ENTRADA"},
    {14, 3, "ENDERECO_FORNECEDOR"},
    {14, 119, "CEP_FORNECEDOR"},
    {16, 3, "CIDADE_FORNECEDOR"},
    {16, 64, "FONE_FORNECEDOR"},
    {16, 93, "UF_FORNECEDOR"},
    {16, 103, "IE_FORNECEDOR"},
    {16, 150, "HORA_ENTRADA"},
};

constexpr TCampoLayout Item[] = {
    {0, 2, "CODIGO_MATERIAL"},
    {0, 14, "DESCRICAO", Texto, {}, 40},
    {0, 89, "UNIDADE_ENTRADA"},
    {0, 61, "QUANTIDADE_UND", Mascara, "00#.###", 0, {}, MaiorQueZero},
    {0, 120, "VALOR_UNITARIO", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 140, "VALOR_TOTAL", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 153, "ALIQUOTA_ICMS", Mascara, "#0.0", 0, {}, MaiorQueZero},
};

constexpr TCampoLayout Preenchimento[] = {
    {52, 19, "********", Fixo},  {52, 50, "********", Fixo},  {52, 85, "********", Fixo}, {52, 115, "********", Fixo},
    {52, 145, "********", Fixo}, {54, 19, "********", Fixo},  {54, 50, "********", Fixo}, {54, 85, "********", Fixo},
    {54, 115, "********", Fixo}, {54, 145, "********", Fixo}, {58, 2, "********", Fixo},  {58, 107, "********", Fixo},
    {58, 133, "********", Fixo}, {58, 99, "*", Fixo},         {60, 2, "********", Fixo},  {60, 96, "********", Fixo},
    {60, 133, "********", Fixo}, {60, 126, "**", Fixo},       {62, 5, "********", Fixo},  {62, 23, "********", Fixo},
    {62, 125, "********", Fixo}, {62, 149, "********", Fixo},
};

constexpr TCampoLayout UltimaPagina[] = {
    {52, 19, "BASE_CALCULO_ICMS", Mascara, MascaraValor},
    {52, 50, "VALOR_ICMS", Mascara, MascaraValor},
    {52, 85, "0,00", Fixo},
    {52, 115, "0,00", Fixo},
    {52, 145, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {54, 19, "FRETE", Mascara, MascaraValor},
    {54, 50, "0,00", Fixo},
    {54, 85, "0,00", Fixo},
    {54, 115, "VALOR_IPI", Mascara, MascaraValor},
    {54, 145, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {58, 3, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {58, 99, "TIPO_FRETE"},
    {58, 107, "PLACA_CAMINHAO", Texto, {}, 0, {comp12}},
    {58, 133, "CGC_TRANSPORTADORA", CpfCnpj},
    {60, 2, "ENDERECO_TRANSPORTADORA"},
    {60, 100, "CIDADE_TRANSPORTADORA"},
    {60, 132, "UF_TRANSPORTADORA"},
    {60, 138, "IE_TRANSPORTADORA"},
    {62, 11, "QUANTIDADE_VOLUMES"},
    {62, 23, "ESPECIE_VOLUMES"},
    {62, 125, "PESO_BRUTO", Direita, MascaraValor, 10},
    {62, 149, "PESO_LIQUIDO", Direita, MascaraValor, 10},
    {69, 108, "NOTA_ENTRADA", Mascara, "000000"},
};

constexpr TDespachoEmpresa Plantas[] = {
    {4, &imprime_nota_entrada_sarvinho_taldrem},
    {5, &imprime_nota_entrada_sarvinho_vasquen},
};

constexpr TFormaContinua Forma{
    .Tag = "PRG #7955",
    .Geometria = {88, 165, Oito, S20cpp, false},
    .Plantas = Plantas,
    .LinhaAntesDosItens = 25,
    .ItensPorPagina = 25,
    .ColunaObservacao = 11,
    .Cabecalho = Cabecalho,
    .Item = Item,
    .Preenchimento = Preenchimento,
    .UltimaPagina = UltimaPagina,
};

}  // namespace

void imprime_nota_entrada_sarvinho_corumel(TComponent* Owner, TRDprint* Impressora, double Nota) {
  ImprimeNotaFormaContinua(Forma, Owner, *Impressora, Nota);
}
