// The homologation check of an account's slip configuration: the key stored while the account
// is in homologation, the divergences found once it is homologated, and their report.
#include "banking/U_Rel_DivergenciaHomologacao.h"
#include "banking/U_ValidacaoHomologacaoBoleto.h"

#include "core/sealing.h"
#include "core/session_routines.h"
#include "framework/C_Preview.h"
#include "platform/db/database.h"
#include "platform/os/tests/temp_folder.h"
#include "platform/report/document.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The slip row's columns the key reads, as a title of account 61, species 3 has them.
std::map<std::string, std::string> LinhaBoleto() {
  // All values are text, numbers included, with a decimal comma as in "2,5". An empty one stands
  // for null once Posiciona builds the row. The map is returned by value, so a test can change a
  // column without touching the others.
  std::map<std::string, std::string> linha = {
      {"SEQUENCIAL_TITULO_RECEBER", "9001"},
      {"ID_ESPECIE_COBRANCA", "3"},
      {"SEQ_CONTA_CORRENTE_DEFAULT", "61"},
      {"SEQ_CONTA_CORRESPONDENTE", ""},
      {"BANCO_CORRESPONDENTE", ""},
      {"NUMERO_DOCUMENTO_BOLETO", "N"},
      {"IMPRESSAO_VENCIMENTO_FAT", "O"},
      {"COMPLEMENTO_CEDENTE", "86010-000 LONDRINA PR"},
      {"VALOR_MINIMO_BOLETO", "5"},
      {"NAO_EMITE_BOLETO_FATURAMENTO", "0"},
      {"TAXA_ADICIONAL", "2,5"},
      {"PERCENTUAL_MORA_DIARIA", "0,033"},
      {"LOCAL_PAGAMENTO", "PAGÁVEL EM QUALQUER BANCO"},
      {"CARTEIRA", "09"},
      {"CARTEIRA_IMPRESSAO", "09"},
      {"ESPECIE_BOLETO", "DM"},
      {"NOME_CEDENTE", "FRIGORÍFICO MODELO LTDA"},
      {"IMPRIME_ENDERECO_CEDENTE", "1"},
      {"ENDERECO_CEDENTE", "RUA A, 10 - CENTRO"},
      {"IMPRIME_SACADOR_AVALISTA", "0"},
      {"USO_BANCO_COBRANCA", ""},
      {"IMPRIME_DIGITO_VERIFICADOR", "1"},
      {"NOSSO_NUMERO_REGRA_PADRAO", "1"},
      {"ACEITE_COBRANCA", "N"},
      {"CODIGO_CEDENTE_FORMATADO", "1234/0012345-6"},
      {"CODIGO_CEDENTE", "12345"},
      {"DIGITO_CEDENTE", "6"},
      {"CODIGO_EMPRESA_BANCO", "4321"},
      {"IDENTIFICACAO_EMPRESA_COBRANCA", "0009"},
      {"CONTA_CORRENTE_DEFAULT", "12345"},
      {"DIGITO_CONTA_CORRENTE_DEFAULT", "6"},
      {"TIPO_CONTA", "C"},
      {"MULTA", "2"},
      {"TIPO_IDENTIFICADOR_BOLETO", "4"},
      {"COBRANCA_REGISTRADA", "1"},
      {"TIPO_COBRANCA_CARTEIRA", "0"},
      {"CIP", "000"},
      {"BOLETO_RESPONSABILIDADE", "B"},
      {"DIAS_PROTESTO", "5"},
      {"CODIGO_CONVENIO_PAGAMENTO", ""},
      {"LINHA_DIGITAVEL_RECIB_PAGADOR", "1"},
      {"OPERACAO_DAYCOVAL", ""},
      {"CODIGO_CEDENTE_DAYCOVAL", ""},
      {"DIGITO_CEDENTE_DAYCOVAL", ""},
      {"NOME_BENEFICIARIO", "FRIGORÍFICO MODELO"},
      {"NOSSO_NUMERO_INI", "1"},
      {"NOSSO_NUMERO_FIM", "99999"},
      {"PREFIXO_BOLETO", "237"},
      {"QUANTIDADE_RESTA_MSG", "100"},
      {"FLAG_MENSAGEM", "1"},
  };
  return linha;
}

// Gives each test its own database with one account, 61, under homologation for species 3, and a
// source filled as the slip form would hand it over. Tests vary the row, the observation or the
// stored key and then run the check.
class HomologacaoTest : public testing::Test {
protected:
  HomologacaoTest() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // The key has to be in place before a test seals or opens a stored configuration with
    // CriptografaTexto.
    DefineChaveCriptografia("chave-de-teste-do-modulo-com-47-caracteres-xyz");
    // The rows go from company and bank down to the homologation row, each naming ones inserted
    // before it. That last row leaves homologado unset, which the check treats as still in
    // homologation. Account 62 gets no such row here; the correspondent's test adds it.
    server.exec(
        "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social) VALUES (4, 'FRIGORÍFICO MODELO LTDA');"
        "INSERT INTO norva_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO');"
        "INSERT INTO norva_fin.agencia (codigo_banco, codigo_agencia, nome) VALUES (237, '1234', 'CENTRO');"
        "INSERT INTO norva_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_agencia, numero_conta,"
        " digito_conta, nome) VALUES (61, 237, '1234', '12345', '6', 'COBRANÇA'), (62, 237, '1234', '54321', '0', "
        "'CORRESPONDENTE');"
        "INSERT INTO norva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (3, 'COBRANÇA SIMPLES', "
        "'CO');"
        "INSERT INTO norva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, id_especie_cobranca)"
        " VALUES (9001, 4, 3);"
        "INSERT INTO norva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca, conta_corrente,"
        " digito_conta_corrente) VALUES (61, 3, '12345', '6')");
    fonte.V_ObservacaoBoleto = "Não receber após o vencimento.";
    fonte.V_PostoAgencia = "01";
    fonte.V_DadosAgenciaBoleto = "1234|5||||";
    Abre(Financeiro, "SELECT '1' IMPRIME_COMPROVANTE_ENTREGA FROM DUAL");
    Abre(Parametros, "SELECT '0' DESCONTO_ABATIMENTO_BOLETO FROM DUAL");
    // The source keeps pointers to the fixture's queries, so reopening a query changes what the
    // next check reads without setting the source again.
    fonte.ParametrosFinanceiro = &Financeiro;
    fonte.Parametros = &Parametros;
    Posiciona(LinhaBoleto());
  }
  // The encryption key is not held by a member, so destroying the fixture alone would not undo the
  // constructor's call.
  ~HomologacaoTest() override { DefineChaveCriptografia(""); }

  // Closes the query first, so that the same one can be opened again with other SQL; Posiciona
  // relies on this when a test changes the row. The query finds its connection by name, which must
  // match the one given to dataBase.
  static void Abre(TQuery& q, const std::string& sql) {
    q.Close();
    q.DatabaseName = "Data_Base";
    q.SQL.SetText(sql);
    q.Open();
  }
  // The slip row with these values (text; empty = null).
  void Posiciona(const std::map<std::string, std::string>& linha) {
    // Builds a one-row SELECT with a column for each entry: CARTEIRA with "09" becomes '09'
    // CARTEIRA. An empty value becomes a null cast to VARCHAR, so the column keeps a text type.
    std::string colunas;
    for (const auto& [coluna, valor] : linha)
      colunas += (colunas.empty() ? "" : ", ") +
                 (valor.empty() ? std::string("CAST(NULL AS VARCHAR)") : "'" + valor + "'") + " " + coluna;
    Abre(Laser, "SELECT " + colunas + " FROM DUAL");
    fonte.Laser = &Laser;
  }
  // Writes each divergence as account/species/title, field, old value and new value, one to a line
  // and sorted by field. The inner coalesce calls matter because a null joined with || makes the
  // whole text null, and string_agg would skip that row. The outer one turns an empty table into
  // empty text.
  std::string Divergencias() {
    return server.scalar(
        "SELECT coalesce(string_agg(sequencial_conta_corrente || '/' || id_especie_cobranca || '/' ||"
        " sequencial_titulo_receber || ' ' || campo_alterado || ': ' || coalesce(valor_antigo, '') || ' -> ' ||"
        " coalesce(valor_novo, ''), E'\\n' ORDER BY campo_alterado), '')"
        " FROM norva_fin.divergencia_homologacao_boleto");
  }
  // Marks the account homologated with the key as it stands now.
  void Homologa(const std::string& chave) {
    // Seals the key as the check itself stores it and sets version 1. An empty key is stored as
    // empty text, unsealed, to stand for an account homologated without one. There is no WHERE, so
    // every homologation row present is updated.
    server.exec("UPDATE norva_fin.homologacao_boleto SET homologado = '1', versao_chave_boleto = 1, chave_boleto = '" +
                (chave.empty() ? "" : CriptografaTexto('E', chave, "")) + "'");
  }

  // Members are destroyed in reverse order, so the order here matters: the source goes before the
  // queries it points to, the queries before the connection, and the connection before the server.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  TQuery Laser, Financeiro, Parametros;
  TFonteHomologacaoBoleto fonte;
};

// Pins the order and number of the values in the key. A value added or moved changes the golden
// line, and the stored keys of accounts already homologated would no longer match position by
// position.
TEST_F(HomologacaoTest, TheKeyIsTheFiftyEightValuesOfTheGoldenLine) {
  const std::string chave = MontaChaveHomologacao(fonte);
  // The golden file ends with a line break that the key does not have, so one is added before
  // comparing.
  EXPECT_EQ(chave + "\n", ReadFile(RECV_SOURCE_DIR "/banking/tests/golden/chave_homologacao.txt"));
  EXPECT_EQ(std::count(chave.begin(), chave.end(), '|'), 57);
  // Labels count from zero and run parallel to the values: 58 values have 57 separators, and index
  // 57 is the last label.
  EXPECT_STREQ(RotulosChaveHomologacao()[42], "Observação");
  EXPECT_STREQ(RotulosChaveHomologacao()[57], "Exibir Aviso de Término da Faixa");
}

TEST_F(HomologacaoTest, AnAccountWithoutHomologationRowIsNotChecked) {
  server.exec("DELETE FROM norva_fin.homologacao_boleto");
  // A row left by some other check is planted, so that an empty table afterwards proves the check
  // cleared it even though it had nothing to compare.
  server.exec("INSERT INTO norva_fin.divergencia_homologacao_boleto (campo_alterado) VALUES ('de outra conferência')");
  ValidaHomologacaoBoleto(fonte);
  EXPECT_FALSE(ExisteDivergenciaHomologacao()) << "every check starts by emptying the table";
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.historico_homologacao"), "0");
  EXPECT_EQ(HomologacaoBoleto.Id_homologacao_boleto, 0);
}

// While an account is in homologation nothing is compared: every check warns, overwrites the
// stored key with the present one and adds a history row. The second pass changes the observation
// to show that this raises no divergence.
TEST_F(HomologacaoTest, EachCheckInHomologationStoresTheSealedKeyWithItsHistory) {
  for (int vez = 1; vez <= 2; ++vez) {
    // The expected message has to be registered before the check runs, since the check shows it
    // during the call.
    ui.ExpectMessage("ATENÇÃO! Conta Corrente em Homologação!").WithCaption(".:: Advertência ::.");
    if (vez == 2) fonte.V_ObservacaoBoleto = "Outra observação.";
    ValidaHomologacaoBoleto(fonte);
    ui.Verify();
    EXPECT_EQ(server.scalar("SELECT homologado || ' ' || versao_chave_boleto || ' ' ||"
                            " (usuario_chave_boleto = '" +
                            UsuarioBanco() +
                            "') || ' ' || (data_chave_boleto IS NOT NULL)"
                            " FROM norva_fin.homologacao_boleto"),
              "0 1 true true");
    const std::string selada = server.scalar("SELECT chave_boleto FROM norva_fin.homologacao_boleto");
    // Opening the stored text must give the key as the source stands now, so on the second pass it
    // has to hold the new observation.
    EXPECT_EQ(CriptografaTexto('D', selada, ""), MontaChaveHomologacao(fonte));
    // The second observation contains "Outra"; not finding it in the column shows that the key is
    // stored sealed and not as plain text.
    EXPECT_EQ(selada.find("Outra"), std::string::npos);
    // Looks at the newest history row only, and requires its date to equal the key's date on the
    // homologation row, which ties the two records of one check together.
    EXPECT_EQ(server.scalar(
                  "SELECT string_agg(tipo || ' ' || sequencial_conta_corrente || ' ' || id_especie_cobranca || ' ' ||"
                  " sequencial_titulo_receber || ' ' || (data = (SELECT data_chave_boleto FROM"
                  " norva_fin.homologacao_boleto)), ',' ORDER BY id_historico_homologacao)"
                  " FROM norva_fin.historico_homologacao WHERE id_historico_homologacao = (SELECT"
                  " max(id_historico_homologacao) FROM norva_fin.historico_homologacao)"),
              "B 61 3 9001 true");
  }
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_fin.historico_homologacao"), "2");
  EXPECT_FALSE(ExisteDivergenciaHomologacao());
  EXPECT_EQ(HomologacaoBoleto.Id_homologacao_boleto, 0) << "the record is cleared after the check";

  // With version 2 the account is still in homologation and the warning still comes, but the key
  // stored earlier is emptied and the version number stays as it was.
  server.exec("UPDATE norva_fin.homologacao_boleto SET versao_chave_boleto = 2");
  ui.ExpectMessage("ATENÇÃO! Conta Corrente em Homologação!");
  ValidaHomologacaoBoleto(fonte);
  EXPECT_EQ(server.scalar(
                "SELECT coalesce(chave_boleto, '') || '/' || versao_chave_boleto FROM norva_fin.homologacao_boleto"),
            "/2")
      << "another version builds no key";
}

// Once homologated, the key is compared with the stored one instead of replacing it. A changed
// field is written to the table without any message; showing it is left to the report.
TEST_F(HomologacaoTest, AChangedObservationIsOneDivergenceShownInTheReport) {
  Homologa(MontaChaveHomologacao(fonte));
  ValidaHomologacaoBoleto(fonte);
  EXPECT_FALSE(ExisteDivergenciaHomologacao()) << "an unchanged configuration passes";
  fonte.V_ObservacaoBoleto = "Não receber após 10 dias do vencimento.";
  ValidaHomologacaoBoleto(fonte);
  EXPECT_TRUE(ui.Messages().empty());
  EXPECT_EQ(Divergencias(),
            "61/3/9001 Observação: Não receber após o vencimento. -> Não receber após 10 dias do vencimento.");

  std::string pagina;
  // The handler is registered before printing because the preview opens inside that call. The
  // page's text is copied out while the form still exists.
  ui.OnForm("F_Preview")
      .Do([&](TForm& f) { pagina = PageText(dynamic_cast<TF_Preview&>(f).Documento().Pages.at(0)); })
      .Close();
  ComponentPtr<TF_Rel_DivergenciaHomologacao> relatorio = MakeComponent<TF_Rel_DivergenciaHomologacao>(nullptr);
  relatorio->Pr_ImprimeDivergenciaHomologacao();
  ui.Verify();
  // Each text is searched for on its own, so the order and position on the page are not checked.
  // Codes come formatted: company 4 as (04), and the account with its digit as 12345-6.
  for (const std::string& parte : std::vector<std::string>{"Divergências Homologação Boleto",
                                                           "Empresa:",
                                                           "(04)FRIGORÍFICO MODELO LTDA",
                                                           "Banco:",
                                                           "237 - BRADESCO",
                                                           "Agência:",
                                                           "1234 - CENTRO",
                                                           "Conta Corrente:",
                                                           "12345-6 - COBRANÇA",
                                                           "Espécie Cobrança:",
                                                           "3 - COBRANÇA SIMPLES",
                                                           "Campo Alterado",
                                                           "Valor Antigo",
                                                           "Valor Novo",
                                                           "Observação",
                                                           "Não receber após o vencimento.",
                                                           "Não receber após 10 dias do vencimento.",
                                                           "Zentrova Software",
                                                           "Usuário:",
                                                           UsuarioBanco(),
                                                           "Emissão:",
                                                           "Página 1 de 1"})
    EXPECT_NE(pagina.find(parte), std::string::npos) << parte << "\n" << pagina;
  // The report must close its query when it ends.
  EXPECT_FALSE(relatorio->Q_DivergenciaHomologacaoBoleto.Active());
}

// The numbers are last positions counted from zero, not counts: 58 values give 57 and an empty key
// gives -1. When they differ, this one divergence stands in place of a comparison field by field,
// and here a message is shown too.
TEST_F(HomologacaoTest, AnEmptyStoredKeyIsADivergenceOnTheNumberOfValues) {
  Homologa("");
  ui.ExpectMessage("Houve Alteração na quantidade de registro que compõem a chave de homologação!")
      .WithCaption(".:: Erro ::.");
  ValidaHomologacaoBoleto(fonte);
  ui.Verify();
  EXPECT_EQ(Divergencias(), "61/3/9001 ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE: -1 -> 57");
}

// The correspondent's account takes the place of the title's own throughout: row 62 gets
// homologado 0 and the history names 62, while row 61 stays untouched, shown as "-".
TEST_F(HomologacaoTest, ATitleWithACorrespondentIsCheckedAgainstTheCorrespondentsRow) {
  server.exec(
      "INSERT INTO norva_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca) VALUES (62, 3)");
  auto linha = LinhaBoleto();
  linha["SEQ_CONTA_CORRESPONDENTE"] = "62";
  Posiciona(linha);
  ui.ExpectMessage("ATENÇÃO! Conta Corrente em Homologação!");
  ValidaHomologacaoBoleto(fonte);
  EXPECT_EQ(server.scalar("SELECT string_agg(sequencial_conta_corrente || ':' || coalesce(homologado, '-'), ','"
                          " ORDER BY sequencial_conta_corrente) FROM norva_fin.homologacao_boleto"),
            "61:-,62:0");
  EXPECT_EQ(server.scalar("SELECT sequencial_conta_corrente FROM norva_fin.historico_homologacao"), "62");
}

// Removing the line break from "RUA A, 10 -\r\n CENTRO" gives back the stored address, so that
// field raises nothing. "dm" against "DM" does count, and each changed field has a row of its own.
TEST_F(HomologacaoTest, LetterCaseCountsAndLineBreaksInsideValuesDoNot) {
  Homologa(MontaChaveHomologacao(fonte));
  auto linha = LinhaBoleto();
  linha["ESPECIE_BOLETO"] = "dm";
  linha["ENDERECO_CEDENTE"] = "RUA A, 10 -\r\n CENTRO";
  linha["NOSSO_NUMERO_FIM"] = "99998";
  Posiciona(linha);
  ValidaHomologacaoBoleto(fonte);
  EXPECT_EQ(Divergencias(), "61/3/9001 Espécie Boleto: DM -> dm\n61/3/9001 Fim Faixa: 99999 -> 99998");
}

}  // namespace
