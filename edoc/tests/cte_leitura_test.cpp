// The CT-e answer readings on short, odd and well-formed texts.
#include "edoc/operacoes/cte_leitura.h"

#include <gtest/gtest.h>

namespace {

TEST(CTeLeituraTest, ModeWordOfTheStatusText) {
  struct Caso {
    const char* texto;
    // Position in the form's mode list: Normal 0, FSDA 1, SVCRS 2, SVCSP 3. With -1 the form keeps
    // the mode it already shows.
    int entrada;
  };
  // The word must match exactly: NORMAL in capitals or a space before SVCRS gives -1, while a
  // missing final semicolon is accepted.
  for (const Caso& c :
       {Caso{"AMBIENTE=2|MODOATUAL=Normal;SCAN=", 0}, Caso{"MODOATUAL=NORMAL;", -1}, Caso{"MODOATUAL=FSDA", 1},
        Caso{"MODOATUAL= SVCRS;", -1}, Caso{"MODOATUAL=SVCRS;x", 2}, Caso{"MODOATUAL=SVCSP", 3},
        Caso{"MODOATUAL=EPEC;", -1}, Caso{"MODOATUAL=", -1}, Caso{"AMBIENTE=2|Normal", -1}, Caso{"", -1}}) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(EntradaModoStatusCTe(c.texto), c.entrada);
  }
}

TEST(CTeLeituraTest, StoppedServiceAndTheXmlOfAField) {
  EXPECT_EQ(CodigoServicoParalisado("108|Servico Paralisado Momentaneamente"), 108);
  EXPECT_EQ(CodigoServicoParalisado("109|SERVICO PARALISADO SEM PREVISAO"), 109);
  // Code and wording must agree: 108 without the stopped wording gives 0, and so does that wording
  // under 107 on the next line.
  EXPECT_EQ(CodigoServicoParalisado("108|Rejeicao: duplicidade"), 0);
  EXPECT_EQ(CodigoServicoParalisado("107|Servico em operacao, paralisado ontem"), 0);
  // The nine characters of "XMLDEST: " are dropped and the cut ends right after the closing tag,
  // so "|resto" is lost.
  EXPECT_EQ(CortaXMLCampo("XMLDEST: <cteProc/></cteProc>|resto", "</cteProc>"), "<cteProc/></cteProc>");
  EXPECT_EQ(CortaXMLCampo("XMLDEST: ", "</cteProc>"), "");
  EXPECT_EQ(CortaXMLCampo("</cteProc>", "</cteProc>"), "") << "the closing tag inside the dropped characters";
}

TEST(CTeLeituraTest, CancellationAnswerFields) {
  struct Caso {
    const char* retorno;
    const char* protocolo;
    const char* codigo;
    const char* mensagem;
    bool aceito;
  };
  // Only the first two delimiters split, so a later one stays in the message. Absent fields come
  // back empty, and "1|135" is still accepted without a message.
  for (const Caso& c :
       {Caso{"131260000099|135|Evento registrado|x", "131260000099", "135", "Evento registrado|x", true},
        Caso{"1| 101 |Cancelamento homologado", "1", "101", "Cancelamento homologado", true},
        Caso{"|573|Rejeicao", "", "573", "Rejeicao", false}, Caso{"1|135", "1", "135", "", true},
        Caso{"sem delimitador", "sem delimitador", "", "", false}, Caso{"", "", "", "", false}}) {
    SCOPED_TRACE(c.retorno);
    const TRetornoCancelamentoCTe r = LerRetornoCancelamentoCTe(c.retorno, "|");
    EXPECT_EQ(r.Protocolo, c.protocolo);
    EXPECT_EQ(r.Codigo, c.codigo);
    EXPECT_EQ(r.Mensagem, c.mensagem);
    EXPECT_EQ(r.Aceito(), c.aceito);
  }
}

}  // namespace
