// The MDF-e answer readings on short, odd and well-formed texts.
#include "edoc/operacoes/mdfe_leitura.h"
#include "platform/base/exceptions.h"

#include <gtest/gtest.h>

namespace {

// The mode match is case-sensitive: "Normal" gives true and "NORMAL" gives false. Sefaz is the
// text after "NORMAL=0000", cut before "[Estatística]" and without the semicolon. When that piece
// is missing the mode text takes its place, so "MODOATUAL=Contingência;" reads as "Contingência".
TEST(MDFeLeituraTest, StatusTextPieces) {
  struct Caso {
    const char* texto;
    const char* ambiente;
    bool normal;
    const char* sefaz;
  };
  for (const Caso& c : {Caso{"AMBIENTE=2 - Homologação|MODOATUAL=Normal;NORMAL=0000Em operação;[Estatística]x",
                             "2 - Homologação", true, "Em operação"},
                        Caso{"AMBIENTE=1|MODOATUAL=NORMAL;NORMAL=0000Ativo[Estatística]", "1", false, "Ativo"},
                        Caso{"AMBIENTE=1|MODOATUAL=Contingência;", "1", false, "Contingência"},
                        Caso{"MODOATUAL=Normal", "", true, "Normal"}, Caso{"", "", false, ""}}) {
    SCOPED_TRACE(c.texto);
    const TStatusMDFe s = LerTextoStatusMDFe(c.texto);
    EXPECT_EQ(s.Ambiente, c.ambiente);
    EXPECT_EQ(s.Normal, c.normal);
    EXPECT_EQ(s.Sefaz, c.sefaz);
  }
}

TEST(MDFeLeituraTest, KeyOfABatchAnswerLine) {
  // The key has 44 digits. It is the second field of a usual answer line but the first of a 999 or
  // contingency line, so its place depends on the kind of line.
  const std::string chave = "52261203487152000159580010000003011000003015";
  EXPECT_EQ(ChaveRespostaEnvioMDFe("1|" + chave + "|100|Autorizado", "|"), chave);
  EXPECT_EQ(ChaveRespostaEnvioMDFe(chave + "|999|Rejeicao", "|"), chave) << "a 999 line stays whole";
  EXPECT_EQ(ChaveRespostaEnvioMDFe(chave + "|MDFe emitido em CONTINGÊNCIA", "|"), chave);
  EXPECT_EQ(ChaveRespostaEnvioMDFe("sem delimitador", "|"), "");
  EXPECT_EQ(ChaveRespostaEnvioMDFe("1|", "|"), "");
  // An empty field goes in right after the key, so the message moves from index 2 to index 3 and
  // index 2 stays reserved for the code. Indexes count from 0, as the CampoMDFe checks below show.
  EXPECT_EQ(ComCodigoVazio("1|" + chave + "|Autorizado", "|"), "1|" + chave + "||Autorizado");
  EXPECT_EQ(ComCodigoVazio("1|" + chave, "|"), "1|" + chave + "|");
  EXPECT_EQ(CampoMDFe("a|b|c", "|", 2), "c");
  EXPECT_EQ(CampoMDFe("a|b|c", "|", 3), "");
}

// The cancellation answer: protocol, code and the rest as the message; only "135" accepts.
TEST(MDFeLeituraTest, CancellationAnswer) {
  struct Caso {
    const char* texto;
    const char* delimitador;
    const char* protocolo;
    const char* codigo;
    const char* mensagem;
    bool aceito;
  };
  // The message keeps later delimiters, a code is trimmed (" 135 " reads as "135"), and a
  // delimiter may be longer than one character. Acceptance depends on the code alone: "|135" is
  // accepted with an empty protocol.
  for (const Caso& c :
       {Caso{"131260000222|135|Evento registrado|vinculado", "|", "131260000222", "135", "Evento registrado|vinculado",
             true},
        Caso{"131260000222|101|Cancelamento homologado", "|", "131260000222", "101", "Cancelamento homologado", false},
        Caso{"131260000222## 135 ##ok", "##", "131260000222", "135", "ok", true},
        Caso{"|135", "|", "", "135", "", true}, Caso{"só texto", "|", "só texto", "", "", false}}) {
    SCOPED_TRACE(c.texto);
    const TRetornoCancelamentoMDFe r = LerRetornoCancelamentoMDFe(c.texto, c.delimitador);
    EXPECT_EQ(r.Protocolo, c.protocolo);
    EXPECT_EQ(r.Codigo, c.codigo);
    EXPECT_EQ(r.Mensagem, c.mensagem);
    EXPECT_EQ(r.Aceito(), c.aceito);
  }
  // No answer is split with an empty delimiter: the whole text is no protocol.
  try {
    (void)LerRetornoCancelamentoMDFe("131260000222|135|Evento registrado", "");
    ADD_FAILURE() << "split with an empty delimiter";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Atenção! Delimitador não configurado!");
  }
}

// The cancellation XML: after the first nine characters up to the closing tag; empty without it.
TEST(MDFeLeituraTest, CancellationXml) {
  const std::string xml = "<procCancMDFe><retEvento/></procCancMDFe>";
  EXPECT_EQ(XmlCancelamentoMDFe("xmlcanc=\"" + xml + "\"\r\n"), xml);
  EXPECT_EQ(XmlCancelamentoMDFe("xmlcanc=\"<procCancMDFe><retEvento/>"), "");
  // The closing tag is found here at position 0, inside the nine characters to be skipped, so
  // nothing is left to return.
  EXPECT_EQ(XmlCancelamentoMDFe("</procCancMDFe>"), "");
  EXPECT_EQ(XmlCancelamentoMDFe(""), "");
}

}  // namespace
