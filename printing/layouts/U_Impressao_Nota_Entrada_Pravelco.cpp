/*
 * Prints a note for a client taken from the calling list or, failing that, from the note itself.
 * The client and carrier are settled first because the main query needs them as parameters; then
 * the printer is opened and its setup confirmed, and only after that may the note receive a
 * number. Items run down the page with a sum that is carried over each break, and the header is
 * repeated on every page. Pages that are not the last have their total boxes filled with
 * asterisks, while the last one gets the observations and the real totals.
 */
#include "printing/layouts/U_Impressao_Nota_Entrada_Pravelco.h"

#include <algorithm>
#include <optional>

#include "core/module_query.h"
#include "core/text_routines.h"
#include "platform/base/datetime.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/db/query.h"
#include "printing/layouts/layouts_comum.h"
#include "printing/layouts/numeracao_nota.h"
#include "printing/nota_chamadora.h"

namespace {

using enum TFormatoCampo;

constexpr TCampoLayout Cabecalho[] = {
    {2, 75, "XX", Fixo},
    {7, 1, "DESCRICAO_NATUREZA_OPERACAO", Texto, {}, 25},
    {7, 33, "CODIGO_NATUREZA_OPERACAO"},
    {10, 2, "RAZAO_SOCIAL_CLIENTE"},
    {10, 63, "CGC_CLIENTE"},
    {12, 2, "ENDERECO_CLIENTE"},
    {12, 48, "BAIRRO_CLIENTE"},
    {12, 73, "CEP_CLIENTE"},
    {14, 2, "CIDADE_CLIENTE"},
    {14, 45, "FONE_CLIENTE"},
    {14, 59, "UF_CLIENTE"},
    {14, 63, "INSCRICAO_ESTADUAL_CLIENTE"},
};

// The line is passed in for each row; columns 79 to 89 hold the total and 91 to 96 the rate.
constexpr TCampoLayout Item[] = {
    {0, 1, "CODIGO_MATERIAL", Direita, "0", 5},
    {0, 7, "NOME", Texto, {}, 35},
    {0, 48, "CODIGO_SITUACAO_TRIBUTARIA"},
    {0, 52, "UNIDADE_ENTRADA"},
    {0, 55, "QUANTIDADE_UND", Direita, "00#.###", 6},
    {0, 65, "VALOR_UNITARIO", Direita, ",##0.0000", 10},
    {0, 79, "VALOR_TOTAL", Direita, ",##0.00", 11},
    {0, 91, "ALIQUOTA_ICMS", Direita, "0%", 6},  // a null rate reads 0: "0%" as "#0%" would print
};

// Marks the total and carrier boxes on pages that continue. Most positions match UltimaPagina, so
// the two tables should be moved together when the paper changes.
constexpr TCampoLayout Preenchimento[] = {
    {42, 8, "******", Fixo},
    {42, 24, "******", Fixo},
    {42, 50, "******", Fixo},
    {42, 70, "******", Fixo},
    {42, 82, "******", Fixo},
    {44, 8, "******", Fixo},
    {44, 24, "******", Fixo},
    {44, 50, "******", Fixo},
    {44, 70, "******", Fixo},
    {44, 82, "******", Fixo},
    {47, 4, "****************", Fixo},
    {47, 58, "***", Fixo},
    {47, 60, "********", Fixo},
    {47, 75, "***", Fixo},
    {49, 4, "****************", Fixo},
    {49, 48, "****************", Fixo},
    {49, 71, "***", Fixo},
    {49, 75, "*********", Fixo},
    {51, 10, "***", Fixo},
    {51, 20, "*****", Fixo},
    {51, 72, "*******", Fixo},
    {51, 85, "*******", Fixo},
};

constexpr TCampoLayout UltimaPagina[] = {
    {42, 8, "BASE_ICMS", Direita, MascaraValor, 12},
    {42, 24, "IMPOSTO_ICMS", Direita, MascaraValor, 11},
    {42, 50, "0,00", Fixo},
    {42, 70, "0,00", Fixo},
    {42, 80, "TOTAL_PRODUTOS", Direita, MascaraValor, 16},
    {44, 8, "FRETE", Direita, MascaraValor, 12},
    {44, 24, "0,00", Fixo},
    {44, 50, "0,00", Fixo},
    {44, 70, "0,00", Fixo},
    {44, 80, "VALOR_TOTAL", Direita, MascaraValor, 16},
    {47, 4, "RAZAO_SOCIAL_TRANSPORTADORA"},
    {47, 58, "TIPO_FRETE"},
    {47, 75, "CGC_TRANSPORTADORA"},
    {49, 4, "ENDERECO_TRANSPORTADORA"},
    {49, 48, "CIDADE_TRANSPORTADORA"},
    {49, 71, "UF_TRANSPORTADORA"},
    {49, 75, "INSCRICAO_ESTADUAL_TRANSP"},
    {51, 10, "QUANTIDADE_VOLUMES"},
    {51, 20, "ESPECIE_VOLUMES"},
    {51, 72, "PESO_BRUTO", Direita, "#,##0.000", 11},
    {51, 85, "PESO_LIQUIDO", Direita, "#,##0.000", 11},
};

// The note with its client (the calling list's) and its carrier, or the list's carrier when
// the note has none; a note without either carrier still prints.
constexpr const char* SqlNota =
    "SELECT NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA, NOTA_ENTRADA.CODIGO_EMPRESA,\n"
    "       NOTA_ENTRADA.USO_INTERNO, NOTA_ENTRADA.DATA_EMISSAO, NOTA_ENTRADA.DATA_ENTRADA,\n"
    "       NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.FRETE, NOTA_ENTRADA.PESO_BRUTO,\n"
    "       NOTA_ENTRADA.PESO_LIQUIDO, NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.OBSERVACOES observacoes_corpo,\n"
    "       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,\n"
    "       NORVA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,\n"
    "       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.CGC CGC_CLIENTE, CLIENTE.FONE FONE_CLIENTE,\n"
    "       CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE,\n"
    "       CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE,\n"
    "       DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,\n"
    "       DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE, DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE,\n"
    "       NORVA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,\n"
    "       NORVA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,\n"
    "       NORVA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI,\n"
    "       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O Mesmo') RAZAO_SOCIAL_TRANSPORTADORA,\n"
    "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
    "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
    "       TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,\n"
    "       (SELECT SUM(IE.QUANTIDADE_UND) FROM NORVA_MAT.ITEM_ENTRADA IE\n"
    "         WHERE IE.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) QUANTIDADE_VOLUMES,\n"
    "       '2' TIPO_FRETE\n"
    "  FROM NORVA_MAT.NOTA_ENTRADA\n"
    "  JOIN NORVA_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
    "  LEFT JOIN NORVA_MAT.NATUREZA_OPERACAO ON NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO =\n"
    "       NORVA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)\n"
    "  LEFT JOIN NORVA_VEN.TRANSPORTADORA ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA =\n"
    "       NVL(NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA, :TRANSPORTADORA)\n"
    " WHERE NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada";

// Items come out in order of material name, not of entry. The join on MATERIAL is an inner one, so
// the record count that drives paging covers just the items that have a material row.
constexpr const char* SqlItens =
    "SELECT I.QUANTIDADE_UND, I.UNIDADE_ENTRADA, I.VALOR_UNITARIO_ITEM VALOR_UNITARIO, I.VALOR_TOTAL,\n"
    "       I.CODIGO_MATERIAL, M.NOME, C.CODIGO_NCM, I.CODIGO_SITUACAO_TRIBUTARIA, 0 DESCONTO, I.ICMS ALIQUOTA_ICMS\n"
    "  FROM NORVA_MAT.ITEM_ENTRADA I\n"
    "  JOIN NORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL\n"
    "  LEFT JOIN NORVA_MAT.ESTADO ES ON ES.UF = :UF\n"
    "  LEFT JOIN NORVA_FIS.CLASSIFICACAO_FISCAL C ON C.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL\n"
    " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada\n"
    " ORDER BY M.NOME";

// The pages the 14-then-13 rhythm needs beyond the first: the form's own count (the integer
// part of C / 15, plus 1 when C / 14 leaves a remainder) raised so that it never runs out
// before the last break.
int PaginasSeguintes(int Itens) {
  // For 28 items the form's count is 1 + 0 = 1, but breaks fall after items 14 and 27, so quebras
  // = 14 / 13 + 1 = 2 and 2 is returned. For 15 items the form's count, 1 + 1 = 2, is the larger.
  // Up to 14 items the caller makes no break, so the result has no effect there.
  const int formulario = Itens / 15 + (Itens % 14 != 0 ? 1 : 0);
  const int quebras = Itens >= 14 ? (Itens - 14) / 13 + 1 : 0;
  return Itens > 14 ? std::max(formulario, quebras) : formulario;
}

std::string TextoData(const TField& Campo) {
  // A null date becomes an empty box; without the test its zero value would be formatted as if it
  // were a real date.
  return Campo.IsNull() ? std::string() : DateTimeToStr(Campo.AsDateTime());
}

}  // namespace

void imprime_nota_entrada_pravelco(TComponent* Owner, TRDprint* Impressora, double Nota) {
  // The calling list's row of this note gives the client and the carrier and shows the number;
  // without it (another owner, or the list on another note) the note's own columns.
  std::optional<TNotaChamadora> lista = BuscaNotaChamadora(Owner);
  // The list may stand on a different note from the one requested; its client would then be wrong,
  // so the list is dropped and the note's own row is read instead.
  if (lista && lista->Q_Nota_Entrada->FieldByName("SEQUENCIAL_NOTA_ENTRADA").AsFloat() != Nota) lista.reset();
  double cliente = 0;
  double transportadora = 0;
  // Must stay alive as long as linha, which points into it when there is no list. It is null
  // exactly when the list is used.
  const auto origem = lista ? nullptr
                            : AbreConsultaNota(
                                  "SELECT CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA FROM NORVA_MAT.NOTA_ENTRADA"
                                  " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA",
                                  Nota);
  const TDataSet* linha = lista ? static_cast<const TDataSet*>(lista->Q_Nota_Entrada) : origem.get();
  // Without a row both codes stay 0. The client is an inner join in SqlNota, so a code that
  // matches no client returns nothing and the print loop is skipped; the carrier is a left join,
  // and a missing one shows as "O Mesmo".
  if (!linha->Eof()) {
    cliente = linha->FieldByName("CODIGO_CLIENTE").AsFloat();
    transportadora = linha->FieldByName("SEQUENCIAL_TRANSPORTADORA").AsFloat();
  }

  auto nota = NovaConsulta(SqlNota);
  nota->ParamByName("CODIGO_CLIENTE").SetAsFloat(cliente);
  nota->ParamByName("TRANSPORTADORA").SetAsFloat(transportadora);
  nota->ParamByName("sequencial_nota_entrada").SetAsFloat(Nota);
  nota->Open();
  nota->First();

  DefineGeometria(*Impressora, {66, 166, Seis, S12cpp});
  Impressora->Abrir();
  // Abort raises an exception, so refusing the setup leaves before the numbering below and the
  // note uses up no number.
  if (!Impressora->Setup()) Abort();

  while (!nota->Eof()) {
    // Only a note whose USO_INTERNO is null is numbered. The row in nota was read before this
    // call, which does not matter to the page because none of the tables here prints NOTA_ENTRADA.
    if (nota->FieldByName("USO_INTERNO").IsNull())
      NumeraNotaEntrada({.Tag = {},
                         .Nota = Nota,
                         .Empresa = nota->FieldByName("CODIGO_EMPRESA").AsFloat(),
                         .Lista = lista ? lista->Q_Nota_Entrada : nullptr});

    auto itens = NovaConsulta(SqlItens);
    itens->ParamByName("sequencial_nota_entrada").SetAsFloat(Nota);
    itens->ParamByName("UF").SetAsString(nota->FieldByName("UF_CLIENTE").AsString());
    itens->Open();
    const int quantidade = itens->RecordCount();
    int restantes = PaginasSeguintes(quantidade);

    // Captures by reference and reads the current row of nota, so it can be called again after
    // each page break.
    const auto CabecalhoPagina = [&] {
      ImprimeCampos(*Impressora, Cabecalho, *nota);
      Impressora->Imp(10, 86, TextoData(nota->FieldByName("DATA_EMISSAO")));
      // Keeps the first ten characters, which is the date part of a text like 31/12/2000 08:30:00.
      Impressora->Imp(12, 86, Copy(TextoData(nota->FieldByName("DATA_ENTRADA")), 1, 10));
    };
    CabecalhoPagina();

    int linha = 21;
    int naPagina = 0;
    int continuada = 0;
    bool transporta = false;
    double soma = 0;
    for (itens->First(); !itens->Eof(); itens->Next()) {
      ++linha;
      // The carry line is printed just before the next item rather than at the break, so a new
      // page that receives no more items shows none. A zero sum prints no line and leaves the flag
      // set.
      if (transporta && soma != 0) {
        Impressora->Imp(linha, 1, "DE TRANSPORTE .....  " + FormatFloat(MascaraValor, soma));
        // From here on pages hold 13 items instead of 14, since the carry line takes one place.
        continuada = 1;
        transporta = false;
        ++linha;
      }
      ++naPagina;
      ImprimeCampos(*Impressora, Item, *itens, linha);
      soma += itens->FieldByName("VALOR_TOTAL").AsFloat();
      // The test runs after the item is printed, so an item that exactly fills a page breaks it
      // even when it is the last: 27 items give pages of 14 and 13, then a page with just the
      // observations and totals. Exactly 14 items stay on one page.
      if (naPagina >= 14 - continuada && quantidade > 14) {
        transporta = true;
        ++linha;
        Impressora->Imp(linha, 28, "A TRANSPORTAR....    " + FormatFloat("##,###,##0.00", soma));
        // The breaks made here never outnumber the count from PaginasSeguintes, so each sum
        // carried out is followed by a new page.
        if (restantes != 0) {
          ImprimeCampos(*Impressora, Preenchimento, *nota);
          Impressora->Novapagina();
          CabecalhoPagina();
          // The first page starts from 21 and puts its first item on 22. A continued page starts
          // from 22, so the carry line lands on 23 and its 13 items on 24 to 36.
          linha = 22;
          --restantes;
          naPagina = 0;
        }
      }
    }

    // The observations on the last page from the line after the last item.
    const std::string observacoes = nota->FieldByName("observacoes_corpo").AsString();
    // Cuts the text at line breaks and drops a trailing carriage return. Blank lines inside the
    // text still use a printed line, while an empty text prints nothing.
    std::size_t inicio = 0;
    while (inicio < observacoes.size()) {
      std::size_t fim = observacoes.find('\n', inicio);
      if (fim == std::string::npos) fim = observacoes.size();
      std::string texto = observacoes.substr(inicio, fim - inicio);
      if (!texto.empty() && texto.back() == '\r') texto.pop_back();
      Impressora->Imp(++linha, 20, texto);
      inicio = fim + 1;
    }
    ImprimeCampos(*Impressora, UltimaPagina, *nota);

    nota->Next();
    // Breaks only between notes, so no empty page follows the last one.
    if (!nota->Eof()) Impressora->Novapagina();
  }
  nota->Close();
  Impressora->Fechar();
}
