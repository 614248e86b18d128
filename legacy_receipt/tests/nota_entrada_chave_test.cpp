// The access key's check at the tax authority in the older detail form, against the
// XML-database service and the document server on 127.0.0.1: when the panel shows, which
// exits ask, the verdict the header rules read, the two buttons, the status line's timer.
#include "legacy_receipt/tests/nota_entrada_detalhe_fixture.h"
#include "receipt/tests/stubs_chave_acesso.h"

#include "receipt/WS_MDE.h"

#include <cstdlib>
#include <string>

namespace {

constexpr const char* Chave = "52261207621438000136550010000481021104810219";
constexpr const char* OutraChave = "52261207621438000136550010000481031104810315";

std::string Documento(const std::string& chave, const std::string& situacao) {
  return "<NFeStruct xmlns=\"urn:WS_MDE\"><chave>" + chave + "</chave><situacao>" + situacao +
         "</situacao><serie>1</serie><dtautorizacao/><dtemissao/><dtcancelamento/><docdestinatario/>"
         "<nomedestinatario/><cnpj/><nnf>48102</nnf><codnf/><xmldestinatario/><eventos/><email/></NFeStruct>";
}

class ChaveSefazTest : public DetalheTest {
protected:
  ChaveSefazTest() {
    RegistraWSMDE();
    setenv(VariavelEnderecoWSMDE, stubs.SoapUrl().c_str(), 1);
    server.exec(
        "INSERT INTO norva_nfe.parametros (codigo_empresa, xml_usuario, xml_host, xml_porta, xml_grupo, xml_senha,"
        " edoc_delimitador) VALUES (1, 'usuario', '127.0.0.1', " +
        std::to_string(stubs.ManagerPorta()) +
        ", 'GRUPO', 'segredo', ';');"
        "INSERT INTO norva_mat.nota_entrada_parametros (codigo_empresa, consulta_chave_acesso_sefaz) VALUES (1, 1);"
        "UPDATE norva_mat.nota_entrada SET id_modelo_documento_efd = 61"
        " WHERE sequencial_nota_entrada = 101");
  }
  ~ChaveSefazTest() override { unsetenv(VariavelEnderecoWSMDE); }
  // The key typed and the field left.
  void SaiDaChave(TQuery& nota, const std::string& chave) {
    nota.FieldByName("CHAVE_ACESSO_NFE").SetAsString(chave);
    detalhe->DBEdit_ChaveAcessoNFeExit(detalhe->DBEdit_ChaveAcessoNFe);
  }

  TStubsChaveAcesso stubs;
};

TEST_F(ChaveSefazTest, AStoredNoteOpenedAgainIsNeverQueried) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    EXPECT_TRUE(detalhe->consultaChaveAcessoAtiva());
    detalhe->ExibeChaveAcesso();
    EXPECT_TRUE(detalhe->DBEdit_ChaveAcessoNFe->Enabled());
    SaiDaChave(nota, Chave);
    EXPECT_FALSE(detalhe->PnConsultaChaveAcesso->Visible());
    EXPECT_EQ(stubs.Consultas, 0);
    EXPECT_EQ(detalhe->ErroChaveAcessoSefaz, "N");
  });
}

TEST_F(ChaveSefazTest, AChangedKeyAsksOnceAndTheVerdictFollowsTheAnswer) {
  Abre();
  NaNota(101, [&](TQuery& nota) {
    detalhe->auxT = false;  // as for a note being entered
    stubs.Respostas = {Documento("1", "CANCELADA") + Documento(Chave, "AUTORIZADA")};
    SaiDaChave(nota, Chave);
    EXPECT_TRUE(detalhe->PnConsultaChaveAcesso->Visible());
    EXPECT_EQ(stubs.Consultas, 1);
    EXPECT_EQ(detalhe->ErroChaveAcessoSefaz, "N");
    EXPECT_TRUE(detalhe->SBResultadoSefazOk->Visible());
    EXPECT_FALSE(detalhe->SBResultadoSefazErro->Visible());

    SaiDaChave(nota, Chave);
    EXPECT_EQ(stubs.Consultas, 1) << "an unchanged key asks nothing";

    // Unknown: one synchronisation, one more query, then it gives up.
    stubs.Respostas = {"", ""};
    ui.ExpectMessageContaining(
          "Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!")
        .OfType(mtError);
    SaiDaChave(nota, OutraChave);
    EXPECT_EQ(stubs.Consultas, 3);
    EXPECT_EQ(stubs.Sincronizacoes, 1);
    EXPECT_EQ(stubs.Corpo, "arquivo=Documento%3Ddfe");
    EXPECT_EQ(detalhe->ErroChaveAcessoSefaz, "NÃO LOCALIZADA");
    EXPECT_EQ(detalhe->LblResultadoSefaz->Caption(), "Nota não localizada na SEFAZ! Tente a opção Sincronizar!");
    EXPECT_TRUE(detalhe->SBResultadoSefazErro->Visible());

    // The status line goes with the timer's next tick.
    EXPECT_TRUE(detalhe->TimerSefaz->Enabled());
    ui.AdvanceTime(6000);
    EXPECT_FALSE(detalhe->LblResultadoSefaz->Visible());
    EXPECT_EQ(detalhe->LblResultadoSefaz->Caption(), "");

    // "Sincronizar" only queries: a denied note is named in the box.
    stubs.Respostas = {Documento(OutraChave, "DENEGADA")};
    ui.ExpectMessage("Não é permitido gravar essa Nota pois ela se encontra DENEGADA na SEFAZ! Por favor, verifique!")
        .OfType(mtError);
    detalhe->SBSinconizaSEFAZClick(nullptr);
    EXPECT_EQ(stubs.Sincronizacoes, 1);
    EXPECT_EQ(detalhe->ErroChaveAcessoSefaz, "DENEGADA");
    EXPECT_EQ(detalhe->LblResultadoSefaz->Caption(), "Nota Cancelada na SEFAZ!");

    // "Consultar" synchronises, then queries.
    stubs.Respostas = {Documento(OutraChave, "AUTORIZADA")};
    detalhe->SBConsultaSEFAZClick(nullptr);
    EXPECT_EQ(stubs.Sincronizacoes, 2);
    EXPECT_EQ(detalhe->ErroChaveAcessoSefaz, "N");
    EXPECT_TRUE(detalhe->SBResultadoSefazOk->Visible());
  });
}

TEST_F(ChaveSefazTest, TheNotesNFeSituation) {
  Abre();
  EXPECT_EQ(detalhe->retornaSituacaoNfe(107), "A");
  EXPECT_EQ(detalhe->retornaSituacaoNfe(101), "D") << "no NF-e";
}

}  // namespace
