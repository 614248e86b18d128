// What XML forbids fails to load with an error naming the line; what it allows loads.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/xml/document.h"

namespace {

// Each case is loaded into a document of its own and must throw EDOMParseError with exactly the
// given message. The document must then still be inactive, so a failed load leaves no half-read
// tree open.
TEST(XmlLoadChecks, ForbiddenTextFailsNamingTheLine) {
  struct Case {
    // Raw bytes as they would stand in a file; some cases are deliberately not UTF-8, or are
    // ISO-8859-1 under a declaration that says so.
    std::string xml;
    const char* message;
  };
  const Case cases[] = {
      {"<a>\n<b>\xC3(</b></a>", "XML inválido na linha 2: texto que não é UTF-8 válido"},
      {"<a>\n\n<b>\xE9t\xE9</b></a>", "XML inválido na linha 3: texto que não é UTF-8 válido"},
      {"<a>\xC0\xAF</a>", "XML inválido na linha 1: texto que não é UTF-8 válido"},          // overlong
      {"<a>\xED\xA0\x80</a>", "XML inválido na linha 1: texto que não é UTF-8 válido"},      // surrogate
      {"<a>\xF4\x90\x80\x80</a>", "XML inválido na linha 1: texto que não é UTF-8 válido"},  // beyond U+10FFFF
      {"<a>\n<b x=\"\x01\"/></a>", "XML inválido na linha 2: caractere não permitido (U+0001)"},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a>\xE9\x01</a>",
       "XML inválido na linha 2: caractere não permitido (U+0001)"},
      {"<a>\xEF\xBF\xBF</a>", "XML inválido na linha 1: caractere não permitido (U+FFFF)"},
      {"<a>\r\n<b>&#0;</b></a>", "XML inválido na linha 2: referência a caractere não permitido (&#0;)"},
      {"<a b=\"&#x1B;\"/>", "XML inválido na linha 1: referência a caractere não permitido (&#x1B;)"},
      {"<a>\n  <b x=\"1\" y=\"2\" x=\"3\"/>\n</a>", "XML inválido na linha 2: atributo \"x\" repetido em <b>"},
      {"<a>1</a>\n<a>2</a>", "XML inválido na linha 2: mais de um elemento raiz (<a>)"},
      {"<a>\n<b></c></a>", "XML inválido na linha 2: marca de fechamento que não corresponde à de abertura"},
      // after the root only comments, instructions and whitespace
      {"<a/>\nlixo", "XML inválido na linha 1: texto após o elemento raiz"},
      {"<a>\n<b>x</b>\n</a>\n\nx>y", "XML inválido na linha 3: texto após o elemento raiz"},
      {"<a b=\"x>y\"/>z", "XML inválido na linha 1: texto após o elemento raiz"},
      {"<a></a >t", "XML inválido na linha 1: texto após o elemento raiz"},
      {"<a/><![CDATA[x]]>", "XML inválido na linha 1: texto após o elemento raiz"},
      {"<a/><!-- c -->\n&amp;", "XML inválido na linha 1: texto após o elemento raiz"},
      {"<a/>\n<?pi d?>\nlixo", "XML inválido na linha 2: texto após o elemento raiz"},
      {"<a/><!DOCTYPE a>", "XML inválido na linha 1: texto após o elemento raiz"},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a>\xE9</a>\xE9",
       "XML inválido na linha 2: texto após o elemento raiz"},
  };
  for (const Case& c : cases) {
    TXMLDocument doc;
    try {
      doc.LoadFromXML(c.xml);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.message << ": loaded";
    } catch (const EDOMParseError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_FALSE(doc.Active());
  }
}

// Loading is half of the check: saving straight afterwards must give back the same bytes,
// including the byte order mark, the character references and the blanks inside tags.
TEST(XmlLoadChecks, WhatXmlAllowsLoads) {
  // The references in the first entry sit on the edges of the permitted ranges: U+D7FF and U+E000
  // enclose the surrogates, and U+10FFFF is the last code point. In the third, x and p:x are
  // different names, so they do not count as a repeated attribute. Closing tags inside comments or
  // character data close nothing.
  const std::string allowed[] = {
      "<a>\t\r\n&#9;&#13;&#10;&#xD7FF;&#xE000;&#xFFFD;&#x10FFFF;</a>",
      "<a b=\"Ação – 😀 \xEF\xBF\xBD\"/>",
      "\xEF\xBB\xBF<a x=\"1\" y=\"1\" p:x=\"1\" xmlns:p=\"urn:p\"/>",
      "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><a>\xE9\x7F</a>",
      "<!-- before --><a/><!-- after -->",
      "<?xml version=\"1.0\"?>\n<a b=\"x>y\" c='/'/>\n\t<!-- </a> x -->\r\n<?pi a?b?> \n",
      "<a><![CDATA[</a>]]><!-- </a> --></a>",
      "<a>\n  <b/>  \n</a  >\n",
  };
  for (const std::string& xml : allowed) {
    TXMLDocument doc;
    EXPECT_NO_THROW(doc.LoadFromXML(xml)) << xml;
    EXPECT_EQ(doc.SaveToXML(), xml);
  }
}

// A folder, an empty file or one of blanks alone is no document: each is refused, not loaded
// as an empty one.
TEST(XmlLoadChecks, AFolderOrAnEmptyFileIsRefused) {
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  const std::filesystem::path pasta =
      std::filesystem::temp_directory_path() / ("xml_load_checks_" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  // Binary mode keeps the carriage returns as given. The stream is a temporary, so the file is
  // flushed and closed before its path is returned to the loader.
  const auto arquivo = [&](const std::string& nome, const std::string& texto) {
    const std::string caminho = (pasta / nome).string();
    std::ofstream(caminho, std::ios::binary) << texto;
    return caminho;
  };
  const std::string vazio = arquivo("vazio.xml", ""), brancos = arquivo("brancos.xml", " \r\n\t\n");
  const std::pair<std::string, std::string> casos[] = {
      {"/tmp", "\"/tmp\" é uma pasta, não um arquivo XML"},
      {vazio, "O arquivo \"" + vazio + "\" está vazio"},
      {brancos, "O arquivo \"" + brancos + "\" está vazio"},
  };
  for (const auto& [caminho, mensagem] : casos) {
    TXMLDocument doc;
    try {
      doc.LoadFromFile(caminho);
      ADD_FAILURE() << caminho << " loaded";
    } catch (const EXMLDocError& e) {
      // The right side is a std::string, so this compares contents, not pointers.
      EXPECT_EQ(e.what(), mensagem);
    }
    EXPECT_FALSE(doc.Active()) << caminho;
  }
  // A file with a bare root in the same folder loads, so the refusals above come from what was
  // given and not from the place.
  TXMLDocument doc;
  doc.LoadFromFile(arquivo("raiz.xml", "<a/>"));
  EXPECT_EQ(doc.DocumentElement()->LocalName(), "a");
  std::filesystem::remove_all(pasta);
}

}  // namespace
