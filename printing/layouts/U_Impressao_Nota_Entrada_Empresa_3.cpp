/*
 * Runs one note from query to printed page: the header row and the titles are read first, the
 * device is set up and opened, and then the header, titles, items, observations and footer are
 * sent from top to bottom. Fixed boxes come from tables with absolute lines, while titles and
 * items take theirs from one running line counter. Items and observations share a single allowance
 * of lines. The note is marked as printed only after the job has been closed.
 */
#include "printing/layouts/U_Impressao_Nota_Entrada_Empresa_3.h"

#include "platform/db/query.h"
#include "printing/layouts/layouts_comum.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

constexpr std::string_view Tag = "PRG#7783";

constexpr TCampoLayout Cabecalho[] = {
    {5, 116, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
    {7, 116, "XX", Fixo},
    {12, 1, "CODIGO_NATUREZA_OPERACAO"},
    {12, 6, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40},
    {15, 1, "RAZAO_SOCIAL_FORNECEDOR"},
    {15, 96, "CGC_FORNECEDOR", CpfCnpj},
    {15, 136, "DATA_EMISSAO"},
    {17, 1, "ENDERECO_FORNECEDOR"},
    {17, 112, "CEP_FORNECEDOR"},
    {17, 136, "DATA_ENTRADA"},
    {19, 1, "CIDADE_FORNECEDOR"},
    {19, 63, "FONE_FORNECEDOR"},
    {19, 89, "UF_FORNECEDOR"},
    {19, 96, "IE_FORNECEDOR"},
};

constexpr TCampoLayout Titulo[] = {
    {0, 1, "NUMERO_TITULO"},
    {0, 22, "VALOR", Direita, MascaraValor, 10},
    {0, 40, "DATA_VENCIMENTO"},
};

constexpr TCampoLayout Item[] = {
    {0, 1, "CODIGO_MATERIAL"},
    {0, 11, "DESCRICAO", Texto, {}, 40},
    {0, 65, "CODIGO_CLASSIFICACAO"},
    {0, 70, "CODIGO_SITUACAO_TRIBUTARIA"},
    {0, 77, "UNIDADE_ENTRADA"},
    {0, 87, "QUANTIDADE_UND", Mascara, "00#.###", 0, {}, MaiorQueZero},
    {0, 97, "VALOR_UNITARIO", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 119, "VALOR_TOTAL", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 131, "ALIQUOTA_ICMS", Mascara, "#0.0", 0, {}, MaiorQueZero},
};

constexpr TCampoLayout Rodape[] = {
    {66, 19, "BASE_CALCULO_ICMS", Mascara, MascaraValor},
    {66, 48, "VALOR_ICMS", Mascara, MascaraValor},
    {66, 77, "0,00", Fixo},
    {66, 104, "0,00", Fixo},
    {66, 133, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {68, 19, "FRETE", Mascara, MascaraValor},
    {68, 48, "0,00", Fixo},
    {68, 77, "0,00", Fixo},
    {68, 104, "VALOR_IPI", Mascara, MascaraValor},
    {68, 133, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {71, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {71, 85, "TIPO_FRETE"},
    {71, 90, "PLACA_CAMINHAO", Texto, {}, 0, {comp12}},
    {71, 126, "CGC_TRANSPORTADORA", CpfCnpj},
    {73, 2, "ENDERECO_TRANSPORTADORA"},
    {73, 90, "CIDADE_TRANSPORTADORA"},
    {73, 105, "UF_TRANSPORTADORA"},
    {73, 126, "IE_TRANSPORTADORA"},
    {75, 11, "QUANTIDADE_VOLUMES"},
    {75, 20, "ESPECIE_VOLUMES"},
    {75, 106, "PESO_BRUTO", Direita, MascaraValor, 10},
    {75, 133, "PESO_LIQUIDO", Direita, MascaraValor, 10},
};

// Twenty lines starting at 30 end at 49, well above the footer at 66.
constexpr int LimiteLinhas = 20;
constexpr int TitulosImpressos = 2;

}  // namespace

void imprime_nota_entrada_empresa_3(TComponent*, TRDprint* Impressora, double Nota) {
  const auto cabecalho = AbreConsultaNota(SqlCabecalhoNota({.Tag = Tag}), Nota);
  const auto titulos = AbreConsultaNota(SqlTitulosNota({}), Nota);
  DefineGeometria(*Impressora, {86, 160, Oito, S20cpp});
  Impressora->Abrir();

  // Stays false when the header query returns no row, so a note that was not found is not marked
  // as printed.
  bool impressa = false;
  while (!cabecalho->Eof()) {
    ImprimeCampos(*Impressora, Cabecalho, *cabecalho);
    int linha = 22;
    // One slice is asked for and taken by index, so only the first line of the words reaches the
    // paper, beside the first title.
    const std::string extenso = ExtensoEmFatias(cabecalho->FieldByName("VALOR_TOTAL").AsFloat(), 1)[0];
    if (!extenso.empty()) Impressora->Imp(22, 58, extenso);
    int titulo = 0;
    for (; !titulos->Eof(); titulos->Next()) {
      // Titles past the second are stepped over, not printed; the loop still runs to the end of
      // the query.
      if (++titulo > TitulosImpressos) continue;
      if (titulo > 1) ++linha;
      ImprimeCampos(*Impressora, Titulo, *titulos, linha);
    }

    // CodigoClassificacao is switched on because the item table prints the CODIGO_CLASSIFICACAO
    // column.
    const auto itens = AbreConsultaNota(SqlItensNota({.Tag = Tag, .CodigoClassificacao = true}), Nota);
    linha = 29;
    int linhasUsadas = 0;
    for (; !itens->Eof(); itens->Next()) {
      ImprimeCampos(*Impressora, Item, *itens, ++linha);
      ++linhasUsadas;
    }
    // Moves to the line right after the last item: five items fill 30 to 34 and the observations
    // start at 35.
    ++linha;
    for (const std::string& fatia : FatiasObservacao(cabecalho->FieldByName("OBSERVACOES").AsString(), 80, 3))
      if (!fatia.empty()) {
        Impressora->Imp(linha++, 11, fatia);
        ++linhasUsadas;
      }
    // The count holds items plus non-empty observation slices, so 18 items leave room for two
    // slices.
    RecusaAcimaDoLimite(linhasUsadas, LimiteLinhas);

    ImprimeCampos(*Impressora, Rodape, *cabecalho);
    impressa = true;
    cabecalho->Next();
  }

  Impressora->Novapagina();
  EscolheImpressoraEFecha(*Impressora);
  // An exception at any earlier step skips this call and leaves the note unmarked.
  if (impressa) MarcaNotaImpressa(Tag, Nota);
}
