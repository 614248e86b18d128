// What a supplier's file may be: any encoding the XML layer reads (stored as UTF-8, the file
// as sent kept beside it), one note per access key however many clerks save it, learned codes
// found again whatever their punctuation, and the checks that refuse absurd documents before
// anything is bound or written, in Portuguese.
#include "xml_import/tests/gravacao_fixture.h"

#include "xml_import/documento_xml.h"
#include "xml_import/verificacao_documento.h"

#include "platform/base/datetime.h"
#include "platform/xml/load_checks.h"

#include <libpq-fe.h>

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <thread>

using namespace xml_import_testing;

namespace {

// The demo NF-e with accented names, declared ISO-8859-1 and written in it.
std::string Latin1(const std::string& xml) {
  std::string utf8 = xml;
  utf8.replace(utf8.find("encoding=\"UTF-8\""), 16, "encoding=\"ISO-8859-1\"");
  for (const auto& [de, para] : {std::pair<std::string, std::string>{"<xNome>QUIMICA SANTA LUZIA LTDA</xNome>",
                                                                     "<xNome>QUÍMICA SANTA LUZIA LTDA Nº 1</xNome>"},
                                 {"<xProd>DETERGENTE ALCALINO CLORADO</xProd>", "<xProd>DETERGENTE AÇÃO º</xProd>"}})
    if (const auto p = utf8.find(de); p != std::string::npos) utf8.replace(p, de.size(), para);
  return xml_load::Utf8ToLatin1(utf8);
}

// The same document in UTF-16 (little-endian, with its byte order mark), declared so.
std::string Utf16(const std::string& latin1) {
  std::string xml = latin1;
  xml.replace(xml.find("encoding=\"ISO-8859-1\""), 21, "encoding=\"UTF-16\"");
  std::string bytes = "\xFF\xFE";
  for (unsigned char c : xml) {
    bytes += static_cast<char>(c);
    bytes += '\0';
  }
  return bytes;
}

std::string Hex(const std::string& bytes) {
  static const char* d = "0123456789abcdef";
  std::string h;
  for (unsigned char c : bytes) {
    h += d[c >> 4];
    h += d[c & 15];
  }
  return h;
}

class DocumentoFornecedorTest : public GravacaoXmlTest {
protected:
  // The refusal of binding a document, "" when it binds.
  std::string Recusa(const std::string& xml, const std::string& especie = "NFE") {
    try {
      Abre(xml, especie);
      return "";
    } catch (const std::exception& e) {
      return e.what();
    }
  }
  // The notes saved so far let go of their keys (cancelled).
  void Libera() {
    server.exec(
        "UPDATE norva_mat.nota_entrada SET situacao = 'C' WHERE chave_acesso_nfe IN"
        " ('51261222904175000166550010001234561482130571', '52261205832016000184570010000077551775512342')");
  }
  // A column of the last note saved.
  std::string Armazenado(const std::string& coluna) {
    return Conta("SELECT " + coluna +
                 " FROM norva_mat.nota_entrada WHERE importada = 1"
                 " ORDER BY sequencial_nota_entrada DESC LIMIT 1");
  }
};

TEST_F(DocumentoFornecedorTest, Latin1AndUtf16FilesAreStoredAsUtf8BesideTheFileAsSent) {
  for (const bool utf16 : {false, true}) {
    Libera();
    const std::string original = utf16 ? Utf16(Latin1(Documento(NFe))) : Latin1(Documento(NFe));
    Pronta("", original);
    EXPECT_EQ(form->L_Remetente->Caption(), "QUÍMICA SANTA LUZIA LTDA");
    ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
    ASSERT_EQ(Gravar(), "") << utf16;
    const std::string texto = Armazenado("arquivo_xml");
    EXPECT_EQ(texto.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << texto.substr(0, 60);
    EXPECT_NE(texto.find("<xNome>QUÍMICA SANTA LUZIA LTDA Nº 1</xNome>"), std::string::npos);
    EXPECT_NE(texto.find("DETERGENTE AÇÃO º"), std::string::npos);
    EXPECT_EQ(Armazenado("encode(arquivo_xml_original, 'hex')"), Hex(original));
    ui.Verify();
  }
  // A UTF-8 file is its own original.
  Libera();
  Pronta();
  ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
  ASSERT_EQ(Gravar(), "");
  EXPECT_EQ(Armazenado("arquivo_xml_original IS NULL"), "t");
  EXPECT_EQ(Armazenado("arquivo_xml"), Documento(NFe));
}

// The copy's text from each kind of file: the characters of the document, once encoded.
TEST(TextoDocumento, TheCopyHoldsTheDocumentsCharactersOnce) {
  const std::string declarado = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>";
  const std::string utf8 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>";
  const struct {
    const char* caso;
    std::string arquivo, texto;
  } casos[] = {
      {"ISO-8859-1 bytes", declarado + "SELE\xC7\xC3O</a>", utf8 + "SELEÇÃO</a>"},
      {"UTF-8 text declared ISO-8859-1", declarado + "SELEÇÃO</a>", utf8 + "SELEÇÃO</a>"},
      {"ASCII declared ISO-8859-1", declarado + "SELECAO</a>", utf8 + "SELECAO</a>"},
      {"a broken sequence is ISO-8859-1", declarado + "\xC3\x28</a>", utf8 + "Ã(</a>"},
      {"UTF-8", utf8 + "SELEÇÃO</a>", utf8 + "SELEÇÃO</a>"},
  };
  for (const auto& c : casos) EXPECT_EQ(TextoUtf8Documento(c.arquivo), c.texto) << c.caso;
}

TEST_F(DocumentoFornecedorTest, ACTeInLatin1OrUtf16IsStoredAsUtf8) {
  server.exec(
      "DELETE FROM norva_mat.parametro_import_xml_cte;"
      "INSERT INTO norva_mat.conversao_unidade (codigo_material, codigo_unidade_medida, fator_conversao)"
      " VALUES (1401, 'UN', 1) ON CONFLICT DO NOTHING");
  for (const bool utf16 : {false, true}) {
    Libera();
    std::string utf8 = Documento(CTe);
    utf8.replace(utf8.find("encoding=\"UTF-8\""), 16, "encoding=\"ISO-8859-1\"");
    const auto nome = utf8.find("<xNome>") + 7;
    utf8.insert(nome, "TRANSPORTES SÃO JOÃO º ");
    std::string original = xml_load::Utf8ToLatin1(utf8);
    if (utf16) original = Utf16(original);
    Carrega(original, "CTE");
    MapeiaFreteCte();
    DescartaDocumentosNaoEncontrados();
    ui.ExpectMessageContaining("Documento ").Answer(mrOk);
    ASSERT_EQ(Gravar(), "") << utf16;
    EXPECT_NE(Armazenado("arquivo_xml").find("TRANSPORTES SÃO JOÃO º"), std::string::npos);
    EXPECT_EQ(Armazenado("encode(arquivo_xml_original, 'hex')"), Hex(original));
    ui.Verify();
  }
}

TEST_F(DocumentoFornecedorTest, TheSaveRefusesASecondNoteOfAKeyAndTwoClerksGetOneNote) {
  const std::string duplicada =
      "Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\n\r\n"
      "Documento: 123456\r\nData de Entrada: ";
  Pronta();
  ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
  ASSERT_EQ(Gravar(), "");
  // The save itself refuses, whatever opened the form.
  Pronta();
  EXPECT_EQ(Gravar().rfind("Erro ao importar nota 123456 - " + duplicada, 0), 0u);
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada WHERE chave_acesso_nfe ="
                  " '51261222904175000166550010001234561482130571' AND situacao <> 'C'"),
            "1");
  // A cancelled note does not hold its key.
  server.exec("UPDATE norva_mat.nota_entrada SET situacao = 'C' WHERE importada = 1");
  ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
  EXPECT_EQ(Gravar(), "");

  // A second clerk's save, on its own connection, is in progress when this one starts: this
  // save waits for it and is refused once it commits; one note comes out.
  Libera();
  Pronta();
  PGconn* outro = PQconnectdb(server.conninfo().c_str());
  ASSERT_EQ(PQstatus(outro), CONNECTION_OK);
  PQclear(PQexec(outro, "BEGIN"));
  PGresult* r = PQexec(outro,
                       "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada,"
                       " data_entrada, situacao, chave_acesso_nfe) VALUES (84601, 1, 123456, current_date, 'A',"
                       " '51261222904175000166550010001234561482130571')");
  ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQerrorMessage(outro);
  PQclear(r);
  std::thread confirma([outro] {
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    PQclear(PQexec(outro, "COMMIT"));
  });
  const std::string resultado = Gravar();
  confirma.join();
  PQfinish(outro);
  EXPECT_EQ(resultado.rfind("Erro ao importar nota 123456 - " + duplicada, 0), 0u) << resultado;
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada WHERE chave_acesso_nfe ="
                  " '51261222904175000166550010001234561482130571' AND situacao <> 'C'"),
            "1");
  // The index itself: a second open note of the key is refused by the database.
  EXPECT_THROW(server.exec("INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa,"
                           " situacao, chave_acesso_nfe) VALUES (84602, 1, 'A',"
                           " '51261222904175000166550010001234561482130571')"),
               std::exception);
}

// An upgrade over notes that already share a key keeps them (and says so) and still makes the
// index, which then refuses any further note of that key.
TEST_F(DocumentoFornecedorTest, TheUpgradeKeepsNotesThatAlreadyShareAKey) {
  const std::string chave = "'51261222904175000166550010001234561482130571'";
  server.exec(
      "DROP INDEX norva_mat.nota_entrada_chave_acesso_unica;"
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, situacao, chave_acesso_nfe)"
      " VALUES (84611, 1, 'A', " +
      chave + "), (84612, 1, 'F', " + chave + "), (84613, 1, 'C', " + chave + ")");
  server.exec(LeArquivo(std::string(RECV_SOURCE_DIR) + "/server/schema/846_nota_entrada_chave_unica.sql"));
  EXPECT_EQ(Conta("SELECT count(*) FROM pg_indexes WHERE indexname = 'nota_entrada_chave_acesso_unica'"), "1");
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada WHERE chave_acesso_nfe = " + chave), "3");
  EXPECT_THROW(server.exec("INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, situacao,"
                           " chave_acesso_nfe) VALUES (84614, 1, 'A', " +
                           chave + ")"),
               std::exception);
  // Another company may hold the key.
  server.exec(
      "INSERT INTO norva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, situacao,"
      " chave_acesso_nfe) VALUES (84615, 2, 'A', " +
      chave + ")");
}

TEST_F(DocumentoFornecedorTest, LearnedSupplierCodesAreFoundAgainByTheirDigits) {
  struct Caso {
    const char* codigo;
    const char* guardado;
  } casos[] = {{"/136520", "136520"}, {"AB-12", "12"}, {"136520", "136520"}, {" 00136520 ", "00136520"}};
  for (const Caso& c : casos) {
    Libera();
    server.exec("DELETE FROM norva_mat.material_fornecedor WHERE codigo_fornecedor = 2004");
    const std::string xml = Documento(NFe, {{"<cProd>AB-12</cProd>", std::string("<cProd>") + c.codigo + "</cProd>"}});
    Pronta("", xml);
    TMemoryData& t = form->RxMemoryData;
    for (t.First(); !t.Eof(); t.Next())
      if (t.FieldByName("ProdutoDe").AsString() == c.codigo) {
        t.Edit();
        t.FieldByName("ProdutoPara").SetAsString("1403");
        t.Post();
      }
    ui.ExpectMessage("Documento 123456 - Dados Importados com sucesso.").Answer(mrOk);
    ASSERT_EQ(Gravar(), "") << c.codigo;
    EXPECT_EQ(Conta("SELECT string_agg(codigo_material_fornecedor, ',') FROM norva_mat.material_fornecedor"
                    " WHERE codigo_fornecedor = 2004 AND codigo_material = 1403"),
              c.guardado);
    // The next import of the same document maps the row by itself.
    Carrega(xml, "NFE");
    Categoria(60001);
    std::string para;
    TMemoryData& u = form->RxMemoryData;
    for (u.First(); !u.Eof(); u.Next())
      if (u.FieldByName("ProdutoDe").AsString() == c.codigo) para = u.FieldByName("ProdutoPara").AsString();
    EXPECT_EQ(para, "1403") << c.codigo;
    ui.Verify();
  }
}

TEST_F(DocumentoFornecedorTest, AbsurdDocumentsAreRefusedBeforeTheyAreBoundNamingTheValueAsWritten) {
  const std::string nfe = Documento(NFe);
  const std::string chave = "51261222904175000166550010001234561482130571";
  struct Caso {
    std::vector<std::pair<std::string, std::string>> trocas;
    std::string texto;
  } casos[] = {
      {{{"<qCom>200.0000</qCom>", "<qCom>-200.0000</qCom>"}},
       "O valor de qCom do item 1 ('-200.0000') não pode ser negativo."},
      {{{"<vProd>2500.00</vProd>", "<vProd>-2500.00</vProd>"}},
       "O valor de vProd do item 1 ('-2500.00') não pode ser negativo."},
      {{{"<vUnCom>12.5000000000</vUnCom>", "<vUnCom>-12.5</vUnCom>"}},
       "O valor de vUnCom do item 1 ('-12.5') não pode ser negativo."},
      {{{"<vNF>11814.22</vNF>", "<vNF>11.814,22</vNF>"}},
       "O valor de vNF ('11.814,22') não é um valor numérico válido."},
      {{{"<vNF>11814.22</vNF>", "<vNF>1e308</vNF>"}}, "O valor de vNF ('1e308') não é um valor numérico válido."},
      {{{"<qCom>200.0000</qCom>", "<qCom>1234567890123456789012345678901234567890.0000</qCom>"}},
       "O valor de qCom do item 1 ('1234567890123456789012345678901234567890.0000') é maior que o aceito pela nota de "
       "entrada."},
      {{{"<dhEmi>2026-12-10T08:30:00-04:00</dhEmi>", "<dhEmi>0001-01-01T00:00:00-03:00</dhEmi>"}},
       "A data dhEmi ('0001-01-01T00:00:00-03:00') está fora do período aceito"},
      {{{"<dVenc>2027-01-09</dVenc>", "<dVenc>0001-01-01</dVenc>"}},
       "A data dVenc da duplicata 001 ('0001-01-01') está fora do período aceito"},
      {{{"<dVenc>2027-01-09</dVenc>", "<dVenc>09/01/2027</dVenc>"}},
       "A data dVenc da duplicata 001 ('09/01/2027') não é uma data válida."},
      {{{"NFe" + chave, "NFe../../../../x"}},
       "A chave de acesso do atributo Id de infNFe ('NFe../../../../x') não é \"NFe\" seguido de 44 dígitos."},
      {{{"NFe" + chave, "NFe" + chave + "1"}},
       "A chave de acesso do atributo Id de infNFe ('NFe" + std::string(chave) +
           "1') não é \"NFe\" seguido de 44 dígitos."},
      {{{"NFe" + chave, "NFe" + chave.substr(0, 43) + "2"}},
       "A chave de acesso '" + chave.substr(0, 43) + "2' tem dígito verificador inválido (2; o correto é 1)."},
      {{{"<nNF>123456</nNF>", "<nNF>123457</nNF>"}},
       "A chave de acesso '" + chave + "' não confere com o documento: nNF '123457' (na chave 000123456)."},
      {{{"<serie>1</serie>", "<serie>2</serie>"}},
       "A chave de acesso '" + chave + "' não confere com o documento: serie '2' (na chave 001)."},
      {{{"<emit><CNPJ>22904175000166</CNPJ>", "<emit><CNPJ>11111111000191</CNPJ>"}},
       "A chave de acesso '" + chave +
           "' não confere com o documento: CNPJ '11111111000191' (na chave 22904175000166)."},
  };
  for (const Caso& c : casos) {
    std::string xml = nfe;
    for (const auto& [de, para] : c.trocas) xml.replace(xml.find(de), de.size(), para);
    EXPECT_EQ(Recusa(xml).rfind(c.texto, 0), 0u) << Recusa(xml);
  }
  EXPECT_EQ(Recusa(nfe), "");
  // A CT-e given as an NF-e, and the reverse; an empty file.
  EXPECT_EQ(Recusa(Documento(CTe)), "O arquivo não é uma NF-e (elemento raiz cteProc): é um CT-e.");
  EXPECT_EQ(Recusa(nfe, "CTE"), "O arquivo não é um CT-e (elemento raiz nfeProc): é uma NF-e.");
  EXPECT_EQ(Recusa(""), "O arquivo XML está vazio.");
  EXPECT_EQ(Recusa(" \r\n"), "O arquivo XML está vazio.");
  // At most 990 items.
  const auto det = nfe.find("<det nItem=\"1\">");
  const std::string item = nfe.substr(det, nfe.find("</det>", det) + 6 - det);
  std::string muitos;
  for (int i = 0; i < 991; ++i) muitos += item;
  std::string grande = nfe;
  grande.replace(det, item.size(), muitos);
  EXPECT_EQ(Recusa(grande), "O documento tem 998 itens; uma NF-e tem no máximo 990.");
  // The size cap, a setting: refused before it is parsed.
  setenv(VariavelTamanhoMaximoXml, "1", 1);
  EXPECT_EQ(Recusa(std::string(2 * 1024 * 1024, ' ') + nfe).rfind("O arquivo XML tem ", 0), 0u);
  unsetenv(VariavelTamanhoMaximoXml);
  EXPECT_EQ(TamanhoMaximoDocumento(), 20u * 1024 * 1024);
  // A CT-e's key against its own document.
  EXPECT_EQ(Recusa(Documento(CTe), "CTE"), "");
  EXPECT_EQ(Recusa(Documento(CTe, {{"<nCT>7755</nCT>", "<nCT>7756</nCT>"}}), "CTE"),
            "A chave de acesso '52261205832016000184570010000077551775512342' não confere com o documento: nCT '7756' "
            "(na chave 000007755).");
}

// With automatic entry taxes the rule decides the credit; what the supplier charged stays: each
// item's IPI and base as the document gives them, the document's ICMS beside the credited one.
TEST_F(DocumentoFornecedorTest, AutomaticTaxesKeepTheDocumentsIpiAndStatedIcms) {
  server.exec("UPDATE norva.config_norva SET inicio_imposto_entrada_auto = DATE '2024-01-01'");
  Pronta();
  ASSERT_TRUE(form->vImpostoEntradaAutomatico);
  TMemoryData& t = form->RxMemoryData;
  t.First();
  EXPECT_DOUBLE_EQ(t.FieldByName("AliquotaIcmsDocumento").AsFloat(), 7);
  ui.ExpectMessageContaining("Documento 123456 - ").Answer(mrOk);
  ASSERT_EQ(Gravar(), "");
  const std::string itens =
      " FROM norva_mat.item_entrada i JOIN norva_mat.nota_entrada n USING (sequencial_nota_entrada)"
      " WHERE n.nota_entrada = '123456' AND n.importada = 1";
  EXPECT_EQ(Conta("SELECT sum(i.valor_ipi)" + itens), "315.00");
  EXPECT_EQ(Conta("SELECT sum(i.valor_icms_destacado_nfe)" + itens), "623.07");
}

// A category the goods-receipt screens would refuse stops the save before anything is written,
// each with its own text; so does a document without items.
TEST_F(DocumentoFornecedorTest, ARefusedCategoryOrNoItemsStopTheSaveBeforeAnythingIsWritten) {
  const std::string notas = "SELECT count(*) FROM norva_mat.nota_entrada";
  const std::string antes = Conta(notas);
  struct Caso {
    const char* sql;
    const char* texto;
  } casos[] = {
      {"UPDATE norva_mat.categoria_nota_entrada SET ativa = 0 WHERE sequencial_categoria_entrada = 60001",
       " - Operação não realizada! A Categoria de Entrada 60001 está inativa. Por favor, verifique!"},
      {"UPDATE norva_mat.categoria_nota_entrada SET ativa = 1, utiliza_permissao_usuario = 1"
       " WHERE sequencial_categoria_entrada = 60001",
       " - Operação não realizada! Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!"},
  };
  for (const Caso& c : casos) {
    Pronta();
    server.exec(c.sql);
    EXPECT_EQ(Gravar(), c.texto);
    EXPECT_EQ(Conta(notas), antes);
  }
  server.exec(
      "UPDATE norva_mat.categoria_nota_entrada SET utiliza_permissao_usuario = 0"
      " WHERE sequencial_categoria_entrada = 60001");
  std::string vazio = Documento(NFe);
  vazio.erase(vazio.find("<det nItem=\"1\">"), vazio.find("<total>") - vazio.find("<det nItem=\"1\">"));
  Pronta("", vazio);
  EXPECT_EQ(Gravar(), "Erro ao importar nota 123456 -  - Operação não realizada! O documento não tem itens.");
  EXPECT_EQ(Conta(notas), antes);
}

// Due dates and amounts read as values: under the Brazilian locale a text detour would swap
// day and month or drop the thousands.
TEST_F(DocumentoFornecedorTest, DueDatesAndAmountsAreReadAsValuesUnderABrazilianLocale) {
  const char* antes = std::setlocale(LC_ALL, nullptr);
  const std::string anterior = antes ? antes : "C";
  std::setlocale(LC_ALL, "pt_BR.UTF-8");
  const std::string xml = Documento(
      NFe, {{"<dVenc>2027-01-09</dVenc><vDup>3938.07</vDup>", "<dVenc>2024-12-31</dVenc><vDup>1234567.895</vDup>"}});
  Carrega(xml, "NFE");
  std::setlocale(LC_ALL, anterior.c_str());
  TMemoryData& t = form->RxMTitulos;
  t.First();
  EXPECT_EQ(t.FieldByName("DataVencimento").AsDateTime(), EncodeDate(2024, 12, 31));
  EXPECT_DOUBLE_EQ(t.FieldByName("Valor").AsFloat(), 1234567.895);
  EXPECT_EQ(ValorDocumento("1234567.895"), 1234567.895);
  EXPECT_EQ(DataDocumento("2024-12-31T23:59:59-03:00"), EncodeDate(2024, 12, 31));
}

}  // namespace

// Codes longer than the columns they go to, texts the binding cannot read and absent amounts:
// each refused in Portuguese with the element and the value as written, nothing saved; the
// binding's own text, when it is the cause, under "Detalhes".
TEST_F(DocumentoFornecedorTest, HostileDocumentsAreRefusedInPortugueseNamingTheElementAndNothingIsSaved) {
  struct Caso {
    std::string modelo;
    std::vector<std::pair<std::string, std::string>> trocas;
    std::string texto, detalhes;
  } casos[] = {
      {NFe,
       {{"<IPITrib><CST>50</CST><vBC>2500.00</vBC><pIPI>5.00</pIPI><vIPI>125.00</vIPI></IPITrib>",
         "<IPINT><CST>5300</CST></IPINT>"}},
       "O texto de IPINT/CST do item 1 ('5300') tem mais de 3 caracteres.",
       ""},
      {NFe,
       {{"<CFOP>6101</CFOP>", "<CFOP>61010</CFOP>"}},
       "O texto de CFOP do item 1 ('61010') tem mais de 4 caracteres.",
       ""},
      {NFe,
       {{"<orig>0</orig><CST>00</CST>", "<orig>0</orig><CST>000</CST>"}},
       "O texto de ICMS00/CST do item 1 ('000') tem mais de 2 caracteres.",
       ""},
      {NFe,
       {{"<PISAliq><CST>01</CST>", "<PISAliq><CST>0101</CST>"}},
       "O texto de PISAliq/CST do item 1 ('0101') tem mais de 3 caracteres.",
       ""},
      {NFe,
       {{"<xNome>QUIMICA SANTA LUZIA LTDA</xNome>", "<xNome>QUIMICA <b>SANTA</b> LUZIA LTDA</xNome>"}},
       "O elemento xNome tem texto misturado a outros elementos; o documento não segue o leiaute.",
       ""},
      {NFe,
       {{"<xNome>QUIMICA SANTA LUZIA LTDA</xNome>", "<xNome>QUIMICA <!-- x --> LTDA</xNome>"}},
       "O elemento xNome não tem um texto único (há comentários ou seções CDATA no meio do texto); o documento não "
       "segue o leiaute.",
       ""},
      {NFe, {{"<vNF>11814.22</vNF>", ""}}, "O valor de vNF ('') não é um valor numérico válido.", ""},
      {NFe,
       {{"<pesoB>950.000</pesoB>", "<pesoB>950,000</pesoB>"}},
       "O valor de pesoB ('950,000') não é um valor numérico válido.",
       ""},
      {CTe,
       {{"<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\"", "<cteProc xmlns=\"urn:outro\""}},
       "O CT-e não pôde ser lido: o elemento raiz cteProc está no espaço de nomes 'urn:outro', que não é o do leiaute.",
       "Interface not supported"},
  };
  const std::string notas = Conta("SELECT count(*) FROM norva_mat.nota_entrada");
  const std::string mapeamentos = Conta("SELECT count(*) FROM norva_mat.depara_situacao_tributaria_ipi");
  const auto le = [&](const std::string& xml, const std::string& especie) {
    std::pair<std::string, std::string> r;
    try {
      Abre(xml, especie);
      LeDocumentoLigado(form->XMLDocument1.DocumentElement(), especie == "CTE", [&] {
        form->HabilitaDesabilitaImpostoEntradaAutomatico();
        form->CarregaDadosNotaFiscal();
      });
    } catch (const EDetailedError& e) {
      r = {e.Message(), e.Details()};
    } catch (const std::exception& e) {
      r.first = e.what();
    }
    return r;
  };
  for (const Caso& c : casos) {
    const auto [texto, detalhes] = le(Documento(c.modelo, c.trocas), c.modelo == CTe ? "CTE" : "NFE");
    EXPECT_EQ(texto, c.texto);
    EXPECT_EQ(detalhes, c.detalhes) << c.texto;
  }
  // The note alone, without the authorisation around it, is in the layout's space of names: what
  // it lacks is the processed form, and the refusal says so.
  const std::string processado = Documento(NFe);
  const std::size_t inicio = processado.find("<NFe"), fim = processado.find("</NFe>") + 6;
  const auto [texto, detalhes] = le(processado.substr(inicio, fim - inicio), "NFE");
  EXPECT_EQ(texto,
            "A NF-e não pôde ser lida: o arquivo traz o NFe sem o nfeProc que o envolve com o protocolo de "
            "autorização; importe o XML autorizado.");
  EXPECT_EQ(detalhes, "Interface not supported");
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada"), notas);
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.depara_situacao_tributaria_ipi"), mapeamentos);
  EXPECT_EQ(Recusa(Documento(NFe)), "");
}

// Every code the save writes from the grid is held to its column before anything is written,
// whatever the grid's lookups let through.
TEST_F(DocumentoFornecedorTest, GridCodesLongerThanTheirColumnsStopTheSaveAndNothingIsWritten) {
  const struct {
    const char* campo;
    const char* valor;
    std::string texto;
  } casos[] = {
      {"IcmsPara", "0900", "O campo ICMS Para do item 1 ('0900') tem mais de 3 caracteres."},
      {"IpiPara", "04999", "O campo IPI Para do item 1 ('04999') tem mais de 3 caracteres."},
      {"CofinsPara", "0700", "O campo Pis/Cofins Para do item 1 ('0700') tem mais de 3 caracteres."},
      {"CfopPara", "21020000000", "O campo CFOP Para do item 1 ('21020000000') tem mais de 10 caracteres."},
  };
  const std::string notas = Conta("SELECT count(*) FROM norva_mat.nota_entrada");
  const std::string mapeamentos = Conta("SELECT count(*) FROM norva_mat.depara_situacao_tributaria");
  for (const auto& c : casos) {
    form.reset();
    TMemoryData& t = Pronta().RxMemoryData;
    form->Confere = false;  // past the grid's lookups, as a value that never went through them
    t.First();
    t.Edit();
    t.FieldByName(c.campo).SetAsString(c.valor);
    t.Post();
    form->Confere = true;
    EXPECT_EQ(Gravar(), "Erro ao importar nota 123456 -  - " + c.texto);
  }
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.nota_entrada"), notas);
  EXPECT_EQ(Conta("SELECT count(*) FROM norva_mat.depara_situacao_tributaria"), mapeamentos);
}
