/*
 * Prints one entry note on a page of 72 lines from queries on the note's header, payable titles
 * and items, plus the parameters of its company. The header must be open before the parameters,
 * because it supplies the company code. Position tables place the columns, while the titles, the
 * observations and the type mark are placed by hand. The note is marked as printed only after the
 * job has been closed.
 */
#include "printing/layouts/U_Impressao_Nota_Entrada_Tesquira.h"

#include "core/module_query.h"
#include "core/text_routines.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/query.h"
#include "printing/layouts/layouts_comum.h"

namespace {

using enum TFormatoCampo;

constexpr TCampoLayout Cabecalho[] = {
    {7, 150, "NOTA_ENTRADA", Mascara, "000000", 0, {comp12}},
    {14, 8, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 40},
    {14, 52, "CODIGO_NATUREZA_OPERACAO"},
    {17, 9, "RAZAO_SOCIAL_FORNECEDOR"},
    {17, 115, "CGC_FORNECEDOR", CpfCnpj},
    {17, 150, "DATA_EMISSAO"},
    {19, 9, "ENDERECO_FORNECEDOR"},
    {19, 128, "CEP_FORNECEDOR"},
    {19, 150, "DATA_ENTRADA"},
    {21, 9, "CIDADE_FORNECEDOR"},
    {21, 70, "FONE_FORNECEDOR"},
    {21, 98, "UF_FORNECEDOR"},
    {21, 120, "IE_FORNECEDOR"},
};

// Each line number is 0 because the print loop passes the item's real line, to which these
// positions are relative. No column carries a condition, so zero amounts print as well.
constexpr TCampoLayout Item[] = {
    {0, 6, "CODIGO_MATERIAL"},
    {0, 18, "DESCRICAO", Texto, {}, 40},
    {0, 91, "CODIGO_SITUACAO_TRIBUTARIA"},
    {0, 99, "UNIDADE_ENTRADA"},
    {0, 110, "QUANTIDADE_UND", Mascara, "00#.###"},
    {0, 122, "VALOR_UNITARIO", Direita, MascaraValor, 10},
    {0, 148, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {0, 159, "ALIQUOTA_ICMS", Mascara, "##0.00"},
};

// With Fixo the third value is the text to print and not a column name, so the four "0,00" cells
// are the same on every note.
constexpr TCampoLayout Rodape[] = {
    {45, 26, "BASE_CALCULO_ICMS", Mascara, MascaraValor},
    {45, 60, "VALOR_ICMS", Mascara, MascaraValor},
    {45, 90, "0,00", Fixo},
    {45, 120, "0,00", Fixo},
    {45, 148, "TOTAL_PRODUTOS", Direita, MascaraValor, 10},
    {47, 26, "FRETE", Mascara, MascaraValor},
    {47, 60, "0,00", Fixo},
    {47, 90, "0,00", Fixo},
    {47, 120, "VALOR_IPI", Mascara, MascaraValor},
    {47, 148, "VALOR_TOTAL", Direita, MascaraValor, 10},
    {50, 9, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {50, 92, "TIPO_FRETE"},
    {50, 103, "PLACA_CAMINHAO", Texto, {}, 0, {comp12}},
    {50, 138, "CGC_TRANSPORTADORA", CpfCnpj},
    {52, 9, "ENDERECO_TRANSPORTADORA"},
    {52, 79, "CIDADE_TRANSPORTADORA"},
    {52, 122, "UF_TRANSPORTADORA"},
    {52, 138, "IE_TRANSPORTADORA"},
    {54, 20, "QUANTIDADE_VOLUMES"},
    {54, 34, "ESPECIE_VOLUMES"},
    {54, 130, "PESO_BRUTO", Direita, MascaraValor, 10},
    {54, 152, "PESO_LIQUIDO", Direita, MascaraValor, 10},
    {68, 107, "NOTA_ENTRADA", Mascara, "000000", 0, {comp12}},
};

constexpr int LimiteItens = 13;

// The titles on one line, two blanks between one title and the next.
std::string TextoTitulos(TQuery& Titulos) {
  std::string texto;
  // Reads from the current row to the end without rewinding, so one opening of the query yields
  // the text once. No titles give an empty string.
  for (; !Titulos.Eof(); Titulos.Next()) {
    if (!texto.empty()) texto += "  ";
    texto += Titulos.FieldByName("NUMERO_TITULO").AsString() + " - " +
             Titulos.FieldByName("DATA_VENCIMENTO").AsString() + " - " +
             FormatFloat(MascaraValor, Titulos.FieldByName("VALOR").AsFloat());
  }
  return texto;
}

}  // namespace

void imprime_nota_entrada_tesquira(TComponent*, TRDprint* Impressora, double Nota) {
  const auto cabecalho = AbreConsultaNota(SqlCabecalhoNota({.Tag = {}}), Nota);
  const auto titulos = AbreConsultaNota(SqlTitulosNota({}), Nota);
  auto parametros = NovaConsulta("SELECT * FROM NORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
  parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(cabecalho->FieldByName("CODIGO_EMPRESA").AsFloat());
  parametros->Open();
  DefineGeometria(*Impressora, {72, 170, Seis, S20cpp, false});
  Impressora->Abrir();
  Impressora->Setup();

  bool impressa = false;
  while (!cabecalho->Eof()) {
    // A company without a parameter row counts as type 0, which leaves the mark out.
    const int tipoNota =
        parametros->Eof() ? 0 : static_cast<int>(parametros->FieldByName("IMPRIME_TIPO_NOTA").AsFloat());
    if (tipoNota == 2 || tipoNota == 3) Impressora->Imp(8, 119, "XX");
    ImprimeCampos(*Impressora, Cabecalho, *cabecalho);
    Impressora->Imp(24, 9, TextoTitulos(*titulos));

    // The empty tag is typed as string_view because bare braces could also fit the options with
    // which forma_continua.cpp calls this function.
    const auto itens = AbreConsultaNota(SqlItensNota(std::string_view{}), Nota);
    int linha = 28;
    int impressos = 0;
    for (; !itens->Eof(); itens->Next()) {
      ImprimeCampos(*Impressora, Item, *itens, linha++);
      ++impressos;
    }
    // The check needs the full count, so it follows the loop: 13 items are within the limit, 14
    // are above it.
    RecusaAcimaDoLimite(impressos, LimiteItens);

    const std::string observacao = cabecalho->FieldByName("OBSERVACOES").AsString();
    // Fixed slices, cut without regard to words: characters 1 to 80, 81 to 160 and 161 to 240.
    // Later text is not printed.
    Impressora->Imp(41, 7, Copy(observacao, 1, 80));
    Impressora->Imp(42, 7, Copy(observacao, 81, 80));
    Impressora->Imp(43, 7, Trim(Copy(observacao, 161, 80)));
    ImprimeCampos(*Impressora, Rodape, *cabecalho);
    impressa = true;
    cabecalho->Next();
  }

  Impressora->Novapagina();
  EscolheImpressoraEFecha(*Impressora);
  // Without a header row impressa stays false and nothing is marked, although the page and the job
  // are still ended.
  if (impressa) MarcaNotaImpressa({}, Nota);
}
