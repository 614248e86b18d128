// NF-e access keys against the typed note.
#include "core/access_key.h"

#include <gtest/gtest.h>

#include "core/check_digits.h"

namespace {

// A published key: GO (52), April 2006, CNPJ 33.009.911/0025-06, model 55, series 12, number 780.
const std::string Chave = "52060433009911002506550120000007800267301615";
// The key holds only year and month (its digits 3 to 6, "0604"), so the day chosen here plays no
// part.
const TDateTime Abril2006 = EncodeDate(2006, 4, 18);
const std::string Prefixo = "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n";
const std::string Sufixo = "Por Favor Corrija a Informação e Tente Novamente!";

// Each line passed in brings its own line break; the comparison is exact, down to the blank before
// the break in the prefix.
std::string Mensagem(const std::string& linhas) { return Prefixo + linhas + Sufixo; }

// The 43 digits with their check digit.
std::string ComDigito(const std::string& corpo) { return corpo + std::to_string(DigitoModulo(corpo, 11)); }

// One matching document is enough. The second call matches by the first document, punctuation
// ignored, although the second differs; the third matches only by the second. The CPF 12345678909
// stands in the key as 00012345678909.
TEST(ValidaChaveAcesso, AKeyAgreeingWithTheNoteGivesNothing) {
  EXPECT_EQ(ValidaChaveAcesso(Chave, 52, "33009911002506", Abril2006, 55, 12, 780, ""), "");
  EXPECT_EQ(ValidaChaveAcesso(Chave, 52, "33.009.911/0025-06", Abril2006, 55, 12, 780, "01234567000100"), "");
  EXPECT_EQ(ValidaChaveAcesso(Chave, 52, "11111111000111", Abril2006, 55, 12, 780, "33009911002506"), "");
  // A CPF emitter is padded to 14 digits.
  const std::string chaveCpf = ComDigito("5206040001234567890955012000000780026730161");
  EXPECT_EQ(ValidaChaveAcesso(chaveCpf, 52, "12345678909", Abril2006, 55, 12, 780, "99"), "");
}

// A key that fails on length or check digit is not compared with the note. Several calls also pass
// a wrong state, date, model, series and number, and still expect a single line.
TEST(ValidaChaveAcesso, LengthAndCheckDigitComeAlone) {
  EXPECT_EQ(ValidaChaveAcesso(Chave.substr(0, 43), 11, "", 0, 1, 1, 1, "1"),
            Mensagem("Chave de Acesso deve possuir 44 dígitos\n"));
  EXPECT_EQ(ValidaChaveAcesso(Chave + "0", 52, "", Abril2006, 55, 12, 780, ""),
            Mensagem("Chave de Acesso deve possuir 44 dígitos\n"));
  std::string digitoErrado = Chave;
  // Index 43 is the 44th character, the check digit, which is 5 in the valid key.
  digitoErrado[43] = '6';
  EXPECT_EQ(ValidaChaveAcesso(digitoErrado, 11, "", 0, 1, 1, 1, ""), Mensagem("Chave de Acesso Inválida!\n"));
  std::string letra = Chave;
  letra[10] = 'A';  // skipped by the digit rule, still not a key
  EXPECT_EQ(ValidaChaveAcesso(letra, 52, "", Abril2006, 55, 12, 780, ""), Mensagem("Chave de Acesso Inválida!\n"));
  // The length counts characters: an accented letter typed into the key is one of 44.
  const std::string acento = Chave.substr(0, 43) + "é";
  // In UTF-8 "é" takes two bytes. Here 43 digits and "é" make 44 characters in 45 bytes, so the
  // length passes and the content fails. The next call has 43 characters in 44 bytes, which a
  // count of bytes would wrongly accept as a full key.
  EXPECT_EQ(ValidaChaveAcesso(acento, 52, "", Abril2006, 55, 12, 780, ""), Mensagem("Chave de Acesso Inválida!\n"));
  EXPECT_EQ(ValidaChaveAcesso(Chave.substr(0, 42) + "é", 52, "", Abril2006, 55, 12, 780, ""),
            Mensagem("Chave de Acesso deve possuir 44 dígitos\n"));
}

// Each row but the last changes one part of the note, so a line that appears for the wrong part
// shows up. The last row changes everything and fixes the order of the lines: state, year, month,
// emitter, model, series, number.
TEST(ValidaChaveAcesso, EveryDifferingPartHasItsLine) {
  struct Caso {
    int uf;
    TDateTime emissao;
    int modelo, serie, numero;
    std::string cnpj2;
    std::string linhas;
  };
  const Caso casos[] = {
      {35, Abril2006, 55, 12, 780, "", "   Estado inválido\n"},
      {52, EncodeDate(2007, 4, 1), 55, 12, 780, "", "   Ano Inválido\n"},
      {52, EncodeDate(2006, 5, 1), 55, 12, 780, "", "   Mês Inválido\n"},
      {52, Abril2006, 55, 12, 780, "01234567000100", "   CNPJ/CPF inválido\n"},
      {52, Abril2006, 65, 12, 780, "", "   Modelo inválido\n"},
      {52, Abril2006, 55, 1, 780, "", "   Série inválida\n"},
      {52, Abril2006, 55, 12, 781, "", "   Número inválido\n"},
      {11, EncodeDate(2016, 12, 1), 57, 0, 1, "1",
       "   Estado inválido\n   Ano Inválido\n   Mês Inválido\n   CNPJ/CPF inválido\n   Modelo inválido\n"
       "   Série inválida\n   Número inválido\n"},
  };
  // The first document never matches the key's emitter, yet the rows with an empty second document
  // expect no CNPJ/CPF line. That line is expected only where a second document is given and
  // differs as well.
  for (const Caso& c : casos)
    EXPECT_EQ(ValidaChaveAcesso(Chave, c.uf, "11111111000111", c.emissao, c.modelo, c.serie, c.numero, c.cnpj2),
              Mensagem(c.linhas))
        << c.linhas;
}

TEST(ValidaChaveAcesso, SeriesOfIndividualEmittersSkipTheEmitter) {
  // The values sit on both sides of each limit of the range 890 to 899. Neither document matches
  // the emitter in the key, so silence can only come from the skipped comparison. Each series
  // changes the key, hence a new check digit for each.
  for (int serie : {889, 890, 899, 900}) {
    const std::string chave = ComDigito("5206043300991100250655" + std::to_string(serie) + "000000780026730161");
    const bool avulsa = serie >= 890 && serie <= 899;
    EXPECT_EQ(ValidaChaveAcesso(chave, 52, "11111111000111", Abril2006, 55, serie, 780, "22222222000122"),
              avulsa ? "" : Mensagem("   CNPJ/CPF inválido\n"))
        << serie;
  }
}

}  // namespace
