// The NF-e text file of goods-receipt notes (kind ES): the file byte for byte against blocks
// written by hand from the record layout, the per-note copy, the not-generated list, the
// behaviour by emitter type, and the failures of each phase.
#include "printing/tests/nfe_fixture.h"

#include "core/call_registry.h"
#include "platform/db/field_values.h"
#include "platform/os/code_page.h"
#include "printing/U_NFe.h"
#include "printing/entradas_impressao.h"

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

class NFeArquivoTest : public NFeDbTest {
protected:
  NFeArquivoTest() {
    RegistraEntradasImpressao();
    chave = server.scalar("SELECT norva_mat.chave_acesso_nfe(88001, 'E')");
  }

  // Note 88001 as the layout writes it: two items, ICMS 00, IPI recovery off, PIS and COFINS
  // 07, no carrier. The apostrophe of the recipient's name becomes a blank, the accents go.
  std::string Bloco88001() const {
    return Registros({
        "A|4.00|NFe" + chave + "|",
        "B|52|000088001|COMPRA PARA INDUSTRIALIZACAO / COMPRA DE MATERIAL DE USO OU |0|55|1|5001|2026-12-10|"
        "2026-12-11|0|5218805|1|1|" +
            chave.substr(43, 1) + "|2|1|3|NORVA 2.0|",
        "C|FRIGORIFICO SERRA DOURADA LTDA|SERRA DOURADA|104821137| || |",
        "C02|03487152000159|",
        "C05|AV. BRASIL|1500| |SETOR CENTRAL|5218805|Rio Verde|GO|75901000|1058|BRASIL|6436214455|",
        "E|AGROPECUARIA VALE D OURO LTDA|103912274| |",
        "E02|07621438000136|",
        "E05|RODOVIA GO-174 KM 12|SN| |ZONA RURAL|5208707|Goiania|GO|74000000|1058|BRASIL|6232129988|",
        "H|1| |",
        "I|501| |SAL MINERAL|25010090| | |1101|SC|10.0000|100.0000|1000.00| |SC|10.0000|100.0000| | | |",
        "M|",
        "N|",
        "N02|0|00|3|1000.00|12.00|120.00|",
        "Q|",
        "Q04|07|",
        "S|",
        "S04|07|",
        "H|2| |",
        "I|502| |OLEO DIESEL S10|| | |1556|LT|200.0000|2.5000|500.00| |LT|200.0000|2.5000| | | |",
        "M|",
        "N|",
        "N02|0|00|3|500.00|12.00|60.00|",
        "Q|",
        "Q04|07|",
        "S|",
        "S04|07|",
        "W|",
        "W02|1500.00|180.00|0.00|0.00|1500.00|0.00| |0.00| |0.00|0.00|0.00|0.00|1500.00|",
        "X|0|",
        "X03| | | | | |",
        "X05||",
        "X18| | | |",
        "X26|210|CAIXA| | |1234.500|1250.000|",
        "Z| |Entrega conferida|",
    });
  }

  std::string chave;
};

TEST_F(NFeArquivoTest, WritesTheNoteByteForByteAndKeepsItsCopy) {
  ui.ExpectMessageContaining(" gerado com sucesso!\rSalvo em: " + pasta.string()).OfType(mtInformation);
  Gera({88001});
  ui.Verify();
  ASSERT_EQ(chave.size(), 44u);
  const std::vector<fs::path> arquivos = Arquivos();
  ASSERT_EQ(arquivos.size(), 1u);
  const std::string nome = arquivos[0].filename().string();
  EXPECT_EQ(nome.substr(0, 14), "NFe_5001-5001_") << nome;
  EXPECT_EQ(nome.substr(nome.size() - 4), ".txt");
  const std::string esperado = "NOTA FISCAL|1|\r" + Bloco88001();
  EXPECT_EQ(Le(arquivos[0]), os::Utf8ToCodePage(esperado, os::TCodePage::Windows1252));
  // The copy: the same frame for one note, as text.
  EXPECT_EQ(server.scalar("SELECT nfe FROM norva_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada = 88001"),
            esperado);

  // A second run replaces the copy rather than adding one.
  server.exec("UPDATE norva_mat.arquivo_texto_nfe_entrada SET nfe = 'velho', usuario_criacao = 'X'");
  ui.ExpectMessageContaining(" gerado com sucesso!").OfType(mtInformation);
  Gera({88001});
  EXPECT_EQ(server.scalar("SELECT count(*) || ' ' || (nfe = '" + std::string("NOTA FISCAL|1|") +
                          "' || chr(13) || substr(nfe, 16)) || ' ' || (usuario_criacao <> 'X')"
                          " FROM norva_mat.arquivo_texto_nfe_entrada GROUP BY nfe, usuario_criacao"),
            "1 true true");
}

// Item 1's tax groups by its situations (and carrier records by the carrier), each against the
// records written by hand; the rest of the block is the first test's.
TEST_F(NFeArquivoTest, WritesEachTaxGroupByItsSituation) {
  struct Caso {
    const char* nome;
    const char* sql;
    std::string registros;  // from item 1's N record to the end of its block
  };
  const std::string inicio = "M|\rN|\rN02|0|00|3|1000.00|12.00|120.00|\r";
  const Caso casos[] = {
      {"IPI 49 with recovery",
       "UPDATE norva.config_norva SET recupera_ipi = 1;"
       "UPDATE norva_mat.item_entrada SET situacao_tributaria_ipi = '49', valor_ipi_nfe = 50, base_calculo_ipi = 1000,"
       " aliquota_ipi_nfe = 5 WHERE sequencial_item_entrada = 1",
       inicio + Registros({"O| | | | |999|", "O07|49|50.00|", "O10|1000.00|5.00|", "Q|", "Q04|07|", "S|", "S04|07|"})},
      {"PIS and COFINS 01",
       "UPDATE norva_mat.item_entrada SET situacao_tributaria_pis = '1', situacao_tributaria_cofins = '01',"
       " base_calculo_pis = 1000, aliquota_percentual_pis = 1.65, valor_pis_nfe = 16.5, base_calculo_cofins = 1000,"
       " aliquota_percentual_cofins = 7.6, valor_cofins_nfe = 76 WHERE sequencial_item_entrada = 1",
       inicio + Registros({"Q|", "Q02|01|1000.00|1.65|16.50|", "R|16.50|", "R02|1000.00|1.65|", "S|",
                           "S02|01|1000.00|7.60|76.00|"})},
      {"PIS and COFINS 99",
       "UPDATE norva_mat.item_entrada SET situacao_tributaria_pis = '99', situacao_tributaria_cofins = '99',"
       " base_calculo_pis = 1000, aliquota_percentual_pis = 1.65, valor_pis_nfe = 16.5, base_calculo_cofins = 1000,"
       " aliquota_percentual_cofins = 7.6, valor_cofins_nfe = 76 WHERE sequencial_item_entrada = 1",
       inicio + Registros({"Q|", "Q05|99|16.50|", "Q07|1000.00|1.65|", "R|16.50|", "R02|1000.00|1.65|", "S|",
                           "S05|99|76.00|", "S07|1000.00|7.60|"})},
      // Outside the tables: the group's own fields, and the record still ends its line.
      {"PIS 50 and ICMS 02",
       "UPDATE norva_mat.item_entrada SET situacao_tributaria_pis = '50', situacao_tributaria_cofins = '50',"
       " situacao_tributaria_icms = '02' WHERE sequencial_item_entrada = 1",
       Registros({"M|", "N|", "N06|0|02|", "Q|", "Q04|50|", "R|0.00|", "R02|0.00|0.00|", "S|", "S04|50|"})},
      {"ICMS 20 with reduction",
       "UPDATE norva_mat.item_entrada SET situacao_tributaria_icms = '20', reducao_icms = 33.33"
       " WHERE sequencial_item_entrada = 1",
       Registros({"M|", "N|", "N04|0|20|3|33.33|1000.00|12.00|120.00|", "Q|", "Q04|07|", "S|", "S04|07|"})},
      {"ICMS empty",
       "UPDATE norva_mat.item_entrada SET situacao_tributaria_icms = NULL WHERE sequencial_item_entrada = 1",
       Registros({"M|", "N|", "N06|0|40|", "Q|", "Q04|07|", "S|", "S04|07|"})},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    server.exec(caso.sql);
    ui.ExpectMessageContaining(" gerado com sucesso!");
    Gera({88001});
    ui.Verify();
    const std::vector<fs::path> arquivos = Arquivos();
    ASSERT_EQ(arquivos.size(), 1u);
    const std::string texto = Le(arquivos[0]);
    fs::remove(arquivos[0]);
    const std::size_t de = texto.find("1000.00| |SC|10.0000|100.0000| | | |\r"), ate = texto.find("H|2| |\r");
    ASSERT_NE(de, std::string::npos);
    ASSERT_NE(ate, std::string::npos);
    const std::size_t inicioItem = texto.find('\r', de) + 1;
    EXPECT_EQ(texto.substr(inicioItem, ate - inicioItem), caso.registros);
    server.exec(
        "UPDATE norva.config_norva SET recupera_ipi = NULL;"
        "UPDATE norva_mat.item_entrada SET situacao_tributaria_icms = '000', situacao_tributaria_ipi = NULL,"
        " situacao_tributaria_pis = '07', situacao_tributaria_cofins = '07', reducao_icms = NULL,"
        " base_calculo_pis = NULL, aliquota_percentual_pis = NULL, valor_pis_nfe = NULL"
        " WHERE sequencial_item_entrada = 1");
  }
}

TEST_F(NFeArquivoTest, WritesTheCarrierAndTheCharactersTheEmitterReads) {
  // A carrier registered ISENTO; a recipient with "Ü" (byte 0xDC in the file) and accents.
  server.exec(
      "UPDATE norva_mat.nota_entrada SET sequencial_transportadora = 31 WHERE sequencial_nota_entrada = 88001;"
      "UPDATE norva_ven.transportadora SET inscricao_estadual = 'ISENTO';"
      "UPDATE norva_ven.entidade SET nome = 'MÜLLER AÇÕES \"RURAIS\"' WHERE id_entidade = 11");
  ui.ExpectMessageContaining(" gerado com sucesso!");
  Gera({88001});
  const std::string texto = Le(Arquivos().at(0));
  EXPECT_NE(texto.find("\rE|M\xDCLLER ACOES  RURAIS |103912274| |\r"), std::string::npos) << texto;
  EXPECT_NE(texto.find("\rX|0|\rX03|TRANSPORTADORA RIO VERDE LTDA| |RUA DAS PALMEIRAS 80|GO|Rio Verde|\r"
                       "X04|05832016000184|\rX18|KDJ4521|GO| |\r"),
            std::string::npos)
      << texto;
  // A person carrier: its CPF in 11 digits, no registration.
  fs::remove(Arquivos().at(0));
  server.exec("UPDATE norva_ven.entidade SET tipo_entidade = 'F', cpf_cnpj = '52917304804' WHERE id_entidade = 13");
  ui.ExpectMessageContaining(" gerado com sucesso!");
  Gera({88001});
  const std::string pessoa = Le(Arquivos().at(0));
  EXPECT_NE(pessoa.find("\rX03|TRANSPORTADORA RIO VERDE LTDA| |RUA DAS PALMEIRAS 80|GO|Rio Verde|\rX05|52917304804|\r"),
            std::string::npos)
      << pessoa;
}

TEST_F(NFeArquivoTest, ListsTheNotesWithoutTextAndCountsOnlyTheWrittenOnes) {
  // 88002's supplier has a postal code that is not registered: it drops out of the file.
  server.exec(
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
      " nota_entrada, serie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada, total_produtos,"
      " valor_total, tipo_frete, origem) SELECT 88000 + n, 1, 21, 5000 + n, '1', 41, 'F', '2026-12-10',"
      " '2026-12-11', 0, 0, 'C', 'M' FROM generate_series(3, 4) n");
  ui.ExpectMessageContaining(" gerado com sucesso!");
  ui.OnForm("F_NFe_Msg")
      .Do([](TForm& f) {
        auto& msg = dynamic_cast<TF_NFe_Msg&>(f);
        EXPECT_EQ(msg.Height(), 233);
        EXPECT_FALSE(msg.Panel_Dica->Visible());
        EXPECT_EQ(msg.StringGrid1->RowCount(), 1);
        EXPECT_EQ(msg.StringGrid1->Cells(0, 0), "Nota: 000005002");
        EXPECT_EQ(msg.StringGrid1->Cells(1, 0), "Série: 002");
        EXPECT_EQ(msg.StringGrid1->Cells(2, 0), "Destinatário: 12 - JOSÉ CARLOS PEREIRA");
        msg.BitBtn_DicaClick(nullptr);
        EXPECT_EQ(msg.Height(), 370);
        EXPECT_EQ(msg.BitBtn_Dica->Caption(), "Dica <<");
        EXPECT_EQ(msg.Memo_Dica->Lines()[6], "- No cadastro de CEP verifique se o campo Cidade está preenchido;");
      })
      .Click("BitBtn_Ok");
  Gera({88004, 88002, 88001, 88003, 99999});
  ui.Verify();
  const std::string texto = Le(Arquivos().at(0));
  EXPECT_EQ(texto.substr(0, 15), "NOTA FISCAL|3|\r");
  // Ordered by note number, one block after the other.
  const std::size_t a = texto.find("|5001|2026"), b = texto.find("|5003|2026"), c = texto.find("|5004|2026");
  EXPECT_TRUE(a < b && b < c) << texto;
  EXPECT_EQ(texto.find("|5002|2026"), std::string::npos);
  EXPECT_EQ(Arquivos().at(0).filename().string().substr(0, 14), "NFe_5001-5004_");
  EXPECT_EQ(server.scalar("SELECT string_agg(sequencial_nota_entrada::text, ',' ORDER BY 1)"
                          " FROM norva_mat.arquivo_texto_nfe_entrada"),
            "88001,88003,88004");
}

TEST_F(NFeArquivoTest, WhatEachEmitterTypeDoes) {
  for (const char* tipo : {"1", "0", "NULL"}) {
    SCOPED_TRACE(tipo);
    server.exec(std::string("UPDATE norva_ven.parametros SET tipo_emissor = ") + tipo);
    Gera({88001, 88002});  // no message, no dialog
    ui.Verify();
    EXPECT_TRUE(Arquivos().empty());
    EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.arquivo_texto_nfe_entrada"), "0");
  }
  // A company without parameters reads as type 0.
  server.exec("DELETE FROM norva_ven.parametros");
  Gera({88001});
  EXPECT_TRUE(Arquivos().empty());
}

TEST_F(NFeArquivoTest, TheFileNameKeepsOutsideTextOutOfThePath) {
  EXPECT_EQ(LimpaNomeArquivoNFe("a\\b/c:d*e?f\"g<h>i|j..k"), "abcdefghij..k");
  // The folder without its final separator still receives the file inside it.
  server.exec("UPDATE norva_ven.parametros SET pasta_destino_nfe = '" + pasta.string() + "'");
  ui.ExpectMessageContaining(" gerado com sucesso!");
  Gera({88001});
  ASSERT_EQ(Arquivos().size(), 1u);
  const std::string nome = Arquivos()[0].filename().string();
  // "NFe_" + numbers + "_" + user + "_" + DDMMYYYYHHMMSS + ".txt".
  const std::string usuario = server.scalar("SELECT upper(current_user)");
  ASSERT_GE(nome.size(), 14u + usuario.size() + 1 + 14 + 4) << nome;
  const std::string data = nome.substr(nome.size() - 18, 14);
  EXPECT_EQ(data.find_first_not_of("0123456789"), std::string::npos) << nome;
  EXPECT_EQ(data.substr(4, 4), server.scalar("SELECT to_char(current_date, 'YYYY')")) << nome;
}

TEST_F(NFeArquivoTest, FailuresNameTheirPhaseAndKeepEarlierCopies) {
  // A missing folder: the system's error unchanged, the copies already made kept.
  server.exec("UPDATE norva_ven.parametros SET pasta_destino_nfe = '" + (pasta / "nao_existe").string() + "'");
  try {
    Gera({88001});
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()).find(" - Erro"), std::string::npos) << e.what();
  }
  EXPECT_EQ(server.scalar("SELECT count(*) FROM norva_mat.arquivo_texto_nfe_entrada"), "1");
  // A server function that fails while the notes are read.
  server.exec(
      "UPDATE norva_ven.parametros SET pasta_destino_nfe = '" + pasta.string() +
      "';"
      "CREATE OR REPLACE FUNCTION norva_mat.concatena_cfop_entrada(p_sequencial numeric) RETURNS text LANGUAGE plpgsql"
      " AS $$ BEGIN RAISE EXCEPTION 'natureza indisponível'; END $$");
  try {
    Gera({88001});
    FAIL() << "no error";
  } catch (const Exception& e) {
    const std::string m = e.what();
    EXPECT_EQ(m.rfind(" - Erro ao selecionar os dados da(s) nota(s): \r", 0), 0u) << m;
    EXPECT_NE(m.find("natureza indisponível"), std::string::npos) << m;
  }
  EXPECT_TRUE(Arquivos().empty());
  server.exec(
      "CREATE OR REPLACE FUNCTION norva_mat.concatena_cfop_entrada(p_sequencial numeric) RETURNS text"
      " LANGUAGE sql AS $$ SELECT 'COMPRA'::text $$");
  // The copy of the second note refused: its phase's text, the first note's copy kept.
  server.exec(
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor,"
      " nota_entrada, serie, sequencial_categoria_entrada, situacao, data_emissao, data_entrada,"
      " total_produtos, valor_total, tipo_frete, origem) VALUES (88003, 1, 21, 5003, '1', 41, 'F',"
      " '2026-12-10', '2026-12-11', 0, 0, 'C', 'M');"
      "DELETE FROM norva_mat.arquivo_texto_nfe_entrada;"
      "CREATE FUNCTION public.recusa_copia() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
      " IF NEW.sequencial_nota_entrada = 88003 THEN RAISE EXCEPTION 'copia recusada'; END IF;"
      " RETURN NEW; END $$;"
      "CREATE TRIGGER recusa_copia BEFORE INSERT ON norva_mat.arquivo_texto_nfe_entrada FOR EACH ROW"
      " EXECUTE FUNCTION public.recusa_copia()");
  try {
    Gera({88001, 88003});
    FAIL() << "no error";
  } catch (const Exception& e) {
    const std::string m = e.what();
    EXPECT_EQ(m.rfind(" - Erro ao registro de log: \r", 0), 0u) << m;
    EXPECT_NE(m.find("copia recusada"), std::string::npos) << m;
  }
  EXPECT_EQ(
      server.scalar("SELECT string_agg(sequencial_nota_entrada::text, ',') FROM norva_mat.arquivo_texto_nfe_entrada"),
      "88001");
  EXPECT_TRUE(Arquivos().empty());
  // A kind outside the seven fails before any note.
  for (const char* tipo : {"XX", "es", ""}) {
    EXPECT_THROW(Gera({88001}, tipo), Exception) << tipo;
  }
}

TEST_F(NFeArquivoTest, APersonRecipientAndHiddenWeights) {
  // 88002's supplier is a person; with its postal code registered the note is written: E03 and
  // 11 digits, no phone, "SN" for the missing number; weights hidden by the parameter.
  server.exec(
      "UPDATE norva_ven.entidade SET cep = '74000000', numero = NULL WHERE id_entidade = 12;"
      "UPDATE norva_ven.parametros SET exibe_peso_nfe_entrada = 0");
  ui.ExpectMessageContaining(" gerado com sucesso!");
  Gera({88002});
  const std::string texto = Le(Arquivos().at(0));
  EXPECT_NE(texto.find("\rE|JOSE CARLOS PEREIRA|| |\rE03|38120576462|\r"
                       "E05|RUA 10|SN| |CENTRO|5208707|Goiania|GO|74000000|1058|BRASIL||\r"),
            std::string::npos)
      << texto;
  EXPECT_NE(texto.find("\rX|1|\rX03| | | | | |\rX05||\rX18| | | |\rX26|1| | | | | |\r"), std::string::npos) << texto;
  EXPECT_EQ(Arquivos().at(0).filename().string().substr(0, 14), "NFe_5002-5002_");
}

}  // namespace
