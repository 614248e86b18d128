// The voiding dialogs' answer check and reading, the year field and the CT-e's "arquivo".
#include "edoc/inutilizacao_faixa.h"
#include "platform/net/screen_http.h"

#include <gtest/gtest.h>

namespace {

// Only an answer holding "102", with neither the exception word nor a rejection, counts as a
// voided range. The failure text is what follows the second comma, or the only comma when there is
// one, or the whole answer when there is none.
TEST(InutilizacaoFaixa, AnAnswerVoidsOnlyWith102AndWithoutExceptionOrRejection) {
  struct Caso {
    const char* retorno;
    bool falha;
    const char* texto;  // the failure's text
  };
  // A comma alone is no failure: "inutilizacao, ok" passes. A rejection fails in whatever case it
  // is written, even beside "|102|". "A,B,C,D" loses its first two parts and gives "C,D", while
  // "rejeiCAO, duplicidade" keeps the blank after its comma.
  const Caso casos[] = {
      {"152260000990001|102|Inutilizacao de numero homologado", false, ""},
      {"152260000990001|102|inutilizacao, ok", false, ""},
      {"EXCEPTION,EspdManException,Série inválida", true, "Série inválida"},
      {"A,B,C,D", true, "C,D"},
      // "EXCEPTION" counts in this case only; the missing "|102|" still fails it.
      {"exception|102|texto", false, ""},
      {"exception,texto", true, "texto"},
      {"152|102|Rejeicao: numeracao ja inutilizada", true, "152|102|Rejeicao: numeracao ja inutilizada"},
      {"152|102|REJEICAO", true, "152|102|REJEICAO"},
      {"152|102|rejeiCAO, duplicidade", true, " duplicidade"},
      {"152|101|Cancelado", true, "152|101|Cancelado"},
      {"", true, ""},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(FalhaInutilizacao(c.retorno), c.falha) << c.retorno;
    if (c.falha) {
      EXPECT_EQ(TextoFalhaInutilizacao(c.retorno), c.texto) << c.retorno;
    }
  }
}

TEST(InutilizacaoFaixa, TheProtocolAndTheMessageOfBothTwins) {
  struct Caso {
    const char* retorno;
    // Virgula takes the message after the comma when there is one, Palavra takes what follows the
    // "102" part.
    TCorteRetorno corte;
    const char* protocolo;
    const char* mensagem;
  };
  // A semicolon separates the parts as a bar does, and blanks around the whole answer are dropped.
  // An answer that ends early gives an empty message, not an error.
  const Caso casos[] = {
      // Without a comma the NF-e twin keeps "102", a blank and the text.
      {" 152260000990001|102|Inutilizacao de numero homologado ", TCorteRetorno::Virgula, "152260000990001",
       "102 Inutilizacao de numero homologado"},
      {"152260000990001|102|Lote 7, Inutilizacao homologada", TCorteRetorno::Virgula, "152260000990001",
       " Inutilizacao homologada"},
      {"152260000990001;102;Homologado", TCorteRetorno::Virgula, "152260000990001", "102 Homologado"},
      {"152260000990001|102|Inutilizacao de numero homologado", TCorteRetorno::Palavra, "152260000990001",
       "Inutilizacao de numero homologado"},
      {"152260000990001|102", TCorteRetorno::Palavra, "152260000990001", ""},
      {"152260000990001", TCorteRetorno::Palavra, "152260000990001", ""},
  };
  for (const Caso& c : casos) {
    const TRetornoInutilizacao r = LeRetornoInutilizacao(c.retorno, c.corte);
    EXPECT_EQ(r.Protocolo, c.protocolo) << c.retorno;
    EXPECT_EQ(r.Mensagem, c.mensagem) << c.retorno;
  }
}

// The leading zero goes, and an empty year reads as "0".
TEST(InutilizacaoFaixa, TheYearIsTheServersTwoDigitsAsANumber) {
  EXPECT_EQ(AnoInutilizacao("05"), "5");
  EXPECT_EQ(AnoInutilizacao("26"), "26");
  EXPECT_EQ(AnoInutilizacao("00"), "0");
  EXPECT_EQ(AnoInutilizacao(""), "0");
}

TEST(InutilizacaoFaixa, TheArquivoFieldIsEncodedTwiceAndThePlainFieldsOnce) {
  const TCamposFormulario campos{{"Ano", "26"}, {"Serie", "1"}, {"Justificativa", "Falha na emissão (lote) 50%"}};
  const std::string arquivo = ArquivoInutilizacao(campos);
  EXPECT_EQ(arquivo, "Ano%3D26%0D%0ASerie%3D1%0D%0AJustificativa%3DFalha+na+emiss%C3%A3o+(lote)+50%25%0D%0A");
  // The field is added to a copy, so "arquivo" holds the other fields and not itself.
  TCamposFormulario comArquivo = campos;
  comArquivo.emplace_back("arquivo", arquivo);
  // The second encoding turns each "%" into "%25": "=" became "%3D" in "arquivo" and is now
  // "%253D". The "+" of a blank becomes "%2B", and the parentheses, left alone by the first
  // encoding, become "%28" and "%29".
  EXPECT_EQ(TIdHTTP::CorpoFormulario(LinhasFormulario(comArquivo)),
            "Ano=26&Serie=1&Justificativa=Falha+na+emiss%C3%A3o+%28lote%29+50%25&"
            "arquivo=Ano%253D26%250D%250ASerie%253D1%250D%250AJustificativa%253DFalha%2Bna%2Bemiss%25C3%25A3o%2B"
            "%28lote%29%2B50%2525%250D%250A");
}

}  // namespace
