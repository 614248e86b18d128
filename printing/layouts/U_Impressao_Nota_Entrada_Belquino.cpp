/*
 * Prints a one-page note form whose number may be worked out at print time. For the header row it
 * settles the number first, prints the header, items, observations and footer from the tables and
 * a few direct calls, and shows that same number at the top and near the bottom. ProximoNumero
 * only reads the database. The note is marked as printed after the job is closed, and only if a
 * header row was found.
 */
#include "printing/layouts/U_Impressao_Nota_Entrada_Belquino.h"

#include "core/module_query.h"
#include "core/text_routines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/query.h"
#include "printing/layouts/layouts_comum.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

// Passed to the header and item queries and to the final marking; the query in ProximoNumero
// carries the same text written out by hand.
constexpr std::string_view Tag = "PRG #7591";

constexpr TCampoLayout Cabecalho[] = {
    {4, 124, "XX", Fixo},
    {9, 2, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40},
    {9, 49, "CODIGO_NATUREZA_OPERACAO"},
    {12, 2, "RAZAO_SOCIAL_FORNECEDOR"},
    {12, 104, "CGC_FORNECEDOR", CpfCnpj},
    {12, 148, "DATA_EMISSAO"},
    {14, 4, "ENDERECO_FORNECEDOR"},
    {14, 124, "CEP_FORNECEDOR"},
    {14, 148, "DATA_ENTRADA"},
    {16, 4, "CIDADE_FORNECEDOR"},
    {16, 66, "FONE_FORNECEDOR"},
    {16, 95, "UF_FORNECEDOR"},
    {16, 106, "IE_FORNECEDOR"},
};

constexpr TCampoLayout Item[] = {
    {0, 2, "CODIGO_MATERIAL"},
    {0, 12, "DESCRICAO", Texto, {}, 40},
    {0, 81, "UNIDADE_ENTRADA"},
    {0, 87, "QUANTIDADE_UND", Mascara, "00#.###", 0, {}, MaiorQueZero},
    {0, 100, "VALOR_UNITARIO", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 120, "VALOR_TOTAL", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 136, "ALIQUOTA_ICMS", Mascara, "#0.0", 0, {}, MaiorQueZero},
};

// The carrier's name is printed apart, without accents.
constexpr TCampoLayout Rodape[] = {
    {39, 12, "BASE_CALCULO_ICMS", Mascara, MascaraValor},
    {39, 44, "VALOR_ICMS", Mascara, MascaraValor},
    {39, 80, "0,00", Fixo},
    {39, 110, "0,00", Fixo},
    {39, 138, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {41, 12, "FRETE", Mascara, MascaraValor},
    {41, 44, "0,00", Fixo},
    {41, 80, "0,00", Fixo},
    {41, 110, "VALOR_IPI", Mascara, MascaraValor},
    {41, 138, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {44, 99, "TIPO_FRETE"},
    {44, 102, "PLACA_CAMINHAO", Texto, {}, 0, {comp12}},
    {44, 128, "CGC_TRANSPORTADORA", CpfCnpj},
    {46, 2, "ENDERECO_TRANSPORTADORA"},
    {46, 82, "CIDADE_TRANSPORTADORA"},
    {46, 120, "UF_TRANSPORTADORA"},
    {46, 128, "IE_TRANSPORTADORA"},
    {48, 12, "QUANTIDADE_VOLUMES"},
    {48, 20, "ESPECIE_VOLUMES"},
    {48, 116, "PESO_BRUTO", Direita, MascaraValor, 10},
    {48, 142, "PESO_LIQUIDO", Direita, MascaraValor, 10},
};

constexpr int LimiteItens = 13;

// The company's next note number: its highest 'NF' note (origin other than 'D') plus one, or,
// when the company controls its numbering, its highest note of the parameters' species and
// series plus one; 0 for a company without parameters.
double ProximoNumero(double Empresa) {
  // MAX without GROUP BY returns one row even when no note matches, so a and b join without losing
  // or multiplying rows, and NVL turns the missing maximum into 0, making the first number 1. With
  // a highest note of 41 the result is 42. DECODE takes the b figures when controla_numeracao_nota
  // is 1 and the a figures for any other value, null included.
  auto numero = NovaConsulta(
      "SELECT /*PRG #7591*/ DECODE(p.controla_numeracao_nota, 1, x.b_nota_entrada, x.a_nota_entrada) nota_entrada,\n"
      "       DECODE(p.controla_numeracao_nota, 1, x.b_data_emissao, x.a_data_emissao) ultima_data_faturamento\n"
      "  FROM (SELECT NVL(a.nota_entrada, 0) + 1 a_nota_entrada, NVL(a.data_emissao, TRUNC(SYSDATE)) a_data_emissao,\n"
      "               NVL(b.nota_entrada, 0) + 1 b_nota_entrada, NVL(b.data_emissao, TRUNC(SYSDATE)) b_data_emissao\n"
      "          FROM (SELECT MAX(n.nota_entrada) nota_entrada, MAX(n.data_emissao) data_emissao\n"
      "                  FROM norva_mat.nota_entrada n\n"
      "                 WHERE n.codigo_empresa = :empresa\n"
      "                   AND n.especie = 'NF'\n"
      "                   AND n.origem <> 'D') a,\n"
      "               (SELECT MAX(n.nota_entrada) nota_entrada, MAX(n.data_emissao) data_emissao\n"
      "                  FROM norva_mat.nota_entrada n, norva_ven.parametros pn\n"
      "                 WHERE n.codigo_empresa = :empresa\n"
      "                   AND pn.codigo_empresa = n.codigo_empresa\n"
      "                   AND n.especie = pn.especie\n"
      "                   AND n.serie = pn.serie\n"
      "                   AND n.origem <> 'D') b) x,\n"
      "       norva_ven.parametros p\n"
      " WHERE p.codigo_empresa = :empresa");
  numero->ParamByName("empresa").SetAsFloat(Empresa);
  numero->Open();
  // No row means the company has no entry in parametros; the 0 then prints as 000000.
  return numero->Eof() ? 0 : numero->FieldByName("nota_entrada").AsFloat();
}

}  // namespace

void imprime_nota_entrada_belquino(TComponent*, TRDprint* Impressora, double Nota) {
  const auto cabecalho = AbreConsultaNota(SqlCabecalhoNota({.Tag = Tag}), Nota);
  // The form's fields reach column 148: the page is declared 160 columns wide.
  DefineGeometria(*Impressora, {66, 160, Seis, S20cpp, false});
  Impressora->Abrir();

  bool impressa = false;
  while (!cabecalho->Eof()) {
    // The number is neither reserved nor stored here: a first print shows the next one.
    double numero = cabecalho->FieldByName("NOTA_ENTRADA").AsFloat();
    // A note marked 'I' keeps its stored number; any other value, an empty one included, gets the
    // computed number.
    if (cabecalho->FieldByName("USO_INTERNO").AsString() != "I")
      numero = ProximoNumero(cabecalho->FieldByName("CODIGO_EMPRESA").AsFloat());
    ImprimeCampos(*Impressora, Cabecalho, *cabecalho);
    Impressora->ImpF(4, 144, FormatFloat("000000", numero), {comp12});

    const auto itens = AbreConsultaNota(SqlItensNota(Tag), Nota);
    int linha = 19;
    int impressos = 0;
    for (; !itens->Eof(); itens->Next()) {
      // The line advances after printing, so 19 is the first item's own line.
      ImprimeCampos(*Impressora, Item, *itens, linha++);
      ++impressos;
    }
    // Counts items only, because the observations have fixed lines of their own. It comes before
    // the marking, so a refusal that throws leaves the note unmarked.
    RecusaAcimaDoLimite(impressos, LimiteItens);

    const std::string observacao = JuntaLinhas(cabecalho->FieldByName("OBSERVACOES").AsString());
    Impressora->Imp(33, 7, Copy(observacao, 1, 80));
    Impressora->Imp(34, 7, Copy(observacao, 81, 80));
    Impressora->Imp(35, 7, Trim(Copy(observacao, 161, 80)));

    ImprimeCampos(*Impressora, Rodape, *cabecalho);
    Impressora->Imp(44, 2, RemoveAcentos(cabecalho->FieldByName("RAZAO_SOCIAL_TRANSPORTADORA").AsString()));
    Impressora->ImpF(62, 144, FormatFloat("000000", numero), {comp12});
    impressa = true;
    cabecalho->Next();
  }

  // Ends the page once, after the loop, and must come before the job is closed.
  Impressora->Novapagina();
  EscolheImpressoraEFecha(*Impressora);
  if (impressa) MarcaNotaImpressa(Tag, Nota);
}
