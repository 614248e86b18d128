// The MDF-e TX2 text: whole texts compared byte for byte with hand-written files of the layout
// (edoc/tests/golden), each manifest inserted by its own fixture, and the header's key check and
// the technical notes' switch on small cases.
#include "edoc/U_eDoc.h"
#include "edoc/operacoes/operacoes_mdfe.h"

#include "core/rotinas_tela.h"
#include "platform/base/exceptions.h"
#include "platform/db/database.h"
#include "platform/db/field_values.h"
#include "platform/ui/testing/scripted_driver.h"
#include "tests/support/test_database.h"

#include <gtest/gtest.h>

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

// The first line where the composed text leaves the golden one, or "" when they are equal.
std::string PrimeiraDiferenca(const std::string& obtido, const std::string& esperado) {
  if (obtido == esperado) return {};
  std::istringstream a(obtido), b(esperado);
  std::string la, lb;
  for (int n = 1;; ++n) {
    const bool ta = static_cast<bool>(std::getline(a, la)), tb = static_cast<bool>(std::getline(b, lb));
    // Both texts ran out with equal lines although the strings differ, as with "a" against "a\n".
    // A carriage return before the line feed stays in the line, so that difference is reported as
    // a line instead.
    if (!ta && !tb) return "differ only in line ends";
    // A getline at the end of a stream can leave the previous line in its string, so la and lb may
    // match when one text has already ended. Comparing ta with tb catches that case.
    if (la != lb || ta != tb)
      return "line " + std::to_string(n) + ": got [" + (ta ? la : "<end>") + "] want [" + (tb ? lb : "<end>") + "]";
  }
}

Variant N(double v) { return Variant(v); }

class MDFeTX2Test : public testing::Test {
protected:
  MDFeTX2Test() {
    // The connection string comes from the test server, so it must be set before Open, and the
    // connection must be open before the statements below run.
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // The issue time carries the connection's offset: the tests run in Brasília time.
    Executa("SET TIME ZONE 'America/Sao_Paulo'");
    // The issuer's data is fixed here because the composed texts are compared with constant files.
    // This is an UPDATE, so the row of company 1 must already exist: without it the statement
    // changes nothing and raises no error.
    Executa(
        "UPDATE NORVA_FIS.EMPRESA SET CGC = '03.487.152/0001-59', UF = 'MG', CIDADE = 'UBERLANDIA',\n"
        "  RAZAO_SOCIAL = 'FRIGORIFICO SERRA DOURADA LTDA', NOME_FANTASIA = 'SERRA DOURADA',\n"
        "  ENDERECO = 'RODOVIA BR-050 KM 12', NUMERO = 'SN', COMPLEMENTO = NULL, BAIRRO = 'DISTRITO INDUSTRIAL',\n"
        "  CEP = '38402-000', TELEFONE = '(34) 3211-4000', EMAIL = 'fiscal@serradourada.com.br',\n"
        "  INSCRICAO_ESTADUAL = '702.123.456.0012', CODIGO_MUNICIPIO = '3170206' WHERE CODIGO_EMPRESA = 1");
    Executa(
        "INSERT INTO NORVA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_DELIMITADOR) VALUES (1, '|')\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO NOTHING");
    // The insert above only makes sure that the row exists; this update sets the values whether
    // the row is new or was there before. The delimiter is not repeated here, so an existing row
    // keeps its own.
    Executa(
        "UPDATE NORVA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 0, REPONSAVEL_TECNICO_CNPJ = '11222333000181',\n"
        "  REPONSAVEL_TECNICO_CONTATO = 'SUPORTE FISCAL', REPONSAVEL_TECNICO_EMAIL = 'fiscal@norva.com.br',\n"
        "  REPONSAVEL_TECNICO_FONE = '3432114000' WHERE CODIGO_EMPRESA = 1");
    // Documents point to these rows by CODIGO_CIDADE, while loading places hold the seven-digit
    // municipality code directly. Changing an id here means changing MUNICIPIO_DESCARREGAMENTO_ID
    // in Documentos too.
    Executa(
        "INSERT INTO NORVA_FIN.CIDADE (CODIGO_CIDADE, NOME, UF, CODIGO_MUNICIPIO_IBGE) VALUES\n"
        "  (87701, 'SAO PAULO', 'SP', 3550308), (87702, 'CAMPINAS', 'SP', 3509502) ON CONFLICT DO NOTHING");
    form = MakeComponent<TF_eDoc>(nullptr);
    // The caption, TIPO_AMBIENTE 2 in Manifesto and AMBIENTE 'H' in NotaTecnica describe the same
    // environment and should be changed together.
    form->lblAmbiente->SetCaption("2 - Homologação");
  }

  // A manifest of road transport from Uberlândia (MG) to São Paulo (SP), keyed as the send leaves
  // it; `extra` changes its header.
  static void Manifesto(double id, double numero, const std::string& extra = {}) {
    // The key is 25 fixed digits, the number padded to nine and 10 fixed digits, 44 in all: 311
    // becomes 000000311. The last 9 equals CHAVE_ACESSO_DIGITO and is not recalculated for other
    // numbers. A number of more than nine digits would make the padding length wrap around, and
    // the string constructor would throw.
    const std::string chave = "3126120348715200015958001" + std::string(9 - std::to_string(int(numero)).size(), '0') +
                              std::to_string(int(numero)) + "1000877019";
    // The totals are literals, not counted from the document rows, so a test that changes the
    // documents must pass matching counts in `extra`. INFORMACAO_COMPLEMENTAR holds a real line
    // break and two spaces, which puts a multi-line value before the composer.
    Executa(
        "INSERT INTO NORVA_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, NUMERO_MDFE, SERIE, SITUACAO_MDFE, SITUACAO_FECHAMENTO,\n"
        "  FORMA_EMISSAO, CHAVE_ACESSO, CHAVE_ACESSO_DIGITO, TIPO_AMBIENTE, TIPO_EMITENTE, TIPO_TRANSPORTADOR,\n"
        "  MODALIDADE_TRANSPORTE, DATA_EMISSAO, PROCESSO_EMISSAO, PROCESSO_EMISSAO_VERSAO, UF_CARREGAMENTO_INICIAL,\n"
        "  UF_DESCARREGAMENTO_FINAL, TOTAL_QUANTIDADE_CTE, TOTAL_QUANTIDADE_CT, TOTAL_QUANTIDADE_NFE,\n"
        "  TOTAL_QUANTIDADE_NF, TOTAL_VALOR_MERCADORIA_TRANSP, TOTAL_UNIDADE_MEDIDA_CARGA, TOTAL_PESO_BRUTO,\n"
        "  INFORMACAO_COMPLEMENTAR, TIPO_CARGA, PRODUTO_PREDOMINANTE, CEP_INICIAL, CEP_FINAL, RNTRC,\n"
        "  VEICULO1_CODIGO, VEICULO1_PLACA, VEICULO1_TARA, VEICULO1_CAPACIDADE_KG, VEICULO1_CAPACIDADE_M3,\n"
        "  VEICULO1_TIPO_RODADO, VEICULO1_TIPO_CARROCERIA, VEICULO1_UF, VEICULO1_OUTRO_PROPRIETARIO)\n"
        "VALUES (:ID, 1, :NUM, '1', 'D', 'F', 1, :CHAVE, 9, 2, 2, 'ETC', 1, TIMESTAMP '2026-12-18 14:30:05', 0,\n"
        "  'RECV 3.00', 'MG', 'SP', 1, 0, 2, 0, 214521.25, '01', 18250.5, 'CARGA REFRIGERADA.\n  MANTER A -18C',\n"
        "  5, 'CARNE BOVINA CONGELADA', '38402-000', '03102-000', '4455667', 'CV01', 'QRT4E21', 9800, 27000, 90,\n"
        "  '03', '02', 'MG', 0)",
        {{"ID", N(id)}, {"NUM", N(numero)}, {"CHAVE", Variant(chave)}});
    // The text is placed straight into a SET list, so it needs its own quotes and no comma at the
    // end. Running after the insert, it overrides the defaults above, even with NULL.
    if (!extra.empty()) Executa("UPDATE NORVA_FIS.MDFE SET " + extra + " WHERE ID_MDFE = :ID", {{"ID", N(id)}});
  }

  // Values are joined into the statement as plain SQL, not bound, so callers write the quotes, the
  // parentheses and the commas between rows.
  static void Linhas(const std::string& tabela, const std::string& colunas, const std::string& valores) {
    Executa("INSERT INTO NORVA_FIS." + tabela + " (" + colunas + ") VALUES " + valores);
  }

  // Two loading places in Uberlândia and one in Araguari, two route states, a CT-e and two NF-e
  // unloaded in São Paulo and a paper note in Campinas, two seals.
  static void Documentos(double id) {
    // Child ids are the manifest's id with one digit appended, so manifest 87701 owns 877011,
    // 877012 and so on. Rows of different manifests can't collide, and tests can name a child row
    // directly.
    const std::string m = std::to_string(int(id));
    // Uberlândia appears twice, in rows 1 and 3 with Araguari between them, so the data includes a
    // repeated place that is not adjacent to its twin.
    Linhas("MDFE_LOCAL_CARREGAMENTO", "ID_MDFE_LOCAL_CARREGAMENTO, ID_MDFE, CODIGO_MUNICIPIO, NOME_MUNICIPIO",
           "(" + m + "1, " + m + ", 3170206, 'UBERLANDIA'), (" + m + "2, " + m + ", 3103504, 'ARAGUARI'), (" + m +
               "3, " + m + ", 3170206, 'UBERLANDIA')");
    // The row with the higher id is inserted first, so insertion order and id order differ and a
    // text relying on the wrong one can be told apart.
    Linhas("MDFE_UF_PERCURSO", "ID_MDFE_UF_PERCURSO, ID_MDFE, UF",
           "(" + m + "2, " + m + ", 'SP'), (" + m + "1, " + m + ", 'MG')");
    // MODELO_TIPO 3 and 1 carry an access key and no other details; type 4 has no key and is
    // described by number, series, date, value and CNPJ. Rows 1, 2 and 4 share a city but row 3
    // lies between them, so the documents of one city are not contiguous.
    Linhas("MDFE_DOCUMENTO",
           "ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO, MUNICIPIO_DESCARREGAMENTO_ID, CHAVE_ACESSO, NUMERO, SERIE,\n"
           "  DATA_EMISSAO, VALOR, CNPJ",
           "(" + m + "1, " + m +
               ", 3, 87701, '31261203487152000159550010000045121000871015', NULL, NULL, NULL, NULL, NULL),\n"
               "(" +
               m + "2, " + m +
               ", 1, 87701, '31261203487152000159570010000055011000870013', NULL, NULL, NULL, NULL, NULL),\n"
               "(" +
               m + "3, " + m +
               ", 4, 87702, NULL, 1877, '2', DATE '2026-12-17', 3250.4, '03487152000240'),\n"
               "(" +
               m + "4, " + m +
               ", 3, 87701, '31261203487152000159550010000045131000871020', NULL, NULL, NULL, NULL, NULL)");
    Linhas("MDFE_LACRE", "ID_MDFE_LACRE, ID_MDFE, NUMERO_LACRE",
           "(" + m + "1, " + m + ", 'LC-0098812'), (" + m + "2, " + m + ", 'LC-0098813')");
  }

  // Two drivers, a trailer of another owner, a complete CIOT, insurance with two endorsements
  // (one blank) and a payment by instalments.
  static void Rodoviario(double id) {
    const std::string m = std::to_string(int(id));
    // The trailer lives in columns of the manifest's own row, so Manifesto must run first;
    // otherwise this update matches no row and the trailer is silently missing.
    Executa(
        "UPDATE NORVA_FIS.MDFE SET VEICULO2_CODIGO = 'CR07', VEICULO2_PLACA = 'RTA2B19', VEICULO2_TARA = 7200,\n"
        "  VEICULO2_CAPACIDADE_KG = 30000, VEICULO2_CAPACIDADE_M3 = 95, VEICULO2_TIPO_CARROCERIA = '02',\n"
        "  VEICULO2_UF = 'GO', VEICULO2_OUTRO_PROPRIETARIO = 1, VEICULO2_PROPRIETARIO_TIPO = 'J',\n"
        "  VEICULO2_PROPRIETARIO_CPF_CNPJ = '07526557000100', VEICULO2_PROPRIETARIO_RNTRC = '998877',\n"
        "  VEICULO2_PROPRIETARIO_NOME = 'TRANSPORTES CERRADO LTDA', VEICULO2_PROPRIETARIO_IE = '104556677',\n"
        "  VEICULO2_PROPRIETARIO_UF = 'GO' WHERE ID_MDFE = " +
        m);
    Linhas("MDFE_MOTORISTA", "ID_MDFE_MOTORISTA, ID_MDFE, NOME, CPF",
           "(" + m + "1, " + m + ", 'JOAO BATISTA FERREIRA', '52998224725'), (" + m + "2, " + m +
               ", 'MARCOS ANTONIO LIMA', '11144477735')");
    // The CIOT counts as complete because it has both a number and a CNPJ_CPF.
    // VoucherKeepsTheContractorsOut leaves the second one NULL to get the opposite case.
    Linhas("MDFE_CIOT", "ID_MDFE_CIOT, ID_MDFE, NUMERO_CIOT, CNPJ_CPF",
           "(" + m + "1, " + m + ", 1234567890, '03487152000159')");
    Linhas("MDFE_SEGURO",
           "ID_MDFE_SEGURO, ID_MDFE, RESPONSAVEL_SEGURO, CNPJ_RESPONSAVEL, NOME_SEGURADORA, CNPJ_SEGURADORA,\n"
           "  NUMERO_APOLICE",
           "(" + m + "1, " + m + ", 4, '03487152000159', 'SEGURADORA CENTRAL', '33041062000109', 'AP-771200')");
    // Endorsements hang on the insurance row (manifest id plus 1), not on the manifest. One number
    // has spaces around it and the other is only spaces, which covers trimming and a value that is
    // empty once trimmed.
    Linhas("MDFE_SEGURO_AVERBACAO", "ID_MDFE_SEGURO_AVERBACAO, ID_MDFE_SEGURO, NUMERO_AVERBACAO",
           "(" + m + "1, " + m + "1, ' AV0001998877 '), (" + m + "2, " + m + "1, '   ')");
    // The PIX key and the bank columns are both filled, so the composed text shows which of them
    // was chosen rather than which was available.
    Linhas("MDFE_PAGAMENTO_FRETE",
           "ID_MDFE_PAGAMENTO_FRETE, ID_MDFE, NOME_RESPONSAVEL, TIPO_ENTIDADE, DOCUMENTO_RESPONSAVEL, VALOR_CONTRATO,\n"
           "  ALTO_DESEMPENHO, TIPO_PAGAMENTO, CHAVE_PIX, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, "
           "VALOR_ADIANTAMENTO",
           "(" + m + "1, " + m +
               ", 'TRANSPORTES CERRADO LTDA', 'J', '07526557000100', 5400, 1, 1,\n"
               "  'financeiro@transcerrado.com.br', 1, '3344', '5', 1200)");
    // Components 1 and 99 add up to the contract value: 380.5 + 5019.5 = 5400. The third, of type
    // 7, is the one described as outside the list.
    Linhas("MDFE_COMPONENTES_PAG_FRETE",
           "ID_MDFE_COMPONENTES_PAG_FRETE, ID_MDFE_PAGAMENTO_FRETE, TIPO_COMPONENTE, VALOR,\n"
           "  DESCRICAO",
           "(" + m + "1, " + m + "1, 1, 380.5, 'PEDAGIO BR-050'), (" + m + "2, " + m +
               "1, 99, 5019.5, 'FRETE PESO'), (" + m + "3, " + m + "1, 7, 10, 'TIPO FORA DA LISTA')");
    // The advance and the instalments also make up the contract: 1200 + 2100 + 2100 = 5400. The
    // later due date has the lower id, so ordering by id and ordering by date give different
    // results.
    Linhas("MDFE_PAGAMENTO_PRAZO", "ID_MDFE_PAGAMENTO_PRAZO, ID_MDFE_PAGAMENTO_FRETE, DATA_VENCIMENTO, VALOR",
           "(" + m + "1, " + m + "1, DATE '2027-01-30', 2100), (" + m + "2, " + m + "1, DATE '2027-01-15', 2100)");
  }

  static void NotaTecnica(const std::string& codigo, const std::string& versao, const std::string& data) {
    // Model, environment and company are fixed, so a note inserted here applies to the manifests
    // of this fixture; only code, version and starting date vary.
    Executa(
        "INSERT INTO NORVA_PDV.NOTA_TECNICA_VIGENCIA (CODIGO, VERSAO, MODELO, AMBIENTE, CODIGO_EMPRESA, "
        "DATA_VIGENCIA)\n"
        "VALUES (:C, :V, '58', 'H', 1, CAST(:D AS DATE))",
        {{"C", Variant(codigo)}, {"V", Variant(versao)}, {"D", Variant(data)}});
  }

  // Only the id is filled in, so the rows and any technical note must be inserted before this
  // call. The default batch number is constant to keep the text comparable with the golden files.
  TMDFe Compoe(double id, double lote = 4471) {
    TMDFe mdfe;
    mdfe.id_mdfe = static_cast<int>(id);
    form->MDFe().gerarTX2MDFe(mdfe, lote);
    return mdfe;
  }

  // Members are destroyed in reverse order: the form goes first, then the scripted driver and the
  // connection, and the server last. Moving the server down would end it while the connection
  // still exists.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_eDoc> form;
};

// Every block under note 2021.001: a PIX payment writes its key and no bank fields, and the
// complete CIOT keeps the contractor out.
TEST_F(MDFeTX2Test, CompleteManifestWithPixUnderNote2021001MatchesItsGoldenText) {
  NotaTecnica("2021.001", "1.01", "2021-03-01");
  Manifesto(87701, 311);
  Documentos(87701);
  Rodoviario(87701);
  Linhas("MDFE_VALE_PEDAGIO",
         "ID_MDFE_VALE_PEDAGIO, ID_MDFE, CNPJ_FORNECEDOR, CNPJ_PAGADOR, NUMERO_COMPRA, VALOR,\n"
         "  TIPO_VALE, COMBINACAO_VEICULAR",
         "(877011, 87701, '04088208000165', '03487152000159', '55001234', 380.5, 1, 7)");
  // This row is here to be ignored. Without a contractor in the database, its absence from the
  // text would prove nothing.
  Linhas("MDFE_CONTRATANTE", "ID_MDFE_CONTRATANTE, ID_MDFE, CNPJ, NOME",
         "(877011, 87701, '61585865000151', 'CASA DE CARNES')");
  const TMDFe mdfe = Compoe(87701);
  EXPECT_EQ(mdfe.chave_acesso, "31261203487152000159580010000003111000877019");
  EXPECT_EQ(PrimeiraDiferenca(mdfe.MDFe.Text(), Golden("mdfe_completo_pix.tx2")), "");
  // Composing also stores the text in the manifest's row. Reading it back checks that the stored
  // copy equals the returned one, not just that something was saved.
  auto gravado = Consulta("SELECT ARQUIVO_TX2 FROM NORVA_FIS.MDFE WHERE ID_MDFE = 87701");
  EXPECT_EQ(Texto(*gravado, "ARQUIVO_TX2"), mdfe.MDFe.Text());
}

// The second bar code of an NF-e printed in contingency: the recipient's state, the form, the
// recipient's document, the total in cents, the ICMS and ST marks, the day and the check digit.
TEST_F(MDFeTX2Test, ContingencyKeyOfANote) {
  struct Caso {
    int id;
    const char* uf;
    int forma;
    const char* documento;
    const char* total;
    const char* icms;
    const char* st;
    const char* dia;
    const char* chave;
  };
  // The first key splits as 35, 5, 04088208000165, 00000005230000, 1, 2, 18 and 7: the total is in
  // cents over 14 digits, and the marks are 1 for an amount present and 2 for zero. The check
  // digit is modulo 11: weights 2 to 9 from the right sum to 301, which leaves 4, and 11 - 4 = 7.
  // In the second case the CPF loses its punctuation and is padded to 14 digits.
  for (const Caso& c : {Caso{87761, "SP", 5, "04088208000165", "52300", "6276", "0", "2026-12-18",
                             "355040882080001650000000523000012187"},
                        Caso{87762, "MG", 5, "529.982.247-25", "123.45", "0", "14.1", "2026-12-05",
                             "315000529982247250000000001234521053"}}) {
    SCOPED_TRACE(c.id);
    // Amounts travel as text and are cast to NUMERIC, so 123.45 reaches the database exactly
    // instead of through a binary double.
    Executa(
        "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, FORMA_EMISSAO, UF_DEST, CNPJ_CPF_DEST,\n"
        "  VALOR_TOTAL, VALOR_ICMS, VALOR_ICMS_ST, DATA_EMISSAO)\n"
        "VALUES (:ID, 1, :F, :UF, :DOC, CAST(:T AS NUMERIC), CAST(:I AS NUMERIC), CAST(:S AS NUMERIC), CAST(:D AS "
        "DATE))",
        {{"ID", Variant(double(c.id))},
         {"F", Variant(double(c.forma))},
         {"UF", Variant(c.uf)},
         {"DOC", Variant(c.documento)},
         {"T", Variant(c.total)},
         {"I", Variant(c.icms)},
         {"S", Variant(c.st)},
         {"D", Variant(c.dia)}});
    auto q = Consulta("SELECT NORVA_NFE.CHAVE_ACESSO_CONTINGENCIA(:ID)", {{"ID", Variant(double(c.id))}});
    EXPECT_EQ(q->Fields(0).AsString(), c.chave);
  }
  // No note has this id: the function answers with one NULL value, not with an error.
  auto nenhuma = Consulta("SELECT NORVA_NFE.CHAVE_ACESSO_CONTINGENCIA(87769)");
  EXPECT_TRUE(nenhuma->Fields(0).IsNull());
}

// Only the listed NF-e of form 5 writes its second bar code after its key.
TEST_F(MDFeTX2Test, TheNoteOfForm5WritesItsSecondBarCode) {
  Manifesto(87704, 314);
  Documentos(87704);
  // Both notes use the keys of Documentos rows 1 and 4 and differ in form, 5 against 1. The first
  // repeats the data of the first case in ContingencyKeyOfANote, so its expected bar code is
  // already checked there.
  Executa(
      "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, CHAVE_ACESSO, FORMA_EMISSAO, UF_DEST,\n"
      "  CNPJ_CPF_DEST, VALOR_TOTAL, VALOR_ICMS, VALOR_ICMS_ST, DATA_EMISSAO) VALUES\n"
      "  (87704, 1, '31261203487152000159550010000045121000871015', 5, 'SP', '04088208000165', 52300, 6276, 0,\n"
      "   DATE '2026-12-18'),\n"
      "  (87705, 1, '31261203487152000159550010000045131000871020', 1, 'SP', '04088208000165', 100, 0, 0,\n"
      "   DATE '2026-12-18')");
  // Documentos leaves ID_NOTA_FISCAL unset, so the link is made here, by the ids it derives: 87704
  // plus 1 and plus 4.
  Executa("UPDATE NORVA_FIS.MDFE_DOCUMENTO SET ID_NOTA_FISCAL = 87704 WHERE ID_MDFE_DOCUMENTO = 877041");
  Executa("UPDATE NORVA_FIS.MDFE_DOCUMENTO SET ID_NOTA_FISCAL = 87705 WHERE ID_MDFE_DOCUMENTO = 877044");
  std::string texto = Compoe(87704).MDFe.Text();
  // Carriage returns are dropped so that the searches below can span lines with a plain "\n".
  std::erase(texto, '\r');
  // The search runs on into the following line, which proves that the bar code comes directly
  // after the key and that nothing else precedes the save.
  EXPECT_NE(texto.find("CHNFE_58=31261203487152000159550010000045121000871015\n"
                       "SEGCODBARRA_59=355040882080001650000000523000012187\nsalvarinfNFe"),
            std::string::npos)
      << texto;
  // Here the key is followed at once by the save, so a bar code written for the form 1 note would
  // break the match.
  EXPECT_NE(texto.find("CHNFE_58=31261203487152000159550010000045131000871020\nsalvarinfNFe"), std::string::npos)
      << texto;
}

// Without CIOT but with a toll voucher the contractors are still left out; no note in force:
// bank fields written, no PIX, voucher type or vehicle category.
TEST_F(MDFeTX2Test, VoucherKeepsTheContractorsOut) {
  Manifesto(87702, 312);
  Linhas("MDFE_VALE_PEDAGIO",
         "ID_MDFE_VALE_PEDAGIO, ID_MDFE, CNPJ_FORNECEDOR, CNPJ_PAGADOR, NUMERO_COMPRA, VALOR,\n"
         "  TIPO_VALE, COMBINACAO_VEICULAR",
         "(877021, 87702, '04088208000165', '03487152000159', '55001234', 380.5, 1, 7)");
  Linhas("MDFE_CONTRATANTE", "ID_MDFE_CONTRATANTE, ID_MDFE, CNPJ, NOME",
         "(877021, 87702, '61585865000151', 'CASA DE CARNES')");
  // A CIOT without CNPJ_CPF is treated as none, which leaves the voucher as the only reason to
  // omit the contractor.
  Linhas("MDFE_CIOT", "ID_MDFE_CIOT, ID_MDFE, NUMERO_CIOT, CNPJ_CPF", "(877021, 87702, 1234567890, NULL)");
  // The PIX key is filled although it must not appear: with no technical note inserted, the bank
  // fields are the ones expected.
  Linhas("MDFE_PAGAMENTO_FRETE",
         "ID_MDFE_PAGAMENTO_FRETE, ID_MDFE, NOME_RESPONSAVEL, TIPO_ENTIDADE, DOCUMENTO_RESPONSAVEL, TIPO_PAGAMENTO,\n"
         "  CHAVE_PIX, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA",
         "(877021, 87702, 'JOSE CARLOS PRADO', 'F', '52998224725', 0, 'jose@prado.com', 1, '3344', '5')");
  EXPECT_EQ(PrimeiraDiferenca(Compoe(87702).MDFe.Text(), Golden("mdfe_vale_pedagio.tx2")), "");
}

// All four counts 0 are left out and a weight of 1000 is written as 1000.0001; with neither CIOT
// nor voucher the contractor block is written, with its contract fields under note 2022.001.
TEST_F(MDFeTX2Test, ZeroCountsWeight1000AndContractorsUnderNote2022001) {
  NotaTecnica("2022.001", "1", "2022-06-01");
  // One count is NULL, two are set to 0 and the fourth keeps its 0 from Manifesto, so NULL and 0
  // are both covered as counts to leave out.
  Manifesto(87703, 313,
            "TOTAL_QUANTIDADE_CTE = 0, TOTAL_QUANTIDADE_NFE = 0, TOTAL_QUANTIDADE_CT = NULL, TOTAL_PESO_BRUTO = 1000,\n"
            "TIPO_TRANSPORTADOR = NULL, MODELO_CODIGO_DOCUMENTO = NULL, INFORMACAO_COMPLEMENTAR = NULL");
  Linhas("MDFE_CONTRATANTE", "ID_MDFE_CONTRATANTE, ID_MDFE, CNPJ, NOME, NUMERO_CONTRATO, VALOR_CONTRATO_GLOBAL",
         "(877031, 87703, '61585865000151', 'CASA DE CARNES', 'CT-2026/88', 125000)");
  EXPECT_EQ(PrimeiraDiferenca(Compoe(87703).MDFe.Text(), Golden("mdfe_contagens_zero.tx2")), "");
}

TEST_F(MDFeTX2Test, ManifestWithoutKeyIsRefused) {
  Manifesto(87704, 314, "CHAVE_ACESSO = NULL");
  try {
    Compoe(87704);
    // FAIL leaves the test at once, and it is reached only if composing did not throw. An
    // exception of an unrelated type is not caught here and is reported by the test framework.
    FAIL() << "composed without a key";
  } catch (const Exception& e) {
    EXPECT_EQ(std::string(e.what()), "Atenção! A Chave de acesso não foi gerada corretamente!");
  }
}

// A note is in force from a date later than 01/01/2021 that is not in the future; a manifest
// that does not exist takes 01/01/2021, so no note.
TEST_F(MDFeTX2Test, TechnicalNoteInForce) {
  Manifesto(87705, 315);
  // The three dates surround the rule: 2021-01-01 is the limit itself and does not count,
  // 2099-01-01 is still to come, and 2021-01-02 is the first day that does.
  NotaTecnica("2021.001", "1.01", "2021-01-01");
  NotaTecnica("2021.002", "1.02", "2099-01-01");
  NotaTecnica("2022.001", "1", "2021-01-02");
  EXPECT_FALSE(form->MDFe().notaTecnicaVigente("2021.001", "1.01", 87705));
  EXPECT_FALSE(form->MDFe().notaTecnicaVigente("2021.002", "1.02", 87705));
  EXPECT_TRUE(form->MDFe().notaTecnicaVigente("2022.001", "1", 87705));
  // The note that was in force one line above is asked for again with an unknown manifest, so only
  // the manifest can explain the different answer.
  EXPECT_FALSE(form->MDFe().notaTecnicaVigente("2022.001", "1", 99999));
  double empresa = 0;
  std::string modelo;
  // The results come back through the two references, which start as 0 and empty so that the
  // expected values can't be leftovers. ASSERT stops the test here, since they mean nothing if the
  // read fails.
  ASSERT_TRUE(form->MDFe().lerEmpresaModeloMDFe(87705, empresa, modelo));
  EXPECT_EQ(empresa, 1);
  EXPECT_EQ(modelo, "58");
}

}  // namespace
