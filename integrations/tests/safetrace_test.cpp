// The traceability export against a stand-in of the partner's library that posts each record
// to a stub on 127.0.0.1: the records of a slaughter plant and of a deboning-only unit reading
// the slaughter data through its database link, what is stored and marked, the failures with
// their notification, and the partner's interface registration.
#include "integrations/U_IntegracaoSafeTrace.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/integracao_safetrace.h"
#include "integrations/entradas_integracoes.h"
#include "integrations/tests/integracao_fixture.h"
#include "platform/base/exceptions.h"
#include "platform/os/code_page.h"
#include "platform/ui/edits.h"
#include "platform/ui/testing/scripted_driver.h"

using U_IntegracaoSafeTrace::GeraXmlSafeTrace;
using U_IntegracaoSafeTrace::VariavelBibliotecaSafeTrace;

namespace {

// Shared by the account stored in SetUp and by the search that proves it is not in the stored
// records, so both look at the same text.
constexpr const char* kSenhaSafeTrace = "SenhaDoParceiroRastreio";

// Builds one load, 700, with everything its record needs, from the customer back to the farm. The
// boxes belong to production table 900; order 910 of that table debones lot 9100, which leads to
// animal 930, its slaughter lot 950, purchase 960 and farm 970. Tests change a few rows of this
// chain and compare what the export stores, sends or reports.
class SafeTraceTest : public IntegracaoTest {
protected:
  void SetUp() override {
    IntegracaoTest::SetUp();
    // Must be set before an export runs, since the library to load is taken from this variable.
    setenv(VariavelBibliotecaSafeTrace, SAFETRACE_STAND_IN, 1);
    // Fills the hooks of the module; Exporta goes through one of them.
    RegistraIntegracoes();
    // Any answer without the word "falha" should do here; the tests below show it being refused in
    // lower case, upper case and mixed case.
    api.Resposta = TResposta(200, "Recebido");
    // Several rows exist to be told apart in the result. The account has blanks around it, to be
    // trimmed. The barcode must be company 2's, not company 1's nor the product's own. Order 801
    // has output notes 4501 and 4502 and the record shows 4502; of producer notes 55501 and 55499
    // it shows 55501. Order 910 has its own slaughter date and inspection number, which differ
    // from those of the boxes' lots. The farm's city is reached through its postal code.
    Exec(std::string(
             // the company, its partner account and its traceability contact
             "INSERT INTO norva_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, sif)"
             " VALUES (2, 'Frigorífico Norva Ltda', '12.345.678/0001-90', 'MT', 'Cuiabá', '4321');"
             "INSERT INTO norva_ven.parametros (codigo_empresa, integra_safe_trace, url_safe_trace,"
             " usuario_safe_trace, senha_safe_trace, destinatario_safe_trace)"
             " VALUES (2, 1, '") +
         api.Url("/safetrace/envio") + "', ' frigonorva ', ' " + kSenhaSafeTrace +
         " ', 'rastreio@norva.com.br');"
         // a participating customer, its branch (taking part through the group) and one outside
         "INSERT INTO norva_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz, ativo_safe_trace) VALUES"
         " (10, 'Mercado Central', '11222333000181', NULL, 1),"
         " (11, 'Mercado Central Filial', '11222333000262', '11222333000181', 0),"
         " (12, 'Açougue Sem Rastreio', '99888777000166', NULL, 0);"
         "INSERT INTO norva_ven.produto (sequencial_produto, descricao, codigo_barra)"
         " VALUES (500, 'Contrafilé bovino resfriado a vácuo', '7891234567895');"
         "INSERT INTO norva_ven.produto_ean (id_produto_ean, sequencial_produto, codigo_empresa, codigo_ean, padrao)"
         " VALUES (1, 500, 2, '7890000000017', '13'), (2, 500, 1, '7899999999999', '13');"
         // load 700: order 801 with two boxes and two output notes, 802 outside, 803 of the branch
         "INSERT INTO norva_ven.pedido (sequencial_pedido, codigo_cliente, sequencial_romaneio, codigo_empresa)"
         " VALUES (801, 10, 700, 2), (802, 12, 700, 2), (803, 11, 700, 2);"
         "INSERT INTO norva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
         " VALUES (8011, 801, 500), (8031, 803, 500);"
         "INSERT INTO norva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso)"
         " VALUES (1, 8011, 1234.5), (2, 8011, 0.25), (3, 8031, 18.2);"
         "INSERT INTO norva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, nota_saida)"
         " VALUES (1, 801, 4501), (2, 801, 4502), (3, 803, 4510);"
         // the boxes' production table (a hindquarter cut) and its deboning of a quarter lot
         "INSERT INTO norva_pcp.familia (id_familia, descricao) VALUES (1, 'Traseiro');"
         "INSERT INTO norva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_familia) VALUES (900, 2, 1);"
         "INSERT INTO norva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, data_abate, sif)"
         " VALUES (910, 900, '2026-12-07', '7788');"
         "INSERT INTO norva_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_item_pedido_lote, numero_caixa,"
         " data_producao, data_abate, codigo_sif, id_pallet_expedicao) VALUES"
         " (9001, 900, 1, 'CX00000000000012345', '2026-12-10 08:30:00', '2026-12-08', '4321', 'PAL-17'),"
         " (9002, 900, 2, 'CX0002', '2026-12-10 08:31:05', NULL, '4321', NULL),"
         " (9003, 900, 3, 'CX0003', '2026-12-10 09:00:00', NULL, '4321', NULL);"
         "INSERT INTO norva_pcp.lote_entrada (id_lote_entrada, codigo_sif) VALUES (9100, '4321');"
         "INSERT INTO norva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada,"
         " id_registro_abate, data_movimento) VALUES (920, 910, 9100, 930, '2026-12-09 14:00:00');"
         "INSERT INTO norva_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda)"
         " VALUES (940, 9100, 930, 1);"
         // the animal, its lot, the purchase, the farm, the carcass, the receipt's documents
         "INSERT INTO norva_pec.registro_abate (id_registro_abate, id_lote_abate, codigo_empresa, sequencia_abate,"
         " sexo, numero_dentes) VALUES (930, 950, 2, 17, 'M', 4);"
         "INSERT INTO norva_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, data, sequencia)"
         " VALUES (950, 960, '2026-12-08 06:00:00', 3);"
         "INSERT INTO norva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural,"
         " id_entidade_proprietario) VALUES (960, 970, 980);"
         "INSERT INTO norva_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cep, nirf,"
         " numero_car) VALUES (970, 'Fazenda Boa Vista', 980, '78000000', '1234567-8', 'MT-5103403-ABCD');"
         "INSERT INTO norva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj)"
         " VALUES (980, 'José da Silva', 'F', '12345678909');"
         "INSERT INTO norva_fin.cidade (codigo_cidade, nome, uf, latitude, longitude)"
         " VALUES (5103403, 'Cuiabá', 'MT', '-15.601', '-56.097');"
         "INSERT INTO norva_fin.cep (cep, codigo_cidade) VALUES ('78000000', 5103403);"
         "INSERT INTO norva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'Mediana');"
         "INSERT INTO norva_pec.carcaca_pesagem (id_carcaca_pesagem, id_registro_abate, id_qualidade_carcaca,"
         " peso1, peso2) VALUES (990, 930, 1, 140.25, 138.5);"
         "INSERT INTO norva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (1010, 960);"
         "INSERT INTO norva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, numero_nota_fiscal_produtor,"
         " id_recebimento_gado) VALUES (1020, 55501, 1010), (1021, 55499, 1010);"
         "INSERT INTO norva_pec.gta (id_gta, id_recebimento_gado, numero_gta) VALUES (1030, 1010, '998877');"
         "INSERT INTO norva_pec.grupo_especie (id_grupo_especie, descricao) VALUES (1, 'Bovino');"
         "INSERT INTO norva_pec.especie_gado (id_especie_gado, id_grupo_especie) VALUES (1, 1);"
         "INSERT INTO norva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado,"
         " id_especie_gado) VALUES (1, 1010, 1);");
  }
  // The variable belongs to the whole process, so it is removed before later tests can see it.
  void TearDown() override {
    unsetenv(VariavelBibliotecaSafeTrace);
    IntegracaoTest::TearDown();
  }

  // The export's failure text, empty when it went through; called as the document manager
  // calls it, through the module's hook.
  std::string Exporta(double romaneio = 700) {
    // Passed by reference to the export and expected to come back empty after a success. A failure
    // returns from the catch and skips that check.
    std::string xml;
    try {
      EnviaRomaneioSafeTrace(xml, true, 2, romaneio);
    } catch (const Exception& e) {
      // Handed back as text so that a test can compare the whole message, or just its start, in
      // one line.
      return e.Message();
    }
    EXPECT_EQ(xml, "");
    return "";
  }
  // Gives an empty text when the order has no stored record, which the tests use to tell orders
  // that were left out.
  std::string XmlPedido(int pedido) {
    return Scalar("SELECT xml_remessa FROM norva_ven.safetrace_pedido WHERE sequencial_pedido = " +
                  std::to_string(pedido));
  }
  // The slaughter side moved to the link's stand-in schemas, as a deboning-only unit sees it.
  void MoveAbateParaLink() {
    std::string sql =
        "CREATE SCHEMA IF NOT EXISTS master_norva_pec; CREATE SCHEMA IF NOT EXISTS master_norva_ven;"
        "CREATE SCHEMA IF NOT EXISTS master_norva_fin; CREATE SCHEMA IF NOT EXISTS master_norva_fis;";
    for (const char* tabela :
         {"norva_pec.registro_abate", "norva_pec.lote_abate", "norva_pec.ordem_compra_gado",
          "norva_pec.propriedade_rural", "norva_pec.carcaca_pesagem", "norva_pec.qualidade_carcaca",
          "norva_pec.nota_fiscal_produtor", "norva_pec.recebimento_gado", "norva_pec.gta", "norva_pec.grupo_especie",
          "norva_pec.especie_gado", "norva_pec.item_recebimento_gado", "norva_ven.entidade", "norva_fin.cep",
          "norva_fin.cidade", "norva_fis.empresa"}) {
      // Copies the rows as they are at this point, so it has to come before the deletes below in
      // the same script.
      sql += std::string("CREATE TABLE master_") + tabela + " AS SELECT * FROM " + tabela + ";";
    }
    // These six tables are emptied on the local side. An entry that still shows the animal, its
    // lot, the carcass weight or the GTA must therefore have read them from the copies. The other
    // tables keep their rows on both sides, which also checks that the doubled rows do not double
    // the entry.
    for (const char* tabela : {"norva_pec.registro_abate", "norva_pec.lote_abate", "norva_pec.ordem_compra_gado",
                               "norva_pec.carcaca_pesagem", "norva_pec.recebimento_gado", "norva_pec.gta"}) {
      sql += std::string("DELETE FROM ") + tabela + ";";
    }
    // The grants come after the tables are created, because ALL TABLES covers just those that
    // exist when it runs. The inserts then lead from the quarter lot to the link: lot 9100 points
    // to reception item 7001, whose origin is company 3, whose unit has the link MASTER. Company 4
    // has a unit without a link.
    sql +=
        "GRANT USAGE ON SCHEMA master_norva_pec, master_norva_ven, master_norva_fin, master_norva_fis TO norva_user;"
        "GRANT SELECT ON ALL TABLES IN SCHEMA master_norva_pec, master_norva_ven, master_norva_fin,"
        " master_norva_fis TO norva_user;"
        // the quarter lot came from company 3, whose unit the link MASTER reaches
        "INSERT INTO norva_ven.item_recepcao_produto (id_item_recepcao_produto) VALUES (7001);"
        "UPDATE norva_pcp.lote_entrada SET id_item_recepcao_produto = 7001 WHERE id_lote_entrada = 9100;"
        "INSERT INTO norva_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, id_item_recepcao_produto,"
        " codigo_empresa_origem) VALUES (1, 7001, 3);"
        "INSERT INTO norva.unidade (codigo_unidade, codigo_empresa, dblink) VALUES (1, 3, 'MASTER'), (2, 4, NULL);";
    Exec(sql);
  }
};

// The record of order 801 at the slaughter plant.
const std::string kXmlPedido801 =
    "<?xml version=\"1.0\"?>\n"
    "<pedido><tipoProteina>Bovino</tipoProteina><numeroPedido>801</numeroPedido>"
    "<emailRetorno>rastreio@norva.com.br</emailRetorno><sifFrigorifico>4321</sifFrigorifico>"
    "<siglaWebService>SAFETRACE</siglaWebService><entradas><entrada><codigoArquivo>1</codigoArquivo>"
    "<numeroPedido>900</numeroPedido><dataAbate>2026-12-08 06:00:00 UTC</dataAbate><loteAbate>3</loteAbate>"
    "<sequencialAbateLote>17</sequencialAbateLote><sexo>M</sexo><idBanda>1</idBanda><qtdeDentes>4</qtdeDentes>"
    "<acabamento>Mediana</acabamento><pesoCarcacaQuente>140.250</pesoCarcacaQuente>"
    "<dataDesossa>2026-12-09 14:00:00 UTC</dataDesossa><loteDesossa>920</loteDesossa>"
    "<nomeQuarto>Traseiro</nomeQuarto><sifFrigorifico>4321</sifFrigorifico>"
    "<razaosocialFrigorifico>Frigorífico Norva Ltda</razaosocialFrigorifico>"
    "<cnpjFrigorifico>12345678000190</cnpjFrigorifico><ufFrigorifico>MT</ufFrigorifico>"
    "<municipioFrigorifico>Cuiabá</municipioFrigorifico><nomePropriedade>Fazenda Boa Vista</nomePropriedade>"
    "<razaoSocialPropriedade>José da Silva</razaoSocialPropriedade><cnpjPropriedade>12345678909</cnpjPropriedade>"
    "<ufPropriedade>MT</ufPropriedade><nirfPropriedade>1234567-8</nirfPropriedade>"
    "<municipioPropriedade>Cuiabá</municipioPropriedade><latitudePropriedade>-15.601</latitudePropriedade>"
    "<longitudePropriedade>-56.097</longitudePropriedade><CAR>MT-5103403-ABCD</CAR>"
    "<codPropriedade>970</codPropriedade><nfPropriedade>55501</nfPropriedade><GTA>998877</GTA>"
    "<sifDesossa>4321</sifDesossa></entrada></entradas><caixas>"
    "<caixa><codigoArquivo>2</codigoArquivo><numeroPedido>801</numeroPedido>"
    "<codigoProduto>7890000000017</codigoProduto><nomeProduto>Contrafilé bovino resfria</nomeProduto>"
    "<pesoLiquidoProduto>1,234.500</pesoLiquidoProduto><idCaixa>CX0000000000001</idCaixa>"
    "<dataDesossa>2026-12-10 08:30:00 UTC</dataDesossa><loteDesossa><inter>2026-12-08 UTC</inter></loteDesossa>"
    "<sifFrigorifico>4321</sifFrigorifico><numeroNota>4502</numeroNota><palete>PAL-17</palete>"
    "<cnpjDestino>11222333000181</cnpjDestino></caixa>"
    "<caixa><codigoArquivo>2</codigoArquivo><numeroPedido>801</numeroPedido>"
    "<codigoProduto>7890000000017</codigoProduto><nomeProduto>Contrafilé bovino resfria</nomeProduto>"
    "<pesoLiquidoProduto>0.250</pesoLiquidoProduto><idCaixa>CX0002</idCaixa>"
    "<dataDesossa>2026-12-10 08:31:05 UTC</dataDesossa><loteDesossa><inter></inter></loteDesossa>"
    "<sifFrigorifico>4321</sifFrigorifico><numeroNota>4502</numeroNota><palete></palete>"
    "<cnpjDestino>11222333000181</cnpjDestino></caixa></caixas></pedido>";

// The main path: build, store, send and mark. The record of order 801 is compared in full, so its
// rules show in kXmlPedido801. The product name is cut to 25 characters, with the é counted as
// one. The long box number loses its last four characters. A weight of 1234.5 is written as
// 1,234.500. A box without a slaughter date gets an empty inter element.
TEST_F(SafeTraceTest, SlaughterPlantSendsEachStoredOrderAndMarksTheLoadSent) {
  // Fatal, because the checks that follow read records that a failed export may not have stored.
  ASSERT_EQ(Exporta(), "");

  EXPECT_EQ(XmlPedido(801), kXmlPedido801);
  // the branch's order is built and stored through its group, but only the customer's own
  // participation lets it be sent; the customer outside the group has nothing
  EXPECT_NE(XmlPedido(803), "");
  // Customer 12 does not take part and has no head office that does, so its order is skipped
  // without failing the load.
  EXPECT_EQ(XmlPedido(802), "");

  const auto recebidos = api.Recebidos();
  // Three orders in the load, two stored, one sent.
  ASSERT_EQ(recebidos.size(), 1u);
  EXPECT_EQ(recebidos[0].Metodo, "POST");
  EXPECT_EQ(recebidos[0].Caminho, "/safetrace/envio");
  // the library gets the stored text in Windows-1252 and the trimmed account
  EXPECT_EQ(recebidos[0].Corpo, os::Utf8ToCodePage(kXmlPedido801, os::TCodePage::Windows1252));
  // A check that does not lean on the conversion helper: é is the single byte E9 in Windows-1252
  // but two bytes in UTF-8.
  EXPECT_NE(recebidos[0].Corpo.find("Contrafil\xE9"), std::string::npos);
  // Basic authentication encodes the user and the password joined by a colon. The blanks stored
  // around both in SetUp would change this text if they were kept.
  EXPECT_EQ(recebidos[0].Autorizacao, "Basic " + std::string("ZnJpZ29ub3J2YTpTZW5oYURvUGFyY2Vpcm9SYXN0cmVpbw=="));

  // the load's row holds the last order's record; both rows are "E", stamped by the user
  EXPECT_EQ(
      Scalar("SELECT situacao || enviado_manual || (data_envio IS NOT NULL) || (usuario_envio = upper(session_user))"
             " || (usuario_geracao = upper(session_user)) FROM norva_ven.safetrace WHERE sequencial_romaneio = 700"),
      "E0truetruetrue");
  // Order 803 is marked just like 801 although it was not posted, so "E" on an order's row does
  // not prove a request was made for it.
  EXPECT_EQ(Scalar("SELECT string_agg(situacao || enviado_manual, ',' ORDER BY sequencial_pedido)"
                   " FROM norva_ven.safetrace_pedido"),
            "E0,E0");
  // The load has one row for several orders, and what remains in it is the record of the order
  // handled last.
  EXPECT_NE(Scalar("SELECT xml_remessa FROM norva_ven.safetrace").find("<numeroPedido>803</numeroPedido>"),
            std::string::npos);
  // the account never reaches the stored records
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva_ven.safetrace_pedido WHERE xml_remessa LIKE '%" +
                   std::string(kSenhaSafeTrace) + "%'"),
            "0");
  // Notifications are for failures; a load that goes through must leave none.
  EXPECT_EQ(Scalar("SELECT count(*) FROM norva.notificacao"), "0");
}

// Exporting the same load again must update its rows and not add new ones, as the keys are
// compared before and after.
TEST_F(SafeTraceTest, SecondExportReplacesTheRecordsAndKeepsTheirKeys) {
  ASSERT_EQ(Exporta(), "");
  // Read before the second export, for comparison with the keys found after it.
  const std::string id = Scalar("SELECT id_safetrace FROM norva_ven.safetrace");
  const std::string idPedido =
      Scalar("SELECT id_safetrace_pedido FROM norva_ven.safetrace_pedido WHERE sequencial_pedido = 801");
  // The old date and text make a row that was not rewritten easy to tell, and the new weight of
  // box 2 shows that the record is built again from the current data.
  Exec(
      "UPDATE norva_ven.safetrace SET data_geracao = '2020-01-01', xml_remessa = 'velho';"
      "UPDATE norva_ven.item_pedido_lote SET peso = 20 WHERE id_item_pedido_lote = 2");
  ASSERT_EQ(Exporta(), "");
  // Joins three facts in one text: there is still one row, it has the same key, and its date is
  // newer than the one forced above.
  EXPECT_EQ(Scalar("SELECT count(*) || ':' || max(id_safetrace) || ':' || (max(data_geracao) > '2020-01-01')"
                   " FROM norva_ven.safetrace"),
            "1:" + id + ":true");
  EXPECT_EQ(Scalar("SELECT count(*) || ':' || max(id_safetrace_pedido) FROM norva_ven.safetrace_pedido"
                   " WHERE sequencial_pedido = 801"),
            "1:" + idPedido);
  // Box 2 weighed 0.250 in the first export.
  EXPECT_NE(XmlPedido(801).find("<pesoLiquidoProduto>20.000</pesoLiquidoProduto>"), std::string::npos);
}

// The same load seen by a unit that only debones. Its result is compared with the slaughter
// plant's: the entry must be identical, while the boxes take other values.
TEST_F(SafeTraceTest, DeboningUnitReadsOriginFromItsOrdersAndSlaughterFromTheLink) {
  MoveAbateParaLink();
  ASSERT_EQ(Exporta(), "");
  const std::string xml = XmlPedido(801);
  // the box's slaughter date and inspection number come from its production order
  EXPECT_NE(xml.find("<loteDesossa><inter>2026-12-08 UTC</inter></loteDesossa><sifFrigorifico>7788</sifFrigorifico>"),
            std::string::npos)
      << xml;
  // This is box 2, whose lot has no slaughter date: it shows 2026-12-07, the date of order 910. In
  // the slaughter plant's record the same element is empty. Both boxes show inspection number 7788
  // from the order, although their lots say 4321.
  EXPECT_NE(xml.find("<loteDesossa><inter>2026-12-07 UTC</inter></loteDesossa><sifFrigorifico>7788</sifFrigorifico>"),
            std::string::npos)
      << xml;
  // the entry is read through the link's stand-ins, once although the link's part and the
  // boxes' table repeat it
  const std::string entrada = kXmlPedido801.substr(
      kXmlPedido801.find("<entradas>"), kXmlPedido801.find("</entradas>") - kXmlPedido801.find("<entradas>"));
  // The piece cut from the expected record ends right after its only entry. Closing the list there
  // means a second entry in the result would break the match.
  EXPECT_NE(xml.find(entrada + "</entradas>"), std::string::npos) << xml;
}

// The trace now has one more step. Boxes of table 900 come from order 910, which weighed lot 9200;
// that lot was made in table 901, whose order 911 weighed the quarter lot 9100. Only from there
// can the animal be reached.
TEST_F(SafeTraceTest, TwoStepTraceFollowsAnIntermediateDeboning) {
  // the boxes' table now debones an intermediate lot (table 901), whose own deboning weighed
  // the quarter lot
  Exec(
      "UPDATE norva_pec.pesagem_desossa SET id_ordem_producao = 911, data_movimento = '2026-12-09 10:00:00'"
      " WHERE id_pesagem_desossa = 920;"
      "INSERT INTO norva_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_familia) VALUES (901, 2, 1);"
      "INSERT INTO norva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (911, 901);"
      "INSERT INTO norva_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, codigo_sif)"
      " VALUES (9200, 901, 500, '4321');"
      "INSERT INTO norva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, data_movimento)"
      " VALUES (921, 910, 9200, '2026-12-09 16:00:00')");
  ASSERT_EQ(Exporta(), "");
  const std::string xml = XmlPedido(801);
  // The number of the entry is the table where the quarter lot was deboned, 901, and no longer
  // 900, the table of the boxes.
  EXPECT_NE(xml.find("<numeroPedido>901</numeroPedido><dataAbate>2026-12-08 06:00:00 UTC</dataAbate>"),
            std::string::npos)
      << xml;
  // Date and lot come from weighing 920, the one of the quarter lot. The intermediate weighing
  // 921, at 16:00, must not show.
  EXPECT_NE(xml.find("<dataDesossa>2026-12-09 10:00:00 UTC</dataDesossa><loteDesossa>920</loteDesossa>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<razaoSocialPropriedade>José da Silva</razaoSocialPropriedade>"), std::string::npos);
  // The second search starts one character after the first match, so finding nothing means there
  // is no other entry.
  EXPECT_EQ(xml.find("<entrada>", xml.find("<entrada>") + 1), std::string::npos) << "one entry";
}

// An order without boxes is still stored, and the export does not fail because of it.
TEST_F(SafeTraceTest, OrderWithoutBoxesGivesEmptyLists) {
  Exec("DELETE FROM norva_ven.item_pedido_lote WHERE sequencial_item_pedido = 8011");
  ASSERT_EQ(Exporta(), "");
  // The protein type is empty as well, since it is reached through the boxes and their animal. The
  // empty lists are written as self-closing elements, while empty texts keep both tags.
  EXPECT_EQ(XmlPedido(801),
            "<?xml version=\"1.0\"?>\n"
            "<pedido><tipoProteina></tipoProteina><numeroPedido>801</numeroPedido>"
            "<emailRetorno>rastreio@norva.com.br</emailRetorno><sifFrigorifico>4321</sifFrigorifico>"
            "<siglaWebService>SAFETRACE</siglaWebService><entradas/><caixas/></pedido>");
}

TEST_F(SafeTraceTest, MissingParametersRaiseInOrderAndTouchNothing) {
  // In the order in which the export checks them; the loop below depends on it.
  const struct {
    const char* coluna;
    const char* mensagem;
  } casos[] = {
      {"url_safe_trace", "URL do webservice não está parametrizado!"},
      {"usuario_safe_trace", "O Usuário do webservice não está parametrizado!"},
      {"senha_safe_trace", "A Senha do webservice não está parametrizado!"},
      {"destinatario_safe_trace",
       "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"},
  };
  // cleared from the last to the first, each message is the first missing one's
  for (int i = 3; i >= 0; --i) {
    // A cleared column stays cleared, so each round has one more missing than the last. On the
    // second round both the password and the recipient are missing and the message is about the
    // password, which proves that it is checked first.
    Exec(std::string("UPDATE norva_ven.parametros SET ") + casos[i].coluna + " = NULL WHERE codigo_empresa = 2");
    EXPECT_EQ(Exporta(), casos[i].mensagem);
  }
  // All four parameters are still missing at this point. An empty result shows that the switch is
  // looked at before them.
  Exec("UPDATE norva_ven.parametros SET integra_safe_trace = 0");
  EXPECT_EQ(Exporta(), "");
  // Covers the four failures too: a missing parameter leaves neither a load row nor a
  // notification, unlike the failures of the next test.
  EXPECT_EQ(Scalar("SELECT (SELECT count(*) FROM norva_ven.safetrace) + (SELECT count(*) FROM norva.notificacao)"),
            "0");
  EXPECT_TRUE(api.Recebidos().empty());
}

// Each case breaks one step and checks the error given to the caller, the state left in the tables
// and the notification queued.
TEST_F(SafeTraceTest, FailuresMarkTheLoadPendingAndQueueTheNotification) {
  // Text 41 has a subject, a placeholder for the load's number and an ending meant to be followed
  // by the partner's answer. Text 42 has neither subject nor message, so the default ones are
  // used. Both belong to process 5, which supplies the sender.
  Exec(
      "INSERT INTO norva.processo_notificacao (id_processo_notificacao, remetente_default)"
      " VALUES (5, 'sistema@norva.com.br');"
      "INSERT INTO norva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES"
      " (41, 5, 'Rastreio recusado', 'Romaneio <Sequencial_Romaneio> recusado: '), (42, 5, NULL, NULL)");
  // The message used when there is no template text. The partner's answer is added to its end when
  // there is one.
  const std::string padrao = "Falha ao enviar o XML de Integração Safe Trace para o romanenio 700.";
  // preparo selects what is broken: empty keeps the working library, "produto" spoils a product
  // code, and any other value is the library to load. The caller's error carries " Pedido: 801"
  // after the partner's answer, but the notification has the answer alone: "falha x" becomes
  // "Romaneio 700 recusado: falha x".
  const struct {
    const char* caso;
    std::string preparo;
    TResposta resposta;
    std::string erro;
    const char* autoTexto;
    std::string assunto, mensagem, remetente;
    bool enviou801;  // the first order was stored before the failure
  } casos[] = {
      {"biblioteca ausente",
       "/nao/existe/DLLSafeTrace.so",
       {},
       "DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.",
       "NULL",
       "Falha envio/estrutura Integração Safe Trace",
       padrao,
       "",
       true},
      // a bare name is the file of the working folder, never one the loader finds on its path
      {"nome sem pasta",
       "libc.so.6",
       {},
       "DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.",
       "NULL",
       "Falha envio/estrutura Integração Safe Trace",
       padrao,
       "",
       true},
      {"parceiro recusa",
       "",
       {200, "falha x"},
       "falha x Pedido: 801",
       "41",
       "Rastreio recusado",
       "Romaneio 700 recusado: falha x",
       "sistema@norva.com.br",
       true},
      {"modelo sem textos",
       "",
       {200, "Registro com FALHA"},
       "Registro com FALHA Pedido: 801",
       "42",
       "Falha envio/estrutura Integração Safe Trace",
       padrao + "Registro com FALHA",
       "sistema@norva.com.br",
       true},
      {"biblioteca sem a rotina",
       SAFETRACE_SEM_ENVIO,
       {},
       "Falha na comunicação com o WebService Safe Trace ",
       "NULL",
       "Falha envio/estrutura Integração Safe Trace",
       padrao,
       "",
       true},
      {"código de produto inválido",
       "produto",
       {},
       "Erro na geração dos dados de Integração Safe Trace: ",
       "NULL",
       "Falha envio/estrutura Integração Safe Trace",
       padrao,
       "",
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Puts back what an earlier case changed. The stored records are deleted too, because the
    // checks below count rows and read the load's state without a filter.
    Exec(std::string("DELETE FROM norva.notificacao; DELETE FROM norva_ven.safetrace; DELETE FROM "
                     "norva_ven.safetrace_pedido;"
                     "UPDATE norva_ven.produto SET codigo_barra = '7891234567895';"
                     "UPDATE norva_ven.produto_ean SET codigo_ean = '7890000000017' WHERE id_produto_ean = 1;"
                     "UPDATE norva_ven.parametros SET id_auto_texto_safe_trace = ") +
         c.autoTexto);
    // The letter in the code makes the record itself impossible to build, so this case fails
    // before order 801 is stored. It leaves the library variable as it was.
    if (c.preparo == "produto")
      Exec("UPDATE norva_ven.produto_ean SET codigo_ean = '78900A0000017' WHERE id_produto_ean = 1");
    else if (!c.preparo.empty())
      setenv(VariavelBibliotecaSafeTrace, c.preparo.c_str(), 1);
    else
      setenv(VariavelBibliotecaSafeTrace, SAFETRACE_STAND_IN, 1);
    api.Resposta = c.resposta;

    const std::string erro = Exporta();
    // rfind with position 0 tests the start of the text only, as some errors go on with details
    // that are not compared.
    EXPECT_EQ(erro.rfind("Falha no envio do XML. Erro: " + c.erro, 0), 0u) << erro;
    // An empty result means there is no row for the load, as in the case where its data could not
    // be built.
    EXPECT_EQ(Scalar("SELECT situacao FROM norva_ven.safetrace"), c.enviou801 ? "P" : "");
    EXPECT_EQ(Scalar("SELECT count(*) FROM norva_ven.safetrace_pedido WHERE sequencial_pedido = 801"),
              c.enviou801 ? "1" : "0");
    EXPECT_EQ(Scalar("SELECT count(*) FROM norva_ven.safetrace_pedido WHERE sequencial_pedido = 803"), "0")
        << "the export stops at the failing order";
    // One notification for each failed load, whichever step failed.
    EXPECT_EQ(Scalar("SELECT count(*) FROM norva.notificacao"), "1");
    // concat_ws skips nulls, so the sender is turned into an empty text to keep its place between
    // the bars. It writes booleans as t, where the || used earlier gives true. The key must be
    // that of the load's row, or 0 when no row was stored.
    EXPECT_EQ(Scalar("SELECT concat_ws('|', tipo, destinatario, assunto, mensagem, enviado, tabela, codigo_empresa,"
                     " coalesce(remetente, ''), data_criacao = current_date, usuario_criacao = upper(session_user),"
                     " chave = coalesce((SELECT id_safetrace::text FROM norva_ven.safetrace), '0'))"
                     " FROM norva.notificacao"),
              "E|rastreio@norva.com.br|" + c.assunto + "|" + c.mensagem + "|0|NORVA_VEN.SAFETRACE|2|" + c.remetente +
                  "|t|t|t");
  }
  setenv(VariavelBibliotecaSafeTrace, SAFETRACE_STAND_IN, 1);
}

TEST_F(SafeTraceTest, ClosedPartnerGivesTheLibrarysFailure) {
  Exec("UPDATE norva_ven.parametros SET url_safe_trace = 'http://127.0.0.1:" + std::to_string(PortaFechada()) +
       "/envio'");
  const std::string erro = Exporta();
  // Only the start is compared, because the reason is worded by the HTTP library.
  EXPECT_EQ(erro.rfind("Falha no envio do XML. Erro: FALHA ", 0), 0u) << erro;
  // The order being sent is named at the end, after the library's reason.
  EXPECT_NE(erro.find(" Pedido: 801"), std::string::npos);
  EXPECT_EQ(Scalar("SELECT situacao FROM norva_ven.safetrace"), "P");
}

TEST_F(SafeTraceTest, PartnersAnswerInWindows1252IsReadBack) {
  // The accented letters are single bytes here and would not be valid UTF-8, so the answer has to
  // be converted before it is used.
  api.Resposta = TResposta(200, os::Utf8ToCodePage("Falha: não há dados", os::TCodePage::Windows1252));
  EXPECT_EQ(Exporta(), "Falha no envio do XML. Erro: Falha: não há dados Pedido: 801");
  // The notification must hold the converted text as well, not just the error given to the caller.
  EXPECT_NE(Scalar("SELECT mensagem FROM norva.notificacao").find("não há dados"), std::string::npos);
}

// A second failure while reporting the first. It must not hide the original error nor stop the
// load from being marked.
TEST_F(SafeTraceTest, NotificationThatCannotBeWrittenIsShownAndTheExportStillFails) {
  recv::testing::ScriptedDriver ui;
  // The driver has to be in place before the export, since it is what answers the message box; the
  // text must match in full.
  ui.ExpectMessage("Erro ao gerar Notificação. Erro: Sequence NORVA.SQ_NOTIFICACAO não existe!").Answer(mrOk);
  // Without its sequence no key can be taken for the notification.
  Exec("DROP SEQUENCE norva.sq_notificacao");
  setenv(VariavelBibliotecaSafeTrace, "/nao/existe/DLLSafeTrace.so", 1);
  // The caller still gets the library's error; the one about the notification appears on the
  // screen only.
  EXPECT_EQ(Exporta(),
            "Falha no envio do XML. Erro: DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.");
  // The pending mark is kept even though the notification was lost.
  EXPECT_EQ(Scalar("SELECT situacao FROM norva_ven.safetrace"), "P");
  EXPECT_EQ(ui.Messages().size(), 1u);
  EXPECT_EQ(ui.Messages()[0].request.Type, mtError);
}

TEST(SafeTraceLog, EachLineIsAddedToTheManagersLog) {
  recv::testing::ScriptedDriver ui;
  TMemo log(nullptr);
  // The hook is pointed straight at the routine, so this test needs neither the registration nor
  // the database.
  AdicionaLogSafeTrace = &U_IntegracaoSafeTrace::AdicionaLog;
  AdicionaLogSafeTrace(log, "Romaneio 700: enviando", clBlack);
  AdicionaLogSafeTrace(log, "Romaneio 700: enviado", clGreen);
  // Two lines after two calls: the log is added to, not replaced. The colours passed in are not
  // checked.
  EXPECT_EQ(log.Lines().Count(), 2);
  EXPECT_EQ(log.Lines()[1], "Romaneio 700: enviado");
}

// Calls the XML routine directly with a record built by hand, without database or library.
TEST(SafeTraceXml, RecordIsWrittenWithoutEnvelopeAndSavedWhenAskedTo) {
  romaneio r;
  r.pedidos.push_back({});
  // Has the characters that XML reserves, to see them escaped in the text.
  r.pedidos[0].numeroPedido = "5 & <6>";
  std::string xml;
  // The process number in the name keeps runs that go on at the same time out of each other's
  // folder.
  const auto pasta = std::filesystem::temp_directory_path() / ("safetrace_" + std::to_string(getpid()));
  std::filesystem::create_directories(pasta);
  // The path ends in a slash, so it names a folder, and the file in it gets the routine's fixed
  // name.
  GeraXmlSafeTrace(r, pasta.string() + "/", xml);
  // Fields left empty are still written, and a whole load has the list element around its orders,
  // which the stored record of a single order does not.
  EXPECT_EQ(xml,
            "<?xml version=\"1.0\"?>\n"
            "<pedidos><pedido><tipoProteina></tipoProteina><numeroPedido>5 &amp; &lt;6&gt;</numeroPedido>"
            "<emailRetorno></emailRetorno><sifFrigorifico></sifFrigorifico><siglaWebService></siglaWebService>"
            "<entradas/><caixas/></pedido></pedidos>");
  std::ifstream salvo(pasta / "XMLEnvioSafeTrace.xml");
  // The extra parentheses around the first argument are needed: without them C++ reads the line as
  // the declaration of a function.
  std::string texto((std::istreambuf_iterator<char>(salvo)), std::istreambuf_iterator<char>());
  // The file keeps the envelope that the returned text leaves out.
  EXPECT_NE(texto.find("<Envelope><Body><romaneio><pedidos>"), std::string::npos) << texto;
  // a folder that does not exist saves nothing and still gives the text
  GeraXmlSafeTrace(r, (pasta / "nao_existe" / "a.xml").string(), xml);
  // The missing folder is not created either.
  EXPECT_FALSE(std::filesystem::exists(pasta / "nao_existe"));
  std::filesystem::remove_all(pasta);
}

TEST(SafeTraceInterface, LeitorCarnesWSIsRegisteredInTheConfiguredNamespace) {
  // A registry of its own, so the entry is not left behind for other tests.
  TInvokableClassRegistry registro;
  RegisterLeitorCarnesWS(registro, "http://parceiro.exemplo/rastreio");
  // The entry is looked up by the interface, not by its namespace, so the configured address can
  // change without affecting the search.
  const TRegisteredInterface& entrada = registro.Entry(LeitorCarnesWS());
  EXPECT_EQ(entrada.Namespace, "http://parceiro.exemplo/rastreio");
  EXPECT_EQ(entrada.WSDLEncoding, "UTF-8");
  EXPECT_EQ(entrada.InvokeOptions, ioDocument);
  // The action is empty for this operation, whatever namespace was registered.
  EXPECT_EQ(entrada.SOAPAction("xml"), "");
  // The identifier is part of the interface's contract, so a change to it must show up here.
  EXPECT_EQ(LeitorCarnesWS().Guid(), "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}");
}

}  // namespace
