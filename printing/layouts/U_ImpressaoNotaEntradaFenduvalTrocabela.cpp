/*
 * Describes one continuous-form note layout as constant tables and hands them, bundled in Forma,
 * to ImprimeNotaFormaContinua, which does the printing. Each table entry gives a line, a column
 * and either a field name or, with Fixo, a literal text, followed by optional format details.
 * ClienteEValor adds the one line that mixes literals with field values.
 */
#include "printing/layouts/U_ImpressaoNotaEntradaFenduvalTrocabela.h"

#include "core/text_routines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/query.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "printing/layouts/forma_continua.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

constexpr std::string_view Tag = "PRG #7955";
constexpr int MaximoLinhas = 32;

constexpr TCampoLayout Cabecalho[] = {
    {2, 147, "NOTA_ENTRADA", Mascara, "000000", 0, {negrito, comp12}},
    {3, 126, "XX", Fixo},
    {9, 1, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40, {comp17}},
    {9, 61, "CODIGO_NATUREZA_OPERACAO"},
    {12, 1, "RAZAO_SOCIAL_FORNECEDOR"},
    {12, 108, "CGC_FORNECEDOR", CpfCnpj},
    {12, 142, "DATA_EMISSAO"},
    {14, 1, "ENDERECO_FORNECEDOR"},
    {14, 84, "BAIRRO_FORNECEDOR"},
    {14, 120, "CEP_FORNECEDOR"},
    {14, 142, "DATA_ENTRADA"},
    {16, 1, "CIDADE_FORNECEDOR"},
    {16, 72, "FONE_FORNECEDOR"},
    {16, 101, "UF_FORNECEDOR"},
    {16, 107, "IE_FORNECEDOR"},
    {16, 142, "HORA_ENTRADA"},
    {83, 147, "NOTA_ENTRADA", Mascara, "000000", 0, {comp12}},
};

constexpr TCampoLayout Item[] = {
    {0, 2, "CODIGO_MATERIAL"},
    {0, 11, "DESCRICAO", Texto, {}, 40},
    {0, 79, "UNIDADE_ENTRADA"},
    {0, 86, "QUANTIDADE_UND", Mascara, "00#.###", 0, {}, MaiorQueZero},
    {0, 105, "VALOR_UNITARIO", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 137, "VALOR_TOTAL", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 149, "ALIQUOTA_ICMS", Mascara, "#0.0", 0, {}, MaiorQueZero},
};

constexpr TCampoLayout Preenchimento[] = {
    {59, 17, "********", Fixo},  {59, 50, "********", Fixo},  {59, 82, "********", Fixo},  {59, 115, "********", Fixo},
    {59, 150, "********", Fixo}, {61, 17, "********", Fixo},  {61, 50, "********", Fixo},  {61, 115, "********", Fixo},
    {61, 150, "********", Fixo}, {64, 3, "********", Fixo},   {64, 101, "*", Fixo},        {64, 107, "********", Fixo},
    {64, 135, "********", Fixo}, {66, 3, "********", Fixo},   {66, 76, "********", Fixo},  {66, 129, "**", Fixo},
    {66, 135, "********", Fixo}, {68, 5, "********", Fixo},   {68, 27, "********", Fixo},  {68, 55, "*****", Fixo},
    {68, 76, "*****", Fixo},     {68, 125, "********", Fixo}, {68, 150, "********", Fixo},
};

// The "0,00" entries are literals and do not depend on the note. Right-aligned amounts are 10
// wide, so the one at column 149 ends at 158, inside the 165-column page.
constexpr TCampoLayout UltimaPagina[] = {
    {59, 17, "BASE_CALCULO_ICMS", Mascara, MascaraValor},
    {59, 45, "VALOR_ICMS", Mascara, MascaraValor},
    {59, 83, "0,00", Fixo},
    {59, 115, "0,00", Fixo},
    {59, 145, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {61, 17, "FRETE", Mascara, MascaraValor},
    {61, 45, "0,00", Fixo},
    {61, 83, "0,00", Fixo},
    {61, 115, "VALOR_IPI", Mascara, MascaraValor},
    {61, 145, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {64, 3, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {64, 101, "TIPO_FRETE"},
    {64, 107, "PLACA_CAMINHAO", Texto, {}, 0, {comp12}},
    {64, 135, "CGC_TRANSPORTADORA", CpfCnpj},
    {66, 3, "ENDERECO_TRANSPORTADORA"},
    {66, 76, "CIDADE_TRANSPORTADORA"},
    {66, 129, "UF_TRANSPORTADORA"},
    {66, 135, "IE_TRANSPORTADORA"},
    {68, 11, "QUANTIDADE_VOLUMES"},
    {68, 27, "ESPECIE_VOLUMES"},
    {68, 123, "PESO_BRUTO", Direita, MascaraValor, 10},
    {68, 149, "PESO_LIQUIDO", Direita, MascaraValor, 10},
};

// The client and the note total under the form.
void ClienteEValor(TRDprint& Impressora, const TDataSet& Nota) {
  // The 60-character limit includes the 9 of "Cliente: ", leaving 51 for the name. Starting at
  // column 35 the text ends at 94 at most, before the total at column 100.
  Impressora.Imp(83, 35, Copy("Cliente: " + Nota.FieldByName("RAZAO_SOCIAL_FORNECEDOR").AsString(), 1, 60));
  Impressora.Imp(83, 100, "Valor Total: " + Nota.FieldByName("VALOR_TOTAL").AsString());
}

constexpr TFormaContinua Forma{
    .Tag = Tag,
    .Geometria = {88, 165, Oito, S20cpp},
    .Plantas = {},
    .LinhaAntesDosItens = 23,
    .ItensPorPagina = MaximoLinhas,
    .ColunaObservacao = 11,
    .Cabecalho = Cabecalho,
    .Item = Item,
    .Preenchimento = Preenchimento,
    .UltimaPagina = UltimaPagina,
    .Rodape = &ClienteEValor,
};

}  // namespace

// Impressora is dereferenced at once and must not be null.
void ImpressaoNotaEntradaFenduvalTrocabela(TComponent* Owner, TRDprint* Impressora, double Nota) {
  ImprimeNotaFormaContinua(Forma, Owner, *Impressora, Nota);
}
