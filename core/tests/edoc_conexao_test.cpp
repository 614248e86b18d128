// The document server's answer readers shared by the forms that talk to it: cookie line,
// delimited fields, exception text and the expired-certificate phrase, with the short and
// marker-less answers that must not read past the text.
#include "core/edoc_conexao.h"
#include "platform/base/exceptions.h"

#include <gtest/gtest.h>

namespace {

// Nothing is escaped: the & and ; inside the password go into the line unchanged. An empty
// password still leaves its "senha=" entry in place.
TEST(EDocConexao, CookieLineCarriesTheValuesAsTheyStandAndAnEmptyPasswordStaysEmpty) {
  EXPECT_EQ(LinhaCookieEDoc("12345678000199", "SERRA", "edoc", "s&n;ha"),
            "ManagerAPIWeb=cnpj=12345678000199&grupo=SERRA&usuario=edoc&senha=s&n;ha;");
  EXPECT_EQ(LinhaCookieEDoc("1", "G", "u", ""), "ManagerAPIWeb=cnpj=1&grupo=G&usuario=u&senha=;");
}

TEST(EDocConexao, FieldsOfADelimitedLine) {
  // Fields count from 1. A number of 0 or one past the last field gives an empty string, the same
  // answer as a blank field such as the second of "123||100". The delimiter may be longer than one
  // character.
  const struct {
    const char* linha;
    const char* delimitador;
    int numero;
    const char* campo;
  } casos[] = {
      {"123|3519|100|Autorizado", "|", 1, "123"},
      {"123|3519|100|Autorizado", "|", 2, "3519"},
      {"123|3519|100|Autorizado", "|", 4, "Autorizado"},
      {"123|3519|100|Autorizado", "|", 5, ""},
      {"123||100", "|", 2, ""},
      {"", "|", 1, ""},
      {"a;;b", ";;", 2, "b"},
      {"a|b", "|", 0, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(CampoEDoc(c.linha, c.delimitador, c.numero), c.campo) << c.linha << " " << c.numero;
  // An empty delimiter splits nothing: the operation stops with the settings' own message.
  try {
    (void)CampoEDoc("sem", "", 1);
    ADD_FAILURE() << "split with an empty delimiter";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Atenção! Delimitador não configurado!");
  }
  const TCamposEDoc c = CortaCamposEDoc(std::string(1 << 20, '|'), "|", 14);
  EXPECT_EQ(c.campos.size(), 14u) << "a line of delimiters costs the fields read, not one per delimiter";
  // Each field here is empty and followed by a one-character delimiter, so field n starts at
  // offset n - 1, and the fourteenth at 13.
  EXPECT_EQ(c.inicios.back(), 13u);
}

TEST(EDocConexao, ExceptionTextIsTheSecondFieldABlankAndTheRest) {
  // Only the first two delimiters cut, so "EXCEPTION|B|C|D" keeps the later one and gives "B C|D".
  // Without a second delimiter the second field counts as empty and what remains follows the
  // blank, as in " B". An empty delimiter is accepted here, unlike in CampoEDoc.
  const struct {
    const char* resposta;
    const char* delimitador;
    bool excecao;
    const char* texto;
  } casos[] = {
      {"EXCEPTION|B|C", "|", true, "B C"},
      {"exception|EspdManException|Nota não encontrada", "|", true, "EspdManException Nota não encontrada"},
      {"EXCEPTION|B|C|D", "|", true, "B C|D"},
      {"EXCEPTION|B", "|", true, " B"},
      {"EXCEPTION", "|", true, " EXCEPTION"},
      {"EXCEPTION;x;y", "", true, " EXCEPTION;x;y"},
      {"123|3519|100|Autorizado", "|", false, "3519 100|Autorizado"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(ExcecaoEDoc(c.resposta), c.excecao) << c.resposta;
    EXPECT_EQ(TextoExcecaoEDoc(c.resposta, c.delimitador), c.texto) << c.resposta;
  }
}

// The phrase is matched in any letter case and copied as written. "Certificado vencido em " takes
// 23 characters, the date and time 19, and the following blank makes 43. A shorter answer is
// copied up to its end.
TEST(EDocConexao, ExpiredCertificateTakesFortyThreeCharactersAsWritten) {
  const auto texto = CertificadoVencidoEDoc("Erro: Certificado vencido em 31/01/2026 23:59:59 - renove");
  ASSERT_TRUE(texto);
  EXPECT_EQ(*texto, "Atenção! Certificado vencido em 31/01/2026 23:59:59 ");
  EXPECT_EQ(texto->size(), std::string("Atenção! ").size() + 43);
  EXPECT_EQ(*CertificadoVencidoEDoc("CERTIFICADO VENCIDO EM 01/"), "Atenção! CERTIFICADO VENCIDO EM 01/");
  EXPECT_FALSE(CertificadoVencidoEDoc("AMBIENTE=2 MODOATUAL=NORMAL"));
}

}  // namespace
