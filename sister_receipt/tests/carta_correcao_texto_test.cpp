// The correction letter's request texts and reply readings, as tables of cases.
#include "sister_receipt/carta_correcao_texto.h"

#include "platform/base/datetime.h"
#include "platform/net/url_encode.h"

#include <gtest/gtest.h>

namespace {

TEST(CartaCorrecaoTexto, TheCorrectionTextIsCleanedAsTheServerAcceptsIt) {
  // The row of characters outside the set also fixes the order of the steps: dropping the symbols
  // leaves blanks at the end, and the expected text has none, so the trim comes after the removal.
  // Accented vowels stay as typed.
  const std::pair<const char*, const char*> casos[] = {
      {"Correção do peso", "Correcão do peso"},  // only the cedilla is replaced
      {"AÇÚCAR", "ACÚCAR"},
      {"linha 1\r\nlinha 2", "linha 1  linha 2"},  // CR two blanks, LF dropped
      {"a\tb", "ab"},
      {"  margem  ", "margem"},
      {"placa: QTR-4B17 (R$ 1.500,00) 50% {x} [y] ¨´~^`\"", "placa: QTR-4B17 (R$ 1.500,00) 50% {x} [y] ¨´~^`\""},
      {"símbolos fora: \\ ' € §", "símbolos fora:"},
      {"", ""},
  };
  for (const auto& [entrada, esperado] : casos) EXPECT_EQ(removeCaracteresEnter(entrada), esperado) << entrada;
}

TEST(CartaCorrecaoTexto, TheSendCarriesItsFieldsInOrderAndTheEncodedFileOfThem) {
  // The text carries no zone; the offset travels as a field of its own, `fuso`.
  EXPECT_EQ(DataHoraEventoCCe(EncodeDateTime(2024, 3, 5, 14, 7, 9, 0)), "2024-03-05T14:07:09");
  const auto campos = CamposEnvioCCe("5226", "2024-03-05T14:07:09", "52", 3, "Peso & placa", "-03:00");
  const std::vector<std::string> esperados = {"DOCUMENTO=CCE", "chavenota=5226", "dhEvento=2024-03-05T14:07:09",
                                              "orgao=52",      "SeqEvento=3",    "correcao=Peso & placa",
                                              "lote=0",        "fuso=-03:00"};
  // An ASSERT, because the lines below take the first eight elements and index the ninth, which
  // would read past the end of a shorter list.
  ASSERT_EQ(campos.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(campos.begin(), campos.begin() + 8), esperados);
  // The ninth field repeats the eight before it, joined by CR LF with none after the last, and
  // encoded as one value. In their own places those eight stay plain, as "Peso & placa" shows.
  EXPECT_EQ(campos[8],
            "arquivo=" + UrlEncode("DOCUMENTO=CCE\r\nchavenota=5226\r\ndhEvento=2024-03-05T14:07:09\r\norgao=52\r\n"
                                   "SeqEvento=3\r\ncorrecao=Peso & placa\r\nlote=0\r\nfuso=-03:00"));
}

TEST(CartaCorrecaoTexto, TheMailLineEncodesEachValueAndThenTheWholeText) {
  const std::string linha = ConteudoEmailCCe("compras+nfe@frigorifico.com.br", "5226");
  // Built by hand with each value encoded once; encoding the whole line again must give the
  // function's result, so the line's own separators are encoded too.
  const std::string umaVez =
      "DOCUMENTO=CCE&EmailDestinatario=" + UrlEncode("compras+nfe@frigorifico.com.br") +
      "&ChaveNota=5226&EmailCCo=&EmailCC=&Assunto=" + UrlEncode("Envio de Nota Fiscal Eletrônica") +
      "&Texto=" + UrlEncode("Segue em anexo o XML da Carta de Correção Eletrônica") + "&AnexaPDF=1";
  EXPECT_EQ(linha, UrlEncode(umaVez));
  EXPECT_NE(linha.find("%252B"), std::string::npos);  // the "+" encoded twice
}

TEST(CartaCorrecaoTexto, TheSendReplyAndTheNextNumberAreRead) {
  struct Caso {
    const char* resposta;
    const char* situacao;
    const char* protocolo;
    const char* texto;
    const char* resto;
  } casos[] = {
      {"AUTORIZADA|152240000001|Evento registrado|135|ok", "AUTORIZADA", "152240000001", "Evento registrado", "135|ok"},
      {"REJEITADA||573|Duplicidade de evento", "573", "", "573", "Duplicidade de evento"},
      {"AUTORIZADA|1", "AUTORIZADA", "1", "", ""},
  };
  for (const Caso& c : casos) {
    const TRetornoEnvioCCe r = LeRetornoEnvioCCe(c.resposta, "|");
    EXPECT_EQ(r.Situacao, c.situacao) << c.resposta;
    EXPECT_EQ(r.Protocolo, c.protocolo) << c.resposta;
    EXPECT_EQ(r.Texto, c.texto) << c.resposta;
    EXPECT_EQ(r.Resto, c.resto) << c.resposta;
  }
  // The result is one more than the larger of the two numbers: 2 and 3 give 4, 5 and 3 give 6, and
  // with nothing yet the first number is 1.
  const int numeros[][3] = {{0, 0, 1}, {2, 0, 3}, {2, 3, 4}, {5, 3, 6}};
  for (const auto& n : numeros) EXPECT_EQ(ProximoEventoCCe(n[0], n[1]), n[2]) << n[0] << " " << n[1];
}

TEST(CartaCorrecaoTexto, ExceptionRepliesConsultationsAndPrinterListsAreRead) {
  const std::pair<const char*, const char*> excecoes[] = {
      {"EXCEPTION|EspdManException|Falha programada no servidor", "Falha programada no servidor"},
      {"EXCEPTION|Falha|com|barras", "com|barras"},  // only the first two cuts
      {"EXCEPTION|sem segundo", "sem segundo"},
      {"EXCEPTION sem delimitador", "EXCEPTION sem delimitador"},
  };
  for (const auto& [resposta, texto] : excecoes) EXPECT_EQ(TextoExcecaoCCe(resposta, "|"), texto) << resposta;

  // The leading delimiter makes an empty first part, so the reason is the third part and the
  // situation the fourth. A line with fewer parts gives an empty situation.
  const TRetornoConsultaCCe c = LeRetornoConsultaCCe("|5226|Autorizado o uso da NF-e|AUTORIZADA|1|", "|");
  EXPECT_EQ(c.Motivo, "Autorizado o uso da NF-e");
  EXPECT_EQ(c.Situacao, "AUTORIZADA");
  EXPECT_EQ(LeRetornoConsultaCCe("curta|linha", "|").Situacao, "");

  // Names are cut at the semicolon and trimmed, and blank ones are dropped, so " A ;; ;B;" leaves
  // two.
  const std::pair<const char*, std::vector<std::string>> listas[] = {
      {"Impressora Padrão eDoc;EXPEDICAO-HP", {"Impressora Padrão eDoc", "EXPEDICAO-HP"}},
      {" A ;; ;B;", {"A", "B"}},
      {"", {}},
  };
  for (const auto& [lista, nomes] : listas) EXPECT_EQ(ImpressorasEDoc(lista), nomes) << lista;
}

}  // namespace
