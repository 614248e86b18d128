// The record layout on rows given in memory: the records only some kinds write (references,
// delivery place, seal, instalments) and the observation text of the referenced documents.
#include "printing/nfe_layout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using TLinha = std::map<std::string, std::string>;

// The reader keeps a reference to the row, so the row must outlive it. A column the row lacks
// reads as an empty string, which stays distinct from a column given as a single space.
TColunaNFe Leitor(const TLinha& linha) {
  return [&linha](std::string_view coluna) {
    // The map compares keys as std::string, so the string_view has to be copied into one before
    // the lookup.
    const auto achado = linha.find(std::string(coluna));
    return achado == linha.end() ? std::string() : achado->second;
  };
}

// The returned callable also holds only a reference: the vector must live until the layout
// function has walked its rows.
auto Linhas(const std::vector<TLinha>& linhas) {
  return [&linhas](const std::function<void(const TColunaNFe&)>& cada) {
    for (const TLinha& l : linhas) cada(Leitor(l));
  };
}

// The lines of a block that start with one of the identifiers, in order.
std::string Registros(const std::string& bloco, const std::vector<std::string>& ids) {
  std::string saida;
  std::size_t inicio = 0;
  while (inicio < bloco.size()) {
    // The block must end each record with a carriage return, since the step to the next record
    // starts one past the position found here.
    const std::size_t fim = bloco.find('\r', inicio);
    const std::string linha = bloco.substr(inicio, fim - inicio);
    // Matching the identifier together with its bar keeps "Y" from also picking up "Y02|..." and
    // "Y07|...".
    for (const std::string& id : ids)
      if (linha.rfind(id + "|", 0) == 0) saida += linha + "\n";
    inicio = fim + 1;
  }
  return saida;
}

TEST(NFeLayout, KindsFAndAWriteTheirOwnRecords) {
  const TLinha nota{{"sequencial_local_entrega", "7"},
                    {"CNPJentr", "11222333000181"},
                    {"xLgrentr", "RUA A"},
                    {"nLacre", "L-1"},
                    {"CPF_CNPJ_TRANS", "X04|11222333000181"}};
  // Only the first row carries the totals that Y02 shows; each row gives its own Y07. The blank
  // VDesc comes out as a blank field.
  const std::vector<TLinha> titulos{{{"NFAT", "500"},
                                     {"VOrig", "100.00"},
                                     {"VDesc", " "},
                                     {"VLiq", "100.00"},
                                     {"NDup", "500/1"},
                                     {"DVenc", "2026-12-30"},
                                     {"VDup", "100.00"}},
                                    {{"NDup", "500/2"}, {"DVenc", "2027-01-30"}, {"VDup", "50.00"}}};
  // The first row has an access key and becomes B13. The second has a blank key, so its six other
  // columns are written as B14.
  const std::vector<TLinha> referencias{{{"refNFe", "52261203487152000159550010000050011000880013"}},
                                        {{"refNFe", " "},
                                         {"cUF", "52"},
                                         {"AAMM", "2612"},
                                         {"CNPJ", "03487152000159"},
                                         {"mod", "01"},
                                         {"serie", "1"},
                                         {"nNF", "77"}}};
  const TLinha linhaNota = nota;
  // No Referencias are given here, so the filter below can list B13 and B14 and still expect
  // neither.
  TNotaNFe f{.Tipo = "F", .Nota = Leitor(linhaNota), .Numero = 500, .Titulos = Linhas(titulos)};
  EXPECT_EQ(Registros(EscreveNotaNFe(f), {"G", "X04", "X33", "Y", "Y02", "Y07", "B13", "B14"}),
            "G|11222333000181|RUA A|||||||\nX04|11222333000181|\nX33|L-1|\nY|\nY02|500|100.00| |100.00|\n"
            "Y07|500/1|2026-12-30|100.00|\nY07|500/2|2027-01-30|50.00|\n");
  // Kind A: references, instalments without rows (Y and an empty Y02), no delivery place or seal.
  TNotaNFe a{.Tipo = "A", .Nota = Leitor(linhaNota), .Numero = 9, .Referencias = Linhas(referencias), .Titulos = {}};
  // The row still holds the delivery place and the seal, so the absence of G and X33 comes from
  // the kind, not from missing data.
  EXPECT_EQ(Registros(EscreveNotaNFe(a), {"G", "X33", "Y", "Y02", "Y07", "B13", "B14"}),
            "B13|52261203487152000159550010000050011000880013|\nB14|52|2612|03487152000159|01|1|77|\nY|\nY02|||||\n");
  // Kind ES: none of them.
  TNotaNFe es{.Tipo = "ES",
              .Nota = Leitor(linhaNota),
              .Numero = 9,
              .Referencias = Linhas(referencias),
              .Titulos = Linhas(titulos)};
  // Instalments are supplied, yet not even an empty Y appears, unlike kind A without rows.
  EXPECT_EQ(Registros(EscreveNotaNFe(es), {"G", "X33", "Y", "Y02", "Y07"}), "");
  // The number is the count of notes in the file, and this record too ends with a carriage return.
  EXPECT_EQ(CabecalhoArquivoNFe(3), "NOTA FISCAL|3|\r");
}

TEST(NFeLayout, TheReferencedDocumentsCompleteTheObservation) {
  struct Caso {
    const char* tipo;
    std::vector<TLinha> linhas;
    const char* esperado;
  };
  // TIPO "D" gets the heading "Entrada" for DS and "Saída" for A, while DE leaves its text out;
  // "C" gets the complement heading for both A and DE. Row texts are joined in order with nothing
  // added between them, so each brings its own leading space.
  const std::vector<Caso> casos{
      {"DS",
       {{{"TIPO", "D"}, {"observacao", " NF 1;"}}, {{"TIPO", "D"}, {"observacao", " NF 2;"}}},
       "Obs. Entrada devolução referente a: NF 1; NF 2;"},
      {"A", {{{"TIPO", "D"}, {"observacao", " NF 3"}}}, "Obs. Saída devolução referente a: NF 3"},
      {"A", {{{"TIPO", "C"}, {"observacao", " NF 4"}}}, "Obs. Nota Complementar referente a: NF 4"},
      {"DE", {{{"TIPO", "D"}, {"observacao", " NF 5"}}}, "Obs."},
      {"DE", {{{"TIPO", "C"}}}, "Obs. Nota Complementar referente a:"},
      {"A", {}, "Obs."},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tipo);
    // The outer spaces of the observation are trimmed from the result: with no rows "  Obs. "
    // becomes "Obs.", and with a heading one space remains before it.
    EXPECT_EQ(ObservacaoComReferencias(caso.tipo, "  Obs. ", Linhas(caso.linhas)), caso.esperado);
  }
  // An observation of 5000 characters is cut to 4344 even when no row adds text. The temporary
  // empty vector lives until the end of this full expression, long enough for the call.
  EXPECT_EQ(ObservacaoComReferencias("DS", std::string(5000, 'x'), Linhas({})).size(), 4344u);
}

}  // namespace
