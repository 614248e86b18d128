// The CT-e TX2 text: whole texts of the three layout generations compared byte for byte with
// hand-checked files (edoc/tests/golden), and the rules of the main block, the pre-send check,
// the state list, the batch header, the taker's addresses and the copy on the row.
#include "edoc/U_eDoc.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string Golden(const std::string& nome) {
  std::ifstream f(std::filesystem::path(EDOC_GOLDEN_DIR) / nome, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

Variant N(double v) { return Variant(v); }

// An empty result means the two texts are equal, so tests compare it with "" and a failure prints
// the first differing line instead of two whole texts.
std::string PrimeiraDiferenca(const std::string& obtido, const std::string& esperado) {
  if (obtido == esperado) return {};
  std::istringstream a(obtido), b(esperado);
  std::string la, lb;
  // The loop needs no end condition: it returns when both texts run out, and a text that runs out
  // first makes the flags differ, which returns too.
  for (int n = 1;; ++n) {
    // Both reads run on every pass, even when the first one fails, so the two texts stay on the
    // same line number.
    const bool ta = static_cast<bool>(std::getline(a, la)), tb = static_cast<bool>(std::getline(b, lb));
    // Reached when the strings differ but all their lines agree, as with "a\n" against "a". A
    // stray carriage return is not reported here, because getline splits on the line feed alone
    // and leaves it in the line.
    if (!ta && !tb) return "differ only in line ends";
    // The flags are compared as well as the texts, because a side that has ended can hold the same
    // string as an empty line on the other side.
    if (la != lb || ta != tb)
      return "line " + std::to_string(n) + ": got [" + (ta ? la : "<end>") + "] want [" + (tb ? lb : "<end>") + "]";
  }
}

// The composed text against its golden file.
std::string Confere(const TCTe& cte, const std::string& nome) {
  // Text() ends its lines with a bare line feed, so the golden files must be kept that way; the
  // CRLF form belongs to the copy stored on the row.
  return PrimeiraDiferenca(cte.CTe.Text(), Golden(nome));
}

// The 44 digits repeat values of the row that CTe() inserts: 31 for the state, 03487152000159 for
// the issuer, 57 for the model, 1234 for the number, 00879010 for the CCT and the final 3 for
// CHAVE_ACESSO_DV. Change those together. Rows get this same key whatever their id, unless extra
// replaces it.
constexpr const char* kChave = "31261203487152000159570010000012341008790103";

// GoogleTest builds this fixture anew for each test. A test inserts rows with CTe() and Grupos(),
// lets Compoe() build the text from them, then compares it whole through Confere() or line by line
// through Valor().
class CTeTX2Test : public testing::Test {
protected:
  // The order matters: the database is pointed at the test server and opened, the parameters are
  // set, and the form is made last, when the connection and the company's row are already there.
  CTeTX2Test() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // An existing row for company 1 is left untouched, delimiter included; the update that follows
    // sets the values the tests depend on either way.
    Executa(
        "INSERT INTO NORVA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_DELIMITADOR) VALUES (1, '|')\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO NOTHING");
    // VERSAO_CTE_MODAL drives the batch header, while the layout of a single CT-e comes from
    // VERSAO_MODAL on its own row. The hash is off by default, so the composed texts do not depend
    // on the RECV_EDOC_CSRT environment variable.
    Executa(
        "UPDATE NORVA_NFE.PARAMETROS SET VERSAO_CTE_MODAL = '4.00', ENVIA_HASH_RESP_TECNICO = 0,\n"
        "  ID_CSRT_RESP_TECNICO = 1, CNPJ_RESP_TECNICO = '11222333000181', NOME_RESP_TECNICO = 'SUPORTE FISCAL',\n"
        "  EMAIL_RESP_TECNICO = 'fiscal@norva.com.br', FONE_RESP_TECNICO = '3432114000' WHERE CODIGO_EMPRESA = 1");
    form = MakeComponent<TF_eDoc>(nullptr);
  }

  // A freight from the packer in Uberlândia (MG) to a butcher in São Paulo, billed to a trading
  // company in Goiânia (taker role 4), carrying two NF-e.
  static void CTe(double id, const std::string& versao, const std::string& extra = {}) {
    // Columns and values pair up by position, so a new column needs its value at the same place.
    // The amounts agree with each other: 12% of 3850.00 is 462.00, the 18% to 12% difference is
    // 231.00 and 2% is 77.00. The receiver has a name and an address but no CNPJ, which the party
    // name test relies on.
    Executa(
        "INSERT INTO NORVA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, FECHADO, ESPECIE, SERIE, NUMERO_CTE,\n"
        "  DATA_EMISSAO, VERSAO_MODAL, CHAVE_ACESSO, CCT, CFOP, CFOP_DESCRICAO, FORMA_PAGAMENTO,\n"
        "  MODELO_DOCUMENTO_FISCAL, TIPO_IMPRESSAO, FORMA_EMISSAO, CHAVE_ACESSO_DV, TIPO_AMBIENTE, TIPO_CTE,\n"
        "  PROCESSO_EMISSAO_CTE, PROCESSO_EMISSAO_CTE_VERSAO, EMITENTE_UF_CODIGO_IBGE, EMITENTE_CNPJ,\n"
        "  EMITENTE_INSCRICAO_ESTADUAL, EMITENTE_RAZAO_SOCIAL, EMITENTE_NOME_FANTASIA, EMITENTE_FONE,\n"
        "  EMITENTE_LOGRADOURO, EMITENTE_NUMERO, EMITENTE_BAIRRO, EMITENTE_CIDADE_CODIGO_IBGE, EMITENTE_CIDADE,\n"
        "  EMITENTE_CEP, EMITENTE_UF, MODAL, TIPO_SERVICO, CIDADE_INICIO_CODIGO_IBGE, CIDADE_INICIO, UF_INICIO,\n"
        "  CIDADE_FIM_CODIGO_IBGE, CIDADE_FIM, UF_FIM, RETIRA, TOMADOR_PAPEL, ID_ENTIDADE_TOMADOR,\n"
        "  TOM_NAOCONTRIBUINTE_ICMS, TOMADOR_CNPJ, TOMADOR_INSCRICAO_ESTADUAL, TOMADOR_RAZAO_SOCIAL,\n"
        "  TOMADOR_TELEFONE, TOMADOR_LOGRADOURO, TOMADOR_NUMERO, TOMADOR_BAIRRO, TOMADOR_CIDADE_CODIGO_IBGE,\n"
        "  TOMADOR_CIDADE, TOMADOR_CEP, TOMADOR_UF, TOMADOR_PAIS_CODIGO_IBGE, TOMADOR_PAIS, OBSERVACOES_GERAIS,\n"
        "  ID_ENTIDADE_REMETENTE, REMETENTE_CNPJ, REMETENTE_INSCRICAO_ESTADUAL, REMETENTE_RAZAO_SOCIAL,\n"
        "  REMETENTE_FONE, REMETENTE_LOGRADOURO, REMETENTE_NUMERO, REMETENTE_BAIRRO, REMETENTE_CIDADE_CODIGO_IBGE,\n"
        "  REMETENTE_CIDADE, REMETENTE_CEP, REMETENTE_UF, REMETENTE_PAIS_CODIGO_IBGE, REMETENTE_PAIS,\n"
        "  EXPEDIDOR_CNPJ, EXPEDIDOR_INSCRICAO_ESTADUAL, EXPEDIDOR_RAZAO_SOCIAL, EXPEDIDOR_ENDERECO,\n"
        "  EXPEDIDOR_NUMERO, EXPEDIDOR_BAIRRO, EXPEDIDOR_CIDADE_CODIGO_IBGE, EXPEDIDOR_CIDADE, EXPEDIDOR_CEP,\n"
        "  EXPEDIDOR_UF, RECEBEDOR_RAZAO_SOCIAL, RECEBEDOR_ENDERECO, RECEBEDOR_UF,\n"
        "  ID_ENTIDADE_DESTINATARIO, DESTINATARIO_CNPJ, DESTINATARIO_INSCRI_ESTADUAL, DESTINATARIO_RAZAO_SOCIAL,\n"
        "  DESTINATARIO_FONE, DESTINATARIO_LOGRADOURO, DESTINATARIO_NUMERO, DESTINATARIO_BAIRRO,\n"
        "  DESTINATARIO_CIDADE_COD_IBGE, DESTINATARIO_CIDADE, DESTINATARIO_CEP, DESTINATARIO_UF,\n"
        "  DESTINATARIO_PAIS_CODIGO_IBGE, DESTINATARIO_PAIS, DESTINATARIO_EMAIL, REGIME_TRIBUTARIO,\n"
        "  VALOR_PRESTACAO_SERVICO_TOTAL, VALOR_PRESTACAO_SERV_RECEBER, ICMS_CST, ICMS_BASE_CALCULO, ICMS_ALIQUOTA,\n"
        "  ICMS_VALOR, VALOR_TOTAL_CARGA, PRODUTO_PREDOMINANTE, MRODO_RNTRC, MRODO_DATA_PREVISAO_ENTREGA,\n"
        "  MRODO_LOTACAO, REGISTRO_CIOT, DIFAL_BASE_CALCULO_UF_DESTINO, DIFAL_ALIQUOTA_UF_DESTINO,\n"
        "  DIFAL_ALIQUOTA_INTERESTADUAL, DIFAL_PERCENTUAL_PARTILHA, DIFAL_VALOR_ICMS_UF_DESTINO,\n"
        "  DIFAL_VALOR_ICMS_UF_INICIO, DIFAL_PERCENTUAL_COMBATE_POBRE, DIFAL_VALOR_COMBATE_POBREZA)\n"
        "VALUES (:ID, 1, 'D', 1, 'CTE', '1', 1234, TIMESTAMP '2026-12-18 14:30:00', :VERSAO, :CHAVE,\n"
        "  '00879010', '6352', 'PRESTACAO DE SERVICO DE TRANSPORTE', 1, '57', 1, 1, 3, 1, 0, 0, 'RECV 2.0', '31',\n"
        "  '03487152000159', '7021234560012', 'FRIGORIFICO SERRA DOURADA LTDA', 'SERRA DOURADA', '3432114000',\n"
        "  'RODOVIA BR-050 KM 12', 'SN', 'DISTRITO INDUSTRIAL', '3170206', 'UBERLANDIA', '38402000', 'MG', '01', 0,\n"
        "  '3170206', 'UBERLANDIA', 'MG', '3550308', 'SAO PAULO', 'SP', 1, 4, 87950, 0, '07442810000130',\n"
        "  '104567890', 'CERRADO TRADING DE ALIMENTOS LTDA', '6232124000', 'AVENIDA T-63', '1500', 'SETOR BUENO',\n"
        "  '5208707', 'GOIANIA', '74230100', 'GO', '1058', 'BRASIL', 'CARGA REFRIGERADA A -18 GRAUS', 87951,\n"
        "  '03487152000159', '7021234560012', 'FRIGORIFICO SERRA DOURADA LTDA', '3432114000', 'RODOVIA BR-050 KM 12',\n"
        "  'SN', 'DISTRITO INDUSTRIAL', '3170206', 'UBERLANDIA', '38402000', 'MG', '1058', 'BRASIL',\n"
        "  '03487152000230', '7021234560190', 'SERRA DOURADA ENTREPOSTO', 'AVENIDA JOAO NAVES DE AVILA', '4100',\n"
        "  'SANTA MONICA', '3170206', 'UBERLANDIA', '38408100', 'MG', 'DOCA SEM CADASTRO', 'RUA SEM NUMERO', 'SP',\n"
        "  87952, '61585865000151', '110042490114', 'CASA DE CARNES PAULISTA LTDA', '1132765400',\n"
        "  'RUA DOS ACOUGUEIROS', '120', 'MOOCA', '3550308', 'SAO PAULO', '03102000', 'SP', '1058', 'BRASIL',\n"
        "  'compras@casapaulista.com.br', 3, 3850.00, 3850.00, '00', 3850.00, 12.00, 462.00, 24524.00,\n"
        "  'CARNE BOVINA CONGELADA', '44556677', DATE '2026-12-20', 0, '123456789012', 3850.00, 18.00, 12.00,\n"
        "  100.00, 231.00, 0.00, 2.00, 77.00)",
        {{"ID", N(id)}, {"VERSAO", Variant(versao)}, {"CHAVE", Variant(kChave)}});
    // extra is a list of SQL assignments pasted in as text, so callers quote their own literals.
    // It runs after the insert and therefore wins over the base values.
    if (!extra.empty()) Executa("UPDATE NORVA_FIS.CTE SET " + extra + " WHERE ID_CTE = :ID", {{"ID", N(id)}});
  }

  // The groups: two NF-e carried, two value components, the cargo in kilograms and boxes, the
  // previous documents of another carrier, the tractor with two trailers and their drivers.
  static void Grupos(double id) {
    // Child ids are the CT-e's id times ten plus a counter, so 87901 gets 879011 and 879012. Tests
    // use these ids to alter single rows and must start at 879013 when they add vehicles.
    Executa(
        "INSERT INTO NORVA_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, MODELO, NFE_CHAVE_ACESSO, NFE_PIN) VALUES\n"
        "  (:ID * 10 + 1, :ID, 55, '31261203487152000159550010000045121000871015', NULL),\n"
        "  (:ID * 10 + 2, :ID, 55, '31261203487152000159550010000045131000871021', '123456')",
        {{"ID", N(id)}});
    // Materials and components have fixed ids not derived from the CT-e, so a second call for
    // another CT-e meets them again and has to skip them.
    Executa(
        "INSERT INTO NORVA_MAT.MATERIAL (CODIGO_MATERIAL, NOME) VALUES (87901, 'FRETE PESO POR TONELADA'),\n"
        "  (87902, 'PEDAGIO') ON CONFLICT DO NOTHING");
    Executa(
        "INSERT INTO NORVA_FIS.CTE_COMPONENTE_TRANSPORTE (ID_CTE_COMPONENTE_TRANSPORTE, CODIGO_MATERIAL)\n"
        "VALUES (87901, 87901), (87902, 87902) ON CONFLICT DO NOTHING");
    // The two components, 3720.00 and 130.00, add up to the 3850.00 that CTe() stores as the
    // service total; change one and the row no longer agrees with its parts.
    Executa(
        "INSERT INTO NORVA_FIS.CTE_SERVICO_COMPONENTE (ID_CTE_SERVICO_COMPONENTE, ID_CTE, "
        "ID_CTE_COMPONENTE_TRANSPORTE,\n"
        "  VALOR) VALUES (:ID * 10 + 1, :ID, 87901, 3720.00), (:ID * 10 + 2, :ID, 87902, 130.00)",
        {{"ID", N(id)}});
    Executa(
        "INSERT INTO NORVA_FIS.CTE_CARGA (ID_CTE_CARGA, ID_CTE, CODIGO_UNIDADE_MEDIDA, TIPO_MEDIDA, QUANTIDADE)\n"
        "VALUES (:ID * 10 + 1, :ID, '01', 'KG', 6020.5), (:ID * 10 + 2, :ID, '07', 'CAIXAS', 240)",
        {{"ID", N(id)}});
    // Both keys carry CNPJ 07442810000130, the taker's, and not the issuer's.
    Executa(
        "INSERT INTO NORVA_FIS.CTE_DOCANTERIOR (ID_CTE_DOCANTERIOR, ID_CTE, CHAVE_ACESSO) VALUES\n"
        "  (:ID * 10 + 1, :ID, '52261207442810000130570010000007711000077110'),\n"
        "  (:ID * 10 + 2, :ID, '52261207442810000130570010000007721000077127')",
        {{"ID", N(id)}});
    // The first vehicle has full owner data, with a punctuated CNPJ and a lower case "isento"; the
    // second leaves its owner, body and wheel columns null. Between them the composer meets both
    // filled and empty vehicle fields.
    Executa(
        "INSERT INTO NORVA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, CODIGO_EQUIPAMENTO, RENAVAM, PLACA_VEICULO, TARA,\n"
        "  CAPACIDADE_KG, CAPACIDADE_M3, TIPO_PROPRIEDADE_VEICULO, TIPO_RODADO, TIPO_CARROCERIA, UF_VEICULO,\n"
        "  PROPRIETARIO_TIPO_PESSOA, PROPRIETARIO_CPF_CNPJ, PROPRIETARIO_RNTRC, PROPRIETARIO_NOME,\n"
        "  PROPRIETARIO_INSCRICAO_ESTADUAL, PROPRIETARIO_UF) VALUES\n"
        "  (:ID * 10 + 1, :ID, 301, '1122334', 'QRT4F55', 7800, 30000, 90, 'T', '03', '02', 'MG', 'J',\n"
        "   '07.442.810/0001-30', '445566', 'CERRADO TRADING DE ALIMENTOS LTDA', 'isento', 'GO'),\n"
        "  (:ID * 10 + 2, :ID, 300, '987654321', 'QRT4E21', 9200, 0, NULL, 'P', NULL, NULL, 'MG', NULL, NULL,\n"
        "   NULL, NULL, NULL, NULL)",
        {{"ID", N(id)}});
    Executa(
        "INSERT INTO NORVA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, ID_CTE, NOME, CPF) VALUES\n"
        "  (:ID * 10 + 1, :ID, 'JOSE APARECIDO DA SILVA', '123.456.789-09'),\n"
        "  (:ID * 10 + 2, :ID, 'MARCOS ANTONIO REIS', '98765432100')",
        {{"ID", N(id)}});
    // The taker is the one party given an ENTIDADE row here. A test that makes the recipient the
    // taker has to insert 87952 itself.
    Executa(
        "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, RG_INSCRICAO, UF) VALUES\n"
        "  (87950, 'CERRADO TRADING DE ALIMENTOS LTDA', '07442810000130', '104567890', 'GO') ON CONFLICT DO NOTHING");
    // Two addresses are of type FA and one is FI; the addresses test expects the FI one to be left
    // out.
    Executa(
        "INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES\n"
        "  (87950, 87950, 'FA', 'faturamento@cerradotrading.com.br'), (87951, 87950, 'FA', "
        "'fiscal@cerradotrading.com.br'),\n"
        "  (87952, 87950, 'FI', 'financeiro@cerradotrading.com.br') ON CONFLICT DO NOTHING");
  }

  // An open dataset keeps the row it fetched, so this must be called again after an update of
  // PARAMETROS. The batch tests depend on it, while the tests of gerarTX2CTe run without it.
  void AbreParametros() {
    form->Q_Parametros.Close();
    form->Q_Parametros.ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
    form->Q_Parametros.Open();
  }

  // Starts from an empty record, so no text or key of an earlier composition can leak into the
  // result. A test that wants leftovers in the record calls gerarTX2CTe itself.
  TCTe Compoe(int id) {
    TCTe cte;
    cte.id_cte = id;
    form->gerarTX2CTe(cte);
    return cte;
  }

  // A missing line comes back as "<ausente>", which keeps it apart from a line that is present
  // with an empty value.
  static std::string Valor(const TCTe& cte, const std::string& id) {
    const int i = cte.CTe.IndexOfName(id);
    return i < 0 ? "<ausente>" : cte.CTe.ValueFromIndex(i);
  }

  // Members are destroyed in reverse order: the form goes first, then the driver and the
  // connection, and the server last. Moving the form above the database would leave it alive after
  // its connection is gone.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_eDoc> form;
};

// The composer is checked on three results of one call: the key it puts in the record, the text in
// memory and the copy it writes to ARQUIVO_TX2.
TEST_F(CTeTX2Test, Layout400MatchesItsGoldenTextAndIsStoredWithCrLf) {
  CTe(87901, "4.00");
  Grupos(87901);
  const TCTe cte = Compoe(87901);
  EXPECT_EQ(cte.chave_acesso, kChave);
  EXPECT_EQ(Confere(cte, "cte_400_tomador_outro.tx2"), "");
  auto gravado = Consulta("SELECT ARQUIVO_TX2 FROM NORVA_FIS.CTE WHERE ID_CTE = 87901");
  EXPECT_EQ(Texto(*gravado, "ARQUIVO_TX2"), TF_eDoc::TextoTX2CTe(cte.CTe));
  // Checks CRLF literally, since the comparison above uses the form's own conversion and would
  // still pass if that conversion stopped changing the line ends.
  EXPECT_NE(Texto(*gravado, "ARQUIVO_TX2").find("salvarCTe\r\nincluirInfNFe\r\n"), std::string::npos);
}

TEST_F(CTeTX2Test, TheSameCTeInLayout300InTheTestEnvironmentMatchesItsGoldenText) {
  // PARAMETROS still says 4.00 here, so the 3.00 text has to come from the version on the CT-e's
  // row.
  CTe(87901, "3.00", "TIPO_AMBIENTE = 2");
  Grupos(87901);
  EXPECT_EQ(Confere(Compoe(87901), "cte_300_homologacao.tx2"), "");
}

// An unknown version is composed as 2.00: insurance, toll vouchers, vehicles with their owner
// and drivers as their own blocks, five vehicles of which four are written.
TEST_F(CTeTX2Test, AnUnknownVersionIsComposedAs200WithItsOwnGroups) {
  // Role 3 makes the recipient the taker, so the taker's entity is cleared along with it.
  CTe(87901, "1.04",
      "TOMADOR_PAPEL = 3, ID_ENTIDADE_TOMADOR = NULL, DEST_NAOCONTRIBUINTE_ICMS = 1, RETIRADA_DIFERENTE = 1,\n"
      "  RETIRADA_CNPJ = '03487152000230', RETIRADA_RAZAO_SOCIAL = 'SERRA DOURADA ENTREPOSTO',\n"
      "  RETIRADA_ENDERECO = 'AVENIDA JOAO NAVES DE AVILA', RETIRADA_NUMERO = '4100', RETIRADA_UF = 'MG',\n"
      "  CHAVE_ACESSO_REFERENCIADO = '31261103487152000159570010000011991008790107'");
  Grupos(87901);
  // One insurance has all its fields; the other has no endorsement number and a zero cargo value,
  // so the golden text also covers how such gaps are written.
  Executa(
      "INSERT INTO NORVA_FIS.CTE_SEGURO (ID_CTE_SEGURO, ID_CTE, RESPONSAVEL_SEGURO, NOME_SEGURADORA, NUMERO_APOLICE,\n"
      "  NUMERO_AVERBACAO, VALOR_CARGA) VALUES (879011, 87901, 4, 'PORTO SEGURO', '0541.22.001', '0001234', "
      "24524.00),\n"
      "  (879012, 87901, 0, 'SOMPO SEGUROS', '7788', NULL, 0)");
  Executa(
      "INSERT INTO NORVA_FIS.CTE_VALE_PEDAGIO (ID_CTE_VALE_PEDAGIO, ID_CTE, CNPJ_FORNECEDOR, NUMERO_COMPROVANTE,\n"
      "  CNPJ_PAGAMENTO) VALUES (879011, 87901, '04.088.208/0001-65', '552211', '03.487.152/0001-59')");
  // With the two vehicles from Grupos() this makes five, one more than gets written. The new ids
  // run from 879013 to 879015 and the plates from REB0A03 to REB0A05.
  for (int i = 3; i <= 5; ++i)
    Executa(
        "INSERT INTO NORVA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, PLACA_VEICULO, TIPO_PROPRIEDADE_VEICULO,\n"
        "  TIPO_RODADO, UF_VEICULO, CAPACIDADE_KG) VALUES (:ID, 87901, :PLACA, 'P', '04', 'MG', 25000)",
        {{"ID", N(879010 + i)}, {"PLACA", Variant("REB0A0" + std::to_string(i))}});
  const TCTe cte = Compoe(87901);
  EXPECT_EQ(Confere(cte, "cte_200_seguro_veiculos.tx2"), "");
  // Counts the block openings apart from the golden text, so the limit of four stays checked even
  // if the golden file is replaced.
  EXPECT_EQ(std::count(cte.CTe.begin(), cte.CTe.end(), std::string("incluirveic")), 4);
}

// A complement CT-e: no value, cargo, insurance, toll, vehicle, driver or NF-e blocks; the
// complemented keys with their components, and from layout 4 the CT-e's own complemented key.
TEST_F(CTeTX2Test, ComplementCarriesOnlyTheComplementedKeys) {
  CTe(87901, "4.00", "TIPO_CTE = 1, CHAVE_ACESSO_COMPLEMENTO = '31261203487152000159570010000011001008790015'");
  // The groups are inserted although a complement must not carry them; without these rows the
  // missing blocks would prove nothing.
  Grupos(87901);
  Executa(
      "INSERT INTO NORVA_FIS.CTE_COMPLEMENTO (ID_CTE_COMPLEMENTO, ID_CTE, CHAVE_ACESSO_COMPLEMENTO) VALUES\n"
      "  (879011, 87901, '31261203487152000159570010000011001008790015')");
  // The component hangs on complement 879011 and names material 87902, which Grupos() inserted, so
  // both must come first.
  Executa(
      "INSERT INTO NORVA_FIS.CTE_COMPLEMENTO_COMPONENTE (ID_CTE_COMPLEMENTO_COMPONENTE, ID_CTE_COMPLEMENTO,\n"
      "  CODIGO_MATERIAL, VALOR) VALUES (879011, 879011, 87902, 48.30)");
  EXPECT_EQ(Confere(Compoe(87901), "cte_400_complemento.tx2"), "");
}

// An empty state counts as valid and case is ignored, which is why the pre-send check accepts a
// vehicle without an owner state and one registered in "mg".
TEST_F(CTeTX2Test, StateCodesOfTheList) {
  const std::pair<const char*, bool> casos[] = {{"", true},    {"sp", true},  {"PM", false}, {"RO", true},
                                                {"XX", false}, {"GR", false}, {"DF", true}};
  for (const auto& [uf, valida] : casos) EXPECT_EQ(TF_eDoc::ufValida(uf), valida) << uf;
}

// The taker's contributor indicator by the role that names it and that party's flag and
// registration; the two role lines are never both written.
TEST_F(CTeTX2Test, TakerIndicatorAndRoleLines) {
  // ajuste is SQL appended to the role when the row is made, and indicador is the expected value,
  // with "<ausente>" when no line may be written.
  struct Caso {
    int papel;
    const char* ajuste;
    const char* indicador;
  };
  // A flag of 1 gives 9. A flag of 0 gives 2 when the registration is ISENTO, blanks around it
  // ignored, and 1 otherwise. A null flag gives no line. In the last case the sender's flag alone
  // would give 1, so the expected 9 shows that role 4 reads the taker's own flag.
  const Caso casos[] = {
      {0, "REM_NAOCONTRIBUINTE_ICMS = 1", "9"},
      {0, "REM_NAOCONTRIBUINTE_ICMS = 0, REMETENTE_INSCRICAO_ESTADUAL = ' ISENTO '", "2"},
      {0, "REM_NAOCONTRIBUINTE_ICMS = 0", "1"},
      {0, "REM_NAOCONTRIBUINTE_ICMS = NULL", "<ausente>"},
      {1, "EXP_NAOCONTRIBUINTE_ICMS = 0, EXPEDIDOR_INSCRICAO_ESTADUAL = 'ISENTO'", "2"},
      {2, "REC_NAOCONTRIBUINTE_ICMS = 1", "9"},
      {3, "DEST_NAOCONTRIBUINTE_ICMS = 0", "1"},
      {4, "TOM_NAOCONTRIBUINTE_ICMS = 0, TOMADOR_INSCRICAO_ESTADUAL = 'ISENTO'", "2"},
      {4, "TOM_NAOCONTRIBUINTE_ICMS = 1, REM_NAOCONTRIBUINTE_ICMS = 0", "9"},
  };
  // CTe() inserts and does not replace, so each case takes a new id: 87911 to 87919 in the loop
  // and 87920 after it.
  double id = 87910;
  for (const auto& c : casos) {
    CTe(++id, "3.00", "TOMADOR_PAPEL = " + std::to_string(c.papel) + ", " + c.ajuste);
    const TCTe cte = Compoe(static_cast<int>(id));
    EXPECT_EQ(Valor(cte, "INDIETOMA_1406"), c.indicador) << c.papel << " " << c.ajuste;
    // Roles 0 to 3 point at a party already in the text and go in TOMA_36; role 4 goes in TOMA_38
    // and brings the taker's own name with it.
    EXPECT_EQ(Valor(cte, "TOMA_36"), c.papel < 4 ? std::to_string(c.papel) : "<ausente>");
    EXPECT_EQ(Valor(cte, "TOMA_38"), c.papel == 4 ? "4" : "<ausente>");
    EXPECT_EQ(Valor(cte, "XNOME_42"), c.papel == 4 ? "CERRADO TRADING DE ALIMENTOS LTDA" : "<ausente>");
  }
  // Version 1.04 is composed as 2.00, which has no indicator line, though the same flag gives 9 in
  // 3.00.
  CTe(++id, "1.04", "TOM_NAOCONTRIBUINTE_ICMS = 1");
  EXPECT_EQ(Valor(Compoe(static_cast<int>(id)), "INDIETOMA_1406"), "<ausente>");
}

// In the test environment 4.00 names every party by the sender, the older layouts by the
// homologation text; a shipper or receiver without documents has no name line at all.
TEST_F(CTeTX2Test, PartyNamesInTheTestEnvironment) {
  const std::string homologacao = "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
  const std::pair<const char*, std::string> casos[] = {
      {"4.00", "FRIGORIFICO SERRA DOURADA LTDA"}, {"3.00", homologacao}, {"2.00", homologacao}};
  double id = 87920;
  for (const auto& [versao, nome] : casos) {
    // The issuer is renamed because it normally has the same name as the sender, and the 4.00 case
    // could not tell which of the two was used. Clearing the shipper's CNPJ puts it on a par with
    // the receiver, which has none in the base row.
    CTe(++id, versao, "TIPO_AMBIENTE = 2, EMITENTE_RAZAO_SOCIAL = 'SERRA DOURADA TRANSPORTES', EXPEDIDOR_CNPJ = NULL");
    const TCTe cte = Compoe(static_cast<int>(id));
    for (const char* campo : {"XNOME_97", "XNOME_115", "XNOME_202"}) EXPECT_EQ(Valor(cte, campo), nome) << versao;
    EXPECT_EQ(Valor(cte, "XNOME_168"), "<ausente>") << versao;
    EXPECT_EQ(Valor(cte, "XNOME_185"), "<ausente>") << versao;
    // Losing its documents costs the shipper its name line but not its address.
    EXPECT_EQ(Valor(cte, "XLGR_171"), "AVENIDA JOAO NAVES DE AVILA") << versao;
  }
}

// A substitute CT-e: the taker-change mark (4.00 only) when the substituted CT-e had another
// taker, and the references the taker's tax situation calls for.
TEST_F(CTeTX2Test, SubstituteCTeMarksATakerChange) {
  // The substituted CT-e differs from the new one in its role alone, 0 against 4; both still hold
  // taker entity 87950.
  CTe(87930, "4.00", "TOMADOR_PAPEL = 0");
  const std::string sub =
      "TIPO_CTE = 3, ID_CTE_SUBSTITUIDO = 87930, CTESUB_CH_ACESSO_CTE_ORIGINAL = "
      "'31261203487152000159570010000011501008790300',\n"
      "  CTESUB_TOMADOR_ICMS = 1, CTESUB_CHV_NFE_EMITIDO_TOMADOR = 1,\n"
      "  CTESUB_CH_ACESSO_NFE = '52261207442810000130550010000123451000123459', CTESUB_CHV_CTE_EMITIDO_TOMADOR = 1,\n"
      "  CTESUB_CH_ACESSO_CTE = '52261207442810000130570010000004441000044448'";
  CTe(87931, "4.00", sub);
  TCTe cte = Compoe(87931);
  EXPECT_EQ(Valor(cte, "CHCTE_452"), "31261203487152000159570010000011501008790300");
  EXPECT_EQ(Valor(cte, "INDALTERATOMA_1412"), "1");
  // The row asks for both an NF-e and a CT-e reference of the taker. Layout 4.00 writes just the
  // NF-e one, while the 3.00 case at the end of this test writes the CT-e one.
  EXPECT_EQ(Valor(cte, "REFNFE_454"), "52261207442810000130550010000123451000123459");
  EXPECT_EQ(Valor(cte, "REFCTE_463"), "<ausente>");
  // A substitute keeps its cargo value, unlike a complement.
  EXPECT_EQ(Valor(cte, "VCARGA_671"), "24524.00");
  // The same taker by role and entity: no mark.
  Executa("UPDATE NORVA_FIS.CTE SET TOMADOR_PAPEL = 4 WHERE ID_CTE = 87930");
  // Role 4 and entity 87950 now match on both CT-e.
  EXPECT_EQ(Valor(Compoe(87931), "INDALTERATOMA_1412"), "<ausente>");
  // Another taker entity under the same role.
  Executa("UPDATE NORVA_FIS.CTE SET ID_ENTIDADE_TOMADOR = NULL WHERE ID_CTE = 87930");
  // A null entity against 87950 counts as another taker, so equal roles are not enough to drop the
  // mark.
  EXPECT_EQ(Valor(Compoe(87931), "INDALTERATOMA_1412"), "1");
  // CT-e 87930 still has its null entity here, so the takers do differ and the missing mark is due
  // to layout 3.00.
  CTe(87932, "3.00", sub);
  cte = Compoe(87932);
  EXPECT_EQ(Valor(cte, "INDALTERATOMA_1412"), "<ausente>");
  EXPECT_EQ(Valor(cte, "REFCTE_463"), "52261207442810000130570010000004441000044448");
}

// The whole text of a 4.00 substitute CT-e whose substituted CT-e had the sender as taker: the
// substituted key, the taker-change mark and the taker's NF-e and document references.
TEST_F(CTeTX2Test, SubstituteCTeWithATakerChangeMatchesItsGoldenText) {
  // The substituted CT-e has to be on file with its taker, because the mark comes from comparing
  // the two rows.
  CTe(87930, "4.00", "TOMADOR_PAPEL = 0");
  CTe(87931, "4.00",
      "TIPO_CTE = 3, ID_CTE_SUBSTITUIDO = 87930,\n"
      "  CTESUB_CH_ACESSO_CTE_ORIGINAL = '31261203487152000159570010000011501008790300', CTESUB_TOMADOR_ICMS = 1,\n"
      "  CTESUB_CHV_NFE_EMITIDO_TOMADOR = 1, CTESUB_CH_ACESSO_NFE = '52261207442810000130550010000123451000123459',\n"
      "  CTESUB_INF_NFE_CTE_TOMADOR = 1, CTESUB_CNPJ = '07442810000130', CTESUB_MODELO_DOCUMENTO = '01',\n"
      "  CTESUB_SERIE = '2', CTESUB_NUMERO_DOCUMENTO = 4471, CTESUB_VALOR_DOCUMENTO = 3850.00,\n"
      "  CTESUB_DATA_EMISSAO = DATE '2026-12-16'");
  Grupos(87931);
  const TCTe cte = Compoe(87931);
  EXPECT_EQ(Confere(cte, "cte_400_substituto.tx2"), "");
}

// The CSRT digest covers the CT-e's own key (also in a batch, where the record still holds the
// previous CT-e's key).
TEST_F(CTeTX2Test, CsrtDigestOfTheCTesOwnKey) {
  CTe(87901, "4.00");
  Executa(
      "UPDATE NORVA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1, ID_CSRT_RESP_TECNICO = 7 WHERE CODIGO_EMPRESA = 1");
  ::setenv("RECV_EDOC_CSRT", "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO", 1);
  TCTe cte;
  cte.id_cte = 87901;
  // A stale key from another CT-e, as a batch would leave it. The digest expected below belongs to
  // kChave, so hashing before the row's key is loaded would fail here.
  cte.chave_acesso = "52261207442810000130570010000007711000077110";
  form->gerarTX2CTe(cte);
  EXPECT_EQ(Valor(cte, "IDCSRT_475"), "7");
  EXPECT_EQ(Valor(cte, "HASHCSRT_476"), "r4yi7VOpvAIPkE3nR/teP/7NdBQ=");
  ::unsetenv("RECV_EDOC_CSRT");
  Executa("UPDATE NORVA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 0 WHERE CODIGO_EMPRESA = 1");
  // The id stays 7 in PARAMETROS, yet both lines must go once the flag is 0. The form is not
  // reopened in between, so the composer has to pick up the change by itself.
  cte = Compoe(87901);
  EXPECT_EQ(Valor(cte, "IDCSRT_475"), "<ausente>");
  EXPECT_EQ(Valor(cte, "HASHCSRT_476"), "<ausente>");
}

TEST_F(CTeTX2Test, MissingKeyIsRefused) {
  CTe(87901, "4.00", "CHAVE_ACESSO = NULL");
  TCTe cte;
  cte.id_cte = 87901;
  try {
    form->gerarTX2CTe(cte);
    // Without this the test would pass when nothing is thrown.
    ADD_FAILURE() << "composed without a key";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Atenção! A Chave de acesso não foi gerada corretamente!");
  }
}

// The pre-send check: every failure logged in red after one empty red line, all checks run;
// no vehicle is only a black line.
TEST_F(CTeTX2Test, PreSendCheckOfVehiclesAndIcms) {
  // Grupos() is not called yet, so the CT-e has no vehicle; this is logged but still lets the CT-e
  // be sent.
  CTe(87901, "4.00");
  form->Log.Limpa();
  EXPECT_TRUE(form->validarCTeEnvio("1234", 87901));
  // ASSERT stops the test here, since the next lines index into the log and must not run on an
  // empty one.
  ASSERT_EQ(form->Log.Linhas().size(), 1u);
  EXPECT_EQ(form->Log.Linhas()[0].Texto, "ERRO CTE: 1234. É necessário informar um veículo.");
  EXPECT_EQ(form->Log.Linhas()[0].Cor, clBlack);

  Grupos(87901);
  // A zero reduction rate under CST 20 counts as not filled, just like the null value.
  Executa(
      "UPDATE NORVA_FIS.CTE SET ICMS_CST = '20', ICMS_ALIQUOTA_REDUCAO = 0, ICMS_VALOR = NULL WHERE ID_CTE = 87901");
  // The capacity has seven digits, one too many, and the owner's state is not in the list. The
  // lower case "mg" is valid and must add no error.
  Executa(
      "UPDATE NORVA_FIS.CTE_VEICULO SET CAPACIDADE_KG = 1250000, UF_VEICULO = 'mg', PROPRIETARIO_UF = 'XX'\n"
      " WHERE ID_CTE_VEICULO = 879011");
  Executa("UPDATE NORVA_FIS.CTE_VEICULO SET UF_VEICULO = 'GR' WHERE ID_CTE_VEICULO = 879012");
  form->Log.Limpa();
  EXPECT_FALSE(form->validarCTeEnvio("1234", 87901));
  std::vector<std::string> linhas;
  for (const auto& l : form->Log.Linhas()) {
    EXPECT_EQ(l.Cor, clRed) << l.Texto;
    linhas.push_back(l.Texto);
  }
  // Vehicles come before ICMS, and the run goes on after a failure, so five errors follow the
  // blank line. QRT4E21 is reported first although it was inserted second; a change in the vehicle
  // order breaks this comparison.
  const std::vector<std::string> esperadas = {
      "",
      "ERRO TAG CTe 1234.O campo UF Placa do Veículo QRT4E21 está incorreto.",
      "ERRO TAG CTe 1234.O campo Capacidade (KG) do Veículo QRT4F55 ultrapassou 6 caracteres.",
      "ERRO TAG CTe 1234.O campo UF do Proprietário do Veículo QRT4F55 está incorreto.",
      "ERRO TAG CTe 1234.O campo Alíquota Redução ICMS deverá ser preenchido.",
      "ERRO TAG CTe 1234.O campo Valor Imposto ICMS deverá ser preenchido.",
  };
  EXPECT_EQ(linhas, esperadas);

  // Six digits of capacity, an empty owner state and a real reduction pass.
  Executa("UPDATE NORVA_FIS.CTE SET ICMS_ALIQUOTA_REDUCAO = 20, ICMS_VALOR = 369.60 WHERE ID_CTE = 87901");
  // The update covers both vehicles, so it also clears the GR state left on the second one.
  Executa(
      "UPDATE NORVA_FIS.CTE_VEICULO SET CAPACIDADE_KG = 125000, PROPRIETARIO_UF = NULL, UF_VEICULO = 'MG'\n"
      " WHERE ID_CTE = 87901");
  form->Log.Limpa();
  EXPECT_TRUE(form->validarCTeEnvio("1234", 87901));
  EXPECT_TRUE(form->Log.Linhas().empty());
  // CST 60 fields: base, value and rate.
  Executa(
      "UPDATE NORVA_FIS.CTE SET ICMS_CST = '60', ICMS_BASE_CALCULO = NULL, ICMS_ALIQUOTA = NULL WHERE ID_CTE = 87901");
  form->Log.Limpa();
  EXPECT_FALSE(form->validarCTeEnvio("1234", 87901));
  // The ICMS value is still 369.60 from the step before, so just the base and the rate fail: two
  // errors plus the blank line.
  ASSERT_EQ(form->Log.Linhas().size(), 3u);
  EXPECT_EQ(form->Log.Linhas()[1].Texto, "ERRO TAG CTe 1234.O campo Base de Cálculo ICMS deverá ser preenchido.");
  EXPECT_EQ(form->Log.Linhas()[2].Texto, "ERRO TAG CTe 1234.O campo Alíquota ICMS deverá ser preenchido.");
}

// The batch header only for the older layouts, once, and a batch number drawn on every call.
TEST_F(CTeTX2Test, BatchHeaderAndNumber) {
  AbreParametros();
  TStringList lote;
  const double primeiro = form->gerarLoteEnvioCTe(lote);
  // Layout 4.00 adds no header, yet a number has been drawn, as the second call shows.
  EXPECT_EQ(lote.Count(), 0);
  Executa("UPDATE NORVA_NFE.PARAMETROS SET VERSAO_CTE_MODAL = '3.00' WHERE CODIGO_EMPRESA = 1");
  AbreParametros();
  const double segundo = form->gerarLoteEnvioCTe(lote);
  // The numbers are consecutive because nothing else draws one in this test's own database between
  // the two calls.
  EXPECT_EQ(segundo, primeiro + 1);
  const std::vector<std::string> linhas(lote.begin(), lote.end());
  // The cast matters: std::to_string of a double would write 2 as "2.000000".
  const std::vector<std::string> esperadas = {"incluirenviCTe", "idLote=" + std::to_string(static_cast<long>(segundo)),
                                              "versao=3.00", "salvarenviCTe"};
  EXPECT_EQ(linhas, esperadas);
}

// The taker's billing addresses; a taker without one is logged and the line still written.
TEST_F(CTeTX2Test, TakerAddressesLine) {
  CTe(87901, "4.00");
  Grupos(87901);
  TCTe cte;
  cte.id_cte = 87901;
  form->Log.Limpa();
  form->gerarEmailTX2CTe(cte);
  // The FA addresses are joined by commas without spaces, and the FI address of the same entity
  // stays out.
  EXPECT_EQ(cte.CTe.Text(), "emaildestinatario=faturamento@cerradotrading.com.br,fiscal@cerradotrading.com.br\n");
  EXPECT_TRUE(form->Log.Linhas().empty());
  // Gives the recipient a name for the log but no address. The 87952 in ENTIDADE_EMAIL is that
  // row's own id and belongs to entity 87950.
  Executa("INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (87952, 'CASA DE CARNES PAULISTA LTDA')");
  // Role 3 moves the lookup from the taker's entity to the recipient's, 87952.
  Executa("UPDATE NORVA_FIS.CTE SET TOMADOR_PAPEL = 3 WHERE ID_CTE = 87901");
  // Cleared so that the comparison sees just what the second call writes.
  cte.CTe.Clear();
  form->gerarEmailTX2CTe(cte);
  EXPECT_EQ(cte.CTe.Text(), "emaildestinatario=\n");
  ASSERT_EQ(form->Log.Linhas().size(), 3u);
  EXPECT_EQ(form->Log.Linhas()[0].Texto, "Email não enviado ao Destinatario");
  EXPECT_EQ(form->Log.Linhas()[1].Texto, "Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\"");
  EXPECT_EQ(form->Log.Linhas()[2].Texto, "Destinatario: 87952 - CASA DE CARNES PAULISTA LTDA");
  EXPECT_EQ(form->Log.Linhas()[2].Cor, clRed);
}

// The issue mode and the processing mark, each committed on the row.
TEST_F(CTeTX2Test, IssueModeAndProcessingMark) {
  CTe(87901, "4.00");
  // Fills the combo box, so it has to run before an item can be selected.
  form->carregarModosCTe();
  // The index is a position in the list and not the code stored on the row: item 2 is SVC-RS with
  // code 7.
  form->comboModo->SetItemIndex(2);
  TCTe cte;
  cte.id_cte = 87901;
  form->setarFormaEmissaoCTe(cte);
  EXPECT_EQ(cte.descricaoFormaEmissao, "SVC-RS");
  auto q = Consulta("SELECT FORMA_EMISSAO, CONTINGENCIA_DATA FROM NORVA_FIS.CTE WHERE ID_CTE = 87901");
  EXPECT_EQ(Inteiro(*q, "FORMA_EMISSAO"), 7);
  // Choosing this mode leaves the contingency date empty.
  EXPECT_TRUE(q->FieldByName("CONTINGENCIA_DATA").IsNull());
  // Pairs of list position and issue code. These are read back from the form alone and never
  // saved, so the row keeps code 7.
  const std::pair<int, int> modos[] = {{0, 1}, {3, 8}};
  for (const auto& [indice, codigo] : modos) {
    form->comboModo->SetItemIndex(indice);
    EXPECT_EQ(form->formaEmissaoCTe().codigo, codigo);
  }
  form->setarCTeProcessamento(87901);
  // Queried again because the earlier result was read before the mark was set. SITUACAO goes from
  // the inserted D to P, and the transmitting user is filled in along with it.
  q = Consulta("SELECT SITUACAO, USUARIO_TRANSMISSAO FROM NORVA_FIS.CTE WHERE ID_CTE = 87901");
  EXPECT_EQ(Texto(*q, "SITUACAO"), "P");
  EXPECT_FALSE(Texto(*q, "USUARIO_TRANSMISSAO").empty());
}

}  // namespace
