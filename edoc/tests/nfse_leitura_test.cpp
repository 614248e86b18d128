// The NFS-e answer readings on short, odd and well-formed texts.
#include "edoc/operacoes/nfse_leitura.h"

#include <gtest/gtest.h>

namespace {

// The NFS-e field list has no return code: the reason is the description, the integration id the
// note key; "REGISTRADA" and "PENDENTE" go back to typing; an empty reason takes the situation.
TEST(NFSeLeituraTest, AnswerLineByItsOwnFields) {
  struct Caso {
    const char* linha;
    double nota;
    const char* situacao;
    const char* descricao;
    const char* protocolo;
  };
  for (const Caso& c :
       {Caso{"2026000412|87812|Nota autorizada|AUTORIZADA|S|tomador@boacarne.com.br||18/12/2026 10:00:00|412|1|", 87812,
             "A", "Nota autorizada", "2026000412"},
        Caso{"|87813||pendente|N||||413|1|", 87813, "D", "pendente", ""},
        Caso{"|87814|Aguardando prefeitura|REGISTRADA|N||||414|1|", 87814, "D", "Aguardando prefeitura", ""},
        Caso{"|ABC|Lote em processamento|ENVIADA", 0, "P", "Lote em processamento", ""}, Caso{"", 0, "", "", ""}}) {
    SCOPED_TRACE(c.linha);
    const TRetornoManager r = LerRetornoNFSe(c.linha, "|");
    EXPECT_EQ(r.id_documento, c.nota);
    EXPECT_EQ(r.situacao, c.situacao);
    EXPECT_EQ(r.descricaoRetorno, c.descricao);
    EXPECT_EQ(r.protocolo, c.protocolo);
    EXPECT_EQ(r.codigoRetorno, "");
  }
  const TRetornoManager a =
      LerRetornoNFSe("2026000412|87812|Nota autorizada|AUTORIZADA|S|t@b.com||18/12/2026 10:00:00|412|1|", "|");
  EXPECT_EQ(a.dataAutorizacao, "18/12/2026 10:00:00");
  EXPECT_EQ(a.numero_documento, "412");
}

TEST(NFSeLeituraTest, AlreadyExistsLineAndNotFound) {
  const std::string linha = "EspdManNFSeJaExisteException: rps(412) série(1) já enviada";
  EXPECT_TRUE(NFSeJaExiste(linha));
  EXPECT_TRUE(NFSeJaExiste("espdmannfsejaexiste"));
  EXPECT_FALSE(NFSeJaExiste("EspdManException"));
  const TRpsNFSe rps = RpsNFSeExistente(linha);
  EXPECT_EQ(rps.Numero, "412");
  EXPECT_EQ(rps.Serie, "1");
  // The series is looked for after the number; missing markers give empty pieces.
  EXPECT_EQ(RpsNFSeExistente("série(2) rps(9)").Serie, "");
  EXPECT_EQ(RpsNFSeExistente("rps(77").Numero, "77");
  EXPECT_EQ(RpsNFSeExistente("RPS(5) SÉRIE(1)").Numero, "");
  EXPECT_FALSE(NfseEncontrada("Nenhum registro encontrado"));
  EXPECT_TRUE(NfseEncontrada("2026000412|87812|ok"));
}

}  // namespace
