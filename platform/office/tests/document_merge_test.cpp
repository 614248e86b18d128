// Word-processor models filled with a row: tags in any case, split across runs (.docx) and
// spans (.odt), in headers and footers, values that hold tags, and files that are neither.
#include "platform/office/document_merge.h"

#include "platform/office/errors.h"

#include <gtest/gtest.h>
#include <zip.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

// Gives each test an empty folder named after the process id, so test processes running side by
// side don't share files. The helpers build small zip packages there and read their parts back as
// plain paragraph text, which lets the tests compare whole documents as strings.
class DocumentMergeTest : public testing::Test {
protected:
  DocumentMergeTest() : pasta_(std::filesystem::temp_directory_path() / ("merge_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(pasta_);
  }
  ~DocumentMergeTest() override { std::filesystem::remove_all(pasta_); }

  // COMPRIMIR false stores the parts as they are (a model's nesting alone, not its ratio).
  std::filesystem::path Zip(const std::string& nome, const std::map<std::string, std::string>& partes,
                            bool comprimir = true) {
    const auto arquivo = pasta_ / nome;
    int erro = 0;
    zip_t* zip = zip_open(arquivo.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    // The map yields the parts sorted by name, so in Odt() content.xml goes into the archive
    // before mimetype.
    for (const auto& [parte, texto] : partes) {
      // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so the
      // strings in partes must stay alive until then.
      zip_source_t* fonte = zip_source_buffer(zip, texto.data(), texto.size(), 0);
      const zip_int64_t indice = zip_file_add(zip, parte.c_str(), fonte, ZIP_FL_OVERWRITE);
      // A stored part has the same packed and unpacked size, a ratio of 1:1, so a test can reach
      // another limit without meeting the one on compression.
      if (!comprimir) zip_set_file_compression(zip, static_cast<zip_uint64_t>(indice), ZIP_CM_STORE, 0);
    }
    zip_close(zip);
    return arquivo;
  }
  static std::string Parte(const std::filesystem::path& arquivo, const std::string& parte) {
    int erro = 0;
    zip_t* zip = zip_open(arquivo.c_str(), ZIP_RDONLY, &erro);
    zip_stat_t info;
    zip_stat(zip, parte.c_str(), 0, &info);
    std::string bytes(info.size, '\0');
    zip_file_t* f = zip_fopen(zip, parte.c_str(), 0);
    zip_fread(f, bytes.data(), bytes.size());
    zip_fclose(f);
    // Nothing was changed, so the archive is discarded rather than closed with a write.
    zip_discard(zip);
    return bytes;
  }
  // The texts of the paragraphs of a part, one a line.
  static std::string Paragrafos(const std::string& xml, const char* paragrafo) {
    pugi::xml_document d;
    // By default pugixml drops text nodes made only of blanks. Keeping them means a run that holds
    // a single space still shows in the compared text.
    d.load_string(xml.c_str(), pugi::parse_default | pugi::parse_ws_pcdata);
    std::string texto;
    // pugixml doesn't resolve namespaces, so the paragraph's name is matched with its prefix, as
    // in "w:p" or "text:h".
    for (auto p : d.select_nodes((std::string("//") + paragrafo).c_str())) {
      std::string linha;
      // Joins the text of all descendants, so a tag or value spread over several runs reads as one
      // piece: "Valor: ", "1.234,56" and " reais" come out as one line whichever runs hold them.
      for (auto t : p.node().select_nodes(".//text()")) linha += t.node().value();
      texto += linha + "\n";
    }
    return texto;
  }
  // Each paragraph of the body tries one case: two whole tags in different letter case; <<VALOR>>
  // cut over three runs, the middle one bold and the cut falling even between the two closing
  // signs; a tag in a table cell; and last an unknown tag beside one closed by a single sign. The
  // header and footer are separate parts with a tag each.
  std::filesystem::path Docx() {
    const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    return Zip("contrato.docx",
               {{"[Content_Types].xml", "<?xml version=\"1.0\"?><Types/>"},
                {"word/document.xml",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document " + w +
                     "><w:body>"
                     "<w:p><w:r><w:t>Contratante: &lt;&lt;CLIENTE&gt;&gt;, CNPJ &lt;&lt;cnpj&gt;&gt;.</w:t></w:r></w:p>"
                     "<w:p><w:r><w:t>Valor: &lt;&lt;VA</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>LOR&gt;</w:t></w:r>"
                     "<w:r><w:t>&gt; reais</w:t></w:r></w:p>"
                     "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>&lt;&lt;Cidade&gt;&gt;</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
                     "<w:p><w:r><w:t>&lt;&lt;DESCONHECIDO&gt;&gt; e &lt;&lt;CLIENTE&gt;</w:t></w:r></w:p>"
                     "</w:body></w:document>"},
                {"word/header1.xml", "<?xml version=\"1.0\"?><w:hdr " + w +
                                         "><w:p><w:r><w:t>Cabeçalho &lt;&lt;CLIENTE&gt;&gt;</w:t></w:r></w:p></w:hdr>"},
                {"word/footer1.xml", "<?xml version=\"1.0\"?><w:ftr " + w +
                                         "><w:p><w:r><w:t>&lt;&lt;CIDADE&gt;&gt;</w:t></w:r></w:p></w:ftr>"}});
  }
  // The OpenDocument counterpart: a lower-case tag in a heading, <<VALOR>> cut between two spans,
  // and a tag followed by a span that must survive. The header and footer live in styles.xml,
  // inside the master page, so that part has to be merged as well as content.xml.
  std::filesystem::path Odt() {
    const std::string ns =
        "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\"";
    return Zip("contrato.odt",
               {{"mimetype", "application/vnd.oasis.opendocument.text"},
                {"content.xml",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content " + ns +
                     "><office:body><office:text>"
                     "<text:h>&lt;&lt;cliente&gt;&gt;</text:h>"
                     "<text:p>Valor: <text:span>&lt;&lt;VA</text:span><text:span>LOR&gt;&gt;</text:span> reais</text:p>"
                     "<text:p>Em &lt;&lt;CIDADE&gt;&gt;, <text:span>hoje</text:span>.</text:p>"
                     "</office:text></office:body></office:document-content>"},
                {"styles.xml", "<?xml version=\"1.0\"?><office:document-styles " + ns +
                                   "><office:master-styles><style:master-page>"
                                   "<style:header><text:p>Cabeçalho &lt;&lt;CLIENTE&gt;&gt;</text:p></style:header>"
                                   "<style:footer><text:p>&lt;&lt;Cidade&gt;&gt;</text:p></style:footer>"
                                   "</style:master-page></office:master-styles></office:document-styles>"}});
  }

  // The names differ in letter case from the tags in the models, so matching has to ignore it. The
  // first value itself contains <<CIDADE>>, which is also a field: if inserted text were scanned
  // again, "Goiânia" would appear inside the client's name.
  const std::vector<std::pair<std::string, std::string>> valores_{{"Cliente", "FRIGORÍFICO <<CIDADE>> & CIA"},
                                                                  {"CNPJ", "03.487.152/0001-59"},
                                                                  {"valor", "1.234,56"},
                                                                  {"CIDADE", "Goiânia"}};
  std::filesystem::path pasta_;
};

TEST_F(DocumentMergeTest, ADocxIsFilledInBodyTablesHeadersAndFootersAcrossRuns) {
  const auto modelo = Docx();
  EXPECT_EQ(office::DocumentKind(modelo), office::TDocumentKind::Docx);
  const auto saida = pasta_ / "contrato0.docx";
  office::MergeDocument(modelo, saida, valores_);
  // The client's value keeps its <<CIDADE>>, and its "&" reads back intact, so values are escaped
  // when they go into the XML. The unknown tag and the one with a single closing sign stay as
  // typed.
  EXPECT_EQ(Paragrafos(Parte(saida, "word/document.xml"), "w:p"),
            "Contratante: FRIGORÍFICO <<CIDADE>> & CIA, CNPJ 03.487.152/0001-59.\n"
            "Valor: 1.234,56 reais\n"
            "Goiânia\n"
            "<<DESCONHECIDO>> e <<CLIENTE>\n");
  EXPECT_EQ(Paragrafos(Parte(saida, "word/header1.xml"), "w:p"), "Cabeçalho FRIGORÍFICO <<CIDADE>> & CIA\n");
  EXPECT_EQ(Paragrafos(Parte(saida, "word/footer1.xml"), "w:p"), "Goiânia\n");
  EXPECT_NE(Parte(saida, "word/document.xml").find("<w:b"), std::string::npos) << "the runs' formatting stays";
  // The first 25 bytes are "Contratante: " (13), the tag (11) and the comma (1), which shows that
  // merging left the tag in the model.
  EXPECT_EQ(Paragrafos(Parte(modelo, "word/document.xml"), "w:p").substr(0, 25), "Contratante: <<CLIENTE>>,")
      << "model unchanged";
}

TEST_F(DocumentMergeTest, AnOdtIsFilledAcrossSpansAndInItsMasterPages) {
  const auto modelo = Odt();
  EXPECT_EQ(office::DocumentKind(modelo), office::TDocumentKind::Odt);
  const auto saida = pasta_ / "contrato1.odt";
  office::MergeDocument(modelo, saida, valores_);
  const std::string conteudo = Parte(saida, "content.xml");
  // Headings and paragraphs are different elements, so they are collected by two queries and
  // joined, headings first.
  EXPECT_EQ(Paragrafos(conteudo, "text:h") + Paragrafos(conteudo, "text:p"),
            "FRIGORÍFICO <<CIDADE>> & CIA\nValor: 1.234,56 reais\nEm Goiânia, hoje.\n");
  EXPECT_EQ(Paragrafos(Parte(saida, "styles.xml"), "text:p"), "Cabeçalho FRIGORÍFICO <<CIDADE>> & CIA\nGoiânia\n");
  // The mimetype part is not XML and has to pass through to the output unchanged.
  EXPECT_EQ(Parte(saida, "mimetype"), "application/vnd.oasis.opendocument.text");
}

TEST_F(DocumentMergeTest, WhatIsNotADocxOrOdtIsRefusedAndNothingIsWritten) {
  const auto doc = pasta_ / "antigo.doc";
  std::ofstream(doc, std::ios::binary) << std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) << "binary";
  const auto zip = Zip("outro.zip", {{"leiame.txt", "x"}});
  // A file that is no zip, a zip without document parts and a path that doesn't exist. For all
  // three DocumentKind answers None instead of raising, while MergeDocument raises.
  for (const auto& arquivo : {doc, zip, pasta_ / "nao_existe.docx"}) {
    EXPECT_EQ(office::DocumentKind(arquivo), office::TDocumentKind::None) << arquivo;
    EXPECT_THROW(office::MergeDocument(arquivo, pasta_ / "saida.docx", valores_), office::EOfficeError) << arquivo;
    // The three turns share one output path, so a file left by one of them would be seen at once.
    EXPECT_FALSE(std::filesystem::exists(pasta_ / "saida.docx"));
  }
  EXPECT_EQ(office::MergeTag("Cliente"), "<<CLIENTE>>");
}

// Models uploaded by whoever registers them: nesting past the limit and a part that unpacks far
// beyond its packed size are refused with their reason and write nothing.
TEST_F(DocumentMergeTest, HostileModelsAreRefusedWithTheirReasonAndWriteNothing) {
  const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
  const auto documento = [&](const std::string& corpo) {
    return "<?xml version=\"1.0\"?><w:document " + w + "><w:body>" + corpo + "</w:body></w:document>";
  };
  std::string aninhado;
  // 100,000 open tables lie far beyond the limit of 256 levels. The tags add up to about 1.5 MB
  // and are stored uncompressed, so the refusal has to come from the depth and not from the ratio.
  for (int i = 0; i < 100000; ++i) aninhado += "<w:tbl>";
  aninhado += "<w:p><w:r><w:t>&lt;&lt;CLIENTE&gt;&gt;</w:t></w:r></w:p>";
  for (int i = 0; i < 100000; ++i) aninhado += "</w:tbl>";
  const struct {
    const char* caso;
    std::string corpo;
    bool comprimido;
    std::string motivo;
  } casos[] = {
      {"100.000 tabelas aninhadas", aninhado, false, "tem mais de 256 níveis de elementos aninhados"},
      {"parte de 8 MB feita de espaços", "<w:p><w:r><w:t>" + std::string(8 << 20, ' ') + "</w:t></w:r></w:p>", true,
       "tem compressão acima de 100:1"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const auto modelo = Zip("hostil.docx", {{"word/document.xml", documento(c.corpo)}}, c.comprimido);
    try {
      office::MergeDocument(modelo, pasta_ / "saida.docx", valores_);
      // Reached only when MergeDocument returns. An exception of another type isn't caught here
      // and fails the test too.
      ADD_FAILURE() << "accepted";
    } catch (const office::EOfficeError& e) {
      // Only the part's name and the reason are compared, so the start of the message may vary.
      EXPECT_NE(std::string(e.what()).find("word/document.xml do documento " + c.motivo), std::string::npos)
          << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(pasta_ / "saida.docx"));
    // The partial output must be gone as well, not just the final file.
    EXPECT_FALSE(std::filesystem::exists(pasta_ / "saida.docx.parcial"));
  }
  // Models whose parts are each within the part's caps but whose whole is not: many headers of
  // 1 MB of blanks (each packs to a kilobyte, which the ratio allows below 1 MB).
  const std::string branco(1 << 20, ' ');
  // The 200 blanks held back make room for the declaration, the tags and the field, so each header
  // stays just below 1 MB (1,048,576 bytes) and isn't refused by itself.
  const auto cabecalho = "<?xml version=\"1.0\"?><w:hdr " + w + "><w:p><w:r><w:t>&lt;&lt;CLIENTE&gt;&gt;" +
                         branco.substr(0, (1 << 20) - 200) + "</w:t></w:r></w:p></w:hdr>";
  const struct {
    const char* caso;
    int partes;
    bool grandes;
    std::string motivo;
  } modelos[] = {
      {"1.001 partes", 1001, false, "O modelo hostil.docx tem mais de 1000 partes"},
      {"300 cabeçalhos de 1 MB", 300, true, "O modelo hostil.docx passa de 256 MB descompactado"},
  };
  for (const auto& c : modelos) {
    SCOPED_TRACE(c.caso);
    const auto arquivo = pasta_ / "hostil.docx";
    int erro = 0;
    zip_t* zip = zip_open(arquivo.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    const std::string corpo = documento("<w:p><w:r><w:t>&lt;&lt;CLIENTE&gt;&gt;</w:t></w:r></w:p>");
    zip_file_add(zip, "word/document.xml", zip_source_buffer(zip, corpo.data(), corpo.size(), 0), 0);
    for (int i = 1; i < c.partes; ++i) {
      const std::string nome = "word/header" + std::to_string(i) + ".xml";
      // Must stay a reference to one of the outer strings. The sources keep only a pointer until
      // zip_close, and a copy made here would be destroyed at the end of each turn.
      const std::string& texto = c.grandes ? cabecalho : corpo;
      zip_file_add(zip, nome.c_str(), zip_source_buffer(zip, texto.data(), texto.size(), 0), 0);
    }
    // Stops the test if the model could not be built; otherwise a broken zip could be refused for
    // the wrong reason.
    ASSERT_EQ(zip_close(zip), 0);
    try {
      office::MergeDocument(arquivo, pasta_ / "saida.docx", valores_);
      ADD_FAILURE() << "accepted";
    } catch (const office::EOfficeError& e) {
      // These limits concern the whole model, so the message names the file rather than a part and
      // is compared in full.
      EXPECT_EQ(e.what(), c.motivo);
    }
    EXPECT_FALSE(std::filesystem::exists(pasta_ / "saida.docx"));
    EXPECT_FALSE(std::filesystem::exists(pasta_ / "saida.docx.parcial"));
    EXPECT_FALSE(std::filesystem::exists(pasta_ / "saida.docx.partes"));
  }
}

// One pass over a paragraph whatever the number of fields: 2,000 fields in a 4 MB paragraph.
TEST_F(DocumentMergeTest, ALongParagraphWithManyFieldsIsFilledInOnePass) {
  std::vector<std::pair<std::string, std::string>> valores;
  std::string texto;
  for (int i = 0; i < 2000; ++i) {
    valores.emplace_back("CAMPO" + std::to_string(i), "v" + std::to_string(i));
    // Each turn adds a lower-case tag, 2,000 letters and a lone "<<" that opens no field. That
    // opener stands right before the next tag, as in "<< <<campo1>>", so the merge has to leave it
    // as text and still recognise the tag behind it. With 2,000 turns the paragraph passes 4 MB.
    texto += "&lt;&lt;campo" + std::to_string(i) + "&gt;&gt; " + std::string(2000, 'x') + " &lt;&lt; ";
  }
  const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
  // The model is stored uncompressed to keep the long runs of "x" clear of the compression limit.
  const auto modelo =
      Zip("longo.docx",
          {{"word/document.xml", "<?xml version=\"1.0\"?><w:document " + w + "><w:body><w:p><w:r><w:t>" + texto +
                                     "</w:t></w:r></w:p></w:body></w:document>"}},
          false);
  office::MergeDocument(modelo, pasta_ / "saida.docx", valores);
  const std::string saida = Paragrafos(Parte(pasta_ / "saida.docx", "word/document.xml"), "w:p");
  // rfind with position 0 tests only the start of the string: the first field was filled.
  EXPECT_EQ(saida.rfind("v0 xx", 0), 0u);
  // The last field was filled, and the lone opener before it is still there.
  EXPECT_NE(saida.find(" << v1999 xx"), std::string::npos);
  EXPECT_EQ(saida.find("<<campo"), std::string::npos);
}

}  // namespace
