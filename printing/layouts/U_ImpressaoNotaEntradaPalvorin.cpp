/*
 * Prints a one-page note form directly on the printer, without the shared continuous-form routine.
 * For the header row it prints the fixed fields, the payable titles, the items, the observations
 * and the footer, in that order, with a running line number for the variable parts. Only after the
 * job is closed is the note marked as printed.
 */
#include "printing/layouts/U_ImpressaoNotaEntradaPalvorin.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/query.h"
#include "printing/layouts/layouts_comum.h"

namespace {

using enum TFormatoCampo;
using enum TCondicaoCampo;

constexpr std::string_view Tag = "PRG#7783";

constexpr TCampoLayout Cabecalho[] = {
    {4, 111, "XX", Fixo},
    {4, 128, "NOTA_ENTRADA", Mascara, "000000", 0, {expandido}},
    {9, 1, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40},
    {9, 52, "CODIGO_NATUREZA_OPERACAO"},
    {12, 1, "RAZAO_SOCIAL_FORNECEDOR"},
    {12, 96, "CGC_FORNECEDOR", CpfCnpj},
    {12, 138, "DATA_EMISSAO"},
    {14, 1, "ENDERECO_FORNECEDOR"},
    {14, 83, "BAIRRO_FORNECEDOR"},
    {14, 111, "CEP_FORNECEDOR"},
    {14, 138, "DATA_ENTRADA"},
    {16, 1, "CIDADE_FORNECEDOR"},
    {16, 68, "FONE_FORNECEDOR"},
    {16, 89, "UF_FORNECEDOR"},
    {21, 96, "IE_FORNECEDOR"},
};

constexpr TCampoLayout Item[] = {
    {0, 1, "CODIGO_MATERIAL"},
    {0, 9, "DESCRICAO", Texto, {}, 40},
    {0, 93, "UNIDADE_ENTRADA"},
    {0, 97, "QUANTIDADE_UND", Mascara, "00#.###", 0, {}, MaiorQueZero},
    {0, 108, "VALOR_UNITARIO", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 127, "VALOR_TOTAL", Direita, MascaraValor, 10, {}, MaiorQueZero},
    {0, 145, "ALIQUOTA_ICMS", Mascara, "#0.0", 0, {}, MaiorQueZero},
};

constexpr TCampoLayout Rodape[] = {
    {41, 19, "BASE_CALCULO_ICMS", Mascara, MascaraValor},
    {41, 50, "VALOR_ICMS", Mascara, MascaraValor},
    {41, 85, "0,00", Fixo},
    {41, 115, "0,00", Fixo},
    {41, 140, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {43, 19, "FRETE", Mascara, MascaraValor},
    {43, 50, "0,00", Fixo},
    {43, 85, "0,00", Fixo},
    {43, 115, "VALOR_IPI", Mascara, MascaraValor},
    {43, 140, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {46, 2, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {46, 73, "TIPO_FRETE"},
    {46, 79, "PLACA_CAMINHAO", Texto, {}, 0, {comp12}},
    {46, 105, "CGC_TRANSPORTADORA", CpfCnpj},
    {48, 2, "ENDERECO_TRANSPORTADORA"},
    {48, 70, "CIDADE_TRANSPORTADORA"},
    {48, 97, "UF_TRANSPORTADORA"},
    {48, 105, "IE_TRANSPORTADORA"},
    {50, 11, "QUANTIDADE_VOLUMES"},
    {50, 20, "ESPECIE_VOLUMES"},
    {50, 105, "PESO_BRUTO", Direita, MascaraValor, 10},
    {50, 138, "PESO_LIQUIDO", Direita, MascaraValor, 10},
};

constexpr int LimiteLinhas = 13;
constexpr int FimDosTitulos = 146;

}  // namespace

void ImpressaoNotaEntradaPalvorin(TComponent*, TRDprint* Impressora, double Nota) {
  // Both queries are opened before the printer, so an error in either leaves no print job begun.
  const auto cabecalho = AbreConsultaNota(SqlCabecalhoNota({.Tag = Tag}), Nota);
  const auto titulos = AbreConsultaNota(SqlTitulosNota({}), Nota);
  DefineGeometria(*Impressora, {66, 160, Seis, S20cpp});
  Impressora->Abrir();

  bool impressa = false;
  while (!cabecalho->Eof()) {
    ImprimeCampos(*Impressora, Cabecalho, *cabecalho);

    // The titles one after the other along the line, wrapping before column 146.
    int linha = 18;
    int coluna = 1;
    for (; !titulos->Eof(); titulos->Next()) {
      const std::string texto = titulos->FieldByName("NUMERO_TITULO").AsString() + "  " +
                                titulos->FieldByName("DATA_VENCIMENTO").AsString() + "  " +
                                FormatFloat(MascaraValor, titulos->FieldByName("VALOR").AsFloat());
      // A 30-character title at column 116 gives 146 and still fits, ending at 145; at column 117
      // it moves to the next line.
      if (Length(texto) + coluna > FimDosTitulos) {
        ++linha;
        coluna = 1;
      }
      Impressora->Imp(linha, coluna, texto);
      // Leaves 10 blanks between titles: with 30-character texts they start at 1, 41 and 81, and
      // the fourth, due at 121, wraps.
      coluna += Length(texto) + 10;
    }

    const auto itens = AbreConsultaNota(SqlItensNota(Tag), Nota);
    // Holds the line before the first item, since the loop increments before printing: the first
    // item lands on 22.
    linha = 21;
    int linhasUsadas = 0;
    for (; !itens->Eof(); itens->Next()) {
      ImprimeCampos(*Impressora, Item, *itens, ++linha);
      ++linhasUsadas;
    }
    // Observations are cut into 80-character slices and follow straight after the last item, under
    // the description column. An empty slice uses no line and does not count.
    for (const std::string& fatia : FatiasObservacao(cabecalho->FieldByName("OBSERVACOES").AsString(), 80, 3))
      if (!fatia.empty()) {
        Impressora->Imp(++linha, 9, fatia);
        ++linhasUsadas;
      }
    // Items and observations share the limit: 11 items with 3 slices make 14, one too many. The
    // check precedes the marking, so a refusal that throws leaves the note unmarked.
    RecusaAcimaDoLimite(linhasUsadas, LimiteLinhas);

    ImprimeCampos(*Impressora, Rodape, *cabecalho);
    impressa = true;
    cabecalho->Next();
  }

  Impressora->Novapagina();
  EscolheImpressoraEFecha(*Impressora);
  // Without a header row nothing was printed, and the note is not marked.
  if (impressa) MarcaNotaImpressa(Tag, Nota);
}
