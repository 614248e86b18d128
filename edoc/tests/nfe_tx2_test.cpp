// The NF-e TX2 text: whole texts compared byte for byte with hand-written files of the layout
// (edoc/tests/golden), each note inserted by its own fixture, and the header's rules, the mail
// lines and the refusals on small notes.
#include "edoc/U_eDoc.h"
#include "edoc/operacoes/operacoes_nfe.h"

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

#include <stdlib.h>

namespace {

std::string Golden(const std::string& nome) {
  const auto caminho = std::filesystem::path(EDOC_GOLDEN_DIR) / nome;
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Wraps a number as a floating-point Variant, so ids, counters and amounts are bound to the SQL
// parameters in one way. Integer arguments such as an item number convert to double on the call.
Variant N(double v) { return Variant(v); }

// The first line where the composed text leaves the golden one, or "" when they are equal.
std::string PrimeiraDiferenca(const std::string& obtido, const std::string& esperado) {
  // Equal texts give an empty string, so the tests compare the result with "" and a failure prints
  // one line instead of two whole documents.
  if (obtido == esperado) return {};
  std::istringstream a(obtido), b(esperado);
  std::string la, lb;
  // The loop has no condition of its own. It ends at the first differing line or when both streams
  // run out, and one of the two must happen because each pass reads a line from both.
  for (int n = 1;; ++n) {
    // Both reads sit in one declaration so that the two streams advance together even when one has
    // already ended. The flags, not the strings, tell whether a line was read.
    const bool ta = static_cast<bool>(std::getline(a, la)), tb = static_cast<bool>(std::getline(b, lb));
    // Reached when the texts are unequal but their lines agree, for example "a\n" against "a":
    // getline yields the single line "a" for both. A carriage return is not stripped by getline,
    // so CRLF against LF shows up as a differing line instead.
    if (!ta && !tb) return "differ only in line ends";
    // The flags are compared as well as the strings because an empty line and the end of the text
    // both leave an empty string. With "a\n\n" against "a\n" the second pass has la and lb both
    // empty, and the difference shows in ta and tb alone.
    if (la != lb || ta != tb)
      return "line " + std::to_string(n) + ": got [" + (ta ? la : "<end>") + "] want [" + (tb ? lb : "<end>") + "]";
  }
}

// Base fixture: its constructor prepares company 1 and its settings, the static helpers insert
// rows, and Compoe turns a stored note into TX2 lines that Valor and Linhas read. Googletest
// builds a new fixture object for each test, and the tests count on that: ids such as 87101, 87601
// and 87701 are inserted by more than one of them.
class NFeTX2Test : public testing::Test {
protected:
  // The order matters: the connection is opened before the first statement, the settings rows are
  // written before the form is made, and AbreParametros comes last so the form's queries see those
  // rows. A test that changes company or settings data starts from this state.
  NFeTX2Test() {
    dataBase.Params.SetValue("SERVER NAME", server.conninfo());
    dataBase.Open();
    // Company 1 is updated, not inserted, so its row has to be there already. The state MG is what
    // the same-state and other-state cases of the tests are measured against, and regime 3 and
    // person type J are the defaults that some tests switch to 1 and F.
    Executa(
        "UPDATE NORVA_FIS.EMPRESA SET CGC = '03.487.152/0001-59', UF = 'MG', CIDADE = 'UBERLANDIA',\n"
        "  RAZAO_SOCIAL = 'FRIGORIFICO SERRA DOURADA LTDA', NOME_FANTASIA = 'SERRA DOURADA',\n"
        "  ENDERECO = 'RODOVIA BR-050 KM 12', NUMERO = 'SN', BAIRRO = 'DISTRITO INDUSTRIAL', CEP = '38402-000',\n"
        "  TELEFONE = '(34) 3211-4000', INSCRICAO_ESTADUAL = '702.123.456.0012', CODIGO_MUNICIPIO = '3170206',\n"
        "  REGIME_TRIBUTARIO = 3, TIPO_PESSOA = 'J', INSCRICAO_ESTADUAL_ST = NULL WHERE CODIGO_EMPRESA = 1");
    // Makes sure a settings row exists without touching one that does. The values the texts depend
    // on are set by the update that follows, so they are the same whether the row was just
    // inserted or was already there.
    Executa(
        "INSERT INTO NORVA_NFE.PARAMETROS (CODIGO_EMPRESA, EDOC_DELIMITADOR) VALUES (1, '|')\n"
        "ON CONFLICT (CODIGO_EMPRESA) DO NOTHING");
    // Layout 4.00 is the default for the tests; those for other layouts overwrite VERSAO_XML. The
    // digest flag is off here, so the CSRT lines need a test that turns it on.
    Executa(
        "UPDATE NORVA_NFE.PARAMETROS SET VERSAO_XML = '4.00', VERSAO_PROCEDIMENTO = 'RECV 2.0',\n"
        "  IDENTIFICACAO_AMBIENTE_NFE = 2, ENVIA_HASH_RESP_TECNICO = 0, REPONSAVEL_TECNICO_CNPJ = '11222333000181',\n"
        "  REPONSAVEL_TECNICO_CONTATO = 'SUPORTE FISCAL', REPONSAVEL_TECNICO_EMAIL = 'fiscal@norva.com.br',\n"
        "  REPONSAVEL_TECNICO_FONE = '3432114000' WHERE CODIGO_EMPRESA = 1");
    // On a conflict only NAO_ENVIAR_TRANSP_OP_INTERMUN is reset; the UTILIZA_NFE of an existing
    // row stays as it is.
    Executa(
        "INSERT INTO NORVA_VEN.PARAMETROS (CODIGO_EMPRESA, UTILIZA_NFE, NAO_ENVIAR_TRANSP_OP_INTERMUN)\n"
        "VALUES (1, 1, 0) ON CONFLICT (CODIGO_EMPRESA) DO UPDATE SET NAO_ENVIAR_TRANSP_OP_INTERMUN = 0");
    form = MakeComponent<TF_eDoc>(nullptr);
    // The environment is given to the form through this caption. The technical-note rows that the
    // tests insert use AMBIENTE 'H' to go with it, and the refusal text for payment codes ends in
    // "para o ambiente de H.".
    form->lblAmbiente->SetCaption("2 - Homologação");
    AbreParametros();
  }

  // Closes each settings query, binds company 1 and opens it again, which runs the select anew.
  // Tests call it after changing NORVA_NFE.PARAMETROS or the company row, before they compose, so
  // that the form works with the new values and not with the rows fetched earlier.
  void AbreParametros() {
    form->Q_Parametros.Close();
    form->Q_Parametros.ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
    form->Q_Parametros.Open();
    form->Q_ParametrosVendas.Close();
    form->Q_ParametrosVendas.ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
    form->Q_ParametrosVendas.Open();
  }

  // A sale from Uberlândia (MG) to a customer in São Paulo, numbered and keyed as the send
  // leaves it.
  static void Nota(double id, const std::string& extra = {}) {
    // The row is consistent in itself. The 44-digit key breaks down as 31, 2612, the company's
    // CNPJ 03487152000159, 55, 001, 000004512, 1, 00087101 and 5, matching the model, series,
    // number, SENHA_CHAVE_ACESSO and DV_CHAVE_ACESSO columns. Number and key are fixed, so notes
    // with different ids share them, and overriding SERIE through extra leaves the key unchanged.
    Executa(
        "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, EMITENTE, FORMA_EMISSAO,\n"
        "  TIPO_DOCUMENTO, NUMERO_DOCUMENTO, SERIE, ESPECIE, MODELO_DOCUMENTO, DATA_EMISSAO, DATA_SAIDA_ENTRADA,\n"
        "  NATUREZA_OPERACAO, FINALIDADE_EMISSAO, ORIGEM, CHAVE_ACESSO, DV_CHAVE_ACESSO, SENHA_CHAVE_ACESSO,\n"
        "  ENTIDADE, RAZAO_SOCIAL, ID_ENTIDADE_DEST, NOME_DEST, CNPJ_CPF_DEST, LOGRADOURO_DEST, NUMERO_DEST,\n"
        "  BAIRRO_DEST, CODIGO_MUNICIPIO_DEST, MUNICIPIO_DEST, UF_DEST, CEP_DEST, CODIGO_PAIS_DEST, PAIS_DEST,\n"
        "  TELEFONE_DEST, INSCRICAO_ESTADUAL_DEST, IDENTIFICACAO_IE_DESTINATARIO, BASE_CALCULO_ICMS, VALOR_ICMS,\n"
        "  BASE_CALCULO_ICMS_ST, VALOR_ICMS_ST, TOTAL_PRODUTOS, VALOR_FRETE, VALOR_SEGURO, VALOR_DESCONTO,\n"
        "  VALOR_IPI, VALOR_PIS, VALOR_COFINS, DESPESAS_ACESSORIAS, VALOR_TOTAL, VALOR_TOTAL_IMPOSTOS,\n"
        "  MODALIDADE_FRETE, SEQUENCIAL_TRANSPORTADORA, PLACA, UF_PLACA, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES,\n"
        "  PESO_LIQUIDO, PESO_BRUTO, INFORMACOES_COMPLEMENTARES, DATA_CRIACAO)\n"
        "VALUES (:ID, 1, 'P', 1, 1, 1, 4512, '1', 'NFE', '55', DATE '2026-12-18',\n"
        "  TIMESTAMP '2026-12-18 09:00:00', 'VENDA DE PRODUCAO DO ESTABELECIMENTO', 1, 'F',\n"
        "  '31261203487152000159550010000045121000871015', 5, 87101, 87150, 'CASA DE CARNES PAULISTA LTDA',\n"
        "  87150, 'CASA DE CARNES PAULISTA LTDA', '61585865000151', 'RUA DOS AÇOUGUEIROS', '120', 'MOOCA',\n"
        "  '3550308', 'SAO PAULO', 'SP', '03102000', '1058', 'BRASIL', '1132765400', '110042490114', 1,\n"
        "  21000.00, 2520.00, 1450.00, 174.00, 24350.00, 0, 0, 0, 0, 401.78, 1850.60, 0, 24524.00, 4772.38, 0,\n"
        "  87160, 'QRT4E21', 'MG', 12, 'CAIXAS', 5800.000, 6020.500,\n"
        "  'PEDIDO 7781.\n  ENTREGA NA DOCA 3', LOCALTIMESTAMP)",
        {{"ID", N(id)}});
    // extra is raw SQL, a list of assignments, applied in a second statement so that a caller can
    // override any column, also with NULL. It is skipped when empty because "SET" followed
    // directly by "WHERE" would be a syntax error.
    if (!extra.empty())
      Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET " + extra + " WHERE ID_NOTA_FISCAL = :ID", {{"ID", N(id)}});
  }

  // The tag is three characters: an origin digit followed by a two-digit CST, or a whole CSOSN. It
  // is stored in CST_ICMS as given, while the ORIGEM column is inserted as 0 whatever the tag
  // says. A test that needs another origin must set ORIGEM in valores.
  static void Item(double id_item, double id_nota, int numero, const std::string& codigo, const std::string& tag,
                   const std::string& valores) {
    Executa(
        "INSERT INTO NORVA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, NUMERO_ITEM, CODIGO_PRODUTO, CST_ICMS,\n"
        "  ORIGEM, MODALIDADE_ICMS, CST_IPI, CODIGO_ENQUADRAMENTO, CST_PIS, CST_COFINS, NCM, CFOP, UNIDADE_MEDIDA)\n"
        "VALUES (:ID, :NOTA, :NUM, :COD, :TAG, 0, 3, '53', '999', '01', '01', '02013000', '6101', 'KG')",
        {{"ID", N(id_item)},
         {"NOTA", N(id_nota)},
         {"NUM", N(numero)},
         {"COD", Variant(codigo)},
         {"TAG", Variant(tag)}});
    // Runs after the insert, so valores can replace the defaults above, such as NCM, CFOP or the
    // PIS and COFINS codes. It has no test for an empty string, so callers with nothing particular
    // to say pass "QUANTIDADE = 1".
    Executa("UPDATE NORVA_NFE.ITEM_NOTA SET " + valores + " WHERE ID_ITEM_NOTA = :ID", {{"ID", N(id_item)}});
  }

  // Creates the outgoing goods note that ties the instalments to the NF-e, then three titles
  // linked to it. Since it inserts the NOTA_SAIDA row itself, a test that calls it must not insert
  // one with the same nota_saida.
  static void Duplicatas(double id_nota, double nota_saida) {
    Executa(
        "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA) VALUES (:NS, :ID, 1)",
        {{"NS", N(nota_saida)}, {"ID", N(id_nota)}});
    // The rows are inserted as instalment 3, 1, 2, so insertion order and title id both differ
    // from the order of numbers and due dates. The values add up to the default total: 8174.68 +
    // 8174.66 + 8174.66 = 24524.00.
    const struct {
      int titulo;
      const char* numero;
      const char* vencimento;
      const char* valor;
    } parcelas[] = {{1, "4512-3", "2027-02-16", "8174.68"},
                    {2, "4512-1", "2027-01-17", "8174.66"},
                    {3, "4512-2", "2027-01-31", "8174.66"}};
    for (const auto& p : parcelas) {
      // Title ids derive from the goods note: 877010 gives 8770101, 8770102 and 8770103.
      // BillingGroupsOnlyForInstalmentsWithValue addresses its titles by that range, so a change
      // of the formula has to be made there too.
      const double titulo = nota_saida * 10 + p.titulo;
      // Due date and value are bound as text and cast by the statement, so the amounts reach the
      // NUMERIC column exactly, without passing through a double.
      Executa(
          "INSERT INTO NORVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO,\n"
          "  DATA_VENCIMENTO, VALOR) VALUES (:T, 1, :NUM, CAST(:VENC AS TIMESTAMP), CAST(:VALOR AS NUMERIC))",
          {{"T", N(titulo)}, {"NUM", Variant(p.numero)}, {"VENC", Variant(p.vencimento)}, {"VALOR", Variant(p.valor)}});
      Executa(
          "INSERT INTO NORVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)\n"
          "VALUES (:T, :NS)",
          {{"T", N(titulo)}, {"NS", N(nota_saida)}});
    }
  }

  // seq has to be 87160 to be found from a default note, whose SEQUENCIAL_TRANSPORTADORA holds
  // that number. entidade is a separate id, the one the carrier's mail addresses are stored under.
  static void Transportadora(double seq, double entidade) {
    Executa(
        "INSERT INTO NORVA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, RAZAO_SOCIAL, CPF_CNPJ,\n"
        "  INSCRICAO_ESTADUAL, ENDERECO, NUMERO, CIDADE, UF)\n"
        "VALUES (:S, :E, 'TRANSPORTES CERRADO LTDA', '07.526.557/0001-00', '702.555.111.0090', 'AV. JOAO NAVES',\n"
        "  '2500', 'UBERLANDIA', 'MG')",
        {{"S", N(seq)}, {"E", N(entidade)}});
  }

  // The type defaults to "FA", the one the mail lines are made from. Another type, such as the
  // "FI" address in VendaInterestadual, lets a test store an address of a different kind beside
  // them.
  static void Email(double id, double entidade, const std::string& email, const std::string& tipo = "FA") {
    Executa(
        "INSERT INTO NORVA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES (:I, :E, :T, "
        ":M)",
        {{"I", N(id)}, {"E", N(entidade)}, {"T", Variant(tipo)}, {"M", Variant(email)}});
  }

  // The sale of the first golden text: three items (CST 00, 10 and 60), three instalments, a
  // carrier, and mail addresses of customer and carrier.
  void VendaInterestadual() {
    // The default header already carries the totals of the three items below. Products are
    // 10500.00 + 10500.00 + 3350.00 = 24350.00, and the 174.00 of ST brings the note to 24524.00.
    // ICMS is 1260.00 + 1260.00 = 2520.00, PIS 173.25 + 173.25 + 55.28 = 401.78, and COFINS 798.00
    // + 798.00 + 254.60 = 1850.60. Changing an item means changing Nota as well if the sums are to
    // hold.
    Nota(87101);
    Transportadora(87160, 87161);
    // 2500 at 4.20 gives 10500.00, and 12 per cent of that is 1260.00. The tax total is ICMS, PIS
    // and COFINS together: 1260.00 + 173.25 + 798.00 = 2231.25. The customer's order number is
    // stored with a blank at either end.
    Item(
        871011, 87101, 1, "10020", "000",
        "DESCRICAO = 'CARNE BOVINA DIANTEIRO RESFRIADO', EAN = '7891234567895', QUANTIDADE = 2500.0000,\n"
        "VALOR_UNITARIO = 4.2000000000, TOTAL_ITEM = 10500.00, BASE_CALCULO_ICMS = 10500.00, ALIQUOTA_ICMS = 12.0000,\n"
        "VALOR_ICMS = 1260.00, BASE_CALCULO_PIS = 10500.00, ALIQUOTA_PIS = 1.6500, VALOR_PIS = 173.25,\n"
        "BASE_CALCULO_COFINS = 10500.00, ALIQUOTA_COFINS = 7.6000, VALOR_COFINS = 798.00, VALOR_TOTAL_IMPOSTOS = "
        "2231.25,\n"
        "PEDIDO_CLIENTE = ' PC-2026-000781-SP ', PEDIDO_CLIENTE_ITEM = 3");
    // The ST base is the item total raised by the 30 per cent margin: 10500.00 × 1.30 = 13650.00.
    // The item's tax total exceeds that of item 1 by the ST value: 2231.25 + 174.00 = 2405.25.
    Item(871012, 87101, 2, "10031", "010",
         "DESCRICAO = 'CARNE BOVINA TRASEIRO RESFRIADO', QUANTIDADE = 1500.0000, VALOR_UNITARIO = 7.0000000000,\n"
         "TOTAL_ITEM = 10500.00, BASE_CALCULO_ICMS = 10500.00, ALIQUOTA_ICMS = 12.0000, VALOR_ICMS = 1260.00,\n"
         "MODALIDADE_ICMS_ST = 4, MARGEM_LUCRO = 30.0000, BASE_CALCULO_ST = 13650.00, ALIQUOTA_ICMS_ST = 18.0000,\n"
         "VALOR_ICMS_ST = 174.00, BASE_CALCULO_PIS = 10500.00, ALIQUOTA_PIS = 1.6500, VALOR_PIS = 173.25,\n"
         "BASE_CALCULO_COFINS = 10500.00, ALIQUOTA_COFINS = 7.6000, VALOR_COFINS = 798.00, VALOR_TOTAL_IMPOSTOS = "
         "2405.25");
    // 1500 × 2.2333333333 is 3349.99999995, which is 3350.00 at two decimals. This item has no
    // ICMS base of its own, only the amounts withheld earlier, so it adds nothing to the header's
    // 21000.00.
    Item(871013, 87101, 3, "20110", "060",
         "DESCRICAO = 'MIUDOS BOVINOS CONGELADOS', QUANTIDADE = 1500.0000, VALOR_UNITARIO = 2.2333333333,\n"
         "TOTAL_ITEM = 3350.00, BASE_CALCULO_ICMS_ST_RETIDO = 3350.00, VALOR_ICMS_ST_RETIDO = 603.00,\n"
         "CST_PIS = '03', VALOR_PIS = 55.28, CST_COFINS = '03', VALOR_COFINS = 254.60, VALOR_TOTAL_IMPOSTOS = 135.88");
    Duplicatas(87101, 871010);
    Email(871001, 87150, "compras@casadecarnes.com.br");
    Email(871002, 87150, "fiscal@casadecarnes.com.br");
    Email(871003, 87150, "diretoria@casadecarnes.com.br", "FI");
    Email(871004, 87161, "expedicao@transcerrado.com.br");
  }

  // Starts from an empty TNFe on each call, so no line of an earlier text can remain, and the same
  // note can be composed again after its rows were changed. Refusals come out as exceptions and
  // are left to the caller. The call also writes to the database: the text goes to ARQUIVO_TX2,
  // and a refusal may change the note's situation.
  TNFe Compoe(double id) {
    TNFe nfe;
    nfe.id_nota = static_cast<int>(id);
    form->NFe().gerarTX2NFe(nfe);
    return nfe;
  }

  // Copies the lines into a vector so that tests can search it and cut out ranges with standard
  // iterators. The copy outlives the TNFe, which is why Linhas(Compoe(id)) is fine on a temporary.
  std::vector<std::string> Linhas(const TNFe& nfe) { return {nfe.NFe.begin(), nfe.NFe.end()}; }

  // Gives the value of the first line with that name. Item and part identifiers repeat within a
  // text, so for them this is the first occurrence. "<ausente>" keeps a line that was not written
  // apart from one written with an empty value; several header rules differ in just that.
  std::string Valor(const TNFe& nfe, const std::string& id) {
    const int i = nfe.NFe.IndexOfName(id);
    return i < 0 ? "<ausente>" : nfe.NFe.ValueFromIndex(i);
  }

  // Members are built in this order and destroyed in reverse. The server comes first because the
  // constructor asks it for the connection string, and the form comes last so that it goes away
  // while the user-interface driver, the connection and the server still exist.
  recv::testing::TestDatabase server;
  TDatabase dataBase{"Data_Base"};
  recv::testing::ScriptedDriver ui;
  ComponentPtr<TF_eDoc> form;
};

// Beyond the text itself this checks that the key is handed back in the TNFe and that the row
// holds exactly what the caller received.
TEST_F(NFeTX2Test, SaleToAnotherStateMatchesItsGoldenTextAndIsStoredOnTheRow) {
  VendaInterestadual();
  const TNFe nfe = Compoe(87101);
  EXPECT_EQ(nfe.chave_acesso, "31261203487152000159550010000045121000871015");
  EXPECT_EQ(PrimeiraDiferenca(nfe.NFe.Text(), Golden("nfe_venda_interestadual.tx2")), "");
  // Read back with a query of its own and compared with the composed text, not with the golden
  // file. A fault in storing thus fails separately from a fault in composing.
  auto gravado = Consulta("SELECT ARQUIVO_TX2 FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 87101");
  EXPECT_EQ(Texto(*gravado, "ARQUIVO_TX2"), nfe.NFe.Text());
}

TEST_F(NFeTX2Test, TheSameSaleInTheLayout310MatchesItsGoldenText) {
  VendaInterestadual();
  Executa("UPDATE NORVA_NFE.PARAMETROS SET VERSAO_XML = '3.10' WHERE CODIGO_EMPRESA = 1");
  // The form's settings query was opened by the constructor with layout 4.00; it is reopened so
  // that the composition starts from 3.10.
  AbreParametros();
  EXPECT_EQ(PrimeiraDiferenca(Compoe(87101).NFe.Text(), Golden("nfe_venda_interestadual_310.tx2")), "");
}

// A simplified-regime company (CRT 1) in homologation: items of CSOSN 101 and 900.
TEST_F(NFeTX2Test, SimplifiedRegimeMatchesItsGoldenText) {
  // The regime is changed without calling AbreParametros, so the composition has to take it from
  // the company's row itself.
  Executa("UPDATE NORVA_FIS.EMPRESA SET REGIME_TRIBUTARIO = 1 WHERE CODIGO_EMPRESA = 1");
  // The header's base of 1000.00 and ICMS of 120.00 are those of the CSOSN 900 item alone. The
  // 26.88 of the CSOSN 101 item, 2.56 per cent of 1050.00, is not part of them. The products are
  // 1050.00 + 1000.00 = 2050.00, and the tax totals 150.00 + 150.00 = 300.00.
  Nota(87102,
       "BASE_CALCULO_ICMS = 1000.00, VALOR_ICMS = 120.00, BASE_CALCULO_ICMS_ST = NULL, VALOR_ICMS_ST = NULL,\n"
       "TOTAL_PRODUTOS = 2050.00, VALOR_PIS = 0, VALOR_COFINS = 0, VALOR_TOTAL = 2050.00, VALOR_TOTAL_IMPOSTOS = "
       "300.00,\n"
       "SEQUENCIAL_TRANSPORTADORA = NULL,\n"
       "INFORMACOES_COMPLEMENTARES = 'DOCUMENTO EMITIDO POR ME OU EPP OPTANTE PELO SIMPLES NACIONAL'");
  Item(871021, 87102, 1, "30010", "101",
       "DESCRICAO = 'LINGUICA TOSCANA CONGELADA', NCM = '16010000', MODALIDADE_ICMS = NULL, QUANTIDADE = 400.0000,\n"
       "VALOR_UNITARIO = 2.6250000000, TOTAL_ITEM = 1050.00, ALIQUOTA_ICMS = 2.5600, VALOR_ICMS = 26.88,\n"
       "CST_PIS = '99', BASE_CALCULO_PIS = 0, ALIQUOTA_PIS = 0, VALOR_PIS = 0, CST_COFINS = '99',\n"
       "BASE_CALCULO_COFINS = 0, ALIQUOTA_COFINS = 0, VALOR_COFINS = 0, VALOR_TOTAL_IMPOSTOS = 150.00");
  Item(
      871022, 87102, 2, "30020", "900",
      "DESCRICAO = 'HAMBURGUER BOVINO CONGELADO', NCM = '16025000', QUANTIDADE = 200.0000,\n"
      "VALOR_UNITARIO = 5.0000000000, TOTAL_ITEM = 1000.00, BASE_CALCULO_ICMS = 1000.00, ALIQUOTA_ICMS = 12.0000,\n"
      "VALOR_ICMS = 120.00, CST_PIS = '99', BASE_CALCULO_PIS = 0, ALIQUOTA_PIS = 0, VALOR_PIS = 0, CST_COFINS = '99',\n"
      "BASE_CALCULO_COFINS = 0, ALIQUOTA_COFINS = 0, VALOR_COFINS = 0, VALOR_TOTAL_IMPOSTOS = 150.00");
  EXPECT_EQ(PrimeiraDiferenca(Compoe(87102).NFe.Text(), Golden("nfe_simples_nacional_homologacao.tx2")), "");
}

// The ICMS base and value of the header: zero for a simplified-regime company without a CSOSN
// 900 item and for a note with a monophasic item, which carries the monophasic totals instead.
TEST_F(NFeTX2Test, HeaderIcmsOfSimplifiedRegimeAndMonophasicNotes) {
  // Each case gives a regime and the tag of the note's single item; the header row stays the
  // default with 21000.00 and 2520.00. What changes in the text therefore comes from regime and
  // tag, not from the stored totals.
  const struct {
    const char* caso;
    int regime;
    const char* tag;
    const char* vBC;
    const char* qBCMono;
  } casos[] = {
      {"regime normal", 3, "000", "21000.00", "<ausente>"},
      {"simples sem 900", 1, "101", "0", "<ausente>"},
      {"simples com 900", 1, "900", "21000.00", "<ausente>"},
      {"monofásico", 3, "002", "0", "21000.00"},
  };
  double id = 87110;
  for (const auto& c : casos) {
    ++id;
    // Switches the one company row between cases, and the settings are not reopened. The expected
    // values change with the regime, so it must be read afresh for each composition.
    Executa("UPDATE NORVA_FIS.EMPRESA SET REGIME_TRIBUTARIO = :R WHERE CODIGO_EMPRESA = 1", {{"R", N(c.regime)}});
    Nota(id);
    Item(id * 10, id, 1, "10020", c.tag, "QUANTIDADE = 1");
    const TNFe nfe = Compoe(id);
    EXPECT_EQ(Valor(nfe, "vBC_W03"), c.vBC) << c.caso;
    // Base and value go together: where the base is suppressed the value must be "0" too, although
    // the row still holds 2520.00.
    EXPECT_EQ(Valor(nfe, "vICMS_W04"), std::string(c.vBC) == "0" ? "0" : "2520.00") << c.caso;
    // For the monophasic case the 21000.00 of the header's ICMS base moves to this line and
    // vBC_W03 becomes 0. In the other cases the line must not exist at all, which is stricter than
    // being zero.
    EXPECT_EQ(Valor(nfe, "qBCMono_W06b1"), c.qBCMono) << c.caso;
  }
}

// A CSOSN with regime 1: origin 0, no CST, the tag in CSOSN; a CST tag with regime 3: its CST.
TEST_F(NFeTX2Test, ItemTagRules) {
  // The tag "101" is ambiguous: it can be a CSOSN or origin 1 with CST 01. With regime 3 it is
  // expected as origin 1 and CST 01, and the CSOSN line is written beside them. "210" has one
  // reading, origin 2 with CST 10, and so no CSOSN line.
  const struct {
    int regime;
    const char* tag;
    const char* orig;
    const char* cst;
    const char* csosn;
  } casos[] = {
      {1, "102", "0", "<ausente>", "102"}, {1, "500", "0", "<ausente>", "500"}, {3, "101", "1", "01", "101"},
      {3, "210", "2", "10", "<ausente>"},  {3, "941", "0", "41", "<ausente>"},
  };
  double id = 87120;
  for (const auto& c : casos) {
    ++id;
    Executa("UPDATE NORVA_FIS.EMPRESA SET REGIME_TRIBUTARIO = :R WHERE CODIGO_EMPRESA = 1", {{"R", N(c.regime)}});
    Nota(id);
    // ORIGEM is set to the first character of the tag, so "210" stores 2. For "102" it stores 1
    // while the text must show 0, which proves that the simplified regime does not pass the column
    // through.
    Item(id * 10, id, 1, "10020", c.tag, std::string("ORIGEM = ") + c.tag[0]);
    const TNFe nfe = Compoe(id);
    EXPECT_EQ(Valor(nfe, "orig_N11"), c.orig) << c.tag;
    EXPECT_EQ(Valor(nfe, "CST_N12"), c.cst) << c.tag;
    EXPECT_EQ(Valor(nfe, "CSOSN_N12a"), c.csosn) << c.tag;
  }
}

// Goes through three states of the validity table: no row, both versions in force, and version '1'
// still ahead. The steps build on one another, so their order can't be changed freely.
TEST_F(NFeTX2Test, IntermediaryIndicatorAndPaymentCodesByTheirTechnicalNotes) {
  // Before the indicator's technical note: no indIntermed_b25c line, no YB part.
  Nota(87131, "UTILIZA_INTERMEDIADOR = 1");
  // The note asks for the intermediary, but no validity row exists yet, so the line has to be
  // missing, not 0.
  EXPECT_EQ(Valor(Compoe(87131), "indIntermed_b25c"), "<ausente>");
  // In force: the indicator, and the intermediary's part for an outgoing note.
  Executa(
      "INSERT INTO NORVA_PDV.NOTA_TECNICA_VIGENCIA (CODIGO, VERSAO, MODELO, AMBIENTE, CODIGO_EMPRESA, DATA_VIGENCIA)\n"
      "VALUES ('2020.006', '1.10', '55', 'H', 1, DATE '2021-04-05'), ('2020.006', '1', '55', 'H', 1, DATE "
      "'2021-04-05')");
  Executa(
      "INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, CNPJ_INTERMEDIADOR,\n"
      "  IDENTIFICACAO_PERFIL) VALUES (87130, 'VENDA MARKETPLACE', '15.436.940/0001-03', 'FRIGOSHOP')");
  Nota(87132, "UTILIZA_INTERMEDIADOR = 1, CATEGORIA = 87130");
  // The category stores the intermediary's CNPJ with punctuation, and the text must carry its
  // digits alone, both in the payment part and in the YB part.
  const TNFe nfe = Compoe(87132);
  EXPECT_EQ(Valor(nfe, "indIntermed_b25c"), "1");
  EXPECT_EQ(Valor(nfe, "TPINTEGRA_YA04a"), "1");
  EXPECT_EQ(Valor(nfe, "CNPJ_YA05"), "15436940000103");
  const int yb = nfe.NFe.IndexOf("INCLUIRPARTE=YB");
  // An ASSERT and not an EXPECT, because the next checks index from yb; a missing part gives -1
  // and they would read unrelated lines.
  ASSERT_GE(yb, 0);
  EXPECT_EQ(nfe.NFe[yb + 1], "CNPJ_YB02=15436940000103");
  EXPECT_EQ(nfe.NFe[yb + 2], "idCadIntTran_YB03=FRIGOSHOP");

  // Payment code 17 before its day: a red line, the note back to typing, the send stopped.
  Executa("UPDATE NORVA_PDV.NOTA_TECNICA_VIGENCIA SET DATA_VIGENCIA = CURRENT_DATE + 30 WHERE VERSAO = '1'");
  Nota(87133, "FORMA_PGTO_SEFAZ = '17'");
  EXPECT_THROW(Compoe(87133), EAbort);
  // The note went in with SITUACAO 'P'. Finding 'D' here shows that the change is kept although
  // the composition ended in an exception, and the null text shows that nothing was stored before
  // the refusal.
  auto q = Consulta("SELECT SITUACAO, ARQUIVO_TX2 FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 87133");
  EXPECT_EQ(Texto(*q, "SITUACAO"), "D");
  EXPECT_TRUE(q->FieldByName("ARQUIVO_TX2").IsNull());
  // The refusal must be the last line of the log. Its text is checked in two pieces, before and
  // after the day, because the day changes with the current date.
  const auto& linha = form->Log.Linhas().back();
  EXPECT_EQ(linha.Cor, clRed);
  EXPECT_NE(linha.Texto.find(
                "Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia "),
            std::string::npos);
  EXPECT_NE(linha.Texto.find(" para o ambiente de H."), std::string::npos);
}

// The technical responsible's CSRT digest: Base64 of the SHA-1 of the CSRT (a setting, never
// in the database) followed by the note's own key; without the setting, or with the flag
// off, neither line is written.
TEST_F(NFeTX2Test, CsrtDigestOfTheNotesOwnKey) {
  // CODIGO_EMPRESA is null in this row, where the intermediary test above gives company 1; the row
  // must apply to company 1 all the same.
  Executa(
      "INSERT INTO NORVA_PDV.NOTA_TECNICA_VIGENCIA (CODIGO, VERSAO, MODELO, AMBIENTE, CODIGO_EMPRESA, DATA_VIGENCIA)\n"
      "VALUES ('2020.005', '1.20', '55', 'H', NULL, DATE '2023-02-01')");
  Executa(
      "UPDATE NORVA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1, ID_CSRT_RESP_TECNICO = 1 WHERE CODIGO_EMPRESA = 1");
  AbreParametros();
  Nota(87141);
  ::unsetenv("RECV_EDOC_CSRT");
  // The flag is on but the environment variable is not set, so this case isolates the missing
  // setting. The variable belongs to the whole process, hence it is cleared before this step and
  // again at the end of the test.
  TNFe sem = Compoe(87141);
  EXPECT_EQ(Valor(sem, "idCSRT_ZD08"), "<ausente>");
  EXPECT_EQ(Valor(sem, "hashCSRT_ZD09"), "<ausente>");
  ::setenv("RECV_EDOC_CSRT", "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO", 1);
  TNFe com = Compoe(87141);
  EXPECT_EQ(Valor(com, "idCSRT_ZD08"), "1");
  // Twenty digest bytes in Base64 make these 28 characters. The value depends on the default key
  // that Nota writes, so a change of that key needs a new expected digest here.
  EXPECT_EQ(Valor(com, "hashCSRT_ZD09"), "GflnJwhV+CpXMOL472tzLPh4N48=");
  Executa("UPDATE NORVA_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 0 WHERE CODIGO_EMPRESA = 1");
  AbreParametros();
  // The environment variable is still set at this point, so it is the flag alone that suppresses
  // the line.
  EXPECT_EQ(Valor(Compoe(87141), "hashCSRT_ZD09"), "<ausente>");
  ::unsetenv("RECV_EDOC_CSRT");
}

// After the billing: the export place, the order's branch observation and one AUTXML part
// per party allowed to read the XML, in that order.
TEST_F(NFeTX2Test, ExportPlaceObservationAndAuthorisedReaders) {
  // The recipient's document holds letters and belongs abroad: the last two checks expect CNPJ_E02
  // to be written empty and the document to appear in idEstrangeiro_E03a.
  Nota(87151, "UF_DEST = 'EX', CNPJ_CPF_DEST = 'AE100234567', UF_EMBARQUE = 'SP', LOCAL_EMBARQUE = 'PORTO DE SANTOS'");
  // The observation is stored with a blank at either end, and the text is expected without them.
  // The order is reached through the goods note inserted next, whose SEQUENCIAL_PEDIDO points at
  // it.
  Executa("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, OBS_CONT) VALUES (87151, ' FILIAL UBERLANDIA ')");
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO)\n"
      "VALUES (871510, 87151, 1, 87151)");
  // One reader has a 14-digit document and the other an 11-digit one, so the two AUTXML parts must
  // use different lines, CNPJ_GA02 and CPF_GA03.
  Executa(
      "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (87152, 'ESCRITORIO CONTABIL', "
      "'11222333000181'),\n"
      "  (87153, 'DESPACHANTE', '52998224725') ON CONFLICT (ID_ENTIDADE) DO NOTHING");
  Executa(
      "INSERT INTO NORVA_NFE.NOTA_FISCAL_AUTORIZA_XML (ID_NOTA_FISCAL_AUTORIZA_XML, ID_NOTA_FISCAL, ID_ENTIDADE)\n"
      "VALUES (1, 87151, 87152), (2, 87151, 87153)");
  const TNFe nfe = Compoe(87151);
  const auto linhas = Linhas(nfe);
  const auto de = std::find(linhas.begin(), linhas.end(), "UFSaidaPais_ZA02=SP");
  ASSERT_NE(de, linhas.end());
  // Ten consecutive lines are compared at once, which checks their order and also that nothing
  // else stands between them.
  EXPECT_EQ(std::vector<std::string>(de, de + 10),
            (std::vector<std::string>{"UFSaidaPais_ZA02=SP", "xLocExporta_ZA03=PORTO DE SANTOS", "xCampo_Z05=Filial",
                                      "xTexto_Z06=FILIAL UBERLANDIA", "INCLUIRPARTE=AUTXML", "CNPJ_GA02=11222333000181",
                                      "SALVARPARTE=AUTXML", "INCLUIRPARTE=AUTXML", "CPF_GA03=52998224725",
                                      "SALVARPARTE=AUTXML"}));
  EXPECT_EQ(Valor(nfe, "CNPJ_E02"), "");
  EXPECT_EQ(Valor(nfe, "idEstrangeiro_E03a"), "AE100234567");
}

// An entry note's imported item: one DI part holding its two additions; an item without
// declaration and an outgoing note's item carry none.
TEST_F(NFeTX2Test, ImportDeclarationWithItsAdditions) {
  Executa(
      "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (87161, 'FRIGORIFICO DEL PLATA SA', NULL)\n"
      "ON CONFLICT (ID_ENTIDADE) DO NOTHING");
  Nota(87161, "TIPO_DOCUMENTO = 0, UF_DEST = 'EX'");
  // SEQUENCIAL_ITEM_ENTRADA is the link to the addition rows below. UF_TERCEIRO is filled with
  // 'PR', yet with this kind of intermediary the expected part has no line for it.
  Item(871611, 87161, 1, "40010", "100",
       "NUMERO_DI = '2612345678', DATA_DI = DATE '2026-12-10', DATA_DESEMBARACO = DATE '2026-12-14',\n"
       "LOCAL_DESEMBARACO = 'PORTO DE SANTOS', UF_DESEMBARACO = 'SP', VIA_TRANSPORTE = 1, DESPESAS_ADUANEIRAS = "
       "1250.5,\n"
       "TIPO_INTERMEDIO = 1, IMPORT_TIPO_INTERMEDIADOR = 1, UF_TERCEIRO = 'PR', ID_ENTIDADE_EXPORTADOR = 87161,\n"
       "SEQUENCIAL_ITEM_ENTRADA = 871611");
  // A second item on the same entry note with no declaration number; the count of DI parts further
  // down relies on it.
  Item(871612, 87161, 2, "40020", "100", "QUANTIDADE = 1");
  // Addition 2 is inserted before addition 1 and has no discount and no drawback number. The
  // expected text has them in ascending order and leaves out vDescDI_I29 and nDraw_I29a for
  // addition 2, instead of writing zero or empty lines.
  Executa(
      "INSERT INTO NORVA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO,\n"
      "  CODIGO_FABRICANTE, DESCONTO, NUMERO_ACDRAW)\n"
      "VALUES (2, 871611, '2', 5502, 0, NULL), (1, 871611, '1', 5501, 35.40, '20260001234')");
  const TNFe nfe = Compoe(87161);
  const auto linhas = Linhas(nfe);
  const auto di = std::find(linhas.begin(), linhas.end(), "INCLUIRPARTE=DI");
  ASSERT_NE(di, linhas.end());
  // The 22 lines are ten of the declaration up to the exporter, seven of addition 1 and five of
  // addition 2. The exporter's code is the entity id, and 1250.5 is written with two decimals.
  EXPECT_EQ(std::vector<std::string>(di, di + 22), (std::vector<std::string>{"INCLUIRPARTE=DI",
                                                                             "nDI_I19=2612345678",
                                                                             "dDI_I20=2026-12-10",
                                                                             "dDesemb_I23=2026-12-14",
                                                                             "xLocDesemb_I21=PORTO DE SANTOS",
                                                                             "UFDesemb_I22=SP",
                                                                             "tpViaTransp_I23a=1",
                                                                             "vAFRMM_I23b=1250.50",
                                                                             "tpIntermedio_I23c=1",
                                                                             "cExportador_I24=87161",
                                                                             "INCLUIRPARTE=ADI",
                                                                             "nAdicao_I26=1",
                                                                             "nSeqAdic_I27=1",
                                                                             "cFabricante_I28=5501",
                                                                             "vDescDI_I29=35.40",
                                                                             "nDraw_I29a=20260001234",
                                                                             "SALVARPARTE=ADI",
                                                                             "INCLUIRPARTE=ADI",
                                                                             "nAdicao_I26=2",
                                                                             "nSeqAdic_I27=2",
                                                                             "cFabricante_I28=5502",
                                                                             "SALVARPARTE=ADI"}));
  // The additions are nested: the DI part is closed after both ADI parts, and the item is saved
  // right after it. An addition written after the closing line would fail here.
  EXPECT_EQ(*(di + 22), "SALVARPARTE=DI");
  EXPECT_EQ(*(di + 23), "SALVARITEM");
  EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "INCLUIRPARTE=DI"), 1);

  // The rows are the same and only the document type turns to outgoing, so it is the type, not
  // missing data, that removes the declaration.
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET TIPO_DOCUMENTO = 1 WHERE ID_NOTA_FISCAL = 87161");
  EXPECT_EQ(Compoe(87161).NFe.IndexOf("INCLUIRPARTE=DI"), -1);
}

// A fuel item carries its ANP lines; an inter-state sale to a final consumer the destination
// state's share; other items neither.
TEST_F(NFeTX2Test, FuelAndDestinationStateLinesOfAnItem) {
  Nota(87171, "UF_DEST = 'GO'");
  // The destination-state amounts agree with their rates on a base of 1000.00: the difference of
  // 19 and 12 per cent gives 70.00, and 2 per cent for the poverty fund gives 20.00. The item
  // itself is inserted without VALOR_TOTAL_IMPOSTOS, so its tax line reads 0.
  Item(871711, 87171, 1, "50010", "060",
       "CODIGO_PRODUTO_ANP = 820101034, DESCRICAO_PRODUTO_ANP = 'OLEO DIESEL B S10 - COMUM', INDICE_MISTURA = 14,\n"
       "ALIQ_ICMS_INTERNA_UF_DESTINO = 19, BASE_CALCULO_ICMS_UF_DESTINO = 1000.00, PERCENTUAL_COMBATE_POBREZA = 2,\n"
       "ALIQUOTA_ICMS_INTER = 12, PERCENTUAL_ICMS_INTER_PART = 100, VALOR_COMBATE_POBREZA = 20.00,\n"
       "VALOR_ICMS_INTER_UF_DESTINO = 70.00, VALOR_ICMS_INTER_UF_REM = 0");
  Item(871712, 87171, 2, "10020", "000", "QUANTIDADE = 1");
  const auto linhas = Linhas(Compoe(87171));
  // "vTotTrib_M02=0" serves as the anchor, since both items have no tax total and so write the
  // same line. The first hit belongs to the fuel item.
  const auto total = std::find(linhas.begin(), linhas.end(), "vTotTrib_M02=0");
  ASSERT_NE(total, linhas.end());
  // Thirteen lines follow the anchor. The share of the origin state is 0 in the row and is still
  // written as 0.00, and the one stored base appears twice, as vBCUFDest_NA03 and
  // vBCFCPUfDest_NA04.
  EXPECT_EQ(std::vector<std::string>(total + 1, total + 14),
            (std::vector<std::string>{
                "UFCons_LA06=GO", "cProdANP_LA02=820101034", "descANP_LA03=OLEO DIESEL B S10 - COMUM",
                "pBio_LA17=14.0000", "vBCUFDest_NA03=1000.00", "vBCFCPUfDest_NA04=1000.00", "pFCPUFDest_NA05=2.0000",
                "pICMSUFDest_NA07=19.0000", "pICMSInter_NA09=12.0000", "pICMSInterPart_NA11=100.0000",
                "vFCPUFDest_NA13=20.00", "vICMSUFDest_NA15=70.00", "vICMSUFRemet_NA17=0.00"}));
  // Searching from just after the first hit finds the second item's anchor. The item must be saved
  // on the very next line, with neither fuel nor destination lines in between.
  const auto segundo = std::find(total + 1, linhas.end(), "vTotTrib_M02=0");
  ASSERT_NE(segundo, linhas.end());
  EXPECT_EQ(*(segundo + 1), "SALVARITEM");
}

// A sale paid by card: the YA part from the order's card kind, its acquirer and the latest
// transaction's brand ("Elo" 06, a brand outside the table 99), then the intermediary's part.
TEST_F(NFeTX2Test, CardPaymentWithBrandAndIntermediary) {
  Executa(
      "INSERT INTO NORVA_PDV.NOTA_TECNICA_VIGENCIA (CODIGO, VERSAO, MODELO, AMBIENTE, CODIGO_EMPRESA, DATA_VIGENCIA)\n"
      "VALUES ('2020.006', '1.10', '55', 'H', NULL, DATE '2021-04-05'), ('2020.006', '1', '55', 'H', NULL, DATE "
      "'2021-04-05')");
  Executa(
      "INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, CNPJ_INTERMEDIADOR,\n"
      "  IDENTIFICACAO_PERFIL) VALUES (87180, 'VENDA MARKETPLACE', '15436940000103', 'FRIGOSHOP')");
  Executa(
      "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, TIPO_INTEGRACAO_API, "
      "FORMA_PGTO_SEFAZ)\n"
      "VALUES (8718, 'CARTAO DE CREDITO', 'CT', 1, '03')");
  // The acquirer has a CNPJ of its own, yet the payment part below is expected to show
  // 15436940000103, the marketplace intermediary's. A sale through an intermediary therefore does
  // not write the acquirer's number.
  Executa(
      "INSERT INTO NORVA_FIN.CREDENCIADORA_CARTAO (ID_CREDENCIADORA_CARTAO, TIPO_INTEGRACAO_API, NOME, CNPJ)\n"
      "VALUES (1, 1, 'REDE', '01.425.787/0001-04')");
  // The first name is one the brand table knows, the second is not, and the second must come out
  // as code 99 instead of stopping the composition.
  const struct {
    const char* bandeira;
    const char* codigo;
  } casos[] = {{"Elo", "06"}, {"NUBANK", "99"}};
  double id = 87180;
  for (const auto& c : casos) {
    ++id;
    Nota(id, "UTILIZA_INTERMEDIADOR = 1, CATEGORIA = 87180");
    // Order and note share the id, which is why the goods note below can bind :ID to both columns.
    Executa("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, ID_ESPECIE_COBRANCA) VALUES (:P, 8718)", {{"P", N(id)}});
    Executa(
        "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO)\n"
        "VALUES (:NS, :ID, 1, :ID)",
        {{"NS", N(id * 10)}, {"ID", N(id)}});
    // Two transactions for one order: a day-old VISA one with authorisation 000001 and a current
    // one with the brand under test and 784512. Had the older one been taken, both the brand code
    // and the authorisation would be wrong.
    Executa(
        "INSERT INTO NORVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, "
        "OPERACAO,\n"
        "  DATA, BANDEIRA, CODIGO_AUTORIZACAO) VALUES (:H, :P, 'A', LOCALTIMESTAMP - INTERVAL '1 day', 'VISA', "
        "'000001'),\n"
        "  (:H + 1, :P, 'V', LOCALTIMESTAMP, :B, '784512')",
        {{"H", N(id * 10)}, {"P", N(id)}, {"B", Variant(c.bandeira)}});
    const TNFe nfe = Compoe(id);
    const auto linhas = Linhas(nfe);
    const auto ya = std::find(linhas.begin(), linhas.end(), "INCLUIRPARTE=YA");
    ASSERT_NE(ya, linhas.end());
    // The range runs to the closing SALVAR, so nothing may follow the YB part. The intermediary's
    // CNPJ and profile appear twice, and the profile line has two names: idCadIntTran_YB02 inside
    // YA and idCadIntTran_YB03 inside YB.
    EXPECT_EQ(
        std::vector<std::string>(ya, ya + 16),
        (std::vector<std::string>{"INCLUIRPARTE=YA", "TPAG_YA02=03", "VPAG_YA03=24524.00", "TPINTEGRA_YA04A=1",
                                  "CNPJ_YA05=15436940000103", std::string("TBAND_YA06=") + c.codigo, "CAUT_YA07=784512",
                                  "VTROCO_YA09=0.00", "CNPJ_YB02=15436940000103", "idCadIntTran_YB02=FRIGOSHOP",
                                  "SALVARPARTE=YA", "INCLUIRPARTE=YB", "CNPJ_YB02=15436940000103",
                                  "idCadIntTran_YB03=FRIGOSHOP", "SALVARPARTE=YB", "SALVAR"}))
        << c.bandeira;
  }
}

// Each row of the table inserts a note without items, changes a few columns and checks a single
// line. A situation that affects several lines is listed once for each of them.
TEST_F(NFeTX2Test, HeaderRules) {
  const struct {
    const char* caso;
    // Assignments passed to Nota as extra. An empty string leaves the default note, a sale from MG
    // to SP for a registered contributor, which is how "outra UF" and "contribuinte" are tested.
    const char* alteracao;
    const char* identificador;
    // "" and "<ausente>" are different expectations. A recipient without any document gets an
    // empty CNPJ_E02, while one with an 11-digit document gets CPF_E03 and no CNPJ_E02 line. An
    // ICMS base that is null makes the value 0 as well, although VALOR_ICMS still holds 2520.00.
    // The fund amounts are taken out of the tax: 2520.00 - 20.50 = 2499.50, and for ST 174.00 -
    // 4.00 = 170.00.
    const char* esperado;
  } casos[] = {
      {"estrangeiro", "UF_DEST = 'EX', CNPJ_CPF_DEST = 'AR30712345678'", "CNPJ_E02", ""},
      {"estrangeiro", "UF_DEST = 'EX', CNPJ_CPF_DEST = 'AR30712345678'", "idEstrangeiro_E03a", "AR30712345678"},
      {"estrangeiro", "UF_DEST = 'EX', CNPJ_CPF_DEST = 'AR30712345678'", "idDest_B11a", "3"},
      {"sem documento", "CNPJ_CPF_DEST = NULL", "CNPJ_E02", ""},
      {"pessoa física", "CNPJ_CPF_DEST = '52998224725'", "CPF_E03", "52998224725"},
      {"pessoa física", "CNPJ_CPF_DEST = '52998224725'", "CNPJ_E02", "<ausente>"},
      {"mesma UF", "UF_DEST = 'MG'", "idDest_B11a", "1"},
      {"outra UF", "", "idDest_B11a", "2"},
      {"contribuinte", "", "indFinal_B25a", "0"},
      {"isento", "IDENTIFICACAO_IE_DESTINATARIO = 2", "indFinal_B25a", "1"},
      {"isento", "IDENTIFICACAO_IE_DESTINATARIO = 2", "IE_E17", "<ausente>"},
      {"sem IE", "INSCRICAO_ESTADUAL_DEST = NULL", "indFinal_B25a", "1"},
      {"difal", "VALOR_ICMS_INTER_UF_DESTINO = 10.00, VALOR_COMBATE_POBREZA = 2.00, VALOR_ICMS_INTER_UF_REM = 0",
       "indFinal_B25a", "1"},
      {"difal", "VALOR_ICMS_INTER_UF_DESTINO = 10.00, VALOR_COMBATE_POBREZA = 2.00, VALOR_ICMS_INTER_UF_REM = 0",
       "vFCPUFDest_W04c", "2.00"},
      {"base vazia", "BASE_CALCULO_ICMS = NULL", "vBC_W03", "0"},
      {"base vazia", "BASE_CALCULO_ICMS = NULL", "vICMS_W04", "0"},
      {"ICMS menos FCP", "VALOR_FCP = 20.50", "vICMS_W04", "2499.50"},
      {"ICMS menos FCP", "VALOR_FCP = 20.50", "vFCP_W04h", "20.50"},
      {"ST menos FCP ST", "VALOR_FCPST = 4.00", "vST_W06", "170.00"},
      {"ajuste", "FINALIDADE_EMISSAO = 3", "indPres_B25b", "0"},
      {"contingência", "DATA_CONTINGENCIA = TIMESTAMP '2026-12-18 08:40:00', JUSTIFICATIVA_CONTINGENCIA = 'SEFAZ FORA'",
       "dhCont_B28", "2026-12-18T08:40:00-03:00"},
      {"mesma UF com placa", "UF_DEST = 'MG'", "placa_X19", "QRT4E21"},
      {"outra UF sem placa", "", "placa_X19", "<ausente>"},
  };
  double id = 87200;
  for (const auto& c : casos) {
    ++id;
    Nota(id, c.alteracao);
    const TNFe nfe = Compoe(id);
    // The case names repeat, so the identifier is added to the failure message to tell the rows
    // apart.
    EXPECT_EQ(Valor(nfe, c.identificador), c.esperado) << c.caso << " / " << c.identificador;
  }
}

TEST_F(NFeTX2Test, TrailerOfTheMasterLoadInTheSameState) {
  Nota(87301, "UF_DEST = 'MG'");
  // Load 87391 has a trailer of its own, AAA1111 of MG, so a text that used the note's load
  // instead of the master would be noticed. The master's trailers are written in small letters
  // with a dash or a blank.
  Executa(
      "INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, PLACA_CARRETA, PLACA_CARRETA2, UF_PLACA, PLACA)\n"
      "VALUES (87390, 'gkx-1a20', 'hpt 2b31', 'GO', 'HPT2B31'), (87391, 'AAA1111', NULL, 'MG', NULL)");
  // The note's load becomes a transshipment under master 87390. The expected plate is then
  // HPT2B31, in capitals and without the blank, and the state is the master's GO.
  Executa(
      "UPDATE NORVA_VEN.ROMANEIO SET TRANSBORDO_CARGA = 1, SEQUENCIAL_ROMANEIO_MESTRE = 87390 WHERE "
      "SEQUENCIAL_ROMANEIO = 87391");
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO)\n"
      "VALUES (873010, 87301, 1, 87391)");
  const TNFe nfe = Compoe(87301);
  EXPECT_EQ(Valor(nfe, "placa_X23"), "HPT2B31");
  EXPECT_EQ(Valor(nfe, "UF_X24"), "GO");

  Nota(87302, "UF_DEST = 'MG'");
  // A load with nothing but its id, neither trailer nor master. The line placa_X23 must then be
  // present and empty, not absent.
  Executa("INSERT INTO NORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO) VALUES (87392)");
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO)\n"
      "VALUES (873020, 87302, 1, 87392)");
  EXPECT_EQ(Valor(Compoe(87302), "placa_X23"), "") << "a load without trailer writes the identifier alone";
}

TEST_F(NFeTX2Test, MailLines) {
  Nota(87401);
  // The carrier is inserted before the first composition, so what changes between the two texts is
  // the address alone.
  Transportadora(87160, 87161);
  // No FA address: no mail line.
  const TNFe sem = Compoe(87401);
  EXPECT_EQ(sem.NFe.IndexOfName("EmailDestinatario"), -1);
  EXPECT_EQ(sem.NFe.IndexOfName("Assunto"), -1);
  // Only the carrier's: they become the recipients.
  Email(874001, 87161, "expedicao@transcerrado.com.br");
  const TNFe transp = Compoe(87401);
  EXPECT_EQ(Valor(transp, "EmailDestinatario"), "expedicao@transcerrado.com.br");
  // The carrier's address is used as the main recipient, so it must not be repeated as a blind
  // copy.
  EXPECT_EQ(transp.NFe.IndexOfName("EmailCCo"), -1);
  EXPECT_EQ(Valor(transp, "Assunto"), "NOTA FISCAL ELETRÔNICA : 4512");
  // Fixes the position from the end: the PDF switch is the last line but one of a text with mail
  // lines.
  EXPECT_EQ(transp.NFe[transp.NFe.Count() - 2], "AnexaPDF=1");
}

TEST_F(NFeTX2Test, RefusalsOfSeriesKeyAndReversalCategory) {
  // A natural-person issuer: series 920 to 969 only.
  Executa("UPDATE NORVA_FIS.EMPRESA SET TIPO_PESSOA = 'F' WHERE CODIGO_EMPRESA = 1");
  AbreParametros();
  // The four series are the two limits and their outer neighbours, so an off-by-one at either end
  // is caught. The first element names its type and the others are converted to it.
  for (const auto& [serie, aceita] : {std::pair{"919", false}, {"920", true}, {"969", true}, {"970", false}}) {
    // The id comes from the last two digits of the series: 919 gives 87519, 920 gives 87520, 969
    // gives 87569 and 970 gives 87570, so the four notes don't collide.
    const double id = 87500 + std::stoi(serie) % 100;
    Nota(id, std::string("SERIE = '") + serie + "'");
    if (aceita) {
      EXPECT_NO_THROW(Compoe(id)) << serie;
    } else {
      try {
        Compoe(id);
        // Reached when the composition returns normally. ADD_FAILURE records the failure and the
        // loop goes on with the other series.
        ADD_FAILURE() << serie;
      } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), std::string("Atenção! Série ") + serie +
                                             " não permitida para emitente Pessoa Física. Para este tipo de emitente "
                                             "utilize série entre 920 e 969");
      }
    }
    // Read after both outcomes: an accepted series must have left a text on the row, a refused one
    // must not. The series check thus has to come before the text is stored.
    auto gravado =
        Consulta("SELECT ARQUIVO_TX2 FROM NORVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID", {{"ID", N(id)}});
    EXPECT_EQ(gravado->Fields(0).IsNull(), !aceita) << "a refused note stores no text";
  }
  // Back to a legal person, otherwise the notes below with their default series '1', which lies
  // outside 920 to 969, would be refused for the series and never reach the rule under test.
  Executa("UPDATE NORVA_FIS.EMPRESA SET TIPO_PESSOA = 'J' WHERE CODIGO_EMPRESA = 1");
  AbreParametros();

  // A note without key.
  Nota(87601, "CHAVE_ACESSO = NULL");
  // The inner handler checks the message and throws again, so that EXPECT_THROW still sees the
  // exception. Without the second throw the outer check would fail although the refusal was right.
  EXPECT_THROW(
      {
        try {
          Compoe(87601);
        } catch (const Exception& e) {
          EXPECT_STREQ(e.what(), "Atenção! A Chave de acesso não foi gerada corretamente!");
          throw;
        }
      },
      Exception);

  // An entry note whose category moves no stock and has no reversal movement: refused.
  Executa(
      "INSERT INTO NORVA_MAT.CATEGORIA_NOTA_ENTRADA (SEQUENCIAL_CATEGORIA_ENTRADA, DESCRICAO, "
      "ATUALIZA_ESTOQUE_ENTRADA)\n"
      "VALUES (8761, 'DEVOLUCAO DE VASILHAME', 'N')");
  // The refusal needs the combination: an entry note of origin 'ES' whose category has 'N' for
  // updating stock and no reversal movement set. The category is linked through the note's
  // CATEGORIA column.
  Nota(87602, "TIPO_DOCUMENTO = 0, ORIGEM = 'ES', CATEGORIA = 8761");
  try {
    Compoe(87602);
    ADD_FAILURE();
  } catch (const Exception& e) {
    // The message has a carriage return before the category, which is named as id, dash and
    // description.
    EXPECT_EQ(std::string(e.what()),
              "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na "
              "Categoria da Nota!\rCategoria de Entrada: 8761-DEVOLUCAO DE VASILHAME");
  }
  // The log must show that the category check was started, so the refusal is known to come from
  // that step.
  EXPECT_NE(form->Log.Texto().find("Validando Categoria da Nota de Entrada"), std::string::npos);
  // The same category on an outgoing note is not looked at.
  Nota(87603, "TIPO_DOCUMENTO = 1, ORIGEM = 'ES', CATEGORIA = 8761");
  // Origin and category are the same as in the refused note; the document type alone makes the
  // difference.
  EXPECT_NO_THROW(Compoe(87603));
}

TEST_F(NFeTX2Test, BillingGroupsOnlyForInstalmentsWithValue) {
  Nota(87701);
  Duplicatas(87701, 877010);
  const TNFe com = Compoe(87701);
  int grupos = 0;
  for (const auto& l : com.NFe) grupos += l == "INCLUIRCOBRANCA";
  // Three instalments give four INCLUIRCOBRANCA lines, one more than there are titles. When the
  // titles have no value the fourth must go too, which the search for -1 below checks.
  EXPECT_EQ(grupos, 4);
  // The range covers the three ids that Duplicatas derives from goods note 877010. The rows stay
  // linked to the note; only their value becomes zero.
  Executa("UPDATE NORVA_FIN.TITULO_RECEBER SET VALOR = 0 WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 8770101 AND 8770103");
  const TNFe sem = Compoe(87701);
  EXPECT_EQ(sem.NFe.IndexOf("INCLUIRCOBRANCA"), -1);
}

}  // namespace

// The golden texts of the note's parts: an indirect export split over three containers, an
// imported entry note complementing another, a card sale through a marketplace and a fuel
// sale with monophasic items. A missing golden file is written (RECV_GOLDEN_WRITE=1) for review.
class NFeTX2PartesTest : public NFeTX2Test {
protected:
  // Composes the note once and either writes or compares. With the variable set, whatever its
  // value, the file is replaced even if it exists, and the method returns before any comparison,
  // so a run in that mode says nothing about the texts being right.
  void ConfereGolden(double id, const std::string& arquivo) {
    const std::string texto = Compoe(id).NFe.Text();
    if (std::getenv("RECV_GOLDEN_WRITE")) {
      std::ofstream(std::filesystem::path(EDOC_GOLDEN_DIR) / arquivo, std::ios::binary) << texto;
      return;
    }
    // With a file that does not exist Golden returns "", and the failure shows the first composed
    // line against "<end>".
    EXPECT_EQ(PrimeiraDiferenca(texto, Golden(arquivo)), "") << arquivo;
  }

  // Entry notes of goods bought from a trading company's suppliers, closed, with their keys.
  static void NotaEntrada(double seq, double fornecedor, const std::string& chave, const std::string& extra = {}) {
    // :S is used both as the row's id and as its note number, so another note can refer to this
    // one by the number alone, as NOTA_COMPLEMENTO does. An empty key is stored as NULL through
    // NULLIF, not as an empty string.
    Executa(
        "INSERT INTO NORVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
        "NOTA_ENTRADA,\n"
        "  SERIE, DATA_EMISSAO, SITUACAO, CHAVE_ACESSO_NFE, UF)\n"
        "VALUES (:S, 1, :F, :S, '1', TIMESTAMP '2026-11-20 10:00:00', 'F', NULLIF(:C, ''), 'MG')",
        {{"S", N(seq)}, {"F", N(fornecedor)}, {"C", Variant(chave)}});
    if (!extra.empty())
      Executa("UPDATE NORVA_MAT.NOTA_ENTRADA SET " + extra + " WHERE SEQUENCIAL_NOTA_ENTRADA = :S", {{"S", N(seq)}});
  }
};

TEST_F(NFeTX2PartesTest, ExportSaleOverThreeContainersMatchesItsGoldenText) {
  // The category marks the sale as an indirect export. The note is tied to it by its CATEGORIA
  // column, and to the containers through goods note and order.
  Executa(
      "INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SUB_OPERACAO,\n"
      "  VENDA_EXPORTACAO_INDIRETA) VALUES (87500, 'EXPORTACAO INDIRETA', 'EXP', 1)");
  Nota(
      87501,
      "NATUREZA_OPERACAO = 'VENDA PARA O EXTERIOR', CATEGORIA = 87500, NOME_DEST = 'AL KHALEEJ FOOD TRADING LLC',\n"
      "CNPJ_CPF_DEST = 'AE100234567', LOGRADOURO_DEST = 'JEBEL ALI FREE ZONE', NUMERO_DEST = 'LOB 15',\n"
      "BAIRRO_DEST = 'JAFZA', CODIGO_MUNICIPIO_DEST = '9999999', MUNICIPIO_DEST = 'EXTERIOR', UF_DEST = 'EX',\n"
      "CEP_DEST = NULL, CODIGO_PAIS_DEST = '2445', PAIS_DEST = 'EMIRADOS ARABES UNIDOS', TELEFONE_DEST = NULL,\n"
      "INSCRICAO_ESTADUAL_DEST = NULL, IDENTIFICACAO_IE_DESTINATARIO = 9, BASE_CALCULO_ICMS = NULL, VALOR_ICMS = "
      "NULL,\n"
      "BASE_CALCULO_ICMS_ST = NULL, VALOR_ICMS_ST = NULL, TOTAL_PRODUTOS = 40000.00, VALOR_PIS = 0, VALOR_COFINS = 0,\n"
      "VALOR_TOTAL = 40000.00, VALOR_TOTAL_IMPOSTOS = 0, SEQUENCIAL_TRANSPORTADORA = NULL, PLACA = NULL,\n"
      "QUANTIDADE_VOLUMES = 400, PESO_LIQUIDO = 10000.000, PESO_BRUTO = 10480.000,\n"
      "UF_EMBARQUE = 'SP', LOCAL_EMBARQUE = 'PORTO DE SANTOS', INFORMACOES_COMPLEMENTARES = 'EXPORTACAO INDIRETA'");
  Executa("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO) VALUES (87501)");
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO)\n"
      "VALUES (875010, 87501, 1, 87501)");
  Executa(
      "INSERT INTO NORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, QUANTIDADE) VALUES (875011, "
      "87501, 10000)");
  // Links the product inside the containers to the order item. The note's item carries the same
  // SEQUENCIAL_ITEM_PEDIDO, 875011, so the chain runs from the item to the order's containers.
  Executa(
      "INSERT INTO NORVA_VEN.CONTAINER_PRODUTO (ID_CONTAINER_PRODUTO, SEQUENCIAL_PEDIDO, SEQUENCIAL_ITEM_PEDIDO,\n"
      "  NUMERO_RE) VALUES (875011, 87501, 875011, '261234567001')");
  Item(875011, 87501, 1, "10020", "041",
       "DESCRICAO = 'CARNE BOVINA DESOSSADA CONGELADA', NCM = '02023000', CFOP = '7501', MODALIDADE_ICMS = NULL,\n"
       "QUANTIDADE = 10000.0000, VALOR_UNITARIO = 4.0000000000, TOTAL_ITEM = 40000.00, CST_PIS = '08',\n"
       "CST_COFINS = '08', VALOR_TOTAL_IMPOSTOS = 0, SEQUENCIAL_ITEM_PEDIDO = 875011");
  const char* chaves[] = {"31261107526557000100550010000123451000123450",
                          "31261107526557000100550010000123461000123461",
                          "31261107526557000100550010000123471000123472"};
  // Each pass makes one container with its own entry note and registration number: container 87521
  // goes with entry 87511, 87522 with 87512 and 87523 with 87513. The keys differ too, so a mix-up
  // between containers changes the text.
  for (int i = 0; i < 3; ++i) {
    NotaEntrada(87511 + i, 8751, chaves[i]);
    Executa(
        "INSERT INTO NORVA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO, NUMERO_CONTAINER) VALUES (:C, 87501, :N)",
        {{"C", N(87521 + i)}, {"N", Variant("MSKU447112" + std::to_string(i))}});
    Executa(
        "INSERT INTO NORVA_VEN.CONTAINER_EXPORT_INDIRETA (ID_CONTAINER_EXPORT_INDIRETA, ID_CONTAINER,\n"
        "  SEQUENCIAL_NOTA_ENTRADA, NUMERO_REGISTRO_EXPORTACAO, EXPORTACAO_INDIRETA) VALUES (:C, :C, :E, :R, 1)",
        {{"C", N(87521 + i)}, {"E", N(87511 + i)}, {"R", Variant("2612345" + std::to_string(i + 1))}});
  }
  ConfereGolden(87501, "nfe_exportacao_conteineres.tx2");
  // A container invoiced under a sales order of type "FE": no export place.
  Executa("INSERT INTO NORVA_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA, TIPO) VALUES (87531, 1, 'FE')");
  // One container out of three is enough to drop the export place from the whole note.
  Executa("UPDATE NORVA_VEN.CONTAINER SET ID_ORDEM_VENDA = 87531 WHERE ID_CONTAINER = 87523");
  EXPECT_EQ(Valor(Compoe(87501), "UFSaidaPais_ZA02"), "<ausente>");
  // Undone again so that the split below is checked on the same data as the golden text.
  Executa("UPDATE NORVA_VEN.CONTAINER SET ID_ORDEM_VENDA = NULL WHERE ID_CONTAINER = 87523");
  // The split: 10000 over three containers, the remainder on the first.
  const TNFe nfe = Compoe(87501);
  // Collects the export quantities in the order they stand in the text. The prefix "qExport_I55="
  // is 12 characters long, hence substr(12) leaves the bare number.
  std::vector<std::string> quantidades;
  for (const auto& l : nfe.NFe)
    if (l.rfind("qExport_I55=", 0) == 0) quantidades.push_back(l.substr(12));
  // 10000 divided by three is 3333.3333 at four decimals; three times that is 9999.9999, and the
  // missing 0.0001 goes to the first container. The parts must add up to the item's quantity
  // again.
  EXPECT_EQ(quantidades, (std::vector<std::string>{"3333.3334", "3333.3333", "3333.3333"}));
}

TEST_F(NFeTX2PartesTest, ImportedEntryNoteComplementingAnotherMatchesItsGoldenText) {
  Executa(
      "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (87661, 'FRIGORIFICO DEL PLATA SA', NULL)\n"
      "ON CONFLICT (ID_ENTIDADE) DO NOTHING");
  // The totals are those of a complement of tax alone: products 0, import tax 1800.00, and so a
  // note total of 1800.00.
  Nota(87601,
       "TIPO_DOCUMENTO = 0, ORIGEM = 'ES', FINALIDADE_EMISSAO = 2, NATUREZA_OPERACAO = 'COMPLEMENTO DE IMPORTACAO',\n"
       "NOME_DEST = 'FRIGORIFICO DEL PLATA SA', CNPJ_CPF_DEST = 'AR30712345678', LOGRADOURO_DEST = 'AV. CORRIENTES',\n"
       "NUMERO_DEST = '1500', BAIRRO_DEST = 'CENTRO', CODIGO_MUNICIPIO_DEST = '9999999', MUNICIPIO_DEST = 'EXTERIOR',\n"
       "UF_DEST = 'EX', CEP_DEST = NULL, CODIGO_PAIS_DEST = '0639', PAIS_DEST = 'ARGENTINA', TELEFONE_DEST = NULL,\n"
       "INSCRICAO_ESTADUAL_DEST = NULL, IDENTIFICACAO_IE_DESTINATARIO = 9, BASE_CALCULO_ICMS = NULL, VALOR_ICMS = "
       "NULL,\n"
       "BASE_CALCULO_ICMS_ST = NULL, VALOR_ICMS_ST = NULL, TOTAL_PRODUTOS = 0, VALOR_IMPOSTO_IMPORTACAO = 1800.00,\n"
       "VALOR_PIS = 0, VALOR_COFINS = 0, VALOR_TOTAL = 1800.00, VALOR_TOTAL_IMPOSTOS = 1800.00,\n"
       "SEQUENCIAL_TRANSPORTADORA = NULL, PLACA = NULL, QUANTIDADE_VOLUMES = NULL, ESPECIE_VOLUMES = NULL,\n"
       "PESO_LIQUIDO = NULL, PESO_BRUTO = NULL, INFORMACOES_COMPLEMENTARES = 'COMPLEMENTO DO IMPOSTO DE IMPORTACAO'");
  // The goods-receipt note of this NF-e complements note 5120 of the same supplier.
  NotaEntrada(87611, 8761, "", "ID_NOTA_FISCAL = 87601, NOTA_COMPLEMENTO = 87612, SERIE_COMPLEMENTO = '1'");
  // The complemented entry note is found by number, series and supplier: 87612, the '1' that
  // NotaEntrada writes, and 8761. Its key is what a reference can be built from, while entry 87611
  // has none.
  NotaEntrada(87612, 8761, "35261107526557000100550010000051201000051207");
  // Quantity, unit value and total are 0 because the item adds only tax. The declaration columns
  // are filled all the same, and SEQUENCIAL_ITEM_ENTRADA leads to the two additions below, again
  // inserted in reverse order.
  Item(876011, 87601, 1, "40010", "100",
       "DESCRICAO = 'CARNE BOVINA DESOSSADA IMPORTADA', NCM = '02023000', CFOP = '3949', QUANTIDADE = 0,\n"
       "VALOR_UNITARIO = 0, TOTAL_ITEM = 0, ORIGEM = 1, MODALIDADE_ICMS = NULL, CST_PIS = '98', CST_COFINS = '98',\n"
       "BASE_CALCULO_IMPORTACAO = 0, VALOR_IMPOSTO_IMPORTACAO = 1800.00, IOF = 0, VALOR_TOTAL_IMPOSTOS = 1800.00,\n"
       "NUMERO_DI = '2612345678', DATA_DI = DATE '2026-12-10', DATA_DESEMBARACO = DATE '2026-12-14',\n"
       "LOCAL_DESEMBARACO = 'PORTO DE SANTOS', UF_DESEMBARACO = 'SP', VIA_TRANSPORTE = 1, DESPESAS_ADUANEIRAS = "
       "1250.5,\n"
       "TIPO_INTERMEDIO = 1, IMPORT_TIPO_INTERMEDIADOR = 1, ID_ENTIDADE_EXPORTADOR = 87661,\n"
       "SEQUENCIAL_ITEM_ENTRADA = 876011");
  Executa(
      "INSERT INTO NORVA_MAT.ITEM_ENTRADA_ADICAO (ID_ITEM_ENTRADA_ADICAO, SEQUENCIAL_ITEM_ENTRADA, NUMERO_ADICAO,\n"
      "  CODIGO_FABRICANTE, DESCONTO, NUMERO_ACDRAW)\n"
      "VALUES (87602, 876011, '2', 5502, 0, NULL), (87601, 876011, '1', 5501, 35.40, '20260001234')");
  ConfereGolden(87601, "nfe_entrada_importacao_complemento.tx2");
}

TEST_F(NFeTX2PartesTest, CardSaleThroughAMarketplaceMatchesItsGoldenText) {
  Executa(
      "INSERT INTO NORVA_PDV.NOTA_TECNICA_VIGENCIA (CODIGO, VERSAO, MODELO, AMBIENTE, CODIGO_EMPRESA, DATA_VIGENCIA)\n"
      "VALUES ('2020.006', '1.10', '55', 'H', NULL, DATE '2021-04-05'), ('2020.006', '1', '55', 'H', NULL, DATE "
      "'2021-04-05')");
  Executa(
      "INSERT INTO NORVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, CNPJ_INTERMEDIADOR,\n"
      "  IDENTIFICACAO_PERFIL) VALUES (87700, 'VENDA MARKETPLACE', '15.436.940/0001-03', 'FRIGOSHOP')");
  Executa(
      "INSERT INTO NORVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO, TIPO_INTEGRACAO_API, "
      "FORMA_PGTO_SEFAZ)\n"
      "VALUES (8770, 'CARTAO DE CREDITO', 'CT', 1, '03')");
  Executa(
      "INSERT INTO NORVA_FIN.CREDENCIADORA_CARTAO (ID_CREDENCIADORA_CARTAO, TIPO_INTEGRACAO_API, NOME, CNPJ)\n"
      "VALUES (8770, 1, 'REDE', '01.425.787/0001-04')");
  // A sale within MG without carrier or plate. The amounts agree with the single item: 40 × 25.00
  // = 1000.00, and 120.00 + 16.50 + 76.00 = 212.50 of taxes.
  Nota(87701,
       "UTILIZA_INTERMEDIADOR = 1, CATEGORIA = 87700, UF_DEST = 'MG', CODIGO_MUNICIPIO_DEST = '3170206',\n"
       "MUNICIPIO_DEST = 'UBERLANDIA', CEP_DEST = '38400100', SEQUENCIAL_TRANSPORTADORA = NULL, PLACA = NULL,\n"
       "BASE_CALCULO_ICMS = 1000.00, VALOR_ICMS = 120.00, BASE_CALCULO_ICMS_ST = NULL, VALOR_ICMS_ST = NULL,\n"
       "TOTAL_PRODUTOS = 1000.00, VALOR_PIS = 16.50, VALOR_COFINS = 76.00, VALOR_TOTAL = 1000.00,\n"
       "VALOR_TOTAL_IMPOSTOS = 212.50, QUANTIDADE_VOLUMES = 4, PESO_LIQUIDO = 40.000, PESO_BRUTO = 42.000,\n"
       "INFORMACOES_COMPLEMENTARES = 'PEDIDO FRIGOSHOP 55120'");
  Executa("INSERT INTO NORVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, ID_ESPECIE_COBRANCA) VALUES (87701, 8770)");
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO)\n"
      "VALUES (877010, 87701, 1, 87701)");
  // The brand is in capitals here, while CardPaymentWithBrandAndIntermediary stores it as "Elo",
  // so the two tests together cover both spellings.
  Executa(
      "INSERT INTO NORVA_VEN.HISTORICO_TRANSACAO_CARTAO (ID_HISTORICO_TRANSACAO_CARTAO, SEQUENCIAL_PEDIDO, OPERACAO,\n"
      "  DATA, BANDEIRA, CODIGO_AUTORIZACAO) VALUES (87701, 87701, 'V', LOCALTIMESTAMP, 'ELO', '784512')");
  Item(877011, 87701, 1, "60010", "000",
       "DESCRICAO = 'KIT CHURRASCO PREMIUM', NCM = '02013000', CFOP = '5102', QUANTIDADE = 40.0000,\n"
       "VALOR_UNITARIO = 25.0000000000, TOTAL_ITEM = 1000.00, BASE_CALCULO_ICMS = 1000.00, ALIQUOTA_ICMS = 12.0000,\n"
       "VALOR_ICMS = 120.00, BASE_CALCULO_PIS = 1000.00, ALIQUOTA_PIS = 1.6500, VALOR_PIS = 16.50,\n"
       "BASE_CALCULO_COFINS = 1000.00, ALIQUOTA_COFINS = 7.6000, VALOR_COFINS = 76.00, VALOR_TOTAL_IMPOSTOS = 212.50");
  ConfereGolden(87701, "nfe_cartao_intermediador.tx2");
}

TEST_F(NFeTX2PartesTest, FuelSaleWithMonophasicItemsMatchesItsGoldenText) {
  // Inserts a state only if it is missing, so rows that already exist keep their own description
  // and code.
  Executa(
      "INSERT INTO NORVA_MAT.ESTADO (UF, DESCRICAO, CODIGO_ORGAO_SEFAZ)\n"
      "SELECT V.UF, V.D, V.C FROM (VALUES ('MG', 'MINAS GERAIS', 31), ('SP', 'SAO PAULO', 35)) V(UF, D, C)\n"
      " WHERE NOT EXISTS (SELECT 1 FROM NORVA_MAT.ESTADO E WHERE E.UF = V.UF)");
  Executa(
      "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (87801, '50010', 'OLEO "
      "DIESEL B S10')");
  // Two origins of the same product, 40 and 60 per cent, which together make 100. The row with the
  // higher id is inserted first, so insertion order and id order differ.
  Executa(
      "INSERT INTO NORVA_VEN.PRODUTO_ORIGEM_COMBUSTIVEL (ID_PRODUTO_ORIGEM_COMBUSTIVEL, SEQUENCIAL_PRODUTO,\n"
      "  INDICADOR_EXPORTACAO, UF_ORIGEM, PERCENTUAL_ORIGEM_UF)\n"
      "VALUES (87802, 87801, 1, 'SP', 40), (87801, 87801, NULL, 'MG', 60)");
  // The header's ICMS columns hold the monophasic totals: three items of 1000.0000 make the base
  // of 3000.0000, and 3 × 1255.00 = 3765.00 the value.
  Nota(87801,
       "NATUREZA_OPERACAO = 'VENDA DE COMBUSTIVEL', UF_DEST = 'MG', CODIGO_MUNICIPIO_DEST = '3170206',\n"
       "MUNICIPIO_DEST = 'UBERLANDIA', CEP_DEST = '38400100', SEQUENCIAL_TRANSPORTADORA = NULL, PLACA = NULL,\n"
       "BASE_CALCULO_ICMS = 3000.0000, VALOR_ICMS = 3765.00, BASE_CALCULO_ICMS_ST = NULL, VALOR_ICMS_ST = NULL,\n"
       "TOTAL_PRODUTOS = 18000.00, VALOR_PIS = 0, VALOR_COFINS = 0, VALOR_TOTAL = 18000.00,\n"
       "VALOR_TOTAL_IMPOSTOS = 3765.00, QUANTIDADE_VOLUMES = NULL, ESPECIE_VOLUMES = NULL,\n"
       "INFORMACOES_COMPLEMENTARES = 'ICMS MONOFASICO'");
  // Assignments shared by the three fuel items. The string ends in a comma and a blank because
  // each call appends its own assignments to it; used alone it would not be valid SQL.
  const char* comuns =
      "NCM = '27101921', CFOP = '5656', UNIDADE_MEDIDA = 'L', QUANTIDADE = 1000.0000, VALOR_UNITARIO = 6.0000000000,\n"
      "TOTAL_ITEM = 6000.00, MODALIDADE_ICMS = NULL, CST_PIS = '04', CST_COFINS = '04', TRIBUTACAO_MONOFASICA = 1,\n"
      "CODIGO_PRODUTO_ANP = 820101034, DESCRICAO_PRODUTO_ANP = 'OLEO DIESEL B S10 - COMUM', INDICE_MISTURA = 14,\n"
      "SEQUENCIAL_PRODUTO = 87801, ";
  // The tax of each item is quantity times a fixed rate per unit, not a percentage of the price:
  // 1000 × 1.2550 = 1255.00. The three items differ in tag and in which group of columns holds
  // these figures.
  Item(878011, 87801, 1, "50010", "002",
       std::string(comuns) +
           "DESCRICAO = 'OLEO DIESEL B S10', BASE_CALCULO_ICMS_MONOFASICA = 1000.0000,\n"
           "ALIQUOTA_ICMS_MONOFASICA = 1.2550, VALOR_ICMS_MONOFASICA = 1255.00, VALOR_TOTAL_IMPOSTOS = 1255.00");
  Item(878012, 87801, 2, "50010", "015",
       std::string(comuns) +
           "DESCRICAO = 'OLEO DIESEL B S10 RETIDO', BASE_CALCULO_ICMS_MONOFASICA = 1000.0000,\n"
           "ALIQUOTA_ICMS_MONOFASICA = 1.2550, VALOR_ICMS_MONOFASICA = 1255.00, QBCMONORETEN = 1000.0000,\n"
           "ADREMICMSRETEN = 1.2550, VICMSMONORETEN = 1255.00, VALOR_TOTAL_IMPOSTOS = 1255.00");
  Item(878013, 87801, 3, "50010", "061",
       std::string(comuns) +
           "DESCRICAO = 'OLEO DIESEL B S10 COBRADO ANTERIORMENTE', QBCMONORET = 1000.0000, ADREMICMSRET = 1.2550,\n"
           "VICMSMONORET = 1255.00, VALOR_TOTAL_IMPOSTOS = 1255.00");
  ConfereGolden(87801, "nfe_combustivel_monofasico.tx2");
  const auto linhas = Linhas(Compoe(87801));
  // The note is composed a second time for this count: 2 origins × 3 items = 6 parts, so the
  // origins must be written for each tag, not for the first item only.
  EXPECT_EQ(std::count(linhas.begin(), linhas.end(), "INCLUIRPARTE=LA18"), 6) << "two origins on each of three items";
}

// A referenced document: an NF-e row of its own model, situation and key.
void Documento(double id, const std::string& modelo, const std::string& situacao, const std::string& chave,
               const std::string& extra = {}) {
  // Series '2', number 3310, state SP and the recipient's CNPJ are fixed, because a document
  // without a key is referenced by these parts. An empty key becomes NULL through NULLIF. Model
  // and situation are left to the caller, as they decide whether and how the document is
  // referenced.
  Executa(
      "INSERT INTO NORVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, MODELO_DOCUMENTO, CHAVE_ACESSO,\n"
      "  SERIE, NUMERO_DOCUMENTO, DATA_EMISSAO, UF_DEST, CNPJ_CPF_DEST, TIPO_DEST, EMITENTE, ORIGEM, ESPECIE)\n"
      "VALUES (:ID, 1, :S, :M, NULLIF(:C, ''), '2', 3310, DATE '2026-10-05', 'SP', '61585865000151', 'J', 0, 'DI', "
      "'NF')",
      {{"ID", N(id)}, {"S", Variant(situacao)}, {"M", Variant(modelo)}, {"C", Variant(chave)}});
  if (!extra.empty())
    Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET " + extra + " WHERE ID_NOTA_FISCAL = :ID", {{"ID", N(id)}});
}

// One link row: nota is the note that makes the reference, referenciada the document it points to.
// id must differ for each link.
void Referencia(double id, double nota, double referenciada) {
  Executa(
      "INSERT INTO NORVA_NFE.NOTA_FISCAL_DEVOLUCAO (ID_NOTA_FISCAL_DEVOLUCAO, ID_NOTA_FISCAL, "
      "ID_NOTA_FISCAL_REFERENCIADA)\n"
      "VALUES (:I, :N, :R)",
      {{"I", N(id)}, {"N", N(nota)}, {"R", N(referenciada)}});
}

// The "Nref" parts of a text, each as its lines joined by blanks.
std::vector<std::string> Referencias(const TNFe& nfe) {
  // A part is added when its closing line is met, so one that is never closed does not show up in
  // the result. Lines outside the "Nref" parts are skipped, and the match on the marker is exact,
  // including upper and lower case.
  std::vector<std::string> partes;
  std::string atual;
  bool dentro = false;
  for (const auto& l : nfe.NFe) {
    if (l == "INCLUIRPARTE=Nref") {
      dentro = true;
      // Clears what the previous part collected; without it each part would also contain the lines
      // of those before it.
      atual.clear();
    } else if (l == "SALVARPARTE=Nref") {
      dentro = false;
      partes.push_back(atual);
    } else if (dentro) {
      atual += (atual.empty() ? "" : " ") + l;
    }
  }
  return partes;
}

// A return note: the authorised NF-e by its key, a paper note by its model-01 parts, a cancelled
// note left out, then the outgoing note's related key, the coupon equipment and the electronic
// coupon, in the statements' order; in layout 2.00 the 2.00 names and no coupon equipment.
TEST_F(NFeTX2PartesTest, ReferencesOfAReturnNoteInTheStatementsOrder) {
  Nota(87901, "FINALIDADE_EMISSAO = 4");
  Documento(87911, "55", "A", "35261061585865000151550020000033101000033105");
  // A paper note has no key, so it is expected by its parts: 35 for the state SP, year and month
  // of issue, CNPJ, model, series and number.
  Documento(87912, "01", "F", "");
  // Authorised model, complete key, but situation 'C'. None of the expected lists contains this
  // key.
  Documento(87913, "55", "C", "35261061585865000151550020000033111000033116");
  // The series '7' is expected as the equipment number padded to three digits, 007, and the
  // document number as the coupon's.
  Documento(87914, "2D", "F", "", "SERIE = '7'");
  Documento(87915, "65", "A", "35261061585865000151650020000033101000033101");
  Referencia(87921, 87901, 87911);
  Referencia(87922, 87901, 87912);
  Referencia(87923, 87901, 87913);
  Referencia(87924, 87901, 87914);
  Referencia(87925, 87901, 87915);
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA) VALUES (879010, "
      "87901, 1)");
  // This key hangs on the goods note and not on a link row, yet it must appear between the
  // model-01 note and the coupons.
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA_DOCUMENTOS (ID_NOTA_SAIDA_DOCUMENTOS, SEQUENCIAL_NOTA_SAIDA, CHAVE_ACESSO)\n"
      "VALUES (87931, 879010, '31261003487152000159550010000040011000040012')");
  EXPECT_EQ(Referencias(Compoe(87901)),
            (std::vector<std::string>{"refNFe_BA02=35261061585865000151550020000033101000033105",
                                      "cUF_BA04=35 AAMM_BA05=2610 CNPJ_BA06=61585865000151 mod_BA07=01 serie_BA08=2 "
                                      "nNF_BA09=3310",
                                      "refNFe_BA02=31261003487152000159550010000040011000040012",
                                      "mod_BA21=2D nECF_BA22=007 nCOO_BA23=3310",
                                      "refNFe_BA02=35261061585865000151650020000033101000033101"}));
  // In layout 2.00 the first two references change their line names, the coupon equipment
  // disappears, and the last two keep the BA02 name. Four parts remain of five.
  Executa("UPDATE NORVA_NFE.PARAMETROS SET VERSAO_XML = '2.00' WHERE CODIGO_EMPRESA = 1");
  EXPECT_EQ(Referencias(Compoe(87901)),
            (std::vector<std::string>{"refNFe_B13=35261061585865000151550020000033101000033105",
                                      "cUF_B15=35 AAMM_B16=2610 CNPJ_B17=61585865000151 mod_B18=01 serie_B19=2 "
                                      "nNF_B20=3310",
                                      "refNFe_BA02=31261003487152000159550010000040011000040012",
                                      "refNFe_BA02=35261061585865000151650020000033101000033101"}));
  // A normal sale references none of them.
  Executa("UPDATE NORVA_NFE.PARAMETROS SET VERSAO_XML = '4.00' WHERE CODIGO_EMPRESA = 1");
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET FINALIDADE_EMISSAO = 1 WHERE ID_NOTA_FISCAL = 87901");
  // With purpose 1 instead of 4 the five parts drop to three. Only the number is checked, not
  // which they are.
  EXPECT_EQ(Referencias(Compoe(87901)).size(), 3u);
}

// An entry note: the outgoing note it relates to (once, not again when also returned), a typed
// producer note by its parts and key, a producer note of the view by its key, and the indirect
// export entry notes of the order its return report names.
TEST_F(NFeTX2PartesTest, ReferencesOfAnEntryNote) {
  Executa(
      "INSERT INTO NORVA_MAT.ESTADO (UF, DESCRICAO, CODIGO_ORGAO_SEFAZ)\n"
      "SELECT 'GO', 'GOIAS', 52 WHERE NOT EXISTS (SELECT 1 FROM NORVA_MAT.ESTADO WHERE UF = 'GO')");
  Nota(87951, "TIPO_DOCUMENTO = 0, ORIGEM = 'ES'");
  // This row ties the NF-e to its goods receipt. The related documents hang on the receipt, and
  // the return report it names leads to the exported containers.
  NotaEntrada(87951, 8795, "", "ID_NOTA_FISCAL = 87951, ID_BOLETIM_OCORRENCIA_DEV = 87951");
  Documento(87952, "55", "A", "31261203487152000159550010000045001000045006");
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, ID_NOTA_FISCAL, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO)\n"
      "VALUES (879520, 87952, 1, 87952)");
  // City, postal code and rural property form a chain: the property's postal code leads to the
  // city and that to GO, whose code 52 is the expected cUF_BA11.
  Executa("INSERT INTO NORVA_FIN.CIDADE (CODIGO_CIDADE, NOME, UF) VALUES (87951, 'RIO VERDE', 'GO')");
  Executa("INSERT INTO NORVA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('75900000', 87951)");
  // The property has no CNPJ, so the producer is identified by the 11-digit document of the entity
  // inserted next, written without its punctuation.
  Executa(
      "INSERT INTO NORVA_PEC.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, DESCRICAO, CEP, CNPJ_PROPRIEDADE,\n"
      "  INSCRICAO_PRODUTOR) VALUES (87951, 'FAZENDA SANTA FE', '75900000', NULL, '10.456.789-3')");
  Executa(
      "INSERT INTO NORVA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ) VALUES (87951, 'JOAO PEREIRA', '529.982.247-25')\n"
      "  ON CONFLICT (ID_ENTIDADE) DO NOTHING");
  Executa(
      "INSERT INTO NORVA_PEC.NOTA_FISCAL_PRODUTOR (ID_NOTA_FISCAL_PRODUTOR, ESPECIE, NUMERO_NOTA_FISCAL_PRODUTOR, "
      "SERIE,\n"
      "  DATA_EMISSAO, CHAVE_ACESSO, ID_ENTIDADE)\n"
      "VALUES (87951, 'NFP', 771, '1', DATE '2026-12-01', '52261252998224725001550010000007711000007718', 87951)");
  // Three documents of one receipt: the outgoing note of type 'S', a producer note typed into the
  // NP_ columns without a key, and a producer note given by its id, whose key comes from
  // NOTA_FISCAL_PRODUTOR.
  Executa(
      "INSERT INTO NORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, TIPO,\n"
      "  NOTA_SAIDA_RELACIONADA, ID_NOTA_FISCAL_PRODUTOR, NP_MODELO_DOCUMENTO_FISCAL, NP_NUMERO_NOTA_FISCAL_PRODUTOR,\n"
      "  NP_SERIE, NP_ID_PROPRIEDADE_RURAL, NP_ID_ENTIDADE, NP_DATA_EMISSAO, NP_CHAVE_ACESSO)\n"
      "VALUES (87951, 87951, 'S', 879520, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),\n"
      "       (87952, 87951, 'P', NULL, NULL, 6, 1520, 'A-3', 87951, 87951, DATE '2026-11-28', NULL),\n"
      "       (87953, 87951, 'P', NULL, 87951, NULL, NULL, NULL, NULL, NULL, NULL, NULL)");
  // The return report names the export order whose container carried an indirect export.
  Executa(
      "INSERT INTO NORVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_PEDIDO) VALUES (87951, "
      "87955)");
  Executa("INSERT INTO NORVA_VEN.CONTAINER (ID_CONTAINER, SEQUENCIAL_PEDIDO) VALUES (87955, 87955)");
  // The container row names the order and this row names entry note 87956. Its key is reached from
  // the return report through the order and the container.
  Executa(
      "INSERT INTO NORVA_VEN.CONTAINER_EXPORT_INDIRETA (ID_CONTAINER_EXPORT_INDIRETA, ID_CONTAINER,\n"
      "  SEQUENCIAL_NOTA_ENTRADA, EXPORTACAO_INDIRETA) VALUES (87955, 87955, 87956, 1)");
  NotaEntrada(87956, 8796, "31261107526557000100550010000879561000879560");
  // The producer note with a key comes before the typed one, although its document row has the
  // higher id. In the typed one, model 6 comes out as 04, series 'A-3' as 3, and the state
  // registration loses its punctuation.
  const std::vector<std::string> esperadas = {
      "refNFe_BA02=31261203487152000159550010000045001000045006",
      "REFNFE_BA02=52261252998224725001550010000007711000007718",
      "cUF_BA11=52 AAMM_BA12=2611 CPF_BA14=52998224725 IE_BA15=104567893 mod_BA16=04 serie_BA17=3 nNF_BA18=1520",
      "refNFe_BA02=31261107526557000100550010000879561000879560"};
  EXPECT_EQ(Referencias(Compoe(87951)), esperadas);
  // Referenced also as returned: statement 3 gives it (by key), statement 4 no longer does.
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET FINALIDADE_EMISSAO = 4 WHERE ID_NOTA_FISCAL = 87951");
  Referencia(87957, 87951, 87952);
  // The same four parts as before: the outgoing note is now reachable in two ways and must still
  // appear once, in first place.
  EXPECT_EQ(Referencias(Compoe(87951)), esperadas);
}

// The box rule of the one installation that ships in boxes: the product's valid GTIN-14, "CX",
// the quantity in boxes and the box's value; elsewhere the item's own unit and quantity.
TEST_F(NFeTX2PartesTest, BoxRuleOfAnItem) {
  // Twelve units to a box turn the item's 120 units into 120 / 12 = 10 boxes, and the price of
  // 45.50 into 45.50 × 12 = 546.00 a box. The item's value is 5460.00 either way.
  Executa(
      "INSERT INTO NORVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, APURACAO_QUANTIDADE_EXPEDIDA,\n"
      "  QUANTIDADE_EMBALAGEM, DUN14_COMERCIAL) VALUES (87961, '10020', 'PICANHA', 1, 12, '17891234567892')");
  // Two codes of the same product: the one of standard '14' ends in the correct check digit 2, the
  // other differs in that digit and has standard '13'. The first must be chosen.
  Executa(
      "INSERT INTO NORVA_VEN.PRODUTO_EAN (ID_PRODUTO_EAN, SEQUENCIAL_PRODUTO, CODIGO_EMPRESA, CODIGO_EAN, PADRAO)\n"
      "VALUES (87961, 87961, 1, '17891234567892', '14'), (87962, 87961, 1, '17891234567893', '13')");
  Nota(87961);
  // The item has its own EAN, but both cases expect the product's 14-digit code in cEAN_I03. The
  // installation thus affects unit, quantity and price, not the code.
  Item(879611, 87961, 1, "10020", "000",
       "EAN = '7891234567895', QUANTIDADE = 120.0000, VALOR_UNITARIO = 45.5000000000, SEQUENCIAL_PRODUTO = 87961");
  const struct {
    const char* instalacao;
    const char* cEAN;
    const char* uCom;
    const char* qCom;
    const char* vUnCom;
  } casos[] = {{"DROSTELBEEF", "17891234567892", "CX", "10.0000", "546.0000000000"},
               {"SERRA DOURADA", "17891234567892", "KG", "120.0000", "45.5000000000"}};
  for (const auto& c : casos) {
    // The installation is recognised by the NAME in this table. The old rows are deleted first so
    // that exactly one name is left for each case.
    Executa("DELETE FROM NORVA.PARAMETERS");
    Executa("INSERT INTO NORVA.PARAMETERS (NAME) VALUES (:N)", {{"N", Variant(c.instalacao)}});
    const TNFe nfe = Compoe(87961);
    EXPECT_EQ(Valor(nfe, "cEAN_I03"), c.cEAN) << c.instalacao;
    EXPECT_EQ(Valor(nfe, "uCom_I09"), c.uCom) << c.instalacao;
    EXPECT_EQ(Valor(nfe, "qCom_I10"), c.qCom) << c.instalacao;
    EXPECT_EQ(Valor(nfe, "vUnCom_I10a"), c.vUnCom) << c.instalacao;
  }
  // A value-only return: no quantity.
  Executa("UPDATE NORVA_NFE.ITEM_NOTA SET TIPO_DEVOLUCAO = 'V' WHERE ID_ITEM_NOTA = 879611");
  const TNFe devolucao = Compoe(87961);
  EXPECT_EQ(Valor(devolucao, "qCom_I10"), "0");
  EXPECT_EQ(Valor(devolucao, "qTrib_I14"), "0");
}

// The contributor observation of an entry note's early-slaughter incentive comes only from the
// note's own livestock items; the containers' insured value only when the company asks for it.
TEST_F(NFeTX2PartesTest, IncentiveAndContainerValueObservations) {
  Nota(87971, "TIPO_DOCUMENTO = 0, ORIGEM = 'ES'");
  // The cattle purchase order 87971 connects this receipt with the settlement row below, which
  // holds the incentive's map number.
  NotaEntrada(87971, 8797, "", "ID_NOTA_FISCAL = 87971, ID_ORDEM_COMPRA_GADO = 87971");
  NotaEntrada(87972, 8797, "");
  Executa(
      "INSERT INTO NORVA_PEC.ACERTO (ID_ACERTO, ID_ORDEM_COMPRA_GADO, NUMERO_MAPA_INCENTIVO_PRECOCE)\n"
      "VALUES (87971, 87971, ' MAPA 2026/118 ')");
  // At first the incentive is set on an item of receipt 87972 and not on the note's own. A lookup
  // that did not filter by receipt would find it and write the observation.
  Executa(
      "INSERT INTO NORVA_PEC.ITEM_ESPECIE_NOTA (ID_ITEM_ESPECIE_NOTA, SEQUENCIAL_NOTA_ENTRADA, INCENTIVO_PRECOCE)\n"
      "VALUES (87972, 87972, 1), (87971, 87971, 0)");
  EXPECT_EQ(Valor(Compoe(87971), "xCampo_Z05"), "<ausente>") << "another note's incentive item";
  Executa("UPDATE NORVA_PEC.ITEM_ESPECIE_NOTA SET INCENTIVO_PRECOCE = 1 WHERE ID_ITEM_ESPECIE_NOTA = 87971");
  const TNFe precoce = Compoe(87971);
  EXPECT_EQ(Valor(precoce, "xCampo_Z05"), "Precoce_MS");
  // The map number is stored with a blank at either end and expected without them.
  EXPECT_EQ(Valor(precoce, "xTexto_Z06"), "MAPA 2026/118");

  // The insured value is on the note from the start, but the line must stay away until the
  // company's setting is turned on. Then 1520.5 is written with two decimals.
  Nota(87973, "VALOR_COBERTURA_CONTAINER = 1520.5");
  EXPECT_EQ(Valor(Compoe(87973), "xCampo_Z05"), "<ausente>");
  Executa("UPDATE NORVA_NFE.PARAMETROS SET INCLUI_VALOR_CONTAINER_XML = 1 WHERE CODIGO_EMPRESA = 1");
  const TNFe container = Compoe(87973);
  EXPECT_EQ(Valor(container, "xCampo_Z05"), "ValorContainer");
  EXPECT_EQ(Valor(container, "xTexto_Z06"), "1520.50");
}

// The clerk's day of the demo rows: the export sale references the three entry notes its
// containers carry and splits its item over them; the import waits with its declaration.
TEST_F(NFeTX2PartesTest, TheDemoExportSaleAndImportComposeTheirParts) {
  // The demo rows are loaded by the project's own server script into this test's database. The
  // connection string is quoted because it is passed as one argument, and only the normal output
  // is discarded, so error messages still reach the console.
  const std::string demo = "bash '" RECV_SOURCE_DIR "/server/server' demo '" + server.conninfo() + "' >/dev/null";
  // An ASSERT, since the rest of the test has no rows to work on when the script fails.
  ASSERT_EQ(std::system(demo.c_str()), 0) << "the demo rows did not load";
  // Both notes need a key before they can be composed, because one without it is refused. They
  // share the same value here; the checks below look at references, quantities and parts, not at
  // the key.
  Executa("UPDATE NORVA_NFE.NOTA_FISCAL SET CHAVE_ACESSO = :C WHERE ID_NOTA_FISCAL IN (86502, 86509)",
          {{"C", Variant("52261203487152000159550010000865021000865024")}});
  AbreParametros();
  const TNFe exportacao = Compoe(86502);
  EXPECT_EQ(Referencias(exportacao).size(), 3u);
  std::vector<std::string> quantidades;
  for (const auto& l : exportacao.NFe)
    if (l.rfind("qExport_I55=", 0) == 0) quantidades.push_back(l.substr(12));
  // An even split of 24000 over three containers, so no remainder has to go to the first, in
  // contrast to the 10000 of the container golden test.
  EXPECT_EQ(quantidades, (std::vector<std::string>{"8000.0000", "8000.0000", "8000.0000"}));
  const auto importacao = Linhas(Compoe(86509));
  EXPECT_EQ(std::count(importacao.begin(), importacao.end(), "INCLUIRPARTE=DI"), 1);
  EXPECT_EQ(std::count(importacao.begin(), importacao.end(), "INCLUIRPARTE=ADI"), 2);
}
