#include "printing/layouts/U_Impressao_Nota_Entrada_Dulvastro.h"

#include "printing/layouts/forma_dulvastro.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

constexpr TCampoLayout Cabecalho[] = {
    {6, 113, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
    {14, 12, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40},
    {14, 56, "CODIGO_NATUREZA_OPERACAO"},
    {18, 12, "RAZAO_SOCIAL_FORNECEDOR"},
    {18, 101, "CGC_FORNECEDOR", CpfCnpj},
    {18, 140, "DATA_EMISSAO"},
    {20, 12, "ENDERECO_FORNECEDOR"},
    {20, 112, "CEP_FORNECEDOR"},
    {20, 140, "DATA_ENTRADA"},
    {23, 12, "CIDADE_FORNECEDOR"},
    {23, 65, "FONE_FORNECEDOR"},
    {23, 91, "UF_FORNECEDOR"},
    {23, 98, "IE_FORNECEDOR"},
};

// A quantity, price or rate of zero leaves its column blank, because these entries print under
// MaiorQueZero.
constexpr TCampoLayout Item[] = {
    {0, 12, "CODIGO_MATERIAL"},
    {0, 22, "DESCRICAO", Texto, {}, 40},
    {0, 91, "UNIDADE_ENTRADA"},
    {0, 96, "QUANTIDADE_UND", Mascara, "00#.###", 0, {}, MaiorQueZero},
    {0, 109, "VALOR_UNITARIO", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 133, "VALOR_TOTAL", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 147, "ALIQUOTA_ICMS", Mascara, "#0.0", 0, {}, MaiorQueZero},
};

constexpr TCampoLayout Rodape[] = {
    {57, 23, "BASE_CALCULO_ICMS", Mascara, MascaraValor},
    {57, 52, "VALOR_ICMS", Mascara, MascaraValor},
    {57, 83, "0,00", Fixo},
    {57, 111, "0,00", Fixo},
    {57, 141, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {59, 23, "FRETE", Mascara, MascaraValor},
    {59, 52, "0,00", Fixo},
    {59, 83, "0,00", Fixo},
    {59, 111, "VALOR_IPI", Mascara, MascaraValor},
    {59, 141, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {63, 12, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {63, 93, "TIPO_FRETE"},
    {63, 100, "PLACA_CAMINHAO", Texto, {}, 0, {comp12}},
    {63, 126, "CGC_TRANSPORTADORA", CpfCnpj},
    {65, 12, "ENDERECO_TRANSPORTADORA"},
    {65, 85, "CIDADE_TRANSPORTADORA"},
    {65, 118, "UF_TRANSPORTADORA"},
    {65, 124, "IE_TRANSPORTADORA"},
    {68, 15, "QUANTIDADE_VOLUMES"},
    {68, 38, "ESPECIE_VOLUMES"},
    {68, 120, "PESO_BRUTO", Direita, MascaraValor, 10},
    {68, 141, "PESO_LIQUIDO", Direita, MascaraValor, 10},
};

constexpr TFormaDulvastro Forma{
    .Linhas = 86, .LinhaAntesDosItens = 28, .Cabecalho = Cabecalho, .Item = Item, .Rodape = Rodape};

}  // namespace

void imprime_nota_entrada_dulvastro(TComponent* Owner, TRDprint* Impressora, double Nota) {
  ImprimeNotaFormaDulvastro(Forma, Owner, *Impressora, Nota);
}
